/*
 * Plays the root's clip forwards on entry and, while the node is active, backwards on exit, hiding
 * the panel at the clip's end.
 */
#include "framework/panels/AnimatedView.h"

#include "engine/animation/Animation.h"

REGISTER_COMPONENT(AnimatedView);

void AnimatedView::OnEnter() {
    // Read first: the base call sets Shown.
    const bool wasShown = IsShown();
    BaseView::OnEnter();
    if (!wasShown) Find<Animation>("")->PlayForward();
}

void AnimatedView::OnExit() {
    if (!m_Node->IsActive()) return OnAnimationEnd();  // its clip would wait for ever
    Find<Animation>("")->PlayBackward({}, {this, &AnimatedView::OnAnimationEnd});
}

void AnimatedView::OnExitMoveType() {
    BaseView::OnExitMoveType();
    Find<Animation>("")->Stop();
}

void AnimatedView::SkipOpening() const { Find<Animation>("")->Finish(); }
