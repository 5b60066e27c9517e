#pragma once

// The farm's packs in offer order. The names are part of stored keys.
enum class AllPackType {
    BigBeePack = 0,
    MidBeePack = 1,
    SmallBeePack = 2,
    Count = 3,
};

inline constexpr int kAllPackCount = static_cast<int>(AllPackType::Count);

const char* AllPackTypeName(AllPackType type);
