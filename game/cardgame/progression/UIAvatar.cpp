/*
 * Draws both tabs of avatars and frames from UserLevelModel and writes the player's choice back to
 * it. Every tap that changes something ends in RefreshContent, which redraws both tabs whichever
 * is visible, so locks, selection marks and colours come from the model rather than from state
 * kept here. Only the current tab is the panel's own state, and each opening sets it back to
 * avatars.
 */
#include "game/cardgame/progression/UIAvatar.h"

#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/progression/UserLevel.h"
#include "game/cardgame/progression/UserLevelModel.h"

namespace {
// A locked frame is drawn grey.
constexpr engine::Color kGray{0.55f, 0.55f, 0.55f, 1};
} // namespace

void UIAvatar::OnEnter() {
    UIBasePanel::OnEnter();
    tapIndex = kAvatarTab;
    RefreshContent();
}

void UIAvatar::RefreshContent() {
    ViewShow::Set(objAvatarContent, tapIndex == kAvatarTab);
    ViewShow::Set(objFrameContent, tapIndex == kFrameTab);
    ViewShow::Set(objAvatarTaps[1], tapIndex == kAvatarTab);
    ViewShow::Set(objFrameTaps[1], tapIndex == kFrameTab);
    const UserLevelModel& model = UserLevelModel::Instance();
    const int avatar = model.AvatarIndex();
    // The button list sets the count, so the image and selection lists must be at least as long.
    // The lock list alone may be shorter.
    for (int i = 0; i < static_cast<int>(buttonAvatarItems.size()); ++i) {
        if (auto* image = imageAvatarItems[i].Get()) image->SetColor(UserLevel::AvatarColor(i));
        if (auto* button = buttonAvatarItems[i].Get()) button->SetInteractable(model.IsAvatarOpen(i));
        ViewShow::Set(objAvatarItemSelects[i], i == avatar);
        if (i < static_cast<int>(objAvatarItemLocks.size())) ViewShow::Set(objAvatarItemLocks[i], !model.IsAvatarOpen(i));
    }
    const int frame = model.FrameIndex();
    for (int i = 0; i < static_cast<int>(buttonFrameItems.size()); ++i) {
        const bool open = model.IsFrameOpen(i);
        // Unlike avatars, which keep their colour when locked, a closed frame loses its own.
        if (auto* image = imageFrameItems[i].Get()) image->SetColor(open ? UserLevel::FrameColor(i) : kGray);
        if (auto* button = buttonFrameItems[i].Get()) button->SetInteractable(open);
        ViewShow::Set(objFrameItemSelects[i], i == frame);
        if (i < static_cast<int>(objFrameItemLocks.size())) ViewShow::Set(objFrameItemLocks[i], !open);
    }
}

void UIAvatar::OnButtonAvatarTaped() {
    UISound::ButtonTaped();
    tapIndex = kAvatarTab;
    RefreshContent();
}

void UIAvatar::OnButtonFrameTaped() {
    UISound::ButtonTaped();
    tapIndex = kFrameTab;
    RefreshContent();
}

void UIAvatar::OnButtonAvatarItemTaped(int index) {
    UISound::ButtonTaped();
    // Checked again here, so the rule does not rest on the button's interactable state alone.
    if (!UserLevelModel::Instance().IsAvatarOpen(index)) return;
    UserLevelModel::Instance().SetAvatarIndex(index);
    RefreshContent();
}

void UIAvatar::OnButtonFrameItemTaped(int index) {
    UISound::ButtonTaped();
    if (!UserLevelModel::Instance().IsFrameOpen(index)) return;
    UserLevelModel::Instance().SetFrameIndex(index);
    RefreshContent();
}

// Nothing is left to apply, because tapping an item has already stored the choice.
void UIAvatar::OnButtonUseTaped() { UISound::ButtonTaped(); }
