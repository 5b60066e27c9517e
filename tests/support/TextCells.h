#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

// The numbers of a text in ascending order (word order may move them), read
// from the digits of any script the tables use, so "١٠٠" and "100" read alike.
inline std::vector<long long> Numbers(std::u32string_view text) {
    std::vector<long long> out;
    long long value = -1;
    for (char32_t ch : text) {
        int d = -1;
        for (char32_t zero : {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u0E50', U'\uFF10'}) {
            if (ch >= zero && ch <= zero + 9) d = static_cast<int>(ch - zero);
        }
        if (d >= 0) {
            value = (value < 0 ? 0 : value * 10) + d;
        } else if (value >= 0) {
            out.push_back(value);
            value = -1;
        }
    }
    if (value >= 0) out.push_back(value);
    std::sort(out.begin(), out.end());
    return out;
}

// A blank a cell must not begin or end with.
inline bool IsBlank(char32_t ch) {
    return ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u3000' || ch == U'\u200B' || ch == U'\u200C';
}

// The texts of a checked-in list of "id<TAB>text" lines, ids counting up from 1
// (tests/game/text/<name>); element i holds id i + 1. A malformed line fails the test.
inline std::vector<std::string> ListedTexts(const std::string& name) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/game/text/" + name);
    EXPECT_TRUE(in) << name << " missing";
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const std::string id = std::to_string(texts.size() + 1);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || line.substr(0, tab) != id) {
            ADD_FAILURE() << name << ": line " << id << " is not \"" << id << "<TAB>text\"";
            return texts;
        }
        texts.push_back(line.substr(tab + 1));
    }
    return texts;
}

} // namespace qvtest
