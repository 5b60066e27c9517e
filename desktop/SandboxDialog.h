#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// A yes-or-no question from the host (a sandbox purchase, the exit
// dialog). Either button closes it and says which answer was given.
class SandboxDialog {
public:
    struct Question {
        std::string objectName;
        std::string title;
        std::string message;
        std::string note; // small print under the message; may be empty
        std::string icon; // sprite above the message; may be empty
        std::string confirm;
        std::string cancel;
        std::string confirmSprite = "button_primary";
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
        std::function<void()> onClose; // either button, before onConfirm or onCancel
    };

    // The dialog's overlay root.
    static engine::GameObject* Show(Question question);
};
