/*
 * Announces a menu page's entry, exit and finished animation as events on top of AnimatedView, and
 * draws tab buttons as chosen or not.
 */
#include "mainscreen/menu/MenuPageView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"

void MenuPageView::OnEnter() {
    AnimatedView::OnEnter();
    Events::DisPatchEvent("CleanMenuStateEnter");
}

void MenuPageView::OnExit() {
    // Sent before the base class handles the exit, mirroring OnEnter, where the base goes first.
    Events::DisPatchEvent("CleanMenuStateExit");
    AnimatedView::OnExit();
}

void MenuPageView::OnAnimationEnd() {
    AnimatedView::OnAnimationEnd();
    Events::DisPatchEvent("CleanMenuState");
}

void MenuPageView::DrawTab(const Ref<Node>& button, std::string_view captionPath, bool chosen) {
    const Color tint = chosen ? Color{} : BtnColorGray;
    const Ref<Image> face = button->Get<Image>();
    face->SetSprite(GameController::LoadTopBtnActiveSp(chosen));
    face->SetColor(tint);
    button->Find<Text>(captionPath)->SetColor(tint);
    // Puts the chosen tab last among its siblings.
    if (chosen) button->SetAsLastSibling();
}
