#pragma once
#include <string>

#include "game/app/LanguageTextWidget.h"

// The card-side and farm texts: the lookup by id over both card-side tables,
// and the widget that shows one of them.
class MultiLanguageSolitaire : public LanguageTextWidget {
public:
    // Ids from here on are served by the second table; above kLastId none.
    static constexpr int kSecondTableFrom = 251;
    static constexpr int kLastId = 600;

    using LanguageTextWidget::LanguageTextWidget;

    static const std::string& GetLanguageStringById(int id) { return GetLanguageStringFromArray(id); }
    // Id 0 gives the current language's code; an id without a text gives "".
    static const std::string& GetLanguageStringFromArray(int id);

protected:
    std::string TextFor(int textId) const override { return GetLanguageStringFromArray(textId); }
};
