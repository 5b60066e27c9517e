/*
 * Builds a titled panel with a paged, recycled list of rows and an upright scrollbar. The layout
 * is worked out first from the panel's size and the painter's border widths; then the scroll area,
 * the list and the bar are created and joined through the ScrollRect. That ScrollRect also reports
 * page changes, which keep the title up to date.
 */
#include "desktop/CheckRowList.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/PanelPainter.h"

using namespace engine;

namespace {

using Ui = UiBuilder;

constexpr float kBarWidth = 14, kBarGap = 8;
constexpr float kRowExtent = 72, kRowGap = 8;
// A page is a whole number of rows, so every page starts on a row.
constexpr int kRowsPerPage = 5;

GameObject* MakeRow(GameObject* content, float width) {
    Image* row = Ui::Sliced("panel_inset", content, {0, 0}, {width, kRowExtent}, "row");
    GameObject* go = row->gameObject();
    // Offsets are from the row's centre. The label runs from 24 inside the left edge to 72 short
    // of the right one; the coin's left side is 62 short of it, which leaves a gap of 10.
    Text* label = Ui::Label(go, "", {-24, 0}, {width - 96, kRowExtent - 8}, Text::kBodySize, PaletteRole::TextOnPanel);
    label->SetAlignment(TextAnchor::MiddleLeft);
    Ui::Sprite("icon_coin", go, {width / 2 - 40, 0}, {44, 44}, "coin");
    return go;
}

// Pages count from 0 in code and from 1 on screen: page 0 of 4 reads "Page 1 / 4".
std::string PageTitle(int page, int pages) {
    return "Page " + std::to_string(page + 1) + " / " + std::to_string(pages);
}

} // namespace

GameObject* CheckRowList::Build(GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* pinned = Ui::Pinned("rows_panel", parent, anchor, offset, size);
    auto* image = pinned->AddComponent<Image>();
    image->SetSprite("panel");
    image->SetType(Image::Type::Sliced);
    // Everything below is placed from the panel's centre.
    GameObject* panel = Ui::Stretched("body", pinned);
    Text* title = Ui::Outlined(Ui::Label(panel, "", {0, size.y / 2 - PanelPainter::kTitleBar / 2},
                                         {size.x - 40, PanelPainter::kTitleBar - 16}, Text::kTitleSize,
                                         PaletteRole::TextOnButton));
    title->SetBestFit(true, Text::kSmallSize);

    // The body below the title bar: the list on the left, its bar on the right.
    const float top = size.y / 2 - PanelPainter::kPanelTop - 6;
    // Five rows of 72 + 8 make 400, capped by the room between top and the panel's lower border.
    // The panel must leave at least 400 there for a page to stay a whole number of rows.
    const float viewHeight =
        std::min(kRowsPerPage * (kRowExtent + kRowGap), top + size.y / 2 - PanelPainter::kPanelBottom);
    const float bottom = top - viewHeight;
    // Taking off both borders, the bar and its gap (14 + 8) puts the bar's right edge exactly on
    // the inner side of the right border.
    const float viewWidth = size.x - 2 * PanelPainter::kPanelSide - kBarWidth - kBarGap;
    const float left = -size.x / 2 + PanelPainter::kPanelSide;
    GameObject* view = Ui::Box("viewport", panel, {left + viewWidth / 2, (top + bottom) / 2}, {viewWidth, viewHeight});
    // This image serves the mask and is not meant to be seen, so the mask's graphic is switched
    // off below.
    view->AddComponent<Image>();
    view->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(Ui::Box("content", view, {0, 0}, {viewWidth, viewHeight}));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scroll->SetPaging(true);

    auto* list = view->AddComponent<RecyclingList>();
    list->SetScrollRect(scroll);
    list->SetCellExtent(kRowExtent);
    list->SetSpacing(kRowGap);
    // The first function makes a row, the second fills it for an index. Rows are reused, so
    // whatever depends on the index must be set in the second. The width is captured by value
    // because Build's locals are gone when later rows are made.
    list->SetCells(
        view, [viewWidth](GameObject* content) { return MakeRow(content, viewWidth - 6); },
        [](GameObject* row, int index) {
            row->GetComponentInChildren<Text>()->SetText("Row " + std::to_string(index + 1));
        });
    list->SetItemCount(kRows);

    // The bar art runs across; the track is turned upright, so its start is the bottom.
    Image* track = Ui::Sliced("bar_back", panel, {left + viewWidth + kBarGap + kBarWidth / 2, (top + bottom) / 2},
                              {viewHeight, kBarWidth}, "scrollbar");
    // The track is made viewHeight long and kBarWidth thick, so the quarter turn leaves it as tall
    // as the view. Left to right in its own axes then runs bottom to top.
    track->transform().SetLocalRotation(90);
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::LeftToRight);
    bar->SetHandle(Ui::Sliced("bar_fill_gold", track->gameObject(), {0, 0}, {40, kBarWidth}, "handle")->gameObject());
    scroll->SetVerticalScrollbar(bar);

    // The first title is written by hand, after the item count is set, since the handler below
    // runs only on a page change.
    title->SetText(PageTitle(0, scroll->pageCount()));
    scroll->onPageChanged.Add(title, [title, scroll](int page) { title->SetText(PageTitle(page, scroll->pageCount())); });
    return pinned;
}
