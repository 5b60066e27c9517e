/*
 * Turns XML text into a fixed table of quest definitions and answers which of them a place in the
 * endless quest chain plays. Each entry is read on its own, so a bad one is logged and leaves its
 * slot empty without spoiling the others. A final pass then records for each slot which filled
 * slot stands in for it, and lookups go through that record. Whichever way the table is filled,
 * that pass has to come last.
 */
#include "game/liveops/QuestDefinitions.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/io/Xml.h"
#include "game/app/DecimalText.h"

namespace {

struct RewardWord {
    std::string_view word;
    GameItem item;
};

// The asset's words are not always the item names: "Joker" gives Wild, while "Add1Joker" gives
// AddJoker. Apart from surrounding blanks the match is exact, including upper and lower case.
constexpr RewardWord kRewardWords[] = {
    {"Coins", GameItem::Coins},         {"Life", GameItem::Lives},          {"Joker", GameItem::Wild},
    {"Add5Card", GameItem::Add5Cards},  {"Add3Card", GameItem::Add3Cards},  {"Fireworks", GameItem::Fireworks},
    {"Turnover", GameItem::Turnover},   {"Add1Joker", GameItem::AddJoker},  {"Points", GameItem::Points},
    {"Undo", GameItem::Undo},
};

std::optional<GameItem> RewardFromWord(std::string_view word) {
    word = DecimalText::Trim(word);
    for (const RewardWord& w : kRewardWords)
        if (w.word == word) return w.item;
    return std::nullopt;
}

// Only logs; the caller must still return nothing for the slot to stay empty.
void Skip(int slot, const std::string& why) {
    engine::Log::Error("Quest asset: definition Quest" + std::to_string(slot) + " " + why + "; it is skipped");
}

// A whole number of at least 1 from the element `name`, or none (logged).
std::optional<int> Positive(const engine::XmlNode& def, const char* name, int slot) {
    const engine::XmlNode node = def.Child(name);
    if (!node) {
        Skip(slot, std::string("has no ") + name);
        return std::nullopt;
    }
    const std::optional<int> value = DecimalText::ParseInt(node.Text());
    // The empty case is tested first because the value may be read only when parsing gave one.
    // Text such as "abc" and numbers such as 0 or -5 end in the same message.
    if (!value || *value < 1) {
        Skip(slot, std::string("has ") + name + " \"" + node.Text() + "\", not a whole number of at least 1");
        return std::nullopt;
    }
    return value;
}

// Stops at the first thing wrong, so an entry with several defects logs one of them per load.
// `startTime` and `progress` keep their zero defaults, since they belong to a running quest and
// not to its definition.
std::optional<Quest> ReadDefinition(const engine::XmlNode& root, int slot) {
    const engine::XmlNode def = root.Child("Quest" + std::to_string(slot));
    if (!def) {
        Skip(slot, "is missing");
        return std::nullopt;
    }
    const engine::XmlNode typeNode = def.Child("QuestType");
    const std::optional<QuestType> type = typeNode ? QuestTypeFromText(typeNode.Text()) : std::nullopt;
    // A missing element and an unknown word both arrive here as an empty `type`; the node itself
    // tells which message to log.
    if (!type) {
        Skip(slot, typeNode ? "names the unknown quest kind \"" + typeNode.Text() + "\"" : "has no QuestType");
        return std::nullopt;
    }
    const engine::XmlNode bonusNode = def.Child("BonusType");
    const std::optional<GameItem> reward = bonusNode ? RewardFromWord(bonusNode.Text()) : std::nullopt;
    if (!reward) {
        Skip(slot, bonusNode ? "names the unknown reward \"" + bonusNode.Text() + "\"" : "has no BonusType");
        return std::nullopt;
    }
    const std::optional<int> time = Positive(def, "Time", slot);
    if (!time) return std::nullopt;
    const std::optional<int> count = Positive(def, "Count", slot);
    if (!count) return std::nullopt;
    const std::optional<int> value = Positive(def, "BonusValue", slot);
    if (!value) return std::nullopt;
    Quest q;
    q.index = slot;
    q.type = *type;
    q.time = *time;
    q.requireCount = *count;
    q.rewardType = *reward;
    q.rewardCount = *value;
    return q;
}

} // namespace

// The values follow the field order of Quest, so a field added or moved there shifts their meaning
// here. The 120 is in minutes.
const Quest QuestDefinitions::kFallback{0, QuestType::PlayGames, 120, 3, GameItem::Coins, 50, 0, 0};

QuestDefinitions QuestDefinitions::Load() {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::TextAssets::Load(kAsset);
    if (!bytes) {
        engine::Log::Error("Quest asset: \"Quest\" is missing; every quest plays the fallback");
        // Goes through Of with an empty list, not a bare object, so that Resolve still runs and
        // marks each slot as having no definition.
        return Of({});
    }
    // The view borrows the loaded bytes, which stay alive until Parse has returned. The length is
    // passed along, so the data needs no terminating zero.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

QuestDefinitions QuestDefinitions::Parse(std::string_view xml) {
    QuestDefinitions defs;
    engine::IoResult<engine::XmlDocument> doc = engine::Xml::Parse(xml);
    const engine::XmlNode root = doc ? doc.value().SelectOne("/QuestData") : engine::XmlNode();
    if (!root) {
        engine::Log::Error(doc ? "Quest asset: no QuestData element; every quest plays the fallback"
                               : "Quest asset: unreadable (" + doc.error() + "); every quest plays the fallback");
    } else {
        for (int slot = 0; slot < kCount; ++slot) defs.m_slots[slot] = ReadDefinition(root, slot);
    }
    // Runs for an unreadable document too: `m_resolved` starts as zeros, which would send lookups
    // to slot 0 even though it is empty.
    defs.Resolve();
    return defs;
}

QuestDefinitions QuestDefinitions::Of(const std::vector<Quest>& quests) {
    QuestDefinitions defs;
    for (size_t i = 0; i < quests.size() && i < kCount; ++i) {
        defs.m_slots[i] = quests[i];
        // The position in the list replaces whatever index the caller's quest carried.
        defs.m_slots[i]->index = static_cast<int>(i);
    }
    defs.Resolve();
    return defs;
}

// Searches forward from each slot, beginning with the slot itself, and wraps at the end. If 5 and
// 6 are empty and 7 is filled, both play 7; an empty 31 continues at 0.
void QuestDefinitions::Resolve() {
    if (UsableCount() == 0) engine::Log::Error("Quest asset: no usable definition; every quest plays the fallback");
    for (int slot = 0; slot < kCount; ++slot) {
        m_resolved[slot] = kNone;
        for (int step = 0; step < kCount; ++step) {
            const int candidate = (slot + step) % kCount;
            if (m_slots[candidate]) {
                m_resolved[slot] = candidate;
                break;
            }
        }
    }
}

const Quest& QuestDefinitions::For(int index) const {
    // The remainder of a negative number is negative in C++, so 32 is added and the remainder
    // taken again: -1 gives 31, and 33 gives 1.
    const int slot = ((index % kCount) + kCount) % kCount;
    const int resolved = m_resolved[slot];
    // The reference points into this object or at the static fallback, so it must not outlive the
    // table. Its `index` is that of the slot it was read from, not the chain place asked for.
    return resolved == kNone ? kFallback : *m_slots[resolved];
}

int QuestDefinitions::UsableCount() const {
    int n = 0;
    for (const std::optional<Quest>& q : m_slots) n += q ? 1 : 0;
    return n;
}
