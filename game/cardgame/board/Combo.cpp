/*
 * Carries out on screen what ComboState decides about a run of same-coloured pairs. CheckCombo and
 * Pop each ask the state for a ComboBannerChange and hand it to Apply, which touches only the
 * parts the change sets. When one colour follows the other, the banner shrinks first and swaps its
 * variant at zero height.
 */
#include "game/cardgame/board/Combo.h"

#include "engine/tween/Tweens.h"

namespace {

std::string Count(int n) { return "x" + std::to_string(n); }

} // namespace

void Combo::Awake() {
    MonoSingleton<Combo>::Awake();
    RegisterMethod("OnEventHideShowChangeContent", [this] { OnEventHideShowChangeContent(); });
}

void Combo::OnEnable() {
    state.Reset();
    if (auto* a = animator.Get()) a->SetInteger("status", ComboState::kHidden);
}

void Combo::CheckCombo(MatchColor matchColor) { Apply(state.Check(matchColor)); }

void Combo::Pop() { Apply(state.Pop()); }

void Combo::OnEventHideShowChangeContent() {
    // RedBlack means no run is held, so there is no colour to show and both objects stay as they
    // are.
    if (state.lastMatchColor() == MatchColor::RedBlack) return;
    ShowVariant(state.lastMatchColor() == MatchColor::RedRed);
}

void Combo::ShowVariant(bool red) {
    if (auto* o = objRed.Get()) o->SetActive(red);
    if (auto* o = objBlack.Get()) o->SetActive(!red);
}

void Combo::Apply(const ComboBannerChange& change) {
    if (change.redCount)
        if (auto* t = textRedCount.Get()) t->SetText(Count(*change.redCount));
    if (change.blackCount)
        if (auto* t = textBlackCount.Get()) t->SetText(Count(*change.blackCount));
    if (change.variant != ComboBannerChange::Variant::Keep)
        ShowVariant(change.variant == ComboBannerChange::Variant::Red);
    if (change.status)
        if (auto* a = animator.Get()) a->SetInteger("status", *change.status);
    if (change.shake) Shake();
    if (change.hideShow) HideAndShow();
}

void Combo::Shake() {
    engine::Tweens::Kill(gameObject()->ref(), true);
    engine::Tweens::DOPunchScale(transform(), {0.25f, 0.25f, 0}, 0.35f, 8, 0.6f);
}

void Combo::HideAndShow() {
    engine::Tweens::Kill(gameObject()->ref(), true);
    engine::Ref<Combo> self(this);
    // The banner flattens in 0.15 s, swaps its variant while its height is 0, then grows back in
    // 0.15 s. The Ref is checked because the component may be gone by then.
    engine::Tweens::DOScaleY(transform(), 0.0f, 0.15f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        Combo* c = self.Get();
        if (!c) return;
        c->OnEventHideShowChangeContent();
        engine::Tweens::DOScaleY(c->transform(), 1.0f, 0.15f).SetEase(engine::Ease::OutBack);
    });
}
