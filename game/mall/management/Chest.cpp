/*
 * Turns an unopened chest into a saved record and back, with its card groups nested as records of
 * their own. ToRecord and FromRecord meet only through the field names declared in RecordClass, so
 * the three have to change together.
 */
#include "game/mall/management/Chest.h"

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"

using engine::NrbfType;

int Chest::TotalCards() const {
    int total = 0;
    for (const Cards& c : ListCards) total += c.count;
    return total;
}

const std::shared_ptr<const engine::NrbfClass>& Chest::RecordClass() {
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Chest",
        {{"type", NrbfType::Int32()}, {"ListCards", NrbfType::List(NrbfType::Record(Cards::RecordClass()))}});
    return cls;
}

engine::NrbfRecord Chest::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("type", type);
    engine::NrbfList cards(NrbfType::Record(Cards::RecordClass()));
    cards.Reserve(ListCards.size());
    for (const Cards& c : ListCards) cards.Add(engine::NrbfValue(c.ToRecord()));
    r.Set("ListCards", engine::NrbfValue(std::move(cards)));
    return r;
}

// A record without a card list is rejected as a whole, while a list entry that is not a record is
// dropped silently, so a damaged chest can come back with fewer groups.
std::optional<Chest> Chest::FromRecord(const engine::NrbfRecord& r) {
    const engine::NrbfList* cards = r.GetList("ListCards");
    if (!cards) return std::nullopt;
    Chest chest;
    chest.type = r.GetInt("type");
    for (const engine::NrbfValue& item : cards->Items()) {
        if (const engine::NrbfRecord* c = item.AsRecord()) chest.ListCards.push_back(Cards::FromRecord(*c));
    }
    return chest;
}
