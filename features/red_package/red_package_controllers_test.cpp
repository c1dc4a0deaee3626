// The red packet controllers against the sandbox: the default coin and a pick that wins over it,
// the creation body, the picker's order and search, history paging, the detail's two views, the
// share text and poster data, and each outcome of saving the poster.
#include "features/invite/invite_test_support.h"
#include "common/service/currency_service.h"
#include "features/account/controller/user_home_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/create_red_package_controller.h"
#include "features/red_package/controller/red_package_common.h"
#include "features/red_package/controller/red_package_detail_controller.h"
#include "features/red_package/controller/red_package_history_controller.h"
#include "features/red_package/controller/red_package_share.h"
#include "features/red_package/controller/select_red_package_currency_controller.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/screenshot_controller.h"
#include "platform/vendors/share/social_share.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "tests/support/scoped_instance.h"

#include <QDateTime>
#include <QJsonDocument>
#include <optional>

namespace {

// Drives the red packet controllers directly, without pages, and reads back their state, their
// view data and the requests the sandbox recorded. The fixture puts a fake asset repository and a
// currency service in place, so a test decides which coins exist and what they are worth, while
// signed-in calls such as creating a packet or paging the history go to the sandbox. Controllers
// live on the stack, so a test calls onInit itself. Results of asynchronous work are waited for
// before they are checked, and pauses such as the search delay pass by moving the virtual clock.
TokenModel token(const char* currency, const char* logo = nullptr, const char* name = nullptr)
{
    TokenModel t;
    t.currency = QString::fromUtf8(currency);
    if (logo)
        t.logo = QString::fromUtf8(logo);
    if (name)
        t.displayName = QString::fromUtf8(name);
    return t;
}

// The amounts stay texts, as in the records, so a test can hand in something that is no number,
// such as "abc", and see how the list treats it.
SpotAsset spot(const char* currency, const char* available, const char* usdt)
{
    SpotAsset a;
    a.currency = QString::fromUtf8(currency);
    a.availableAmount = QString::fromUtf8(available);
    a.convertUsdtAmount = QString::fromUtf8(usdt);
    return a;
}

/// Spot balances as the test says, answered at once or when released.
class FakeAssets : public AssetRepository
{
public:
    // Empty means that the lookup brought nothing back. That differs from a SpotAssets with an
    // empty list, which is an answer that holds no coins; the default coin test uses both.
    std::optional<SpotAssets> answer;
    // Raised before the answer is handed back, so a value above 0 tells a waiting test that
    // balances have been asked for.
    int calls = 0;
    // Waits for nothing and ignores both parameters, so neither cancelling nor the flag changes
    // the outcome. It returns whatever the answer field holds at the time of the call.
    QCoro::Task<std::optional<SpotAssets>> getSpotAssets(std::shared_ptr<CancelToken>, bool) override
    {
        ++calls;
        co_return answer;
    }
};

// Sets up after the base class and tears down before it, in the reverse order, so that the sandbox
// is there for as long as the replacements are in use.
class RedPackageControllersTest : public InviteSandboxTest
{
protected:
    void SetUp() override
    {
        InviteSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        // The replacement lasts as long as the ScopedInstance does. Holding it in an optional lets
        // SetUp begin it and TearDown end it at a chosen moment.
        useAssets.emplace(assets);
        // The fixture keeps a plain pointer for feeding token lists and does not delete the
        // service itself.
        currencies = Get::put(new CurrencyService(), {}, true);
        red_packet::setShareDefaultLinkForTest(QStringLiteral("https://s.test/en"));
    }
    void TearDown() override
    {
        // The link is set through a free function, not held by the fixture, so it would outlast
        // the test if it were not replaced here.
        red_packet::setShareDefaultLinkForTest(QString());
        useAssets.reset();
        locale.reset();
        InviteSandboxTest::TearDown();
    }
    // Replaces the whole answer and does not add to it: a coin left out of the list has no balance
    // afterwards. An empty list still counts as an answer.
    void setSpot(QList<SpotAsset> list)
    {
        SpotAssets s;
        s.assets = list;
        assets.answer = s;
    }

    std::unique_ptr<ScopedLocale> locale;
    // Declared before useAssets. Members are destroyed in reverse order, so the fake outlives the
    // replacement that refers to it.
    FakeAssets assets;
    std::optional<ScopedInstance<AssetRepository>> useAssets;
    CurrencyService* currencies = nullptr;
};

// The worth in USDT decides, not the number of coins: 5 MVT worth 100 win against 40 USDT worth
// 40. The second half checks that a pick by the user stands against that rule.
TEST_F(RedPackageControllersTest, TheDefaultCoinIsTheRicherOfMvtAndUsdtAndAPickWins)
{
    struct Case
    {
        const char* what;
        QList<TokenModel> tokens;
        // No value makes the repository answer with nothing; an empty list makes it answer without
        // balances.
        std::optional<QList<SpotAsset>> spot;
        const char* expected;
    };
    // The order matters. USDT stands before MVT, so the tie at 100 goes to USDT, and BTC in front
    // shows that the first token is not simply taken.
    const QList<TokenModel> both{token("BTC"), token("USDT", "u.png"), token("MVT", "m.png")};
    const Case cases[] = {
        {"MVT worth more", both, QList<SpotAsset>{spot("MVT", "5", "100"), spot("USDT", "40", "40")}, "MVT"},
        {"a tie keeps the one listed first", both, QList<SpotAsset>{spot("MVT", "5", "100"), spot("USDT", "100", "100")}, "USDT"},
        {"nothing of value", both, QList<SpotAsset>{spot("MVT", "0", "0")}, "USDT"},
        {"no balances", both, std::nullopt, "USDT"},
        {"neither coin listed", {token("BTC")}, QList<SpotAsset>{}, "USDT"},
        {"the ticker's own case", {token("mvt", "m.png"), token("USDT")}, QList<SpotAsset>{spot("mvt", "1", "3")}, "mvt"},
        {"a balance spelled in another case", {token("mvt", "m.png"), token("usdt")},
         QList<SpotAsset>{spot("MVT", "5", "100"), spot("USDT", "40", "40")}, "mvt"},
    };
    for (const Case& c : cases) {
        // The service and the fake outlive the controller of a row, so both the token list and the
        // balances are set again before onInit starts the default choice.
        currencies->setTokenList(c.tokens);
        if (c.spot)
            setSpot(*c.spot);
        else
            assets.answer.reset();
        CreateRedPackageController ctl;
        ctl.onInit();
        // The coin is empty until the default choice has been made, so a text here means that the
        // choice is over, even where the result is the fallback "USDT".
        ASSERT_TRUE(waitFor([&] { return !ctl.selectedCurrency().isEmpty(); })) << c.what;
        EXPECT_EQ(ctl.selectedCurrency(), c.expected) << c.what;
        EXPECT_EQ(ctl.blessingText(), "Best Wishes!");
        ctl.onClose();
    }

    // A pick made before the token list arrives is kept when the default choice runs.
    currencies->setTokenList({});
    // With MVT as the one coin of value, the default choice would take MVT. Ending on USDT below
    // can therefore come from nothing but the pick.
    setSpot({spot("MVT", "5", "100")});
    CreateRedPackageController ctl;
    // The rows above have already raised the counter. Without this reset the wait for calls above
    // 0 would end at once and prove nothing.
    assets.calls = 0;
    ctl.onInit();
    ctl.selectCurrency(QStringLiteral("USDT"), QStringLiteral("pick.png"));
    // The empty list made the service ask the sandbox, whose MVT is worth the most here.
    ASSERT_TRUE(waitFor([&] { return !currencies->tokenList().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return assets.calls > 0; })); // the default choice has run
    // This list gives USDT the logo "u.png". The picked coin must stay, and so must the "pick.png"
    // that came with it.
    currencies->setTokenList(both);
    EXPECT_EQ(ctl.selectedCurrency(), "USDT");
    EXPECT_EQ(ctl.currencyLogo(), "pick.png");
    // Without a logo the token list's is taken, matched exactly.
    ctl.selectCurrency(QStringLiteral("MVT"));
    EXPECT_EQ(ctl.currencyLogo(), "m.png");
    ctl.onClose();
}

// Follows typed text into the request body: blanks around the numbers go, an empty greeting is
// left out, and a count that is not plain digits stops the request.
TEST_F(RedPackageControllersTest, TheRequestCarriesTheCheckedAmountAndTheConfirmedCoin)
{
    signInDemo();
    currencies->setTokenList({token("USDT"), token("MVT")});
    CreateRedPackageController ctl;
    ctl.onInit();
    ctl.selectCurrency(QStringLiteral("USDT"));
    // The limits arrive after onInit. The config of the chosen coin is dereferenced below without
    // a check, so it has to be there first.
    ASSERT_TRUE(waitFor([&] { return !ctl.currencyConfigs().isEmpty(); }));
    // The blanks here and in the amount are deliberate. Both are trimmed when parsed, so " 5" is
    // sent as the number 5 and " 12.5 " as the text "12.5".
    ctl.setCountText(QStringLiteral(" 5"));
    ctl.setAmountText(QStringLiteral(" 12.5 "));
    ctl.setBlessingText(QString());
    // False means that no check failed: 5 recipients and 12.5 USDT lie within the coin's limits.
    EXPECT_FALSE(ctl.continueCheck());
    EXPECT_EQ(ctl.getCurrentCurrencyConfig()->maxRepacketCount, 100);
    // An invalid proof is refused by the server; the body is what matters here.
    EXPECT_FALSE(await(ctl.createRedPackage(QStringLiteral("no-such-proof"))));
    const auto sent = sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/create"));
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(sent.last().body).object();
    // Checks the type as well as the value: toString gives an empty text for a JSON number. The
    // count is the reverse, since toInt gives 0 for a JSON text.
    EXPECT_EQ(body.value("totalAmount").toString(), "12.5");
    EXPECT_EQ(body.value("totalCount").toInt(), 5);
    EXPECT_EQ(body.value("currency").toString(), "USDT");
    EXPECT_FALSE(body.contains("blessing"));
    EXPECT_EQ(body.value("packetType").toString(), ctl.selectedPacketType());
    EXPECT_EQ(ctl.selectedPacketType(), "RANDOM");
    EXPECT_FALSE(ctl.createdPacket()) << "a refused creation leaves no packet";
    EXPECT_EQ(shownErrors().value(0), "Invalid 2FA, Please Re-enter");

    // The count's own checks stop a request before it goes.
    SnackBarState::instance().resetForTest();
    // Equal to 5 as a number, but a count must be plain digits, so the point alone makes it fail.
    ctl.setCountText(QStringLiteral("5.0"));
    EXPECT_FALSE(await(ctl.createRedPackage(QStringLiteral("x"))));
    // Still the one request from the refused creation above, so the failed check kept the second
    // from going out.
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/create")).size(), 1);
    EXPECT_EQ(shownErrors(), QStringList{"Number of Recipients Must Be Greater Than 0"}) << "the create shows its check's message once";
    ctl.onClose();
}

// Covers the pure ordering in buildList first, then the controller around it with its cards,
// delayed search and open or closed state.
TEST_F(RedPackageControllersTest, ThePickerListsCoinsWithABalanceFirstAndSearchesAfterAPause)
{
    const QList<TokenModel> tokens{token("BTC"), token("USDT", "u.png", "Tether"), token("mvt", nullptr, "Morventa")};
    // BTC is left out of the result, while USDT and mvt stay in it even without a balance, as the
    // later lists show.
    QList<CurrencyBalanceModel> list =
        SelectRedPackageCurrencyController::buildList(tokens, {spot("USDT", "40", "40"), spot("mvt", "5", "100")});
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].token.currency, "mvt"); // the larger USDT value first
    list = SelectRedPackageCurrencyController::buildList(tokens, {spot("MVT", "5", "100")});
    EXPECT_EQ(list[0].token.currency, "mvt"); // balances match their coin in any case
    list = SelectRedPackageCurrencyController::buildList(tokens, {spot("mvt", "abc", "0")});
    // The text is kept as it came, but it does not count as a balance. The coin therefore gains no
    // lead and stands second, after USDT, as in the token list.
    EXPECT_EQ(list[1].spotAvailableAmount, "abc");
    EXPECT_FALSE(list[1].hasAvailableBalance());

    currencies->setTokenList(tokens);
    // An amount with a worth of 0 separates two rules: the coin still goes first and starts open,
    // yet its card has no USDT line.
    setSpot({spot("mvt", "1234.5", "0")});
    SelectRedPackageCurrencyController ctl;
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.currencyList().size() == 2; }));
    QVariantList cards = ctl.cards();
    EXPECT_EQ(cards[0].toMap().value("currency"), "mvt");
    EXPECT_TRUE(cards[0].toMap().value("expanded").toBool()); // a balance starts open
    EXPECT_EQ(cards[0].toMap().value("spotAmount"), "1,234.5");
    EXPECT_EQ(cards[0].toMap().value("usdtLine"), ""); // worth 0: no dollar line
    // USDT has no balance here, so its card starts closed. The toggle further down relies on that.
    EXPECT_FALSE(cards[1].toMap().value("expanded").toBool());

    // The search ignores case and also looks at the display name, so "morv" finds mvt through
    // "Morventa". It does not trim: " usdt" finds nothing. Blanks alone count as no search and
    // give the full list.
    const std::pair<const char*, QStringList> searches[] = {
        {"us", {"USDT"}}, {"US", {"USDT"}}, {"morv", {"mvt"}}, {" usdt", {}}, {"   ", {"mvt", "USDT"}}};
    for (const auto& [text, expected] : searches) {
        ctl.searchEdited(QString::fromUtf8(text));
        // Works because each text differs from the one before it, if only in case as with "us" and
        // "US". Two equal texts in a row would fail here although the delay works.
        EXPECT_NE(ctl.searchText(), QString::fromUtf8(text)) << "not before the pause";
        advance(300);
        QStringList found;
        for (const CurrencyBalanceModel& m : ctl.getFilteredList())
            found << m.token.currency.value_or(QString());
        EXPECT_EQ(found, expected) << text;
    }
    ctl.searchEdited(QStringLiteral("u"));
    advance(300);
    // USDT was closed, so this opens it. The change is stored at once, though the search hides its
    // effect until the text is cleared.
    ctl.toggleExpand(QStringLiteral("USDT"));
    EXPECT_TRUE(ctl.isExpanded(QStringLiteral("mvt"))); // every card is open while searching
    ctl.searchEdited(QString());
    advance(300);
    EXPECT_TRUE(ctl.isExpanded(QStringLiteral("USDT"))); // the toggle shows once the search is cleared
    EXPECT_TRUE(ctl.expandedCurrencies().contains(QStringLiteral("USDT")));
    ctl.onClose();
}

// The demo account has 23 sent packets, so the Send tab takes two pages, 20 rows and then 3.
TEST_F(RedPackageControllersTest, HistoryPagesOnAtTheEndAndNeverAppendAPageTwice)
{
    signInDemo();
    RedPackageHistoryController ctl;
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.sendRecords().size() == 20; }));
    EXPECT_TRUE(ctl.sendHasMore());
    // The index names the page to ask for next, not the one just loaded, so it is 2 after the
    // first page.
    EXPECT_EQ(ctl.sendPageIndex(), 2);
    // If the second call went out too, the last 3 rows would be appended twice and the list would
    // hold 26 instead of 23.
    ctl.loadMore();
    ctl.loadMore(); // a second reach of the end while the page is on its way
    ASSERT_TRUE(waitFor([&] { return ctl.sendRecords().size() == 23; }));
    EXPECT_FALSE(ctl.sendHasMore());
    ctl.loadMore();
    // One request for each of the two pages: neither the doubled call nor the call after the end
    // sent another.
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/send/records")).size(), 2);

    // Two quick switches to the empty Receive tab load its first page once.
    ctl.switchTab(1);
    ctl.switchTab(0);
    ctl.switchTab(1);
    ASSERT_TRUE(waitFor([&] { return !ctl.receiveRecords().isEmpty(); }));
    EXPECT_EQ(ctl.receiveRecords().size(), 20);
    // Read by property name, the way QML reads it, to show that the exposed lists have the same
    // sizes as those behind the getters.
    EXPECT_EQ(ctl.property("receiveRecords").toList().size(), 20);
    EXPECT_EQ(ctl.property("sendRecords").toList().size(), 23);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/receive/records")).size(), 1);
    // The rows follow the selected tab: 20 for Receive, although Send holds 23.
    EXPECT_EQ(ctl.rows().size(), 20);
    EXPECT_FALSE(ctl.rows().first().toMap().value("senderName").toString().isEmpty());
}

// The view is worked out by a static function that is given the time, so the expiry boundary can
// be tested to the millisecond without a clock.
TEST_F(RedPackageControllersTest, TheDetailShowsTheSendersOrTheGeneralView)
{
    RedPacketDetailResponse d;
    d.totalAmount = QStringLiteral("10");
    d.remainingAmount = QStringLiteral("2.5");
    d.remainingCount = 3;
    d.status = QStringLiteral("DISTRIBUTING");
    // Rows with a time of 1000 and 1001 stand on either side of the boundary: the instant itself
    // still runs, one millisecond later it is over.
    d.expireTime = 1000;
    d.currency = QStringLiteral("usdt");
    struct Case
    {
        const char* what;
        bool fromSent;
        qint64 now;
        std::optional<QString> status;
        const char* label;
        const char* amount;
        const char* look;
        bool refundNote;
        bool expired;
    };
    // A sender sees the remaining 2.5, anyone else the claimed part, 10 - 2.5 = 7.5, both padded
    // to two decimals. In the last row the status says EXPIRED but the time has not come, and the
    // look stays "time": the expiry instant decides there, not the status.
    const Case cases[] = {
        {"sender, running", true, 1000, QStringLiteral("DISTRIBUTING"), "Remaining Amount", "2.50 USDT", "time", false, false},
        {"sender, expired", true, 1001, QStringLiteral("DISTRIBUTING"), "Remaining Amount", "2.50 USDT", "end", true, true},
        {"claimer, running", false, 900, QStringLiteral("DISTRIBUTING"), "Amount Claimed", "7.50 USDT", "time", false, false},
        {"finished, not expired", false, 900, QStringLiteral("FINISHED"), "Amount Claimed", "7.50 USDT", "end", false, false},
        {"creating", false, 900, QStringLiteral("CREATING"), "Amount Claimed", "7.50 USDT", "creating", false, false},
        {"expired by the server only", false, 900, QStringLiteral("EXPIRED"), "Amount Claimed", "7.50 USDT", "time", false, false},
    };
    for (const Case& c : cases) {
        d.status = c.status;
        const RedPacketDetailView v = RedPackageDetailController::viewOf(d, c.fromSent, c.now);
        EXPECT_EQ(v.amountLabel, c.label) << c.what;
        EXPECT_EQ(v.amountLine, c.amount) << c.what;
        EXPECT_EQ(v.look, c.look) << c.what;
        EXPECT_EQ(v.refundNote, c.refundNote) << c.what;
        EXPECT_EQ(v.expired, c.expired) << c.what;
    }
    d.status = QStringLiteral("NEW");
    // An unknown status reads as in progress while time is left. Once the expiry has passed, the
    // time wins over the status text.
    EXPECT_EQ(RedPackageDetailController::viewOf(d, false, 900).statusText, "In progress");
    EXPECT_EQ(RedPackageDetailController::viewOf(d, false, 1001).statusText, "Expired");
    d.currency.reset();
    // The total has no point and stays "10", while amounts with a point are given two decimals.
    EXPECT_EQ(RedPackageDetailController::viewOf(d, false, 900).totalAmount, "10 --");

    // The page's read-outs: nothing before a packet, then the packet's own type and expiry.
    RedPackageDetailController ctl;
    EXPECT_EQ(ctl.getFormattedExpireTime(), "");
    EXPECT_FALSE(ctl.redPacketDetail());
    // Built from local time, as the text is shown in local time, so the expected string holds in
    // whatever time zone the test runs.
    d.expireTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch();
    d.packetType = QStringLiteral("FIXED");
    ctl.setDetail(d);
    EXPECT_EQ(ctl.redPacketDetail()->expireTime, d.expireTime);
    EXPECT_EQ(ctl.getFormattedExpireTime(), "2026-03-04 05:06:07");
    EXPECT_EQ(ctl.view().expireTime, "2026-03-04 05:06:07");
    EXPECT_EQ(ctl.view().packetType, ctl.getPacketTypeText(QStringLiteral("FIXED")));
    EXPECT_NE(ctl.getPacketTypeText(QStringLiteral("FIXED")), ctl.getPacketTypeText(QStringLiteral("fixed")));

    // The lookup key: a present code, even empty, before the id.
    ctl.readArguments(QVariantMap{{"code", ""}, {"id", "7"}, {"fromSent", true}});
    EXPECT_EQ(ctl.redPacketCode(), "");
    EXPECT_TRUE(ctl.fromSent());
    // The empty code was given, so it is used and refused. The load does not fall back to id 7,
    // and no request for it goes out.
    await(ctl.loadRedPacketDetail());
    EXPECT_EQ(shownErrors().value(0), "Red Packet ID Cannot Be Empty");
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/redpacket/digital-bonus/detail/7")).isEmpty());
    // The call before had set both the id and fromSent. Arguments of another kind must clear them
    // and not leave the old values standing.
    ctl.readArguments(QStringLiteral("not a map"));
    EXPECT_FALSE(ctl.redPacketId());
    EXPECT_FALSE(ctl.fromSent());
}

// Without a receive URL the two results differ: the share text ends in the bare default link,
// while the QR data is empty.
TEST_F(RedPackageControllersTest, ShareTextAndPosterData)
{
    signInDemo();
    const QString name = Get::find<UserService>()->userInfo().displayUserName();
    EXPECT_EQ(RedPackageShareActions::shareText(QStringLiteral("/r?c=1")),
              name + " shared a Red Packet with you, click the link to claim now! https://s.test/en/r?c=1");
    EXPECT_TRUE(RedPackageShareActions::shareText(QString()).endsWith("now! https://s.test/en"));
    EXPECT_EQ(SaveRedPackageImageDialog::qrData(QStringLiteral("/r?c=1")), "https://s.test/en/r?c=1");
    EXPECT_EQ(SaveRedPackageImageDialog::qrData(QString()), "");
    red_packet::setShareDefaultLinkForTest(QStringLiteral(""));
    EXPECT_EQ(SaveRedPackageImageDialog::qrData(QStringLiteral("/r?c=1")), "/r?c=1");

    // A refused web share says the app is not there.
    RecordingUrlLauncher launcher;
    launcher.setSchemeLaunchable(QStringLiteral("https"), false);
    // Declared after the launcher it refers to, so it is destroyed first. The same order holds for
    // the social share below.
    ScopedVendor<UrlLauncher> scoped(launcher);
    LocalSocialShare social;
    ScopedVendor<SocialShare> scopedSocial(social);
    await(RedPackageShareActions::shareToSocial(QStringLiteral("telegram"), QStringLiteral("/r?c=1")));
    // The message waits out the debounce, so the history is read after the clock has passed it.
    advance(SnackBarState::debounceMs);
    ASSERT_FALSE(SnackBarState::instance().history().isEmpty());
    EXPECT_EQ(SnackBarState::instance().history().last().text, "App Not Installed");
    ASSERT_FALSE(social.callsOf("share").isEmpty());
    // The refused share still reached the social share, and its link argument carried the whole
    // sentence, not the bare address.
    EXPECT_EQ(social.callsOf("share").last().args.value("link").toString(),
              RedPackageShareActions::shareText(QStringLiteral("/r?c=1")));
}

TEST_F(RedPackageControllersTest, SavingThePosterReportsEachOutcome)
{
    ShareComponentFlag::resetForTest();
    // Taken before the attempt, because the time during which screenshots are ignored must end
    // exactly 3000 ms after it, even though the save fails.
    const qint64 started = clock().nowMs();
    // No poster on screen: the screenshot message, the flag put back.
    EXPECT_FALSE(await(SaveRedPackageImageDialog::saveImage(QStringLiteral("missing"))));
    EXPECT_EQ(shownErrors().value(0), "Screenshot Failed, Please Try Again");
    EXPECT_FALSE(ShareComponentFlag::isShareComponentOpen());
    EXPECT_EQ(ScreenshotController::screenshotIgnoreUntil.toMSecsSinceEpoch(), started + 3000);
}

TEST_F(RedPackageControllersTest, TheUserCentreFollowsTheRedPacketSwitch)
{
    signInDemo();
    const QString path = QStringLiteral("/v1/redpacket/digital-bonus/biz/switch");
    // Queues one reply for the switch request with the given JSON as its data. It serves a single
    // request, so each controller needs its own call first.
    const auto answer = [&](const char* data) {
        SandboxHttpFault f;
        f.status = 200;
        f.body = QByteArray(R"({"code":0,"msg":"ok","data":)") + data + "}";
        f.times = 1;
        sandbox().injectHttpFault(path, f);
    };
    // Reduces the menu to its type names, so a test can ask whether the red packet entry is there
    // without relying on its position.
    const auto types = [](const UserHomeController& c) {
        QStringList out;
        for (const QVariant& item : c.items())
            out << item.toMap().value("type").toString();
        return out;
    };
    answer("false");
    UserHomeController off;
    off.onInit();
    ASSERT_TRUE(waitFor([&] { return !off.redPacketEnabled(); }));
    EXPECT_FALSE(types(off).contains("redPackage"));

    // No value leaves the flag as it was: on.
    answer("null");
    UserHomeController unknown;
    unknown.onInit();
    // The flag is expected not to change, so there is nothing in it to wait for. The second
    // request is waited for instead; the first came from the controller above.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 2; }));
    EXPECT_TRUE(unknown.redPacketEnabled());
    EXPECT_TRUE(types(unknown).contains("redPackage"));
    off.onClose();
    unknown.onClose();
}

} // namespace
