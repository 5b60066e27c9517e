#include "MallEconomySim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// How many levels ahead a player looks along one store or station.
constexpr int kLookAheadLevels = 25;

} // namespace

std::string MallEconomySim::Result::Describe() const
{
    std::string out;
    char line[192];
    for (const Opening& o : openings) {
        std::snprintf(line, sizeof line,
                      "floor %2d at %9.0f s (%5.2f d): price/idle %8.0f s; newest store lv %3d, elevator lv %4d, "
                      "warehouse lv %4d\n",
                      o.floor, o.atSeconds, o.atSeconds / 86400.0, o.priceOverIdleIncome, o.newestFloorLevel + 1,
                      o.elevatorLevel + 1, o.warehouseLevel + 1);
        out += line;
    }
    out += finished ? "reached the last floor\n" : "did not reach the last floor\n";
    return out;
}

void MallEconomySim::Choice::Consider(const Plan& plan)
{
    double gain = plan.newIncome - income;
    if (gain <= 0 || plan.cost <= 0) return;
    // Buying first is quicker when cost / income + price / (income + gain) < price / income.
    if (plan.cost >= price * gain / (income + gain)) return;
    // Income grows fastest through the plan that adds the most log-income per cash: a plan that
    // takes long to save for earns nothing meanwhile, which a plain gain per cash would ignore.
    double growthPerCost = std::log1p(gain / income) / plan.cost;
    if (growthPerCost > bestGrowthPerCost) {
        bestGrowthPerCost = growthPerCost;
        best = plan;
    }
}

double MallEconomySim::StoresOutput() const
{
    double s = 0;
    for (int k = 0; k < m_open; ++k)
        if (m_managed[k]) s += m_f.floorOutput[k][m_levels[k]];
    return s;
}

double MallEconomySim::Income() const
{
    return std::min({StoresOutput(), m_f.elevatorOutput[m_elevator], m_f.warehouseOutput[m_warehouse]});
}

std::pair<int, double> MallEconomySim::LevelToCarry(const std::vector<double>& out, const std::vector<double>& cost,
                                                    int from, double output)
{
    double sum = 0;
    int level = from;
    while (out[level] < output) {
        if (level + 1 >= static_cast<int>(out.size())) return {-1, 0};
        sum += cost[level];
        ++level;
    }
    return {level, sum};
}

void MallEconomySim::ConsiderStores(Choice& choice) const
{
    // A store's levels come with whatever the elevator and the warehouse need to carry them.
    double stores = StoresOutput();
    for (int k = 0; k < m_open; ++k) {
        if (!m_managed[k]) continue;
        const std::vector<double>& out = m_f.floorOutput[k];
        int top = static_cast<int>(out.size()) - 1;
        double storeCost = 0;
        for (int to = m_levels[k] + 1; to <= std::min(top, m_levels[k] + kLookAheadLevels); ++to) {
            storeCost += m_f.floorPrice[k][to - 1];
            double newStores = stores - out[m_levels[k]] + out[to];
            auto [e, ce] = LevelToCarry(m_f.elevatorOutput, m_f.elevatorCost, m_elevator, newStores);
            auto [w, cw] = LevelToCarry(m_f.warehouseOutput, m_f.warehouseCost, m_warehouse, newStores);
            if (e < 0 || w < 0) break;
            choice.Consider(Plan{k, to, e, w, storeCost + ce + cw, newStores});
        }
    }
}

void MallEconomySim::ConsiderStations(Choice& choice) const
{
    // The slower station alone, for when the stores already make more than is carried.
    const auto& eOut = m_f.elevatorOutput;
    const auto& wOut = m_f.warehouseOutput;
    double stores = StoresOutput();
    double cost = 0;
    int e = m_elevator, w = m_warehouse;
    for (int step = 0; step < kLookAheadLevels && std::min(eOut[e], wOut[w]) < stores; ++step) {
        if (eOut[e] <= wOut[w]) {
            if (e + 1 >= static_cast<int>(eOut.size())) break;
            cost += m_f.elevatorCost[e++];
        } else {
            if (w + 1 >= static_cast<int>(wOut.size())) break;
            cost += m_f.warehouseCost[w++];
        }
        choice.Consider(Plan{kStationsOnly, 0, e, w, cost, std::min({stores, eOut[e], wOut[w]})});
    }
}

bool MallEconomySim::Pay(double cost, double maxSeconds)
{
    if (m_cash < cost) {
        double income = Income();
        if (income <= 0) return false;
        m_seconds += (cost - m_cash) / income;
        m_cash = cost;
        if (m_seconds > maxSeconds) return false;
    }
    m_cash -= cost;
    return true;
}

void MallEconomySim::Apply(const Plan& plan)
{
    if (plan.floor != kStationsOnly) m_levels[plan.floor] = plan.toLevel;
    m_elevator = plan.elevatorTo;
    m_warehouse = plan.warehouseTo;
}

MallEconomySim::Result MallEconomySim::Run(double maxSeconds)
{
    int floors = static_cast<int>(m_f.floorOpeningPrice.size());
    m_levels.assign(floors, 0);
    m_managed.assign(floors, false);
    // The first run opens floor 0 with its starting cash and gives floor 0, the elevator and the
    // warehouse a manager each, so the store roster's next hire is its second.
    m_open = 1;
    m_managed[0] = true;
    m_hires = 1;
    m_elevator = m_warehouse = 0;
    m_cash = m_seconds = 0;

    Result result;
    while (m_open < floors) {
        int newest = m_open - 1;
        if (!m_managed[newest]) {
            size_t row = std::min<size_t>(m_hires, m_f.managerPrice.size() - 1);
            if (!Pay(m_f.managerPrice[row], maxSeconds)) break;
            m_managed[newest] = true;
            ++m_hires;
            continue;
        }
        Choice choice;
        choice.price = m_f.floorOpeningPrice[m_open];
        choice.income = Income();
        ConsiderStores(choice);
        ConsiderStations(choice);
        if (choice.best.floor != kNoPlan) {
            if (!Pay(choice.best.cost, maxSeconds)) break;
            Apply(choice.best);
            continue;
        }
        if (!Pay(choice.price, maxSeconds)) break;
        result.openings.push_back(
            Opening{m_open, m_seconds, choice.price / (choice.income / 10.0), m_levels[newest], m_elevator, m_warehouse});
        ++m_open;
    }
    result.finished = m_open == floors;
    result.seconds = m_seconds;
    return result;
}
