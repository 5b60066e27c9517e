#include "game/cardgame/board/CoinBonus.h"

#include <vector>

#include "engine/core/Resources.h"
#include "engine/platform/Random.h"
#include "engine/sched/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/SolitareMatchScore.h"

namespace {

void Play(const std::string& clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

} // namespace

void CoinBonus::Init() {
    transform().SetLocalScale(1.0f);
    state.Reset();
    ChangeValue();
}

void CoinBonus::AddCombo() {
    const bool full = state.Add();
    ChangeValue();
    if (full) StartCoroutine(ShowGold());
}

void CoinBonus::ClearCombo() {
    state.Clear();
    ChangeValue();
}

// An undone pair takes back the payout it made; it never pays one (stepping back onto a
// multiple of five shows a full bar but is no fifth pair).
void CoinBonus::SubtractCombo() {
    if (state.combo() <= 0) return;
    if (const int refund = state.Subtract())
        if (auto* keeper = gameScore.Get()) keeper->SetScore(keeper->Score() - refund);
    ChangeValue();
}

void CoinBonus::ResetData() {
    fillTween.Kill();
    if (auto* s = slider.Get()) s->SetFillAmount(0);
}

void CoinBonus::ChangeValue() { TweenFill(state.Fill(), kFillTime); }

void CoinBonus::TweenFill(float to, float duration) {
    fillTween.Kill();
    auto* s = slider.Get();
    if (!s) return;
    engine::Ref<engine::Image> image(s);
    fillTween = engine::Tweens::To(
        s, [image] { return image ? image->fillAmount() : 0.0f; },
        [image](float v) {
            if (image) image->SetFillAmount(v);
        },
        to, duration);
}

engine::Coroutine CoinBonus::ShowGold() {
    // Promised before the first wait, so the payout counts at the level's end even when the bar
    // is hidden before its pieces set off.
    std::vector<SolitareMatchScore::PromiseId> promises;
    if (auto* keeper = gameScore.Get())
        for (int i = 0; i < CoinBonusState::kPieces; ++i) promises.push_back(keeper->PromisePoints(CoinBonusState::kPiecePoints));
    co_await engine::WaitForSeconds(kFillTime);
    TweenFill(0, 0.5f);
    Play("begin_bonus");
    std::vector<engine::GameObject*> pieces;
    engine::GameObject* home = transform().parent() ? transform().parent()->gameObject() : nullptr;
    for (int i = 0; i < CoinBonusState::kPieces; ++i) {
        engine::GameObject* piece = engine::Resources::Instantiate(kGoldTemplate, gameObject());
        if (!piece) continue;
        piece->transform().SetLocalPosition({0, 0, -50});
        piece->transform().SetLocalScale(1.0f);
        Spin(piece);
        piece->SetParent(home, true);
        piece->SetActive(i < 5);
        pieces.push_back(piece);
    }
    for (int i = static_cast<int>(pieces.size()) - 1; i >= 0; --i)
        SendPiece(pieces[i], i, static_cast<size_t>(i) < promises.size() ? promises[i] : SolitareMatchScore::PromiseId{0});
    co_await engine::WaitForSeconds(CoinBonusState::kPieces * interval + 1);
}

void CoinBonus::Spin(engine::GameObject* piece) {
    // A flat piece turning about its upright axis: its width swings through zero and back.
    const float loop = engine::Random::Range(0.4f, 0.8f);
    engine::Tweens::DOScaleX(piece->transform(), -piece->transform().localScale().x, loop / 2)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

void CoinBonus::SendPiece(engine::GameObject* piece, int i, SolitareMatchScore::PromiseId promise) {
    engine::Ref<engine::GameObject> target = goldPos;
    engine::Ref<SolitareMatchScore> keeper = gameScore;
    const float step = interval;
    // Pieces from the sixth on appear one step apart.
    auto& timers = engine::Scheduler::Get();
    if (i >= 5) timers.After((i - 4) * step, [piece] { piece->SetActive(true); }, piece);
    // The flight is the piece's own, so it ends even if the bar is hidden meanwhile.
    timers.After(i * step, [piece, target, step] {
        engine::Tweens::Kill(piece->ref());
        const engine::GameObject* to = target.Get();
        if (!to) return;
        const engine::Vec3 end = to->transform().position() + engine::Vec3{0, 0, -5};
        engine::Tweens::DOMove(piece->transform(), end, 5 * step).SetDelay(step).SetEase(engine::Ease::InQuad);
        engine::Tweens::DOScale(piece->transform(), 0.7f, 5 * step).SetDelay(step).SetEase(engine::Ease::InQuad);
        Spin(piece);
    }, piece);
    timers.After(i * step + 6 * step, [piece, target, keeper, promise] {
        if (auto* k = keeper.Get()) k->Pay(promise);
        Play("gold_collected");
        if (const engine::GameObject* at = target.Get()) {
            engine::GameObject* parent = at->transform().parent() ? at->transform().parent()->gameObject() : nullptr;
            if (engine::GameObject* effect = engine::Resources::Instantiate(kGoldEffect, parent)) {
                effect->transform().SetPosition(at->transform().position());
                engine::GameObject::Destroy(effect, 0.5f);
            }
        }
        engine::GameObject::Destroy(piece);
    }, piece);
}
