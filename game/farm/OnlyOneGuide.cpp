#include "game/farm/OnlyOneGuide.h"

#include "engine/core/GameObject.h"
#include "game/app/SingletonRegistry.h"

namespace {
// The gate belongs to one run of the process.
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add([] { OnlyOneGuide::count = 0; }), true);
} // namespace

void OnlyOneGuide::Show() {
    if (count > 0) return;
    count += 1;
    m_holds = true;
    gameObject()->SetActive(true);
}

void OnlyOneGuide::Hide() {
    if (!gameObject()->activeSelf()) return;
    Release();
    gameObject()->SetActive(false);
}

// Its screen shown again, an arrow that let the gate go while hidden asks for it anew.
void OnlyOneGuide::OnEnable() {
    if (m_holds) return;
    if (count > 0) {
        gameObject()->SetActive(false);
        return;
    }
    count += 1;
    m_holds = true;
}

void OnlyOneGuide::OnDisable() { Release(); }

void OnlyOneGuide::Release() {
    if (!m_holds) return;
    m_holds = false;
    count = 0;
}
