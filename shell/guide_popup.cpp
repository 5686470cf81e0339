/*
 * Draws the walkthrough as a tree of display nodes and hands it to the engine's web pop-up. Each
 * change rebuilds the whole page: a touch on an arrow or on the button goes through refresh, which
 * calls buildPage again and swaps the result in. What outlives a page is kept in the session's
 * GuideProgress, so a room's revealed steps are still there when the player comes back to it from
 * another room. showPopup opens the pop-up and has to come first; refresh only replaces the page
 * in it.
 */
#include "shell/guide_popup.h"

#include "engine/display/text_metrics.h"
#include "engine/engine.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "game/session.h"
#include "shell/guide_pages.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game::guide {

namespace {

constexpr eng::Rect kRect{20, 50, 300, 450};
constexpr double kPageW = 278;
constexpr double kTextSize = 12;
constexpr double kPictureW = 64, kPictureH = 67; // a view (384 x 402) at a sixth
const eng::Color kInk{0.1, 0.1, 0.1};
const eng::Color kLink{0.0, 0.42, 0.95};
const std::string kNextStep = "Show the next step";
// Before any step is shown: the button, then the link to the browser's page, at the middle.
constexpr double kFirstButtonY = 96;
constexpr double kBrowserLinkY = 193;

// How many steps of each room the player has asked for, and the room on the page.
struct GuideProgress {
    std::map<int, std::size_t> shown;
    int room = 0;
};

// Indexing this map with a room not yet asked about adds it with a count of 0, which buildPage
// takes as the state before the first hint.
std::map<int, std::size_t>& shownSteps() {
    return session().part<GuideProgress>().shown;
}
int& shownRoom() {
    return session().part<GuideProgress>().room;
}

constexpr double kStillSlop = 10; // a touch that moved further scrolled the page

// Runs `fn` when a finger lifts close to where it came down. Each axis is checked alone: a lift 10
// across and 10 down still counts, 11 on either axis does not.
void onTouchEnd(eng::Node& n, std::function<void()> fn) {
    n.addTouchHandler([fn = std::move(fn)](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Ended && std::abs(ev.pos.x - ev.start.x) <= kStillSlop &&
            std::abs(ev.pos.y - ev.start.y) <= kStillSlop)
            fn();
    });
}

// A text whose left edge lies at x.
eng::NodePtr leftText(const std::string& s, double x, double y, double size, eng::Color c) {
    // newText places a text by its centre, so half the measured width is added: a text 100 wide at
    // x = 10 is centred at 60.
    auto t = eng::newText(s, x + eng::measureText(s, size).w / 2, y, size);
    t->fill = c;
    return t;
}

eng::NodePtr buildPage(int room);

// The same walkthrough as a page for the browser.
eng::NodePtr browserLink(double y) {
    auto link = eng::newText("Open the guide", kPageW / 2, y, 15);
    link->fill = kLink;
    onTouchEnd(*link, [] { eng::engine().openBrowser(globals().guideLink); });
    return link;
}

void refresh(int room) {
    shownRoom() = room;
    eng::engine().setWebPopupPage(buildPage(room));
}

// The small picture of the view where a step happens, with a dot where the finger goes.
void addPicture(eng::Node& page, int room, const Step& s, double top) {
    const double left = 6;
    auto pic = eng::newImage(roomArt(room, s.view), kPictureW, kPictureH, left + kPictureW / 2,
                             top + kPictureH / 2);
    page.insert(pic);
    // A view's picture starts at (-32, -42) in the room's coordinates, so the offset is added
    // before scaling. A step at (160, 159) gives 192/384 and 201/402, both one half, and the dot
    // lands at the picture's middle, (38, top + 33.5). The clamp keeps the dot on the picture for
    // points beyond its edges.
    const double px = left + std::clamp((s.at.x + 32) / 384, 0.0, 1.0) * kPictureW;
    const double py = top + std::clamp((s.at.y + 42) / 402, 0.0, 1.0) * kPictureH;
    auto dot = eng::newCircle(px, py, 3.5);
    dot->fill = {1, 0.1, 0.1};
    dot->stroke = eng::Color{1, 1, 1};
    dot->strokeWidth = 1;
    page.insert(dot);
}

eng::NodePtr buildPage(int room) {
    auto page = eng::newGroup();
    auto bg = eng::newRect(kPageW / 2, 400, kPageW, 800); // takes the drags that scroll it
    bg->alpha = 0.01;
    page->insert(bg);
    page->insert([&] {
        auto t = eng::newText("Room " + std::to_string(room), kPageW / 2, 18, 18);
        t->fill = kInk;
        return t;
    }());
    // The arrows stop at the first and last room, so refresh is not asked for a room outside the
    // range.
    if (room > kFirstRoom) {
        auto prev = eng::newText("< " + std::to_string(room - 1), 26, 18, 15);
        prev->fill = kLink;
        onTouchEnd(*prev, [room] { refresh(room - 1); });
        page->insert(prev);
    }
    if (room < kLastRoom) {
        auto next = eng::newText(std::to_string(room + 1) + " >", kPageW - 26, 18, 15);
        next->fill = kLink;
        onTouchEnd(*next, [room] { refresh(room + 1); });
        page->insert(next);
    }
    double y = 42;
    auto it = pages().find(room);
    // Leaves before the progress map is touched; the arrows are already in, so the player can
    // still move on to another room.
    if (it == pages().end() || it->second.steps.empty()) {
        page->insert(leftText("This room has no walkthrough yet.", 10, y, kTextSize, kInk));
        page->insert(browserLink(kBrowserLinkY));
        return page;
    }
    const auto& steps = it->second.steps;
    std::size_t& shown = shownSteps()[room];
    // A stored count may exceed the steps the room has now; without this cap the loop below would
    // read past the end of `steps`.
    shown = std::min(shown, steps.size());
    if (shown == 0) {
        for (auto& l : eng::wrapText("Stuck? Take one hint at a time: each step of the way out "
                                     "shows only when you ask for it.",
                                     kTextSize, kPageW - 20)) {
            page->insert(leftText(l, 10, y, kTextSize, {0.35, 0.35, 0.35}));
            y += 16;
        }
        y += 6;
    }
    const double lineH = eng::measureText("Ag", kTextSize).h;
    for (std::size_t k = 0; k < shown; ++k) {
        const Step& s = steps[k];
        const double top = y;
        addPicture(*page, room, s, top);
        // Texts are placed by their middle, so the first line sits half a line below the picture's
        // top edge.
        double ty = top + lineH / 2;
        for (auto& l : eng::wrapText(std::to_string(k + 1) + ". " + s.text, kTextSize,
                                     kPageW - kPictureW - 20)) {
            page->insert(leftText(l, kPictureW + 12, ty, kTextSize, kInk));
            ty += lineH;
        }
        // `ty - lineH / 2` is the bottom of the last line. The next step starts 10 below the
        // taller of text and picture: a short first step at 42 puts the second at 42 + 67 + 10 =
        // 119.
        y = std::max(top + kPictureH, ty - lineH / 2) + 10;
    }
    if (shown == 0)
        y = std::max(y, kFirstButtonY);
    if (shown < steps.size()) {
        auto button = eng::newRoundRect(kPageW / 2, y + 18, 190, 32, 8);
        button->fill = kLink;
        page->insert(button);
        auto label = eng::newText(kNextStep, kPageW / 2, y + 18, 15);
        page->insert(label);
        // Looks the count up again by room instead of keeping the reference from this build. The
        // button exists only while steps remain, so one touch cannot take the count past the end.
        onTouchEnd(*button, [room] {
            ++shownSteps()[room];
            refresh(room);
        });
    } else {
        page->insert(leftText(room == kLastRoom ? "And out of the last room." : "The door is open.",
                              10, y + 10, kTextSize, kInk));
    }
    // The same walkthrough as a page for the browser.
    page->insert(browserLink(shown == 0 ? kBrowserLinkY : y + 56));
    return page;
}

} // namespace

// Clamped, so an unlocked level outside the rooms' range opens the nearest room that has a page
// number.
int openingRoom() {
    return std::clamp(lastLevelOpened(), kFirstRoom, kLastRoom);
}

void showPopup(int room) {
    shownRoom() = room;
    eng::engine().showWebPopup(globals().guideLink, kRect, buildPage(room));
}

} // namespace game::guide
