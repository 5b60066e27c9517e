/*
 * Holds the text of an editable field and mirrors it into a Text component and a placeholder. New
 * text passes through Filter and then Apply, which stores it, redraws and notifies, in that order.
 * Focus normally goes through UIEventSystem; typing and deleting work only while focused, and only
 * at the end of the text. Update blinks the caret and gives up focus when the field stops being
 * interactable.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

bool InputField::Accepts(char32_t cp, size_t index) const {
    // Control characters, line breaks and tabs included, are refused for every content type.
    if (cp < 0x20 || cp == 0x7F) return false;
    const bool digit = cp >= '0' && cp <= '9';
    const bool asciiLetter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    switch (m_contentType) {
    case ContentType::IntegerNumber: return digit || (cp == '-' && index == 0);
    case ContentType::DecimalNumber:
        return digit || (cp == '-' && index == 0) || (cp == '.' && m_text.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return digit || asciiLetter;
    default: return true;
    }
}

std::string InputField::Filter(std::string_view s, size_t existingCount) const {
    std::string out;
    size_t count = existingCount;
    for (size_t pos = 0; pos < s.size();) {
        const char32_t cp = Utf8::Next(s, pos);
        // The limit counts code points, not bytes, and 0 means none: with a limit of 5 and 3
        // already present, "abcd" adds only "ab".
        if (m_limit > 0 && count >= static_cast<size_t>(m_limit)) break;
        // Refused characters do not advance the count, so "a-5" in an integer field still sees '-'
        // at index 0 and becomes "-5".
        if (!Accepts(cp, count)) continue;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void InputField::Apply(std::string s, bool notify) {
    // Unchanged text raises no event, which also ends the recursion when a handler sets the same
    // text again.
    if (s == m_text) return;
    m_text = std::move(s);
    RefreshDisplay();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::SetText(std::string_view s) { Apply(Filter(s, 0), true); }
void InputField::SetTextWithoutNotify(std::string_view s) { Apply(Filter(s, 0), false); }

void InputField::SetCharacterLimit(int n) {
    m_limit = n > 0 ? n : 0;
    // A lower limit cuts text already entered, and listeners are told.
    if (m_limit > 0 && Utf8::CodePointCount(m_text) > static_cast<size_t>(m_limit))
        Apply(std::string(Utf8::Prefix(m_text, static_cast<size_t>(m_limit))), true);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    RefreshDisplay();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    m_placeholder = placeholder ? placeholder->ref() : Ref<GameObject>();
    RefreshDisplay();
}

void InputField::RefreshDisplay() {
    if (Text* t = m_textComponent.Get()) {
        std::string shown;
        if (m_contentType == ContentType::Password) {
            // One star per code point, so an accented letter of two bytes shows as one.
            shown.assign(Utf8::CodePointCount(m_text), '*');
        } else {
            shown = m_text;
        }
        // The caret exists only in the displayed copy; m_text and the events never contain it.
        if (m_focused && m_caretShown) shown += "|";
        // Typed text is shown as typed, never read as markup.
        t->SetRichText(false);
        t->SetText(std::move(shown));
    }
    if (GameObject* p = m_placeholder.Get()) p->SetActive(m_text.empty() && !m_focused);
}

void InputField::SetFocused(bool on) {
    if (on == m_focused) return;
    m_focused = on;
    m_caretShown = on;
    RefreshDisplay();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    UIEventSystem::Get().SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // While the event system holds this field as focused, the release goes through it, so its
    // record does not keep pointing here. The lines below serve a field it no longer holds.
    if (UIEventSystem::Get().focused() == this) {
        UIEventSystem::Get().SetFocus(nullptr);
        return;
    }
    SetFocused(false);
    onEndEdit.Invoke(m_text);
}

void InputField::InsertText(std::string_view utf8) {
    if (!m_focused) return;
    // The existing length is passed as the starting index, so '-' typed after "12" in a number
    // field is refused.
    const std::string add = Filter(utf8, Utf8::CodePointCount(m_text));
    if (!add.empty()) Apply(m_text + add, true);
}

void InputField::Backspace() {
    if (m_focused && !m_text.empty()) Apply(std::string(Utf8::DropLast(m_text)), true);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!m_focused) return;
    // A field that stops being interactable (a group over it switched off)
    // gives its focus up, so keyboard text never lands in it.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Shown for the first half of each second: 12.3 shows it, 12.7 hides it. The text is rebuilt
    // only when this flips.
    const bool caret = std::fmod(Time::time(), 1.0) < 0.5;
    if (caret != m_caretShown) {
        m_caretShown = caret;
        RefreshDisplay();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A disabled field must not keep the keyboard focus.
    DeactivateInputField();
}

} // namespace engine
