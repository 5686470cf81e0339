// The renderer draws a fixture stage headless; pixels are checked at known points.

#include "engine/headless/headless_services.h"
#include "engine/render/pixel_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/services/file_json_store.h"
#include "tests/unit/engine/render_fixture.h"

#include <gtest/gtest.h>
#include <memory>

#include <cmath>
#include <filesystem>

namespace {

using testing_support::buildFixtureScene;

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A software frame with its own renderer.
class Frame {
  public:
    Frame(int w, int h, std::size_t budget = 256u << 20)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(std::make_unique<eng::Renderer>(sdl_, budget)) {}
    ~Frame() {
        renderer_.reset(); // its textures go before the SDL renderer that owns them
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    void draw(eng::Node& root, double scale, const std::string& backdrop = {}) {
        renderer_->draw(root, eng::centredViewport(scale, surface_->w, surface_->h), backdrop);
        SDL_RenderFlush(sdl_);
    }
    Rgb at(int x, int y) const {
        auto* px = static_cast<const Uint32*>(surface_->pixels);
        Uint32 v = px[y * (surface_->pitch / 4) + x];
        return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }
    eng::Renderer& renderer() { return *renderer_; }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<eng::Renderer> renderer_;
};

int channel(double v) {
    return int(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

Rgb rgb(double r, double g, double b) {
    return {channel(r), channel(g), channel(b)};
}

// The picture c of the fixture, channel by channel, as stored (8-bit).
const double kC[3] = {64 / 255.0, 128 / 255.0, 191 / 255.0};

Rgb selfBlend(eng::Blend b) {
    return rgb(eng::blendChannel(b, kC[0], kC[0]), eng::blendChannel(b, kC[1], kC[1]),
               eng::blendChannel(b, kC[2], kC[2]));
}

::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tol = 2) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
        std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testing_support::tempAssetRoot();
        testing_support::writeFixturePictures(root_);
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(root_);
        stage = eng::newGroup();
        buildFixtureScene(*stage);
    }
    void TearDown() override {
        eng::setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
    }
    eng::NodePtr stage;
    std::string root_, oldRoot_;
};

} // namespace

TEST(BlendFormulas, FollowTheirDefinitions) {
    using eng::Blend;
    struct Case {
        Blend blend;
        double a, b, want;
    } cases[] = {
        {Blend::Multiply, 0.5, 0.4, 0.2}, {Blend::ColorDodge, 0.5, 0.4, 0.8},
        {Blend::ColorDodge, 0.3, 0, 0},   {Blend::ColorDodge, 1, 0.2, 1},
        {Blend::ColorDodge, 0.8, 0.5, 1}, {Blend::Overlay, 0.6, 0.25, 0.3},
        {Blend::Overlay, 0.6, 0.75, 0.8}, {Blend::Exclusion, 0.25, 0.5, 0.5},
        {Blend::Exclusion, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(eng::blendChannel(c.blend, c.a, c.b), c.want, 1e-9)
            << eng::blendName(c.blend) << " " << c.a << " over " << c.b;
    EXPECT_NEAR(eng::exposed(0.25, 1.2), 0.25 * std::exp2(1.2), 1e-9);
    EXPECT_EQ(eng::exposed(0.5, 1.2), 1.0);
}

TEST_F(RenderTest, PictureBlendsExposureAndAdditiveBlending) {
    Frame f(320, 480);
    f.draw(*stage, 1);
    using eng::Blend;
    EXPECT_TRUE(near(f.at(40, 40), selfBlend(Blend::Multiply))) << "multiply";
    EXPECT_TRUE(near(f.at(120, 40), selfBlend(Blend::ColorDodge))) << "colour dodge";
    EXPECT_TRUE(near(f.at(200, 40), selfBlend(Blend::Overlay))) << "overlay";
    EXPECT_TRUE(near(f.at(280, 40), selfBlend(Blend::Exclusion))) << "exclusion";
    const double k = std::exp2(1.2);
    EXPECT_TRUE(near(f.at(40, 120), rgb(kC[0] * k, kC[1] * k, kC[2] * k))) << "exposure";
    // The upper picture over the lower one, not the other way round: 0.5 / (1 - 0.25).
    const int dodge = channel(128 / 255.0 / (1 - 64 / 255.0));
    EXPECT_TRUE(near(f.at(120, 120), {dodge, dodge, dodge})) << "ordered colour dodge";
    EXPECT_TRUE(near(f.at(200, 120), rgb(0.6, 0.3, 0.2))) << "additive";
    EXPECT_TRUE(near(f.at(175, 120), rgb(0.4, 0.1, 0))) << "beside the added rect";
}

TEST_F(RenderTest, CompositesOfOnePictureOverTwoOthersAreKeptApart) {
    auto tree = eng::newGroup();
    using testing_support::pictureRect;
    tree->insert(
        pictureRect(80, 240, 40, 40, "assets/fx/up.png", eng::Blend::Multiply, "assets/fx/lo.png"));
    tree->insert(
        pictureRect(240, 240, 40, 40, "assets/fx/up.png", eng::Blend::Multiply, "assets/fx/c.png"));
    Frame f(320, 480);
    f.draw(*tree, 1);
    // 64 x 128 / 255, and 64 x (64, 128, 191) / 255
    EXPECT_TRUE(near(f.at(80, 240), {32, 32, 32})) << "over lo.png";
    EXPECT_TRUE(near(f.at(240, 240), {16, 32, 48})) << "over c.png";
}

TEST_F(RenderTest, ShapesRotationCornersTextAndClipping) {
    Frame f(320, 480);
    f.draw(*stage, 1);
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    // The bar, 100 long, stands upright when turned by 90 degrees.
    EXPECT_TRUE(near(f.at(40, 160), white)) << "rotated bar, along";
    EXPECT_TRUE(near(f.at(40, 240), white));
    EXPECT_TRUE(near(f.at(5, 200), black)) << "rotated bar, across";
    EXPECT_TRUE(near(f.at(75, 200), black));
    // Rounded corner: the box corner is outside the arc, the centre and the edge middles in.
    EXPECT_TRUE(near(f.at(92, 172), black)) << "outside the corner's arc";
    EXPECT_TRUE(near(f.at(120, 200), white));
    EXPECT_TRUE(near(f.at(92, 200), white));
    EXPECT_TRUE(near(f.at(104, 184), white)) << "inside the arc";
    // Text: dark pixels in its line box, the white rect around it.
    int dark = 0;
    for (int y = 188; y < 212; ++y)
        for (int x = 200; x < 260; ++x)
            dark += f.at(x, y).r < 100;
    EXPECT_GT(dark, 40) << "the text's glyphs";
    EXPECT_TRUE(near(f.at(175, 185), white)) << "beside the text";
    // Circle filled with a picture: the picture inside, nothing at the box's corner.
    EXPECT_TRUE(near(f.at(280, 120), selfBlend(eng::Blend::Exclusion)));
    EXPECT_TRUE(near(f.at(253, 93), black)) << "outside the circle";
    // Scrolling view: the big rect only within the view's 60x60.
    EXPECT_TRUE(near(f.at(40, 280), white));
    EXPECT_TRUE(near(f.at(80, 280), black)) << "clipped right of the view";
    EXPECT_TRUE(near(f.at(40, 320), black)) << "clipped below the view";
    // Opacity is the product down the groups: 0.5 x 0.5.
    EXPECT_TRUE(near(f.at(120, 280), {64, 64, 64}));
    // A missing picture is a grey box.
    EXPECT_TRUE(near(f.at(180, 270), {128, 128, 128}));
    EXPECT_TRUE(near(f.at(280, 280), {255, 0, 0})) << "base variant at scale 1";
    // Line of width 4 and a circle with an outline.
    EXPECT_TRUE(near(f.at(80, 359), white));
    EXPECT_TRUE(near(f.at(80, 364), black));
    EXPECT_TRUE(near(f.at(220, 360), {255, 0, 0}));
    EXPECT_TRUE(near(f.at(240, 360), white)) << "outline on the edge";
    EXPECT_TRUE(near(f.at(245, 360), black)) << "beyond the outline";
}

TEST_F(RenderTest, ScaleTwoTakesTheDoubleVariantAndDoublesPositions) {
    Frame f(640, 960);
    f.draw(*stage, 2);
    EXPECT_TRUE(near(f.at(560, 560), {0, 255, 0})) << "@2x variant";
    EXPECT_TRUE(near(f.at(80, 80), selfBlend(eng::Blend::Multiply)));
    EXPECT_TRUE(near(f.at(184, 344), {0, 0, 0})) << "rounded corner at scale 2";
}

TEST_F(RenderTest, LetterboxBarsOnEitherAxis) {
    auto full = eng::newRect(160, 240, 320, 480);   // the whole content area in white
    auto outside = eng::newRect(-50, 240, 60, 480); // left of the content area
    eng::NodePtr root = eng::newGroup();
    root->insert(full);
    root->insert(outside);
    {
        Frame wide(400, 480);
        wide.draw(*root, 1);
        EXPECT_TRUE(near(wide.at(20, 240), {0, 0, 0})) << "left bar";
        EXPECT_TRUE(near(wide.at(39, 240), {0, 0, 0}));
        EXPECT_TRUE(near(wide.at(40, 240), {255, 255, 255})) << "content starts at 40";
        EXPECT_TRUE(near(wide.at(359, 240), {255, 255, 255}));
        EXPECT_TRUE(near(wide.at(360, 240), {0, 0, 0})) << "right bar";
    }
    {
        Frame tall(480, 900); // scale 1.5: 480 x 720, bars of 90 above and below
        tall.draw(*root, 1.5);
        EXPECT_TRUE(near(tall.at(240, 89), {0, 0, 0})) << "top bar";
        EXPECT_TRUE(near(tall.at(240, 90), {255, 255, 255}));
        EXPECT_TRUE(near(tall.at(240, 809), {255, 255, 255}));
        EXPECT_TRUE(near(tall.at(240, 810), {0, 0, 0})) << "bottom bar";
    }
}

// The backdrop fills the bars and whatever the stage leaves bare; the stage lies over it.
TEST_F(RenderTest, TheBackdropShowsOnTheBarsAndUnderTheStage) {
    eng::NodePtr root = eng::newGroup();
    root->insert(eng::newRect(160, 120, 320, 240)); // the upper half of the content in white
    Frame tall(480, 900);                           // scale 1.5, bars of 90 above and below
    tall.draw(*root, 1.5, "assets/fx/c.png");
    const Rgb c{64, 128, 191};
    EXPECT_TRUE(near(tall.at(240, 40), c)) << "top bar";
    EXPECT_TRUE(near(tall.at(240, 860), c)) << "bottom bar";
    EXPECT_TRUE(near(tall.at(240, 700), c)) << "under the bare lower half of the stage";
    EXPECT_TRUE(near(tall.at(240, 200), {255, 255, 255})) << "the stage on top";
    tall.draw(*root, 1.5);
    EXPECT_TRUE(near(tall.at(240, 40), {0, 0, 0})) << "no backdrop: black bars";
}

TEST_F(RenderTest, AnUnchangedFrameMakesNoTextures) {
    Frame f(320, 480);
    f.draw(*stage, 1);
    const auto made = f.renderer().cache().stats().texturesMade;
    EXPECT_GT(made, 5u);
    f.draw(*stage, 1);
    EXPECT_EQ(f.renderer().cache().stats().texturesMade, made);
    // A new text makes one texture; going back to the old one makes none.
    auto hello = eng::newText("Bye", 100, 100, 24);
    stage->insert(hello);
    f.draw(*stage, 1);
    EXPECT_EQ(f.renderer().cache().stats().texturesMade, made + 1);
    hello->text = "Hello";
    f.draw(*stage, 1);
    EXPECT_EQ(f.renderer().cache().stats().texturesMade, made + 1);
}

TEST_F(RenderTest, ASizeTransitionDoesNotMakeATexturePerFrame) {
    auto root = eng::newGroup();
    auto grow = eng::newImage("assets/fx/grad.png", 40, 40, 160, 240);
    root->insert(grow);
    Frame f(320, 480);
    f.draw(*root, 1);
    const auto before = f.renderer().cache().stats().texturesMade;
    for (int i = 1; i <= 30; ++i) {
        grow->w = grow->h = 40 + 2 * i;
        f.draw(*root, 1);
    }
    const auto during = f.renderer().cache().stats().texturesMade - before;
    EXPECT_LE(during, 5u) << "textures made while the size changed every frame";
    // Still drawn at its size meanwhile: the picture fills 100x100 around the centre.
    EXPECT_GT(f.at(160 + 48, 240).r, 180);
    EXPECT_TRUE(near(f.at(160 + 52, 240), {0, 0, 0}));
    // Once the size settles it gets a texture of its own size again, and keeps it.
    f.draw(*root, 1);
    f.draw(*root, 1);
    const auto settled = f.renderer().cache().stats().texturesMade;
    f.draw(*root, 1);
    EXPECT_EQ(f.renderer().cache().stats().texturesMade, settled);
}

TEST_F(RenderTest, PicturesNotDrawnLatelyAreReleasedPastTheBudget) {
    for (int i = 0; i < 12; ++i)
        testing_support::writePicture(root_, "assets/fx/big" + std::to_string(i) + ".png",
                                      {Uint8(i * 20), 0, 0, 255}, 200, 200);
    Frame f(320, 480, 1u << 20); // room for about six 200x200 pictures
    auto root = eng::newGroup();
    for (int i = 0; i < 12; ++i) {
        root->clear();
        root->insert(
            eng::newImage("assets/fx/big" + std::to_string(i) + ".png", 200, 200, 160, 240));
        f.draw(*root, 1);
        EXPECT_LE(f.renderer().cache().stats().bytes, std::size_t(1u << 20) + 200 * 200 * 4);
    }
    EXPECT_GT(f.renderer().cache().stats().texturesFreed, 4u);
    EXPECT_TRUE(near(f.at(160, 240), {220, 0, 0})) << "the one drawn last is intact";
}

TEST_F(RenderTest, ScreenshotOfAnEngineIsAPngOfTheFrame) {
    eng::EngineServices s;
    s.audio = std::make_unique<eng::HeadlessAudio>();
    s.platform = std::make_unique<eng::HeadlessPlatform>();
    s.store = std::make_unique<eng::FileJsonStore>(root_);
    eng::Engine e(std::move(s));
    buildFixtureScene(e.sceneLayer());
    e.showAlert("Title", "Message", {"OK"}, nullptr);
    const std::string png = root_ + "/shot.png";
    ASSERT_TRUE(eng::writeScreenshot(e, png, 1.5, 600, 720));
    SDL_Surface* raw = IMG_Load(png.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(img->w, 600);
    EXPECT_EQ(img->h, 720);
    auto at = [&](int x, int y) {
        Uint32 v = static_cast<Uint32*>(img->pixels)[y * img->pitch / 4 + x];
        return Rgb{int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    };
    EXPECT_TRUE(near(at(30, 360), {0, 0, 0})) << "bar";
    // The alert's box lies in the middle, light, over the dimmed scene.
    EXPECT_GT(at(300, 360).r, 200);
    SDL_FreeSurface(img);
}
