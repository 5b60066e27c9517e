#include "game/app/LoaingText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/MultiLanguageSolitaire.h"

namespace {
constexpr int kMaxDots = 3;
}

void LoaingText::Awake() {
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
}

void LoaingText::Start() {
    text = engine::Ref<engine::Text>(gameObject()->GetComponent<engine::Text>());
    // The timer is this component's: it stops when the caption goes.
    InvokeRepeating("RefreshContent", kFirstRefresh, kRefreshEvery);
}

void LoaingText::RefreshContent() {
    if (engine::Text* label = text.Get())
        label->SetText(MultiLanguageSolitaire::GetLanguageStringById(kCaptionText) + std::string(index, '.'));
    // Counts 1..3 and never shows a bare caption.
    index = index % kMaxDots + 1;
}
