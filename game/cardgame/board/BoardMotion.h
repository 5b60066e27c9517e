#pragma once
#include <vector>

#include "engine/core/Component.h"

class CardController;

// What is moving on the board right now: cards flying off in pairs, suit-fill and triangle
// merges, and triangle scans still to run. Undo waits until nothing flies or merges (one undo
// then takes back a settled move), the dead-end check until no merge or scan is left (a merge
// may open up a move), and a card committed to a move in flight takes no tap.
class BoardMotion : public engine::Component {
public:
    enum class Kind { Flight, Merge };

    // A motion of `card` begins / ends; undo is off from the first begin to the last end.
    void Begin(const CardController* card, Kind kind = Kind::Flight);
    void End(const CardController* card);
    void BeginScan() { ++scans; }
    void EndScan() { --scans; }

    bool IsBusy(const CardController* card) const;
    // No card flies or merges.
    bool Idle() const { return running.empty(); }
    // No merge runs and no triangle scan is pending: the table holds what it will hold until
    // the next move.
    bool Settled() const;

private:
    struct Running {
        const CardController* card;
        Kind kind;
    };
    std::vector<Running> running;
    int scans = 0;
};
