#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIWeeklyRace;

// The race list's content; the appearance of its top three rows calls these.
class UIWeeklyRackContent : public engine::Component {
public:
    static constexpr const char* kTop1 = "OnTop1Show";
    static constexpr const char* kTop2 = "OnTop2Show";
    static constexpr const char* kTop3 = "OnTop3Show";

    engine::Ref<UIWeeklyRace> uIWeeklyRace;

    void OnTop1Show() { Show(0); }
    void OnTop2Show() { Show(1); }
    void OnTop3Show() { Show(2); }

protected:
    void Awake() override;

private:
    void Show(int index);
};
