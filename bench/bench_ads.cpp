// Advert lists, in the Time column (each beside its target_ms):
//   BM_ParseMegabyteAdvertReply   a 1 MB more-games reply checked as text, split into its
//                                 items and paired into the entries the list looks at.
//                                 Target: <= 2 ms.
//   BM_FiveCachedCopiesToSprites  five local JPEG copies of 512 x 256 tiles read from the
//                                 cache folder, decoded and registered as sprites.
//                                 Target: <= 10 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRegistry.h"
#include "game/shop/AdListLoad.h"

namespace fs = std::filesystem;

namespace {

std::string MegabyteReply() {
    std::string reply;
    for (int i = 0; reply.size() < 1'000'000; ++i) {
        const std::string n = std::to_string(i);
        reply += "http://ads.example/img/game" + n + (i % 5 == 0 ? "b.jpg" : ".jpg") +
                 "*market://details?id=com.maker.game" + n + "*";
    }
    return reply.substr(0, 1'000'000);
}

void BM_ParseMegabyteAdvertReply(benchmark::State& state) {
    const engine::HttpResponse reply = engine::HttpResponse::Success(200, MegabyteReply());
    std::size_t entries = 0;
    for (auto _ : state) {
        if (!AdListLoad::IsUsableReply(reply)) {
            state.SkipWithError("reply refused");
            return;
        }
        entries = AdListLoad::Split(AdList::MoreGames, reply.body).size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["target_ms"] = 2;
}
BENCHMARK(BM_ParseMegabyteAdvertReply)->Unit(benchmark::kMillisecond);

// A tile with detail in it, so the decoder has real work.
engine::PixelCanvas Tile(int seed) {
    engine::PixelCanvas tile(512, 256);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            unsigned char* p = tile.data() + y * tile.pitch() + x * 4;
            p[0] = static_cast<unsigned char>(x * 3 + seed * 40);
            p[1] = static_cast<unsigned char>(y * 5 ^ x);
            p[2] = static_cast<unsigned char>((x * y + seed) >> 4);
            p[3] = 255;
        }
    return tile;
}

void BM_FiveCachedCopiesToSprites(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const fs::path dir = fs::temp_directory_path() / ("qv-bench-ads-" + std::to_string(::getpid()));
    engine::Paths::SetPersistentDataPath(dir);
    const char* packages[] = {"com.a", "com.b", "com.c", "com.d", "com.e"};
    for (int i = 0; i < 5; ++i) {
        const auto bytes = engine::ImageCodec::EncodeJpeg(Tile(i), AdListLoad::kJpegQuality);
        engine::Files::WriteAtomic(AdListLoad::CopyName(AdList::MoreGames, packages[i]), bytes);
    }
    for (auto _ : state) {
        for (const char* package : packages)
            if (AdListLoad::SpriteFromCopy(AdList::MoreGames, package).empty()) {
                state.SkipWithError("a copy did not load");
                break;
            }
    }
    state.counters["target_ms"] = 10;
    engine::SpriteRegistry::Get().Reset();
    engine::Paths::ClearPersistentDataPath();
    fs::remove_all(dir);
}
BENCHMARK(BM_FiveCachedCopiesToSprites)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
