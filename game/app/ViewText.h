#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Sets a template text that may be missing from a template.
class ViewText {
public:
    static void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
        if (engine::Text* t = text.Get()) t->SetText(value);
    }
};
