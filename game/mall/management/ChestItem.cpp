/*
 * Shows one granted card group as a small stack of worker cards with a count and a level-up arrow.
 * Register stores a builder under the template name, which creates the objects and fills the refs;
 * SetCards then writes the outcome of a grant into them. It only reads that outcome and changes no
 * saved data.
 */
#include "game/mall/management/ChestItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/management/WorkerItem.h"

namespace {
constexpr engine::Vec2 kCardSize{110, 160};
} // namespace

void ChestItem::SetCards(const ChestModel::OpenedGroup& group) {
    // Both cards behind the front one switch together, so a group of 2 and a group of 50 show the
    // same stack.
    for (size_t i = 1; i < cards.size(); ++i)
        if (WorkerItem* c = cards[i].Get()) c->gameObject()->SetActive(group.cards.count >= 2);
    if (engine::Text* t = textCount.Get()) t->SetText("+" + std::to_string(group.cards.count));
    // A worker without an earlier record counts as level 0, so a first grant that leaves it at
    // level 1 shows the arrow.
    const int before = group.before ? group.before->level : 0;
    if (engine::GameObject* arrow = levelUp.Get()) arrow->SetActive(group.after.level > before);
    // The stored record keeps its new tag for the collectibles; this copy only shows.
    Worker shown = group.after;
    shown.isNew = false;
    for (const engine::Ref<WorkerItem>& c : cards)
        if (WorkerItem* card = c.Get()) card->SetWorker(shown);
}

void ChestItem::Register() {
    engine::Resources::Register(kTemplate, [](engine::GameObject* parent) {
        using Ui = engine::UiBuilder;
        engine::GameObject* root = Ui::Box("ChestItem", parent, {0, 0}, kCardSize);
        auto* item = root->AddComponent<ChestItem>();
        // Back to front, so the first card is drawn on top.
        for (int i = 2; i >= 0; --i) {
            // Card 0 sits at the origin, card 1 at (6, -6) and card 2 at (12, -12).
            const float shift = static_cast<float>(i) * 6;
            WorkerItem* card = WorkerItem::Build(root, "Card" + std::to_string(i), {shift, -shift}, kCardSize, false);
            item->cards[static_cast<size_t>(i)] = engine::Ref<WorkerItem>(card);
        }
        engine::Text* count = Ui::Outlined(Ui::Label(root, "", {0, -kCardSize.y / 2 - 20}, {kCardSize.x, 34}, engine::Text::kBodySize,
                                                     engine::PaletteRole::TextOnButton));
        item->textCount = engine::Ref<engine::Text>(count);
        item->levelUp = engine::Ref<engine::GameObject>(Ui::Sprite("icon_arrow_up", root, {kCardSize.x / 2 - 8, kCardSize.y / 2 - 8}, {40, 40}, "LevelUp")->gameObject());
        return root;
    });
}
