// The picture generator: clue reading, names, and where spots and doors land on views.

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

TEST(ClueReading, FindsWhatTheDescriptionNames) {
    Clue note = parseClue("a framed note on the back wall reading \"4 2 3 1\": the four wall "
                          "digits in order from the left wall");
    ASSERT_EQ(note.quotes, std::vector<std::string>{"4 2 3 1"});
    EXPECT_EQ(note.explanation, "The four wall digits in order from the left wall");

    Clue flag = parseClue("a flag hanging on the wall with three upright stripes, left to "
                          "right: red, green, white");
    EXPECT_TRUE(flag.stripes);
    EXPECT_FALSE(flag.horizontal);
    ASSERT_EQ(flag.swatches.size(), 3u);
    EXPECT_GT(flag.swatches[0].colour.r, 0.8);
    EXPECT_GT(flag.swatches[1].colour.g, 0.6);
    EXPECT_GT(flag.swatches[2].colour.b, 0.9);

    Clue row = parseClue("a poster with three pictures in a row, left to right: a tree, a "
                         "glass of juice and a bottle");
    ASSERT_EQ(row.things.size(), 3u);
    EXPECT_EQ(row.things[0].name, "tree");
    EXPECT_EQ(row.things[1].name, "juice");
    EXPECT_EQ(row.things[2].name, "bottle");

    Clue grid = parseClue("a note: a three-by-three grid with \"A\" in the left cell of the "
                          "middle row and \"E\" in the centre cell, the other cells empty");
    ASSERT_EQ(grid.gridRows, 3);
    ASSERT_EQ(grid.cells.size(), 2u);
    EXPECT_EQ(grid.cells[0].text, "A");
    EXPECT_EQ(grid.cells[0].row, 1);
    EXPECT_EQ(grid.cells[0].col, 0);
    EXPECT_EQ(grid.cells[1].row, 1);
    EXPECT_EQ(grid.cells[1].col, 1);

    Clue painted = parseClue("a three-by-three grid of empty cells painted at the left edge "
                             "(x 0-73, y 70-160)");
    ASSERT_TRUE(painted.at.has_value());
    EXPECT_DOUBLE_EQ(painted.at->x, 0);
    EXPECT_DOUBLE_EQ(painted.at->w, 73);
    EXPECT_DOUBLE_EQ(painted.at->y, 70);
    EXPECT_DOUBLE_EQ(painted.at->h, 90);

    Clue bars = parseClue("a sketch: the top left bar tilted 45 degrees clockwise, the top "
                          "right bar 135 degrees clockwise, the bottom bar standing upright "
                          "(90 degrees)");
    ASSERT_EQ(bars.bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars.bars[0].degrees, 45);
    EXPECT_LT(bars.bars[0].fx, 0.5);
    EXPECT_DOUBLE_EQ(bars.bars[1].degrees, 135);
    EXPECT_GT(bars.bars[1].fx, 0.5);
    EXPECT_DOUBLE_EQ(bars.bars[2].degrees, 90);
    EXPECT_GT(bars.bars[2].fy, 0.5);

    Clue plain = parseClue("a toy keyboard with its battery compartment open");
    EXPECT_TRUE(plain.quotes.empty() && !plain.hasFigure());
}

TEST(ClueReading, ThingsAtPlacesAreTakenOutOfTheRest) {
    Clue lamps = parseClue(
        "four small lamps, each with a tiny number plate: 1 in the ceiling at the top (x 120-185, "
        "y 0-30), 2 on the left wall (x 15-70, y 175-200), 3 low on the left (x 35-145, y "
        "295-330) and 4 on the floor before the door (x 130-180, y 315-350); on the door a note: "
        "\"Only 4 may shine\"");
    ASSERT_EQ(lamps.places.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(lamps.places[k].tag, std::to_string(k + 1));
    EXPECT_DOUBLE_EQ(lamps.places[3].box.x, 130);
    EXPECT_DOUBLE_EQ(lamps.places[3].box.h, 35);
    EXPECT_EQ(lamps.quotes, std::vector<std::string>{"Only 4 may shine"});
    EXPECT_EQ(lamps.rest.find("(x"), std::string::npos);

    Clue keypad = parseClue("a small keypad box on the wall (x 80-135, y 135-180) with the "
                            "number \"86\" scratched into the plaster just above it");
    ASSERT_EQ(keypad.places.size(), 1u);
    EXPECT_EQ(keypad.places[0].quotes, std::vector<std::string>{"86"});
    EXPECT_TRUE(keypad.places[0].writingAbove);
    EXPECT_FALSE(keypad.hasPosterContent());

    Clue stapler = parseClue("on the desk, right of the panel spot (x 180-300, y 250-330), a "
                             "large office stapler with \"STAPLER\" printed along its side");
    ASSERT_EQ(stapler.places.size(), 1u);
    EXPECT_EQ(stapler.places[0].tag, "large office stapler");
    EXPECT_EQ(stapler.places[0].quotes, std::vector<std::string>{"STAPLER"});

    Clue clock = parseClue("a round wall clock centred at (209, 106), radius about 28, with "
                           "twelve hour marks and the numbers 12, 3, 6 and 9 but no hands; a "
                           "door at the left (x 65-155, y 75-300)");
    ASSERT_TRUE(clock.clock && clock.door);
    EXPECT_DOUBLE_EQ(clock.clock->centre.x, 209);
    EXPECT_DOUBLE_EQ(clock.clock->radius, 28);
    EXPECT_EQ(clock.clock->numbers, (std::vector<std::string>{"12", "3", "6", "9"}));
    EXPECT_DOUBLE_EQ(clock.door->w, 90);
    EXPECT_FALSE(clock.hasPosterContent());

    Clue drawing = parseClue("a framed drawing above the panel spot (x 20-75, y 180-230) of "
                             "three objects in a row, left to right: a bed drawn dark, a book "
                             "drawn bright and a pen drawn bright");
    ASSERT_EQ(drawing.places.size(), 1u);
    EXPECT_TRUE(drawing.places[0].namesSpot);
    ASSERT_EQ(drawing.things.size(), 3u);
    EXPECT_EQ(drawing.things[0].light, -1);
    EXPECT_EQ(drawing.things[2].name, "pen");
    EXPECT_EQ(drawing.things[2].light, 1);
}

TEST(ClueReading, ListsOfColoursKeepTheirLabels) {
    Clue bands = parseClue("a rainbow over a wall of seven labelled bands, top to bottom RED, "
                           "ORANGE, YELLOW, GREEN, BLUE, a band left blank and labelled only "
                           "\"I _ _ _ _ _\", VIOLET");
    ASSERT_EQ(bands.swatches.size(), 7u);
    EXPECT_TRUE(bands.stripes && bands.horizontal);
    EXPECT_EQ(bands.swatches[0].label, "RED");
    EXPECT_FALSE(bands.swatches[5].coloured);
    EXPECT_EQ(bands.swatches[5].label, "I _ _ _ _ _");

    Clue bottles = parseClue("a row of bottles of different colours, each with a number on its "
                             "label: green 3, blue 8, red 6, yellow 2");
    ASSERT_EQ(bottles.swatches.size(), 4u);
    EXPECT_EQ(bottles.swatches[1].label, "8");
    EXPECT_GT(bottles.swatches[1].colour.b, 0.8);

    Clue balls = parseClue("the snooker table seen close: exactly four red balls left on the "
                           "cloth");
    EXPECT_EQ(balls.balls, 4);
    EXPECT_TRUE(balls.onCloth);
    EXPECT_GT(balls.ballColour.r, 0.8);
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

TEST(Views, SpotFramesLieExactlyOnTheirZones) {
    Plan plan = makePlan({view("assets/rooms/room90/v.jpg", {{40, 120, 200, 260, "look"}}, false)});
    ASSERT_EQ(plan.pictures.size(), 1u);
    for (int scale : {1, 2, 4}) {
        Canvas c(384 * scale, 402 * scale, scale, {0.2, 0.2, 0.2, 1});
        drawPicture(c, plan.pictures[0]);
        // Just inside each edge the frame; just outside, not (the label sits on the top edge
        // at the middle, so that edge is tried nearer its end).
        EXPECT_TRUE(isSpotYellow(at(c, 40.6, 240))) << scale;
        EXPECT_TRUE(isSpotYellow(at(c, 119.4, 240))) << scale;
        EXPECT_TRUE(isSpotYellow(at(c, 50, 200.6))) << scale;
        EXPECT_TRUE(isSpotYellow(at(c, 80, 259.4))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 38.5, 240))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 121.5, 240))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 50, 198.5))) << scale;
        EXPECT_FALSE(isSpotYellow(at(c, 80, 261.5))) << scale;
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
