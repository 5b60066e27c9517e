#pragma once
#include <string>

#include "game/app/LanguageTextWidget.h"

// The mall texts: the lookup by id, and the widget that shows one of them.
class MultiLanguage : public LanguageTextWidget {
public:
    using LanguageTextWidget::LanguageTextWidget;

    // Id 0 gives the current language's code. The mall texts exist in the
    // first sixteen languages only; the others read them in English.
    static const std::string& GetLanguageStringById(int id);

protected:
    std::string TextFor(int textId) const override { return GetLanguageStringById(textId); }
};
