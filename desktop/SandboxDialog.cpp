/*
 * Builds a two-button question on its own overlay and returns the overlay's root without waiting
 * for an answer. The answer comes later through the question's callbacks: each button first closes
 * the dialog and runs onClose, then runs its own callback. The question is taken by value, so its
 * callbacks can be moved into the buttons.
 */
#include "desktop/SandboxDialog.h"

#include "desktop/SandboxOverlay.h"
#include "game/app/PanelChrome.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
constexpr Vec2 kPanel{620, 560};
constexpr Vec2 kButton{240, 100};
constexpr Vec2 kIcon{104, 104};
constexpr float kIconY = 105;
constexpr float kButtonY = -170;
} // namespace

GameObject* SandboxDialog::Show(Question question) {
    GameObject* root = SandboxOverlay::Open(question.objectName);
    GameObject* panel = PanelChrome::Panel(root, kPanel, question.title);

    // Without an icon the message moves up from 10 to 50 to use the free space, and the note
    // follows 60 below it.
    const bool withIcon = !question.icon.empty();
    if (withIcon) {
        GameObject* icon = GameObject::Create("icon", panel);
        icon->transform().SetLocalPosition({0, kIconY, 0});
        icon->transform().SetSize(kIcon);
        auto* img = icon->AddComponent<Image>();
        img->SetSprite(question.icon);
        img->SetPreserveAspect(true);
    }
    const float messageY = withIcon ? 10.0f : 50.0f;
    Text* message = PanelChrome::Label(panel, question.message, {0, messageY}, {540, 90}, Text::kBodySize,
                                          PaletteRole::TextOnPanel);
    message->SetBold(true);
    if (!question.note.empty())
        PanelChrome::Label(panel, question.note, {0, messageY - 60}, {540, 40}, Text::kSmallSize,
                              PaletteRole::TextOnPanel);

    Ref<GameObject> self = root->ref();
    // Closing comes before the answer, so whatever onClose releases is free again by the time
    // onConfirm or onCancel runs.
    auto close = [self, onClose = std::move(question.onClose)] {
        PanelChrome::Close(self.Get());
        if (onClose) onClose();
    };
    // Wraps one answer in the shared closing step. Each button gets its own copy of it, and an
    // empty callback simply means the button only closes.
    auto answer = [close](std::function<void()> then) {
        return [close, then = std::move(then)] {
            close();
            if (then) then();
        };
    };
    PanelChrome::AddButton(panel, question.confirmSprite, question.confirm, {-140, kButtonY}, kButton,
                           answer(std::move(question.onConfirm)));
    PanelChrome::AddButton(panel, "button_secondary", question.cancel, {140, kButtonY}, kButton,
                           answer(std::move(question.onCancel)));
    return root;
}
