#include "game/cardgame/progression/UserLevelModel.h"

#include "engine/io/Prefs.h"
#include "game/app/MultiLanguageSolitaire.h"

UserLevelModel::UserLevelModel() : level(engine::Prefs::Get().GetInt(kLevelKey, 0)) {}

std::string UserLevelModel::Name() const {
    std::string name = engine::Prefs::Get().GetString(kNameKey, "");
    return name.empty() ? MultiLanguageSolitaire::GetLanguageStringById(kDefaultNameText) : name;
}

void UserLevelModel::SetName(const std::string& name) { engine::Prefs::Get().SetString(kNameKey, name); }
