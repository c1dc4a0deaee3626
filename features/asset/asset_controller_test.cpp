// The asset controller: its texts follow the valuation and the mask, tab requests reach a page or
// wait for it, and one user's figures never show for another (the cache is per user, an account
// switch drops everything at once, a late answer for a gone user is dropped).
#include "common/network/network_fixture_test.h"
#include "common/service/currency_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/extensions/number_format_extension.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/cache/asset_cache.h"
#include "common/service/event_bus.h"
#include "tests/support/scoped_instance.h"

#include <QCoro/QCoroSignal>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>
#include <optional>

namespace {

// Text that is not valid JSON becomes an empty object, so a typo in a test shows up as missing
// figures rather than as a parse error.
TotalAssetsBalance balance(const char* json)
{
    return TotalAssetsBalance::fromJson(QJsonDocument::fromJson(json).object());
}

/// Answers the total with what the test sets, optionally holding the answer until released.
class FakeAssets : public AssetRepository
{
public:
    QCoro::Task<std::optional<TotalAssetsBalance>> getTotalAssetsBalance(bool showLoading) override
    {
        ++calls;
        overlays.append(showLoading);
        if (hold) {
            // Copied before the wait, so a test may change next for a later call without altering
            // the answer already on its way.
            const std::optional<TotalAssetsBalance> answer = next;
            co_await Clock::instance().delay(holdMs); // the test moves virtual time on
            ++released; // the controller resumes on this co_return, before the test looks again
            co_return answer;
        }
        co_return next;
    }
    static constexpr qint64 holdMs = 1000;
    std::optional<TotalAssetsBalance> next;
    int calls = 0;
    // Counts held answers that were let go. A test waits on it to know that a late answer has
    // arrived before it asserts that nothing changed.
    int released = 0;
    QList<bool> overlays;
    // Read once, when a call starts. Clearing it does not free a call that is already waiting;
    // only moving the clock on by holdMs does.
    bool hold = false;
};

class AssetControllerTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        useFake.emplace(fake);
        user = Get::put(new UserService(), {}, true);
    }
    void TearDown() override
    {
        // The controllers go first, while the fake and the network fixture they were built on
        // still stand; the rest follows in the reverse order of SetUp.
        Get::reset();
        useFake.reset();
        NetworkTest::TearDown();
    }
    // The token is made from the id, "tok-11" for 11, so two users differ in both token and user
    // id.
    void signInAs(qint64 id)
    {
        user->setAuthToken(AuthorizeToken::fromJson({{"accessToken", QString("tok-%1").arg(id)},
                                                     {"refreshToken", "r"},
                                                     {"userVO", QJsonObject{{"userId", id}}}}));
    }
    void signOut() { user->setAuthToken(AuthorizeToken()); }
    AssetController* start()
    {
        return Get::put(new AssetController());
    }
    FakeAssets fake;
    std::optional<ScopedInstance<AssetRepository>> useFake;
    UserService* user = nullptr;
};

} // namespace

TEST_F(AssetControllerTest, TextsFollowValuationMaskAndStayEmptyWithoutABalance)
{
    fake.next = balance(R"({"totalUsdtAmount":"1234.5678","totalBtcAmount":"0.123456789",
        "assets":{"SPOT":{"totalUsdtAmount":"0.99"},"FUTURES_U":{"totalUsdtAmount":"1"},"VISA":{"totalUsdtAmount":"0.005"},
                  "ravu_CARD":{"totalUsdtAmount":"3"}}})");
    AssetController* c = start();
    EXPECT_EQ(c->totalAssetAmount(), "--");
    signInAs(11);
    ASSERT_TRUE(waitFor([&] { return c->hasBalance(); }));
    EXPECT_EQ(fake.overlays, QList<bool>({false})) << "the sign-in load shows no overlay";
    // Cut, not rounded: 1234.5678 would round to 1,234.57.
    EXPECT_EQ(c->totalAssetAmount(), "1,234.56");
    EXPECT_EQ(c->spotAssetAmount(), "0.99");
    EXPECT_EQ(c->visaCardAssetAmount(), "0.00500000");
    EXPECT_EQ(c->ravuCardAssetAmount(), "3.00000000") << "the card keeps the coin's precision, USDT included";
    EXPECT_EQ(c->aiAssetAmount(), "0.00") << "an absent account reads zero once a balance is held";

    c->setOverviewHideLessThanOneUsdt(true);
    // The limit is strict: 0.99 is hidden, exactly 1 stays, and the absent INVEST account counts
    // as zero and is hidden.
    EXPECT_FALSE(c->accountShown("SPOT"));
    EXPECT_TRUE(c->accountShown("FUTURES_U"));
    EXPECT_FALSE(c->accountShown("INVEST"));

    c->setHideAssetAmount(true);
    EXPECT_EQ(c->totalAssetFiatCurrencyAmount(), "******");
    EXPECT_TRUE(KeyValueStorage::instance().getBool(AssetController::hideAssetAmountKey));
    EXPECT_TRUE(KeyValueStorage::instance().getBool(AssetController::overviewHideKey));
}

TEST_F(AssetControllerTest, TabRequestsReachTheListeningPageOrWaitForIt)
{
    AssetController* c = start();
    QSignalSpy requests(c, &AssetController::tabSwitchRequests);
    c->selectTabByWord("spot");
    EXPECT_EQ(c->tabIndex(), 1) << "no page yet: the page opens on it";
    EXPECT_EQ(requests.count(), 0);
    c->selectTabByWord("overview");
    EXPECT_EQ(c->tabIndex(), 1);
    // From here on a request is sent to the page as a signal; before, it could only set the index
    // the page will open on.
    c->attachPage();
    c->goToRavuCardAssetTab();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), 4);
    c->_switchTab(7);
    // Tab 1 is still the current one: the request for 4 was only signalled, and no real page is
    // there to move the index.
    c->_switchTab(1);
    EXPECT_EQ(requests.count(), 1) << "out of range and the current tab are ignored";
}

TEST_F(AssetControllerTest, OneUsersFiguresNeverShowForAnother)
{
    // User 11 has a cached total; user 12 has none yet.
    AssetCache::saveTotalAssetBalance(11, balance(R"({"totalUsdtAmount":"500"})"));
    // Started after the cache is filled and before the recorder below is connected, so the
    // recorder catches the first text that the sign-in brings.
    AssetController* c = start();
    fake.next = balance(R"({"totalUsdtAmount":"600"})");
    QStringList first;
    const auto recorder = QObject::connect(c, &AssetController::textsChanged, c, [&] { first << c->totalAssetAmount(); });
    signInAs(11);
    ASSERT_TRUE(waitFor([&] { return c->totalAssetAmount() == "600.00"; }));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), "500.00") << "the cache shows before the answer";
    QObject::disconnect(recorder);

    // Another account: nothing of 11 remains, not even before 12's first answer arrives.
    fake.hold = true;
    fake.next = balance(R"({"totalUsdtAmount":"7"})");
    QStringList seen;
    QObject::connect(c, &AssetController::textsChanged, c, [&] { seen << c->totalAssetAmount(); });
    signInAs(12);
    // Checked straight after the sign-in, with no wait between, because the old user's balance has
    // to be gone at once and not when the next answer comes.
    EXPECT_FALSE(c->hasBalance());
    EXPECT_EQ(c->totalAssetAmount(), "0.00") << "no balance held: the crypto texts read zero";
    // Applies to later calls only; the answer of 7 is still held until the clock moves 1000 ms.
    fake.hold = false;
    advance(FakeAssets::holdMs);
    ASSERT_TRUE(waitFor([&] { return c->totalAssetAmount() == "7.00"; }));
    // The recorder ran from before the switch, so even a brief flash of the old total would be in
    // the list.
    EXPECT_FALSE(seen.contains("600.00")) << seen.join(',').toStdString();
    EXPECT_EQ(AssetCache::getTotalAssetBalance(12)->totalUsdtAmount, "7");
    // User 11's entry holds the 600 from the first load; user 12's answer went under its own key.
    EXPECT_EQ(AssetCache::getTotalAssetBalance(11)->totalUsdtAmount, "600");

    // A late answer for a user who signed out meanwhile is neither shown nor cached.
    fake.hold = true;
    fake.next = balance(R"({"totalUsdtAmount":"999"})");
    // The call starts while user 12 is signed in, and its answer of 999 is held until after the
    // sign-out.
    c->reload();
    signOut();
    EXPECT_FALSE(c->hasBalance());
    fake.hold = false;
    const int releasedBefore = fake.released;
    advance(FakeAssets::holdMs);
    // Without this wait the checks below could pass merely because the answer had not arrived yet.
    ASSERT_TRUE(waitFor([&] { return fake.released == releasedBefore + 1; }));
    EXPECT_FALSE(seen.contains("999.00")) << seen.join(',').toStdString();
    EXPECT_EQ(c->totalAssetAmount(), "0.00") << "signed out";
    EXPECT_EQ(c->totalAssetFiatCurrencyAmount(), "--") << "signed out";
    EXPECT_EQ(AssetCache::getTotalAssetBalance(12)->totalUsdtAmount, "7");
}

TEST_F(AssetControllerTest, RefreshEventReloadsOnlyWhileSignedIn)
{
    AssetController* c = start();
    // Listeners are served in the order they subscribed: once this one has the event, so has the
    // controller.
    int delivered = 0;
    const Subscription probe = eventBus().on<RefreshAssetsEvent>([&](const RefreshAssetsEvent&) { ++delivered; });
    eventBus().fire(RefreshAssetsEvent{});
    ASSERT_TRUE(waitFor([&] { return delivered == 1; }));
    // The event has been delivered by now, so zero calls means it was ignored, not that it is
    // still queued.
    EXPECT_EQ(fake.calls, 0);
    fake.next = balance(R"({"totalUsdtAmount":"1"})");
    signInAs(3);
    // The sign-in itself makes the first call. Waiting for it keeps it apart from the second,
    // which the event causes.
    ASSERT_TRUE(waitFor([&] { return fake.calls == 1; }));
    eventBus().fire(RefreshAssetsEvent{});
    ASSERT_TRUE(waitFor([&] { return fake.calls == 2; }));
    (void)c;
}
