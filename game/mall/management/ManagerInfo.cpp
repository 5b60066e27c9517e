/*
 * Drives one manager's card from a shared BoostManager record. SetManager stores the record,
 * department and station; RefreshContent then fills the parts that stay put and ends in
 * RefreshBoostStatus, which Start also repeats on a timer to keep the countdown moving. Boost,
 * assign and unassign taps go through DepartmentRoster, while a sell tap only opens the sell
 * dialog.
 */
#include "game/mall/management/ManagerInfo.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ButtonLook.h"
#include "game/mall/management/DepartmentRoster.h"
#include "game/mall/management/ManagerBoostStatus.h"
#include "game/mall/management/ManagerEffect.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/ManagerSlot.h"
#include "game/mall/simulation/StationSound.h"

using engine::Color;

namespace {

constexpr int kTextRank = 182;
constexpr int kTextName = 120;
constexpr int kNamesPerGender = 30;
constexpr const char* kRefresh = "RefreshBoostStatus";
constexpr Color kBoostingColour{255 / 255.0f, 243 / 255.0f, 73 / 255.0f, 1};
constexpr Color kCoolingColour{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kPlain{1, 1, 1, 1};

// Takes a reference to a GameObject or to a component, whose own object is then switched.
// SetActive is called only on a change, so the repeated status refresh does not set the same state
// again.
template <class T>
void Show(const engine::Ref<T>& r, bool on) {
    engine::GameObject* go = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) go = r.Get();
    else if (T* x = r.Get()) go = x->gameObject();
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

} // namespace

// Ranks outside 0 to 2 are clamped: -1 gets the first colour and 5 the last.
Color ManagerInfo::RankColour(int rank) {
    static constexpr std::array<Color, 3> colours = {
        Color{8 / 255.0f, 215 / 255.0f, 247 / 255.0f, 1}, Color{90 / 255.0f, 219 / 255.0f, 57 / 255.0f, 1},
        Color{255 / 255.0f, 212 / 255.0f, 47 / 255.0f, 1}};
    return colours[static_cast<size_t>(rank < 0 ? 0 : rank > 2 ? 2 : rank)];
}

// InvokeRepeating takes a method by name, so the refresh is registered under kRefresh before Start
// asks for it.
ManagerInfo::ManagerInfo() { RegisterMethod(kRefresh, [this] { RefreshBoostStatus(); }); }

void ManagerInfo::Start() { InvokeRepeating(kRefresh, 0, 1); }

// The department is stored before RefreshContent, which needs it for the effect text and the boost
// length. With a null record the card keeps what it last showed, and taps only play their sound.
void ManagerInfo::SetManager(std::shared_ptr<BoostManager> bm, ManagerDepartment d, int layer) {
    department = d;
    assignLayer = layer;
    boostManager = std::move(bm);
    RefreshContent();
}

void ManagerInfo::RefreshContent() {
    if (!boostManager) return;
    const BoostManager& m = *boostManager;
    // A negative assignedPos means no post. The flag is kept for the status refresh and the boost
    // tap, so after a change of post it stays stale until RefreshContent runs again.
    isManagerPanelAssigned = m.assignedPos >= 0;
    const bool unassigned = !isManagerPanelAssigned;
    Show(objLine, unassigned);
    Show(objButtonSell, unassigned);
    Show(objAssign, unassigned);
    Show(objUnassign, isManagerPanelAssigned);
    ButtonLook::SetEnabled(buttonBoost.Get(), isManagerPanelAssigned);
    // Names lie in blocks of 30 per gender: gender 1 with nameIdx 4 reads text 120 + 30 + 4 = 154.
    SetText(textName, MultiLanguage::GetLanguageStringById(kTextName + kNamesPerGender * m.gender + m.nameIdx));
    SetText(textRank, MultiLanguage::GetLanguageStringById(kTextRank + m.rank));
    if (engine::Text* t = textRank.Get()) t->SetColor(RankColour(m.rank));
    if (engine::Image* i = iconMask.Get()) i->SetColor(RankColour(m.rank));
    ReplaceHead();
    if (engine::Image* icon = imageBoost.Get()) icon->SetSprite(ManagerSlot::BoostSprite(m.type));
    SetText(effectContent, ManagerEffect::Text(department, m));
    RefreshBoostStatus();
}

// A card set to another manager of the same look keeps its head.
void ManagerInfo::ReplaceHead() {
    engine::GameObject* old = sgHead.Get();
    if (!old) return;
    const std::string figure = ManagerSlot::FigureTemplate(*boostManager);
    if (figure == m_headTemplate) return;
    engine::GameObject* fresh = engine::Resources::Instantiate(figure, old->parent());
    // The old head is still in place here, so a figure that cannot be instantiated leaves the card
    // as it was, and the next RefreshContent tries again because m_headTemplate is unchanged.
    if (!fresh) return;
    fresh->SetName("sgManager");
    // The position has to be copied before the old head is destroyed; sgHead then points to the
    // new one, so the next swap finds it.
    fresh->transform().SetLocalPosition(old->transform().localPosition());
    engine::GameObject::Destroy(old);
    sgHead = fresh->ref();
    m_headTemplate = figure;
    if (auto* skeleton = fresh->GetComponent<engine::SkeletonAnimation>()) skeleton->SetAnimation(0, "standy", true);
}

void ManagerInfo::RefreshBoostStatus() {
    if (!boostManager) return;
    const float length = DepartmentRoster(department).Roster().BoostLength(*boostManager);
    const ManagerBoostStatus s = ManagerBoostStatus::Of(*boostManager, length, isManagerPanelAssigned);
    // The slider shows while a timer runs and the boost label only when ready. In the ready state
    // the hidden bar keeps its last value and colour.
    const bool running = s.state != ManagerBoostStatus::State::Ready;
    Show(slider, running);
    Show(textBoost, !running);
    // Moves the bar without firing its change callbacks, as this is display and not input.
    if (engine::Slider* bar = slider.Get(); bar && running) bar->SetValueWithoutNotify(s.slider);
    SetText(effectTime, s.timeText);
    const Color colour = s.state == ManagerBoostStatus::State::Boosting ? kBoostingColour
                         : s.state == ManagerBoostStatus::State::CoolingDown ? kCoolingColour
                                                                             : kPlain;
    if (engine::Text* t = effectContent.Get()) t->SetColor(colour);
    if (engine::Image* fill = sliderFillImage.Get(); fill && running) fill->SetColor(colour);
    // Overrides the plain check of the post in RefreshContent: an assigned manager that is
    // boosting or cooling down gets a disabled button.
    ButtonLook::SetEnabled(buttonBoost.Get(), s.boostEnabled);
}

void ManagerInfo::OnButtonDoBoostTaped() {
    StationSound::Play("manager_speed_up");
    if (!boostManager || !isManagerPanelAssigned) return;
    ManagerRoster& roster = DepartmentRoster(department).Roster();
    // The roster can refuse the boost; then nothing is redrawn or saved.
    if (!roster.StartBoost(*boostManager)) return;
    RefreshBoostStatus();
    // Written now, so the boost outlives a kill of the game.
    roster.Save();
}

void ManagerInfo::OnButtonAssignTaped() {
    StationSound::Play("button_taped");
    if (boostManager) DepartmentRoster(department).Assign(*boostManager, assignLayer);
}

void ManagerInfo::OnButtonUnAssignTaped() {
    StationSound::Play("button_taped");
    if (boostManager) DepartmentRoster(department).Unassign(*boostManager);
}

void ManagerInfo::OnButtonSellTaped() {
    StationSound::Play("button_taped");
    if (!boostManager) return;
    // Both statics are written before OpenPanel, so they are in place when the dialog opens.
    UIStoreManagerSell::bm = boostManager;
    UIStoreManagerSell::department = department;
    UIManager::Instance().OpenPanel(UIPanelType::UIStoreManagerSell);
}
