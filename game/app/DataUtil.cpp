/*
 * Loads the balance assets, unscrambles their bytes with the current key and hands the text to
 * DataGridReader, which fills the shared grids. GetLayerData runs the whole load once and
 * haveReadData guards it; Reset opens the way for another load. The key and the optional asset
 * reader are process-wide state, so both must be set before loading to have an effect on the
 * grids.
 */
#include "game/app/DataUtil.h"

#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "game/app/BalanceFormulas.h"
#include "game/app/DataAsset.h"
#include "game/app/DataGridReader.h"
#include "game/app/Scrambler.h"

namespace {

#ifdef QV_SCRAMBLE_KEY
constexpr std::string_view kDefaultKey = QV_SCRAMBLE_KEY;
#else
constexpr std::string_view kDefaultKey = DataUtil::kShippedScrambleKey;
#endif
// Rejects a malformed build-time key during compilation, so CurrentKey starts with one that
// Scrambler accepts.
static_assert(Scrambler::IsValidKey(kDefaultKey), "QV_SCRAMBLE_KEY must be 16 lower-case letters a-z");

std::string& CurrentKey()
{
    static std::string key(kDefaultKey);
    return key;
}

const Scrambler& CurrentScrambler()
{
    static std::string madeFor;
    static std::optional<Scrambler> scrambler;
    // The scrambler is rebuilt only when the key text differs from the one it was made for.
    // Dereferencing the optional below relies on CurrentKey holding nothing but checked keys,
    // which SetScrambleKey ensures.
    if (!scrambler || madeFor != CurrentKey()) {
        scrambler = Scrambler::WithKey(CurrentKey());
        madeFor = CurrentKey();
    }
    return *scrambler;
}

DataUtil::AssetReader& Reader()
{
    static DataUtil::AssetReader reader;
    return reader;
}

} // namespace

std::string_view DataUtil::DefaultScrambleKey() { return kDefaultKey; }

std::string_view DataUtil::ScrambleKey() { return CurrentKey(); }

// The key is tried out before it is stored, so a refused one changes nothing. Grids that are
// already filled are not reloaded by a new key.
bool DataUtil::SetScrambleKey(std::string_view key)
{
    std::string error;
    if (!Scrambler::WithKey(key, &error)) {
        engine::Log::Error("DataUtil: " + error + "; the key stays as it was");
        return false;
    }
    CurrentKey() = std::string(key);
    return true;
}

std::string DataUtil::GetEncryptString(std::span<const std::uint8_t> oBytes) { return CurrentScrambler().Bytes(oBytes); }

std::string DataUtil::GetEncryptString(std::string_view text) { return CurrentScrambler().Text(text); }

void DataUtil::SetAssetReader(AssetReader reader) { Reader() = std::move(reader); }

std::optional<std::vector<std::uint8_t>> DataUtil::ReadPackagedAsset(const std::string& path)
{
    return engine::TextAssets::Load(path + std::string(kAssetFileEnding));
}

std::optional<std::vector<std::uint8_t>> DataUtil::ReadAsset(const std::string& path)
{
    // An installed reader receives the bare path; the file ending is added only for packaged
    // assets. An empty reader selects the packaged route.
    return Reader() ? Reader()(path) : ReadPackagedAsset(path);
}

void DataUtil::ReadInto(const DataAsset& asset, DataGrid& grid, int firstRow)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadAsset(asset.Path());
    if (!bytes) {
        engine::Log::Error("DataUtil: the asset " + asset.Path() + " is missing; its grid takes the built-in values");
        DataGridReader::FillBuiltIn(asset, grid, firstRow);
        return;
    }
    std::span<std::uint8_t> view(*bytes);
    // Unscrambling happens in place, so the text view below points into bytes, which must stay
    // alive and unchanged until Read returns.
    CurrentScrambler().Apply(view);
    DataGridReader::Read(asset, std::string_view(reinterpret_cast<const char*>(view.data()), view.size()), grid,
                         firstRow);
}

void DataUtil::GetElevatorData() { ReadInto(DataAsset::Elevator(), elevatorData, 0); }

void DataUtil::GetWarehouseData() { ReadInto(DataAsset::Warehouse(), warehouseData, 0); }

void DataUtil::GetManagerData() { ReadInto(DataAsset::Managers(), managerData, 0); }

void DataUtil::GetStore10_100Data()
{
    // The floors share one grid, stacked in blocks of kFloorLevels rows: floor 0 starts at row 0
    // and floor 2 at row 2 * kFloorLevels.
    for (int f = 0; f < BalanceFormulas::kFloors; ++f)
        ReadInto(DataAsset::FloorOpen(f), levelOpenData, f * BalanceFormulas::kFloorLevels);
}

void DataUtil::GetStoreData()
{
    for (int f = 0; f < BalanceFormulas::kFloors; ++f)
        ReadInto(DataAsset::Floor(f), levelData, f * BalanceFormulas::kFloorLevels);
}

void DataUtil::GetLayerData()
{
    if (haveReadData) return;
    GetElevatorData();
    GetWarehouseData();
    GetManagerData();
    GetStore10_100Data();
    GetStoreData();
    // Set after the five loads. A missing asset still counts as read, because its rows then hold
    // built-in values, so it is not tried again until Reset.
    haveReadData = true;
}

// Restores the default key and the packaged route along with emptying the grids, so a custom key
// or reader has to be set again before the next load.
void DataUtil::Reset()
{
    for (DataGrid* grid : {&levelData, &levelOpenData, &elevatorData, &warehouseData, &managerData}) grid->Clear();
    haveReadData = false;
    CurrentKey() = std::string(kDefaultKey);
    Reader() = nullptr;
}
