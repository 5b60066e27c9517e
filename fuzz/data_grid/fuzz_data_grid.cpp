// Packaged data grids: the first byte picks the grid (elevator, warehouse,
// managers, shaped as the game holds them), the rest is descrambled with the
// shipped key and read; any bytes fill the grid, never crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/DataAsset.h"
#include "game/app/DataGrid.h"
#include "game/app/DataGridReader.h"
#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    if (size == 0) return 0;
    struct Shape {
        DataAsset asset;
        int rows, columns;
    };
    static const Shape kShapes[] = {{DataAsset::Elevator(), 2400, 5},
                                    {DataAsset::Warehouse(), 2400, 6},
                                    {DataAsset::Managers(), 269, 2}};
    const Shape& shape = kShapes[data[0] % 3];
    std::vector<uint8_t> bytes(data + 1, data + size);
    static const auto scrambler = Scrambler::WithKey(DataUtil::kShippedScrambleKey);
    scrambler->Apply(std::span(bytes));
    DataGrid grid{shape.rows, shape.columns};
    (void)DataGridReader::Read(shape.asset, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               grid, 0);
    return 0;
}
