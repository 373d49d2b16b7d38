/*
 * Draws one mission slot as a row and settles its mission when the button is pressed. ShowSlot
 * copies the mission that MissionController holds at the row's index into _data, and Init paints
 * the fixed parts; a timer started by OnEnter then repaints progress, clock and button from the
 * saved state. GetReward pays a finished mission or gives up an expired Special one, has the
 * controller replace it, and shows the successor after a flash. While _data is empty, both the
 * timer and the claim button do nothing.
 */
#include "events/missions/MissionItem_Mono.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(MissionItem_Mono);

namespace {

namespace Quest = MissionQuestType;

constexpr char kFlashClip[] = "Manager_item_Effects";
constexpr auto kAfterFlash = 0.1s;
constexpr auto kRefreshPeriod = 0.5s;
constexpr int kBarSteps = 1000;
/// Tells the purchase dialog's analytics that it was opened from here.
constexpr int kFromMissions = 1;

/// What turns grey when a Special mission's time is over.
constexpr const char* kFadingParts[] = {
    "Image", "IconBG", "Icon", "MissionType", "prop/PropImage", "Slider/Background", "Slider/Background/Fill"};

// These two quest types carry a production line in questTarget, which supplies both the name in
// the text and the icon.
bool IsAboutLine(const std::string& quest) {
    return quest == Quest::productionLevel || quest == Quest::productionUpgrade;
}
bool IsAboutCash(const std::string& quest) { return Strings::Contains(quest, "Cash"); }
bool IsAboutFame(const std::string& quest) { return Strings::Contains(quest, "Fame"); }

// An unknown quest type is logged and borrows the manager text. Line quests pass the line's name
// and the goal into their text; the others are shown as they stand.
std::string Description(const JsonData_Mission& mission) {
    std::string key = "eventTask_desc_" + mission.questType;
    if (!GameDataUtils.HasLanguageStr(key, LanugageChunk::Task)) {
        Log::Error("======找不到类型baseStr，转为默认");
        key = "eventTask_desc_managerUpgrade";
    }
    const std::string text = GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Task);
    if (!IsAboutLine(mission.questType)) return text;
    return Strings::Format(text, LineLooks::Name(mission.questTarget), MissionController::GoalOf(mission));
}

// The tests run in order, so a line quest is settled before its name is searched for a word.
// Manager upgrades and unknown types share the last icon, but the unknown ones are logged.
Sprite IconOf(const JsonData_Mission& mission) {
    const std::string& quest = mission.questType;
    if (IsAboutLine(quest)) return GameController::LoadProductionIcon(mission.questTarget);
    if (IsAboutCash(quest)) return Sprite::Load("Sprite/Activity/activity_icon_cash");
    if (IsAboutFame(quest)) return Sprite::Load("Sprite/Activity/activity_icon_fame");
    if (quest != Quest::managerUpgrade) Log::Error("======找不到类型图片，转为默认");
    return Sprite::Load("Sprite/Activity/activity_icon_manager");
}

std::string AmountText(const std::string& quest, const BigInteger& amount) {
    return IsAboutCash(quest) || IsAboutFame(quest) ? GameController::ShowBigInteger(amount, false) : amount.ToString();
}

// Keeps two units: 5400 seconds are 90 minutes and give "1H:30M", while 3599 give "59M:59S".
// Nothing is padded, so 3605 gives "1H:0M".
std::string TimeText(int64_t seconds) {
    const int64_t minutes = seconds / 60;
    return minutes >= 60 ? fmt::format("{}H:{}M", minutes / 60, minutes % 60)
                         : fmt::format("{}M:{}S", minutes, seconds % 60);
}

}  // namespace

void MissionItem_tcfp::Awake() {
    m_Background = Find<Image>("Image");
    m_Icon = Find<Image>("Icon");
    m_Description = Find<Text>("Text");
    m_SpecialTag = Find("MissionType");
    m_TimeBackground = Find("RemainTimeBg");
    m_Time = Find<Text>("RemainTimeText");
    m_Bar = Find<Slider>("Slider");
    m_BarText = Find<Text>("Slider/Background/SliderText");
    m_Diamonds = Find<Text>("PropText");
    m_AwardButton = Find<Button>("AwardButton");
    m_AwardText = Find<Text>("AwardButton/Text");
    m_RedDot = Find("AwardButton/RedPoint");
    m_PurchaseOverlay = Find("Mask");
}

void MissionItem_Mono::Awake() {
    // The base call comes first because it finds m_AwardButton, which is wired next.
    MissionItem_tcfp::Awake();
    GameController::WireButton(m_AwardButton, {this, &MissionItem_Mono::GetReward});
    GameController::WireButton(Find<Button>("Mask/BugBtn"),
                               {this, [] { Game().OpenPurchaseLinePanel(kFromMissions); }});
}

void MissionItem_Mono::OnEnter() {
    // Stopping first keeps a second OnEnter, with no OnExit in between, from leaving two timers.
    comp.Stop();
    comp = Every(kRefreshPeriod, &MissionItem_Mono::Refresh);
}

void MissionItem_Mono::OnExit() { comp.Stop(); }

void MissionItem_Mono::ShowSlot() {
    const std::vector<JsonData_Mission>& held = MissionController::instance().currentMissionList;
    // Slot 3 is for sale when exactly three missions are held, because a Pay mission would be the
    // fourth. With two held, row 3 passes neither test and is hidden.
    const bool isForSale = itemID == MissionController::kNormalSlots && itemID == std::ssize(held);
    _data.reset();
    SetActive(itemID < std::ssize(held) || isForSale);
    m_PurchaseOverlay->SetActive(isForSale);
    if (itemID < std::ssize(held)) Init(held[itemID]);
}

void MissionItem_Mono::Init(const JsonData_Mission& data) {
    _data = data;
    targetValue = MissionController::GoalOf(data);
    if (data.missionType == MissionType::Pay)
        m_Background->SetSprite(Sprite::Load("Sprite/Activity/activity_quest_pay"));
    m_SpecialTag->SetActive(isSpecialMission());
    m_Description->SetText(Description(data));
    m_Icon->SetSprite(IconOf(data));
    m_Diamonds->SetText((BigInteger::Pow(10, data.rewardUnit) * data.rewardNum).ToString());
    if (!MissionController::StateOf(data)) Log::Error("有BUG： {}", MissionController::KeyOf(data));
    Refresh();
}

void MissionItem_Mono::Refresh() {
    // The state is looked up afresh, as its pointer must not be kept. Without a mission or a state
    // the row stays as it was last painted.
    if (const MissionState* state = _data ? MissionController::StateOf(*_data) : nullptr) UpdateUI(*state);
}

void MissionItem_Mono::UpdateUI(const MissionState& state) {
    ShowProgress(state);
    ShowTime(state);
    ShowButton(state);
}

void MissionItem_Mono::ShowProgress(const MissionState& state) const {
    // A finished mission shows its goal as reached, whatever the saved progress: 120 of 100 reads
    // 100/100 and fills the bar.
    const BigInteger& reached = state.isFinish ? targetValue : state.progress;
    m_BarText->SetText(AmountText(_data->questType, reached) + "/" + AmountText(_data->questType, targetValue));
    // The ratio is taken in whole thousandths before it becomes a float, so huge numbers are
    // divided as BigIntegers: 1 of 3 gives 1 * 1000 / 3 = 333, then 0.333. A goal of 0 is divided
    // as 1.
    m_Bar->SetValue((reached * kBarSteps / std::max(targetValue, {1})).ToFloat() / kBarSteps);
}

void MissionItem_Mono::ShowTime(const MissionState& state) const {
    const bool isCounting = isSpecialMission() && state.remainTime > 0;
    m_TimeBackground->SetActive(isCounting);
    m_Time->SetText(isCounting ? TimeText(state.remainTime) : "");
    // Grey is written for false as well as true, so a row that gets a new mission regains its
    // colours.
    for (const char* part : kFadingParts) ImageGrey::SetGrey(Find<Graphic>(part), isRemove(state));
}

void MissionItem_Mono::ShowButton(const MissionState& state) const {
    const bool removes = isRemove(state);
    const char* caption = removes ? "btn_removeTask" : "btnText_claimTaskScore";
    m_AwardText->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr(caption), _data->score));
    Game().SetButtonSkinSpriteState(m_AwardButton, removes ? "Yellow" : "Green");
    GameController::CloseOpenButton(state.isFinish || removes, m_AwardButton);
    m_RedDot->SetActive(state.isFinish || removes);
}

bool MissionItem_Mono::isRemove(const MissionState& state) const {
    // Finishing wins over the clock: a finished Special mission can still be claimed when
    // remainTime is 0.
    return isSpecialMission() && state.remainTime <= 0 && !state.isFinish;
}

// The slot is refilled at once, so that no save can hold both a mission and its reward. Only the row waits for the
// flash.
void MissionItem_Mono::GetReward() {
    const MissionState* state = _data ? MissionController::StateOf(*_data) : nullptr;
    // Repeats the condition that opens the button, so a press on a settled or unfinished row pays
    // nothing.
    if (!state || !(state->isFinish || isRemove(*state))) return;
    if (state->isFinish) {
        PayReward();
    } else {
        GameController::ActivityDesignData_Statistics("event_specialMission_remove_" + std::to_string(state->ID));
    }
    // The state pointer must not be used after this call, which replaces its mission. Emptying
    // _data then makes the timer skip the row, so the old mission stays in view during the flash,
    // and a second press finds nothing to pay.
    MissionController::instance().RemoveSingleMission(_data->questId, _data->missionType);
    _data.reset();

    Game().OpenCameraMask(true);
    const auto showSuccessor = [this] {
        ShowSlot();
        Game().OpenCameraMask(false);
    };
    PlayItemFlashAnimation({this, showSuccessor});
}

void MissionItem_Mono::PayReward() const {
    // The score is raised before the event goes out, because the mission panel's listener counts
    // up to playerScore.
    GameDataUtils.playerScore += _data->score;
    if (_data->rewardType != "crystal") {
        Log::Error("============= 没有这个奖励类型2 {} ==默认给钻石===============", _data->rewardType);
    }
    GameController::AddDiamond(_data->rewardNum);
    Events::DisPatchEvent("UpdateMissionScoreRewardInfo", {.isAnim = true});
    MissionController::Report("event_mission_reward_", *_data);
    GameController::ActivityDesignData_Statistics("event_mission_firstReward");
}

void MissionItem_Mono::PlayItemFlashAnimation(Callback<> callback) {
    const Ref<Animation> itemAnimation = Get<Animation>();
    itemAnimation->PlayForward(kFlashClip);
    // The first frame is restored before the callback runs, so a successor is painted on a row at
    // rest. A clip of 0.5 seconds gets there after 0.6.
    After(std::chrono::duration<float>(itemAnimation->Length(kFlashClip)) + kAfterFlash, [itemAnimation, callback] {
        itemAnimation->Pose(kFlashClip, 0);
        callback();
    });
}
