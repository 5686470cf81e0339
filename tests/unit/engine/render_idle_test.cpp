// The renderer's use of idle time and memory: pictures not shown yet made ahead within the
// cache's room, a budget that follows the scale, opaque pictures uploaded as decoded, and a
// picture decoded once for its several sizes.

#include "engine/assets.h"
#include "engine/render/renderer.h"
#include "tests/unit/engine/render_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

class IdleRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testing_support::tempAssetRoot();
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(root_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    void TearDown() override {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        eng::setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
    }
    eng::Renderer& renderer(std::size_t budget = 0) {
        renderer_ = std::make_unique<eng::Renderer>(sdl_, budget);
        return *renderer_;
    }
    void draw(eng::Node& root) {
        renderer_->draw(root, eng::centredViewport(1, 320, 480));
        SDL_RenderFlush(sdl_);
    }
    // Idle time, as the loop spends it: passes until nothing is under way (pictures are
    // decoded on a worker and uploaded a slice a pass). Whether some are left to make.
    bool prefetch(eng::Node& root, bool time = true, eng::Node* expected = nullptr) {
        for (;;) {
            const bool left = renderer_->prefetch(
                root, eng::centredViewport(1, 320, 480), [time] { return time; }, expected);
            if (!left || !time || !renderer_->cache().making())
                return left;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    std::uint64_t made() const { return renderer_->cache().stats().texturesMade; }
    SDL_Color at(int x, int y) const {
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x];
        return {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
    }
    void writeJpeg(const std::string& path, SDL_Color c, int w, int h) {
        std::filesystem::create_directories(
            std::filesystem::path(root_ + "/" + path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
        IMG_SaveJPG(s, (root_ + "/" + path).c_str(), 95);
        SDL_FreeSurface(s);
    }

    // A picture whose every row and column differs, so that a pixel out of place shows.
    void writeGradient(const std::string& path, int w, int h) {
        std::filesystem::create_directories(
            std::filesystem::path(root_ + "/" + path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * w + x] =
                    0xff000000u | Uint32(y % 256) << 16 | Uint32(x % 256) << 8 | Uint32(y / 256);
        IMG_SavePNG(s, (root_ + "/" + path).c_str());
        SDL_FreeSurface(s);
    }
    std::vector<Uint32> frame() const {
        const Uint32* p = static_cast<const Uint32*>(surface_->pixels);
        return {p, p + surface_->w * surface_->h};
    }

    // A stage of two pictures: a red one shown, a green one hidden.
    struct Stage {
        eng::NodePtr root, hidden;
    };
    Stage shownAndHidden() {
        testing_support::writePicture(root_, "assets/fx/a.png", {200, 0, 0, 255}, 64, 64);
        testing_support::writePicture(root_, "assets/fx/b.png", {0, 200, 0, 255}, 64, 64);
        Stage s{eng::newGroup(), eng::newImage("assets/fx/b.png", 120, 60, 200, 300)};
        s.root->insert(eng::newImage("assets/fx/a.png", 100, 100, 80, 80));
        s.hidden->visible = false;
        s.root->insert(s.hidden);
        return s;
    }

    std::string root_, oldRoot_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
};

bool near(SDL_Color got, SDL_Color want, int tol = 6) {
    return std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
           std::abs(got.b - want.b) <= tol;
}

TEST_F(IdleRenderTest, TheFirstFrameOfTheSceneExpectedNextIsMadeAfterTheStagesPictures) {
    auto [root, hidden] = shownAndHidden();
    writeJpeg("assets/fx/next.jpg", {0, 0, 200, 255}, 96, 96);
    writeJpeg("assets/fx/later.jpg", {200, 200, 0, 255}, 96, 96);
    renderer();
    // The next scene: a view shown in its first frame, one that is not.
    auto next = eng::newGroup();
    next->insert(eng::newImage("assets/fx/next.jpg", 320, 480, 160, 240));
    auto notYet = eng::newImage("assets/fx/later.jpg", 320, 480, 160, 240);
    notYet->visible = false;
    next->insert(notYet);
    draw(*root);
    const auto afterFrame = made();

    EXPECT_FALSE(prefetch(*root, true, next.get()));
    EXPECT_EQ(made(), afterFrame + 2) << "the hidden picture of the stage, then the next view";
    // The next scene shown: its first frame makes nothing, and shows the picture made ahead.
    draw(*next);
    EXPECT_EQ(made(), afterFrame + 2);
    EXPECT_TRUE(near(at(160, 240), {0, 0, 200, 255}));
}

TEST_F(IdleRenderTest, APictureShownWhileItIsMadeAheadIsFinishedForTheFrame) {
    writeJpeg("assets/fx/next.jpg", {0, 0, 200, 255}, 96, 96);
    renderer();
    auto root = eng::newGroup();
    auto view = eng::newImage("assets/fx/next.jpg", 320, 480, 160, 240);
    view->visible = false;
    root->insert(view);
    draw(*root);
    const auto afterFrame = made();
    // One pass: the decoding starts on the worker, nothing is made yet.
    EXPECT_TRUE(renderer_->prefetch(*root, eng::centredViewport(1, 320, 480), [] { return true; }));
    EXPECT_TRUE(renderer_->cache().making());
    view->visible = true; // the touch that shows it comes now
    draw(*root);
    EXPECT_EQ(made(), afterFrame + 1) << "made once, by the frame";
    EXPECT_FALSE(renderer_->cache().making());
    EXPECT_TRUE(near(at(160, 240), {0, 0, 200, 255}));
}

TEST_F(IdleRenderTest, HiddenPicturesAreMadeAheadSoThatShowingThemMakesNothing) {
    testing_support::writePicture(root_, "assets/fx/a.png", {200, 0, 0, 255}, 64, 64);
    testing_support::writePicture(root_, "assets/fx/b.png", {0, 200, 0, 255}, 64, 64);
    renderer();
    auto root = eng::newGroup();
    auto shown = eng::newImage("assets/fx/a.png", 100, 100, 80, 80);
    auto view = eng::newGroup();
    view->visible = false;
    auto hidden = eng::newImage("assets/fx/b.png", 120, 60, 200, 300);
    view->insert(hidden);
    root->insert(shown);
    root->insert(view);
    draw(*root);
    const auto afterFrame = made();

    EXPECT_TRUE(prefetch(*root, false)) << "no time: the hidden picture is left to make";
    EXPECT_EQ(made(), afterFrame);
    EXPECT_FALSE(prefetch(*root)) << "with time, nothing is left";
    EXPECT_EQ(made(), afterFrame + 1);
    EXPECT_FALSE(prefetch(*root));
    EXPECT_EQ(made(), afterFrame + 1) << "made once";

    view->visible = true;
    draw(*root);
    EXPECT_EQ(made(), afterFrame + 1) << "shown at the size it was made at";
    EXPECT_TRUE(near(at(200, 300), {0, 200, 0, 255}));
}

// Pictures of 200 x 200 points at scale 1, and a tree that draws the first and holds the
// others hidden.
eng::NodePtr bigPictures(const std::string& root, const std::string& name, int count) {
    auto tree = eng::newGroup();
    for (int i = 0; i < count; ++i) {
        const std::string file = "assets/fx/" + name + std::to_string(i) + ".png";
        testing_support::writePicture(root, file, {Uint8(30 * i), 0, 0, 255}, 200, 200);
        auto n = eng::newImage(file, 200, 200, 160, 240);
        n->visible = i == 0;
        tree->insert(n);
    }
    return tree;
}

constexpr std::size_t kBig = 200 * 200 * 4;

TEST_F(IdleRenderTest, MakingAheadLeavesAnEighthOfTheBudgetAndKeepsWhatTheTreeHolds) {
    auto tree = bigPictures(root_, "p", 8);
    renderer(4 * kBig); // room for four; ahead of time, three and a half
    draw(*tree);
    EXPECT_TRUE(prefetch(*tree)) << "the budget leaves some to make";
    const auto& st = renderer_->cache().stats();
    EXPECT_EQ(st.liveTextures, 3u);
    EXPECT_EQ(st.texturesFreed, 0u) << "nothing the tree holds is released for another";
    EXPECT_TRUE(prefetch(*tree, false)) << "what the budget leaves out is still to make";
    EXPECT_EQ(st.liveTextures, 3u) << "without time, nothing more is made";
}

TEST_F(IdleRenderTest, ThePicturesOfASceneLeftGoToMakeRoomForTheNext) {
    auto left = bigPictures(root_, "old", 3);
    auto next = bigPictures(root_, "new", 3);
    renderer(4 * kBig);
    draw(*left);
    EXPECT_FALSE(prefetch(*left));
    draw(*next); // the next scene's first frame: within the budget, it releases nothing
    EXPECT_EQ(renderer_->cache().stats().texturesFreed, 0u);
    EXPECT_FALSE(prefetch(*next)) << "idle time releases the old pictures for the new";
    EXPECT_EQ(renderer_->cache().stats().texturesFreed, 3u);
    const auto made = renderer_->cache().stats().texturesMade;
    for (auto& c : next->children())
        c->visible = true;
    draw(*next);
    EXPECT_EQ(renderer_->cache().stats().texturesMade, made) << "all made ahead";
}

TEST_F(IdleRenderTest, AFrameMakesNothingForPicturesWhollyOffTheScreen) {
    testing_support::writePicture(root_, "assets/fx/key.png", {0, 0, 200, 255}, 40, 40);
    renderer();
    auto root = eng::newGroup();
    auto pad = eng::newGroup();
    pad->x = 520; // beside the screen, as a number pad waits before it slides in
    pad->insert(eng::newImage("assets/fx/key.png", 40, 40, 100, 240));
    root->insert(pad);
    draw(*root);
    EXPECT_EQ(made(), 0u);
    pad->x = 200; // now it reaches 20 points into the screen
    draw(*root);
    EXPECT_EQ(made(), 1u);
    EXPECT_TRUE(near(at(310, 240), {0, 0, 200, 255}));
}

TEST_F(IdleRenderTest, TheBudgetFollowsTheScaleDrawnAt) {
    auto root = eng::newGroup();
    eng::Renderer& r = renderer();
    draw(*root);
    EXPECT_EQ(r.cache().budget(), eng::Renderer::kLeastBudget) << "at least this much";
    r.draw(*root, eng::centredViewport(4, 320, 480));
    EXPECT_EQ(r.cache().budget(), std::size_t(eng::Renderer::kScreensCached) * 320 * 480 * 2 * 16)
        << "at @4x in software the screens' photographs are held in 16 bits";
    eng::Renderer& fixed = renderer(1u << 20);
    fixed.draw(*root, eng::centredViewport(2, 320, 480));
    EXPECT_EQ(fixed.cache().budget(), std::size_t(1u << 20)) << "a budget given stays";
}

// At @4x in software a photograph (a JPEG) is held in 16 bits and still shows its colour; a
// PNG stays in 32 bits, and so does a JPEG at the smaller scales.
TEST_F(IdleRenderTest, AtTheHighestScaleAPhotographIsHeldInSixteenBits) {
    writeJpeg("assets/fx/view.jpg", {40, 90, 200, 255}, 40, 30);
    testing_support::writePicture(root_, "assets/fx/item.png", {40, 90, 200, 255}, 40, 30);
    struct Case {
        const char* file;
        double scale;
        std::size_t bytesPerPixel;
    };
    for (const Case c : {Case{"assets/fx/view.jpg", 4, 2}, Case{"assets/fx/item.png", 4, 4},
                         Case{"assets/fx/view.jpg", 2, 4}}) {
        eng::Renderer& r = renderer();
        auto root = eng::newGroup();
        // At the content's centre, which is the output's centre at every scale.
        root->insert(eng::newImage(c.file, 10, 10, 160, 240));
        r.draw(*root, eng::centredViewport(c.scale, 320, 480));
        SDL_RenderFlush(sdl_);
        const std::size_t px = std::size_t(10 * c.scale) * std::size_t(10 * c.scale);
        EXPECT_EQ(r.cache().stats().bytes, px * c.bytesPerPixel) << c.file << " @" << c.scale;
        EXPECT_TRUE(near(at(160, 240), {40, 90, 200, 255}, 10)) << c.file << " @" << c.scale;
    }
}

TEST_F(IdleRenderTest, OpaquePicturesAreDrawnOpaqueAtAnySize) {
    writeJpeg("assets/fx/view.jpg", {40, 90, 200, 255}, 96, 100);
    renderer();
    auto root = eng::newGroup();
    auto under = eng::newRect(320, 480, 160, 240);
    under->fill = {1, 1, 1};
    root->insert(under);
    root->insert(eng::newImage("assets/fx/view.jpg", 96, 100, 60, 60));    // as decoded
    root->insert(eng::newImage("assets/fx/view.jpg", 192, 200, 200, 300)); // scaled
    draw(*root);
    EXPECT_TRUE(near(at(60, 60), {40, 90, 200, 255}));
    EXPECT_TRUE(near(at(200, 300), {40, 90, 200, 255}));
    EXPECT_TRUE(near(at(110, 300), {40, 90, 200, 255})) << "the scaled one's left edge";
}

TEST_F(IdleRenderTest, APictureDecodedLatelyGivesItsOtherSizesAndHighlight) {
    testing_support::writePicture(root_, "assets/fx/item.png", {0, 64, 128, 255}, 80, 80);
    renderer();
    auto root = eng::newGroup();
    root->insert(eng::newImage("assets/fx/item.png", 40, 40, 30, 390));
    draw(*root);
    // Gone from disk: what follows must come from the picture decoded for the first.
    std::filesystem::remove(root_ + "/assets/fx/item.png");
    auto closeUp = eng::newImage("assets/fx/item.png", 160, 160, 160, 200);
    auto lit = eng::newImage("assets/fx/item.png", 40, 40, 80, 390);
    lit->exposure = 1;
    root->insert(closeUp);
    root->insert(lit);
    draw(*root);
    EXPECT_TRUE(near(at(160, 200), {0, 64, 128, 255}));
    EXPECT_TRUE(near(at(80, 390), {0, 128, 255, 255})) << "exposure 1 doubles the colour";
}

// A selected item lights up (exposure 1.2) or a dark one dims (-1) as it is drawn: no new
// picture is made, and the colours are those of the exposure, clamped.
TEST_F(IdleRenderTest, ExposureIsDrawnFromThePictureAlreadyMade) {
    testing_support::writePicture(root_, "assets/fx/item.png", {20, 64, 160, 255}, 80, 80);
    renderer();
    auto root = eng::newGroup();
    auto item = eng::newImage("assets/fx/item.png", 40, 40, 30, 390);
    root->insert(item);
    draw(*root);
    const auto madePlain = made();
    item->exposure = 1.2; // x 2.297
    draw(*root);
    EXPECT_EQ(made(), madePlain) << "lit from the same texture";
    EXPECT_TRUE(near(at(30, 390), {46, 147, 255, 255}, 2));
    item->exposure = -1; // x 0.5
    draw(*root);
    EXPECT_TRUE(near(at(30, 390), {10, 32, 80, 255}, 2));
    EXPECT_EQ(made(), madePlain);
}

// A stage holding more hidden pictures than the budget takes still leaves the next scene's
// first frame its room: that frame comes before the stage's last hidden pictures.
TEST_F(IdleRenderTest, TheNextScenesFirstFrameHasRoomWhenTheStagesPicturesDoNotFit) {
    auto stage = bigPictures(root_, "s", 6);
    auto next = bigPictures(root_, "n", 2);
    renderer(4 * kBig); // ahead of time, three and a half
    draw(*stage);
    EXPECT_TRUE(prefetch(*stage, true, next.get())) << "the budget leaves some to make";
    const auto madeAhead = made();
    draw(*next);
    EXPECT_EQ(made(), madeAhead) << "the next scene's first frame was made ahead";
}

// A large picture made ahead goes up in strips, one a step; drawn, they are the picture made
// at once, pixel for pixel, also where a whole-pixel edge comes from rounding.
TEST_F(IdleRenderTest, ALargePictureMadeAheadInStripsDrawsAsOneMadeAtOnce) {
    writeGradient("assets/fx/view.png", 300, 700);
    auto scene = [] {
        auto root = eng::newGroup();
        root->insert(eng::newImage("assets/fx/view.png", 300.4, 700.2, 160.3, 240.6));
        return root;
    };
    renderer();
    auto atOnce = scene();
    draw(*atOnce);
    const std::vector<Uint32> whole = frame();

    renderer();
    auto ahead = scene();
    ahead->children()[0]->visible = false;
    draw(*ahead);
    EXPECT_FALSE(prefetch(*ahead));
    const auto madeAhead = made();
    ahead->children()[0]->visible = true;
    SDL_FillRect(surface_, nullptr, 0);
    draw(*ahead);
    EXPECT_EQ(made(), madeAhead) << "drawn from the strips made ahead";
    EXPECT_TRUE(frame() == whole);
}

// A backdrop is larger than the output: only what the output shows of it is made, and the
// frame is the same as with the whole picture. Under an opaque view only the view is drawn,
// and the frame is still the same.
TEST_F(IdleRenderTest, ABackdropIsMadeOnlyWhereTheOutputShowsIt) {
    writeGradient("assets/fx/backdrop.png", 480, 720);
    writeJpeg("assets/fx/view.jpg", {40, 90, 200, 255}, 96, 100);
    auto view = [] { return eng::newImage("assets/fx/view.jpg", 300, 302.4, 160.4, 230.6); };
    renderer();
    auto whole = eng::newGroup();
    whole->insert(eng::newImage("assets/fx/backdrop.png", 480, 720, 160, 240));
    draw(*whole);
    const std::vector<Uint32> backdropOnly = frame();
    EXPECT_EQ(renderer_->cache().stats().bytes, std::size_t(480 * 720 * 4));
    whole->insert(view());
    draw(*whole);
    const std::vector<Uint32> withView = frame();

    renderer();
    auto stage = eng::newGroup();
    auto frameWith = [&](const std::string& backdrop) {
        SDL_FillRect(surface_, nullptr, 0xff00ff00u);
        renderer_->draw(*stage, eng::centredViewport(1, 320, 480), backdrop);
        SDL_RenderFlush(sdl_);
        return frame();
    };
    EXPECT_TRUE(frameWith("assets/fx/backdrop.png") == backdropOnly);
    EXPECT_EQ(renderer_->cache().stats().bytes, std::size_t(320 * 480 * 4));
    stage->insert(view());
    EXPECT_TRUE(frameWith("assets/fx/backdrop.png") == withView) << "the view just made";
    EXPECT_TRUE(frameWith("assets/fx/backdrop.png") == withView) << "the backdrop around it";
    // Without a backdrop, black around the view.
    const std::vector<Uint32> black = frameWith("");
    EXPECT_EQ(black[0], 0xff000000u);
    EXPECT_EQ(black[479 * 320 + 319], 0xff000000u);
    EXPECT_EQ(black[230 * 320 + 160], withView[230 * 320 + 160]);
}

TEST_F(IdleRenderTest, TheTextsOfTheSceneExpectedNextAreMadeAhead) {
    renderer();
    auto root = eng::newGroup();
    auto next = eng::newGroup();
    next->insert(eng::newText("Level52", 160, 20, 20));
    draw(*root);
    EXPECT_FALSE(prefetch(*root, true, next.get()));
    const auto madeAhead = made();
    draw(*next);
    EXPECT_EQ(made(), madeAhead) << "the title came from idle time";
}

} // namespace

// A frame counts as complete when every picture it shows is drawn; one made ahead for later
// and still on its way (fetched by the browser, never kept for offline play) does not hold
// it back.
TEST_F(IdleRenderTest, AFrameIsCompleteWhileOnlyAPictureMadeAheadIsOnItsWay) {
    auto [root, hidden] = shownAndHidden();
    std::string onItsWay = "assets/fx/b.png";
    eng::setAssetProbe([&](const std::string& path) {
        return path.ends_with(onItsWay) ? eng::AssetState::Pending : eng::AssetState::Present;
    });
    renderer();
    const eng::Viewport v = eng::centredViewport(1, 320, 480);
    EXPECT_TRUE(renderer_->draw(*root, v));
    prefetch(*root);
    EXPECT_TRUE(renderer_->draw(*root, v)) << "the hidden picture is still on its way";
    hidden->visible = true;
    EXPECT_FALSE(renderer_->draw(*root, v)) << "shown, it is missing from the frame";
    onItsWay = "none";
    EXPECT_TRUE(renderer_->draw(*root, v));
    eng::setAssetProbe(nullptr);
}
