/*
 * Looks up display texts by chunk and key; a failed lookup is logged and yields the key itself,
 * while HasLanguageStr tests without logging.
 */
#include "engine/core/Log.h"
#include "state/GameDataUtils.h"

namespace {

// Null for a chunk out of range or an unknown key. Otherwise it points into `texts` and lasts only
// as long as that entry.
const std::string* FindText(const LanguageInfor& texts, std::string_view key, LanugageChunk chunk) {
    const auto index = static_cast<size_t>(chunk);
    if (index >= kLanguageChunkCount) return nullptr;
    const auto found = texts[index].find(key);
    return found == texts[index].end() ? nullptr : &found->second;
}

}  // namespace

std::string GameState::GetUnitLanguageStr(std::string_view key, LanugageChunk chunk) const {
    if (const std::string* text = FindText(_languageInfor, key, chunk)) return *text;
    Log::Fault("key 没有找到  ------------------------- {} (chunk {})", key, static_cast<int>(chunk));
    return std::string(key);
}

bool GameState::HasLanguageStr(std::string_view key, LanugageChunk chunk) const {
    return FindText(_languageInfor, key, chunk) != nullptr;
}
