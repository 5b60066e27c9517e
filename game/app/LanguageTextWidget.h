#pragma once
#include <string>

#include "engine/core/Component.h"

// Shows the text of a fixed id on the Text of its own object, in the current
// language, and shows it again whenever the player picks another language.
class LanguageTextWidget : public engine::Component {
public:
    // The text id; set by the view template.
    int id = 0;

    explicit LanguageTextWidget(int textId = 0) : id(textId) {}

    void LanguageHasChanged();

protected:
    void Start() override;

    virtual std::string TextFor(int textId) const = 0;
};
