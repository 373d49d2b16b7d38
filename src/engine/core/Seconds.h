/*
 * Builds the hour, 3600, and the day, 86400, from the minute.
 */
#pragma once

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
