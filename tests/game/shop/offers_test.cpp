// The mall's one-time offers, the bonus of the first purchase, and the HUD buttons that offer
// them.
#include <gtest/gtest.h>

#include <tuple>

#include "ShopFixture.h"
#include "engine/io/Prefs.h"
#include "game/app/UISuccessful.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/LeftButtons.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/StarterPackIcon.h"

namespace {

using Item = InAppPurchaseItem;
using T = BOOSTER_TYPE;
using D = BOOSTER_TIME;

// Purchases run through the shop fixture, and their effects are read back from the stored data,
// the boosters and the widgets that offer them.
class OffersTest : public qvtest::ShopFixture {
protected:
    // Hides the base version and extends it: each case then starts with no open floors and an
    // income of 2K per second, the figure the pack's cash payment is worked out from.
    void FreshProcess() {
        ShopFixture::FreshProcess();
        FloorStoreOpenMananger::openLayerCount = 0;
        IdleCash::idleCash = BigNum("2K");
    }
    // Boosters are counted by kind and duration together, so a 50x for one hour and a 50x for five
    // minutes are separate counts.
    static int Boosts(T type, D time) { return BoosterDataManager::Instance().GetBoosterCount(type, time); }
};

TEST_F(OffersTest, PacksPayCoinsBoostsAndTenDaysOfIncomeInNormalCash) {
    struct Case {
        Item item;
        T first;
        D firstTime;
        const char* flag;
        UISuccessfullType picture;
    };
    // Both packs pay the same coins, 10x booster and cash; they differ in the first booster, the
    // stored flag and the picture on the success panel.
    for (const Case& c : {Case{Item::start_pack, T::BOOSTER_50X, D::BOOSTER_TIME_1H, "starter_pack_bought",
                               UISuccessfullType::StarterPack},
                          Case{Item::holiday_offer, T::BOOSTER_4X, D::BOOSTER_TIME_7D, "holiday_pack_bought",
                               UISuccessfullType::HolidayOffer}}) {
        SCOPED_TRACE(c.flag);
        FreshProcess();
        Data().SetCurrentCashType(1); // an ice mall is shown
        // Cash type 0 is read although type 1 is the one on show, so a payment into the mall on
        // show would leave the difference at zero.
        const BigNum normalBefore = Data().GetCash(0);
        Buy(c.item);
        EXPECT_EQ(CoinsGained(), 2400);
        EXPECT_EQ(Boosts(c.first, c.firstTime), 1);
        EXPECT_EQ(Boosts(T::BOOSTER_10X, D::BOOSTER_TIME_1H), 1);
        // Ten days are 864,000 seconds; at 2,000 a second that makes 1,728,000,000, which is shown
        // as 1.73B.
        EXPECT_EQ((Data().GetCash(0) - normalBefore).GetStringForShow(), "1.73B") << "2K/s for ten days";
        EXPECT_EQ(engine::Prefs::Get().GetInt(c.flag), 1);
        EXPECT_EQ(UISuccessful::type, c.picture);
        EXPECT_EQ(Boosts(T::BOOSTER_50X, D::BOOSTER_TIME_5M), 1) << "the first purchase's bonus follows";
        EXPECT_TRUE(IsOpen(UIPanelType::UITipsBottom));
    }
}

TEST_F(OffersTest, TheFirstPurchaseOfferAndTheOneTimeBonus) {
    // The widget gets a parent of its own, because buying hides that parent and not just the
    // widget.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* widget = engine::GameObject::Create("FirstPurchase", holder)->AddComponent<FirstPurchase>();
    // The reference is set before the first frame runs, so the widget has its tip object when it
    // first draws.
    widget->objTips = engine::Ref<engine::GameObject>(engine::GameObject::Create("Tips", widget->gameObject()));
    Frames(1);
    EXPECT_TRUE(widget->objTips->activeSelf());
    widget->OnButtonBuyTaped();
    // Within this one frame the request made by the tap is reported as bought and paid.
    Frames(1);
    EXPECT_FALSE(widget->objTips->activeSelf()) << "the tap is remembered";
    EXPECT_EQ(CoinsGained(), 200);
    EXPECT_EQ(Boosts(T::BOOSTER_2X, D::BOOSTER_TIME_10M), 1);
    EXPECT_EQ(Boosts(T::BOOSTER_20X, D::BOOSTER_TIME_10M), 1);
    EXPECT_FALSE(holder->activeSelf()) << "bought: the offer goes";
    EXPECT_EQ(Boosts(T::BOOSTER_50X, D::BOOSTER_TIME_5M), 1);

    // A plain coin purchase brings no booster of its own, so a count still at 1 shows that the
    // bonus was not paid again.
    Buy(Item::coins);
    EXPECT_EQ(Boosts(T::BOOSTER_50X, D::BOOSTER_TIME_5M), 1) << "the bonus is paid once ever";
}

TEST_F(OffersTest, TheStarterPackShowsFromFiveFloorsAndTheHolidayFromFour) {
    engine::GameObject* icon = engine::GameObject::Create("StarterPack");
    icon->AddComponent<StarterPackIcon>();
    auto* left = engine::GameObject::Create("LeftButtons")->AddComponent<LeftButtons>();
    left->objHolidayOffer = engine::Ref<engine::GameObject>(engine::GameObject::Create("Holiday", left->gameObject()));
    Frames(1);
    // Three floors show neither offer, four show the holiday offer alone, five show both.
    for (const auto& [floors, starter, holiday] : {std::tuple{3, false, false}, {4, false, true}, {5, true, true}}) {
        SCOPED_TRACE(floors);
        FloorStoreOpenMananger::openLayerCount = floors;
        // The floor count is assigned directly, so both widgets are told to redraw before they are
        // read.
        StarterPackIcon::Instance()->RefreshContent();
        left->RefreshContent();
        EXPECT_EQ(icon->activeSelf(), starter);
        EXPECT_EQ(left->objHolidayOffer->activeSelf(), holiday);
    }
    Buy(Item::start_pack);
    Buy(Item::holiday_offer);
    // No refresh is called after the purchases: both offers have to disappear through the purchase
    // itself.
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(left->objHolidayOffer->activeSelf());
}

TEST_F(OffersTest, ThePrestigeButtonFindsTheFirstMallItsCashOutgrows) {
    auto* left = engine::GameObject::Create("LeftButtons")->AddComponent<LeftButtons>();
    // The price of the first building of cash type 0 is read from the data, so the test keeps
    // working when the price table changes.
    const std::string price = *Data().GetBuidingPrestigeCashString(0, 0);
    Data().ChangeCash(0, BigNum(price));
    left->RefreshContent();
    EXPECT_EQ(left->buildingIndex, -1) << "a price equal to the cash does not count";
    // The other cash type gets a large sum too, so finding type 0 and building 0 below shows that
    // the search takes the first match in order.
    Data().ChangeCash(1, BigNum("999bz"));
    // Adding the price a second time lifts the cash from equal to the price to above it, which is
    // what the search asks for.
    Data().ChangeCash(0, BigNum(price));
    left->RefreshContent();
    EXPECT_EQ(left->cashType, 0);
    EXPECT_EQ(left->buildingIndex, 0);
}

} // namespace
