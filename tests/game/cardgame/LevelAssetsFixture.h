/*
 * Lets a test hand the game level files and deck texts from memory by answering the game's asset
 * requests itself. The Put methods scramble plain text and file it under the asset's path, and the
 * installed reader looks that path up at the moment of each request. A level and its deck
 * therefore have to be put before the board that needs them is opened. The level can be given as
 * text, read from a source file or built from card rows.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/app/DataUtil.h"
#include "support/GameFixture.h"

namespace qvtest {

// Level files and deck texts served from memory, scrambled as the packaged ones are.
class LevelAssetsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The lambda keeps a pointer to this fixture and hands out a copy of the bytes. A path
        // that was not put gives nullopt, which differs from an empty file.
        DataUtil::SetAssetReader([this](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(path);
            if (it == assets.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        DataUtil::Reset();
        GameFixture::TearDown();
    }

    void PutLevel(int level, const std::string& xml) {
        const std::vector<std::uint8_t> plain(xml.begin(), xml.end());
        const std::string scrambled = DataUtil::GetEncryptString(std::span<const std::uint8_t>(plain));
        assets[LevelPath(level)] = std::vector<std::uint8_t>(scrambled.begin(), scrambled.end());
    }
    void PutDeckText(int level, const std::string& text) {
        const std::string scrambled = DataUtil::GetEncryptString(std::string_view(text));
        assets["InputEn/level" + std::to_string(level)] = std::vector<std::uint8_t>(scrambled.begin(), scrambled.end());
    }
    // The plain sources under tests/game/cardgame/levels, scrambled on the way in.
    void PutLevelSource(int level, const std::string& file) { PutLevel(level, ReadSource(file)); }
    void PutDeckSource(int level, const std::string& file) { PutDeckText(level, ReadSource(file)); }
    static std::string ReadSource(const std::string& file) {
        std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/game/cardgame/levels/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string LevelPath(int level) {
        char digits[8];
        // Level paths are padded to three digits, so level 7 is LevelsEn/level007, while the deck
        // path above uses the bare number, InputEn/level7.
        std::snprintf(digits, sizeof digits, "%03d", level);
        return std::string("LevelsEn/level") + digits;
    }

    // A level XML: `rows` are the card rows (code, x, y, angle); a header and a closing row are
    // added. Suits and numbers select the deck ("s h c d" and 1..13).
    struct CardRow {
        int code;
        int x;
        int y;
        int angle = 0;
    };
    static std::string LevelXml(const std::vector<CardRow>& rows, const std::string& suits,
                                const std::vector<int>& numbers, int turnovers = 0,
                                std::vector<int> stars = {100, 200, 300}, int scaleCode = 0,
                                const std::string& extra = "") {
        // The grid is a flat list in groups of seven values: the header, one group for each card,
        // then seven zeros. A card's y is written before its x, so {1, 360, 900} becomes
        // 1,0,0,900,360,0,0.
        std::string grid = "0,0,0,0,0," + std::to_string(scaleCode) + ",0";
        for (const CardRow& r : rows)
            grid += "," + std::to_string(r.code) + ",0,0," + std::to_string(r.y) + "," + std::to_string(r.x) + "," +
                    std::to_string(r.angle) + ",0";
        grid += ",0,0,0,0,0,0,0";
        std::string stage = "0,0,0," + std::to_string(turnovers) + ",0,0,0,0,0";
        for (int s : stars) stage += "," + std::to_string(s);
        stage += ",0,2";
        const char order[] = {'c', 's', 'h', 'd'};
        std::string gens;
        // The suit flags come out in the fixed order c, s, h, d however `suits` is written, so
        // "sh" gives 0,1,1,0. Thirteen number flags follow, for 1 to 13.
        for (char o : order) gens += std::string(gens.empty() ? "" : ",") + (suits.find(o) != std::string::npos ? "1" : "0");
        for (int n = 1; n <= 13; ++n) {
            bool on = false;
            for (int v : numbers) on = on || v == n;
            gens += on ? ",1" : ",0";
        }
        return "<Root><LevelData>" + grid + "</LevelData><StageData>" + stage + "</StageData><GenData>" + gens +
               "</GenData>" + extra + "</Root>";
    }

    std::map<std::string, std::vector<std::uint8_t>> assets;
};

} // namespace qvtest
