#pragma once
#include <algorithm>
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

} // namespace qvtest
