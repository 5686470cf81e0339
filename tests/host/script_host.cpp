// The game headless with the lab fixture scenes added: runs the runner's own play scripts.
// usage: script_host SCRIPT DATA_DIR, or script_host --solve ROOM (its fixture rooms too)

#include "engine/assets.h"
#include "runner/headless_game.h"
#include "solver/solve_command.h"
#include "tests/host/lab_scenes.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    eng::setAssetRoot(FR_BINARY_DIR); // the game's pictures, as the game finds them beside it
    if (std::string(argv[1]) == "--solve") {
        solver::SolveOptions s;
        s.rooms = argv[2];
        return solver::runSolve(s, std::cout, std::cerr);
    }
    runner::HeadlessOptions o;
    o.script = argv[1];
    o.dataDir = argv[2];
    o.extraScenes = fixture::registerLabScenes;
    return runner::runHeadlessGame(o);
}
