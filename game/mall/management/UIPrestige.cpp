#include "game/mall/management/UIPrestige.h"

#include "game/app/MultiLanguage.h"

namespace {
constexpr int kMallNames = 47;  // texts 47 to 51, building 0 to 4
constexpr int kCashTypeNames = 322;
constexpr int kPrestigeText = 54;
} // namespace

std::string UIPrestige::GetTitleString(int cashType, int building) {
    const int name = building >= 0 && building <= 4 ? kMallNames + building : kMallNames;
    const std::string middle =
        cashType < 1 ? " " : " " + MultiLanguage::GetLanguageStringById(kCashTypeNames + cashType) + " ";
    return MultiLanguage::GetLanguageStringById(name) + middle + MultiLanguage::GetLanguageStringById(kPrestigeText);
}
