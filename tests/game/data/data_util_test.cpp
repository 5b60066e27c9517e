/*
 * Loads the balance grids through a reader that notes each path before handing over the real
 * packaged bytes, so the tests check both what is asked for and what comes back. The loader's
 * state is static, which is why it is reset before and after each test. GetLayerData has to run
 * before any cell is read, since a reset loader holds empty grids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/DataAsset.h"
#include "game/app/DataUtil.h"
#include "support/LogCapture.h"

namespace {

class DataUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataUtil::Reset();
        // The lambda holds this fixture's address, so the reader must not be called once the
        // fixture is gone.
        DataUtil::SetAssetReader([this](const std::string& path) {
            reads.push_back(path);
            return DataUtil::ReadPackagedAsset(path);
        });
    }
    void TearDown() override { DataUtil::Reset(); }

    std::vector<std::string> reads;
};

TEST_F(DataUtilTest, ReadsEveryAssetOnceInItsOrderAndNeverAgain)
{
    qvtest::LogCapture log{engine::LogLevel::Warning};
    DataUtil::GetLayerData();
    EXPECT_TRUE(DataUtil::haveReadData);
    std::vector<std::string> expected;
    for (const DataAsset& a : DataAsset::All()) expected.push_back(a.Path());
    // An ASSERT, because front(), [3] and back() below are undefined on a list that is too short.
    ASSERT_EQ(expected.size(), 63u);
    EXPECT_EQ(expected.front(), "DataEn/elevator");
    EXPECT_EQ(expected[3], "DataEn/1_open");
    EXPECT_EQ(expected.back(), "DataEn/30");
    EXPECT_EQ(reads, expected);
    // The packaged assets are whole and need no mending.
    EXPECT_TRUE(log.Lines().empty()) << log.All();

    // With the record emptied first, any path found afterwards can only come from the second call.
    reads.clear();
    DataUtil::GetLayerData();
    EXPECT_TRUE(reads.empty());
}

TEST_F(DataUtilTest, GridsAreIndexedFloorLevelColumn)
{
    DataUtil::GetLayerData();
    // The first store's first level, as its asset's first line carries it.
    std::vector<std::string_view> row;
    for (int c = 0; c < 5; ++c) row.push_back(DataUtil::levelData.Get(0, 0, c));
    EXPECT_EQ(row, (std::vector<std::string_view>{"10", "4", "1", "1.5", "1"}));
    EXPECT_EQ(DataUtil::levelData.Get(0, 0, 5), "");
    EXPECT_EQ(DataUtil::managerData.Get(0, 0), "10");
    // The last valid indexes, counted from 0: 30 floors of 800 levels, 2400 station levels and 269
    // manager rows.
    EXPECT_FALSE(DataUtil::levelData.Get(29, 799, 0).empty());
    EXPECT_FALSE(DataUtil::levelOpenData.Get(29, 799, 1).empty());
    EXPECT_FALSE(DataUtil::elevatorData.Get(2399, 3).empty());
    EXPECT_FALSE(DataUtil::warehouseData.Get(2399, 4).empty());
    EXPECT_FALSE(DataUtil::managerData.Get(268, 0).empty());
    // Outside the grid reads as no text rather than another cell.
    EXPECT_EQ(DataUtil::levelData.Get(0, 800, 0), "");
    EXPECT_EQ(DataUtil::elevatorData.Get(2400, 0), "");
    EXPECT_EQ(DataUtil::managerData.Get(-1, 0), "");
}

TEST_F(DataUtilTest, ResetForgetsTheGrids)
{
    DataUtil::GetLayerData();
    DataUtil::Reset();
    EXPECT_FALSE(DataUtil::haveReadData);
    EXPECT_EQ(DataUtil::elevatorData.Get(0, 0), "");
}

} // namespace
