#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/storage/DataFolder.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessEngine.h"

/// Taps, and waits for whatever opens or closes.
inline void Press(HeadlessEngine& game, std::string_view path) {
    game.Tap(path);
    game.Wait(0.5f);
}

inline int PropsOwned(const std::string& id) {
    for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) {
        if (prop.StrId == id) return prop.CurrentNumb + 1;
    }
    return 0;
}

/// How often the host has logged an analytics event.
inline int TimesReported(const std::string& event) {
    return static_cast<int>(Strings::Split(DataFolder::Read("host.log").value_or(""), '"' + event + '"').size()) - 1;
}
