/*
 * Draws the research trees and handles their taps, with ResearchModel holding the levels, gears
 * and unlock state. Taps change the selection or the model and then call RefreshContent, which
 * redraws from the model instead of patching single views. It updates the items first, then the
 * bottom area for the selected item, then the lock. The order matters because the bottom area
 * reads the currentOpens that the item pass works out. Buying the unlock sets the model at once,
 * while the unlocking flag keeps the lock on screen until its animation has had its time.
 */
#include "game/mall/management/UIResearch.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/FloatText.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UITips.h"
#include "game/mall/management/ResearchItem.h"

namespace {

constexpr engine::Color kPlain{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

void Show(const engine::Ref<engine::GameObject>& view, bool shown) {
    if (engine::GameObject* go = view.Get()) go->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

std::string Text(int id) { return MultiLanguage::GetLanguageStringById(id); }

// First text, the percentage, and the second text; second 0 ends the text at "% ".
std::string Described(int first, float percentage, int second, const char* percent = "% ") {
    // For green item 0 this joins text 208, a space, the written percentage, "% " and text 220.
    std::string s = Text(first) + " " + FloatText::Write(percentage) + percent;
    return second > 0 ? s + Text(second) : s;
}

struct Texts {
    int first;
    int second;
};

// Blue and red descriptions of items 0 to 11.
constexpr std::array<Texts, 12> kBlueTexts = {{{221, 222}, {223, 224}, {225, 226}, {227, 0}, {228, 226}, {229, 220},
                                               {221, 222}, {223, 224}, {225, 226}, {227, 0}, {228, 226}, {230, 231}}};
constexpr std::array<Texts, 12> kRedTexts = {{{232, 233}, {234, 233}, {235, 226}, {236, 233}, {237, 233}, {238, 224},
                                              {239, 233}, {240, 233}, {241, 233}, {242, 233}, {243, 244}, {245, 224}}};
// The green first texts are consecutive, so no table is needed: item 0 uses 208 and item 11 uses
// 219, just below the shared second text 220.
constexpr int kGreenFirst = 208, kGreenSecond = 220, kDescribedItems = 12;
constexpr int kMaxDurationItem = 3;

} // namespace

void UIResearch::OnEnter() {
    UIBasePanel::OnEnter();
    // An unlock whose animation was cut short by a close is complete all the same.
    unlocking = false;
    RefreshContent();
}

void UIResearch::OnExit() { UIBasePanel::OnExit(); }

std::vector<engine::Ref<ResearchItem>>& UIResearch::Items(int tree) {
    // Tree 0 is green and 1 is blue; every other value falls through to red, so callers have to
    // pass a valid tree. Pictures follows the same mapping.
    return tree == 0 ? greenItems : tree == 1 ? blueItems : redItems;
}

const std::vector<std::string>& UIResearch::Pictures(int tree) const {
    return tree == 0 ? spritesGreenContent : tree == 1 ? spritesBlueContent : spritesRedContent;
}

void UIResearch::RefreshContent() {
    const ResearchModel& model = ResearchModel::Instance();
    for (int k = 0; k < ResearchModel::kTreeCount; ++k)
        SetText(textsGearCount[static_cast<size_t>(k)], std::to_string(model.GetResearchGearCount(static_cast<ResearchType>(k))));
    for (int t = 0; t < ResearchModel::kTreeCount; ++t) {
        int& open = currentOpens[static_cast<size_t>(t)];
        // The search starts afresh at each refresh: the first item still at level 0 becomes the
        // one that can be opened. Levels 3, 1, 0, 0 give position 2, and a tree with no level 0
        // item keeps -1.
        open = -1;
        std::vector<engine::Ref<ResearchItem>>& items = Items(t);
        for (size_t i = 0; i < items.size(); ++i) {
            ResearchItem* item = items[i].Get();
            // A missing view is skipped but still counts as a position.
            if (!item) continue;
            item->level = model.GetUpgradeItemLevel(item->type, item->index);
            item->isCurrentCanOpen = false;
            if (item->level == 0 && open == -1) {
                open = static_cast<int>(i);
                item->isCurrentCanOpen = true;
            }
            // The selection holds the item's own index, yet it is compared with the position in
            // the list, as currentOpens is in RefreshBottom. Each list must therefore be in index
            // order, or the wrong item is marked.
            item->isSelect = selectType == t && selectIndex == static_cast<int>(i);
            item->RefreshContent();
        }
    }
    RefreshBottom();
    RefreshLock();
}

void UIResearch::RefreshBottom() {
    // Either value at -1 means nothing is selected. Returning here also keeps -1 from being used
    // as an array index below.
    if (selectType < 0 || selectIndex < 0) {
        Show(objBottomInfo, false);
        return;
    }
    const size_t tree = static_cast<size_t>(selectType);
    if (engine::Image* gear = ImageBottomGear.Get()) gear->SetSprite(spriteGears[tree]);
    if (engine::Image* circle = imageBottomCircle.Get()) circle->SetColor(colorsBottom[tree]);
    if (engine::Image* ring = imageBottomRing.Get()) ring->SetSprite(spritesBottomRing[tree]);
    const std::vector<std::string>& pictures = Pictures(selectType);
    // A selected index beyond the picture list leaves the previous picture in place.
    if (engine::Image* content = imageBottomContent.Get(); content && static_cast<size_t>(selectIndex) < pictures.size())
        content->SetSprite(pictures[static_cast<size_t>(selectIndex)]);
    Show(objBottomInfo, true);

    const ResearchModel& model = ResearchModel::Instance();
    const int level = model.GetUpgradeItemLevel(selectType, selectIndex);
    float p = model.GetUpgradePercentage(selectType, selectIndex, level);
    // The cost is read for the item's real level; only the percentage below falls back to level 1.
    SetText(textBottomGearCount, std::to_string(model.GetUpgradeGears(selectType, selectIndex, level)));
    // An unopened item describes what opening it gives.
    if (p == 0) p = model.GetUpgradePercentage(selectType, selectIndex, 1);
    SetText(textBottomContent, GetItemContentString(selectType, selectIndex, p));
    // At the top level there is no next percentage to ask for and nothing to buy, so the button
    // and the preview both go.
    if (level >= ResearchModel::kMaxLevel) {
        Show(objBottomButton, false);
        Show(objBottomNext, false);
        return;
    }
    // The preview is the full percentage of the next level, not the gain over the present one.
    SetText(textBottomNextPer, " " + FloatText::Write(model.GetUpgradePercentage(selectType, selectIndex, level + 1)) + "%");
    if (level >= 1) {
        SetText(textBottomButtonText, Text(kLevelUpText));
        Show(objBottomButton, true);
        Show(objBottomNext, true);
    } else {
        SetText(textBottomButtonText, Text(kUnlockText));
        Show(objBottomNext, false);
        // An unopened item offers its button only when it is the next in its tree. With levels 3,
        // 1, 0, 0, selecting item 2 shows the button and selecting item 3 hides it.
        Show(objBottomButton, selectIndex == currentOpens[tree]);
    }
}

void UIResearch::RefreshLock() {
    // During the animation the model already counts as unlocked, so the flag is what keeps the
    // lock shown.
    if (ResearchModel::Instance().IsResearchUnlocked() && !unlocking) {
        Show(objLock, false);
        return;
    }
    Show(objLock, true);
    // Leaving here protects the running unlock animation, which the looping one at the end would
    // replace, and keeps the button hidden.
    if (unlocking) return;
    // The price is compared with cash type 0, the same one OnButtonUnlockTaped spends from.
    const bool affordable = DataManager::Instance().GetCash(0) >= BigNum(ResearchModel::kUnlockPrice);
    if (engine::Text* price = textLockOpenCash.Get()) price->SetColor(affordable ? kPlain : kRed);
    if (engine::Button* unlock = buttonLockUnlock.Get()) {
        unlock->gameObject()->SetActive(true);
        unlock->SetInteractable(affordable);
    }
    if (engine::SkeletonAnimation* lock = skeletonGraphicLock.Get()) lock->SetAnimation(0, affordable ? "ready" : "lock", true);
}

std::string UIResearch::GetGreenItemContentString(int item, float percentage) {
    if (item < 0 || item >= kDescribedItems) return "";
    return Described(kGreenFirst + item, percentage, kGreenSecond);
}

std::string UIResearch::GetBlueItemContentString(int item, float percentage) {
    if (item < 0 || item >= kDescribedItems) return "";
    const Texts t = kBlueTexts[static_cast<size_t>(item)];
    // Item 3 has no second text, so its description ends in a bare "%" without the trailing space.
    return Described(t.first, percentage, t.second, item == kMaxDurationItem ? "%" : "% ");
}

std::string UIResearch::GetRedItemContentString(int item, float percentage) {
    if (item < 0 || item >= kDescribedItems) return "";
    const Texts t = kRedTexts[static_cast<size_t>(item)];
    return Described(t.first, percentage, t.second);
}

std::string UIResearch::GetItemContentString(int tree, int item, float percentage) {
    switch (tree) {
    case 0: return GetGreenItemContentString(item, percentage);
    case 1: return GetBlueItemContentString(item, percentage);
    case 2: return GetRedItemContentString(item, percentage);
    default: return "";
    }
}

void UIResearch::OnButtonItemTaped(ResearchItem* item) {
    UISound::ButtonTaped();
    if (!item) return;
    // Only the selection is stored; RefreshContent then clears the mark on the item selected
    // before and redraws the bottom area for this one.
    selectIndex = item->index;
    selectType = item->type;
    item->isSelect = true;
    RefreshContent();
}

void UIResearch::OnButtonUnselectTaped() {
    UISound::ButtonTaped();
    selectType = selectIndex = -1;
    RefreshContent();
}

void UIResearch::OnButtonUnlockLevelUpTaped() {
    UISound::ButtonTaped();
    // A tap that reaches here with nothing selected, or on an item the bottom does not offer,
    // raises nothing and pays nothing.
    if (selectType < 0 || selectIndex < 0) return;
    // The same button opens an item and levels it up; Raise decides which applies. Too few gears
    // opens a tip, and any other result redraws from the model.
    switch (ResearchModel::Instance().Raise(selectType, selectIndex)) {
    case ResearchModel::RaiseResult::NotEnoughGears:
        UITips::contentString = Text(kNotEnoughText);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        break;
    default: RefreshContent(); break;
    }
}

void UIResearch::OnButtonAddGearTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}

void UIResearch::OnButtonUnlockTaped() {
    UISound::ButtonTaped();
    ResearchModel& model = ResearchModel::Instance();
    // Stops a second tap from paying again, both once research is open and while the animation
    // still runs.
    if (model.IsResearchUnlocked() || unlocking) return;
    // Payment comes before any change of state, so a failed one leaves research locked and the
    // button usable.
    if (!DataManager::Instance().SpendCash(0, BigNum(ResearchModel::kUnlockPrice))) return;
    model.SetResearchUnlocked();
    // Must be set before the next RefreshLock, which would otherwise see research unlocked and
    // hide the lock before its animation is seen.
    unlocking = true;
    if (engine::Button* unlock = buttonLockUnlock.Get()) unlock->gameObject()->SetActive(false);
    if (engine::SkeletonAnimation* lock = skeletonGraphicLock.Get()) lock->SetAnimation(0, "unlock", false);
    RegisterMethod("FinishUnlock", [this] {
        // The flag is cleared before the redraw; in the other order RefreshLock would keep the
        // lock up.
        unlocking = false;
        RefreshContent();
    });
    Invoke("FinishUnlock", kUnlockRefreshSeconds);
}
