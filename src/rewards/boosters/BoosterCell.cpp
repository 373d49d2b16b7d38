/*
 * Shows one offer of the booster shop and starts its purchase. The cell keeps only its index and
 * an optional discounted price, and reads the rest from the shared offer list each time. Init ties
 * the cell to an offer, after which SetItem can fill in its texts and price. Offers paid by video
 * are handed to m_VideoOffer, which takes over the button and the status text, while the others
 * are sent out as an event for a listener to complete.
 */
#include "rewards/boosters/BoosterCell.h"

#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/BoosterKind.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(BoosterCell);

using namespace BoosterKind;

namespace {

constexpr int kReportedVideosPerDay = 3;

/// A step of the day's next video.
void ReportVideoStep(std::string_view step) {
    // The count holds the videos already watched, so the next one is one higher: with 0 watched
    // the event says 30min1. From the fourth video on nothing is reported.
    const int video = GameDataUtils.CurrentAdsBuyTimeJumpNum + 1;
    if (video > kReportedVideosPerDay) return;
    GameController::GAEventNoKey(fmt::format("booster_timeJupe_30min{}_AdsBtn_{}", video, step));
}

std::string Wording(std::string_view key, int number) {
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(key), number);
}

}  // namespace

// RewardNum changes its meaning with the kind: minutes for a video, days for a time jump, and a
// factor for a multiplier. A video of 30 gives 1800 seconds, a jump of 7 days gives 604800, and a
// factor of 2 looks up Rate_x2.
std::string BoosterCell::NameOf(const BoosterDataInfo& offer) {
    if (offer.RewardType == kVideoTimeJump) return GameController::TimeJumpName(offer.RewardNum * kSecondsPerMinute);
    if (offer.RewardType == kTimeJump) return GameController::TimeJumpName(offer.RewardNum * kSecondsPerDay);
    if (offer.RewardType == kQuickRebirth) return GameDataUtils.GetUnitLanguageStr("QuickReBirth");
    return GameDataUtils.GetUnitLanguageStr("Rate_x" + std::to_string(offer.RewardNum));
}

void BoosterCell::Load(Properties& properties) {
    properties.Read("DiscountPriceFontSize", DiscountPriceFontSize);
    properties.Read("PriceFontSize", PriceFontSize);
}

void BoosterCell::Awake() {
    m_BuyButton = GameController::WireButton(Find<Button>("btnBuy"), {this, &BoosterCell::BuyBoosterItem});
    m_PriceText = Find<Text>("btnBuy/Text");
    m_StatusText = Find<Text>("btnBuy/TimeCdTimeText");
}

void BoosterCell::Init(int index) {
    // Offer reads the list through this index, so it must be set before anything below asks for
    // the kind.
    _index = index;
    m_Node->SetName("boosterCell" + std::to_string(index));
    Find<Image>("ImgIcon")->SetSprite(Game().LoadBoosterCellSpDic(index));

    const bool isVideo = Offer().RewardType == kVideoTimeJump;
    m_StatusText->SetActive(isVideo);
    Find("VideoMark")->SetActive(isVideo);
    m_PriceText->SetActive(!isVideo);
    Find("btnBuy/imgIcon")->SetActive(!isVideo);
    if (isVideo) SetUpVideoRow();
}

void BoosterCell::SetUpVideoRow() {
    m_BuyButton->GetImage()->SetSprite(Sprite::Load("Sprite/Kit/btn_green"));
    m_BuyButton->SetStateSprites(Sprite::Load("Sprite/Kit/btn_green_down"), Sprite::Load("Sprite/Kit/btn_disabled"));
    const auto reportOffer = [](bool ready) {
        // The row can become ready while another panel is in front, and an appearance counts only
        // when the booster panel is the current one.
        if (ready && GameController::GetCurrentPanelName() == "UI_BoosterPanel") ReportVideoStep("appear");
    };
    const BoosterTimeJumpAdsInfo& limits = GameDataUtils.BoosterTimeJumpAdsInfoList.at(0);
    // The first two fields point to members of the game state rather than carrying their present
    // values, so the offer works on the live counters.
    m_VideoOffer.Init({.watchedToday = &GameState::CurrentAdsBuyTimeJumpNum,
                       .cooldownLeft = &GameState::CurrentAdsBuyTimeJumpCD,
                       .maxPerDay = limits.MaxAdsCountOneDay,
                       .cooldown = limits.CD,
                       .minutes = Offer().RewardNum,
                       .timerKey = "ChountAdsTimeJumpTime"},
                      m_BuyButton, m_StatusText, {this, reportOffer});
}

const BoosterDataInfo& BoosterCell::Offer() const { return GameDataUtils.BoosterItemDataList.at(_index); }

// Quick rebirths and videos need at least one reset in the main world but are open at once in the
// other worlds. Multipliers are left out of event worlds, and time jumps are offered everywhere.
bool BoosterCell::IsOnOffer() const {
    const std::string& kind = Offer().RewardType;
    if (kind == kQuickRebirth || kind == kVideoTimeJump) {
        return GameDataUtils.m_ReSetCount > 0 || !GameDataUtils.IsMainWorld();
    }
    return kind != kMultiplier || !GameDataUtils.IsEventWorld();
}

void BoosterCell::SetItem(std::optional<int> discountedCost, bool showTag) {
    Find<Text>("txtName")->SetText(NameOf(Offer()));
    ShowReward();
    // A video has no diamond price, so the discount and the tag are ignored for it.
    if (Offer().RewardType == kVideoTimeJump) {
        if (IsOnOffer()) m_VideoOffer.ShowState();
        return;
    }
    // An empty value means full price. It is kept because BuyBoosterItem charges by it later.
    currentDiamondCost = discountedCost;
    Find("DiscountTag")->SetActive(showTag);
    ShowPrice();
}

BigInteger BoosterCell::CalulateRewardMoney(int days) { return MapRoot::CaculateBoosterReward(days * kSecondsPerDay); }

BigInteger BoosterCell::CalulateRewardMoneyMin(int minutes) {
    return MapRoot::CaculateBoosterReward(minutes * kSecondsPerMinute);
}

void BoosterCell::ShowReward() const {
    const Ref<Text> label = Find<Text>("txtReward");
    if (Offer().RewardType == kMultiplier) {
        label->SetText(Wording("Rate_Mul", Offer().RewardNum));
    } else if (Offer().RewardType == kQuickRebirth) {
        label->SetKey("QUICK PRESTIGE DESCRIPTION");
    } else {
        // The same number counts minutes for a video and days for a time jump, so each kind needs
        // its own conversion to seconds.
        const int length = Offer().RewardNum;
        const BigInteger money =
            Offer().RewardType == kVideoTimeJump ? CalulateRewardMoneyMin(length) : CalulateRewardMoney(length);
        label->SetText(GameDataUtils.GetUnitLanguageStr("Get") + " " + GameDataUtils.GetMoneySymbol() +
                       GameDataUtils.GetTillholdMoneyMode(money));
    }
}

void BoosterCell::ShowPrice() const {
    const bool discounted = currentDiamondCost.has_value();
    // With a discount this text still shows the old price, in its own font size and struck
    // through, and the new price goes into a second text.
    m_PriceText->SetText(std::to_string(Offer().DiamondCost));
    m_PriceText->SetFontSize(discounted ? DiscountPriceFontSize : PriceFontSize);
    m_PriceText->SetAlignment({0, discounted ? 0 : 0.5f});

    const Ref<Node> strike = m_PriceText->Find("DiscountMask");
    strike->SetActive(discounted);
    // The line is as wide as the text, so it can be measured only after the text and its font size
    // are set.
    strike->SetSize({m_PriceText->PreferredSize().x, strike->Size().y});
    const Ref<Text> newPrice = Find<Text>("btnBuy/DiscountText");
    newPrice->SetActive(discounted);
    if (discounted) newPrice->SetText(std::to_string(*currentDiamondCost));
}

void BoosterCell::BuyBoosterItem() {
    if (Offer().RewardType == kVideoTimeJump) {
        ReportVideoStep("click");
        m_VideoOffer.Watch({this, [] { ReportVideoStep("show"); }});
        return;
    }
    // A copy, so that the discounted price does not end up in the shared offer list. The event
    // points to this local object, so a listener that needs it after this method returns must copy
    // it.
    BoosterDataInfo purchase = Offer();
    purchase.DiamondCost = currentDiamondCost.value_or(purchase.DiamondCost);
    CEventObj event{.BoosterData = &purchase};
    if (purchase.RewardType == kTimeJump) {
        // The income may have changed since the row was filled. Row, dialog and payment all go by this amount.
        event.BoosterReward = CalulateRewardMoney(purchase.RewardNum);
        ShowReward();
    }
    Events::DisPatchEvent("BuyBoosterItem", event);
}
