#pragma once
#include <string>

#include "game/app/BaseSingleton.h"
#include "game/farm/AllPackType.h"

// The farm packs' offer timers. A pack is on sale while its timer runs on the game clock; no
// feature starts one yet, so the packs stay off sale and the home map offers none.
class AllPacksModel : public BaseSingleton<AllPacksModel> {
public:
    static constexpr const char* kEndKeyPrefix = "pack_end_time";
    static constexpr double kOfferSeconds = 120 * 60;

    static std::string EndKey(AllPackType type) { return kEndKeyPrefix + std::string(AllPackTypeName(type)); }

    // Whole seconds of the offer left: -1 without network time or once it has ended, 0 when it
    // never ran.
    int GetPackLeftTime(AllPackType type) const;
    // Starts the offer for two hours, or adds two hours to a running one.
    void AdPackTime(AllPackType type);
    // The pack the home map should offer, -1 for none; packs are never offered there.
    int CheckAllPack() const { return -1; }
    // The shortest countdown of a running offer, -1 when none runs.
    int ShortestRunningLeft() const;
};
