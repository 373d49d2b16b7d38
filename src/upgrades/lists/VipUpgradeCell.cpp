/*
 * Draws one manager for hire and reports a tap on the buy button as an event with the manager's
 * id. The price goes to the base class, which lights the button by asking CanPay.
 */
#include "upgrades/lists/VipUpgradeCell.h"

#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/UpgradeTargets.h"

REGISTER_COMPONENT(VipUpgradeCell);

void VipUpgradeCell::Load(Properties& properties) {
    properties.Read("normalBackground", m_NormalBackground);
    properties.Read("autoBackground", m_AutoBackground);
}

void VipUpgradeCell::Awake() {
    m_BuyButton = GameController::WireButton(Find<Button>("btnVipBuy"), {this, &VipUpgradeCell::BuyVipItem});
}

void VipUpgradeCell::UpdateContent(const VipUpgradeCellInfo& item) {
    index = item.Id;

    // A manager who runs a line gets the banner and its own background, while the others show the
    // line's icon. Both parts are switched explicitly in either case, so a row that is drawn again
    // for another manager keeps nothing of the former one.
    const bool runsLine = item.buffType == "AutoCollect";
    Get<Image>()->SetSprite(runsLine ? m_AutoBackground : m_NormalBackground);
    Find("Banner")->SetActive(runsLine);
    Find<Text>("Banner/BannerText")->SetKey(item.managerStr);
    Find<Image>("ImgIcon")->SetSprite(item.iconSprite);
    Find<Image>("ImgIcon/LineIcon")->SetSprite(item.lineSprite);
    Find("ImgIcon/LineIcon")->SetActive(!runsLine);

    // The level text brings its own leading space, so the two are joined directly.
    Find<Text>("txtName")->SetText(GameDataUtils.GetUnitLanguageStr(item.cellNameStr, LanugageChunk::Upgrade) +
                                   item.celllevel);
    Find<Text>("txtIntroduce")->SetText(UpgradeTargets::Title(item.introduceStr));
    Find<Text>("txtIntroduce_1")->SetText(UpgradeTargets::EffectText(item.introduceStr_1, item.cellPower));

    Find<SplitBigIntegerText>("btnVipBuy/Text")->SetText(item.cost, true);
    Game().SetButtonSkinSpriteState(m_BuyButton, item.buttonSpName);
    // The base class lights the button at once here, so m_BuyButton must have been set by Awake.
    SetPrice(item.cost);
}

void VipUpgradeCell::BuyVipItem() const { Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = index}); }
