#include "game/cardgame/progression/BoosterItemSolitaireMatch.h"

#include "engine/core/Log.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/Utility.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIAddMoves.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.Get()) o->SetActive(on);
}

} // namespace

void BoosterItemSolitaireMatch::Awake() {
    if (auto* b = buttonBooster.Get()) b->onClick.Add(this, [this] { OnButtonBoosterTyped(); });
}

void BoosterItemSolitaireMatch::OnEnable() {
    BoosterModel& model = BoosterModel::Instance();
    if (isInGameUse) {
        model.SetChecked(type, false);
        Show(objUIMask, false);
    }
    changed = model.OnChangeBoosterType.Subscribe([this] { OnBoosterChanged(); });
    received = model.actionAddCountOrTime.Subscribe([this] { RefreshContent(); });
    if (type == BoosterType::Undo) {
        undoPermission = SolitaireMatchUndo::canUndoChanged.Subscribe([this] { RefreshButtonEnable(); });
        undoStack = SolitaireMatchUndo::actionChange.Subscribe([this] { RefreshButtonEnable(); });
    }
    RefreshContent();
}

void BoosterItemSolitaireMatch::OnDisable() {
    changed.Reset();
    received.Reset();
    undoPermission.Reset();
    undoStack.Reset();
}

void BoosterItemSolitaireMatch::SetUsable(bool usable, bool grey) {
    if (auto* b = buttonBooster.Get()) b->SetInteractable(usable);
    if (auto* img = booterItemsImage.Get()) img->SetColor(grey ? engine::Color(0.55f, 0.55f, 0.55f, 1) : engine::Color::White());
}

void BoosterItemSolitaireMatch::RefreshContent() {
    BoosterModel& model = BoosterModel::Instance();
    if (!model.IsUnLocked(type)) {
        SetUsable(false, true);
        Show(objUnlimited, false);
        Show(haveBooster, false);
        Show(noBoooster, false);
        return;
    }
    const int unlimited = model.GetUnlimitedLeftTime(type);
    const int count = model.GetCount(type);
    Show(objUnlimited, unlimited >= 1);
    Show(haveBooster, unlimited < 1 && count > 0);
    Show(noBoooster, unlimited < 1 && count <= 0);
    if (unlimited >= 1) {
        if (auto* t = textUnlimitedTime.Get()) t->SetText(Utility::GetTimeSting(static_cast<float>(unlimited)));
        SetUsable(false, false);
        return;
    }
    SetUsable(true, false);
    if (count > 0) {
        if (auto* t = textHaveCount.Get())
            t->SetText((type == BoosterType::Undo ? "X" : "") + std::to_string(count));
    } else {
        if (auto* t = textNoPrice.Get()) t->SetText(std::to_string(BoosterModel::GetPrice(type)));
        Show(objNoCoins, true);
    }
    if (type == BoosterType::Undo) RefreshButtonEnable();
}

void BoosterItemSolitaireMatch::RefreshButtonEnable() {
    if (auto* b = buttonBooster.Get()) b->SetInteractable(SolitaireMatchUndo::CanUndoNow());
}

void BoosterItemSolitaireMatch::OnBoosterChanged() {
    if (isInGameUse) Show(objUIMask, BoosterModel::Instance().IsChecked(type));
    RefreshContent();
}

void BoosterItemSolitaireMatch::OnButtonBoosterTyped() {
    BoosterModel& model = BoosterModel::Instance();
    if (type == BoosterType::Undo && !SolitaireMatchUndo::CanUndoNow()) {
        engine::Log::Debug("######################can't undo ");
        return;
    }
    if (model.GetUnlimitedLeftTime(type) > 0) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (model.GetCount(type) <= 0) {
        Show(noBoooster, true);
        Show(haveBooster, false);
        if (!DataManager::Instance().ChangeCoinsCount(-BoosterModel::GetPrice(type))) {
            RefreshContent();
            return;
        }
        if (isInGameUse) {
            UseBooster();
        } else {
            model.ChangeCount(type, 1, false);
            model.SetChecked(type, true);
        }
    } else if (isInGameUse) {
        UseBooster();
        model.ChangeCount(type, -1, true);
    } else {
        model.SetChecked(type, !model.IsChecked(type));
    }
    RefreshContent();
}

// Closes the out-of-moves panel a booster was used over; the mascot stops looking scared.
void BoosterItemSolitaireMatch::CloseOutOfMoves() {
    UIManager::Instance().ClosePanel();
    if (UIAddMoves::Instance())
        if (auto* mascot = GameCharacter::Instance()) mascot->ShowIdleAnimation();
}

void BoosterItemSolitaireMatch::UseBooster() {
    switch (type) {
    case BoosterType::Wild:
        if (auto* b = boosters.Get()) b->AddJokerToReserveCards(transform().localPosition());
        CloseOutOfMoves();
        break;
    case BoosterType::Undo:
        if (auto* u = undo.Get()) u->Undo();
        break;
    case BoosterType::Fireworks:
        if (auto* b = boosters.Get()) b->StartFireworks(gameObject()->ref());
        CloseOutOfMoves();
        break;
    default: break;
    }
}
