#pragma once
// What the main menu's buttons do: the rating prompt and Rate Us, Share and the walkthrough
// guide. The sound switch and More Games travel with the shared art (game/icon_actions.h).

#include "engine/display/node.h"
#include "game/icon_actions.h" // the sound switch and More Games

#include <string>

namespace game::menu_actions {

// Run each time the menu has been shown: counts the visit, or asks for a rating once more
// than `rateUsPopupFrequency` visits have been counted.
void runRatingPrompt();
// Opens the store's rating pop-up for this game and ends the rating prompts for good.
void rateUs();

void offerShare();
// The share message: the recommendation sentence followed by the two store links.
std::string shareBody();

// Opens the walkthrough in a web pop-up with a Close button above its top left corner.
void openGuide();
// Closes the pop-up and removes its Close button, if they are up.
void closeGuide();

} // namespace game::menu_actions
