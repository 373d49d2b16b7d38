/*
 * Holds the life of a panel as a state that goes from Hidden to Shown, then back to Hidden, by way
 * of Closing if the close is animated. Close and CloseAtOnce pass a request to the game
 * controller, while the panel managers call Show and Hide. An animated Hide leaves it to OnExit to
 * reach OnExitMoveType.
 */
#include "framework/panels/BaseView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(BaseView);

namespace {

constexpr Vec2 kOutOfView{5000, 5000};
constexpr std::string_view kTapShield = "Prefabs/UI/Common/TapShield";

/// A close is ignored while another plays its clip. A panel that has acted for good would then stay for ever.
void MakeWayForClose(const BaseView& view) {
    // A view that is closing already is left out, or a second request from it would cut its own
    // clip short.
    if (view.IsShown() && WindowSwitch::instance) WindowSwitch::instance->FinishClose();
}

}  // namespace

void BaseView::OnEnter() {
    // Uncovering enters a panel that is still Shown, so ActOnce stays spent; Show resets it for
    // each new showing.
    if (!IsShown()) m_HasActed = false;
    SetState(State::Shown);
    m_Node->SetAnchoredPosition({});
    if (rectTransformType == RectTransformType::ACTIVE) SetActive(true);
    isHasAnimView = static_cast<bool>(Get<Animation>());
}

void BaseView::OnExitMoveType() {
    // Closed, however that came about: what it still owed it has paid, or never will.
    if (GameController::_instance) Game().Claimed(this);
    SetState(State::Hidden);
    if (rectTransformType == RectTransformType::MOVING) {
        m_Node->SetAnchoredPosition(kOutOfView);
    } else {
        SetActive(false);
    }
}

void BaseView::OnAnimationEnd() {
    OnAnimEnd();
    OnExitMoveType();
    const std::vector<Ref<Animation>> players = m_Node->GetAllInChildren<Animation>();
    for (size_t i = 1; i < players.size(); ++i) players[i]->Stop();
}

void BaseView::Show() {
    m_HasActed = false;
    OnEnter();
}

void BaseView::Hide(bool withAnimation) {
    if (!withAnimation) return OnExitMoveType();
    // Set before OnExit, which may hide the panel within the call: set afterwards, Closing would
    // overwrite Hidden.
    SetState(State::Closing);
    OnExit();
}

void BaseView::Load(Properties& properties) {
    properties.Read("panelLifeType", panelLifeType, {"permanent", "OneMinute", "TwoMinute", "FiveMinute"});
    properties.Read("rectTransformType", rectTransformType, {"ACTIVE", "MOVING"});
}

void BaseView::Close() {
    MakeWayForClose(*this);
    Game().ClosePanel(m_Node->Name());
}

void BaseView::CloseAtOnce() {
    MakeWayForClose(*this);
    Game().ClosePanelNotAnim(m_Node->Name());
}

void BaseView::SetText(std::string_view path, std::string_view text) const { Find<Text>(path)->SetText(text); }

Ref<Button> BaseView::AddClickListener(std::string_view path, Callback<> listener, std::string_view sound) const {
    return GameController::WireButton(Find<Button>(path), std::move(listener), std::string(sound));
}

void BaseView::SetState(State state) {
    m_State = state;
    // Made the first time the panel is Closing and then kept; later changes of state just switch
    // it on and off.
    if (IsClosing() && !m_TapShield) m_TapShield = Instantiate(kTapShield, GetNode());
    if (m_TapShield) m_TapShield->SetActive(IsClosing());
}
