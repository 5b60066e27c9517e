/*
 * Turns matched pairs into points, sounds and combo steps, and takes them back on undo. AddScore
 * records the match in ScoreAddModel, then shows a label that carries a promise of the points; the
 * score itself rises only when Pay or SettlePending redeems that promise. The pairs list runs
 * parallel to the model's matches, so TakeBackLastMatch can pop both together.
 */
#include "game/cardgame/board/SolitareMatchScore.h"

#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/cardgame/board/Combo.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/ScoreAddItem.h"
#include "game/cardgame/board/ScoreAddItemTemplate.h"
#include "game/cardgame/board/ScoreAddModel.h"

namespace {

void Play(const std::string& clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

} // namespace

void SolitareMatchScore::Awake() {
    // The name must stay the same as the string PlaySound gives to Invoke.
    RegisterMethod("PlayPerfectScoreSound", [this] { PlayPerfectScoreSound(); });
}

void SolitareMatchScore::OnEnable() {
    // Emptying pending makes promises from an earlier run worthless: Pay finds no entry for their
    // ids.
    pairs.clear();
    pending.clear();
    SetScore(0);
    ScoreAddModel::Instance().Reset();
}

// Score changes in this code go through here, which keeps the text and both level data values
// equal to the score, even when there is no text to show it.
void SolitareMatchScore::SetScore(int value) {
    score = value;
    if (auto* t = textScore.Get()) t->SetText(std::to_string(score));
    auto& levels = LevelDataManager::Instance();
    levels.SetCurrentScore(score);
    levels.SetCurrentPoints(score);
}

void SolitareMatchScore::AddScore(CardKind firstSelectCard, CardKind secondSelectCard, engine::Vec3 pos) {
    ScoreAddModel& model = ScoreAddModel::Instance();
    model.PushMatch(firstSelectCard, secondSelectCard);
    // Added before the early return, so a pair that scores nothing also has an entry and undo
    // removes the right one.
    ScoredPair& pair = pairs.emplace_back();
    if (ScoreAddModel::ScoresNothing(model.matchType)) return;
    pair.scored = true;
    ShowLabel(pos);
    PlaySound();
    const MatchColor colour = ScoreAddModel::ColorOf(model.matchType);
    // The delayed call keeps an index, since later pairs can make the vector reallocate and leave
    // a reference dangling.
    const size_t at = pairs.size() - 1;
    pair.comboStep = engine::Tweens::DelayedCall(this, kComboDelay, [this, at, colour] {
        // From here on an undo has to pop the combo instead of killing the delayed call.
        if (at < pairs.size()) pairs[at].stepped = true;
        if (auto* c = combo.Get()) c->CheckCombo(colour);
    });
}

void SolitareMatchScore::ShowLabel(engine::Vec3 pos) {
    const ScoreAddModel& model = ScoreAddModel::Instance();
    const char* path = ScoreAddItemTemplate::PathFor(model.matchType);
    engine::GameObject* obj = path ? engine::Resources::Instantiate(path, gameObject()) : nullptr;
    auto* item = obj ? obj->GetComponent<ScoreAddItem>() : nullptr;
    if (!item) return;
    obj->SetName("scoreAddItem");
    if (const int id = ScoreAddItemTemplate::ColourTextId(model.matchType))
        if (auto* t = item->textColor.Get()) t->SetText(MultiLanguageSolitaire::GetLanguageStringById(id));
    obj->transform().SetLocalPosition(pos);
    obj->transform().SetLocalScale(1.2f);
    item->SetScore(model.matchScore);
    item->transformEndPos = textScore.Get() ? textScore->gameObject()->ref() : engine::Ref<engine::GameObject>();
    item->solitareMatchScore = engine::Ref<SolitareMatchScore>(this);
    // The label holds only the id; the amount stays in pending, where SettlePending can pay it
    // before the label does.
    item->promise = PromisePoints(model.matchScore);
}

void SolitareMatchScore::PlaySound() {
    const ScoreAddModel& model = ScoreAddModel::Instance();
    // Relies on the order of MatchType: values up to RedAgain play a numbered clip, so a
    // comboIndex of 3 plays "combo3".
    if (static_cast<int>(model.matchType) <= static_cast<int>(MatchType::RedAgain)) {
        Play("combo" + std::to_string(model.comboIndex));
    } else if (ScoreAddModel::IsPerfect(model.matchType)) {
        Play("perfect");
        Invoke("PlayPerfectScoreSound", kComboDelay);
    }
}

void SolitareMatchScore::PlayPerfectScoreSound() { Play("perfect_score"); }

// Gives back the points taken off, or 0 when the model has no match left.
int SolitareMatchScore::TakeBackLastMatch() {
    MatchType type{};
    int points = 0;
    if (!ScoreAddModel::Instance().PopMatch(type, points)) return 0;
    if (!pairs.empty()) {
        ScoredPair pair = std::move(pairs.back());
        pairs.pop_back();
        if (pair.stepped) {
            if (auto* c = combo.Get()) c->Pop();
        } else {
            pair.comboStep.Kill();
        }
    }
    // A promise still pending is left alone, so the score may dip for a while: at 500 with 100
    // pending, undoing that match gives 400, and the later Pay restores 500.
    SetScore(score - points);
    return points;
}

SolitareMatchScore::PromiseId SolitareMatchScore::PromisePoints(int points) {
    const PromiseId id = nextPromise++;
    pending[id] = points;
    return id;
}

void SolitareMatchScore::Pay(PromiseId id) {
    const auto it = pending.find(id);
    if (it == pending.end()) return;
    const int points = it->second;
    // Erased so that each promise is paid at most once; an unknown or already settled id does
    // nothing.
    pending.erase(it);
    SetScore(score + points);
}

// Pays all open promises in one step. Labels that arrive afterwards find their ids gone and add
// nothing.
void SolitareMatchScore::SettlePending() {
    int total = 0;
    for (const auto& [id, points] : pending) total += points;
    pending.clear();
    if (total != 0) SetScore(score + total);
}

int SolitareMatchScore::PendingPoints() const {
    int total = 0;
    for (const auto& [id, points] : pending) total += points;
    return total;
}
