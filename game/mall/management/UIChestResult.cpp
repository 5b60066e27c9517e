/*
 * Shows the collectible workers of one kind at a time, the details of the selected card and the
 * waiting chests, under a lock until enough floors are open. Two fields decide what is seen:
 * currentIndex is the kind, and currentSelect the chosen slot, or -1 for none. Handlers that
 * change these or the model then call RefreshContent, which repaints the whole panel from the
 * models. Register builds the widgets and binds each button to its handler.
 */
#include "game/mall/management/UIChestResult.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestPicture.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/management/WorkerItem.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kKindTitles = 280;  // 280 elevator, 281 floor, 282 warehouse
constexpr int kLevelText = 83, kCollectiblesText = 304, kLockedText = 305, kActivateText = 275;
constexpr engine::Vec2 kBodySize{700, 1180};
constexpr engine::Vec2 kCardSize{118, 170};

} // namespace

void UIChestResult::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIChestResult::OnExit() {
    UIBasePanel::OnExit();
    // Only the selection is dropped; the kind stays, so the panel opens again on the same page
    // with no card chosen.
    currentSelect = -1;
}

void UIChestResult::OnPause() { ViewShow::Set(particle, false); }

// Another panel may have opened chests or changed workers meanwhile, so coming back repaints
// everything and not just the particle.
void UIChestResult::OnResume() {
    ViewShow::Set(particle, true);
    RefreshContent();
}

void UIChestResult::RefreshContent() {
    // The overlay only covers the panel; the content beneath is still painted in full.
    ViewShow::Set(lockedOverlay, FloorStoreOpenMananger::openLayerCount < kUnlockFloors);
    // None when no chest is waiting. Otherwise the count and the picture below are those of this
    // one kind, not of all the chests together.
    const std::optional<ChestType> best = ChestModel::Instance().BestKindWithChest();
    ViewShow::Set(chestArea, best.has_value());
    ViewShow::Set(chestArrow, best.has_value());
    if (best) {
        // The mark stays until the first tap on the open button writes 1 to the preference. It is
        // a child of the chest area, so without a chest it is hidden along with it.
        ViewShow::Set(chestGuide, engine::Prefs::Get().GetInt(kGuideKey, 0) != 1);
        if (Text* t = textChestCount.Get()) t->SetText(std::to_string(ChestModel::Instance().GetChestCount(*best)));
        ChestPicture::Apply(imageChest.Get(), *best);
    }
    if (Text* t = textTitle.Get()) t->SetText(MultiLanguage::GetLanguageStringById(kKindTitles + currentIndex));
    // The pages do not wrap round: the left button is disabled on the first kind and the right one
    // on the last.
    if (engine::Button* b = buttonLeft.Get()) b->SetInteractable(currentIndex != 0);
    if (engine::Button* b = buttonRight.Get()) b->SetInteractable(currentIndex != CollectibleModel::kKinds - 1);
    const int active = CollectibleModel::GetActive(currentIndex);
    ViewShow::Set(bottomArea, currentSelect >= 0);
    if (currentSelect >= 0) {
        const std::optional<Worker> selected = CollectibleModel::GetWorkerAt(currentIndex, currentSelect);
        // A slot may hold no worker at all. Owned is true only if there is one, which is what lets
        // the level text below read selected->level.
        const bool owned = selected && selected->IsOwned();
        if (WorkerItem* card = selectedItem.Get()) {
            card->isActive = currentSelect == active;
            // The large card does not carry the selection mark, which belongs to the card in the
            // grid.
            card->isSelect = false;
            card->SetWorker(selected);
        }
        if (Text* t = textSelectedLevel.Get()) {
            t->gameObject()->SetActive(owned);
            if (owned) t->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " + std::to_string(selected->level));
        }
        if (engine::Button* b = buttonActivate.Get()) {
            b->gameObject()->SetActive(owned);
            // The active card keeps its button on view but disabled; a card that is not owned has
            // no button.
            b->SetInteractable(currentSelect != active);
        }
    }
    // Every slot is painted again, not just the changed one, so the marks of the card selected or
    // active before go away too.
    for (int i = 0; i < CollectibleModel::kSlots; ++i) {
        WorkerItem* card = items[static_cast<size_t>(i)].Get();
        if (!card) continue;
        card->isSelect = i == currentSelect;
        card->isActive = i == active;
        card->SetWorker(CollectibleModel::GetWorkerAt(currentIndex, i));
    }
}

// Takes the new mark off every card of the kind now shown. It reads currentIndex, so it has to run
// before the page changes.
void UIChestResult::ClearNewTag() {
    for (int slot = 0; slot < CollectibleModel::kSlots; ++slot) {
        std::optional<Worker> w = CollectibleModel::GetWorkerAt(currentIndex, slot);
        if (!w || !w->isNew) continue;
        w->isNew = false;
        // The worker here is a local copy, so the cleared mark lasts only if it is written back,
        // under the worker's own type, colour and index.
        CollectibleModel::WorkManSerialize(*w, w->type, w->color, w->index);
    }
}

void UIChestResult::OnButtonLeftTape() {
    UISound::ButtonTaped();
    if (currentIndex > 0) {
        // Leaving the page counts as having seen its cards, so the marks are cleared while
        // currentIndex still names the old kind.
        ClearNewTag();
        // The slot number would otherwise select an unrelated card of the next kind.
        currentSelect = -1;
        --currentIndex;
    }
    RefreshContent();
}

void UIChestResult::OnButtonRightTaped() {
    UISound::ButtonTaped();
    if (currentIndex < CollectibleModel::kKinds - 1) {
        // The same order as for the left button: clear the marks, drop the selection, then change
        // the page.
        ClearNewTag();
        currentSelect = -1;
        ++currentIndex;
    }
    RefreshContent();
}

void UIChestResult::OnButtonItemTaped(int slot) {
    UISound::ButtonTaped();
    if (slot < 0 || slot >= CollectibleModel::kSlots) return;
    // A slot without an owned worker can be selected as well; the bottom area then appears without
    // level text and activate button.
    currentSelect = slot;
    std::optional<Worker> w = CollectibleModel::GetWorkerAt(currentIndex, slot);
    // Looking at a card takes away only its own new mark; the others on the page keep theirs until
    // the page is left.
    if (w && w->isNew) {
        w->isNew = false;
        CollectibleModel::WorkManSerialize(*w, w->type, w->color, w->index);
    }
    RefreshContent();
}

void UIChestResult::OnButtonUnselectTaped() {
    UISound::ButtonTaped();
    // With -1 the refresh hides the bottom area and no grid card is marked as selected.
    currentSelect = -1;
    RefreshContent();
}

void UIChestResult::OnButtonActivateTaped() {
    UISound::ButtonTaped();
    // Ownership is not asked here, because RefreshContent shows the button only for an owned card.
    if (currentSelect >= 0) CollectibleModel::SetActive(currentIndex, currentSelect);
    RefreshContent();
}

void UIChestResult::OnButtonOpenChestTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
    // Ends the hint for good: the refresh that follows hides the guide mark, and later visits read
    // the stored 1.
    engine::Prefs::Get().SetInt(kGuideKey, 1);
    RefreshContent();
}

void UIChestResult::OnButtonBuyChestTaped() {
    UISound::ButtonTaped();
    // Nothing on this panel has changed yet, so there is no refresh here; OnResume repaints it on
    // the way back.
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}

void UIChestResult::OnButtonInfoTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIChestInfo);
}

// --- template ----------------------------------------------------------------------------------

void UIChestResult::Register() {
    PanelTemplate::Register<UIChestResult>(UIPanelType::UIChestResult, [](UIChestResult& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        panel.textTitle = engine::Ref<Text>(PanelTemplate::Title(body));
        PanelTemplate::CloseButton(body, panel);
        engine::Ref<UIChestResult> owner(&panel);
        // Turns a handler without arguments into a button callback. The callback holds a Ref, so
        // it does nothing once the panel is gone.
        auto on = [owner](void (UIChestResult::*h)()) {
            return [owner, h] {
                if (UIChestResult* p = owner.Get()) (p->*h)();
            };
        };
        const float top = kBodySize.y / 2;
        PanelTemplate::MallText(PanelTemplate::Line(body, "", {0, top - 130}, {400, 44}, Text::kBodySize), kCollectiblesText);
        engine::Button* left = PanelTemplate::Button(body, "button_secondary", "<", {-kBodySize.x / 2 + 70, top - 130}, {88, 88},
                                                     on(&UIChestResult::OnButtonLeftTape));
        engine::Button* right = PanelTemplate::Button(body, "button_secondary", ">", {kBodySize.x / 2 - 70, top - 130}, {88, 88},
                                                      on(&UIChestResult::OnButtonRightTaped));
        panel.buttonLeft = engine::Ref<engine::Button>(left);
        panel.buttonRight = engine::Ref<engine::Button>(right);
        PanelTemplate::IconButton(body, "icon_help", {kBodySize.x / 2 - 70, top - 220}, {64, 64}, on(&UIChestResult::OnButtonInfoTaped));

        // Ten cards a kind: the four common, three rare, two epic and the legendary one.
        for (int i = 0; i < CollectibleModel::kSlots; ++i) {
            // Two rows of five with steps of 130 across and 190 down: card 0 lies at (-260, 280)
            // and card 7 at (0, 90).
            const engine::Vec2 pos{(static_cast<float>(i % 5) - 2) * (kCardSize.x + 12), top - 310 - static_cast<float>(i / 5) * (kCardSize.y + 20)};
            WorkerItem* card = WorkerItem::Build(body, "Worker" + std::to_string(i), pos, kCardSize, false);
            // The handler needs the slot number, which the helper above cannot pass on, so each
            // card gets a callback of its own.
            card->gameObject()->AddComponent<engine::Button>()->onClick.Add(card, [owner, i] {
                if (UIChestResult* p = owner.Get()) p->OnButtonItemTaped(i);
            });
            panel.items[static_cast<size_t>(i)] = engine::Ref<WorkerItem>(card);
        }

        GameObject* bottom = Ui::Sliced("panel_inset", body, {0, -150}, {kBodySize.x - 60, 250}, "Bottom")->gameObject();
        WorkerItem* selected = WorkerItem::Build(bottom, "Selected", {-200, 20}, kCardSize, true);
        panel.selectedItem = engine::Ref<WorkerItem>(selected);
        Text* level = PanelTemplate::Line(bottom, "", {110, 70}, {300, 44}, Text::kBodySize);
        panel.textSelectedLevel = engine::Ref<Text>(level);
        engine::Button* activate = PanelTemplate::Button(bottom, "button_primary", MultiLanguage::GetLanguageStringById(kActivateText),
                                                         {110, -20}, {260, 90}, on(&UIChestResult::OnButtonActivateTaped));
        activate->gameObject()->SetName("buttonActivate");
        panel.buttonActivate = engine::Ref<engine::Button>(activate);
        PanelTemplate::IconButton(bottom, "icon_close", {kBodySize.x / 2 - 70, 90}, {56, 56}, on(&UIChestResult::OnButtonUnselectTaped));
        panel.bottomArea = engine::Ref<GameObject>(bottom);

        GameObject* chests = Ui::Box("Chests", body, {0, -top + 150}, {kBodySize.x, 200});
        PanelTemplate::Button(chests, "button_secondary", "", {-170, 0}, {180, 150}, on(&UIChestResult::OnButtonBuyChestTaped));
        Ui::Sprite("icon_shop", chests, {-170, 10}, {80, 80}, "Shop")->SetRaycastTarget(false);
        // Holds all that makes sense only with a waiting chest, so RefreshContent can hide the
        // button, picture, count and guide mark in one go.
        GameObject* area = Ui::Box("ChestArea", chests, {120, 0}, {260, 180});
        engine::Button* open = PanelTemplate::Button(area, "button_primary", "", {0, 0}, {200, 160}, on(&UIChestResult::OnButtonOpenChestTaped));
        open->gameObject()->SetName("buttonOpenChest");
        engine::Image* chest = Ui::Sprite("icon_chest", area, {0, 8}, {110, 110}, "Chest");
        // The picture, like the shop icon above, lies on top of a button and must let taps
        // through.
        chest->SetRaycastTarget(false);
        panel.imageChest = engine::Ref<engine::Image>(chest);
        Text* count = Ui::Outlined(Ui::Label(area, "", {70, -60}, {70, 40}, Text::kBodySize, engine::PaletteRole::TextOnButton));
        panel.textChestCount = engine::Ref<Text>(count);
        panel.chestArea = engine::Ref<GameObject>(area);
        // The arrow hangs on the outer box and not on the chest area, which is why RefreshContent
        // switches it separately.
        panel.chestArrow = engine::Ref<GameObject>(Ui::Sprite("icon_arrow_down", chests, {120, 110}, {48, 48}, "Arrow")->gameObject());
        panel.chestGuide = engine::Ref<GameObject>(Ui::Sprite("icon_star", area, {-80, 60}, {44, 44}, "Guide")->gameObject());
        panel.particle = engine::Ref<GameObject>(Ui::Sprite("icon_star", body, {kBodySize.x / 2 - 60, -top + 260}, {40, 40}, "Particle")->gameObject());

        // Created last so that it is drawn over the other widgets. It reaches from y = -560 to
        // 480, which leaves the top 110 units of the body with the title free.
        GameObject* locked = Ui::Sliced("panel_inset", body, {0, -40}, {kBodySize.x - 40, kBodySize.y - 140}, "Locked")->gameObject();
        locked->GetComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.3f, 0.85f});
        Ui::Sprite("icon_lock", locked, {0, 80}, {140, 140}, "Lock");
        Text* lockedText = Ui::Outlined(Ui::Label(locked, "", {0, -80}, {560, 120}, Text::kBodySize, engine::PaletteRole::TextOnButton));
        lockedText->SetWrap(true);
        PanelTemplate::MallText(lockedText, kLockedText);
        panel.lockedOverlay = engine::Ref<GameObject>(locked);
    });
}
