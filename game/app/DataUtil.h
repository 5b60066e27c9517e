#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/DataGrid.h"

class DataAsset;

// The mall's balance grids, read once per process from the scrambled text assets under "DataEn/",
// and the scrambler those assets (and the level and deck files) are stored with.
//
// Cells stay texts; readers parse the ones they need as amounts (BigNum). A cell the game reads
// is never left empty or unreadable: a missing, short or damaged asset is logged and the cells it
// cannot give take their built-in values (BalanceSheet).
class DataUtil {
public:
    // The key the packaged assets are scrambled with. A build may choose another
    // (-DQV_SCRAMBLE_KEY=...), and then has to scramble its assets with it too (regen-grids).
    static constexpr std::string_view kShippedScrambleKey = "qorvanemallgrids";
    // Packaged text assets are files "<root>/<resource path>" plus this ending.
    static constexpr std::string_view kAssetFileEnding = ".bytes";

    // [floor 0-29, level 0-799, column]: 0 upgrade price, 1 clerk capacity, 2 working speed,
    // 3 walking speed, 4 clerk count.
    static inline DataGrid levelData{30, 800, 6};
    // [floor, level, column]: summed upgrade prices of the 10 (0) and 100 (1) levels from level.
    static inline DataGrid levelOpenData{30, 800, 2};
    // [level 0-2399, column]: 0 upgrade cost, 1 loading speed, 2 movement speed, 3 load.
    static inline DataGrid elevatorData{2400, 5};
    // [level, column]: 0 upgrade cost, 1 walking speed, 2 loading speed, 3 load per porter, 4 porters.
    static inline DataGrid warehouseData{2400, 6};
    // [hire counter 0-268, column]: 0 hiring price.
    static inline DataGrid managerData{269, 2};
    static inline bool haveReadData = false;

    // Fills all five grids on the first call in the process; later calls do nothing.
    static void GetLayerData();
    static void GetElevatorData();
    static void GetWarehouseData();
    static void GetManagerData();
    static void GetStore10_100Data();
    static void GetStoreData();

    // Byte form of the scrambler: one character per input byte.
    static std::string GetEncryptString(std::span<const std::uint8_t> oBytes);
    // Text form of the scrambler (UTF-8 in and out).
    static std::string GetEncryptString(std::string_view text);

    // The key in use; DefaultScrambleKey() until SetScrambleKey is called.
    static std::string_view ScrambleKey();
    static std::string_view DefaultScrambleKey();
    // False (logged, key unchanged) unless the key is 16 lower-case letters.
    static bool SetScrambleKey(std::string_view key);

    // Where the asset bytes come from: given a resource path ("DataEn/elevator"), its bytes or
    // nothing when it is missing. The default reads the packaged assets (engine asset roots).
    using AssetReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path)>;
    static void SetAssetReader(AssetReader reader);
    static std::optional<std::vector<std::uint8_t>> ReadPackagedAsset(const std::string& path);
    // The asset's bytes through the reader in use (the packaged assets unless one was set).
    static std::optional<std::vector<std::uint8_t>> ReadAsset(const std::string& path);

    // Empties the grids, forgets that they were read, and restores the default key and reader.
    static void Reset();

private:
    static void ReadInto(const DataAsset& asset, DataGrid& grid, int firstRow);
};
