#pragma once
// Something that watches the input as the engine receives it, and the frames between, in the
// order they reach the engine (a recorder of what the player did).

#include "engine/display/node.h"

namespace eng {

class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void frameRan() = 0;
    virtual void touchBegan(int touchId, Point p) = 0;
    virtual void touchMoved(int touchId, Point p) = 0;
    virtual void touchEnded(int touchId, Point p) = 0;
    virtual void backDown() = 0;
    virtual void backUp() = 0;
    // Input that a back end handled without the engine's touches (the mouse wheel).
    virtual void otherInput(const char* what) = 0;
};

} // namespace eng
