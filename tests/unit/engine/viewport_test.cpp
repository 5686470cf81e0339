// Output pixels and window positions to content points: the one transform of the desktop.

#include "engine/render/viewport.h"

#include <gtest/gtest.h>

TEST(Viewport, FitsCentresAndLetterboxes) {
    struct Case {
        int w, h;
        double scale, offX, offY;
    } cases[] = {
        {320, 480, 1, 0, 0},    {480, 720, 1.5, 0, 0},  {640, 960, 2, 0, 0}, {600, 720, 1.5, 60, 0},
        {480, 900, 1.5, 0, 90}, {1000, 960, 2, 180, 0}, {330, 480, 1, 5, 0},
    };
    for (const Case& c : cases) {
        eng::Viewport v = eng::fittedViewport(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetX, c.offX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetY, c.offY) << c.w << "x" << c.h;
    }
    eng::Viewport odd = eng::centredViewport(1, 321, 480); // half a pixel left over: floor
    EXPECT_DOUBLE_EQ(odd.offsetX, 0);
}

TEST(Viewport, WindowPositionsToContentPoints) {
    struct Case {
        int pixW, pixH, winW, winH; // HiDPI: more pixels than window units
        double wx, wy, x, y;
    } cases[] = {
        {320, 480, 320, 480, 0, 0, 0, 0},
        {320, 480, 320, 480, 319, 479, 319, 479},
        {480, 720, 480, 720, 240, 360, 160, 240},
        {480, 720, 480, 720, 3, 717, 2, 478},
        {640, 960, 640, 960, 100, 50, 50, 25},
        {600, 720, 600, 720, 60, 0, 0, 0}, // bars left and right (60 each)
        {600, 720, 600, 720, 540, 720, 320, 480},
        {600, 720, 600, 720, 30, 100, -20, 66.666666666666671},
        {480, 900, 480, 900, 240, 90, 160, 0}, // bars above and below (90 each)
        {480, 900, 480, 900, 0, 855, 0, 510},
        {1280, 1920, 640, 960, 320, 480, 160, 240}, // twice the pixels per window unit
        {1280, 1920, 640, 960, 10, 20, 5, 10},
    };
    for (const Case& c : cases) {
        eng::Viewport v = eng::fittedViewport(c.pixW, c.pixH);
        eng::Point p = eng::windowToContent(v, c.wx, c.wy, c.winW, c.winH);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.pixW << "x" << c.pixH << " at " << c.wx << "," << c.wy;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.pixW << "x" << c.pixH << " at " << c.wx << "," << c.wy;
        eng::Point back = v.toPixels(p);
        EXPECT_NEAR(back.x, c.wx * c.pixW / c.winW, 1e-9);
    }
}
