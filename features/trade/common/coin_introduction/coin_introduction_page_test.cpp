// The coin Info tab against the sandbox: the aggregator view for a coin the price service knows,
// the native view for one it does not, the ETF view for an ETF token, and no request for "-"; the
// row value rules and the introduction's markup on their own.
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/coin_introduction/coin_introduction_page_state.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"

#include <QFont>
#include <QQuickItem>
#include <QTcpServer>
#include <QTimeZone>
#include <ctime>

namespace {

using Type = CoinIntroductionPageState::CoinInfoType;

// Prepares the sandbox, the configuration caches and the page harness for each themed test, and
// gives the tests a way to open the tab and read a row.
class CoinIntroductionScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        // The order matters. The base sets up the sandbox, the listings add routes to it, and the
        // caches are emptied before being filled from those routes. Both fetches are awaited
        // because start() reads the configuration synchronously and would otherwise find no base
        // currency or display name.
        TradeScreensTest::SetUp();
        registerSandboxSpotListings(sandbox());
        CurrencyConfigRepository::resetForTest();
        EtfMarketConfigRepository::resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        // The repositories are singletons, so configuration left in them would carry over into the
        // next test.
        CurrencyConfigRepository::resetForTest();
        EtfMarketConfigRepository::resetForTest();
    }
    CoinIntroductionPageState* open(const QString& coin, bool etf)
    {
        QObject* root = page().load(QUrl("qrc:/App/features/trade/common/coin_introduction/CoinIntroductionPage.qml"),
                                    {{"coin", coin}, {"isEtf", etf}, {"width", 375}, {"height", 760}});
        // The tab draws no background of its own: shown on the K-line page's.
        if (page().window())
            page().window()->setColor(AppThemeData::instance().currentColors()->bgCommonPrimary());
        // The page owns its state object; a page that fails to load gives null, which callers
        // assert on before using it.
        return root ? root->property("pageState").value<CoinIntroductionPageState*>() : nullptr;
    }
    // The row must exist, since at() does not tolerate an index past the end; tests that loop over
    // rows check the size first.
    QString value(CoinIntroductionPageState* s, int row) { return s->rows().at(row).toMap().value("value").toString(); }
};

TEST_P(CoinIntroductionScreens, EachSourceShowsItsOwnView)
{
    struct Case
    {
        const char* coin;
        bool etf;
        Type type;
        const char* subtitle;
        int rows;
        const char* shot;
    };
    // The row counts 9, 7 and 5 match the infoRow() calls in the three branches of rows(), so
    // adding or removing a row there changes them here.
    const Case cases[] = {
        {"eth", false, Type::byCoingecko, "Ethereum", 9, "coin_info_aggregator"},
        {"xrp", false, Type::byNative, "XRP Ledger", 7, "coin_info_native"},
        // Every listed coin is described by the platform when the price service is not.
        {"doge", false, Type::byNative, "Dogecoin", 7, "coin_info_native_doge"},
        {"btc3s_usdt", true, Type::byEtf, "Short BTC(3X Leverage)", 5, "coin_info_etf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        CoinIntroductionPageState* s = open(c.coin, c.etf);
        // A fatal assertion ends the whole test, so the remaining cases are not tried once a page
        // fails to open.
        ASSERT_TRUE(s);
        ASSERT_TRUE(page().waitFor([&] { return s->hasModel(); }, 8000));
        // The support chain and the detail chain both end before the view is judged.
        page().settle();
        EXPECT_EQ(s->infoType(), c.type);
        EXPECT_EQ(s->subtitle(), c.subtitle);
        ASSERT_EQ(s->rows().size(), c.rows);
        page().screenshot(shot(c.shot));
    }
}

TEST_P(CoinIntroductionScreens, TheViewsShowTheirFigures)
{
    CoinIntroductionPageState* etf = open("btc3s_usdt", true);
    ASSERT_TRUE(page().waitFor([&] { return etf->hasModel(); }, 8000));
    // The trading symbol went in, and its base currency came out of the market configuration.
    EXPECT_EQ(etf->currencyCode(), "btc3s");
    EXPECT_EQ(value(etf, 0), "BTC");
    EXPECT_EQ(value(etf, 1), "0.0003");
    EXPECT_EQ(value(etf, 2), "1.0000 USDT") << "the pair's price precision and quote name";
    EXPECT_EQ(value(etf, 3), "1.2764 USDT");
    EXPECT_EQ(value(etf, 4), "3X");
    EXPECT_FALSE(page().text("coinIntroText").contains("script"));

    CoinIntroductionPageState* native = open("xrp", false);
    ASSERT_TRUE(page().waitFor([&] { return native->hasModel(); }, 8000));
    // The native view groups digits through decimalText(), unlike the aggregator view further
    // down, which leaves them ungrouped.
    EXPECT_EQ(value(native, 1), "99,987,000,000");
    EXPECT_EQ(value(native, 3), "0.005");
    // Row 4 is the white paper, the first of the three rows flagged as links.
    EXPECT_EQ(native->rows().at(4).toMap().value("link").toBool(), true);
    // The description's markup is sanitised: its text and bold stay, its script and outside link go.
    EXPECT_EQ(page().text("coinIntroText"), "<p>XRP Ledger on the sandbox.</p>");

    // The aggregator's texts are shown as it sends them.
    CoinIntroductionPageState* btc = open("btc", false);
    // A model alone would not be enough, as a native answer also sets one; the type shows that the
    // detail request supplied it.
    ASSERT_TRUE(page().waitFor([&] { return btc->hasModel() && btc->infoType() == Type::byCoingecko; }, 8000));
    page().settle();
    // The texts follow the row order of the aggregator branch. Equal neighbours are separate
    // fields: 21000000 is both the total and the maximum supply, and 1300000000000 is both the
    // market cap and the fully diluted valuation.
    const char* shown[] = {"1", "1300000000000", "Settlement layer", "0.031", "21000000", "21000000", "1300000000000", "73750", "0.05"};
    ASSERT_EQ(btc->rows().size(), int(std::size(shown)));
    for (int i = 0; i < int(std::size(shown)); ++i)
        EXPECT_EQ(value(btc, i), shown[i]) << i;
    // Reads the drawn item rather than the state, to show that the page passes the text on
    // unchanged.
    EXPECT_EQ(page().text("coinIntroValue_1"), "1300000000000");
    page().screenshot(shot("coin_info_aggregator_btc"));
    // The tab's sizes are logical pixels: a wider phone keeps them.
    ScreenUtil::instance().configure(430, 932);
    page().settle();
    for (const auto& [name, pixels] : {std::pair{"coinIntroCurrencyName", 16.0}, std::pair{"coinIntroSubtitle", 12.0},
                                       std::pair{"coinIntroValue_1", 14.0}})
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(page().item(name)->property("font").value<QFont>()), pixels) << name;
    // The screen scaling is a shared singleton, so it is put back for the tests that follow.
    ScreenUtil::instance().resetForTest();
}

TEST_P(CoinIntroductionScreens, ADescriptionFetchesNothing)
{
    // Any attempt to load the picture would open a connection to this local server, so counting
    // connections is enough and no reply is needed. The system picks a free port, which is then
    // written into the description.
    QTcpServer pixel;
    ASSERT_TRUE(pixel.listen(QHostAddress::LocalHost));
    int fetches = 0;
    QObject::connect(&pixel, &QTcpServer::newConnection, [&] { ++fetches; });
    const QString description = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\"><b>x</b>").arg(pixel.serverPort());
    // The route must be in place before the page opens, because opening it sends the request. The
    // coin xrp is used since it ends in the native view, which does show an introduction.
    sandbox().addRoute("GET", "/v1/spot/balance/public/currency-info/*", [description](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"currency", "xrp"}, {"fullName", "XRP Ledger"}, {"introduction", description}});
    });
    CoinIntroductionPageState* s = open("xrp", false);
    ASSERT_TRUE(s);
    ASSERT_TRUE(page().waitFor([&] { return s->hasModel() && page().text("coinIntroText").contains("x"); }, 8000));
    auto* intro = page().item("coinIntroText");
    EXPECT_EQ(intro->property("textFormat").toInt(), 4) << "styled text";
    EXPECT_EQ(page().text("coinIntroText"), "<b>x</b>");
    // Drawn, and given the time a picture load would take on loopback: the pixel server sees no one.
    (void)page().grab();
    // The expected result is a timeout: the wait runs for its full 1500 ms and returns false when
    // nothing connects.
    EXPECT_FALSE(page().waitFor([&] { return fetches > 0; }, 1500));
}

TEST_P(CoinIntroductionScreens, ADashCoinAsksNothingAndKeepsShimmering)
{
    // Requests made during set-up are forgotten, so the checks below see only what opening this
    // page sends.
    sandbox().clearReceived();
    CoinIntroductionPageState* s = open("-", false);
    ASSERT_TRUE(s);
    // No model will ever arrive, so the test waits for the page to come to rest instead of for
    // hasModel().
    page().settle();
    EXPECT_FALSE(s->hasModel());
    // Row 0 exists without a model because rows() builds the native layout from an empty one.
    EXPECT_EQ(value(s, 0), "----");
    EXPECT_TRUE(sandbox().requests("/exapi/price/public/currency/supported").isEmpty());
    EXPECT_TRUE(sandbox().requests("/v1/spot/balance/public/currency-info/-").isEmpty());
    page().screenshot(shot("coin_info_loading"));
}

// Parameterised tests run only through an instantiation; this line supplies their themes.
INSTANTIATE_PAGE_THEMES(CoinIntroductionScreens);

TEST(CoinIntroductionPageState, RowValuesAreCutAfter36Characters)
{
    const QString s36(36, u'a');
    struct Case
    {
        bool loading;
        std::optional<QString> value;
        QString shown;
    };
    // The cases cover the order of the checks and both sides of the limit. Loading wins over a
    // present value, an empty string is not treated as absent, 36 characters pass untouched and
    // the 37th causes the cut.
    const Case cases[] = {
        {true, QStringLiteral("x"), QStringLiteral("----")},
        {false, std::nullopt, QStringLiteral("--")},
        {false, QString(), QString()},
        {false, s36, s36},
        {false, s36 + u'b', s36 + QStringLiteral("...")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinIntroductionPageState::rowValue(c.loading, c.value), c.shown) << c.value.value_or("<none>").toStdString();
}

TEST(CoinIntroductionPageState, TheIssueDateReadsInTheDeviceZone)
{
    // The time zone variable belongs to the whole process, so its value is kept and restored at
    // the end.
    const QByteArray saved = qgetenv("TZ");
    const qint64 ms = 1230940800000; // 2009-01-03 00:00 UTC
    qputenv("TZ", "UTC");
    // Changing the variable is not enough by itself; tzset() makes the C library read it again.
    tzset();
    EXPECT_EQ(CoinIntroductionPageState::issueDate(ms), "2009-01-03 00:00");
    qputenv("TZ", "Asia/Tokyo");
    tzset();
    // The same instant is nine hours later on the clock in Tokyo, so 00:00 UTC reads 09:00.
    EXPECT_EQ(CoinIntroductionPageState::issueDate(ms), "2009-01-03 09:00");
    // An empty saved value is treated as a variable that was not set, so it is removed rather than
    // set to nothing.
    saved.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", saved);
    tzset();
    // An absent time stays absent rather than turning into the epoch date.
    EXPECT_EQ(CoinIntroductionPageState::issueDate(std::nullopt), std::nullopt);
}


} // namespace
