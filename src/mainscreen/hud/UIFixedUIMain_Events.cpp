#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace {

constexpr char kEntrance[] = "TopPanel/RightButtonIconGrid/GameEventButton";
constexpr char kOtherWorld[] = "TopPanel/RightButtonIconGrid/btn_OtherWorld";
constexpr char kMissions[] = "TopPanel/RightButtonIconGrid/MissionButton";
constexpr char kRanking[] = "TopPanel/RightButtonIconGrid/RankingButton";
constexpr char kBattlePass[] = "TopPanel/BattlePassBtn";
constexpr char kBattlePassHint[] = "TopPanel/BattlePassBtn/img_Hint";

constexpr float kEventTickSeconds = 0.5f;
constexpr int kEventGiftID = 30001;

bool IsUnderground() { return GameDataUtils.worldType == WorldType::SewerWorld; }

/// Null unless the current event is one of the three event worlds'.
const ActivityPageConfigs* CurrentEventPage() {
    const auto row = static_cast<size_t>(GameDataUtils.m_CurrentActivityID) - GameState::ActivityScenes.front();
    const bool known = row < GameState::ActivityScenes.size() && row < GameDataUtils.ActivityPageData.size();
    return known ? &GameDataUtils.ActivityPageData[row] : nullptr;
}

bool HasWaitingBattlePassReward() {
    const auto waits = [](const BattlePassRewardData& reward) {
        return reward.rewardID >= 0 && reward.rewardID < GameDataUtils.currentBattlePassLv && !reward.isObtain;
    };
    const auto waitsForFree = [&](const BattlePassRewardData& reward) {
        return waits(reward) && reward.rewardName != "null";
    };
    const auto& free = GameDataUtils.normalRewardData;
    const auto& paid = GameDataUtils.PayRewardData;
    return std::any_of(free.begin(), free.end(), waitsForFree) ||
           (GameDataUtils.userBattlePass.isUnlockAdvanced && std::any_of(paid.begin(), paid.end(), waits));
}

void StartEventGiftTime() {
    for (const DiscountPackItemInfo& pack : GameDataUtils.DiscountPackItemInfoList) {
        if (pack.PackID == kEventGiftID) GameDataUtils.giftBagTime = pack.PackTime;
    }
    ++GameDataUtils.isFirstGiftBagTime;
    GameDataUtils.currentGiftBagTime = static_cast<float>(GameDataUtils.giftBagTime);
}

}  // namespace

void UIFixedUIMain::OpenCloseEventEntrance(const GameEventData& event) {
    if (GameDataUtils.IsEventWorld()) return;
    currentEventData = event;
    currentEventDuration = event.CurrentDuration;
    eventOpening = event.Active;
    eventEntranceCanOpen = CheckEventEntranceSwitch();

    const Ref<Image> entrance = Find<Image>(kEntrance);
    if (event.Active && !entrance->IsActiveSelf()) {
        GameController::GAEventNoKey("activity_Entrance_Appear_" + event.EventID);
    }
    entrance->SetActive(event.Active && mainBuffIsOpen);
    if (!event.Active) return;
    if (const GameEventDisplayConfigs* display = GameDataUtils.GameEventDisplayDic.Find(event.EventID)) {
        entrance->SetSprite(GameController::LoadEventSprite(display->EntranceSpriteName, 0));
    }
    UpdateEventDuration();
}

void UIFixedUIMain::IsTheActivityOpen(bool open) {
    Find(kOtherWorld)->SetActive(open && !IsUnderground());
    Find(kBattlePass)->SetActive(open && !IsUnderground());
}

void UIFixedUIMain::UpdataOtherWorldBtnIcon() {
    const ActivityPageConfigs* page = CurrentEventPage();
    if (!page || page->IconName.empty()) return;
    Find<Image>(kOtherWorld)->SetSprite(Sprite::Load("TexturesOnLoad/" + page->IconName));
}

void UIFixedUIMain::UpdateBattlePassScore() {
    if (GameDataUtils.IsEventWorld()) DBManager::LoadBattlePassScore();
    const std::vector<BattlePassConfigs>& levels = GameDataUtils.battlePassConfigs;
    const auto unreached = std::find_if(levels.begin(), levels.end(), [](const BattlePassConfigs& level) {
        return level.expNeed > GameDataUtils.userBattlePass.AllScore;
    });
    if (!levels.empty()) GameDataUtils.currentBattlePassLv = static_cast<int>(unreached - levels.begin());
    Find(kBattlePassHint)->SetActive(HasWaitingBattlePassReward());
}

void UIFixedUIMain::LoopUpdateBattlePassHint() {
    const auto refresh = [this] { Find(kBattlePassHint)->SetActive(GameDataUtils.battlePassHint > 0); };
    Scheduler().Loop({this, refresh}, 1, "LoopUpdateBattlePassHint");
}

void UIFixedUIMain::SetUpEventButtons() {
    Find(kMissions)->SetActive(GameDataUtils.IsEventWorld());
    Find(kRanking)->SetActive(GameDataUtils.IsEventWorld());
    OnClick(kEntrance, &UIFixedUIMain::OpenEventADPanel);
    OnClick(kOtherWorld, &UIFixedUIMain::OpenOtherWorldPanel);
    OnClick(kBattlePass, &UIFixedUIMain::OpenBattlePassPanel);
    UpdateBattlePassScore();
    if (GameDataUtils.IsEventWorld()) return;
    Scheduler().Loop({this, &UIFixedUIMain::UpdateEventDuration}, kEventTickSeconds, "LoopUpdateUpdateEventDuration");
}

void UIFixedUIMain::ArriveInWorld() {
    if (GameDataUtils.IsEventWorld()) ClenActivityWorldData();
    UpdataOtherWorldBtnIcon();
    if (GameDataUtils.IsEventWorld() && GameDataUtils.playerScore == -1) {
        GameDataUtils.playerScore = 0;
        ++GameDataUtils.ActivityCount;
    }
    GameController::GAEventNoKey("event_homepage_success");
}

void UIFixedUIMain::ClenActivityWorldData() {
    if (std::exchange(GameDataUtils.isFirstArriveActivityWorld, false)) {
        Events::DisPatchEvent("ReSetAllProductionData");
        Game().ChangeExpand(0);
        UpdateExpandType(0);
        UpdateExpandText(0);
        GameDataUtils.ReSetDataForActivity(false);
    }
}

void UIFixedUIMain::StartInEventWorld() {
    // The managers and the fame factor of an earlier event go; those of an event that is being resumed stay.
    if (std::exchange(GameDataUtils.m_IsFreshStart, false)) {
        GameController::ResetVipUpgradeDataInfoList();
        Events::DisPatchEvent("RemoveAllProfitMul", {.ADDProfit = 0, .ADDProfitType = "PrestigeProfit"});
    }
    if (GameDataUtils.isFirstGiftBagTime == 0) StartEventGiftTime();
}

bool UIFixedUIMain::CheckEventEntranceSwitch() const {
    const NewPlayerGuideData& unlocked = GameDataUtils.m_NewPlayerGuideData;
    const std::string& type = currentEventData.EventType;
    return (type == "X4BUFF" && unlocked.UnlockLine6) || (type == "Recharge_discount" && unlocked.UnlockLine5) ||
           (type == "Booster_discount" && unlocked.UnlockLine4);
}

void UIFixedUIMain::UpdateEventDuration() {
    if (currentEventDuration > 0 && eventOpening) {
        const Ref<Node> entrance = Find(kEntrance);
        if (eventEntranceCanOpen) {
            entrance->SetActive(true);
        } else {
            eventEntranceCanOpen = CheckEventEntranceSwitch();
        }
        entrance->Find<Text>("TimeText")->SetText(GameController::NumToHMS(static_cast<double>(currentEventDuration)));
        loopEventDuration += kEventTickSeconds;
        if (loopEventDuration >= 1) {
            loopEventDuration = 0;
            --currentEventDuration;
        }
    }
    if (currentEventDuration <= 0 && eventOpening) Game().EventDurationOverProcess();
}

void UIFixedUIMain::OpenEventADPanel() {
    GameController::GAEventNoKey("activity_Entrance_click_" + currentEventData.EventID);
    Game().OpenEventPromotePanel(currentEventData, currentEventDuration);
}

void UIFixedUIMain::OpenOtherWorldPanel() {
    const ActivityPageConfigs* page = CurrentEventPage();
    const bool fromMainWorld = GameController::IsOneWorld();
    if (fromMainWorld) UpdataOtherWorldBtnIcon();
    Game().OpenOtherWorldPanel(fromMainWorld ? GameDataUtils.m_CurrentActivityID : 0, page ? page->PanelImgName : "");
}

void UIFixedUIMain::OpenBattlePassPanel() { GameController::GAEventNoKey("battlePass_entranceBtn_click"); }
