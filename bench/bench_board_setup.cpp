// Cost of the board's own work on a 40-card level and on the largest shipped level, in µs (the
// Time column).
// Targets: the level's set-up (read, descramble, parse, build the deck, deal from the card
// pool, decide the cover order) <= 1000 µs; one logic frame of the dealt level with 6 cards in
// flight <= 200 µs; the cover order decided again after a pair left the table <= 20 µs; one
// undo of a pair <= 50 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/app/DataUtil.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelFile.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"

namespace {

constexpr int kLevel = 1;

// Five overlapping rows of eight, turned a little, each row half over the one before.
std::string FortyCardLevel() {
    std::string grid = "0,0,0,0,0,0,0";
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col)
            grid += ",1,0,0," + std::to_string(1000 - row * 60) + "," + std::to_string(80 + col * 80 + row * 20) +
                    "," + std::to_string((col - 4) * 3) + ",0";
    grid += ",0,0,0,0,0,0,0";
    return "<Root><LevelData>" + grid + "</LevelData><StageData>0,0,0,0,0,0,0,0,0,100,200,300,0,2</StageData>"
           "<GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData></Root>";
}

void FreshGame() {
    engine::Engine::Reset();
    SingletonRegistry::ResetAll();
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    qorvane::Game::SetHost(std::make_shared<engine::ScriptedHost>());
    const std::string xml = FortyCardLevel();
    const std::vector<std::uint8_t> plain(xml.begin(), xml.end());
    const std::string scrambled = DataUtil::GetEncryptString(std::span<const std::uint8_t>(plain));
    DataUtil::SetAssetReader([bytes = std::vector<std::uint8_t>(scrambled.begin(), scrambled.end())](
                                 const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == "LevelsEn/level001") return bytes;
        return std::nullopt;
    });
    ViewSolitaireMatchTemplate::Register();
    LevelDataManager::Instance().SetCurrentLevel(kLevel);
}

void DecideCover(SolitaireMatch& board) {
    for (auto& c : board.tableCards) benchmark::DoNotOptimize(board.IsTableCardTapable(*c));
}

// The board of a built level view dealt again and again: each deal reads the file anew and
// takes its views from the pool, as a level started in a fresh view does (the view's own
// widgets are built once, as the loading scene warms them).
void DealAgainAndAgain(benchmark::State& state, std::size_t cards) {
    engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName);
    SolitaireMatch* board = SolitaireMatch::Instance();
    engine::GameObject* boardObj = board->gameObject();
    for (auto _ : state) {
        state.PauseTiming();
        boardObj->SetActive(false); // the cards go back to the pool
        engine::Engine::Get().Tick(1.0f / 60);
        LevelDataManager::Instance().parseLevel = 0; // read the file again
        state.ResumeTiming();
        boardObj->SetActive(true);
        DecideCover(*board);
    }
    if (board->tableCards.size() != cards) state.SkipWithError("the level did not deal all its cards");
}

void BM_LevelSetUp(benchmark::State& state) {
    FreshGame();
    DealAgainAndAgain(state, 40);
}
BENCHMARK(BM_LevelSetUp)->Unit(benchmark::kMicrosecond);

// The same for the packaged level with the most table cards.
void BM_LargestShippedLevelSetUp(benchmark::State& state) {
    FreshGame();
    DataUtil::SetAssetReader({});
    LevelDataManager& levels = LevelDataManager::Instance();
    int largest = 1;
    std::size_t cards = 0;
    for (int level = 1; level <= LevelDataManager::kLevelCount; ++level) {
        if (!levels.TryParseLevelXml(level)) continue;
        const LevelFile& file = *levels.HeldLevel();
        const auto rows = static_cast<std::size_t>(file.EndCardRow() - file.FirstCardRow());
        if (rows > cards) {
            cards = rows;
            largest = level;
        }
    }
    levels.SetCurrentLevel(largest);
    state.counters["level"] = largest;
    DealAgainAndAgain(state, cards);
}
BENCHMARK(BM_LargestShippedLevelSetUp)->Unit(benchmark::kMicrosecond);

void BM_LogicFrameSixInFlight(benchmark::State& state) {
    FreshGame();
    engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName);
    SolitaireMatch* board = SolitaireMatch::Instance();
    for (int i = 0; i < 120; ++i) engine::Engine::Get().Tick(1.0f / 60); // dealt and turned
    for (int i = 0; i < 6; ++i) {
        auto& t = board->tableCards[i]->transform();
        engine::Tweens::DOLocalMove(t, {300, -400, 0}, 1000.0f);
        engine::Tweens::DOLocalRotate(t, 720, 1000.0f);
    }
    for (auto _ : state) engine::Engine::Get().Tick(1.0f / 60);
}
BENCHMARK(BM_LogicFrameSixInFlight)->Unit(benchmark::kMicrosecond);

void BM_CoverAfterPair(benchmark::State& state) {
    FreshGame();
    engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName);
    SolitaireMatch* board = SolitaireMatch::Instance();
    board->tableCards.erase(board->tableCards.end() - 2, board->tableCards.end());
    for (auto _ : state) {
        for (auto& c : board->tableCards) c->SetFaceUp(board->IsTableCardTapable(*c));
    }
}
BENCHMARK(BM_CoverAfterPair)->Unit(benchmark::kMicrosecond);

// One undo of a pair whose two cards went to the matched pile: both cards start back to their
// places in the cover order, the score, banner and bonus step back. The flights that follow
// are frames, not the undo.
void BM_OneUndo(benchmark::State& state) {
    FreshGame();
    engine::Resources::Instantiate(ViewSolitaireMatchTemplate::kName);
    SolitaireMatch* board = SolitaireMatch::Instance();
    BoardUndo* undo = BoardUndo::Instance();
    auto* score = LevelViewParts::Find<SolitareMatchScore>(*board);
    auto settle = [] {
        for (int i = 0; i < 60; ++i) engine::Engine::Get().Tick(1.0f / 60);
    };
    settle();
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Ref<CardController> a = board->tableCards[board->tableCards.size() - 1];
        engine::Ref<CardController> b = board->tableCards[board->tableCards.size() - 2];
        SolitaireMatchUndo record(UserAction::MatchTwoCards);
        record.listCards = {a, b};
        for (auto* c : {a.Get(), b.Get()}) {
            SolitaireMatch::Erase(board->tableCards, c);
            board->matchedCards.emplace_back(c);
            c->gameObject()->SetParent(board->rootMatched.Get(), true);
        }
        if (score) score->AddScore(a->Model()->cardKind, b->Model()->cardKind, {0, 0, 0});
        SolitaireMatchUndo::Push(record);
        SolitaireMatchUndo::SetCanDoUndo(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(undo->Undo());
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (board->tableCards.size() != 40) state.SkipWithError("the cards did not come back");
}
BENCHMARK(BM_OneUndo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
