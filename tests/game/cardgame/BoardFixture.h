#pragma once
#include "engine/core/Resources.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"
#include "LevelAssetsFixture.h"

namespace qvtest {

// A level view on the board, dealt from a level written in the test.
class BoardFixture : public LevelAssetsFixture {
protected:
    // Deals `level` in a fresh level view; the board, or none when it was not made.
    SolitaireMatch* Open(int level) {
        ViewSolitaireMatchTemplate::Register();
        LevelDataManager::Instance().SetCurrentLevel(level);
        view = engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName)->ref();
        return SolitaireMatch::Instance();
    }
    // Runs until the board takes taps (at most `limit` seconds).
    void UntilResponding(float limit = 10) {
        for (float t = 0; t < limit && !SolitaireMatch::Instance()->CanGameResponse(); t += kFrame) Frames(1);
    }

    engine::Ref<engine::GameObject> view;
};

} // namespace qvtest
