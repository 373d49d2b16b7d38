#pragma once

/// A number from `min` to `max` for what is only looked at. It leaves the game's own sequence (Random) alone, so that
/// an effect more or less never changes what a seed plays out.
float Scatter(float min, float max);
