#pragma once

#include "engine/net/Bridge.h"

/// The "msgType" of the messages that this host sends.
enum class SdkMessageType {
    AdAvailability = 0,
    VideoFinished = 1,
    AdPlayStatus = 2,
    SignIn = 4,
    Share = 5,
    Invited = 8
};

inline void PostSdkMessage(SdkMessageType type, JsonObject fields) {
    fields.Set("function", "receivedAdMsg");
    fields.Set("msgType", static_cast<int>(type));
    Bridge::Post(fields);
}
