#include "game/app/LanguageTextWidget.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/app/Language.h"

void LanguageTextWidget::LanguageHasChanged() {
    // Looked up each time: the template may add or swap the text later.
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("LanguageTextWidget: no Text on '" + name() + "' for text " + std::to_string(id));
        return;
    }
    text->SetText(TextFor(id));
}

void LanguageTextWidget::Start() {
    LanguageHasChanged();
    Language::languageChangeAction.Add(this, [this] { LanguageHasChanged(); });
}
