/*
 * Draws one worker as a card and builds the objects that card consists of. Build creates the parts
 * once and stores references to them; afterwards SetWorker copies a worker in and RefreshContent
 * redraws from that copy. A refresh picks the owned or the locked view, then updates the lock and
 * selection frames, the figure of the worker's type and the optional texts. isActive and isSelect
 * are read only during a refresh, so a later change shows at the next one.
 */
#include "game/mall/management/WorkerItem.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/FloatText.h"
#include "game/app/MultiLanguage.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/MallViews.h"

using engine::GameObject;
using engine::Text;

namespace {

// Base text ids to which a rarity or type is added: rarities 0 to 3 give 267 to 270 and types 0 to
// 2 give 272 to 274, which leaves 271 for the increase text.
constexpr int kLevelText = 83, kRarityTexts = 267, kIncreaseText = 271, kKindTexts = 272;
// Frame and lock colours of common, rare, epic, legendary.
constexpr std::array<engine::Color, 4> kRarityColors = {engine::Color{0.75f, 0.75f, 0.75f, 1}, engine::Color{0.3f, 0.6f, 1, 1},
                                                        engine::Color{0.75f, 0.35f, 1, 1}, engine::Color{1, 0.7f, 0.1f, 1}};
// Indexed by the worker's type, like kFigureSprites and the figures array; a slot number counted
// from 1 completes the clip name.
constexpr std::array<const char*, 3> kAnimations = {"standy_", "cash_ready_", "idle_r2_"};
constexpr std::array<const char*, 3> kFigureSprites = {"mall_operator", "mall_clerk", "mall_porter"};

// Skips an empty reference, so a card without this label can go through the same refresh.
void SetText(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
std::string Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

} // namespace

int WorkerItem::GetUIIndex(int color, int index) { return CollectibleModel::SlotOf(color, index); }

std::string WorkerItem::TimesText(float times) { return "x" + FloatText::Write(times); }

void WorkerItem::SetWorker(const std::optional<Worker>& worker) {
    m_worker = worker;
    RefreshContent();
}

void WorkerItem::RefreshContent() {
    // Without a worker the card keeps whatever it showed before; nothing is cleared or hidden.
    if (!m_worker) return;
    const Worker& w = *m_worker;
    const bool owned = w.IsOwned();
    // The colour indexes the table unchecked, so it has to be 0 to 3.
    const engine::Color rarity = kRarityColors[static_cast<size_t>(w.color)];
    ViewShow::Set(ownedView, owned);
    ViewShow::Set(lockedView, !owned);
    if (owned) {
        // A total of 0 fills the bar instead of dividing by zero; 3 of 12 fragments give 0.25,
        // within the 0 to 1 range set in Build.
        if (engine::Slider* bar = fragmentBar.Get())
            bar->SetValueWithoutNotify(w.totalFragmentCount > 0 ? static_cast<float>(w.currentFragmentCount) / static_cast<float>(w.totalFragmentCount) : 1.0f);
        SetText(textFragments, std::to_string(w.currentFragmentCount) + "/" + std::to_string(w.totalFragmentCount));
        SetText(textLevel, Mall(kLevelText) + " " + std::to_string(w.level));
        ViewShow::Set(newTag, w.isNew);
        ViewShow::Set(activeTick, isActive);
        SetText(textTimes, TimesText(w.times));
        if (engine::Image* f = frame.Get()) f->SetColor(rarity);
    }
    // The rarity colour at 0.6 opacity lets the figure behind the lock frame show through.
    if (engine::Image* lock = lockFrame.Get()) lock->SetColor({rarity.r, rarity.g, rarity.b, 0.6f});
    ViewShow::Set(selectFrame, isSelect);
    const int slot = GetUIIndex(w.color, w.index);
    for (size_t j = 0; j < figures.size(); ++j) {
        engine::SkeletonAnimation* figure = figures[j].Get();
        if (!figure) continue;
        const bool shown = static_cast<int>(j) == w.type;
        figure->gameObject()->SetActive(shown);
        // The clip is set only when the card's parents are active too, so a card refreshed while
        // hidden needs another refresh once visible. A rare porter of index 1 has slot 5 and plays
        // idle_r2_6.
        if (shown && figure->gameObject()->activeInHierarchy())
            figure->SetAnimation(0, kAnimations[j] + std::to_string(slot + 1), true);
    }
    if (Text* kind = textKind.Get()) {
        kind->SetText(Mall(kRarityTexts + w.color) + " ");
        kind->SetColor(rarity);
    }
    const std::string what = Mall(kKindTexts + w.type);
    SetText(textContent, owned ? TimesText(w.times) + " " + what : Mall(kIncreaseText) + " " + what);
}

// --- template ----------------------------------------------------------------------------------

WorkerItem* WorkerItem::Build(GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size, bool withTexts) {
    using Ui = engine::UiBuilder;
    GameObject* card = Ui::Sliced("panel_inset", parent, pos, size, name)->gameObject();
    auto* item = card->AddComponent<WorkerItem>();
    // Children are placed from the card's centre, so these are its edges: a height of 200 gives
    // 100 and -100.
    const float top = size.y / 2, bottom = -size.y / 2;
    GameObject* select = Ui::Sliced("panel_inset", card, {0, 0}, size + engine::Vec2{10, 10}, "Select")->gameObject();
    select->GetComponent<engine::Image>()->SetColor({1, 0.85f, 0, 0.8f});
    select->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // As first sibling it is drawn before the card's other children and stays behind them; being
    // 10 larger than the card, it stands out by 5 on each side.
    select->SetAsFirstSibling();
    item->selectFrame = engine::Ref<GameObject>(select);

    // The figures stand behind both views, so owned and locked cards show who they are.
    for (size_t j = 0; j < item->figures.size(); ++j) {
        std::initializer_list<std::string> clips = {};
        engine::SkeletonAnimation* figure =
            MallViews::Figure(card, "Figure" + std::to_string(j), kFigureSprites[j], {0, 6}, {size.x * 0.55f, size.y * 0.5f}, clips);
        // These names have to match the ones RefreshContent puts together from slot + 1, hence the
        // count from 1 to kSlots.
        for (int s = 1; s <= CollectibleModel::kSlots; ++s) figure->DefineAnimation(kAnimations[j] + std::to_string(s), 1.0f);
        item->figures[j] = engine::Ref<engine::SkeletonAnimation>(figure);
    }

    GameObject* owned = Ui::Box("Owned", card, {0, 0}, size);
    engine::Image* frame = Ui::Sliced("hud_pill", owned, {0, top - 16}, {size.x - 8, 28}, "Frame");
    item->frame = engine::Ref<engine::Image>(frame);
    Text* level = Ui::Outlined(Ui::Label(frame->gameObject(), "", {0, 0}, {size.x - 12, 26}, Text::kSmallSize, engine::PaletteRole::TextOnButton));
    level->SetBestFit(true, 12);
    item->textLevel = engine::Ref<Text>(level);
    Text* times = Ui::Outlined(Ui::Label(owned, "", {size.x / 2 - 30, top - 48}, {56, 28}, Text::kSmallSize, engine::PaletteRole::TextOnButton));
    times->SetBestFit(true, 12);
    item->textTimes = engine::Ref<Text>(times);
    engine::Slider* bar = MallViews::Bar(owned, "Fragments", {0, bottom + 18}, {size.x - 12, 26});
    bar->SetRange(0, 1);
    item->fragmentBar = engine::Ref<engine::Slider>(bar);
    Text* fragments = Ui::Outlined(Ui::Label(bar->gameObject(), "", {0, 0}, {size.x - 16, 24}, 18, engine::PaletteRole::TextOnButton));
    item->textFragments = engine::Ref<Text>(fragments);
    GameObject* tag = Ui::Sliced("button_warning", owned, {-size.x / 2 + 22, top - 48}, {40, 24}, "New")->gameObject();
    Ui::Label(tag, "new", {0, 0}, {38, 22}, 14, engine::PaletteRole::TextOnButton);
    item->newTag = engine::Ref<GameObject>(tag);
    item->activeTick = engine::Ref<GameObject>(Ui::Sprite("icon_check", owned, {-size.x / 2 + 20, bottom + 48}, {32, 32}, "Active")->gameObject());
    item->ownedView = engine::Ref<GameObject>(owned);

    GameObject* locked = Ui::Box("Locked", card, {0, 0}, size);
    engine::Image* lockFrame = Ui::Sliced("panel_inset", locked, {0, 0}, size, "LockFrame");
    lockFrame->SetRaycastTarget(false);
    item->lockFrame = engine::Ref<engine::Image>(lockFrame);
    Ui::Sprite("icon_lock", locked, {0, 0}, {size.x * 0.4f, size.x * 0.4f}, "Question")->SetRaycastTarget(false);
    item->lockedView = engine::Ref<GameObject>(locked);

    // Both labels hang below the card and reach 67 under its bottom edge, so a card with texts
    // needs that much more room than its size.
    if (withTexts) {
        Text* kind = Ui::Outlined(Ui::Label(card, "", {0, bottom - 18}, {size.x + 40, 28}, Text::kSmallSize, engine::PaletteRole::TextOnButton));
        item->textKind = engine::Ref<Text>(kind);
        Text* content = Ui::Label(card, "", {0, bottom - 50}, {size.x + 160, 34}, 20, engine::PaletteRole::TextOnPanel);
        content->SetWrap(true);
        item->textContent = engine::Ref<Text>(content);
    }
    return item;
}
