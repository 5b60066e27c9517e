#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A farm counter widget over a stored count: shown when the widget shows, followed while it
// is shown, and bumped when the count grows past what the widget shows.
class FarmToolItem : public engine::Component {
public:
    static constexpr float kBumpScale = 1.2f;
    static constexpr float kBumpSeconds = 0.2f;

    engine::Ref<engine::Text> textCount;

    virtual void RefreshContent();
    // The count handler: a grown count bumps the widget and shows when the bump ends; any
    // other change shows at once.
    void CountChanged();
    // The number the widget shows now (0 for a text that is none).
    int ShownCount() const;

protected:
    virtual int Count() = 0;
    virtual engine::Action<>& CountEvent() = 0;
    void OnEnable() override;
    void OnDisable() override;
    // The widget's own animator, if it has one, runs only while some are left.
    void AnimateWhileAny(int count);

private:
    int m_token = 0;
    bool m_bumping = false;
    engine::Vec3 m_formerScale{1, 1, 1};
};
