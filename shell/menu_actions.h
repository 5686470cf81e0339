#pragma once
// What the main menu's buttons do: the sound switch, the rating prompt and Rate Us, More
// Games, Share and the walkthrough guide.

#include "engine/display/node.h"

#include <string>

namespace game::menu_actions {

// The sound switch's opacity when it is built: 0.3 with sound off, else 1.
double soundIconOpacityWhenBuilt();
// Turns the sound off (opacity 0.5, music stopped) or on (opacity 1, music started); saves.
void toggleSound(eng::Node& icon);

// Run each time the menu has been shown: counts the visit, or asks for a rating once more
// than `rateUsPopupFrequency` visits have been counted.
void runRatingPrompt();
// Opens the store's rating pop-up for this game and ends the rating prompts for good.
void rateUs();

void offerMoreGames();
void offerShare();
// The share message: the recommendation sentence followed by the two store links.
std::string shareBody();

// Opens the walkthrough in a web pop-up with a Close button above its top left corner.
void openGuide();
// Closes the pop-up and removes its Close button, if they are up.
void closeGuide();

} // namespace game::menu_actions
