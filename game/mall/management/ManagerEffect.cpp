/*
 * Words a boost's effect from the manager's type, its boostEffect and the department. Cost types
 * become a percentage off; the others become a factor, which Text raises by red-tree research and
 * General formats.
 */
#include "game/mall/management/ManagerEffect.h"

#include <cstdio>

#include "game/app/MultiLanguage.h"
#include "game/mall/management/DepartmentRoster.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/simulation/BoostManager.h"

namespace {

constexpr int kTextMovement = 24;
constexpr int kTextLoadingSpeed = 25;
constexpr int kTextLoad = 23;
constexpr int kTextSelling = 33;
constexpr int kTextCost = 186;

// The text of a type's effect, cost aside.
int EffectTextId(ManagerDepartment department, int type) {
    if (type == 0) return kTextMovement;
    if (department == ManagerDepartment::floor) return kTextSelling;
    return type == 1 ? kTextLoadingSpeed : kTextLoad;
}

bool IsCost(ManagerDepartment department, int type) {
    // Floors have one type fewer, so cost is type 2 there and type 3 for the elevator and
    // warehouse.
    return type == (department == ManagerDepartment::floor ? 2 : 3);
}

} // namespace

std::string ManagerEffect::General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string ManagerEffect::Text(ManagerDepartment department, const BoostManager& m) {
    // For cost types boostEffect is the percentage still paid: 80 gives "-20%".
    if (IsCost(department, m.type))
        return "-" + std::to_string(100 - m.boostEffect) + "% " + MultiLanguage::GetLanguageStringById(kTextCost);
    const DepartmentRoster roster(department);
    // Integer division drops the remainder, so 250 counts as 2.
    const int whole = m.boostEffect / 100;
    std::string factor = std::to_string(whole);
    if (m.type >= 0 && m.type < roster.TypeCount()) {
        const int item = roster.Kind().factorResearch[static_cast<size_t>(m.type)];
        if (item != ManagerRoster::kNoResearch) {
            const float raise = ResearchModel::Instance().GetCurrentPercentage(ManagerRoster::kRedTree, item) / 100.0f;
            // A whole factor of 2 with research at 25 percent gives 1.25 * 2 and reads "2.5x".
            factor = General((1.0f + raise) * static_cast<float>(whole));
        }
    }
    return factor + "x " + MultiLanguage::GetLanguageStringById(EffectTextId(department, m.type));
}
