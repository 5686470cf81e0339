// The picture generator: clue checking, names, and where spots and doors land on views.

#include "tools/assetgen/clues.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace assetgen {
namespace {

class Fonts : public ::testing::Environment {
  public:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
};
const auto* const fonts = ::testing::AddGlobalTestEnvironment(new Fonts);

TEST(Clues, OnlyWhatCanBeDrawnPasses) {
    using namespace game::room;
    const Clue good[] = {
        colours("a.jpg", {{1, 0, 0}, {0, 1, 0}}),
        counts("a.jpg", "die", {4, 2, 3, 1}),
        counts("a.jpg", "red ball", {4}),
        pictures("a.jpg", {"tree", "juice", "bottle"}),
        lamps("a.jpg", 2, 2, {0, 1, 0, 0, 0, 0, 1, 0}),
        turns("a.jpg", "fan", {225, 90}),
        grid("a.jpg", 3, 3, {"", "A"}),
        writing("a.jpg", {"NO FLASH"}),
        clockFace("a.jpg", {}),
    };
    for (auto& c : good)
        EXPECT_NO_THROW(checkClue(c)) << static_cast<int>(c.kind);
    const Clue bad[] = {
        pictures("a.jpg", {"tree", "zzzz"}),    // a thing without a picture
        thing("a.jpg", "a sink full of water"), // a description, not a thing
        counts("a.jpg", "die", {7}),            // no die shows seven
        lamps("a.jpg", 2, 2, {0, 1, 0}),        // a lamp missing from the pattern
        turns("a.jpg", "tree", {90}),
        grid("a.jpg", 2, 2, {"", "", "", "", "A"}),
        clockFace("a.jpg", {8}),
    };
    for (auto& c : bad)
        EXPECT_THROW(checkClue(c), ClueError) << static_cast<int>(c.kind);
}

TEST(Names, ReadableFromFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"assets/rooms/room56/hearing_aid.png", "hearing aid"},
        {"assets/rooms/room59/juice2.png", "juice"},
        {"assets/rooms/room63/utensils_01.png", "utensils 1"},
        {"assets/rooms/room90/key copy.png", "key"},
        {"assets/rooms/room62/Rabbit.png", "rabbit"},
        {"assets/rooms/room58/A.png", "a"},
    };
    for (auto& [path, name] : cases)
        EXPECT_EQ(prettyName(path), name) << path;
    EXPECT_TRUE(isCardName("10_of_hearts"));
    EXPECT_TRUE(isCardName("ace_of_spades"));
    EXPECT_FALSE(isCardName("card"));
    EXPECT_TRUE(hasIcon("watercan"));
    EXPECT_TRUE(hasIcon("fire_estinguisher"));
    EXPECT_FALSE(hasIcon("zzzz"));
}

// The colour of the canvas's pixel at point (x, y).
SDL_Color pixel(const Canvas& c, double x, double y) {
    int px = static_cast<int>(x * c.scale()), py = static_cast<int>(y * c.scale());
    const Uint8* p =
        static_cast<const Uint8*>(c.surface()->pixels) + py * c.surface()->pitch + 4 * px;
    return {p[0], p[1], p[2], p[3]};
}

bool isBlank(SDL_Color c) {
    return c.a == 0;
}

// Several counted groups read as the places of a number: each stands in its own framed cell,
// the cells apart, so that no group runs into the next and no sum or single heap is read.
TEST(Clues, CountedGroupsStandInSeparateFramedCells) {
    using namespace game::room;
    const Clue cases[] = {
        counts("a.png", "bone", {2, 4}),
        counts("a.png", "apple", {8, 6}),
        counts("a.png", "die", {1, 6}),
        counts("a.png", "die", {4, 2, 3, 1}),
    };
    for (auto& clue : cases) {
        const Box box{10, 10, 200, 80};
        Canvas c(440, 200, 2, {0, 0, 0, 0});
        drawClue(c, box, clue, colour::ink);
        const Box in = box.inset(box.h * 0.04); // the margin a figure keeps in its box
        const int n = static_cast<int>(clue.values.size());
        const double gap = in.w * 0.04, cellW = (in.w - gap * (n - 1)) / n;
        for (int g = 0; g < n; ++g) {
            double left = in.x + g * (cellW + gap);
            SCOPED_TRACE(clue.things[0] + " group " + std::to_string(g));
            EXPECT_FALSE(isBlank(pixel(c, left + 0.5, box.cy()))) << "the cell's frame";
            EXPECT_FALSE(isBlank(pixel(c, left + cellW - 0.5, box.cy()))) << "the cell's frame";
            if (g + 1 < n) { // nothing at all in the gap between two cells, top to bottom
                for (double y = in.y; y < in.bottom(); y += 0.5)
                    ASSERT_TRUE(isBlank(pixel(c, left + cellW + gap / 2, y))) << y;
            }
        }
    }
}

// The colour of a view's pixel at content point (x, y), drawn at `scale`.
SDL_Color at(const Canvas& c, double x, double y) {
    int px = static_cast<int>((x + 32) * c.scale()), py = static_cast<int>((y + 42) * c.scale());
    const Uint8* p =
        static_cast<const Uint8*>(c.surface()->pixels) + py * c.surface()->pitch + 4 * px;
    return {p[0], p[1], p[2], p[3]};
}

bool isSpotYellow(SDL_Color c) {
    return c.r > 200 && c.g > 180 && c.b < 150;
}

game::AssetEntry view(const std::string& path, std::vector<game::HotSpot> spots, bool exit) {
    game::AssetEntry e;
    e.path = path;
    e.sizes = {{384, 402}};
    e.room = 90;
    e.view = true;
    e.exitView = exit;
    e.label = "a";
    e.spots = std::move(spots);
    return e;
}

TEST(Views, ZonesAreNeverFramed) {
    Plan plan = makePlan({view("assets/rooms/room90/v.jpg", {{40, 120, 200, 260, "look"}}, false)});
    ASSERT_EQ(plan.pictures.size(), 1u);
    for (int scale : {1, 2, 4}) {
        Canvas c(384 * scale, 402 * scale, scale, {0.2, 0.2, 0.2, 1});
        drawPicture(c, plan.pictures[0]);
        // Just inside each edge of the zone, where a frame would lie: the room, not yellow.
        EXPECT_FALSE(isSpotYellow(at(c, 40.6, 240))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 119.4, 240))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 50, 200.6))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 80, 259.4))) << scale;
    }
}

TEST(Views, ExitViewsShowTheDoorOpenInTheirDoorZone) {
    Plan plan =
        makePlan({view("assets/rooms/room90/shut.jpg", {}, false),
                  view("assets/rooms/room90/open.jpg", {{90, 250, 70, 270, "door"}}, true)});
    ASSERT_TRUE(plan.rooms[90].door.has_value());
    auto doorway = [&](int k) {
        Canvas c(384, 402, 1, {0.2, 0.2, 0.2, 1});
        drawPicture(c, plan.pictures[k]);
        return at(c, 235, 95); // beyond the leaf, high in the doorway
    };
    SDL_Color shut = doorway(0), open = doorway(1);
    EXPECT_LT(shut.b, shut.r) << "a shut door is wood";
    EXPECT_GT(open.r + open.g + open.b, 3 * 200) << "an open door shows daylight";
}

} // namespace
} // namespace assetgen
