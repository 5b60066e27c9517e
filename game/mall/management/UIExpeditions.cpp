/*
 * Runs the expedition panel and builds its template. RefreshContent picks the view from
 * ExpeditionModel: the select button without a current project, the offers while the project's
 * time left is negative, the running view otherwise. The select button goes straight to the
 * offers, and a start tap changes the model and then redraws. Collecting pays in the model at
 * once, after which a coroutine shows the rewards in turn and redraws at the end. The running view
 * and the offers come from one helper, told apart by an index.
 */
#include "game/mall/management/UIExpeditions.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/ExpeditionItemController.h"
#include "game/mall/management/ExpeditionListController.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallViews.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kTitleText = 247, kSelectText = 248, kStartText = 249, kCollectText = 46, kRewardText = 255;
constexpr int kLockedText = 262;
constexpr engine::Vec2 kBodySize{700, 1120};
constexpr engine::Vec2 kProjectSize{620, 250};

} // namespace

void UIExpeditions::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

// Hides the particle without touching the studio animation; the refresh in OnResume shows it again
// if the project is still under way.
void UIExpeditions::OnPause() { ViewShow::Set(particle, false); }

void UIExpeditions::OnResume() { RefreshContent(); }

// Keeps the animation and the particle in step, so callers should not set either alone to show
// work.
void UIExpeditions::SetStudio(bool working) {
    if (engine::SkeletonAnimation* s = studio.Get()) s->SetAnimation(0, working ? "working" : "ready", true);
    ViewShow::Set(particle, working);
}

void UIExpeditions::RefreshContent() {
    // The overlay is switched independently of the rest, which is filled in below even while the
    // panel is locked.
    ViewShow::Set(lockedOverlay, FloorStoreOpenMananger::openLayerCount < kUnlockFloors);
    const std::optional<ExpeditionItem> project = ExpeditionModel::Instance().GetCurrentExpedition();
    GameObject* running = runningView.Get() ? runningView.Get()->gameObject() : nullptr;
    ExpeditionListController* offers = list.Get();
    ViewShow::Set(selectView, !project);
    // Leaves before project is dereferenced, with the studio at rest and both project views
    // hidden.
    if (!project) {
        SetStudio(false);
        if (running) running->SetActive(false);
        if (offers) offers->Hide();
        return;
    }
    runningView.Get()->SetExpeditionItem(*project);
    // The sign selects the view. With 30 left, the running view shows and the studio works; at
    // exactly 0 the running view stays but the studio rests; at -1 the offers replace it.
    const float left = project->GetLeftTime();
    if (running) running->SetActive(left >= 0);
    if (offers) {
        if (left >= 0) offers->Hide();
        else offers->Show();
    }
    SetStudio(left > 0);
}

// Swaps the views without a refresh. The next RefreshContent decides again from the model, and
// brings the select button back if there is still no project.
void UIExpeditions::OnButtonSelectExpeditionTaped() {
    UISound::ButtonTaped();
    ViewShow::Set(selectView, false);
    if (ExpeditionListController* offers = list.Get()) offers->Show();
}

void UIExpeditions::OnButtonStartTaped(int index) {
    UISound::ButtonTaped();
    // The model must change first, since RefreshContent reads the project back from it. The index
    // is the offer's position, fixed when its view was built.
    ExpeditionModel::Instance().SelectExpedition(index);
    RefreshContent();
}

void UIExpeditions::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    // Paid here, at once; what follows only shows it.
    std::optional<std::vector<ExpeditionModel::Reward>> paid = ExpeditionModel::Instance().CollectExpedition();
    // With nothing paid there is nothing to show, and the button stays available.
    if (!paid) return;
    StartCoroutine(RewardItems(std::move(*paid)));
}

// The rewards are taken by value so that they live in the coroutine's frame; a reference would
// dangle after the first wait, when the caller has returned.
engine::Coroutine UIExpeditions::RewardItems(std::vector<ExpeditionModel::Reward> rewards) {
    // Hidden while the pop-ups run, so the button cannot be tapped again in the meantime.
    ViewShow::Set(buttonCollect, false);
    for (const ExpeditionModel::Reward& r : rewards) {
        UISuccessful::Show(MultiLanguage::GetLanguageStringById(kRewardText), ExpeditionModel::ContentText(r),
                           ExpeditionModel::Icon(r.type));
        // Spaces the pop-ups out: three rewards take three waits, the last one before the redraw.
        // An empty list goes straight to the redraw.
        co_await engine::WaitForSeconds(kRewardSeconds);
    }
    // Redraws before the button returns, so it does not reappear on a view that still shows the
    // collected project.
    RefreshContent();
    ViewShow::Set(buttonCollect, true);
}

// --- template ----------------------------------------------------------------------------------

namespace {

using Ui = engine::UiBuilder;

struct RewardIcon {
    const char* sprite;
    engine::Color tint;
};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Indexed by reward type number, so the order must follow the type's. A missing entry would
// compile and leave a null sprite, while an extra one is a compile error. Types that share a
// sprite differ at most by tint, as the three gears do.
constexpr RewardIcon kRewardIcons[kExpeditionRewardTypeCount] = {
    {"icon_cash", kWhite},  {"icon_cash", kWhite},  {"icon_boost", kWhite},
    {"icon_boost", kWhite}, {"icon_boost", kWhite}, {"icon_boost", kWhite},
    {"icon_coin", kWhite},  {"icon_coin", kWhite},  {"icon_gear", {0.4f, 0.85f, 0.4f, 1}},
    {"icon_gear", {0.4f, 0.7f, 1, 1}}, {"icon_gear", {1, 0.45f, 0.4f, 1}}, {"icon_coin", kWhite},
    {"icon_cash", kWhite},  {"icon_boost", kWhite}, {"icon_gift", kWhite},
};

// Builds one project view for two uses. An offerIndex of 0 or more makes an offer, with a start
// button that passes that index on; a negative one makes the running view, which has no start
// button and whose collect button becomes the panel's.
ExpeditionItemController* BuildProject(GameObject* parent, const std::string& name, engine::Vec2 pos, UIExpeditions& panel,
                                       int offerIndex) {
    GameObject* view = Ui::Sliced("panel_inset", parent, pos, kProjectSize, name)->gameObject();
    auto* c = view->AddComponent<ExpeditionItemController>();
    engine::Image* top = Ui::Sliced("hud_pill", view, {0, kProjectSize.y / 2 - 30}, {kProjectSize.x - 20, 50}, "ImageTop");
    c->imageTop = engine::Ref<engine::Image>(top);
    Text* title = Ui::Outlined(Ui::Label(top->gameObject(), "", {0, 0}, {kProjectSize.x - 40, 44}, Text::kBodySize,
                                         engine::PaletteRole::TextOnButton));
    c->textTitle = engine::Ref<Text>(title);
    // The reward icons share one row: a project shows at most four of them.
    GameObject* icons = Ui::Box("Rewards", view, {-120, 10}, {340, 80});
    for (int i = 0; i < kExpeditionRewardTypeCount; ++i) {
        // One icon is made for each type, over five positions from -140 to 140. Type 7 gets 2 × 70
        // - 140 = 0, the same place as types 2 and 12.
        const float x = static_cast<float>(i % 5) * 70 - 140;
        engine::Image* icon = Ui::Sprite(kRewardIcons[i].sprite, icons, {x, 0}, {60, 60}, "Reward" + std::to_string(i));
        icon->SetColor(kRewardIcons[i].tint);
        c->rewardIcons[static_cast<size_t>(i)] = engine::Ref<GameObject>(icon->gameObject());
    }
    engine::Slider* bar = MallViews::Bar(view, "Slider", {-90, -75}, {400, 36});
    // The bar takes a fraction from 0 to 1, not seconds.
    bar->SetRange(0, 1);
    c->slider = engine::Ref<engine::Slider>(bar);
    Text* time = Ui::Outlined(Ui::Label(bar->gameObject(), "", {0, 0}, {390, 34}, Text::kSmallSize, engine::PaletteRole::TextOnButton));
    c->textTime = engine::Ref<Text>(time);

    engine::Ref<UIExpeditions> owner(&panel);
    if (offerIndex >= 0) {
        engine::Button* start = PanelTemplate::Button(view, "button_primary", MultiLanguage::GetLanguageStringById(kStartText),
                                                      {210, -40}, {170, 90}, [owner, offerIndex] {
                                                          if (UIExpeditions* p = owner.Get()) p->OnButtonStartTaped(offerIndex);
                                                      });
        c->buttonStart = engine::Ref<GameObject>(start->gameObject());
    }
    engine::Button* collect = PanelTemplate::Button(view, "button_primary", MultiLanguage::GetLanguageStringById(kCollectText),
                                                    {210, -40}, {170, 90}, [owner] {
                                                        if (UIExpeditions* p = owner.Get()) p->OnButtonCollectTaped();
                                                    });
    collect->gameObject()->SetName("buttonCollect");
    c->buttonCollect = engine::Ref<engine::Button>(collect);
    // RewardItems hides and shows the button through this reference, so it must be the running
    // view's. An offer still gets a collect button, so that its controller's reference is filled,
    // but the button starts hidden.
    if (offerIndex < 0) panel.buttonCollect = engine::Ref<GameObject>(collect->gameObject());
    else collect->gameObject()->SetActive(false);
    return c;
}

} // namespace

void UIExpeditions::Register() {
    PanelTemplate::Register<UIExpeditions>(UIPanelType::UIExpeditions, [](UIExpeditions& panel) {
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        const float top = kBodySize.y / 2;

        // The two animation names must match those that SetStudio plays.
        engine::SkeletonAnimation* studio =
            MallViews::Figure(body, "Studio", "icon_clock", {0, top - 230}, {220, 220}, {"ready", "working"}, 1.0f);
        panel.studio = engine::Ref<engine::SkeletonAnimation>(studio);
        GameObject* sparkle = Ui::Sprite("icon_star", body, {120, top - 160}, {70, 70}, "Particle")->gameObject();
        panel.particle = engine::Ref<GameObject>(sparkle);

        panel.runningView = engine::Ref<ExpeditionItemController>(BuildProject(body, "Running", {0, top - 500}, panel, -1));

        // The list spans 256 down to -536 and so overlaps the running view, which spans 185 to
        // -65. That works because RefreshContent shows one and hides the other.
        GameObject* offers = Ui::Box("List", body, {0, -140}, {kProjectSize.x, 3 * (kProjectSize.y + 14)});
        auto* listController = offers->AddComponent<ExpeditionListController>();
        for (int i = 0; i < ExpeditionListController::kViews; ++i) {
            // Views step by 264 around the middle: offers 0, 1 and 2 lie at 264, 0 and -264. Both
            // the 1 here and the 3 in the list's height suit three views and have to change along
            // with kViews.
            ExpeditionItemController* view = BuildProject(
                offers, "Offer" + std::to_string(i), {0, (1 - static_cast<float>(i)) * (kProjectSize.y + 14)}, panel, i);
            listController->items[static_cast<size_t>(i)] = engine::Ref<ExpeditionItemController>(view);
        }
        panel.list = engine::Ref<ExpeditionListController>(listController);

        engine::Ref<UIExpeditions> owner(&panel);
        GameObject* select = Ui::Box("Select", body, {0, -200}, {kBodySize.x, 300});
        PanelTemplate::Button(select, "button_primary", MultiLanguage::GetLanguageStringById(kSelectText), {0, 0}, {380, 110},
                              [owner] {
                                  if (UIExpeditions* p = owner.Get()) p->OnButtonSelectExpeditionTaped();
                              });
        panel.selectView = engine::Ref<GameObject>(select);

        // The overlay is 980 high and lowered by 40, so its top edge is at 450 and the uppermost
        // 110 units of the body stay uncovered.
        GameObject* locked = Ui::Sliced("panel_inset", body, {0, -40}, {kBodySize.x - 40, kBodySize.y - 140}, "Locked")->gameObject();
        locked->GetComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.3f, 0.85f});
        Ui::Sprite("icon_lock", locked, {0, 80}, {140, 140}, "Lock");
        Text* lockedText = Ui::Outlined(Ui::Label(locked, "", {0, -80}, {560, 120}, Text::kBodySize, engine::PaletteRole::TextOnButton));
        lockedText->SetWrap(true);
        PanelTemplate::MallText(lockedText, kLockedText);
        panel.lockedOverlay = engine::Ref<GameObject>(locked);
    });
}
