// Test helper: starts the game's settings as start-up does, then saves gamesettings over and
// over with a counter that goes up by one each time, printing each counter once its save has
// returned. The kill test stops it with SIGKILL at random moments.
//
//   save_loop_child DATA_DIR

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"

#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    eng::EngineServices services;
    services.audio = std::make_unique<eng::HeadlessAudio>();
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<eng::FileJsonStore>(argv[1]);
    eng::Engine engine(std::move(services));
    eng::setEngine(&engine);
    game::loadOrCreateSettings();
    auto& table = game::gamesettings();
    long long counter = table.value("saveCounter", 0LL);
    for (;;) {
        table["saveCounter"] = ++counter;
        game::saveSettings();
        std::string line = std::to_string(counter) + "\n";
        if (::write(1, line.data(), line.size()) < 0)
            return 1;
    }
}
