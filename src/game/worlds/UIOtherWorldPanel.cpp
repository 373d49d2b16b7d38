/*
 * The dialog's content and its confirm button both depend on whether the player stands in the main
 * world. From there the button leads to worldID, and from anywhere else it leads to world 0. Awake
 * has to run before the other methods, since it finds the card and the confirm button that they
 * write to. The time text and the button's state are set at opening and again on each FixedUpdate.
 */
#include "game/worlds/UIOtherWorldPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIOtherWorldPanel);

namespace {

// The list of scenes must be an unbroken ascending run, because the range check and the page index
// are both computed from its two ends.
constexpr int kFirstEventWorld = GameState::ActivityScenes.front();
constexpr int kLastEventWorld = GameState::ActivityScenes.back();
constexpr float kCurtainDelay = 2.6f;

void SetEventText(const Ref<Node>& parent, std::string_view path, std::string_view key) {
    parent->Find<Text>(path)->SetText(GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Event));
}

}  // namespace

void UIOtherWorldPanel::Awake() {
    m_Card = Find("BackGroup/UI_eventPanel/bg");
    m_Confirm = OnClick("BackGroup/btn_ConFirm", &UIOtherWorldPanel::OnBtnConFirmClick);
    OnClick("BackGroup/UI_eventPanel/bg/btn_Close", &UIOtherWorldPanel::OnBtnClosePanelClick);
    const Ref<Button> shortcut = OnClick("BackGroup/btn_ChangedWorld", &UIOtherWorldPanel::ChangedWorld);
    // Elsewhere the confirm button ignores worldID, so the shortcut would change the picture but
    // not the destination.
    if (!GameController::IsOneWorld()) shortcut->SetActive(false);
}

void UIOtherWorldPanel::OpenUpdatePanelInfo(int world, const std::string& iconName) {
    worldID = world;
    ShowPicture(iconName);
    m_Card->Find<Animation>("Turn_around")->PlayForward("Turn_around");
    if (GameController::IsOneWorld()) ShowEntryTexts();
    if (GameDataUtils.IsEventWorld()) ShowExitTexts();
    UpdateActivityTime();
}

void UIOtherWorldPanel::UpdateActivityTime() const {
    const ActivityController& schedule = ActivityController::Instance();
    SetText("BackGroup/txt_ActivityTime",
            schedule.isInActivity ? schedule.GetRemainTimeStr() : schedule.GetWaitStartTime());
    m_Confirm->SetInteractable(schedule.isInActivity || GameDataUtils.IsEventWorld());  // the way home is always open
}

void UIOtherWorldPanel::ShowPicture(const std::string& iconName) const {
    m_Card->Find<Image>("imgIcon")->SetSprite(Sprite::Load("TexturesOnLoad/" + iconName));
}

void UIOtherWorldPanel::ShowEntryTexts() const {
    SetEventText(m_Card, "title", "eventEnterTitle");
    SetEventText(m_Confirm->GetNode(), "txt_ComForm", "eventAcceptBtn");
    // Other worlds get only the title and the button text. The first event world reads page 0 and
    // the next one page 1, so a world outside the run has no page to read.
    if (worldID < kFirstEventWorld || worldID > kLastEventWorld) return;
    SetEventText(m_Card, "Image/txtTip", GameDataUtils.ActivityPageData.at(worldID - kFirstEventWorld).LanguageEvent);
    SetEventText(m_Card, "Image/txtTip2", worldID == kFirstEventWorld ? "eventEnterDes1" : "eventEnterDes2");
}

void UIOtherWorldPanel::ShowExitTexts() const {
    SetEventText(m_Card, "title", "eventExitTitle");
    SetEventText(m_Confirm->GetNode(), "txt_ComForm", "eventExitBtn");
    SetEventText(m_Card, "Image/txtTip", "eventExitDes1");
    SetEventText(m_Card, "Image/txtTip2", "eventExitDes2");
}

void UIOtherWorldPanel::OnBtnConFirmClick() {
    // Leaving ends here, so the events below are sent only when the player enters a world.
    if (!GameController::IsOneWorld()) return SwitchScene(0);
    SwitchScene(worldID);
    if (worldID == kFirstEventWorld) GameController::GAEvent("event_win_click");
    if (worldID == kFirstEventWorld + 1) GameController::GAEventNoKey("event2_enter");
}

void UIOtherWorldPanel::SwitchScene(int world) const {
    Find<ParticleSystem>("UnderGroundBackGroup/particle_smok")->Play();
    Game().OpenChangeWorldPanel(world, true, kCurtainDelay, true);
}

void UIOtherWorldPanel::ChangedWorld() {
    // Nothing switches yet: the texts stay as they were, and the player still has to press the
    // confirm button.
    worldID = kLastEventWorld;
    ShowPicture("16");
}
