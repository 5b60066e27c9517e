/*
 * Gives each pack the fixed name that ends its stored offer key; a changed name would leave a
 * running timer behind under the old key.
 */
#include "game/farm/AllPackType.h"

const char* AllPackTypeName(AllPackType type) {
    switch (type) {
    case AllPackType::BigBeePack: return "BigBeePack";
    case AllPackType::MidBeePack: return "MidBeePack";
    case AllPackType::SmallBeePack: return "SmallBeePack";
    case AllPackType::Count: break;
    }
    return "Count";
}
