/*
 * Lets the player collect a reward of the invite ladder. InitShowInfo must run first, since
 * OpenUpdatePanelInfo chooses the buttons, picture and texts from the reward stored there. Opening
 * grants nothing: each of the three buttons passes through Claim, which reports the claim to the
 * caller, and then pays in its own way. A time jump can be turned into money now or kept as a
 * prop.
 */
#include "social/invites/UIGetRewardPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIGetRewardPanel);

namespace {

constexpr int kFlySize = 1;

}  // namespace

void UIGetRewardPanel::InitShowInfo(const Sprite& icon, const RewardItemInfo& reward, Callback<> onGranted) {
    itemInfo = reward;
    m_OnGranted = std::move(onGranted);
    Find<Image>("BackGroup/RewardIcon")->SetSprite(icon);
    // The picture goes to both places, because the choice between the plain icon and the asset
    // card is made on opening.
    Find<Image>("BackGroup/Props/img_Prop")->SetSprite(icon);
}

void UIGetRewardPanel::OpenUpdatePanelInfo() {
    const std::string& type = itemInfo.Reward_Type;
    const bool isTimeJump = type == "ConsumableProps";
    const bool isAsset = type == "PermanentProps";
    // Only a time jump offers a choice of buttons. An asset keeps the single button but shows its
    // card in place of the icon.
    Find("BackGroup/UsePanel")->SetActive(isTimeJump);
    Find("BackGroup/BackPanel")->SetActive(!isTimeJump);
    Find("BackGroup/Props")->SetActive(isAsset);
    Find("BackGroup/RewardIcon")->SetActive(!isAsset);

    const std::string quantity = std::to_string(itemInfo.Reward_Quantity);
    if (type == "Crystal") {
        ShowLines(quantity, GameDataUtils.GetUnitLanguageStr("CrystalName"));
    } else if (type == "Ticket") {
        ShowLines(quantity, GameDataUtils.GetUnitLanguageStr("GoldTickets"));
    } else if (isTimeJump) {
        ShowTimeJump();
    } else if (isAsset) {
        ShowLines(quantity, GameDataUtils.GetUnitLanguageStr(itemInfo.name_text, LanugageChunk::Assets));
        ShowAssetCard();
    }
}

void UIGetRewardPanel::Awake() {
    OnClick("BackGroup/BackPanel/BackButton", &UIGetRewardPanel::getReward);
    OnClick("BackGroup/UsePanel/UseButton", &UIGetRewardPanel::UsePropsNow);
    OnClick("BackGroup/UsePanel/LateButton", &UIGetRewardPanel::UsePropLater);
}

void UIGetRewardPanel::ShowLines(std::string_view second, std::string_view third) const {
    SetText("BackGroup/RewardText_1", second);
    SetText("BackGroup/RewardText_2", third);
}

void UIGetRewardPanel::ShowTimeJump() {
    const float seconds = GameDataUtils.PropsConfigsDir.at(itemInfo.Parameter).BuffPower;
    // The prop's BuffPower is its length in seconds. The worth is stored because UsePropsNow pays
    // this same figure, and it must be set before the text is formatted.
    moneyRewardNum = MapRoot::CaculateBoosterReward(static_cast<int>(seconds));
    const std::string money = GameDataUtils.GetTillholdMoneyMode(moneyRewardNum, false, true);
    ShowLines(GameController::TimeJumpName(static_cast<int64_t>(seconds)),
              "(" + GameDataUtils.GetMoneySymbol() + money + ")");
}

void UIGetRewardPanel::ShowAssetCard() const {
    const auto& assets = GameDataUtils.EpicPropsConfigsList;
    const auto asset = std::ranges::find(assets, itemInfo.Parameter, &ChestRewaradItem::StrId);
    // An asset that is not in the list leaves the card's background, border and mark as they were,
    // and the panel still opens.
    if (asset == assets.end()) return;
    const Ref<Node> card = Find("BackGroup/Props");
    card->Find<Image>("img_PropBg")->SetSprite(Game().LoadAssetBG(asset->BuffType));
    card->Find<Image>("img_PropBorder")->SetSprite(Game().LoadPropFrameSprite("Frame0"));
    card->Find<Image>("img_PropMark")->SetSprite(Game().LoadPropMarkIcon(asset->BuffType));
}

// Gives false on a repeated press, and the caller must then stop, or the reward would be paid
// twice.
bool UIGetRewardPanel::Claim() {
    if (!ActOnce()) return false;
    m_OnGranted();
    return true;
}

void UIGetRewardPanel::getReward() {
    if (!Claim()) return;
    // A save while they fly writes them as paid, so it cannot come between the claim and the payment.
    const int count = itemInfo.Reward_Quantity;
    // Time jumps have no branch, because the button that leads here is hidden for them.
    if (itemInfo.Reward_Type == "Crystal") {
        Game().FlyInDiamonds(count, kFlySize, GameController::kBelowDialog);
    } else if (itemInfo.Reward_Type == "Ticket") {
        Game().FlyInTickets(count, kFlySize, GameController::kBelowDialog);
    } else if (itemInfo.Reward_Type == "PermanentProps") {
        MapRoot::AddDefineProps(PropsType::Permanent, itemInfo.Parameter);
    }
    Close();
}

// Unlike a jump won on the wheel, this one is not in the inventory yet. So there is no prop to
// remove, and the money is simply added.
void UIGetRewardPanel::UsePropsNow() {
    if (!Claim()) return;
    Close();
    GameController::ADDMoney(moneyRewardNum);
    if (moneyRewardNum.IsZero()) Log::Error("The time jump {} is worth nothing", itemInfo.Parameter);
    const float seconds = GameDataUtils.PropsConfigsDir.at(itemInfo.Parameter).BuffPower;
    // Opened after Close, with the same amount that was just paid.
    Game().OpenGetTimeJumpAndMorePrestigePanel(kMoneyReward, moneyRewardNum, {}, static_cast<int64_t>(seconds));
}

void UIGetRewardPanel::UsePropLater() {
    if (!Claim()) return;
    // The prop enters the inventory only on this path, so a jump is either paid out or kept, and
    // not both.
    MapRoot::AddDefineProps(PropsType::Consumable, itemInfo.Parameter);
    Close();
}
