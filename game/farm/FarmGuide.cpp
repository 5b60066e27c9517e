/*
 * Leads a new player through two steps, driven by two stored flags that hold 1 when done.
 * CheckGuide reads them in order and shows the first unfinished step; the setters store a flag
 * and, for a finished step, hide the bubble. The flag is stored before the guide is looked up, so
 * progress is kept even when no guide exists at that moment.
 */
#include "game/farm/FarmGuide.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/ViewMapController.h"

using engine::GameObject;

namespace {

bool Done(const char* key) { return engine::Prefs::Get().GetInt(key, 0) == 1; }

} // namespace

bool FarmGuide::FinishFirstOpen() { return Done(kFirstOpenKey); }

bool FarmGuide::FinishPlayFirstGame() { return Done(kPlayFirstGameKey); }

void FarmGuide::SetFinishFirstOpen(bool done) {
    engine::Prefs::Get().SetInt(kFirstOpenKey, done ? 1 : 0);
    if (!done) return;
    // This hides the bubble but leaves the guide object active; the second step appears when
    // CheckGuide is next called.
    if (FarmGuide* guide = Instance()) guide->FinishStep();
}

void FarmGuide::SetFinishPlayFirstGame(bool done) {
    engine::Prefs::Get().SetInt(kPlayFirstGameKey, done ? 1 : 0);
    if (!done) return;
    FarmGuide* guide = Instance();
    if (!guide) return;
    // Undoes the raise from ShowPlayFirstGame, so the Play button does not stay above the map
    // after the guide has gone.
    guide->SetPlayLayer(kPlayLayer);
    guide->FinishStep();
    // The 0.33 s wait lets the bubble's 0.25 s shrink finish before the object is switched off.
    guide->Invoke("HideGuide", kHideSeconds);
}

void FarmGuide::Awake() {
    MonoSingleton<FarmGuide>::Awake();
    // Registered under the name that SetFinishPlayFirstGame passes to Invoke, so the two strings
    // must match. Pop-ups are checked after the guide is off.
    RegisterMethod("HideGuide", [this] {
        gameObject()->SetActive(false);
        ViewMapController::CheckPopUp();
    });
}

void FarmGuide::CheckGuide() {
    FarmGuide* guide = Instance();
    if (!guide) return;
    // The object is switched on before a step is shown, since the steps set an animator trigger
    // and start a coroutine on it; with both steps done it goes off again below.
    guide->gameObject()->SetActive(true);
    if (!FinishFirstOpen()) guide->ShowFirstOpen();
    else if (FinishPlayFirstGame()) guide->gameObject()->SetActive(false);
    else guide->ShowPlayFirstGame();
}

void FarmGuide::Bubble(const char* trigger, int textId, float y) {
    GameObject* bubble = transformContent.Get();
    if (!bubble) return;
    if (engine::Text* text = textContent.Get()) text->SetText(MultiLanguageSolitaire::GetLanguageStringById(textId));
    if (engine::Animator* animator = bubble->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
    // Just the height differs between the steps, so x and z are read back and kept.
    engine::Vec3 at = bubble->transform().localPosition();
    at.y = y;
    bubble->transform().SetLocalPosition(at);
}

void FarmGuide::ShowFirstOpen() {
    if (engine::Image* finger = transformFinger.Get()) {
        finger->transform().SetLocalPosition({0, 0, 0});
        // The first step has a bubble and no finger; hiding it also clears a finger left over from
        // elsewhere.
        finger->gameObject()->SetActive(false);
    }
    Bubble("show", kTextFirstOpen, kFirstOpenBubbleY);
}

void FarmGuide::ShowPlayFirstGame() {
    SetPlayLayer(kRaisedLayer);
    engine::Image* finger = transformFinger.Get();
    if (finger && transformPlayFirstGame.Get()) {
        // The parent is set before the position, because kFingerOnPlay is an offset from the Play
        // button: 30 above its origin.
        finger->gameObject()->SetParent(transformPlayFirstGame.Get());
        finger->transform().SetLocalPosition(kFingerOnPlay);
        finger->gameObject()->SetActive(false);
    }
    Bubble("show", kTextPlayFirstGame, kPlayBubbleY);
    StartCoroutine(ShowFingerNextFrame());
}

engine::Coroutine FarmGuide::ShowFingerNextFrame() {
    co_await engine::NextFrame();
    // The finger is fetched again after the wait, as it may have been destroyed during that frame.
    engine::Image* finger = transformFinger.Get();
    if (!finger) co_return;
    finger->gameObject()->SetActive(true);
    // The finger starts fully transparent so that the tween to opaque white is seen as a fade over
    // half a second.
    finger->SetAlpha(0);
    engine::UITweens::DOColor(*finger, engine::Color{1, 1, 1, 1}, kFingerFadeSeconds);
}

// The finger comes home with the bubble, whichever button it pointed at.
void FarmGuide::FinishStep() {
    if (engine::Image* finger = transformFinger.Get()) {
        // Back under the guide, the finger no longer moves or hides with the Play button.
        finger->gameObject()->SetParent(gameObject());
        finger->gameObject()->SetActive(false);
    }
    if (GameObject* bubble = transformContent.Get())
        if (engine::Animator* animator = bubble->GetComponent<engine::Animator>()) animator->SetTrigger("hide");
}

void FarmGuide::SetPlayLayer(const char* layer) {
    GameObject* play = transformPlayFirstGame.Get();
    engine::Canvas* canvas = play ? play->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->SetSortingLayerName(layer);
    // Back on its own layer it sorts with the map again, under the map's tap blocker.
    canvas->SetOverrideSorting(std::string_view(layer) == kRaisedLayer);
}
