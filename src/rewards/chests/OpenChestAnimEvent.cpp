/*
 * Turns the named events of one chest clip into sounds, announcements and loops. At its back event
 * the clip jumps to 0.35 for another round as long as IsBack holds. Nothing here counts the items:
 * whoever listens for the item event has to lower IsBack after the last one, or the clip keeps
 * going round.
 */
#include "rewards/chests/OpenChestAnimEvent.h"

#include "engine/animation/Animator.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(OpenChestAnimEvent);

namespace {

constexpr char kState[] = "OpenChestRoot_1";
/// The fraction of the clip at which the chest has landed and an item's round begins.
constexpr float kRoundStart = 0.35f;
constexpr char kPace[] = "pace";
constexpr float kHurriedPace = 4;

}  // namespace

void OpenChestAnimEvent::Awake() { m_Animator = Find<Animator>(""); }

void OpenChestAnimEvent::PlayFromStart() {
    IsBack = true;
    m_Animator->SetFloat(kPace, 1);
    m_Animator->Play(kState, 0);
}

void OpenChestAnimEvent::Hurry() const { m_Animator->SetFloat(kPace, kHurriedPace); }

void OpenChestAnimEvent::OnClipEvent(std::string_view name, std::string_view /*parameter*/) {
    if (name == "OpeningChestShowItemInfo" || name == "ShowResultRewardItem") {
        // The pace is reset before the listeners run, so one hurry lasts only until the next item
        // or the results.
        m_Animator->SetFloat(kPace, 1);
        Events::DisPatchEvent(name);
    } else if (name == "BackBegining") {
        BackBegining();
    } else if (name == "PlayChestApperSound") {
        GameController::PlayWorldSound("ChestCloseChest");
    } else if (name == "PlayChestOpenSound") {
        GameController::PlayWorldSound("ChestOpenChest");
    } else if (name == "PlayChestCloseSound") {
        GameController::PlayWorldSound("ChestDrop_1");
    }
}

void OpenChestAnimEvent::BackBegining() const {
    if (IsBack) m_Animator->Play(kState, kRoundStart);
}
