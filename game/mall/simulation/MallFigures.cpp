/*
 * Registers the builders of the mall's small figures, decorations and labels under the paths by
 * which they are instantiated. Registering builds nothing: each builder runs when its path is
 * instantiated, under the parent given then. Register therefore has to run before the first of
 * these paths is asked for.
 */
#include "game/mall/simulation/MallFigures.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/simulation/CleanAnimationController.h"
#include "game/mall/simulation/MallViews.h"

using namespace engine;

namespace {

constexpr int kManagerFigures = 6;
constexpr int kDecoratedFloors = 5;
constexpr int kTextNoCash = 100;

// One builder serves the six managers; n only picks the picture, from mall_manager_1 to
// mall_manager_6. The three names are the animations the figure can be told to play.
GameObject* ManagerFigure(GameObject* parent, int n) {
    SkeletonAnimation* s = MallViews::Figure(parent, "sgManager", "mall_manager_" + std::to_string(n), {0, 0}, {70, 110},
                                             {"standy", "standy_gray", "animation_accelerate"});
    return s->gameObject();
}

GameObject* CleanFloor(GameObject* parent) {
    GameObject* root = MallViews::Node("CleanFloor", parent, {0, 0}, {560, 300});
    auto* show = root->AddComponent<CleanAnimationController>();
    GameObject* cleaning = MallViews::Node("Cleaning", root, {0, 0}, {560, 300});
    // The cleaners sit under an inner node that starts hidden. The root with the controller stays
    // active, so the controller can run while nothing is shown and switch the node through its
    // cleaning reference.
    cleaning->SetActive(false);
    show->cleaning = cleaning->ref();
    // Three cleaners share one picture and differ in name and place: x -150, 0 and 150 spread them
    // evenly across the 560 wide floor.
    auto figure = [&](const char* name, float x) {
        return Ref<SkeletonAnimation>(
            MallViews::Figure(cleaning, name, "mall_cleaner", {x, -40}, {60, 110}, {"animation", "animation2"}, 0.333f));
    };
    show->sgCollectGarbage = figure("sgCollectGarbage", -150);
    show->sgDusting = figure("sgDusting", 0);
    show->sgSWeep = figure("sgSWeep", 150);
    return root;
}

GameObject* Fireworks(GameObject* parent) {
    Image* burst = UiBuilder::Sprite("mall_fireworks", parent, {0, 60}, {300, 220}, "PassFireworks");
    // A picture of 300 by 220 would otherwise catch the taps meant for what lies beneath it.
    burst->SetRaycastTarget(false);
    return burst->gameObject();
}

GameObject* Label(GameObject* parent, const std::string& text, const char* name) {
    GameObject* root = MallViews::Node(name, parent, {0, 150}, {300, 50});
    MallViews::Label(root, text, {0, 0}, {300, 50}, Text::kBodySize);
    return root;
}

} // namespace

void MallFigures::Register() {
    // The lambda copies n, because it runs long after the loop has ended.
    for (int n = 1; n <= kManagerFigures; ++n)
        Resources::Register("UIPanel/sgManager" + std::to_string(n), [n](GameObject* p) { return ManagerFigure(p, n); });
    Resources::Register("CleanFloor", CleanFloor);
    Resources::Register("UIPanel/PassFireworks", Fireworks);
    for (int n = 1; n <= kDecoratedFloors; ++n)
        Resources::Register("Background/animation_floor" + std::to_string(n), [](GameObject* p) {
            // All five floor paths give this same plant, so the lambda needs no floor number.
            Image* plant = UiBuilder::Sprite("mall_decor", p, {-250, -95}, {50, 90}, "animation_floor");
            plant->SetRaycastTarget(false);
            return plant->gameObject();
        });
    // Starts without text, so a text must be set on it after creation. The no-cash label below
    // looks its text up at each creation and so follows the language of that moment.
    Resources::Register(kLevelUpLabel, [](GameObject* p) { return Label(p, "", "StoreLevelUpLabel"); });
    Resources::Register(kNoCashLabel, [](GameObject* p) {
        return Label(p, MultiLanguage::GetLanguageStringById(kTextNoCash), "StoreNoCashLabel");
    });
}
