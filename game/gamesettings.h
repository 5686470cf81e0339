#pragma once
// The saved settings table `gamesettings` and its file settings.json. The table is kept as
// loaded (unknown keys and odd values included) and saved whole after every change; the
// readers below interpret odd values as the nearest sound one.

#include <nlohmann/json.hpp>

#include <string>

namespace game {

inline const std::string kSettingsFile = "settings.json";

nlohmann::json& gamesettings();

// Start-up: load settings.json into the table, or write the first-run defaults
// (game/settings_storage.cpp says what happens to a damaged or unreadable file).
void loadOrCreateSettings();
// The first-run table.
nlohmann::json firstRunSettings();
// Write the whole table to settings.json, merged with what another process saved meanwhile.
// A failure is told to the player once per run (settings_storage.h).
void saveSettings();
// The same save, once the frame that shows the change is drawn: the door's, so that the next
// room is on screen first. A save in between does it at once.
void saveSettingsAfterFrame();

// Readers.
bool soundOn();
int lastLevelOpened();           // 51..100
int ratedUsCount();              // >= 0
std::string ratedUsOnAppStore(); // "No", "Yes" or "Never"

// Interpretation of stored values, shared by the readers (and tested alone).
int sanitizeLastLevelOpened(const nlohmann::json& v);
bool sanitizeSoundOn(const nlohmann::json& v);
int sanitizeRatedUsCount(const nlohmann::json& v);
std::string sanitizeRatedUsOnAppStore(const nlohmann::json& v);

} // namespace game
