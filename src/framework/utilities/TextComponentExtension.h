#pragma once

#include "engine/ui/Text.h"
#include "state/GameDataUtils.h"

namespace TextComponentExtension {

/// Shows the current language's text of a key, and gives it.
inline std::string SetLanguageText(Text& txt, std::string_view content, LanugageChunk chunk = LanugageChunk::unit) {
    txt.SetText(GameDataUtils.GetUnitLanguageStr(content, chunk));
    return txt.GetText();
}

}  // namespace TextComponentExtension
