/*
 * Runs the quest chain out of stored preferences: the current index, plus a progress count and a
 * start stamp per index. CurrentQuest keeps one quest in m_current and rebuilds it when the stored
 * index differs. State and LeftSeconds call ElapsedSeconds before they touch m_current, since that
 * call fills it. Progress reports change the stored count alone, so State reads that count and not
 * the cached copy.
 */
#include "game/liveops/QuestModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/io/Prefs.h"
#include "engine/platform/Ticks.h"
#include "game/app/DateTime.h"
#include "game/app/TickPrefs.h"

int QuestModel::CurrentIndex() const { return std::max(0, engine::Prefs::Get().GetInt(kCurrentIndexKey, 0)); }

void QuestModel::SetCurrentIndex(int index) { engine::Prefs::Get().SetInt(kCurrentIndexKey, index); }

const QuestDefinitions& QuestModel::Definitions() {
    if (!m_definitions) m_definitions = QuestDefinitions::Load();
    return *m_definitions;
}

void QuestModel::SetDefinitions(QuestDefinitions definitions) {
    m_definitions = std::move(definitions);
    m_current.reset();
}

const Quest& QuestModel::CurrentQuest() {
    const int index = CurrentIndex();
    if (!m_current || m_current->index != index) m_current = GetQuestByIndex(index);
    return *m_current;
}

// Not a pure read: asking for a quest that has no start stamp starts its timer.
Quest QuestModel::GetQuestByIndex(int index) {
    Quest q = Definitions().For(index);
    q.index = index;
    q.startTime = GetQuestStartTime(index);
    q.progress = GetQuestProgress(index);
    return q;
}

int QuestModel::GetQuestProgress(int index) const { return engine::Prefs::Get().GetInt(ProgressKey(index), 0); }

std::int64_t QuestModel::GetQuestStartTime(int index) {
    const std::string key = StartTimeKey(index);
    const engine::Ticks stored = TickPrefs::Get(key);
    const engine::Ticks now = DateTime::Now().ticks();
    if (stored != 0 && stored <= now) return stored;
    TickPrefs::Set(key, now);
    return now;
}

void QuestModel::ChangeQuestProgress(int index, int count) {
    // The floor holds for negative counts: 2 stored and a change of -5 leaves 0.
    engine::Prefs::Get().SetInt(ProgressKey(index), std::max(0, GetQuestProgress(index) + count));
}

void QuestModel::NotifyQuestNewProgress(QuestType type, int changeAmount) {
    const Quest& quest = CurrentQuest();
    if (quest.type == type) ChangeQuestProgress(quest.index, changeAmount);
}

int QuestModel::ElapsedSeconds() {
    CurrentQuest();
    const engine::Ticks now = DateTime::Now().ticks();
    // The cached start must follow the restamped one, or the difference below would be negative.
    if (now < m_current->startTime) m_current->startTime = GetQuestStartTime(m_current->index);
    return static_cast<int>(std::min<engine::Ticks>((now - m_current->startTime) / engine::kTicksPerSecond,
                                                    std::numeric_limits<int>::max()));
}

int QuestModel::LeftSeconds() {
    const int elapsed = ElapsedSeconds();
    return std::max(0, m_current->LimitSeconds() - elapsed);
}

QuestState QuestModel::State() {
    // Time is tested first, so at exactly the limit a met goal is already too late to claim.
    if (ElapsedSeconds() >= m_current->LimitSeconds()) return QuestState::TimeUp;
    return GetQuestProgress(m_current->index) >= m_current->requireCount ? QuestState::Complete : QuestState::Running;
}

std::optional<Quest> QuestModel::Claim() {
    if (State() != QuestState::Complete) return std::nullopt;
    // Copied before MoveOn, which replaces m_current.
    Quest claimed = *m_current;
    MoveOn();
    return claimed;
}

bool QuestModel::Dismiss() {
    if (State() != QuestState::TimeUp) return false;
    MoveOn();
    return true;
}

bool QuestModel::NeedsAttention() { return State() != QuestState::Running; }

void QuestModel::MoveOn() {
    SetCurrentIndex(m_current->index + 1);
    // Loads the next quest at once, so its time runs from this moment and not from its first
    // display.
    CurrentQuest();
}
