#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/levelgen/TableLayouts.h"
#include "tools/solver/DealSolver.h"

class LevelDataManager;

// Makes one level's file and fixed deck from its number alone, so regenerating reproduces the
// same bytes: a table shape and card count on the level's place in the curve, its obstacles, a
// deck, and a first-play deck that the solver clears, with star targets from its scores.
class LevelGenerator {
public:
    static constexpr int kLevelCount = 260;

    struct Level {
        int number = 0;
        std::string xml;
        std::string deckLine;
        // One line for the report.
        std::string report;
        // The fixed deck's best line found, as DealSolver::LineText writes it: the proof that
        // the deal is won and the third star reached.
        std::string proof;
        bool ok = false;
    };

    static Level Generate(int level);
    // The deal LevelDataManager built last as a deck-text line: the numbered table cards in deal
    // order, then the stock.
    static std::string DeckLine(const LevelDataManager& levels);

    // The solver the targets are placed with: a check of a shipped level must ask the same one
    // to see the same scores.
    static DealSolver Solver();
    // Star targets for a fixed deck: the first below `floor`, a score no win stays below; the
    // third below `best`, the score of a line that wins; strictly rising.
    static std::array<int, 3> Targets(int floor, int best);

    // Obstacle kinds, in the order the levels bring them in.
    enum class Kind { Bandage, Moss, Leaves, Triangles, Letters, SuitFill, MossRed, LettersRed, Count };
    // The level that brings `kind` in, alone and with guided steps.
    static int FirstLevelOf(Kind kind);
    static const char* NameOf(Kind kind);

    // Card grid codes the generator places.
    enum Code {
        kPlain = 1,
        kUpper = 2,
        kLower = 3,
        kKey = 4,
        kLetter = 5,
        kFillSpade = 6,
        kKeyRed = 11,
        kLetterRed = 12,
        kBandage = 13,
        kMossGreen = 14,
        kVineGreen = 15,
        kMossRed = 16,
        kVineRed = 17,
        kLeaves = 18,
    };

    // What a level is made of before its deal is chosen.
    struct Plan {
        TableLayouts::Shape shape = TableLayouts::Shape::Pyramid;
        int scaleCode = 0;
        std::vector<TableLayouts::Slot> slots;
        std::vector<int> codes;
        std::vector<int> gens;
        std::vector<Kind> kinds;
        int guideSteps = 0;
        int leavesLayer = 0;
        int turnovers = 0;
        // Deck copies the file names; only levels past the computed-copies range read it.
        int copies = 0;
        // The deck's size ("PreData"), 0 for one worked out from the table.
        int deckSize = 0;
    };
    // `easing` 0 is the level as meant; each step up is an easier one, for when no deal of the
    // one before could be won.

private:
    static Plan PlanOf(int level, int easing);
    static void PlaceObstacles(int level, int easing, Plan& plan);
    static void ChooseDeck(int level, int easing, Plan& plan);
    static std::string Xml(const Plan& plan, const std::array<int, 3>& targets);
    static std::string KindsOf(const Plan& plan);
};
