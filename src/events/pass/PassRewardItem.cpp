/*
 * Draws one cell of the pass and passes its tap on to BattlePass::Claim. Init must come first: it
 * stores the level, wires the button that UpdateMask uses, and fills in icons and amounts.
 * UpdateMask then reads the claim state afresh, and runs again after each tap.
 */
#include "events/pass/PassRewardItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(NormalRewardItem);
REGISTER_COMPONENT(PayRewardItem);

namespace {

Sprite IconOf(const BattlePass::Reward& reward) {
    for (const AllItemInfo& item : GameDataUtils.AllItemInfoList) {
        if (item.ItemID == reward.itemID) return Game().LoadItemSprite(item, reward.count);
    }
    // An item that the catalogue lacks gets an empty sprite.
    return {};
}

}  // namespace

void PassRewardItem::Init(int level) {
    receiveLv = level;
    m_Button = GameController::WireButton(Find<Button>(m_ButtonName), {this, &PassRewardItem::OnBtnReceiveClick});
    SetUIValue();
}

void PassRewardItem::SetUIValue() const {
    const std::vector<BattlePass::Reward> rewards = BattlePass::Rewards(m_Track, receiveLv);
    for (size_t index = 0; index < rewards.size(); ++index) {
        // A single reward uses the nodes "icon" and "num", while a pair uses "icon1", "num1",
        // "icon2" and "num2".
        const std::string suffix = rewards.size() > 1 ? std::to_string(index + 1) : "";
        Find<Image>("icon" + suffix)->SetSprite(IconOf(rewards[index]));
        Find<Text>("num" + suffix)->SetText(rewards[index].AmountText());
    }
}

void PassRewardItem::UpdateMask() const {
    const bool unlocked = BattlePass::IsUnlocked(m_Track, receiveLv);
    const bool claimed = BattlePass::IsClaimed(m_Track, receiveLv);
    Find("mask")->SetActive(!unlocked);
    SetTips(unlocked, claimed);
    m_Button->SetInteractable(unlocked && !claimed);
}

void PassRewardItem::SetTips(bool shown, bool claimed) const {
    // A locked cell shows neither mark. An unlocked one shows exactly one of the two.
    Find("finish")->SetActive(shown && claimed);
    Find("redPoint")->SetActive(shown && !claimed);
}

void PassRewardItem::OnBtnReceiveClick() {
    BattlePass::Claim(m_Track, receiveLv);
    UpdateMask();
    Game().FixedUIMain->UpdateBattlePassScore();
}
