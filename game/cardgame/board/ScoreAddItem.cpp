/*
 * Shows a pair's points and flies them to the counter. OnScoreReadyToMove sends off the digits and
 * shadows on separate curved paths, and AddScore then pays the keeper's promise.
 */
#include "game/cardgame/board/ScoreAddItem.h"

#include "engine/tween/Tweens.h"

using engine::Vec3;

void ScoreAddItem::Awake() {
    // The names are looked up as strings by the label's animation event and by Invoke below, so
    // they must match exactly.
    RegisterMethod("OnScoreReadyToMove", [this] { OnScoreReadyToMove(); });
    RegisterMethod("AddScore", [this] { AddScore(); });
}

void ScoreAddItem::SetScore(int value) {
    score = value;
    const std::string digits = std::to_string(value);
    if (auto* t = textScore.Get()) t->SetText(digits);
    for (const auto& s : textShadows)
        if (auto* t = s.Get()) t->SetText(digits);
}

void ScoreAddItem::OnScoreReadyToMove() {
    int i = 0;
    if (auto* t = textScore.Get()) Fly(*t, i);
    for (const auto& s : textShadows) {
        ++i;
        if (auto* t = s.Get()) Fly(*t, i);
    }
    // The root outlives the flight by 0.245 s, so AddScore still runs on it. It is invoked even
    // when there is no end position to fly to.
    engine::GameObject::Destroy(gameObject(), kFlight + 0.245f);
    Invoke("AddScore", kFlight);
}

void ScoreAddItem::Fly(engine::Text& mover, int i) {
    engine::GameObject* end = transformEndPos.Get();
    if (!end) return;
    engine::GameObject* obj = mover.gameObject();
    // Start and end need a common parent for their local positions to be comparable.
    obj->SetParent(end->transform().parent() ? end->transform().parent()->gameObject() : nullptr, true);
    const Vec3 p0 = obj->transform().localPosition();
    const Vec3 p3 = end->transform().localPosition();
    const float d = p0.x - p3.x;
    // From (0, 0) to (100, 500), d is -100 and h is 200, so the control points are (25, 200) and
    // (75, 300).
    const float h = (p3.y - p0.y) * 2 / 5;
    const Vec3 p1{p0.x - 0.25f * d, p0.y + h, 0};
    const Vec3 p2{p3.x + 0.25f * d, p3.y - h, 0};
    engine::Tweens::DOLocalPath(obj->transform(), {p1, p2, p3}, kFlight).SetDelay(i * kShadowLag);
    // The digits stop where the shadows stop, the shadows just after.
    engine::GameObject::Destroy(obj, i == 0 ? kFlight + 0.01f : i * kShadowLag + kFlight);
}

void ScoreAddItem::AddScore() {
    if (auto* keeper = solitareMatchScore.Get()) keeper->Pay(promise);
}
