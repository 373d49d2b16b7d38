#include "mainscreen/menu/MenuPageView.h"

#include "framework/events/CEventMonitor.h"

void MenuPageView::OnEnter() {
    AnimatedView::OnEnter();
    Events::DisPatchEvent("CleanMenuStateEnter");
}

void MenuPageView::OnExit() {
    Events::DisPatchEvent("CleanMenuStateExit");
    AnimatedView::OnExit();
}

void MenuPageView::OnAnimationEnd() {
    AnimatedView::OnAnimationEnd();
    Events::DisPatchEvent("CleanMenuState");
}
