// Cost of one big-number operation, in ns per operation (the Time column).
// Targets: add <= 20 ns, multiply <= 15 ns, compare <= 12 ns, GetStringForShow <= 60 ns.
// The "ByText" rows do the same work by printing and re-reading, for scale.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/app/BigNum.h"
#include "game/app/FloatText.h"

namespace {

constexpr std::size_t kCount = 4096; // a power of two, small enough to stay in cache

// Amounts as the mall holds them: three significant digits or more, units up to the a-range,
// operand pairs mostly within a few units of each other.
struct Operands {
    std::vector<BigNum> a, b;
    std::vector<float> factors;
    Operands()
    {
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> decade(0.0, 3.0);
        std::uniform_int_distribution<int> unit(0, 20), gap(-3, 3);
        std::uniform_real_distribution<float> factor(0.5f, 4000.0f);
        for (std::size_t i = 0; i < kCount; ++i) {
            int ua = unit(rng);
            int ub = std::clamp(ua + gap(rng), 0, 20);
            a.push_back(BigNum::FromParts(static_cast<float>(std::pow(10.0, decade(rng))), ua));
            b.push_back(BigNum::FromParts(static_cast<float>(std::pow(10.0, decade(rng))), ub));
            factors.push_back(factor(rng));
        }
    }
};

const Operands& Data()
{
    static const Operands data;
    return data;
}

// Operands are picked in an order that never repeats (a xorshift sequence over a cache-resident
// table), so the branch predictor cannot learn the outcomes of a short repeating run.
template <typename Op>
void Run(benchmark::State& state, Op op)
{
    const Operands& d = Data();
    uint64_t pick = 0x9E3779B97F4A7C15ull;
    for (auto _ : state) {
        pick ^= pick << 13;
        pick ^= pick >> 7;
        pick ^= pick << 17;
        auto r = op(d, static_cast<std::size_t>(pick & (kCount - 1)));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

// The cost of picking operands alone, to read the rows above against.
void BM_PickOperands(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.factors[i]; }); }

void BM_Add(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i] + d.b[i]; }); }
void BM_Subtract(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i] - d.b[i]; }); }
void BM_MultiplyFloat(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i] * d.factors[i]; });
}
void BM_MultiplyBigNum(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i] * d.b[i]; }); }
void BM_DivideFloat(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i] / d.factors[i]; });
}
void BM_DivideBigNum(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i] / d.b[i]; }); }
void BM_CompareGreaterOrEqual(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i] >= d.b[i]; });
}
void BM_CompareGreater(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i] > d.b[i]; }); }
void BM_CompareLessOrEqual(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i] <= d.b[i]; });
}
void BM_GetStringForShow(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i].GetStringForShow(); });
}
void BM_GetNumText(benchmark::State& s) { Run(s, [](const Operands& d, std::size_t i) { return d.a[i].GetNumText(); }); }
void BM_GetRealString(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) { return d.a[i].GetRealString(); });
}
void BM_ParseRealString(benchmark::State& s)
{
    std::vector<std::string> texts;
    for (const BigNum& n : Data().a) texts.push_back(n.GetRealString());
    Run(s, [&](const Operands&, std::size_t i) { return BigNum::TryParse(texts[i]); });
}
// Same-unit sums the way the rules state them: write the text, read it back.
void BM_AddByText(benchmark::State& s)
{
    Run(s, [](const Operands& d, std::size_t i) {
        float m = d.a[i].bigNumValue() + d.b[i].bigNumValue();
        return BigNum::TryParse(FloatText::Write(m) + std::string(BigNum::uintString[d.a[i].unitIndex()]));
    });
}

BENCHMARK(BM_PickOperands);
BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_MultiplyFloat);
BENCHMARK(BM_MultiplyBigNum);
BENCHMARK(BM_DivideFloat);
BENCHMARK(BM_DivideBigNum);
BENCHMARK(BM_CompareGreaterOrEqual);
BENCHMARK(BM_CompareGreater);
BENCHMARK(BM_CompareLessOrEqual);
BENCHMARK(BM_GetStringForShow);
BENCHMARK(BM_GetNumText);
BENCHMARK(BM_GetRealString);
BENCHMARK(BM_ParseRealString);
BENCHMARK(BM_AddByText);

} // namespace

BENCHMARK_MAIN();
