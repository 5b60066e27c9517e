#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"

// What every seed counter does: show the current mall's cash in its short form, and follow
// it while the counter is shown. `Base` is the counter's component base.
template <class Base>
class SeedCashWidget : public Base {
public:
    engine::Ref<engine::Text> textCount;

    void RenewCashText();

protected:
    void OnEnable() override {
        Base::OnEnable();
        RenewCashText();
        m_token = Cash().Add(this, [this] { RenewCashText(); });
    }
    void OnDisable() override {
        Cash().Remove(m_token);
        m_token = 0;
        Base::OnDisable();
    }

private:
    static engine::Action<>& Cash();
    int m_token = 0;
};

template <class Base>
void SeedCashWidget<Base>::RenewCashText() {
    if (engine::Text* t = textCount.Get()) t->SetText(DataManager::Instance().GetCurrentCash().GetStringForShow());
}

template <class Base>
engine::Action<>& SeedCashWidget<Base>::Cash() {
    return DataManager::Instance().cashChangeAction;
}
