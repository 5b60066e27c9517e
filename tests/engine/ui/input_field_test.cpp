/*
 * Types into input fields through the event system and checks focus, editing, filtering and the
 * end-of-edit event. The fixture builds one field with its text and placeholder and records each
 * finished edit in a list. Text and keys go to the event system, which hands them to the focused
 * field, so a test must tap or activate a field before feeding anything. An edit can end by Enter,
 * by a tap elsewhere, by another field taking over, by a group switched off or by a call from
 * code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

using namespace engine;

namespace {

class Input_Field : public qvtest::UiFixture {
protected:
    InputField* field = nullptr;
    Text* shown = nullptr;
    GameObject* placeholder = nullptr;
    std::vector<std::string> ended;
    // The image gives the box something a tap can hit. The listener stores texts in order, so
    // tests can check both how often an edit ended and with what.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas("ui");
        GameObject* box = MakeBox("name", canvas, {0, 0}, {400, 80});
        box->AddComponent<Image>();
        field = box->AddComponent<InputField>();
        shown = MakeBox("text", box, {0, 0}, {380, 70})->AddComponent<Text>();
        placeholder = MakeBox("hint", box, {0, 0}, {380, 70});
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->onEndEdit.Add(engine::noOwner, [this](const std::string& s) { ended.push_back(s); });
    }
    UIEventSystem& events() { return UIEventSystem::Get(); }
};

TEST_F(Input_Field, TapFocusesAndTypedTextGoesIn) {
    events().FeedText("ignored while nobody has focus");
    EXPECT_EQ(field->text(), "");
    Tap({0, 0});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(events().WantsTextInput());
    // The hint goes away with the focus, before a single letter is typed.
    EXPECT_FALSE(placeholder->activeSelf());
    events().FeedText("Zoë");
    events().FeedText("!");
    events().FeedKey(TextEditKey::Backspace);
    EXPECT_EQ(field->text(), "Zoë");
    // In UTF-8 the "ë" takes two bytes; removing just one would leave a broken character behind
    // "Zo".
    events().FeedKey(TextEditKey::Backspace); // a whole code point, not a byte
    EXPECT_EQ(field->text(), "Zo");
    events().FeedKey(TextEditKey::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Zo"});
    EXPECT_EQ(shown->text(), "Zo");
}

TEST_F(Input_Field, TapElsewhereEndsTheEdit) {
    Tap({0, 0});
    events().FeedText("abc");
    // The field reaches 40 up from the centre, so this tap hits no graphic at all.
    Tap({0, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    Tap({0, 500}); // no second end without an edit
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Input_Field, OneFieldHoldsTheFocusAndAGroupCanTakeItAway) {
    // The form stands beside the first field under the same canvas, so its group governs the
    // second field alone.
    GameObject* form = MakeBox("form", field->gameObject()->parent(), {0, -300}, {400, 200});
    auto* group = form->AddComponent<CanvasGroup>();
    GameObject* box = MakeBox("other", form, {0, 0}, {400, 80});
    box->AddComponent<Image>();
    auto* other = box->AddComponent<InputField>();
    std::vector<std::string> otherEnded;
    other->onEndEdit.Add(engine::noOwner, [&otherEnded](const std::string& s) { otherEnded.push_back(s); });

    Tap({0, 0});
    events().FeedText("a");
    Tap({0, -300}); // the second field takes the focus from the first
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"a"});
    events().FeedText("b");
    // Taking the focus from code ends the other edit just as a tap does, with its event.
    field->ActivateInputField(); // and back, from code
    EXPECT_EQ(otherEnded, std::vector<std::string>{"b"});
    events().FeedText("c");
    // Text from the earlier edit is kept and new input goes behind it: "a" and then "c".
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(other->text(), "b");

    Tap({0, -300});
    group->SetInteractable(false); // the form waits for a reply: the edit ends
    // The edit ends in the course of a frame, so one has to run before the check.
    Frames(1);
    EXPECT_FALSE(other->isFocused());
    // The second "b" comes from an edit in which nothing was typed; the event fires all the same,
    // with the current text.
    EXPECT_EQ(otherEnded, (std::vector<std::string>{"b", "b"}));
    Tap({0, -300}); // nor can a tap focus it now
    EXPECT_FALSE(other->isFocused());
    EXPECT_FALSE(events().WantsTextInput());
    events().FeedText("x");
    EXPECT_EQ(other->text(), "b");
}

TEST_F(Input_Field, LimitAndContentTypeFilterInput) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* want;
    };
    // A limit of 0 means no limit. The limit counts characters, not bytes: 3 keeps three Japanese
    // characters of three bytes each. The integer type keeps a minus only in front, so "-12a3-4"
    // becomes "-1234", and the standard type drops tab and newline.
    const Case cases[] = {
        {InputField::ContentType::Standard, 5, "abcdefgh", "abcde"},
        {InputField::ContentType::Standard, 3, "日本語です", "日本語"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::Alphanumeric, 0, "a b_c9", "abc9"},
        {InputField::ContentType::Standard, 0, "tab\there\n", "tabhere"},
    };
    for (const Case& c : cases) {
        // Typed text is added to what is there, so the text of the previous case must go first.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        events().FeedText(c.typed);
        EXPECT_EQ(field->text(), c.want) << c.typed;
        field->DeactivateInputField();
    }
}

TEST_F(Input_Field, TypedMarkupIsShownAsTyped) {
    field->ActivateInputField();
    events().FeedText("<color=red>x</color>");
    field->DeactivateInputField();
    // With rich text off the tags stay in the plain text instead of colouring the x.
    EXPECT_FALSE(shown->richText());
    EXPECT_EQ(shown->parsed().plain, "<color=red>x</color>");
}

} // namespace
