#pragma once
#include <string>
#include <vector>

#include "tools/levelgen/TableLayouts.h"

// Makes one level's file and fixed deck from its number alone, so regenerating reproduces the
// same bytes: a table shape and card count on the level's place in the curve, its obstacles, a
// deck, and a first-play deck that the solver clears, with star targets from its scores.
class LevelGenerator {
public:
    struct Level {
        int number = 0;
        std::string xml;
        std::string deckLine;
        // One line for the report.
        std::string report;
        bool ok = false;
    };

    static Level Generate(int level);

    // Card grid codes the generator places.
    enum Code {
        kPlain = 1,
        kUpper = 2,
        kLower = 3,
        kKey = 4,
        kLetter = 5,
        kFillSpade = 6,
        kBandage = 13,
        kMossGreen = 14,
        kVineGreen = 15,
        kLeaves = 18,
    };

private:
    struct Plan {
        TableLayouts::Shape shape = TableLayouts::Shape::Pyramid;
        std::vector<TableLayouts::Slot> slots;
        std::vector<int> codes;
        std::vector<int> gens;
        int guideSteps = 0;
        int leavesLayer = 0;
        int turnovers = 0;
        std::string kinds;
    };
    static Plan PlanOf(int level);
    static std::string Xml(const Plan& plan, int t0, int t1, int t2);
};
