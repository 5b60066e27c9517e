/*
 * Keeps a number on screen in step with a count that a subclass supplies through Count and
 * CountEvent. Enabling shows the count and subscribes; each event then goes through CountChanged,
 * which either refreshes at once or first plays a scale bump. m_bumping and m_formerScale tell
 * OnDisable whether a bump was cut short and which size to restore.
 */
#include "game/farm/FarmToolItem.h"

#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void FarmToolItem::OnEnable() {
    RefreshContent();
    m_token = CountEvent().Add(this, [this] { CountChanged(); });
}

void FarmToolItem::OnDisable() {
    CountEvent().Remove(m_token);
    m_token = 0;
    if (!m_bumping) return;
    // Hidden mid-bump: back to its size, so that the next bump starts from it.
    Tweens::Kill(gameObject()->ref());
    transform().SetLocalScale(m_formerScale);
    m_bumping = false;
}

void FarmToolItem::RefreshContent() {
    const int count = Count();
    if (Text* t = textCount.Get()) t->SetText(std::to_string(count));
    AnimateWhileAny(count);
}

// Reads the number back from the text itself; from_chars leaves value at 0 when the text does not
// start with a number.
int FarmToolItem::ShownCount() const {
    const Text* t = textCount.Get();
    if (!t) return 0;
    const std::string& s = t->text();
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

void FarmToolItem::CountChanged() {
    if (Count() <= ShownCount() || m_bumping) {
        if (!m_bumping) RefreshContent();
        return;
    }
    // A bump already running shows the latest count when it ends.
    m_bumping = true;
    Transform& t = transform();
    const Vec3 former = t.localScale();
    m_formerScale = former;
    // With 3 shown and 5 stored, the widget grows for 0.2 s, holds for 0.2 s, shrinks for 0.2 s
    // and only then shows 5. The callbacks hold a Ref, as the widget may be gone when they run.
    Tweens::DOScale(t, former * kBumpScale, kBumpSeconds).OnComplete([self = Ref<FarmToolItem>(this), former] {
        FarmToolItem* item = self.Get();
        if (!item) return;
        Tweens::DOScale(item->transform(), former, kBumpSeconds).SetDelay(kBumpSeconds).OnComplete([self] {
            if (FarmToolItem* i = self.Get()) {
                i->m_bumping = false;
                i->RefreshContent();
            }
        });
    });
}

void FarmToolItem::AnimateWhileAny(int count) {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(count > 0);
}
