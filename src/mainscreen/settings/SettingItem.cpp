/*
 * Runs an on/off switch whose state lives in the sound manager or the game data, not in the
 * component. A tap stores the opposite state and shows it at once, and Update then slides the knob
 * to the place that state calls for. CanClick is shared by both: while it is false the knob is
 * moving and taps are dropped.
 */
#include "mainscreen/settings/SettingItem.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/MSoundManager.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(SettingItem);

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kSoundVolume = 1;
// The knob closes in by fractions and may not land exactly, so a gap smaller than this counts as
// arrival.
constexpr float kKnobArrived = 0.1f;

}  // namespace

// Cuts short a slide in progress: the knob jumps to the place of the stored state and taps count
// again. It needs the knob that Awake looks up.
void SettingItem::UpdateItemInfo() {
    CanClick = true;
    m_Knob->SetAnchoredPosition(KnobTarget());
    ShowState();
}

void SettingItem::SwitchOnClick() {
    // Clearing CanClick both locks the switch and sets Update moving.
    if (!std::exchange(CanClick, false)) return;
    Get<Animation>()->PlayForward();
    // KnobTarget reads the stored state, so this line is what gives the slide its new destination.
    Store(!IsOpen());
    ShowState();
}

bool SettingItem::BGMIsOpen() { return MSoundManager::StoredMusicVolume() > 0; }

bool SettingItem::SoundIsOpen() { return MSoundManager::StoredSoundVolume() > 0; }

void SettingItem::Load(Properties& properties) {
    properties.Read("ItemTYPE", ItemTYPE, {"MUSIC", "SOUND", "BATTERYSAVER", "NOTIFICATION"});
    properties.Read("OpenSprite", OpenSprite);
    properties.Read("CloseSprite", CloseSprite);
    properties.Read("Pos_L", Pos_L);
    properties.Read("Pos_R", Pos_R);
    properties.Read("MoveTime", MoveTime);
}

void SettingItem::Awake() {
    m_Knob = Find("SwitchButton");
    Find<Button>("")->OnClick({this, &SettingItem::SwitchOnClick});
}

void SettingItem::Update() {
    if (CanClick) return;
    // Each frame covers a share of the remaining gap, so the knob slows as it nears. With MoveTime
    // 5 and a frame of 0.02 s that share is a tenth; the clamp keeps a long frame from
    // overshooting.
    m_Knob->SetAnchoredPosition(Lerp(m_Knob->AnchoredPosition(), KnobTarget(), Clamp01(Time::DeltaTime() * MoveTime)));
    CanClick = (KnobTarget() - m_Knob->AnchoredPosition()).Length() < kKnobArrived;
}

bool SettingItem::IsOpen() const {
    switch (ItemTYPE) {
        case ItemType::MUSIC: return BGMIsOpen();
        case ItemType::SOUND: return SoundIsOpen();
        case ItemType::BATTERYSAVER: return GameDataUtils.PowerSaving == 1;
        case ItemType::NOTIFICATION: return GameDataUtils.Notificationn == 1;
    }
    return false;
}

void SettingItem::Store(bool open) const {
    switch (ItemTYPE) {
        case ItemType::MUSIC: MSoundManager::GlobalMusicVolumeChanged(open ? kMusicVolume : 0); break;
        case ItemType::SOUND: MSoundManager::GlobalSoundVolumeChanged(open ? kSoundVolume : 0); break;
        case ItemType::BATTERYSAVER: GameDataUtils.PowerSaving = open; break;
        case ItemType::NOTIFICATION: GameDataUtils.Notificationn = open; break;
    }
}

void SettingItem::ShowState() const {
    const bool isOpen = IsOpen();
    Find<Image>("Track")->SetSprite(isOpen ? OpenSprite : CloseSprite);
    Find("OpenText")->SetActive(isOpen);
    Find("CloseText")->SetActive(!isOpen);
}
