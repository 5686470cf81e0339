#pragma once
// What a player can do in a room's present state, each as play-script commands: a touch for
// every distinct set of receivers and zones, the back key, the answers of an alert, drops of
// the drag-sort objects, and, for panels and pads too big to walk entry by entry, their
// solution and one wrong entry.

#include "engine/engine.h"
#include "rooms/framework/room.h"
#include "runner/script.h"

#include <string>
#include <vector>

namespace solver {

enum class ActionKind { Touch, Back, Answer, Drop, PanelSolution, PanelWrong };

struct Action {
    ActionKind kind = ActionKind::Touch;
    std::vector<std::string> lines; // the play-script commands
    eng::Point at;                  // where the finger ends (a drop: where it begins)
    eng::Point to;                  // a drop's end
    std::string what;               // the item, object file, digit or button it names
    std::vector<runner::Command> commands;
};

// Parses the lines into commands (throws runner::ParseError on a fault of ours).
void compile(Action& a);

// Every action worth trying in the room shown now.
std::vector<Action> actionsIn(eng::Engine& e, game::room::Room& room);

} // namespace solver
