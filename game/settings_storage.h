#pragma once
// How settings.json is kept: what start-up does with a damaged or unreadable file, how a save
// merges with what another process saved, and telling the player when progress is not kept.
//
// - A file holding no table (or far too large) is set aside under a name that says so; the
//   backup of the previous good save is taken if it is good, else it is a first run.
// - A file that is there but cannot be read is never written over: the game plays from the
//   first-run table in memory and saves nothing.
// - A save re-reads the file under the folder's lock: keys this process changed since it last
//   read or wrote the file win, the others are taken from the file, and the highest
//   lastLevelOpened of the two wins, so no process sets another's progress back.

#include <nlohmann/json.hpp>

#include <string>

namespace game {

// The table to save: `ours` in memory, `base` the file's table as this process last read or
// wrote it, `theirs` the file's table now.
nlohmann::json mergeSettings(const nlohmann::json& base, const nlohmann::json& ours,
                             const nlohmann::json& theirs);

// Why progress is not kept in this run, or "" while it is.
const std::string& progressProblem();

// The alert that tells the player, once per run.
inline const std::string kProgressAlertTitle = "Progress not saved";

} // namespace game
