#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/MonoSingleton.h"
#include "game/cardgame/board/StockAdditions.h"

class CardController;
class CardModel;
class SolitaireMatch;

// The boosters' effects on the board: extra cards, turnover cards and a joker into the stock,
// a joker onto the open pile (Wild), and the Fireworks that blast up to five uncovered table
// cards onto the stock.
class BoardBoosters : public MonoSingleton<BoardBoosters>, public StockAdditions {
public:
    static constexpr int kMaxHits = 5;
    static constexpr int kPasses = 5;
    static constexpr const char* kBackLight = "CardBackLight";

    engine::Ref<SolitaireMatch> board;

    // Hands the stock additions to the board (before it deals).
    void Bind(SolitaireMatch& board);

    engine::Coroutine AddJokerToLeftCardsCoroutine() override;
    engine::Coroutine AddCardsToLeftCardsCoroutine(int count) override;
    engine::Coroutine AddTurnOverToLeftCardsCoroutine(int count) override;
    // `startPos`: where the joker appears, in the open pile's units.
    void AddJokerToReserveCards(engine::Vec3 startPos);
    // Runs the Fireworks from the node `startPos` (its parent and place); it runs here, so it
    // ends even if the button that started it goes away.
    void StartFireworks(engine::Ref<engine::GameObject> startPos);
    engine::Coroutine UseFireworks(engine::Ref<engine::GameObject> startPos, std::string rocket, std::string blast);
    engine::Coroutine BombTableCard(engine::Ref<CardController> card, std::string rocket, std::string blast);

    // Blasts may hit it: face up, and no triangle, letter, suit-fill or vine card.
    static bool IsBlastable(const CardModel& m);

    bool FireworksRunning() const { return fireworksRunning; }

private:
    std::shared_ptr<CardModel> StockModel(int cardType) const;
    engine::Coroutine AddToStockBottom(int count, bool turnover);
    void LaunchRocket(const engine::GameObject& startPos, const CardController& target, const std::string& rocket);
    // Grows a new card from nothing to its size.
    static void GrowIn(CardController& card);

    bool fireworksRunning = false;
};
