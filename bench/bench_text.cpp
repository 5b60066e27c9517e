// The card-side texts: one lookup by id (budget 30 ns, either table) and the first use of each
// table, which builds it (budget 2 ms, on the main thread at the first text shown).
#include <benchmark/benchmark.h>

#include "game/app/Language.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/text/LanguageString1.h"
#include "game/text/SolitaireTextTable.h"

namespace {

void LookUp(benchmark::State& state, int firstId) {
    Language::currentLanguage = 17;
    int id = firstId;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MultiLanguageSolitaire::GetLanguageStringById(id).data());
        id = id == firstId + 99 ? firstId : id + 1;
    }
    state.counters["budget_ns"] = 30;
}

void BM_LookupFirstTable(benchmark::State& state) { LookUp(state, 101); }
BENCHMARK(BM_LookupFirstTable);

void BM_LookupSecondTable(benchmark::State& state) { LookUp(state, 301); }
BENCHMARK(BM_LookupSecondTable);

template <class Table>
void BM_FirstUse(benchmark::State& state) {
    for (auto _ : state) {
        TextGrid grid = Table::Build();
        benchmark::DoNotOptimize(grid.Cell(1, 1).data());
    }
    state.counters["budget_ms"] = 2;
}
BENCHMARK(BM_FirstUse<SolitaireTextTable>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstUse<LanguageString1>)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
