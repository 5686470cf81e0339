// Every clue that carries a room's answer agrees with the room: its answer is read back from
// the clue's data as a player reads the picture (colours, turns, dice, pictures, lamps, a
// ticket, a painted grid) and put into the room built headless, whose own solution must then
// hold.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/tiles.h"
#include "tests/unit/rooms/room_fixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using game::room::Clue;
using game::room::ClueKind;
using game::room::Room;

class ClueAnswers : public testing_support::RoomTest {
  protected:
    Room& room(int n) {
        game::globals().levelInPlay = n;
        engine->scenes().gotoScene("level" + std::to_string(n));
        return *dynamic_cast<Room*>(engine->scenes().current());
    }
    // The one clue of kind `kind` that room `r` shows.
    static Clue clueOf(const Room& r, ClueKind kind) {
        std::vector<Clue> found;
        for (auto& c : r.clues())
            if (c.kind == kind)
                found.push_back(c);
        EXPECT_EQ(found.size(), 1u) << "room " << r.number();
        return found.empty() ? Clue{} : found.front();
    }
    // Each tile set, by its own look, to the entry that `matches` picks; the room's flag
    // computed from those positions.
    static bool solvedBy(Room& r, const std::function<bool(int tile, eng::Node&)>& matches) {
        auto& p = r.puzzle();
        for (int k = 1; k <= static_cast<int>(p.tiles.size()); ++k) {
            auto& t = r.tile(k);
            int chosen = 0;
            for (int pos = 1; pos <= t.length && !chosen; ++pos) {
                t.look(pos);
                if (auto n = t.node.lock(); n && matches(k, *n))
                    chosen = pos;
            }
            if (!chosen)
                return false;
            t.look(chosen);
            t.listPos = chosen;
        }
        r.recomputeFlag();
        return r.flagValue();
    }
    // A letter panel set so that its writing, fixed letters and tiles read left to right,
    // spells `word`: false when the panel has another number of letters, a fixed letter
    // disagrees, or the room's flag does not hold.
    static bool panelSpells(Room& r, const std::string& word) {
        std::vector<eng::Node*> letters;
        eng::forEachNode(r.get("panel"), [&](eng::Node& n) {
            if (n.kind == eng::Kind::Text)
                letters.push_back(&n);
        });
        std::sort(letters.begin(), letters.end(),
                  [](const eng::Node* a, const eng::Node* b) { return a->x < b->x; });
        if (letters.size() != word.size())
            return false;
        auto wanted = [&](const eng::Node& n) {
            auto at = std::find(letters.begin(), letters.end(), &n) - letters.begin();
            return std::string(1, word[static_cast<std::size_t>(at)]);
        };
        std::vector<const eng::Node*> tiles;
        for (int k = 1; k <= static_cast<int>(r.puzzle().tiles.size()); ++k)
            tiles.push_back(r.tile(k).node.lock().get());
        for (auto* n : letters)
            if (std::find(tiles.begin(), tiles.end(), n) == tiles.end() && n->text != wanted(*n))
                return false;
        return solvedBy(r, [&](int, eng::Node& tile) { return tile.text == wanted(tile); });
    }
    static std::string upper(std::string s) {
        for (auto& ch : s)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }
};

TEST_F(ClueAnswers, ColoursNameThePanelsEntries) {
    for (int n : {51, 60, 61, 100}) {
        Room& r = room(n);
        Clue c = clueOf(r, ClueKind::Colours);
        ASSERT_EQ(c.colours.size(), r.puzzle().tiles.size()) << n;
        EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& tile) {
            return tile.fill == c.colours[static_cast<std::size_t>(k - 1)];
        })) << n;
    }
}

TEST_F(ClueAnswers, TurnsAreHowFarEachTileIsTurned) {
    for (int n : {53, 54}) {
        Room& r = room(n);
        Clue c = clueOf(r, ClueKind::Turns);
        ASSERT_EQ(c.values.size(), r.puzzle().tiles.size()) << n;
        // A bar looks the same turned half round; a fan with one red blade does not.
        const double period = c.things.front() == "bar" ? 180 : 360;
        EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& tile) {
            double want = c.values[static_cast<std::size_t>(k - 1)];
            return std::fmod(std::fmod(tile.rotation - want, period) + period, period) < 0.01;
        })) << n;
    }
}

TEST_F(ClueAnswers, DiceInARowAreTheWallDigitsFromLeftToRight) {
    Room& r = room(56);
    Clue c = clueOf(r, ClueKind::Count);
    ASSERT_EQ(c.values.size(), 4u);
    // The digits on the walls, ordered as the player sees them from the left.
    std::vector<std::pair<double, int>> byX;
    for (int k = 1; k <= 4; ++k)
        if (auto n = r.tile(k).node.lock())
            byX.push_back({n->x, k});
    std::sort(byX.begin(), byX.end());
    std::map<int, std::string> wanted;
    for (std::size_t i = 0; i < byX.size(); ++i)
        wanted[byX[i].second] = std::to_string(c.values[i]);
    // The fixed digit already shows its value; the others are set to theirs.
    for (auto& [tile, text] : wanted) {
        if (!r.tile(tile).takesTaps) {
            EXPECT_EQ(r.tile(tile).node.lock()->text, text);
        }
    }
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) { return t.text == wanted[k]; }));
}

TEST_F(ClueAnswers, PicturesInARowAreTheTilesPictures) {
    Room& r = room(59);
    Clue c = clueOf(r, ClueKind::Pictures);
    r.setPanelOpen(true);
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& base) {
        bool shown = false;
        eng::forEachNode(r.view(), [&](eng::Node& n) {
            shown = shown ||
                    (n.kind == eng::Kind::Image && n.visible && n.x == base.x && n.y == base.y &&
                     n.file.find("/" + c.things[static_cast<std::size_t>(k - 1)] + ".") !=
                         std::string::npos);
        });
        return shown;
    }));
}

// A thing the player names (a nail, a no-flash sign, a fire, a stapler, the power symbol) is
// the word of the room's letter panel, its fixed letters included.
TEST_F(ClueAnswers, ANamedThingIsTheLetterPanelsWord) {
    for (int n : {67, 69, 70, 74, 75}) {
        Room& r = room(n);
        Clue c = clueOf(r, ClueKind::Thing);
        ASSERT_EQ(c.things.size(), 1u) << n;
        EXPECT_TRUE(panelSpells(r, upper(c.things.front()))) << n << " " << c.things.front();
        EXPECT_TRUE(c.worldText.empty()) << n << ": the word is not written";
    }
}

// Room 68: the first letters of a row of pictures, read the way its arrow points (from the
// right), are the panel's word; read the other way they are not.
TEST_F(ClueAnswers, PicturesReadFromTheRightSpellThePanelsWord) {
    Room& r = room(68);
    Clue c = clueOf(r, ClueKind::Pictures);
    ASSERT_TRUE(c.backwards);
    std::string leftToRight;
    for (auto& t : c.things)
        leftToRight += upper(t.substr(0, 1));
    std::string fromTheRight(leftToRight.rbegin(), leftToRight.rend());
    EXPECT_TRUE(panelSpells(r, fromTheRight)) << fromTheRight;
    EXPECT_FALSE(panelSpells(r, leftToRight)) << leftToRight;
}

// A word given by pictures: each thing's name begins with its tile's letter.
TEST_F(ClueAnswers, PicturesSpellTheLetterPanelsWordByFirstLetters) {
    for (int n : {79}) {
        Room& r = room(n);
        Clue c = clueOf(r, ClueKind::Pictures);
        ASSERT_EQ(c.things.size(), r.puzzle().tiles.size()) << n;
        EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) {
            const std::string& thing = c.things[static_cast<std::size_t>(k - 1)];
            return t.text == std::string(1, static_cast<char>(std::toupper(thing[0])));
        })) << n;
    }
}

TEST(SpelledBy, PicksOneThingPerLetterAndFailsWhenNoneIsLeft) {
    using game::room::spelledBy;
    EXPECT_EQ(spelledBy({"R", "R"}, {"apple", "rocket", "ring"}),
              (std::vector<std::string>{"rocket", "ring"}));
    EXPECT_EQ(spelledBy({"a", "R"}, {"rocket", "Apple"}),
              (std::vector<std::string>{"Apple", "rocket"}));
    // Each thing serves once: a third R has none left.
    EXPECT_THROW(spelledBy({"R", "R", "R"}, {"rocket", "ring"}), std::invalid_argument);
    EXPECT_THROW(spelledBy({"Z"}, {"rocket"}), std::invalid_argument);
}

// Room 83: the rainbow's band left blank, with its first letter written, is the word: the
// letter is the panel's fixed one, the blanks are its tiles.
TEST_F(ClueAnswers, TheRainbowsBlankBandIsThePanelsWord) {
    Room& r = room(83);
    Clue c = clueOf(r, ClueKind::Colours);
    const std::vector<std::string> rainbow = {"RED",  "ORANGE", "YELLOW", "GREEN",
                                              "BLUE", "INDIGO", "VIOLET"};
    ASSERT_EQ(c.worldText.size(), rainbow.size());
    std::size_t blank = 0;
    for (std::size_t i = 0; i < c.worldText.size(); ++i)
        if (c.worldText[i].find('_') != std::string::npos)
            blank = i;
        else
            EXPECT_EQ(c.worldText[i], rainbow[i]) << "band " << i;
    const std::string& word = rainbow[blank];
    const std::string& written = c.worldText[blank];
    EXPECT_EQ(written.front(), word.front());
    EXPECT_EQ(std::count(written.begin(), written.end(), '_'), static_cast<long>(word.size() - 1));
    ASSERT_EQ(r.puzzle().tiles.size(), word.size() - 1);
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) {
        return t.text == std::string(1, word[static_cast<std::size_t>(k)]);
    }));
}

TEST_F(ClueAnswers, TheTicketNamesThePanelsColumnAndRow) {
    Room& r = room(65);
    Clue c = clueOf(r, ClueKind::Writing);
    ASSERT_EQ(c.worldText.size(), 2u);
    // "COL S", "ROW 34": the letter after the first word, then the row's digits one by one.
    std::string letter = c.worldText[0].substr(c.worldText[0].find(' ') + 1);
    std::string row = c.worldText[1].substr(c.worldText[1].find(' ') + 1);
    std::vector<std::string> entries = {letter, row.substr(0, 1), row.substr(1)};
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) {
        return t.text == entries[static_cast<std::size_t>(k - 1)];
    }));
}

TEST_F(ClueAnswers, LampPatternsSwitchedInTurnLightTheDoor) {
    Room& r = room(64);
    Clue c = clueOf(r, ClueKind::Lamps);
    const int lamps = c.rows * c.cols;
    ASSERT_EQ(lamps, static_cast<int>(r.puzzle().tiles.size()));
    std::vector<int> lit(static_cast<std::size_t>(lamps), 0);
    for (std::size_t step = 0; step < c.lit.size() / lamps; ++step)
        for (int k = 0; k < lamps; ++k)
            if (c.lit[step * lamps + k] != lit[k]) {
                r.stepTile(k + 1);
                lit[k] = c.lit[step * lamps + k];
            }
    EXPECT_TRUE(r.flagValue());
}

// Rooms with a number pad show its code: as things to count (a die, balls) or as writing.
TEST_F(ClueAnswers, PadRoomsShowTheirCode) {
    for (int n : {66, 78, 84, 86, 87}) {
        Room& r = room(n);
        ASSERT_FALSE(r.padCode().empty()) << n;
        std::vector<std::string> shown;
        for (auto& c : r.clues()) {
            std::string counted;
            for (int v : c.kind == ClueKind::Count ? c.values : std::vector<int>{})
                counted += std::to_string(v);
            shown.push_back(counted);
            shown.insert(shown.end(), c.worldText.begin(), c.worldText.end());
            for (auto& p : c.places)
                shown.insert(shown.end(), p.text.begin(), p.text.end());
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), r.padCode()), shown.end()) << n;
    }
}

TEST_F(ClueAnswers, SortingMarksStandForTheObjectsOfTheirSide) {
    for (int n : {57, 62, 63, 71, 72, 81, 82, 91, 92}) {
        Room& r = room(n);
        Clue c = clueOf(r, ClueKind::Sides);
        EXPECT_FALSE(c.leftMark.empty()) << n;
        EXPECT_NE(c.leftMark, c.rightMark) << n;
        for (int k = 1; k <= 4; ++k) {
            eng::Node& o = r.get("object" + std::to_string(k));
            std::string file = o.file.substr(o.file.find_last_of('/') + 1);
            bool left = o.tag == game::dragsort::sideTag(game::dragsort::Side::Left);
            const auto& side = left ? c.left : c.right;
            EXPECT_NE(std::find(side.begin(), side.end(), file), side.end()) << n << " " << file;
            // A mark never names an object it stands for.
            EXPECT_EQ(file.find(left ? c.leftMark : c.rightMark), std::string::npos) << n;
        }
    }
}

// Room 58: the letters go where the note's grid has them, in the grid painted on view b.
TEST_F(ClueAnswers, TheNotesGridPutsTheLettersInTheirCells) {
    Room& r = room(58);
    std::vector<Clue> grids;
    for (auto& c : r.clues())
        if (c.kind == ClueKind::Grid)
            grids.push_back(c);
    ASSERT_EQ(grids.size(), 2u);
    const Clue& note = grids[0].at ? grids[1] : grids[0];
    const Clue& painted = grids[0].at ? grids[0] : grids[1];
    ASSERT_TRUE(painted.at.has_value());
    touch(130, 300); // row 1: on to view b with the letters
    ASSERT_TRUE(r.isShown("b"));
    const auto& g = *painted.at;
    for (std::size_t i = 0; i < note.cells.size(); ++i) {
        if (note.cells[i].empty())
            continue;
        std::string item = "char" + note.cells[i];
        eng::Point slot = r.slotCentre(item == "charA" ? 1 : 2);
        touch(slot.x, slot.y); // select the letter
        double cw = g.w / painted.cols, ch = g.h / painted.rows;
        touch(g.x + (static_cast<double>(i % painted.cols) + 0.5) * cw,
              g.y + (static_cast<double>(i / painted.cols) + 0.5) * ch);
    }
    EXPECT_TRUE(r.isShown("c"));
}

// Word panels: the player names what a picture shows and counts the letters from the panel;
// the digits are things counted, one number a group, read with the panel's leading zeros.
// The names are the ones a player gives the pictures, so they stand here as a table.
TEST_F(ClueAnswers, NamedThingsAndCountedThingsFillTheWordAndDigitTiles) {
    struct Case {
        int room;
        std::vector<std::string> shown; // things the room's pictures show
        std::string word;               // what the player makes of them ("" : no letters)
    };
    const std::vector<Case> cases = {
        {93, {"plant"}, ""},
        {95, {"sofa", "tiger"}, "TIGER"},
        {96, {"dumbbell", "steak", "egg", "fish"}, "PROTEIN"},
        {98, {"gravestone", "bone"}, "RIP"},
    };
    for (const Case& k : cases) {
        Room& r = room(k.room);
        std::set<std::string> things;
        std::string counted;
        for (auto& c : r.clues()) {
            things.insert(c.things.begin(), c.things.end());
            if (c.kind == ClueKind::Count)
                for (int v : c.values)
                    counted += std::to_string(v);
        }
        for (auto& t : k.shown)
            EXPECT_TRUE(things.count(t)) << k.room << " shows no " << t;
        r.setPanelOpen(true);
        // The letters of the panel from left to right: its tiles and the fixed letters between
        // them; the digit tiles in their order.
        std::vector<std::pair<double, eng::Node*>> letters;
        std::vector<eng::Node*> digitTiles;
        std::set<const eng::Node*> tiles;
        double letterRow = -1;
        for (int t = 1; t <= static_cast<int>(r.puzzle().tiles.size()); ++t) {
            auto n = r.tile(t).node.lock();
            ASSERT_TRUE(n) << k.room;
            tiles.insert(n.get());
            if (r.tile(t).length == static_cast<int>(game::room::letterList().size())) {
                letters.push_back({n->x, n.get()});
                letterRow = n->y;
            } else {
                digitTiles.push_back(n.get());
            }
        }
        eng::forEachNode(r.view(), [&](eng::Node& n) {
            if (n.kind == eng::Kind::Text && n.visible && !tiles.count(&n) && n.y == letterRow &&
                n.text.size() == 1 && std::isupper(static_cast<unsigned char>(n.text[0])))
                letters.push_back({n.x, &n});
        });
        std::sort(letters.begin(), letters.end());
        ASSERT_EQ(letters.size(), k.word.size()) << k.room;
        std::map<const eng::Node*, std::string> wanted;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            std::string letter(1, k.word[i]);
            if (tiles.count(letters[i].second))
                wanted[letters[i].second] = letter;
            else
                EXPECT_EQ(letters[i].second->text, letter) << k.room << " fixed letter " << i;
        }
        ASSERT_LE(counted.size(), digitTiles.size()) << k.room;
        counted.insert(0, digitTiles.size() - counted.size(), '0');
        for (std::size_t i = 0; i < digitTiles.size(); ++i)
            wanted[digitTiles[i]] = counted.substr(i, 1);
        EXPECT_TRUE(solvedBy(r, [&](int t, eng::Node& n) {
            return n.text == wanted[r.tile(t).node.lock().get()];
        })) << k.room;
    }
}

// Room 94: the five things painted bright or dark are the toggle tiles to make bright or
// leave dark.
TEST_F(ClueAnswers, BrightAndDarkPicturesAreTheToggleTilesLooks) {
    Room& r = room(94);
    Clue c = clueOf(r, ClueKind::Pictures);
    ASSERT_EQ(c.lit.size(), r.puzzle().tiles.size());
    EXPECT_NE(c.file, "room_94_j.jpg"); // not beside the panel it solves
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& tile) {
        bool bright = tile.pictureFill && tile.pictureFill->blend == eng::Blend::ColorDodge;
        return bright == (c.lit[static_cast<std::size_t>(k - 1)] > 0);
    }));
}

// Room 97: the lamps of the painted row that are lit are the numbered lamps to switch on; the
// door then opens.
TEST_F(ClueAnswers, ThePaintedLampRowLightsTheNumberedLampsThatOpenTheDoor) {
    Room& r = room(97);
    Clue c = clueOf(r, ClueKind::Lamps);
    std::vector<game::room::ClueBox> numbered;
    for (auto& clue : r.clues())
        for (auto& p : clue.places)
            if (p.thing.size() == 1 && std::isdigit(static_cast<unsigned char>(p.thing[0])))
                numbered.push_back(p.box);
    ASSERT_EQ(numbered.size(), c.lit.size());
    ASSERT_TRUE(c.at.has_value());
    for (std::size_t k = 0; k < c.lit.size(); ++k)
        if (c.lit[k])
            touch(numbered[k].x + numbered[k].w / 2, numbered[k].y + numbered[k].h / 2);
    touch(160, 175); // the door
    EXPECT_TRUE(r.isShown("b"));
}

// Room 99: "Winner + Red": the roulette's winning number and the red bottle's number, added.
TEST_F(ClueAnswers, TheWinnerPlusTheRedBottleIsThePanelsNumber) {
    Room& r = room(99);
    Clue bottles = clueOf(r, ClueKind::Colours);
    ASSERT_EQ(bottles.worldText.size(), bottles.colours.size());
    int red = -1;
    for (std::size_t i = 0; i < bottles.colours.size(); ++i)
        if (bottles.colours[i] == eng::Color{1, 0, 0})
            red = std::stoi(bottles.worldText[i]);
    Clue table = clueOf(r, ClueKind::Thing);
    ASSERT_EQ(table.worldText.size(), 1u);
    const std::string& winner = table.worldText[0];
    int sum = std::stoi(winner.substr(winner.find(':') + 1)) + red;
    std::string digits = (sum < 10 ? "0" : "") + std::to_string(sum);
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) {
        return t.text == digits.substr(static_cast<std::size_t>(k - 1), 1);
    }));
}

// Room 88: the first letters of the pictured things, then the panel's fixed last letter.
TEST_F(ClueAnswers, FirstLettersOfThePicturesSpellTheLetterTiles) {
    Room& r = room(88);
    Clue c = clueOf(r, ClueKind::Pictures);
    ASSERT_EQ(c.things.size(), r.puzzle().tiles.size());
    EXPECT_TRUE(solvedBy(r, [&](int k, eng::Node& t) {
        const std::string& thing = c.things[static_cast<std::size_t>(k - 1)];
        return t.text == std::string(1, static_cast<char>(std::toupper(thing.front())));
    }));
}

// Room 90: the seat's number is the screen's first code, the exit's number the second; each
// digit is tapped in on its tile as a player would (the tiles step "*", 1, ..., 9, 0).
TEST_F(ClueAnswers, TheSeatAndTheExitNumbersOpenTheScreensTwoCodes) {
    Room& r = room(90);
    std::map<std::string, std::string> numbers; // "SEAT" -> "1258"
    for (auto& c : r.clues())
        for (auto& t : c.worldText)
            if (auto blank = t.find(' '); blank != std::string::npos)
                numbers[t.substr(0, blank)] = t.substr(blank + 1);
    ASSERT_EQ(numbers.count("SEAT"), 1u);
    ASSERT_EQ(numbers.count("EXIT"), 1u);
    auto tapIn = [&](const std::string& digits, double firstX, double step, double y) {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            int taps = digits[i] == '0' ? 10 : digits[i] - '0';
            for (int k = 0; k < taps; ++k)
                touch(firstX + step * static_cast<double>(i), y);
        }
    };
    touch(100, 145); // the seat row
    touch(270, 185); // the screen
    touch(160, 80);  // its button: the first code's tiles
    ASSERT_EQ(numbers["SEAT"].size(), 4u);
    tapIn(numbers["SEAT"], 120, 30, 220);
    EXPECT_TRUE(game::globals().flag("level90puzzle1Completed"));
    touch(160, 300); // on to the second code under "Exit:"
    ASSERT_EQ(numbers["EXIT"].size(), 3u);
    tapIn(numbers["EXIT"], 130, 30, 240);
    EXPECT_TRUE(game::globals().flag("level90puzzle2Completed"));
    touch(160, 300);
    EXPECT_TRUE(r.isShown("e"));
}

// Room 85: the price tag's clock is the time to set; tapping the clock face turns the room's
// hands until they stand where the tag's do, and the door's flag then holds.
TEST_F(ClueAnswers, ThePriceTagsClockIsWhereTheHandsMustStand) {
    Room& r = room(85);
    std::vector<Clue> withHands;
    for (auto& c : r.clues())
        if (c.kind == ClueKind::Clock && !c.values.empty())
            withHands.push_back(c);
    ASSERT_EQ(withHands.size(), 1u);
    const Clue& tag = withHands.front();
    EXPECT_EQ(tag.file, "Price tag.png");
    const double hourAngle = tag.values[0] % 12 * 30.0, minuteAngle = tag.values[1] * 6.0;
    auto at = [](double rotation, double want) {
        return std::fabs(std::fmod(rotation - want + 720, 360.0)) < 0.01;
    };
    int taps = 0;
    while (!(at(r.get("hourHand").rotation, hourAngle) &&
             at(r.get("minuteHand").rotation, minuteAngle)) &&
           taps < 144) {
        touch(209, 110);
        ++taps;
    }
    ASSERT_LT(taps, 144) << "the hands never stand at the tag's time";
    EXPECT_TRUE(r.flagValue());
    touch(209, 110); // one more turn and the time has passed
    EXPECT_FALSE(r.flagValue());
}

// Room 85's clock face hangs where the hands turn, on every view they may stay shown over.
TEST_F(ClueAnswers, TheClockFaceHangsAtTheHandsPivotOnEveryView) {
    Room& r = room(85);
    std::set<std::string> faces;
    for (auto& c : r.clues())
        if (c.kind == ClueKind::Clock && c.at) {
            EXPECT_DOUBLE_EQ(c.at->x + c.at->w / 2, 209) << c.file;
            EXPECT_DOUBLE_EQ(c.at->y + c.at->h / 2, 106) << c.file;
            faces.insert(c.file);
        }
    EXPECT_EQ(faces, (std::set<std::string>{"room 85_a.jpg", "room 85_b.jpg", "room 85_e.jpg",
                                            "room 85_f.jpg", "room 85_h.jpg", "room 85_i.jpg"}));
}

} // namespace
