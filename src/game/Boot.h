#pragma once

class Engine;

/// Starts the game on a fresh engine: its next frame shows the loading screen.
void BootGame(Engine& engine);
