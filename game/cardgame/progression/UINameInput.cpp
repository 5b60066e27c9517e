/*
 * Cuts the typed name, writes it back to the field and stores it unless it is empty.
 */
#include "game/cardgame/progression/UINameInput.h"

#include "game/app/SettingsPanel.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/UserLevelModel.h"

void UINameInput::OnInputEnd() {
    engine::InputField* input = inputField.Get();
    if (!input) return;
    input->SetContentType(engine::InputField::ContentType::Standard);
    const std::string name = SettingsPanel::CutName(input->text());
    input->SetTextWithoutNotify(name);
    if (!name.empty()) UserLevelModel::Instance().SetName(name);
}

void UINameInput::OnButtonOkTaped() {
    UISound::ButtonTaped();
    // Runs the same cut and store before closing, so OK saves the current text.
    OnInputEnd();
    Close();
}
