#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ExpeditionItemController;

// The offers of the studio, drawn when first asked for and kept until a project is collected.
class ExpeditionListController : public engine::Component {
public:
    static constexpr int kViews = 3;

    std::array<engine::Ref<ExpeditionItemController>, kViews> items;

    void Show();
    void Hide();
};
