/*
 * Follows one pointer press at a time, from down to up, and keeps it in m_press. PreUpdate calls
 * Press, Move and Release in that order, so a tap that starts and ends within one frame still gets
 * its click. Handlers are kept as references and checked again before they are called, since an
 * earlier callback may have disabled them. Each raycast rebuilds the draw list and so sees what
 * handlers have changed. Typed text goes to the focused field, and a press elsewhere ends its
 * edit.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressVisual.h"

namespace engine {
namespace {

enum class Want { Press, Drag };

// The first enabled handler for the event, from the object up.
Component* FindHandler(GameObject* obj, Want want) {
    // The nearest object with a fitting handler wins, and on one object the first such component.
    // Press and drag are looked up separately, so a child may take the press while its parent
    // takes the drag.
    for (GameObject* o = obj; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<IPointerHandler*>(c.get());
            if (h && (want == Want::Press ? h->HandlesPress() : h->HandlesDrag())) return c.get();
        }
    }
    return nullptr;
}

IPointerHandler* AsHandler(const Ref<Component>& r) {
    Component* c = r.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<IPointerHandler*>(c) : nullptr;
}

bool IsUnder(const GameObject* obj, const GameObject* ancestor) {
    for (const GameObject* o = obj; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

UIEventSystem& UIEventSystem::Get() {
    static UIEventSystem system;
    return system;
}

void UIEventSystem::Install() { Engine::Get().AddSystem(&Get()); }

GameObject* UIEventSystem::Raycast(Vec2 p) {
    m_list.Build();
    const UIDrawItem* hit = m_list.RaycastTop(p);
    return hit ? hit->graphic->gameObject() : nullptr;
}

GameObject* UIEventSystem::RaycastObject(Vec2 canvasPoint) { return Raycast(canvasPoint); }

bool UIEventSystem::IsPointerOverUI() {
    UIEventSystem& s = Get();
    const Vec2 p = Input::PointerPosition();
    // One raycast serves all calls in a frame as long as the pointer stays put.
    if (s.m_overFrame != Time::frameCount() || !(s.m_overPosition == p)) {
        s.m_over = s.Raycast(p) != nullptr;
        s.m_overFrame = Time::frameCount();
        s.m_overPosition = p;
    }
    return s.m_over;
}

PointerEventData UIEventSystem::EventOf(const PressState& press, Vec2 p) {
    PointerEventData e;
    e.position = p;
    e.pressPosition = press.pressPosition;
    e.delta = p - press.lastPosition;
    e.dragging = press.dragging;
    e.pressTarget = press.target.Get();
    return e;
}

void UIEventSystem::PreUpdate(float) {
    const bool down = Input::PointerDownThisFrame();
    const bool up = Input::PointerUpThisFrame();
    const bool held = Input::PointerHeld();
    if (!down && !up && !m_press.active) return;
    const Vec2 p = Input::PointerPosition();
    if (down) {
        // A press left over from an earlier frame ends before a new one begins.
        if (m_press.active) Release(p);
        Press(p);
    }
    if (m_press.active) Move(p);
    // With up and held both set, the pointer is down again, so the press goes on.
    if (up && !held && m_press.active) Release(p);
    if (!held && !up && m_press.active) Release(p); // the pointer went away without a release
}

void UIEventSystem::Press(Vec2 p) {
    GameObject* hit = Raycast(p);
    // A press on the field or on an object below it keeps the focus; one that hits nothing ends
    // it.
    if (InputField* f = focused(); f && !(hit && IsUnder(hit, f->gameObject()))) SetFocus(nullptr);
    m_press = PressState{};
    m_press.active = true;
    m_press.eligibleForClick = true;
    m_press.pressPosition = m_press.lastPosition = p;
    // The press stays active without a target, so isPressing is true though no handler is called.
    if (!hit) return;
    m_press.target = hit->ref();
    if (Component* h = FindHandler(hit, Want::Press)) m_press.pressHandler = h->ref();
    if (Component* h = FindHandler(hit, Want::Drag)) m_press.dragHandler = h->ref();
    if (IPointerHandler* h = AsHandler(m_press.pressHandler)) h->OnPointerDown(EventAt(p));
}

void UIEventSystem::Move(Vec2 p) {
    if (!m_press.dragging) {
        IPointerHandler* drag = AsHandler(m_press.dragHandler);
        // Measured from the press point, not the last frame, so slow movement adds up: at the
        // default threshold of 10, steps of 4 units in a line start the drag on the third, 12
        // units away.
        if (!drag || (p - m_press.pressPosition).Length() < m_dragThreshold) return;
        m_press.dragging = true;
        // A component that handles both keeps its press and can still be clicked after the drag.
        if (m_press.pressHandler.Get() != m_press.dragHandler.Get()) {
            // The drag takes over: the press is cancelled, no click follows.
            if (IPointerHandler* press = AsHandler(m_press.pressHandler)) press->OnPointerUp(EventAt(p));
            m_press.pressHandler.Reset();
            m_press.eligibleForClick = false;
        }
        PointerEventData e = EventAt(p);
        e.delta = p - m_press.pressPosition;
        drag->OnBeginDrag(e);
        // The begin already covers the way from the press point.
        m_press.lastPosition = m_press.pressPosition;
    }
    // A pointer that rests during a drag sends no OnDrag.
    if (p == m_press.lastPosition) return;
    if (IPointerHandler* drag = AsHandler(m_press.dragHandler)) drag->OnDrag(EventAt(p));
    m_press.lastPosition = p;
}

void UIEventSystem::Release(Vec2 p) {
    // Copied and cleared first, so handlers called from here already find no press in progress.
    const PressState press = m_press;
    m_press = PressState{};
    // The release reports the press that has just been cleared.
    const PointerEventData e = EventOf(press, p);
    if (IPointerHandler* h = AsHandler(press.pressHandler)) {
        h->OnPointerUp(e);
        if (press.eligibleForClick) {
            GameObject* hit = Raycast(p);
            // The pointer may come up over another object, as long as the search from there ends
            // at the same press handler. The raycast follows OnPointerUp, so a target hidden by
            // that call gets no click.
            if (hit && FindHandler(hit, Want::Press) == press.pressHandler.Get()) h->OnPointerClick(e);
        }
    }
    if (press.dragging)
        if (IPointerHandler* d = AsHandler(press.dragHandler)) d->OnEndDrag(e);
}

InputField* UIEventSystem::focused() const {
    Component* c = m_focus.Get();
    return c ? static_cast<InputField*>(c) : nullptr;
}

void UIEventSystem::SetFocus(InputField* field) {
    InputField* old = focused();
    if (old == field) return;
    // Switched before the callbacks, so focused() already gives the new field while the old one's
    // onEndEdit runs.
    m_focus = field ? field->ref() : Ref<Component>();
    if (old) {
        old->SetFocused(false);
        old->onEndEdit.Invoke(old->text());
    }
    if (field) field->SetFocused(true);
}

void UIEventSystem::FeedText(std::string_view utf8) {
    if (InputField* f = focused()) f->InsertText(utf8);
}

void UIEventSystem::FeedKey(TextEditKey key) {
    InputField* f = focused();
    if (!f) return;
    switch (key) {
    case TextEditKey::Backspace: f->Backspace(); break;
    // Both keys take the same path, so onEndEdit can't tell them apart.
    case TextEditKey::Enter:
    case TextEditKey::Escape: SetFocus(nullptr); break;
    }
}

// Drops the press and the focus without sending OnPointerUp, OnEndDrag or onEndEdit.
void UIEventSystem::Reset() {
    m_press = PressState{};
    m_focus.Reset();
    m_overFrame = -1;
    PressVisual::Reset();
}

} // namespace engine
