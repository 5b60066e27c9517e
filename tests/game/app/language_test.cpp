/*
 * Checks how a language number is chosen, stored, turned into text and carried to labels on
 * screen. The current choice sits in a static, Language::currentLanguage, beside the stored
 * preference "lang", so the fixture resets the static around each test. The lookup tests set that
 * number directly and read one string by id from the mall or the card table. The widget tests pick
 * a language through the panel instead and let languageChangeAction refresh the labels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/app/Language.h"
#include "game/app/LanguagePanelModel.h"
#include "game/app/MultiLanguage.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class LanguageTest : public qvtest::GameFixture {
protected:
    // The log capture is a member and so exists before the setup runs; clearing it last lets the
    // tests compare exact counts of their own warnings.
    void SetUp() override {
        GameFixture::SetUp();
        Language::Reset();
        problems.Clear();
    }
    void TearDown() override {
        Language::Reset();
        GameFixture::TearDown();
    }

    // The Text is added before the widget, so that it is already on the object when the widget
    // looks for it. The Text is returned because it is what the tests read; the widget itself is
    // handed out through the pointer for tests that destroy it.
    template <class Widget>
    engine::Text* MakeWidget(int id, Widget** widget = nullptr) {
        GameObject* go = GameObject::Create("label");
        engine::Text* text = go->AddComponent<engine::Text>();
        Widget* w = go->AddComponent<Widget>(id);
        if (widget) *widget = w;
        return text;
    }

    // The warnings and errors logged.
    qvtest::LogCapture problems{engine::LogLevel::Warning};
};

// With nothing stored the language is 1, without a warning. 0 and 28 lie just outside the accepted
// range of 1 to 27; each bad value falls back to 1 and logs once, hence three problems after three
// rounds.
TEST_F(LanguageTest, InitReadsTheStoredLanguageAndRejectsNonsense) {
    Language::Init();
    EXPECT_EQ(Language::currentLanguage, 1);
    engine::Prefs::Get().SetInt("lang", 19);
    Language::Init();
    EXPECT_EQ(Language::currentLanguage, 19);
    EXPECT_EQ(problems.Count(), 0u);
    for (int bad : {0, 28, -3}) {
        engine::Prefs::Get().SetInt("lang", bad);
        Language::Init();
        EXPECT_EQ(Language::currentLanguage, 1) << bad;
    }
    EXPECT_EQ(problems.Count(), 3u);
}

struct DeviceCase {
    const char* locale;
    int language;
};

class FirstLaunch : public LanguageTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(FirstLaunch, StoresTheDeviceLanguageWithoutAnnouncingIt) {
    int raised = 0;
    // The subscription is kept in a named variable so that it lasts through the call being
    // watched.
    const auto watching = Language::languageChangeAction.Subscribe([&] { ++raised; });
    engine::Platform::SetSystemLocale(GetParam().locale);
    Language::InitOnlyOnce();
    EXPECT_EQ(Language::currentLanguage, GetParam().language);
    EXPECT_EQ(engine::Prefs::Get().GetInt("lang", -1), GetParam().language);
    EXPECT_EQ(raised, 0);
}

// An encoding suffix does not disturb the match, as de_DE.UTF-8 shows. For Chinese the region
// decides: zh_CN and zh_SG end at 1, while zh_TW, zh_HK and a bare zh give 10. A locale without a
// match gives 1.
INSTANTIATE_TEST_SUITE_P(
    Devices, FirstLaunch,
    ::testing::Values(DeviceCase{"de_DE.UTF-8", 7}, DeviceCase{"nl_NL", 1}, DeviceCase{"zh_CN", 1},
                      DeviceCase{"zh_SG", 1}, DeviceCase{"zh_TW", 10}, DeviceCase{"zh_HK", 10},
                      DeviceCase{"zh", 10}, DeviceCase{"pt_BR", 3}, DeviceCase{"th_TH", 17},
                      DeviceCase{"it_IT", 27}, DeviceCase{"be_BY", 24}, DeviceCase{"uk_UA", 15},
                      // Offered on the panel only.
                      DeviceCase{"hi_IN", 1}, DeviceCase{"sr_RS", 1}, DeviceCase{"fa_IR", 1},
                      DeviceCase{"ur_PK", 1}, DeviceCase{"C", 1}, DeviceCase{"he_IL", 1}));

// InitOnlyOnce has no guard of its own: a second call overwrites the stored 5 with 8, the number
// for ko_KR. Whoever calls it has to decide whether it is the first launch.
TEST_F(LanguageTest, DeviceLanguageReplacesAPickedOneWheneverAskedAgain) {
    Language::SetCurrentLangugae(5);
    engine::Platform::SetSystemLocale("ko_KR");
    Language::InitOnlyOnce();
    EXPECT_EQ(engine::Prefs::Get().GetInt("lang"), 8);
}

struct LookupCase {
    int language;
    int id;
    std::string text;
    bool logged;
};

// GoogleTest finds this overload by argument type and names a failing case with it, instead of
// dumping the bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << "lang " << c.language << " id " << c.id; }

class MallLookup : public LanguageTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MallLookup, ReadsInsideTheTableOnly) {
    const LookupCase c = GetParam();
    // Setting the number directly bypasses the range check in Init, so the lookup itself has to
    // cope with 0, 99 and -1.
    Language::currentLanguage = c.language;
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(c.id), c.text);
    EXPECT_EQ(problems.Count() > 0, c.logged);
}

// Id 0 holds the language code, and language 0 returns the id itself as text, so 347 reads "347".
// Ids 0 and 347 are the ends of the table: -1 and 348 give an empty string and a log entry.
// Unknown languages fall back to English with a log entry, languages 17 and 27 without one.
// INT_MIN and INT_MAX would expose an index calculation that overflows before its range check.
INSTANTIATE_TEST_SUITE_P(
    Cases, MallLookup,
    ::testing::Values(LookupCase{1, 1, "Languages", false}, LookupCase{10, 1, "語言", false},
                      LookupCase{16, 1, "زبان ها", false}, LookupCase{1, 0, "en", false},
                      LookupCase{7, 0, "de", false}, LookupCase{16, 0, "fa", false},
                      LookupCase{0, 347, "347", false}, LookupCase{1, 347, "Duration", false},
                      LookupCase{1, 89, "Loading", false}, LookupCase{1, 98, 
                          "Upgrading elevators and warehouses as well is the key to success", false},
                      // No mall column for the card side's extra languages: English.
                      LookupCase{17, 1, "Languages", false}, LookupCase{27, 93,
                          "Did you know that you can change the language in the setting menu?", false},
                      LookupCase{99, 1, "Languages", true}, LookupCase{-1, 1, "Languages", true},
                      LookupCase{1, 348, "", true}, LookupCase{1, -1, "", true},
                      LookupCase{1, INT_MIN, "", true}, LookupCase{1, INT_MAX, "", true}));

class CardLookup : public LanguageTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(CardLookup, ServesBothTablesAndNothingBeyond) {
    const LookupCase c = GetParam();
    Language::currentLanguage = c.language;
    EXPECT_EQ(MultiLanguageSolitaire::GetLanguageStringById(c.id), c.text);
    EXPECT_EQ(problems.Count() > 0, c.logged);
}

// Unlike the mall table, this one has a column for language 27, whose code is "it"; 28 is one too
// many and falls back to English with a log entry. Id 433 is the last one answered; 434 and the
// larger ids tried give an empty string and are logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardLookup,
    ::testing::Values(LookupCase{1, 1, "Play Game", false}, LookupCase{1, 0, "en", false},
                      LookupCase{4, 0, "ar", false}, LookupCase{27, 0, "it", false},
                      LookupCase{0, 250, "250", false}, LookupCase{0, 251, "251", false},
                      LookupCase{0, 433, "433", false},
                      LookupCase{1, 250, "Watch an ad for double points", false},
                      LookupCase{1, 251, "Watch Ad", false}, LookupCase{1, 375, "Loading", false},
                      LookupCase{1, 433, "10 coins", false}, LookupCase{1, 434, "", true},
                      LookupCase{1, 600, "", true}, LookupCase{1, 601, "", true}, LookupCase{1, -5, "", true},
                      LookupCase{1, INT_MIN, "", true}, LookupCase{1, INT_MAX, "", true},
                      LookupCase{28, 1, "Play Game", true}));

TEST_F(LanguageTest, WidgetsShowTheirTextAndFollowAPickOnThePanel) {
    engine::Text* mall = MakeWidget<MultiLanguage>(1);
    engine::Text* code = MakeWidget<MultiLanguageSolitaire>(0);
    // The labels are filled in by the frame, not by adding the widgets.
    Frames(1);
    EXPECT_EQ(mall->text(), "Languages");
    EXPECT_EQ(code->text(), "en");

    int raised = 0;
    const auto watching = Language::languageChangeAction.Subscribe([&] { ++raised; });
    std::vector<bool> toggles(27, false);
    // Toggle indexes start at 0 and languages at 1, so toggle 2 stores language 3, and the way
    // back gives 3 - 1 = 2.
    toggles[2] = true;
    LanguagePanelModel::OnToggleValueChanged(toggles);
    EXPECT_EQ(engine::Prefs::Get().GetInt("lang"), 3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(mall->text(), "línguas");
    EXPECT_EQ(code->text(), "pt");
    EXPECT_EQ(LanguagePanelModel::ToggleOfCurrentLanguage(27), 2);
}

// The argument is the number of toggles on the panel. Language 27 maps to index 26, which fits
// among 27 toggles but not among 16; language 0 would map below the first toggle. Both misfits
// return -1, which selects nothing.
TEST_F(LanguageTest, PanelOpensOnNoToggleForALanguageItHasNone) {
    Language::SetCurrentLangugae(27);
    EXPECT_EQ(LanguagePanelModel::ToggleOfCurrentLanguage(27), 26);
    EXPECT_EQ(LanguagePanelModel::ToggleOfCurrentLanguage(16), -1);
    Language::currentLanguage = 0;
    EXPECT_EQ(LanguagePanelModel::ToggleOfCurrentLanguage(27), -1);
}

TEST_F(LanguageTest, WidgetsUnsubscribeWhenDestroyedAndCleanUpDropsTheRest) {
    MultiLanguage* gone = nullptr;
    MakeWidget<MultiLanguage>(1, &gone);
    MakeWidget<MultiLanguageSolitaire>(251);
    Frames(1);
    EXPECT_EQ(Language::languageChangeAction.Count(), 2u);
    GameObject::Destroy(gone->gameObject());
    // Destruction takes effect with the frame, so the subscriber count is read after it.
    Frames(1);
    EXPECT_EQ(Language::languageChangeAction.Count(), 1u);
    Language::CleanUp();
    EXPECT_TRUE(Language::languageChangeAction.Empty());
}

// The failed first refresh does not end the subscription: raising the event by hand reaches the
// widget again and logs a second problem.
TEST_F(LanguageTest, WidgetWithoutATextLogsAndCarriesOn) {
    GameObject::Create("bare")->AddComponent<MultiLanguage>(1);
    Frames(1);
    EXPECT_EQ(problems.Count(), 1u);
    Language::languageChangeAction.Invoke();
    EXPECT_EQ(problems.Count(), 2u);
}

} // namespace
