#pragma once
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

// An editable line. A tap focuses it; the runner feeds keyboard text through
// UIEventSystem (FeedText / FeedKey), which goes to the focused field. Enter,
// a tap elsewhere or DeactivateInputField ends the edit and fires onEndEdit.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    Action<const std::string&> onValueChanged;
    Action<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    // Filtered by the content type and cut to the character limit.
    void SetText(std::string_view s);
    void SetTextWithoutNotify(std::string_view s);

    // In code points; 0 is no limit.
    int characterLimit() const { return m_limit; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType t) { m_contentType = t; }

    // Where the text shows, and what shows while it is empty.
    void SetTextComponent(Text* text);
    Text* textComponent() const { return m_textComponent.Get(); }
    void SetPlaceholder(GameObject* placeholder);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard entry while focused.
    void InsertText(std::string_view utf8);
    void Backspace();

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend class UIEventSystem;
    std::string Filter(std::string_view s, size_t existingCount) const;
    bool Accepts(char32_t cp, size_t index) const;
    void Apply(std::string s, bool notify);
    void RefreshDisplay();
    void SetFocused(bool on);

    std::string m_text;
    int m_limit = 0;
    ContentType m_contentType = ContentType::Standard;
    Ref<Text> m_textComponent;
    Ref<GameObject> m_placeholder;
    bool m_focused = false;
    bool m_caretShown = false;
};

} // namespace engine
