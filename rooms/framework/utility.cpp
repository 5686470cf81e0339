/*
 * Builds a keypad whose keys share one state record, and moves it on and off screen by its x
 * offset. Digits extend the display text, and enter compares the whole text with the code. Sliding
 * in stores its transition in the stash, where putting away looks it up to cancel it. A room must
 * add its pad before the slide effect runs, because the effect finds it by name.
 */
#include "rooms/framework/utility.h"

#include "engine/engine.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "game/timer_transition_cancellation.h"

#include <memory>

namespace game::utility {

namespace {

struct Key {
    const char* file; // under assets/numpad/
    double w, h, x, y;
    char digit; // 0 for clear and enter
};

// In layering order, positions as they are with the pad in use.
constexpr Key kKeys[] = {
    {"1.png", 57, 57, 76, 187, '1'},    {"2.png", 57, 57, 132, 187, '2'},
    {"3.png", 57, 57, 190, 187, '3'},   {"4.png", 57, 57, 246, 187, '4'},
    {"5.png", 57, 57, 76, 244, '5'},    {"6.png", 57, 57, 132, 244, '6'},
    {"7.png", 57, 57, 190, 244, '7'},   {"8.png", 57, 57, 246, 244, '8'},
    {"9.png", 57, 57, 132, 301, '9'},   {"0.png", 57, 57, 190, 301, '0'},
    {"clear.png", 81, 35, 110, 355, 0}, {"enter.png", 81, 35, 212, 355, 0},
};

std::string padFile(const std::string& name) {
    return "assets/numpad/" + name;
}

// What the keys share: the room's code and weak handles on the pad's parts.
struct PadState {
    std::string code;
    eng::NodeRef group;
    eng::NodeRef display;
};

void onTouchEnd(eng::Node& key, std::function<void()> fn) {
    key.addTouchHandler([fn = std::move(fn)](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Ended)
            fn();
    });
}

void press(const PadState& s, const Key& key) {
    auto group = s.group.lock();
    auto display = s.display.lock();
    if (!group || !display)
        return;
    const std::string file = key.file;
    // Tests the character, not its numeric value: the key '0' is non-zero and counts as a digit.
    if (key.digit) {
        display->text += key.digit;
    } else if (file == "clear.png") {
        display->text.clear();
        putAway(*group);
    } else if (display->text == s.code) {
        if (auto exit = globals().exitPicture.lock())
            exit->visible = true;
        // Hiding is separate from the x offset, so a later slide-in moves the pad without showing
        // it again.
        group->visible = false;
    } else {
        display->text.clear();
    }
}

// The slide-in of this pad, if the stash holds one.
eng::Transition* slideOf(eng::Node& pad) {
    auto& stash = transitionStash();
    auto it = stash.find(kSlideKey);
    // The stash has one entry under this key, whichever pad it moves, so the target is compared to
    // leave another pad's slide alone.
    if (it == stash.end() || it->second.target().lock().get() != &pad)
        return nullptr;
    return &it->second;
}

} // namespace

NumPad getNumPad(const std::string& code) {
    NumPad pad;
    pad.group = eng::newGroup();
    pad.group->x = kPadAway;
    pad.group->insert(eng::newImage(padFile("numpad.jpg"), 300, 350, 160, 240));
    pad.display = eng::newText("", 160, 117, 33);
    pad.display->fill = {0, 0, 0};
    pad.group->insert(pad.display);

    // The handles are weak because the key handlers hold this state: strong ones would close a
    // cycle from group to key to handler to state and back, and the pad would never be freed.
    auto state = std::make_shared<PadState>();
    state->code = code;
    state->group = pad.group;
    state->display = pad.display;
    for (const Key& k : kKeys) {
        auto key = eng::newImage(padFile(k.file), k.w, k.h, k.x, k.y);
        // `k` refers to an element of the static `kKeys`, so the reference outlives this loop.
        // Iterating by value would leave it dangling.
        onTouchEnd(*key, [state, &k] { press(*state, k); });
        pad.group->insert(key);
    }
    return pad;
}

void slideIn(eng::Node& pad) {
    // Only one slide-in runs at a time, so that the one in the stash is the one Clear stops.
    if (eng::Transition* running = slideOf(pad))
        running->cancel();
    eng::Transition t = eng::engine().animator().to(pad.shared_from_this(), &eng::Node::x,
                                                    kPadInUse, kSlideMs, eng::Easing::Linear);
    stashTransition(kSlideKey, t);
}

void putAway(eng::Node& pad) {
    // Cancel before setting x, or the running slide would go on moving the pad back towards 0.
    if (eng::Transition* running = slideOf(pad))
        running->cancel();
    pad.x = kPadAway;
}

} // namespace game::utility

namespace game::room {

void addNumPad(Room& room, const std::string& code) {
    room.add(kNumPad, utility::getNumPad(code).group);
    room.setPadCode(code);
}

Effect slideNumPad() {
    Effect e;
    e.run = [](Room& r) {
        sfx::playTouchSound();
        utility::slideIn(r.get(kNumPad));
    };
    e.kind = EffectKind::Other;
    e.target = kNumPad;
    e.playsTouchSound = true;
    return e;
}

} // namespace game::room
