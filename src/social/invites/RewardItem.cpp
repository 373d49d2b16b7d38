/*
 * Runs one rung of the invite ladder, from its picture and amounts to the claim. InitInfo must
 * come before InitStatus, which finds the shared status by the row's ID. A press on the button
 * either grants the multiplier at once or hands MarkClaimed to the reward panel, to be called when
 * the player collects. Either way MarkClaimed records the claim, redraws the rung and saves.
 */
#include "social/invites/RewardItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "social/invites/UIFriendInvitePanel.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(RewardItem);

namespace {

/// What a "BoosterItem" rung gives, whatever its quantity.
constexpr int kMultiplierPoints = 3;
constexpr float kTicketScale = 0.5f;

LanugageChunk NameChunk(const std::string& rewardType) {
    if (rewardType == "ConsumableProps") return LanugageChunk::propsStr;
    return rewardType == "PermanentProps" ? LanugageChunk::Assets : LanugageChunk::unit;
}

}  // namespace

void RewardItem::InitInfo(const RewardItemInfo& row) {
    itemInfo = row;
    ShowAmounts(*m_Node);
    sp = GameController::LoadAtlasWorldSprite(TexturePackPath::SingleIcon, row.icon, 1);
    m_Button->GetImage()->SetSprite(sp);
    // Scales from the size measured in Awake and not from the current one, so tickets do not
    // shrink further each time the panel opens.
    m_Button->GetNode()->SetSizeDelta(normalRewardSize * (row.Reward_Type == "Ticket" ? kTicketScale : 1));
}

void RewardItem::InitStatus() {
    // A reference, so an unlock found here is written to the shared status.
    RewardStatus& rewardStatus = GameDataUtils.rewardStatusDict[itemInfo.ID];
    // The server may have unlocked a rung that the count has not reached.
    rewardStatus.b_canGet =
        !rewardStatus.b_haveGot && (rewardStatus.b_canGet || GameDataUtils.inviteCount >= itemInfo.Success_Number);
    Find("img_CanGet")->SetActive(rewardStatus.b_canGet);
    Find("img_HaveGotMask")->SetActive(rewardStatus.b_haveGot);
    m_Button->SetInteractable(rewardStatus.b_canGet);
}

void RewardItem::ShowRewardInfo() const {
    // The rungs of a panel share this one node, so its texts and pictures are all set again for
    // the rung being held.
    m_Tooltip->SetActive(true);
    m_Tooltip->Find<Text>("txt_RewardName")
        ->SetText(GameDataUtils.GetUnitLanguageStr(itemInfo.name_text, NameChunk(itemInfo.Reward_Type)));
    m_Tooltip->Find<Text>("txt_Explain")->SetText(GameDataUtils.GetUnitLanguageStr(itemInfo.Explain));
    const Ref<Node> card = m_Tooltip->Find("InviteRewardItem");
    card->Get<Image>()->SetSprite(Get<Image>()->GetSprite());
    card->Find<Image>("img_Reward")->SetSprite(sp);
    ShowAmounts(*card);
}

void RewardItem::Awake() {
    m_Button = GameController::WireButton(Find<Button>("btn_Reward"), {this, &RewardItem::BtnRewardOnClick});
    normalRewardSize = m_Button->GetNode()->SizeDelta();
}

void RewardItem::Start() { m_Tooltip = m_Node->GetInParent<UIFriendInvitePanel>()->Find("panel/RewardInfo"); }

void RewardItem::BtnRewardOnClick() {
    if (itemInfo.Reward_Type != "BoosterItem") {
        // Nothing is marked yet: the rung remains claimable until the reward panel calls back.
        return Game().OpenGetRewardPanel(sp, itemInfo, {this, &RewardItem::MarkClaimed});
    }
    PermanentMultiplier::Grant(kMultiplierPoints);
    MarkClaimed();
    Game().OpenGetTimeJumpAndMorePrestigePanel(kMultipleReward, kMultiplierPoints);
}

void RewardItem::MarkClaimed() {
    // Must precede InitStatus, which would otherwise read the old status and leave the button
    // active.
    GameDataUtils.rewardStatusDict[itemInfo.ID] = {.b_canGet = false, .b_haveGot = true};
    InitStatus();
    GameController::SaveInviteRewardInfo();
}

void RewardItem::ShowAmounts(const Node& card) const {
    card.Find<Text>("txt_Number")->SetText(std::to_string(itemInfo.Success_Number));
    card.Find<Text>("txt_Count")->SetText(std::to_string(itemInfo.Reward_Quantity));
}
