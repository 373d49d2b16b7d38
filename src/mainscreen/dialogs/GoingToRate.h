#pragma once

#include <string_view>

/// Sends the player to the game's page in the store to rate it, as the rating dialog's button and the mail that asks
/// the same do. The flying bonus then asks no more, and the page is the one the settings name now, not one saved with
/// a mail. `from` names the button in the analytics event, "UFO" for the dialog.
void GoToRateTheGame(std::string_view from);
