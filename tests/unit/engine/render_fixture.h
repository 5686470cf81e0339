#pragma once
// A fixture stage for drawing tests: tiny pictures written into a temporary asset root and a
// scene that uses every display feature at known places.

#include "engine/assets.h"
#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

inline std::string tempAssetRoot() {
    std::string s = (std::filesystem::temp_directory_path() / "fr-assets-XXXXXX").string();
    return mkdtemp(s.data()) ? s : std::string("/tmp");
}

// A uniformly coloured w x h PNG (RGBA) at root/path.
inline void writePicture(const std::string& root, const std::string& path, SDL_Color c, int w = 8,
                         int h = 8) {
    std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, (root + "/" + path).c_str());
    SDL_FreeSurface(s);
}

// The pictures of the fixture: a colour c = (0.25, 0.5, 0.75), two greys for an ordered
// blend, and a picture whose @2x variant is a different colour.
inline void writeFixturePictures(const std::string& root) {
    writePicture(root, "assets/fx/c.png", {64, 128, 191, 255});
    writePicture(root, "assets/fx/up.png", {64, 64, 64, 255});
    writePicture(root, "assets/fx/lo.png", {128, 128, 128, 255});
    writePicture(root, "assets/fx/v.png", {255, 0, 0, 255});
    writePicture(root, "assets/fx/v@2x.png", {0, 255, 0, 255}, 16, 16);
    // A picture with detail: red grows to the right, green downwards.
    const std::string grad = root + "/assets/fx/grad.png";
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(g, &px, SDL_MapRGBA(g->format, Uint8(x * 8), Uint8(y * 8), 96, 255));
        }
    IMG_SavePNG(g, grad.c_str());
    SDL_FreeSurface(g);
}

// The fixture's pictures in a temporary asset root, made current for the object's life.
struct FixtureAssets {
    FixtureAssets() : root(tempAssetRoot()), oldRoot(eng::assetRoot()) {
        writeFixturePictures(root);
        eng::setAssetRoot(root);
    }
    ~FixtureAssets() {
        eng::setAssetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;
    std::string root, oldRoot;
};

inline eng::NodePtr pictureRect(double x, double y, double w, double h, const std::string& file,
                                eng::Blend blend, const std::string& file2 = "") {
    auto n = eng::newRect(x, y, w, h);
    n->pictureFill = eng::PictureFill{file, file2, blend};
    return n;
}

// Builds the fixture into `stage`. Places (content points):
//   row y=40: c.png composited with itself by multiply (x 40), colour dodge (120),
//             overlay (200) and exclusion (280), 60x60 each
//   row y=120: c.png at exposure 1.2 (40); up over lo by colour dodge (120); a rect
//             (0.2, 0.2, 0.2) added over a rect (0.4, 0.1, 0) (200, the added one 30x30);
//             a circle of radius 30 filled with c.png by exclusion (280)
//   row y=200: a 100x16 white rect rotated by 90 degrees (40); a white 60x60 rounded rect
//             of radius 20 (120); "Hello" in black, size 24, on a white 120x40 rect (230)
//   row y=280: a scrolling view (left 10, top 250, 60x60) over a 200x200 white rect (40);
//             white at opacity 0.5 in a group at 0.5 (120); a missing picture (200); v.png
//             40x40 (280)
//   row y=360: a white line of width 4 from x 20 to 140; a red circle of radius 20 with a
//             white outline of width 4 at (220, 360)
//   row y=440: grad.png at 60x60 (40), the same turned by 30 degrees (120), "Fifty Rooms"
//             in red, size 13 (240)
inline void buildFixtureScene(eng::Node& stage) {
    using eng::Blend;
    const char* c = "assets/fx/c.png";
    stage.insert(pictureRect(40, 40, 60, 60, c, Blend::Multiply));
    stage.insert(pictureRect(120, 40, 60, 60, c, Blend::ColorDodge));
    stage.insert(pictureRect(200, 40, 60, 60, c, Blend::Overlay));
    stage.insert(pictureRect(280, 40, 60, 60, c, Blend::Exclusion));

    auto bright = eng::newImage(c, 60, 60, 40, 120);
    bright->exposure = 1.2;
    stage.insert(bright);
    stage.insert(
        pictureRect(120, 120, 60, 60, "assets/fx/up.png", Blend::ColorDodge, "assets/fx/lo.png"));
    auto under = eng::newRect(200, 120, 60, 60);
    under->fill = {0.4, 0.1, 0};
    stage.insert(under);
    auto added = eng::newRect(200, 120, 30, 30);
    added->fill = {0.2, 0.2, 0.2};
    added->blend = Blend::Add;
    stage.insert(added);
    auto spot = eng::newCircle(280, 120, 30);
    spot->pictureFill = eng::PictureFill{c, "", Blend::Exclusion};
    stage.insert(spot);

    auto bar = eng::newRect(40, 200, 100, 16);
    bar->rotation = 90;
    stage.insert(bar);
    stage.insert(eng::newRoundRect(120, 200, 60, 60, 20));
    stage.insert(eng::newRect(230, 200, 120, 40));
    auto hello = eng::newText("Hello", 230, 200, 24);
    hello->fill = {0, 0, 0};
    stage.insert(hello);

    auto scroll = eng::newScrollView(10, 250, 60, 60, 60, 300);
    scroll->insert(eng::newRect(30, 30, 200, 200));
    stage.insert(scroll);
    auto half = eng::newGroup();
    half->alpha = 0.5;
    auto halfRect = eng::newRect(120, 280, 60, 60);
    halfRect->alpha = 0.5;
    half->insert(halfRect);
    stage.insert(half);
    stage.insert(eng::newImage("assets/fx/nothere.png", 60, 60, 200, 280));
    stage.insert(eng::newImage("assets/fx/v.png", 40, 40, 280, 280));

    auto line = eng::newLine(20, 360, 140, 360);
    line->stroke = eng::Color{1, 1, 1};
    line->strokeWidth = 4;
    stage.insert(line);
    auto ring = eng::newCircle(220, 360, 20);
    ring->fill = {1, 0, 0};
    ring->stroke = eng::Color{1, 1, 1};
    ring->strokeWidth = 4;
    stage.insert(ring);

    stage.insert(eng::newImage("assets/fx/grad.png", 60, 60, 40, 440));
    auto turned = eng::newImage("assets/fx/grad.png", 60, 60, 120, 440);
    turned->rotation = 30;
    stage.insert(turned);
    auto small = eng::newText("Fifty Rooms", 240, 440, 13);
    small->fill = {1, 0, 0};
    stage.insert(small);
}

} // namespace testing_support
