#pragma once
#include <string>
#include <string_view>

// Keys of values kept per mall: a prefix followed by "<cashType>_<building>".
class MallKey {
public:
    static std::string Of(std::string_view prefix, int cashType, int building) {
        return std::string(prefix) + std::to_string(cashType) + "_" + std::to_string(building);
    }
};
