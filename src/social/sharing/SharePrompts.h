#pragma once

/// Whether the game may now look for achievements to offer a share card for. It leaves a player alone during a guide
/// and until a world's first rebirth, and the cards do not speak of event worlds.
bool AreSharePromptsDue();
