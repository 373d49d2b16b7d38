/*
 * Translates a target number into icons, text keys and wording for upgrades. Lines count up from 0
 * and the two special targets are negative, so the sign tells them apart. Title expects a key such
 * as TitleKey returns, and its prefix decides which text chunk is searched.
 */
#include "upgrades/UpgradeTargets.h"

#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int kLastJuniorLine = 4;

int WorldOfNames() { return GameController::ChangedToZero(GameDataUtils.worldType); }

}  // namespace

namespace UpgradeTargets {

// -1 gives 10 and -2 gives 11; any other negative number would also count as fame.
int Ordinal(int target) { return target >= 0 ? target : target == kAllLines ? kLineCount : kLineCount + 1; }

Sprite Icon(int target) { return GameController::LoadProductionIcon(Ordinal(target)); }

std::string NameKey(std::string_view prefix, int target) {
    // Unlike everything else, the names put fame before all lines.
    const int number = target >= 0 ? target + 1 : target + kLineCount + 3;
    return Strings::Format("{0}_{1}_{2}", prefix, WorldOfNames(), number);
}

std::string TitleKey(int target) {
    return target >= 0 ? NameKey("props", target) : target == kAllLines ? "AllProduction" : "FameBoost";
}

std::string Title(const std::string& key) {
    return GameDataUtils.GetUnitLanguageStr(key,
                                            key.starts_with("props") ? LanugageChunk::propsStr : LanugageChunk::unit);
}

std::string EffectText(const std::string& type, const std::string& power) {
    if (type == "ProfitBoost") return GameDataUtils.GetUnitLanguageStr(type) + " x" + power;
    if (type == "FameBoost") return "+" + power + "%";
    if (type == "AutoCollect") return GameDataUtils.GetUnitLanguageStr(type);
    if (type == "AddCount")
        return GameDataUtils.GetUnitLanguageStr("Fameeffect1", LanugageChunk::Upgrade) + " +" + power;
    if (type != "ReducePrice") return {};
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(type, LanugageChunk::propsStr), power);
}

bool IsOutOfReach(int target) {
    return GameDataUtils.IsEventWorld() && !GameDataUtils.isPurchaseSeniorProductionLine && target > kLastJuniorLine;
}

}  // namespace UpgradeTargets
