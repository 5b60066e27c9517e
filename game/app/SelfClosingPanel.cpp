/*
 * Runs the delayed close by method name, so that scheduling, cancelling and registration share one
 * key.
 */
#include "game/app/SelfClosingPanel.h"

SelfClosingPanel::SelfClosingPanel() {
    RegisterMethod(kMethod, [this] { SelfClose(); });
}

void SelfClosingPanel::OnExit() {
    CancelInvoke(kMethod);
    UIBasePanel::OnExit();
}

void SelfClosingPanel::ScheduleSelfClose() {
    CancelInvoke(kMethod);
    Invoke(kMethod, kShowSeconds);
}
