#pragma once
#include <string>
#include <utility>
#include <vector>

// Plays one mall from its first floor to its last as a patient, sensible player would: every
// station has a manager, income is the slowest of stores, elevator and warehouse, and an upgrade
// is bought only when it brings the next floor closer than saving for it straight away would
// (of those, the one that adds the most income
// in proportion per cash). The balance grids are judged by what this
// player meets on the way.
class MallEconomySim {
public:
    // The figures of one mall as plain numbers; outputs are amounts per second.
    struct Figures {
        std::vector<std::vector<double>> floorPrice;  // [floor][level]
        std::vector<std::vector<double>> floorOutput; // [floor][level]
        std::vector<double> elevatorCost, elevatorOutput;
        std::vector<double> warehouseCost, warehouseOutput;
        std::vector<double> managerPrice;
        std::vector<double> floorOpeningPrice;
    };

    struct Opening {
        int floor = 0;
        double atSeconds = 0;
        // The floor's price over the income per second the game shows and stores (a tenth of the
        // slowest station) when the player pays it.
        double priceOverIdleIncome = 0;
        int newestFloorLevel = 0;
        int elevatorLevel = 0;
        int warehouseLevel = 0;
    };

    struct Result {
        std::vector<Opening> openings; // floors 1 .. last, in order
        bool finished = false;
        double seconds = 0;
        std::string Describe() const;
    };

    explicit MallEconomySim(Figures figures) : m_f(std::move(figures)) {}
    // Plays until the last floor is open or `maxSeconds` of play have passed.
    Result Run(double maxSeconds);

private:
    static constexpr int kNoPlan = -1;
    static constexpr int kStationsOnly = -2;

    struct Plan {
        int floor = kNoPlan;
        int toLevel = 0;
        int elevatorTo = 0;
        int warehouseTo = 0;
        double cost = 0;
        double newIncome = 0;
    };

    struct Choice {
        double price = 0;  // of the next floor
        double income = 0; // now
        Plan best;
        double bestGrowthPerCost = 0;
        void Consider(const Plan& plan);
    };

    double StoresOutput() const;
    double Income() const;
    // The level (and the summed cost to get there) at which a station carries `output`; -1 if none.
    static std::pair<int, double> LevelToCarry(const std::vector<double>& out, const std::vector<double>& cost,
                                               int from, double output);
    void ConsiderStores(Choice& choice) const;
    void ConsiderStations(Choice& choice) const;
    // Waits until the wallet holds `cost` and pays it; false if the income never gets there in time.
    bool Pay(double cost, double maxSeconds);
    void Apply(const Plan& plan);

    Figures m_f;
    std::vector<int> m_levels;
    std::vector<bool> m_managed;
    int m_open = 0;
    int m_hires = 0;
    int m_elevator = 0;
    int m_warehouse = 0;
    double m_cash = 0;
    double m_seconds = 0;
};
