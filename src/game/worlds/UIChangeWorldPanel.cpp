/*
 * Plays the curtain's clips and acts when they end. OpenUpdatePanelInfo stores the target world
 * and whether to switch, then starts a clip; ChangeWorldAnimdEvent passes the clip's end event
 * back to the panel. A forward end changes the world if that was asked for, and a backward end
 * closes the panel.
 */
#include "game/worlds/UIChangeWorldPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Properties.h"
#include "game/controller/GameController.h"
#include "game/worlds/TillholdSceneManager.h"

REGISTER_COMPONENT(UIChangeWorldPanel);
REGISTER_COMPONENT(ChangeWorldAnimdEvent);

void UIChangeWorldPanel::OpenUpdatePanelInfo(int changetoWorld, bool isform, float delay, bool switchAtEnd) {
    isChange = switchAtEnd;
    CurrentChangeWorld = changetoWorld;
    // Keeps a clip that is still running from playing on through the delay.
    Find<Animator>("Transitions")->Stop();
    // Only a delayed start depends on a GameController. Without a delay the clip also plays in
    // scenes that have none.
    if (delay <= 0) {
        PlayAnim(isform);
    } else if (GameController::_instance) {
        Scheduler().Restart({this, [this, isform] { PlayAnim(isform); }}, delay, "DelayPlayChangeWorldAnim");
    }
}

void UIChangeWorldPanel::PlayAnim(bool closing) const {
    Find<Animator>("Transitions")->PlayForward(closing ? "UI_ChangeWorldpanel_1" : "UI_ChangeWorldpanel_2");
}

void UIChangeWorldPanel::ForwardAnimEnd() {
    // The flag is cleared before the change, so a repeated end event cannot start a second one.
    if (std::exchange(isChange, false)) DelayChangeWorld();
}

void UIChangeWorldPanel::DelayChangeWorld() const {
    Tillhold::SceneManager::TillholdSceneManager::Instance->ChangeToWorld(CurrentChangeWorld);
}

void UIChangeWorldPanel::CloseThisPanel() {
    if (GameController::_instance) Game().ClosePanelNotAnim("UI_ChangeWorldPanel");
}

void ChangeWorldAnimdEvent::Load(Properties& properties) { properties.Read("panel", panel); }

void ChangeWorldAnimdEvent::OnClipEvent(std::string_view name, std::string_view /*parameter*/) {
    const Ref<UIChangeWorldPanel> curtain = Find<UIChangeWorldPanel>(panel);
    if (name == "ForwardAnimEnd") curtain->ForwardAnimEnd();
    if (name == "BackwardAnimEnd") curtain->BackwardAnimEnd();
}
