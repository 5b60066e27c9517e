// A paging scroll view over a recycled list of 10,000 rows (a sliced row
// image and a label each), gliding from page to page: the frame's logic
// (one engine tick: input, scroll, recycling, layout) per frame while a
// page scrolls. Target: <= 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using namespace engine;

constexpr int kRows = 10000;

// Returns a pointer into the engine's object tree, usable until the next Engine::Reset. The view
// is 1000 high and a cell 100, so a page holds 10 rows and the 10,000 rows make 1000 pages.
ScrollRect* BuildList() {
    Engine::Reset();
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    GameObject* view = UiBuilder::Box("view", root, {0, 0}, {600, 1000});
    view->AddComponent<Image>();
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(UiBuilder::Box("content", view, {0, 0}, {600, 1000}));
    scroll->SetHorizontal(false);
    scroll->SetPaging(true);
    auto* list = view->AddComponent<RecyclingList>();
    list->SetScrollRect(scroll);
    // The pitch from row to row: a row image is 92 high, which leaves a gap of 8.
    list->SetCellExtent(100);
    list->SetCells(
        view,
        [](GameObject* content) {
            Image* row = UiBuilder::Sliced("panel_inset", content, {0, 0}, {560, 92}, "row");
            UiBuilder::Label(row->gameObject(), "", {0, 0}, {520, 80}, Text::kBodySize, PaletteRole::TextOnPanel);
            return row->gameObject();
        },
        [](GameObject* cell, int index) {
            // A recycled cell still shows its former row, so whatever depends on the index is set
            // here. The index starts at 0: index 9999 reads "Row 10000".
            cell->GetComponentInChildren<Text>()->SetText("Row " + std::to_string(index + 1));
        });
    list->SetItemCount(kRows);
    // One untimed frame before the measured ones.
    Engine::Get().Tick(1.0f / 60);
    return scroll;
}

void BM_ScrollOnePageOf10000Rows(benchmark::State& state) {
    ScrollRect* scroll = BuildList();
    int pages = 0;
    std::vector<double> times;
    // Reserved up front so that the vector does not reallocate in the timed loop.
    times.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The next page starts only once the last glide has ended. While a glide takes two frames
        // or more, 1200 frames start at most 600 pages, short of the list's end.
        if (!scroll->isMoving()) {
            scroll->GoToPage(scroll->currentPage() + 1);
            ++pages;
        }
        Engine::Get().Tick(1.0f / 60);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["pages"] = pages;
    std::sort(times.begin(), times.end());
    // With 1200 sorted samples the index is 1200 * 99 / 100 = 1188, which leaves 11 slower frames
    // above it.
    state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_frame_ms"] = times.back();
    state.counters["target_ms"] = 0.2;
    Engine::Reset();
}
BENCHMARK(BM_ScrollOnePageOf10000Rows)->Iterations(1200)->Unit(benchmark::kMillisecond);

// The same figure as one line beside its target.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    // The mean is CPU time per iteration, printed as ms because the benchmark is registered in
    // milliseconds; the other two figures are wall time. at() throws on a missing counter, so a
    // benchmark added here must set both.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            std::printf("scroll view of %d rows scrolling page by page: %.4f ms of logic per frame, 99th percentile "
                        "%.3f ms, worst %.3f ms (target <= 0.2 ms)\n",
                        kRows, r.GetAdjustedCPUTime(), r.counters.at("p99_frame_ms").value,
                        r.counters.at("worst_frame_ms").value);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
