#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "state/StateEnums.h"

/// The daily limits and the cooldowns, which go by the network's time and never by the device's.
namespace DailyLimits {

/// Starts every limit afresh if local midnight has passed. Otherwise it brings the cooldowns up to `networkTime`, and
/// runs `onReady` if that of `requester` is over; the use which that counts may start its next cooldown.
void Update(DateTime networkTime, CDType requester = CDType::EndEnum, const Callback<>& onReady = {});

}  // namespace DailyLimits
