/*
 * Builds the mall tower's object tree and registers that build under the tower's path. The root
 * comes first, then ground, floors, roof, warehouse, elevator and floor numbers as its children.
 * Floors, snow, fire and numbers get their behaviour from components added here, while the
 * warehouse and elevator come from their own registered templates.
 */
#include "game/mall/simulation/MallTower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/ElevatorTemplate.h"
#include "game/mall/simulation/FireCtrl.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorNum.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/GroundFloor.h"
#include "game/mall/simulation/MallViews.h"
#include "game/mall/simulation/SnowCtrl.h"
#include "game/mall/simulation/TopCtrl.h"
#include "game/mall/simulation/WarehouseTemplate.h"

using namespace engine;

namespace {

// Taking kBaseHeight as the first floor's centre, 29 floor heights reach the thirtieth's centre
// and the last half reaches its upper edge.
constexpr float kTopFloorTop = Floor::kBaseHeight + Floor::kFloorHeight * 29.5f;

void BuildGround(GameObject* root) {
    auto* ground = root->AddComponent<GroundFloor>();
    // The heights meet: a centred road of 227 at y 113 ends at 226.5, and the ground floor, 314
    // high around 384, starts at 227.
    Image* road = UiBuilder::Sprite("mall_road_0", root, {MallTower::kWidth / 2, 113}, {MallTower::kWidth, 227}, "Road");
    Image* floor = UiBuilder::Sprite("mall_ground_0", root, {670, MallTower::kGroundY}, {720, 314}, "GroundFloor");
    road->SetRaycastTarget(false);
    floor->SetRaycastTarget(false);
    ground->road = Ref<Image>(road);
    ground->ground = Ref<Image>(floor);
}

void BuildRoof(GameObject* root) {
    // Half the roof's height of 220 is added, so its lower edge rests on the top floor.
    Image* roof = UiBuilder::Sprite(TopCtrl::sprites[0], root, {670, kTopFloorTop + 110}, {640, 220}, "Top");
    roof->SetRaycastTarget(false);
    roof->gameObject()->AddComponent<TopCtrl>();
    UiBuilder::Sprite("mall_snow", root, {670, kTopFloorTop + 150}, {640, 160}, "Snow")
        ->gameObject()
        ->AddComponent<SnowCtrl>();
    UiBuilder::Sprite("mall_fire", root, {670, kTopFloorTop + 150}, {640, 160}, "Fire")
        ->gameObject()
        ->AddComponent<FireCtrl>();
}

void BuildFloorNumbers(GameObject* root) {
    // One marker serves the whole column: each number below holds a reference to it.
    GameObject* bottom = MallViews::Node("FloorNumBottom", root, {MallTower::kShaftX, Floor::kBaseHeight + 120});
    for (int n = 1; n <= FloorStoreOpenMananger::floorCount; ++n) {
        GameObject* go = MallViews::Node("FloorNum" + std::to_string(n), root, {0, 0}, {60, 36});
        auto* num = go->AddComponent<FloorNum>();
        num->number = n;
        num->bottom = bottom->ref();
        // The label starts empty and its node at the origin; only the number and references are
        // set here.
        num->label = Ref<Text>(MallViews::Label(go, "", {0, 0}, {60, 36}, Text::kSmallSize));
    }
}

} // namespace

GameObject* MallTower::Build(GameObject* parent) {
    GameObject* root = MallViews::Node("MallTower", parent, {0, 0}, {kWidth, kHeight});
    root->transform().SetPivot({0, 0});
    BuildGround(root);
    GameObject* floors = MallViews::Node("Floors", root, {0, 0});
    floors->AddComponent<FloorStoreOpenMananger>();
    BuildRoof(root);
    // If no instance comes back, the tower is still built, without that station.
    if (GameObject* warehouse = Resources::Instantiate(WarehouseTemplate::kPath, root))
        warehouse->transform().SetLocalPosition({kWarehouseX, kGroundY, 0});
    if (GameObject* elevator = Resources::Instantiate(ElevatorTemplate::kPath, root))
        elevator->transform().SetLocalPosition({kShaftX, 0, 0});
    BuildFloorNumbers(root);
    return root;
}

void MallTower::Register() { Resources::Register(kPath, Build); }
