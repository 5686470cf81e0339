#pragma once
// Touch and key events as handlers see them.

#include "engine/display/node.h"

#include <string>

namespace eng {

enum class TouchPhase { Began, Moved, Ended };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int touchId = 0;
    Point pos;   // where the finger is now (content points)
    Point start; // where the touch began
    double timeMs = 0;
    bool tap = false;       // a tap event (delivered after the touch-end)
    Node* target = nullptr; // the object receiving it
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::Down;
    std::string key; // "back"
};

} // namespace eng
