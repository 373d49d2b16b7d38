/*
 * Decides whether a level-up or an unlock brings up a gift pack. Both entry points check the kind
 * of world, then the level or the number of active lines, and then a progress value in
 * GameDataUtils. When an offer is due they advance that value, which stops a repeat, open the
 * pack's window and report an event.
 */
#include "production/rules/LineOffers.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace LineOffers {
namespace {

/// The level at which each stage begins, from stage 1.
constexpr std::array kStageLevels{10, 75, 150, 500, 1000, 3000, 5000, 8000};

int UnlockedLines() {
    const auto& lines = GameDataUtils.m_ProductionData;
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.Active; }));
}

/// The rules also run without a scene, as in the balance simulator.
void ShowPack(int pack) {
    if (GameController::_instance) Game().OpenUICommonPack_Mono(pack);
}

void OfferInMainWorld(int pack, const std::string& report) {
    GameDataUtils.isBuyGift = 1;
    GameDataUtils.currentGiftBagID = pack;
    ShowPack(pack);
    GameController::GAEventNoKey(report);
}

void GiftBagPackAppear() {
    // At least four lines are enough here, while the main world's offers ask for an exact number.
    if (GameDataUtils.giftBagPackAppear != 0 || UnlockedLines() < 4) return;
    ++GameDataUtils.giftBagPackAppear;
    GameDataUtils.isBuyGiftActivity = 1;
    ShowPack(kEventPack);
    GameController::GAEvent("event_Gift_Shop_Appear");
}

void MainWorldGiftBagPack() {
    int& stage = GameDataUtils.isFirstGetGift;
    const int unlocked = UnlockedLines();
    // The stage puts the two offers in order: 1 admits the fifth-line offer and becomes 2, which
    // the eighth-line offer needs and turns into 3. A player who never got the first is therefore
    // not offered the second.
    const bool fifth = unlocked == 5 && stage == 1;
    const bool eighth = unlocked == 8 && stage == 2 && GameDataUtils.m_ReSetCount > 0;
    if (!GameDataUtils.IsPurchaser && (fifth || eighth)) {
        ++stage;
        OfferInMainWorld(fifth ? kFifthLinePack : kEighthLinePack, "FreePlayerPack_winApear");
    }
    Log::Info("mainWorldValue   {}", GameDataUtils.currentGiftBagID);
}

}  // namespace

void AfterLevelUp(int line) {
    if (!GameDataUtils.IsMainWorld() || line != kLineCount - 1) return;
    const int level = GameDataUtils.m_ProductionData.at(line).Level;
    // Counts the thresholds at or below the level: 9 gives 0, 10 gives 1, and 200 gives 3. If
    // isLevelArrive is 1 at level 200, one pack is offered and 3 is recorded, so stage 2 gets no
    // offer of its own.
    const auto stage =
        static_cast<int>(std::upper_bound(kStageLevels.begin(), kStageLevels.end(), level) - kStageLevels.begin());
    // The first stage is only for a player whose record still has its starting value, -1.
    if (stage == 0 || GameDataUtils.isLevelArrive >= (stage == 1 ? 0 : stage)) return;
    OfferInMainWorld(kTopLinePack, "PayPlayerPack_winApear");
    GameDataUtils.isLevelArrive = stage;
}

void AfterUnlock() {
    if (GameDataUtils.IsEventWorld()) GiftBagPackAppear();
    if (GameDataUtils.IsMainWorld()) MainWorldGiftBagPack();
}

}  // namespace LineOffers
