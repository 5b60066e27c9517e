/*
 * Keeps the rank and its experience in memory and writes both to Prefs as they change. AddExp is
 * the way up: it spends a gain level by level, counts each rank-up as unclaimed and raises the
 * events that widgets listen to. ClaimRankUp later takes the waiting rank-ups off that count one
 * at a time.
 */
#include "game/cardgame/progression/UserLevelModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/MultiLanguageSolitaire.h"

// Entry n takes the player from stored level n to n + 1, so the first rank-up costs 56. Entries
// must stay above zero, because RefreshPer divides by them.
const std::array<int, UserLevelModel::kLevelCount> UserLevelModel::levelExp{
    56,     100,    150,    230,    284,    292,    408,    556,    739,    963,    //
    1234,   1555,   1935,   2377,   2889,   3478,   4149,   4912,   5771,   6736,   //
    7813,   9011,   10338,  11802,  13413,  15178,  17108,  19210,  21495,  23974,  //
    26654,  29633,  32663,  36013,  39606,  43455,  47571,  51963,  56645,  61628,  //
    66924,  72545,  78503,  84811,  91481,  98526,  105961, 113797, 122047, 130727, //
    139848, 149427, 159476, 170009, 181228, 192590, 204667, 217286, 230467, 244220, //
    258565, 273515, 300000, 312000, 325000, 337000, 349000, 361000, 373000, 384000, //
    396000, 408000, 419000, 431000, 442000, 453000, 465000, 476000, 487000, 498000, //
    509000, 520000, 531000, 541000, 552000, 563000, 573000, 584000, 594000, 605000, //
    615000, 625000, 636000, 646000, 656000, 666000, 676000, 686000, 969000, 706000, //
};

namespace {
engine::IPrefs& Store() { return engine::Prefs::Get(); }
} // namespace

UserLevelModel::UserLevelModel() {
    const int stored = Store().GetInt(kLevelKey, 0);
    // The level is clamped before it indexes the table for the experience limit. The corrected
    // values live in memory only; the store keeps its own until the next gain writes them.
    level = std::clamp(stored, 0, kTopLevel);
    if (level != stored) engine::Log::Warning("user_level " + std::to_string(stored) + " out of range; using " + std::to_string(level));
    currentExp = std::clamp(Store().GetInt(kExpKey, 0), 0, levelExp[level]);
    RefreshPer();
}

// One gain can cross several levels. A new player given 200 spends 56 to leave level 0 and 100 to
// leave level 1, then keeps 44 of the 150 needed at level 2: two level events, then one experience
// event.
void UserLevelModel::AddExp(int exp) {
    if (exp <= 0) return;
    while (exp > 0) {
        const int need = levelExp[level] - currentExp;
        if (exp < need || level == kTopLevel) {
            // Only the top level can hit this limit; whatever exceeds its full bar is dropped.
            SetExp(std::min(currentExp + exp, levelExp[level]));
            break;
        }
        exp -= need;
        SetExp(0);
        SetLevel(level + 1);
        // Counted before the event goes out, so listeners already find this rank-up among the
        // unclaimed ones.
        Store().SetInt(kUnclaimedKey, UnclaimedRankUps() + 1);
        acionLevelChanged.Invoke();
    }
    // Progress is recomputed only after the loop, so a level listener still sees the fraction from
    // before the gain.
    RefreshPer();
    acionExpChanged.Invoke();
}

void UserLevelModel::SetLevel(int value) {
    level = value;
    Store().SetInt(kLevelKey, value);
}

void UserLevelModel::SetExp(int value) {
    currentExp = value;
    Store().SetInt(kExpKey, value);
}

void UserLevelModel::RefreshPer() { per = static_cast<float>(currentExp) / static_cast<float>(levelExp[level]); }

std::string UserLevelModel::Name() const {
    std::string name = Store().GetString(kNameKey, "");
    return name.empty() ? MultiLanguageSolitaire::GetLanguageStringById(kDefaultNameText) : name;
}

void UserLevelModel::SetName(const std::string& name) { Store().SetString(kNameKey, name); }

int UserLevelModel::AvatarIndex() const { return Store().GetInt(kAvatarKey, 0); }

void UserLevelModel::SetAvatarIndex(int index) {
    Store().SetInt(kAvatarKey, index);
    actionAvatarFrameChanged.Invoke();
}

int UserLevelModel::FrameIndex() const { return Store().GetInt(kFrameKey, 0); }

void UserLevelModel::SetFrameIndex(int index) {
    Store().SetInt(kFrameKey, index);
    actionAvatarFrameChanged.Invoke();
}

// A negative stored count reads as zero, which also keeps ClaimRankUp from lowering it further.
int UserLevelModel::UnclaimedRankUps() const { return std::max(0, Store().GetInt(kUnclaimedKey, 0)); }

bool UserLevelModel::ClaimRankUp() {
    const int waiting = UnclaimedRankUps();
    if (waiting == 0) return false;
    Store().SetInt(kUnclaimedKey, waiting - 1);
    return true;
}
