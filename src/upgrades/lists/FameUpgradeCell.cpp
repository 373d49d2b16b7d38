/*
 * Draws one fame upgrade and reports a tap on its button as an event with the upgrade's id. The
 * base class keeps the price and lights the button through CanPay, so this class only supplies the
 * button, the price and the test.
 */
#include "upgrades/lists/FameUpgradeCell.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/UpgradeTargets.h"

REGISTER_COMPONENT(FameUpgradeCell);

namespace {

std::string UpgradeText(std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Upgrade); }

std::string NameText(const FameUpgradeCellInfo& item) {
    std::string name = UpgradeText(UpgradeTargets::NameKey("FameName", item.productionID));
    // A negative target is no single line, so its name stands alone without an effect in front.
    if (item.productionID < 0) return name;
    const std::string& type = item.dataTypeStr;
    // ProfitBoost has its own key among the upgrade texts; other types serve as keys themselves,
    // in the default texts.
    return (type == "ProfitBoost" ? UpgradeText("Fameeffect3") : GameDataUtils.GetUnitLanguageStr(type)) + " " + name;
}

}  // namespace

void FameUpgradeCell::Awake() {
    m_BuyButton = GameController::WireButton(Find<Button>("btnFameBuy"), {this, &FameUpgradeCell::BuyFameItem},
                                             "sfx_FameUpgrade");
}

void FameUpgradeCell::UpdateContent(const FameUpgradeCellInfo& item) {
    itemId = item.Id;
    Find<Image>("ImgIcon")->SetSprite(item.iconSprite);
    Find<Text>("txtName")->SetText(NameText(item));
    Find<Text>("txtIntroduce")->SetText(UpgradeTargets::Title(UpgradeTargets::TitleKey(item.productionID)) + " ");
    Find<Text>("txtIntroduce_1")->SetText(UpgradeTargets::EffectText(item.dataTypeStr, Strings::FromFloat(item.power)));
    Find<SplitBigIntegerText>("btnFameBuy/Text")->SetText(item.cost);
    // Lights the button for the new price at once, rather than at the next tick of the base class.
    SetPrice(item.cost);
}

void FameUpgradeCell::BuyFameItem() const {
    Events::DisPatchEvent("UIUpgradePanelBuyFame", {.BoughtFameIndex = itemId});
}
