#pragma once
#include "engine/core/Component.h"

// The quest button of the failed-level panel.
class QuestItemsInLosePanel : public engine::Component {
public:
    static constexpr const char* kTemplate = "QuestItemsInLosePanel";

    void OnButtonShowQuestPanel();
};
