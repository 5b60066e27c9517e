#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cardgame/progression/BoosterType.h"

class BoardBoosters;
class BoardUndo;

// A booster button of the level screen (Wild, Fireworks, Undo): shows the count owned, the
// price when none is owned or the unlimited time left, and uses the booster at a tap, paying
// one booster or, with none owned, its price in coins.
class BoosterItemSolitaireMatch : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> objUnlimited;
    engine::Ref<engine::GameObject> haveBooster;
    engine::Ref<engine::GameObject> noBoooster;
    engine::Ref<engine::Text> textUnlimitedTime;
    engine::Ref<engine::Text> textHaveCount;
    engine::Ref<engine::Text> textNoPrice;
    engine::Ref<engine::GameObject> objNoCoins;
    engine::Ref<engine::GameObject> objUIMask;
    engine::Ref<engine::Button> buttonBooster;
    engine::Ref<engine::Image> booterItemsImage;
    // The level view's board parts the booster acts on.
    engine::Ref<BoardBoosters> boosters;
    engine::Ref<BoardUndo> undo;
    bool isInGameUse = true;
    BoosterType type = BoosterType::Undo;

    void RefreshContent();
    void OnButtonBoosterTyped();
    void UseBooster();
    // The Undo button is usable exactly while a move can be taken back.
    void RefreshButtonEnable();
    void OnBoosterChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUsable(bool usable, bool grey);
    void CloseOutOfMoves();

    engine::Subscription changed, received, undoPermission, undoStack;
};
