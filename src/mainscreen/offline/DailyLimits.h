#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "state/StateEnums.h"

/// The daily limits and the cooldowns, which go by the network's time and never by the device's.
namespace DailyLimits {

/// Starts every limit afresh if local midnight has passed. Otherwise it brings the cooldowns up to `networkTime`, and
/// runs `onReady` if that of `requester` is over; the use which that counts may start its next cooldown. First it
/// brings back whatever a clock that was set ahead left further off than its own period: the next day, to the coming
/// midnight, and a cooldown's end, to a whole cooldown from now.
void Update(DateTime networkTime, CDType requester = CDType::EndEnum, const Callback<>& onReady = {});
/// Starts the new day as a check would, once the running time, which last came from the network, reaches it: for a
/// game that stays open over midnight.
void StartDayIfDue(int64_t runningTime);

}  // namespace DailyLimits
