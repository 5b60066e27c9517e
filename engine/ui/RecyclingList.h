#pragma once
#include <functional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;
class ScrollRect;

// A long list of same-sized cells in a scroll view where only the cells in
// view exist: a cell scrolled out is moved to the index scrolling in and
// filled again. The list sizes the scroll view's content to all its items;
// rows run down from the top (vertical) or columns right from the left
// (horizontal). The content is taken to be unscaled against the viewport.
class RecyclingList : public UIBehaviour {
public:
    enum class Axis { Vertical, Horizontal };
    // Builds one empty cell under the content.
    using MakeCell = std::function<GameObject*(GameObject* content)>;
    // Shows item `index` in a cell, new or reused.
    using FillCell = std::function<void(GameObject* cell, int index)>;

    // The scroll view on this object unless set.
    void SetScrollRect(ScrollRect* scroll);
    ScrollRect* scrollRect() const;

    Axis axis() const { return m_axis; }
    void SetAxis(Axis axis);
    // The cells' length along the axis, the gap between them and the space
    // before the first and after the last.
    void SetCellExtent(float extent);
    void SetSpacing(float spacing);
    void SetPadding(float padding);

    // Both callbacks are dropped when `owner` goes.
    void SetCells(Owner owner, MakeCell make, FillCell fill);
    int itemCount() const { return m_count; }
    void SetItemCount(int count);
    // Fills every shown cell again (the items changed, not their number).
    void RefreshCells();
    // Scrolls so the item is at the start of the view, as far as the list goes.
    void ScrollToIndex(int index);

    // Cells made so far, in view or spare.
    int cellCount() const { return static_cast<int>(m_cells.size()); }
    int activeCellCount() const;
    // The cell showing the item, or null when it is out of view.
    GameObject* CellFor(int index) const;
    // The item a cell shows; -1 for a spare cell or a stranger.
    int IndexOf(const GameObject* cell) const;
    int firstShown() const { return m_first; }
    int lastShown() const { return m_last; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Cell {
        Ref<GameObject> go;
        int index = -1;
    };

    float Stride() const { return m_extent + m_spacing; }
    int MainAxis() const { return m_axis == Axis::Horizontal ? 0 : 1; }
    void Subscribe();
    void Unsubscribe();
    // Sizes the content and puts its pivot at the list's start edge.
    void Layout();
    // Makes, moves and fills cells so exactly the items in view have one.
    void Refresh();
    void Place(GameObject* cell, int index) const;
    Cell* TakeSpare();

    Ref<ScrollRect> m_scroll;
    int m_token = 0;
    Axis m_axis = Axis::Vertical;
    float m_extent = 100, m_spacing = 0, m_padding = 0;
    Owner m_owner = noOwner;
    MakeCell m_make;
    FillCell m_fill;
    int m_count = 0;
    std::vector<Cell> m_cells;
    int m_first = 0, m_last = -1;
    bool m_dirty = true; // every cell is to be placed and filled again
};

} // namespace engine
