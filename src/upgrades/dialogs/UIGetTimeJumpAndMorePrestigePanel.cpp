/*
 * Fills one shared dialog with a picture, a caption and an amount, and hands control back to its
 * opener when the player leaves. OpenUpdatePanelInfo keeps the reward type and the callback, then
 * chooses the contents by type. Both buttons end in Dismiss, which reads those two stored values,
 * so the panel has to be filled before it can be dismissed properly.
 */
#include "upgrades/dialogs/UIGetTimeJumpAndMorePrestigePanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"

REGISTER_COMPONENT(UIGetTimeJumpAndMorePrestigePanel);

namespace {

constexpr int kFlightSize = 2;

}  // namespace

void UIGetTimeJumpAndMorePrestigePanel::Load(Properties& properties) {
    AnimatedView::Load(properties);
    properties.Read("TimeJumpSprite", TimeJumpSprite);
    properties.Read("MorePrestigeSprite", MorePrestigeSprite);
}

void UIGetTimeJumpAndMorePrestigePanel::Awake() {
    OnClick("BackGroup/CloseButton", &UIGetTimeJumpAndMorePrestigePanel::Dismiss);
    OnClick("BackGroup/OKButton", &UIGetTimeJumpAndMorePrestigePanel::Dismiss);
}

void UIGetTimeJumpAndMorePrestigePanel::OpenUpdatePanelInfo(int openType, const BigInteger& reward, Callback<> callback,
                                                            int64_t jumpSeconds) {
    currentType = openType;
    closeCallback = std::move(callback);
    GameController::PlaySound("sfx_PopupOpen");

    const Ref<SplitBigIntegerText> amount = Find<SplitBigIntegerText>("BackGroup/MoneyText");
    // A unit stands beside its number, but the total goes under the multiple.
    using enum LayoutGroup::Direction;
    amount->Get<LayoutGroup>()->direction = openType == kMultipleReward ? Vertical : Horizontal;
    // Only a length above zero gets a picture of its own; zero or less falls back to the general
    // money picture.
    if (openType == kMoneyReward) {
        Present(jumpSeconds > 0 ? Game().LoadTimeJumpSprite(jumpSeconds) : TimeJumpSprite,
                "GetTimeJumpAndMorePrestige_0");
        amount->SetText(reward, true);
    } else if (openType == kFameReward) {
        Present(MorePrestigeSprite, "GetTimeJumpAndMorePrestige_1");
        amount->SetText(reward);
    } else {
        // Whatever is neither money nor fame is taken as a multiple, so the reward must fit the
        // int that chooses the picture.
        Present(Game().LoadMultipleSprite(reward.ToInt()), "Crazyrich");
        // The total is read at this moment, so it includes the new multiple only if that was
        // granted before the panel opened.
        amount->SetText(
            Strings::Format(GameDataUtils.GetUnitLanguageStr("MULTIPLIER"), reward),
            Strings::Format(GameDataUtils.GetUnitLanguageStr("Total Multiplier"), PermanentMultiplier::Total()));
    }
}

void UIGetTimeJumpAndMorePrestigePanel::Present(const Sprite& icon, std::string_view captionKey) const {
    Find<Image>("BackGroup/Icon")->SetSprite(icon);
    SetText("BackGroup/Text_0", GameDataUtils.GetUnitLanguageStr(captionKey));
}

void UIGetTimeJumpAndMorePrestigePanel::Dismiss() {
    if (currentType == kMoneyReward) Game().PlayMoneyFlyEffect(GameController::kBelowDialog, kFlightSize);
    // Closed first, because the callback may announce the next reward with this same panel.
    Close();
    // The member is emptied before the call runs. Clearing it afterwards would wipe the callback
    // that a reopened panel has just stored.
    std::exchange(closeCallback, nullptr)();
}
