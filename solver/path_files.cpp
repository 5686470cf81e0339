#include "solver/path_files.h"

#include "game/scene_names.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace solver {

namespace {

namespace fs = std::filesystem;

const std::string kGenerated =
    "# Written by scripts/solve-paths.sh from fiftyrooms --solve: do not edit by hand.\n";

std::string lastExpectation(int room) {
    if (room == game::kLastRoom)
        return "expect scene menu\n";
    return "expect scene " + game::roomSceneName(room + 1) + "\n";
}

bool writeFile(const fs::path& p, const std::string& text) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
    return bool(f);
}

nlohmann::json stepJson(const Step& s) {
    nlohmann::json j;
    j["kind"] = kindName(s.action.kind);
    j["at"] = {s.action.at.x, s.action.at.y};
    if (s.action.kind == ActionKind::Drop)
        j["to"] = {s.action.to.x, s.action.to.y};
    j["what"] = s.action.what;
    j["rows"] = s.rows;
    j["view"] = s.view;
    j["selected"] = s.selected;
    j["got"] = s.got;
    j["lines"] = s.action.lines;
    j["says"] = s.says;
    return j;
}

} // namespace

const char* kindName(ActionKind k) {
    switch (k) {
    case ActionKind::Touch:
        return "touch";
    case ActionKind::Back:
        return "back";
    case ActionKind::Answer:
        return "answer";
    case ActionKind::Drop:
        return "drop";
    case ActionKind::PanelSolution:
        return "panel";
    case ActionKind::PanelWrong:
        return "panel-wrong";
    }
    return "touch";
}

std::string writePathFiles(const std::string& root, const std::vector<RoomResult>& results) {
    const fs::path base(root);
    nlohmann::json guide = nlohmann::json::object();
    bool chainWhole = true;
    std::string chain =
        kGenerated +
        "# Rooms 51 to 100 played in one go from a first run, each room by the shortest\n"
        "# path the solver found, each advance leading into the next room, and room 100's\n"
        "# door back to the main menu. Each room's script ends by expecting the next room,\n"
        "# so its `goto` finds that room already shown and leaves it as the advance left it;\n"
        "# the room in play is checked first, as the goto would set it.\n";
    int expectNext = game::kFirstRoom;
    for (auto& r : results) {
        if (!r.won) {
            chainWhole = false;
            continue;
        }
        const std::string name = "room" + std::to_string(r.room) + ".play";
        std::string script = pathScript(r, r.shortest,
                                        kGenerated + "# The shortest way through room " +
                                            std::to_string(r.room) + ".\n",
                                        lastExpectation(r.room));
        if (!writeFile(base / "tests/scripts/solved" / name, script))
            return "cannot write " + (base / "tests/scripts/solved" / name).string();
        nlohmann::json steps = nlohmann::json::array();
        for (auto& s : r.shortest)
            steps.push_back(stepJson(s));
        guide[std::to_string(r.room)] = steps;
        if (r.room != expectNext)
            chainWhole = false;
        if (r.room != game::kFirstRoom)
            chain += "expect global levelInPlay " + std::to_string(r.room) + "\n";
        ++expectNext;
        chain += "include ../solved/" + name + "\n";
    }
    if (chainWhole && expectNext == game::kLastRoom + 1 &&
        !writeFile(base / "tests/scripts/chain/rooms51to100.play", chain))
        return "cannot write the chain script";
    std::string text = guide.dump(1) + "\n";
    if (!writeFile(base / "guide/paths.json", text))
        return "cannot write guide/paths.json";
    return "";
}

} // namespace solver
