#include "desktop/TestScene.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/VideoResquet.h"

using namespace engine;

namespace {

using Ui = UiBuilder;

Image* Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    return Ui::Sprite(sprite, parent, pos, size);
}

Text* Label(const std::string& s, GameObject* parent, Vec2 pos, Vec2 size, int fontSize, PaletteRole colour) {
    return Ui::Label(parent, s, pos, size, fontSize, colour);
}

// Shows the coin balance and follows its changes until the label goes away.
class CoinCounter : public Component {
public:
    explicit CoinCounter(Text* text) : label(text) {}
    Text* label;

protected:
    void OnEnable() override {
        m_token = DataManager::Instance().actionCoinsChange.Add(this, [this] { Refresh(); });
        Refresh();
    }
    void OnDisable() override { DataManager::Instance().actionCoinsChange.Remove(m_token); }

private:
    void Refresh() { label->SetText(std::to_string(DataManager::Instance().GetCoinsCount())); }
    int m_token = 0;
};

// The game clock, refreshed on its once-per-second tick.
class ClockLabel : public Component {
public:
    explicit ClockLabel(Text* text) : label(text) {}
    Text* label;

protected:
    void Update() override {
        TimeManager* clock = TimeManager::Instance();
        if (!clock) return;
        const DateTime& t = clock->dateTime;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
        const std::string now = buf;
        if (now != m_shown) label->SetText(m_shown = now);
    }

private:
    std::string m_shown;
};

Button* ActionButton(const std::string& sprite, const std::string& caption, GameObject* parent, Vec2 pos,
                     std::function<void()> onTap) {
    GameObject* go = Sprite(sprite, parent, pos, {300, 100})->gameObject();
    auto* button = go->AddComponent<Button>();
    Text* t = Label(caption, go, {0, 0}, {280, 90}, Text::kButtonSize, PaletteRole::TextOnButton);
    Ui::Outlined(t);
    button->onClick.Add(button, [onTap = std::move(onTap)] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
        onTap();
    });
    return button;
}

// The services that live for the whole process, as the loader creates them.
void StartServices() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
}

// HUD numbers are bold with an outline.
Text* HudLabel(GameObject* parent) {
    Text* t = Label("", parent, {0, 0}, parent->transform().size(), Text::kBodySize, PaletteRole::TextOnButton);
    Ui::Outlined(t);
    return t;
}

void BuildHud(GameObject* root) {
    Sprite("icon_coin", root, {-290, 590}, {64, 64});
    GameObject* coins = Ui::Box("coins", root, {-170, 590}, {160, 64});
    Text* coinText = HudLabel(coins);
    coins->AddComponent<CoinCounter>(coinText);

    Sprite("icon_clock", root, {130, 590}, {56, 56});
    GameObject* clock = Ui::Box("clock", root, {240, 590}, {170, 64});
    clock->AddComponent<ClockLabel>(HudLabel(clock));
}

void Build() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    Sprite("bg_sky", root, {0, 0}, {720, 1280});

    GameObject* panel = Sprite("panel", root, {0, 150}, {640, 760})->gameObject();
    Text* title = Label("Scripts", panel, {0, 330}, {600, 70}, Text::kTitleSize, PaletteRole::TextOnButton);
    Ui::Outlined(title);

    static const std::array<const char*, 7> kLines = {
        "Hello, cards!", "Привет, карты!", "مرحبا بالبطاقات", "नमस्ते, पत्ते!", "สวัสดี ไพ่", "你好，纸牌！",
        "안녕하세요, 카드!"};
    for (size_t i = 0; i < kLines.size(); ++i)
        Label(kLines[i], panel, {0, 230.f - 80.f * static_cast<float>(i)}, {580, 70}, Text::kBodySize,
              PaletteRole::TextOnPanel);

    static const std::array<const char*, 5> kCards = {"card_h_1", "card_s_12", "card_d_10", "card_c_13", "card_back"};
    for (size_t i = 0; i < kCards.size(); ++i) {
        Image* card = Sprite(kCards[i], root, {-240.f + 120.f * static_cast<float>(i), -380}, {112, 158});
        card->transform().SetLocalRotation(-8.f + 4.f * static_cast<float>(i));
    }

    StartServices();
    BuildHud(root);
    ActionButton("button_secondary", "Free video", root, {-165, -560},
                 [] { SystemPorting::OpenVideoAd(VideoResquet::free_gems); });
    Button* buy = ActionButton("button_primary", "Buy coins", root, {165, -560},
                               [] { SystemPorting::BuyItem(InAppPurchaseItem::coins); });
    // The next thing to tap pulses gently.
    Tweens::DOScale(buy->transform(), 1.06f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

} // namespace

void TestScene::Register() { SceneManager::Get().Register(kName, Build); }
