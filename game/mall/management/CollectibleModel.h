#pragma once

// The collectible workers of the malls. So far what the stations read: the active worker of a
// kind and its output factor; until the workers are kept, the first slot is active and every
// worker counts as 1.
struct CollectibleWorker {
    float times = 1.0f;
};

class CollectibleModel {
public:
    // Kinds: 0 elevator operator, 1 clerks, 2 porters.
    static constexpr int kElevatorKind = 0;
    static constexpr int kClerkKind = 1;
    static constexpr int kPorterKind = 2;

    static int GetActive(int /*kind*/) { return 0; }
    static CollectibleWorker GetWorker(int /*kind*/, int /*index*/) { return {}; }
    // The factor of the active worker of a kind.
    static float ActiveTimes(int kind) { return GetWorker(kind, GetActive(kind)).times; }
};
