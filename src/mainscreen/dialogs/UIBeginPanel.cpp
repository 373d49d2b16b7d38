#include "mainscreen/dialogs/UIBeginPanel.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "framework/animation/BeginAnimEvent.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIBeginPanel);

void UIBeginPanel::StartBeginAnim() {
    GameController::GAEvent("newPlayer_CGstart");
    isEnd = false;
    Get<Animation>()->Pose({}, 0);
    GameController::PlayWorldBGM(0);
    PlayScene(0);
}

void UIBeginPanel::BeginAnimEndEvent() {
    beginAnimIsPlaying = false;
    NextAnimBtnEvent();
}

void UIBeginPanel::NextAnimBtnEvent() {
    if (!beginAnimIsPlaying && !isEnd) PlayNextBeginAnim();
}

void UIBeginPanel::OmitAnim() {
    if (std::exchange(isEnd, true)) return;
    CloseThisPanel();
    MapRoot::Instance()->CheckGuideModuleIndex();
}

void UIBeginPanel::Load(Properties& properties) {
    BaseView::Load(properties);
    properties.Read("Accelerate", Accelerate);
}

void UIBeginPanel::Awake() {
    for (int number = 1; const Ref<Node> scene = TryFind("Mov_" + std::to_string(number)); ++number) {
        scene->Find<BeginAnimEvent>("")->panel = this;
        beginAnimList.push_back(scene->Find<Animation>(""));
    }
    OnClick("NextButton", &UIBeginPanel::AccelerateAnim);
    OnClick("NextButton/SkipButton", [] { Game().OmitBeginPanel(); });
}

void UIBeginPanel::OnExit() { Get<Animation>()->PlayForward({}, {this, &UIBeginPanel::OnAnimationEnd}); }

void UIBeginPanel::PlayScene(size_t index) {
    animPlayIndex = index;
    beginAnimIsPlaying = true;
    for (size_t i = 0; i < beginAnimList.size(); ++i) beginAnimList[i]->SetActive(i == index);
    beginAnimList.at(index)->PlayForward();
}

void UIBeginPanel::PlayNextBeginAnim() {
    if (animPlayIndex + 1 < beginAnimList.size()) return PlayScene(animPlayIndex + 1);
    GameController::GAEvent("newPlayer_CGend");
    OmitAnim();
}

void UIBeginPanel::AccelerateAnim() { beginAnimList.at(animPlayIndex)->State()->SetSpeed(Accelerate); }

void UIBeginPanel::CloseThisPanel() {
    GameDataUtils.isInAnimatedScenes = false;
    GameController::PlayWorldBGM();
    Close();
}
