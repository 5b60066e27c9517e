/*
 * Builds a canvas of its own holding one dark pill with a line of text, then leaves the rest to
 * timers started in the same call: two delayed fades and one delayed destroy. The caller has
 * nothing to close.
 */
#include "desktop/SandboxToast.h"

#include "desktop/SandboxOverlay.h"
#include "game/app/PanelChrome.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {
constexpr Vec2 kPill{600, 88};
constexpr float kPillY = -470;
constexpr float kPillAlpha = 0.8f;

// The delay is 2.2 - 0.3 = 1.9 seconds, so the fade ends just as the delayed Destroy in Show
// removes the root.
void FadeOut(Graphic& g) { UITweens::DOFade(g, 0, SandboxToast::kFadeSeconds).SetDelay(SandboxToast::kSeconds - SandboxToast::kFadeSeconds); }
} // namespace

GameObject* SandboxToast::Show(const std::string& message) {
    GameObject* root = GameObject::Create("SandboxToast");
    GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName(SortingLayers::Table().back());
    canvas->SetSortingOrder(SandboxOverlay::kSortingOrder);

    GameObject* pill = GameObject::Create("pill", root);
    pill->transform().SetLocalPosition({0, kPillY, 0});
    pill->transform().SetSize(kPill);
    auto* back = pill->AddComponent<Image>();
    back->SetSprite("rounded");
    back->SetColor(Color::Black(kPillAlpha));
    back->SetRaycastTarget(false);

    // The text box is 560 by 72, which leaves 20 units at each side of the pill and 8 above and
    // below.
    Text* text = PanelChrome::Label(pill, message, {0, 0}, {kPill.x - 40, kPill.y - 16}, Text::kBodySize,
                                       PaletteRole::TextOnButton);
    text->SetBestFit(true, Text::kSmallSize);
    text->SetRaycastTarget(false);
    FadeOut(*back);
    FadeOut(*text);
    GameObject::Destroy(root, kSeconds);
    return root;
}
