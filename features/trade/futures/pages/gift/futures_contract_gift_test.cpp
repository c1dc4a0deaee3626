/*
 * Checks the trial bonus records on their own and then the pages built on them. The record tests
 * feed small JSON texts to the parsers and compare fields and display texts, with no page or
 * sandbox involved. The screen tests load the real QML pages against the sandbox, drive the page
 * state directly, and judge the result by the shown texts, the bill count and the requests the
 * sandbox recorded. Because answers arrive asynchronously, they wait for a visible effect or a
 * request count before going on to the next step.
 */
#include "common/theme/app_theme_data.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QUrlQuery>

#include <QDate>

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

TEST(FuturesContractGiftRecords, TheSummaryReadsEveryFieldTolerantly)
{
    // The null remainingDays falls back to expireDays, whose text "7" is read as a number. The
    // lower-case status still matches, and the boolean usedAmount counts as no amount, hence 0.
    auto i = FuturesContractGiftInfo::fromJson(obj(R"({"remainingDays": null, "expireDays": "7", "currentAvailableGrant": "12.5",
                                                      "checkPassed": "TRUE ", "status": "available", "usedAmount": true})"));
    EXPECT_EQ(i.remainingDays, 7);
    EXPECT_DOUBLE_EQ(i.currentAvailableGrant, 12.5);
    EXPECT_DOUBLE_EQ(i.usedAmount, 0);
    EXPECT_TRUE(i.checkPassed);
    EXPECT_EQ(i.statusText(), QStringLiteral("Available"));
    // The JSON names no currency, so the default applies.
    EXPECT_EQ(i.currency, QStringLiteral("USDT"));

    // Any number but 0 counts as true, and so do the texts "true" and "1" once trimmed and
    // lower-cased. The values 0.5 and 1e300 guard against a cast to int: the first would be cut to
    // 0 and the second does not fit.
    const struct { const char* json; bool checkPassed; } flags[] = {
        {R"({"checkPassed": 1})", true}, {R"({"checkPassed": 0})", false}, {R"({"checkPassed": "yes"})", false}, {"{}", false},
        {R"({"checkPassed": true})", true}, {R"({"checkPassed": false})", false}, {R"({"checkPassed": null})", false},
        {R"({"checkPassed": 0.5})", true}, {R"({"checkPassed": -2})", true}, {R"({"checkPassed": 1e300})", true},
        {R"({"checkPassed": "1"})", true}, {R"({"checkPassed": " 1 "})", true}, {R"({"checkPassed": "\ttrue\n"})", true},
        {R"({"checkPassed": "0"})", false}, {R"({"checkPassed": "2"})", false}, {R"({"checkPassed": "false"})", false},
        {R"({"checkPassed": ""})", false}, {R"({"checkPassed": [true]})", false}, {R"({"checkPassed": {"v": true}})", false}};
    for (const auto& f : flags)
        EXPECT_EQ(FuturesContractGiftInfo::fromJson(obj(f.json)).checkPassed, f.checkPassed) << f.json;
    // Unreadable input falls back field by field: "abc" becomes 0, a null currency becomes USDT,
    // and with neither day field given the day count stays empty rather than 0.
    i = FuturesContractGiftInfo::fromJson(obj(R"({"currentAvailableGrant": "abc", "currency": null, "status": "USED_UP"})"));
    EXPECT_DOUBLE_EQ(i.currentAvailableGrant, 0);
    EXPECT_EQ(i.currency, QStringLiteral("USDT"));
    EXPECT_EQ(i.statusText(), QStringLiteral("Used Up"));
    EXPECT_FALSE(i.remainingDays.has_value());
    // A status outside the known ones shows a placeholder, not the raw word from the server.
    EXPECT_EQ(FuturesContractGiftInfo::fromJson(obj(R"({"status": "FROZEN"})")).statusText(), QStringLiteral("--"));
}

// The currency is shown beside every amount: only a text names one.
TEST(FuturesContractGiftRecords, ACurrencyIsTakenOnlyAsText)
{
    const struct
    {
        const char* json;
        const char* currency;
    } cases[] = {{R"({"currency": "USDC"})", "USDC"}, {R"({"currency": true})", "USDT"},
                 {R"({"currency": 5})", "USDT"}, {R"({"currency": {}})", "USDT"}, {"{}", "USDT"}};
    for (const auto& c : cases)
        EXPECT_EQ(FuturesContractGiftInfo::fromJson(obj(c.json)).currency, QString::fromLatin1(c.currency)) << c.json;

    // Number parsers commonly accept "inf" and "NaN", so they are tested apart from plain garbage;
    // padded text and a bare number are both read as amounts.
    const auto amounts = FuturesContractGiftInfo::fromJson(
        obj(R"({"usedAmount": " 2.5 ", "coverableLoss": "inf", "ownFundAmount": "NaN", "grantAmountTotal": 3})"));
    EXPECT_DOUBLE_EQ(amounts.usedAmount, 2.5);
    EXPECT_DOUBLE_EQ(amounts.coverableLoss, 0) << "no figure";
    EXPECT_DOUBLE_EQ(amounts.ownFundAmount, 0) << "no figure";
    EXPECT_DOUBLE_EQ(amounts.grantAmountTotal, 3);
}

TEST(FuturesContractGiftRecords, BillsPagesAndAmounts)
{
    // Four entries go in and two come out: the number 4 and the null are dropped because they are
    // not objects. The bill with the unknown type 9 stays in the list.
    const auto page = FuturesContractGiftBillPage::fromJson(
        obj(R"({"hasNext": "true", "items": [{"id": "9", "billType": "3", "changeAmount": -5}, {"billType": 9}, 4, null]})"));
    EXPECT_FALSE(page.hasNext) << "only the boolean true";
    ASSERT_EQ(page.items.size(), 2);
    // The id arrives as text and must become a number, since paging sends the last bill's id back
    // as its cursor.
    EXPECT_EQ(page.items[0].id, 9);
    EXPECT_EQ(page.items[0].title(), QStringLiteral("Loss Offset"));
    EXPECT_EQ(page.items[1].title(), QStringLiteral("--"));
    EXPECT_TRUE(page.items[0].isNegative());

    // Text that is no number comes back unchanged, and an empty one reads "0". A number gets its
    // sign, loses trailing zeros and keeps at least one decimal: "12.50" gives "+12.5" and "5"
    // gives "+5.0".
    const struct { const char* in; const char* out; } amounts[] = {
        {"", "0"}, {"-", "-"}, {"abc", "abc"}, {"  +0.10 ", "+0.1"}, {"12.50", "+12.5"}, {"-3", "-3.0"}, {"+7", "+7.0"}, {"5", "+5.0"}};
    for (const auto& a : amounts) {
        FuturesContractGiftBillItem b;
        b.changeAmount = QString::fromLatin1(a.in);
        EXPECT_EQ(b.amountText(), QString::fromLatin1(a.out)) << a.in;
    }
    // The first two are the same moment, in seconds with 10 digits and in milliseconds with 13, so
    // they must read alike. Comparing them with each other and checking the length keeps the test
    // independent of the machine's time zone.
    FuturesContractGiftBillItem seconds, millis, text, none;
    seconds.createdAt = QStringLiteral("1741338300");
    millis.createdAt = QStringLiteral("1741338300000");
    text.createdAt = QStringLiteral("2025-03-07");
    EXPECT_EQ(seconds.createdAtText(), millis.createdAtText());
    EXPECT_EQ(seconds.createdAtText().size(), 19);
    // A time that is not a number is shown as it came, and a missing one as "--".
    EXPECT_EQ(text.createdAtText(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(none.createdAtText(), QStringLiteral("--"));
}

TEST(FuturesContractGiftRecords, TheBillsQuerySendsOnlyWhatIsSet)
{
    FuturesContractGiftBillsQuery q;
    // A fresh query holds no type, dates or cursor, so those keys must be absent, not sent as null
    // or 0.
    EXPECT_EQ(q.toJson().keys(), (QStringList{"direction", "limit"}));
    q.type = FuturesContractGiftBillFilterType::clear;
    // An end set to 0 means no limit on that side and is left out, just like one never set.
    q.startTime = 0;
    q.endTime = 0;
    EXPECT_EQ(q.toJson().value("type").toInt(), 4);
    EXPECT_FALSE(q.toJson().contains("startTime"));
    EXPECT_FALSE(q.toJson().contains("endTime"));
    // The detail page previews three bills, while the bills page asks for 20 at a time.
    EXPECT_EQ(FuturesContractGiftBillsQuery::detailPage().toJson().value("limit").toInt(), 3);
}

// The screens in this fixture run once per page theme. The base SetUp comes first because the
// harness is opened on top of what it prepares.
class FuturesContractGiftScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
    }
    QList<SandboxRecord> bills() { return sandbox().requests(QStringLiteral("/v1/future-u/user/grant/bills")); }
    // The bills page, signed in, with its first 20 bills shown; null when they never come.
    FuturesContractGiftBillsPageState* openBills()
    {
        // Signing in has to come before the load: the page asks for its bills as it opens, and a
        // signed-out user gets no request.
        signIn();
        if (!page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftBillsPage.qml")))
            return nullptr;
        auto* state = page().root()->property("pageState").value<FuturesContractGiftBillsPageState*>();
        // Returns null instead of asserting here, because GoogleTest's ASSERT macros work only in
        // functions returning void. Callers therefore assert on the pointer before using it.
        return state && page().waitFor([&] { return state->count() == 20; }) ? state : nullptr;
    }
};

TEST_P(FuturesContractGiftScreens, SignedOutNothingIsAskedAndTheDetailShowsTheEmptySummary)
{
    // The repository calls are awaited before any page exists, so the empty request list below
    // speaks for them alone.
    EXPECT_FALSE(await(FuturesAccountRepository().getFutureGiftInfo()).has_value());
    EXPECT_FALSE(await(FuturesAccountRepository().openFutureAccount()));
    EXPECT_EQ(await(FuturesAccountRepository().isOpenFutureAccount()), false);
    EXPECT_TRUE(bills().isEmpty());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftDetailPage.qml")));
    // With no answer to come there is no change to wait for, so the page is merely left to settle
    // before its texts are read.
    page().settle();
    EXPECT_EQ(page().text("giftDetailAvailable"), QStringLiteral("0.0"));
    EXPECT_EQ(page().text("giftDetailStatValue_3"), QStringLiteral("--"));
    EXPECT_FALSE(page().item("giftDetailViewMore")->isVisible());
    page().screenshot(shot("futures_gift_detail_empty"));
}

TEST_P(FuturesContractGiftScreens, TheDetailShowsTheSummaryAndTheLatestBills)
{
    signIn();
    // The route is set before the page loads, since loading already sends the request. The amounts
    // mix numbers and text to take the tolerant parsing through to the screen.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/grant/display"), [](const SandboxRequest&) {
        return SandboxReply::okJson({{"currentAvailableGrant", 12.345}, {"usedAmount", 3}, {"coverableLoss", "8"},
                                     {"ownFundAmount", 100}, {"status", "AVAILABLE"}, {"historicalTotalGrant", 20}});
    });
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftDetailPage.qml")));
    ASSERT_TRUE(page().waitFor([&] { return page().text("giftDetailAvailable") == QStringLiteral("12.345"); }));
    // The own funds of 100 keep one decimal in the shortest form, hence "100.0".
    EXPECT_EQ(page().text("giftDetailStatValue_2"), QStringLiteral("100.0"));
    EXPECT_EQ(page().text("giftDetailStatValue_3"), QStringLiteral("Available"));
    // One load asks for the bills once, with the preview's limit.
    ASSERT_EQ(bills().size(), 1);
    EXPECT_EQ(bills().first().query.queryItemValue(QStringLiteral("limit")), QStringLiteral("3"));
    ASSERT_TRUE(page().waitFor([&] { return page().item("giftDetailViewMore")->isVisible(); }));
    EXPECT_TRUE(page().item("giftDetailViewMoreArrow")->property("valid").toBool()) << "the chevron is a picture";
    page().screenshot(shot("futures_gift_detail"));

    // The card rounds to two places where the detail page above shows 12.345 in full. With no day
    // count the validity reads "--", yet its column shows because the available bonus is above 0.
    const auto card = contract_gift_view::card(FuturesContractGiftInfo::fromJson(obj(R"({"currentAvailableGrant": 12.345})")));
    EXPECT_EQ(card.available, QStringLiteral("12.35"));
    EXPECT_EQ(card.validity, QStringLiteral("--"));
    EXPECT_TRUE(card.showValidity);
    // The card is loaded alone as the root item, with its texts passed as one value type.
    page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftCard.qml"),
                {{QStringLiteral("info"), QVariant::fromValue(card)}, {QStringLiteral("width"), 343}});
    EXPECT_EQ(page().text("giftCardAvailable"), QStringLiteral("12.35"));
    // Columns count from 0, so this is the fourth, the validity column that showValidity turns on.
    EXPECT_TRUE(page().exists("giftCardColumn_3"));
    // Left, centred, centred (a fourth follows), right; the header's hand-and-coin picture is drawn.
    const int aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 4; ++i) {
        const auto* column = page().item(QStringLiteral("giftCardColumn_%1").arg(i));
        // A column holds several lines of text, and all of them must share the column's alignment.
        for (QQuickItem* line : column->childItems())
            EXPECT_EQ(line->property("horizontalAlignment").toInt(), aligns[i]) << "column " << i;
    }
    for (const char* picture : {"giftCardIcon", "giftCardDetailsArrow"})
        EXPECT_TRUE(page().item(picture)->property("valid").toBool()) << picture << " ships at its path";
    page().screenshot(shot("futures_gift_card"));
}

TEST_P(FuturesContractGiftScreens, TheBillsPagePagesByTheLastIdAndFiltersStartOver)
{
    auto* state = openBills();
    ASSERT_TRUE(state) << "the bills page with its first 20 bills";
    // The kind "all" is not sent as a type, so an unfiltered first page carries two parameters.
    EXPECT_EQ(QUrlQuery(bills().first().query).queryItems().size(), 2) << "direction and limit only";
    EXPECT_TRUE(state->hasNext());
    page().screenshot(shot("futures_gift_bills"));

    // A pull-up asks once for the next page (the list's container and the state both hear it).
    state->refresher()->beginLoading();
    ASSERT_TRUE(page().waitFor([&] { return state->count() == 40; }));
    EXPECT_EQ(bills().size(), 2);
    // The cursor is the id of the twentieth bill, the last one shown before the pull-up.
    EXPECT_EQ(bills().last().query.queryItemValue(QStringLiteral("id")), QStringLiteral("26"));
    QStringList names;
    // QUrlQuery keeps the parameters in the order of the URL, so the list checks their sequence as
    // well as their names.
    for (const auto& [name, value] : QUrlQuery(bills().last().query).queryItems())
        names << name;
    EXPECT_EQ(names, (QStringList{"direction", "limit", "id"})) << "direction and limit lead, then the cursor";

    state->chooseFilter(int(FuturesContractGiftBillFilterType::lossDeduction));
    // Waiting for both the request and the count makes sure the filtered answer has replaced the
    // 40 rows, not merely been asked for.
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 3 && state->count() == 11; }));
    EXPECT_EQ(bills().last().query.queryItemValue(QStringLiteral("type")), QStringLiteral("3"));
    EXPECT_EQ(state->filterType(), FuturesContractGiftBillFilterType::lossDeduction);
    // A cursor kept from the earlier list would skip the newest bills of the new kind.
    EXPECT_FALSE(bills().last().query.hasQueryItem(QStringLiteral("id")));
    EXPECT_FALSE(state->hasNext());

    // A next page that fails keeps what is shown and stops offering more.
    state->chooseFilter(0);
    // Index 0 is the kind "all" again. This reload has to land before the route below starts
    // failing, or it would fail itself and empty the list.
    ASSERT_TRUE(page().waitFor([&] { return state->count() == 20; }));
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/grant/bills"),
                       [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("down")); });
    state->loadMore();
    // The flag was true after the reload of 20 bills, so its turning false is the sign that the
    // failed answer has been handled.
    ASSERT_TRUE(page().waitFor([&] { return !state->hasNext(); }));
    EXPECT_EQ(state->count(), 20);
    // A failed next page ends quietly: the footer stops offering more and no error message
    // appears.
    EXPECT_TRUE(shownErrors().isEmpty());
}

// A second pull-up while the next page is on its way asks nothing: the same last id again would
// bring that page's bills twice.
TEST_P(FuturesContractGiftScreens, TheBillsNextPageIsAskedForOnce)
{
    auto* state = openBills();
    ASSERT_TRUE(state) << "the bills page with its first 20 bills";
    const QString path = QStringLiteral("/v1/future-u/user/grant/bills");
    // Holding the answer keeps the next page on its way for as long as the test needs; it must be
    // set before the pull-up sends the request.
    holdNext(sandbox(), {path});
    state->refresher()->beginLoading(); // the user lets go of a pull-up
    // Once the sandbox has the second request, the page is certainly under way and the extra
    // pull-up below meets it.
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 2; }));
    state->loadMore();
    EXPECT_EQ(state->refresher()->footerStateName(), QStringLiteral("loading")) << "the page on its way keeps the footer";
    // One released answer means that a single request was waiting, so the extra call sent none.
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(page().waitFor([&] { return state->count() == 40; }));
    // Checked again after the rows land, in case the second call had merely been put off until
    // then.
    EXPECT_EQ(bills().size(), 2);
}

TEST_P(FuturesContractGiftScreens, ADateRangeFiltersOnlyWhenBothEndsAreSetAndTheKindSheetMarksTheChoice)
{
    // This test follows the number of requests instead of the bill count, because each change of
    // range must cause exactly one reload.
    signIn();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftBillsPage.qml")));
    auto* state = page().root()->property("pageState").value<FuturesContractGiftBillsPageState*>();
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 1; }));
    // Both ends are taken in local time, as dateText() formats them, so the expected dates hold in
    // any time zone. The end is the last millisecond of March 7; midnight after it would read
    // 2025/03/08.
    const qint64 start = QDate(2025, 3, 1).startOfDay().toMSecsSinceEpoch();
    const qint64 end = QDate(2025, 3, 7).endOfDay().toMSecsSinceEpoch();

    // With one end set, the request carries that end alone while the label stays at its unset
    // text.
    state->setDateRange(start, 0);
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 2; }));
    EXPECT_EQ(state->dateText(), QStringLiteral("date")) << "half a range is no range";
    EXPECT_FALSE(state->dateSet());
    EXPECT_EQ(bills().last().query.queryItemValue(QStringLiteral("startTime")), QString::number(start));
    EXPECT_FALSE(bills().last().query.hasQueryItem(QStringLiteral("endTime")));

    state->setDateRange(start, end);
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 3; }));
    EXPECT_EQ(state->dateText(), QStringLiteral("2025/03/01 - 2025/03/07"));
    EXPECT_EQ(state->dateRange(), (DateRange{start, end}));
    EXPECT_EQ(bills().last().query.queryItemValue(QStringLiteral("endTime")), QString::number(end));
    page().settle();
    page().screenshot(shot("futures_gift_bills_dated"));

    // Clearing is a change like any other: it reloads, and the start sent twice before is gone
    // from the request.
    state->setDateRange(0, 0);
    ASSERT_TRUE(page().waitFor([&] { return bills().size() == 4; }));
    EXPECT_FALSE(bills().last().query.hasQueryItem(QStringLiteral("startTime")));

    // The sheet is loaded directly with row 1 as the current one, so its marking is tested apart
    // from the page's own choice.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftFilterSheet.qml"),
                            {{QStringLiteral("labels"), state->filterLabels()}, {QStringLiteral("current"), 1},
                             {QStringLiteral("width"), 375}}));
    // The row with the highest index exists, so the sheet was built for the whole list of labels.
    EXPECT_TRUE(page().exists("giftFilter_" + QString::number(state->filterLabels().size() - 1)));
    // The current kind in the primary button colour, the others in the primary text colour.
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    for (int i = 0; i < state->filterLabels().size(); ++i)
        EXPECT_EQ(page().item("giftFilterText_" + QString::number(i))->property("color").value<QColor>(),
                  i == 1 ? colours.btnPrimary() : colours.textPrimary()) << i;
    page().screenshot(shot("futures_gift_filter_sheet"));
}

// Runs the TEST_P cases for the page themes; the plain record tests above have no theme and run
// once.
INSTANTIATE_PAGE_THEMES(FuturesContractGiftScreens);

} // namespace
