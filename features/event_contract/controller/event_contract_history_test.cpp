// The two history pages' logic: the statistics and settled-cell texts, the index history's symbol
// keys, minutes and prices, the date-time picker's bounds, and the transaction history's paging
// against the sandbox (to the end for the demo account, empty for a new one, a failed page).
#include "features/event_contract/controller/event_contract_history_pages.h"
#include "features/event_contract/event_contract_test_support.h"
#include "l10n/lt.h"
#include "tests/support/sandbox_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Checks the summary's display texts together with the sign that picks the colour. Text and sign
// are asserted separately because they can differ: the text is rounded, the sign comes from the
// raw value.
TEST(EventContractHistoryTexts, SummaryFigures)
{
    const Lt& lt = Lt::of();
    // Figures round to the cent; the total's colour (sign) follows its value, also where the text reads 0.00.
    struct Case { double pnl; const char* total; int sign; double winRate; const char* rate; };
    // A loss of 0.001 gives "-0.00" with sign -1 and a gain of 0.004 gives "+0.00" with sign 1,
    // while exactly 0 has neither plus nor minus. The win rate is already a percentage, so 55.5
    // reads "55.50%" and is not multiplied by 100.
    for (const Case& c : {Case{12.5, "+12.50 USDT", 1, 55.5, "55.50%"}, Case{-5, "-5.00 USDT", -1, 0, "0.00%"},
                          Case{0, "0.00 USDT", 0, 100, "100.00%"}, Case{-0.001, "-0.00 USDT", -1, 33.333, "33.33%"},
                          Case{0.004, "+0.00 USDT", 1, 1, "1.00%"},
                          Case{1234567.891, "+1234567.89 USDT", 1, 7, "7.00%"},
                          Case{12.345, "+12.35 USDT", 1, 66.666, "66.67%"}, Case{-1.999, "-2.00 USDT", -1, 0.005, "0.01%"}}) {
        EventContractTransactionSummary s;
        s.totalPnl = c.pnl;
        s.winRate = c.winRate;
        EXPECT_EQ(s.totalPnlUsdtDisplay(lt), c.total) << c.pnl;
        EXPECT_EQ(EventContractSummaryTexts::of(s, lt).pnlSign, c.sign) << c.pnl;
        EXPECT_EQ(s.winRateDisplay(), c.rate) << c.winRate;
    }
    EventContractTransactionSummary s;
    s.totalStakeAmount = 1500;
    s.totalProfit = 3.1;
    s.totalLoss = 12.5;
    EXPECT_EQ(s.contractAmountDisplay(lt), "1500.00 USDT");
    EXPECT_EQ(s.totalRevenueDisplay(lt), "3.10 USDT");
    // The loss is held as a positive amount and gets its minus only in the text; a zero loss
    // further down shows none.
    EXPECT_EQ(s.totalLossRowDisplay(lt), "-12.50 USDT");
    // As doubles, 2.675 and 1.005 lie slightly below the half cent, so printing the binary value
    // with two decimals would give 2.67 and 1.00. The expected 2.68 and 1.01 hold the formatter to
    // rounding the decimal figure half up.
    s.totalStakeAmount = 2.675;
    s.totalProfit = 0.996;
    s.totalLoss = 1.005;
    EXPECT_EQ(s.contractAmountDisplay(lt), "2.68 USDT");
    EXPECT_EQ(s.totalRevenueDisplay(lt), "1.00 USDT");
    EXPECT_EQ(s.totalLossRowDisplay(lt), "-1.01 USDT");
    s.totalLoss = 0;
    EXPECT_EQ(s.totalLossRowDisplay(lt), "0.00 USDT");
}

// Builds the history row from a position twice, first with the settlement fields unset and then
// with them filled, to show which values are fallbacks.
TEST(EventContractHistoryTexts, SettledRowFallsBackAndSignsItsResult)
{
    EventContractPosition p;
    p.id = "9";
    p.direction = "up";
    p.closePrice = 101.5;
    p.expireTime = 5000;
    const auto row = EventContractClosedHistoryRow::fromPosition(p);
    EXPECT_TRUE(row.bullish());
    // With no settle price on the position, the row takes the close price.
    EXPECT_DOUBLE_EQ(row.settlePrice, 101.5);
    EXPECT_EQ(row.settleTime, 5000) << "no settle time: the expiry";
    EXPECT_EQ(row.pnlText(), "+0.00") << "a draw reads as a gain";
    // The draw's text carries a plus but its sign stays 0, so text and colour have to be derived
    // separately. The summary's total differs here: its zero has no plus.
    EXPECT_EQ(row.pnlSign(), 0);
    p.direction = "LOWER";
    p.settlePrice = 99;
    p.settleTime = 7000;
    p.pnl = -3.2;
    const auto lost = EventContractClosedHistoryRow::fromPosition(p);
    EXPECT_FALSE(lost.bullish());
    EXPECT_DOUBLE_EQ(lost.settlePrice, 99);
    EXPECT_EQ(lost.settleTime, 7000);
    EXPECT_EQ(lost.pnlText(), "-3.20");
    // Rounded to the cent; below a cent the sign and colour still follow the value.
    for (const auto& [value, shown, sign] : {std::tuple{-0.001, "-0.00", -1}, std::tuple{0.004, "+0.00", 1},
                                             std::tuple{0.005, "+0.01", 1}, std::tuple{12.345, "+12.35", 1},
                                             std::tuple{-3.199, "-3.20", -1}}) {
        p.pnl = value;
        const auto tiny = EventContractClosedHistoryRow::fromPosition(p);
        EXPECT_EQ(tiny.pnlText(), shown) << value;
        EXPECT_EQ(tiny.pnlSign(), sign) << value;
    }
    // A time of 0 means that there is none, so it must not be formatted as the epoch.
    EXPECT_EQ(EventContractClosedHistoryRow::formatTime(0), "--");

    const Lt& lt = Lt::of();
    struct Case { std::optional<QString> type; const char* shown; };
    // A blank type counts as absent. Case is ignored, and "double" is recognised inside a longer
    // type such as "x_double"; a type that matches neither kind, such as "CASH", gets the general
    // welfare label.
    for (const Case& c : {Case{std::nullopt, "None"}, Case{QString(" "), "None"}, Case{QString("free_order"), "Free Order Coupon"},
                          Case{QString("DOUBLE_PROFIT"), "Double Coupon"}, Case{QString("x_double"), "Double Coupon"},
                          Case{QString("CASH"), "Welfare Coupon"}})
        EXPECT_EQ(EventContractClosedHistoryRow::welfareCouponDisplayForType(lt, c.type), c.shown) << c.type.value_or("null").toStdString();
}

TEST(EventContractHistoryTexts, IndexHistorySymbolsMinutesAndPrices)
{
    using C = EventContractIndexHistoryController;
    // Keys end up in lower case with single underscores and none at the ends: "_a__b_c_" becomes
    // "a_b_c". A joined "XAUUSDT" is split before its usdt ending, but a bare "usdt" has nothing
    // in front of it and stays whole.
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"BTC/USDT", "btc_usdt"}, {"btc-usdt", "btc_usdt"}, {"XAUUSDT", "xau_usdt"}, {"eth--usdt", "eth_usdt"},
             {"ethusdt", "eth_usdt"}, {"ETH-USDT", "eth_usdt"}, {"usdt", "usdt"}, {"_a__b_c_", "a_b_c"}})
        EXPECT_EQ(C::_normalize(in), out) << in;
    // No contract tab registered: texts come from the key.
    EXPECT_EQ(C::_displayPair("xau_usdt"), "XAU/USDT");
    // Only a key of exactly two parts gets the slash. Three parts keep their underscores, and a
    // key without one is merely upper-cased, since splitting off usdt is the work of _normalize.
    EXPECT_EQ(C::_displayPair("a_b_c"), "A_B_C");
    EXPECT_EQ(C::_displayPair("btcusdt"), "BTCUSDT");
    EXPECT_EQ(C::_displayPair(""), "");
    const auto options = C::_symbolPickerOptions();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0], (EventContractIndexHistorySymbolOption{"xau_usdt", "XAU USDT"}));
    EXPECT_EQ(options[2].api, "btc_usdt");
    EventContractSymbolListItem item;
    item.symbol = "xag_usdt";
    // Without a display symbol the label is the key with spaces for underscores, its case
    // unchanged; a display symbol takes precedence and has its slash replaced by a space.
    EXPECT_EQ(C::_pickerLabelForItem(item), "xag usdt");
    item.displaySymbol = "XAG/USDT";
    EXPECT_EQ(C::_pickerLabelForItem(item), "XAG USDT");

    // Stepping back from 00:00:30 crosses both the day and the month: the last complete minute is
    // 23:59 on 28 February.
    const QDateTime justAfterMidnight(QDate(2026, 3, 1), QTime(0, 0, 30));
    const QDateTime start = C::_previousMinuteStart(justAfterMidnight);
    EXPECT_EQ(start, QDateTime(QDate(2026, 2, 28), QTime(23, 59)));
    const auto [from, to] = C::_minuteRangeMillis(start);
    EXPECT_EQ(from, start.toMSecsSinceEpoch());
    // Both ends of the range are inclusive, so it runs from second 0 to 59.999; a difference of
    // 60,000 would take in the first millisecond of the next minute.
    EXPECT_EQ(to - from, 59'999);
    EXPECT_EQ(C::_previousMinuteStart(QDateTime(QDate(2026, 3, 1), QTime(10, 15, 42, 500))), QDateTime(QDate(2026, 3, 1), QTime(10, 14)));

    EXPECT_EQ(C::formatPrice(0.5), "0.50 USDT");
    // Prices group their thousands, unlike the summary's amounts, where the same number reads
    // 1234567.89.
    EXPECT_EQ(C::formatPrice(1234567.891), "1,234,567.89 USDT");
    EXPECT_EQ(C::formatPrice(2345.6), "2,345.60 USDT");
    EXPECT_EQ(C::formatPrice(2048.18), "2,048.18 USDT");
    EXPECT_EQ(C::formatPrice(0.999), "1.00 USDT") << "to the nearest cent";
    EXPECT_EQ(C::formatPrice(-1234.567), "-1,234.57 USDT");
    // The timestamp is built from local time and must read back as local time, so this holds in
    // whichever time zone the test runs.
    EXPECT_EQ(C::formatRowTime(QDateTime(QDate(2026, 3, 1), QTime(10, 14, 5)).toMSecsSinceEpoch()), "2026-03-01 10:14:05");
}

TEST(EventContractHistoryTexts, PickerStaysWithinTheLastThreeDaysAndNeverAfterNow)
{
    // A fixed clock makes the bounds exact. Its 20 seconds check that the panel cuts to the
    // minute, and the lower bound is midnight two calendar days earlier, not 48 hours before now.
    const QDateTime now(QDate(2026, 12, 28), QTime(14, 37, 20));
    EventContractDateTimePickerPanelState panel([&] { return now; });
    QSignalSpy jumps(&panel, &EventContractDateTimePickerPanelState::jumpTimeScroll);
    EXPECT_EQ(panel.temp(), QDateTime(QDate(2026, 12, 28), QTime(14, 37))) << "opens on the present minute";
    EXPECT_EQ(panel.minDate(), QDateTime(QDate(2026, 12, 26), QTime(0, 0)));
    EXPECT_EQ(panel.dateLabel(), "2026-12-28");
    EXPECT_EQ(panel.timeLabel(), "14:37");

    panel.applyHourMinute(15, 37);
    EXPECT_EQ(panel.timeLabel(), "14:37") << "a future hour springs back to now";
    // The jump is emitted after a delay, hence the wait. It is needed because the wheels still
    // stand on the rejected 15:37 while temp has gone back to 14:37.
    EXPECT_TRUE(QTest::qWaitFor([&] { return jumps.size() == 1; }));
    panel.applyHourMinute(13, 37);
    EXPECT_EQ(panel.timeLabel(), "13:37");
    // Hours are compared with the present hour, 14, so 14 itself stays open. The limit on minutes
    // depends on the chosen hour: at 13 even minute 59 is allowed.
    EXPECT_TRUE(panel.hourAfterCap(15));
    EXPECT_FALSE(panel.hourAfterCap(14));
    EXPECT_FALSE(panel.minuteAfterCap(59)) << "13:59 is past already";

    // The day has to change first: 22:10 applied while the 28th is selected would be in the future
    // and spring back to 14:37.
    panel.applyDate(QDateTime(QDate(2026, 12, 27), QTime(0, 0)));
    panel.applyHourMinute(22, 10);
    EXPECT_EQ(panel.temp(), QDateTime(QDate(2026, 12, 27), QTime(22, 10)));
    EXPECT_FALSE(panel.hourAfterCap(23)) << "nothing is dimmed on an earlier day";
    panel.applyDate(QDateTime(QDate(2026, 12, 28), QTime(0, 0)));
    EXPECT_EQ(panel.temp(), QDateTime(QDate(2026, 12, 28), QTime(14, 37))) << "back on today, 22:10 becomes now";
    // The day alone is given and the time is kept, so the 20th at 14:37 is below the range and
    // becomes the lower bound itself, 00:00 on the 26th, not 14:37 on that day.
    panel.applyDate(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    EXPECT_EQ(panel.temp(), QDateTime(QDate(2026, 12, 26), QTime(0, 0))) << "before the range: its first minute";
    // Hour and minute are limited separately, 99 to 23 and -5 to 0. The 26th is a past day, so
    // 23:00 is not pulled back to now.
    panel.applyHourMinute(99, -5);
    EXPECT_EQ(panel.timeLabel(), "23:00");
    EXPECT_EQ(panel.temp().time().second(), 0);
}

// Owns the controller under test. Each test signs in before calling open(), because onInit starts
// loading at once for the current account.
class EventContractTransactionHistoryTest : public EventContractSandboxTest
{
protected:
    void TearDown() override
    {
        // The controller goes before the base fixture is torn down; deleting null is harmless when
        // a test never opened one.
        delete ctl;
        EventContractSandboxTest::TearDown();
    }
    void open()
    {
        ctl = new EventContractTransactionHistoryController;
        ctl->onInit();
        ASSERT_TRUE(waitFor([&] { return !ctl->initialLoading(); }));
    }
    EventContractTransactionHistoryController* ctl = nullptr;
};

TEST_F(EventContractTransactionHistoryTest, PagesTheDemoHistoryToItsEndAndRefreshesBack)
{
    signInDemo();
    open();
    EXPECT_EQ(ctl->summary().totalOrders, 26);
    EXPECT_GT(ctl->summary().winRate, 1) << "a percentage, not a fraction";
    EXPECT_FALSE(ctl->symbolList().isEmpty());
    ASSERT_EQ(ctl->rows().size(), 20);
    EXPECT_TRUE(ctl->hasMore());
    // The cursor for the next page is the id of the last row loaded.
    EXPECT_EQ(ctl->nextFromId(), ctl->rows().last().id);
    EXPECT_EQ(sent("/v1/event-contract/event-contract/order/stats").value(0).query.queryItemValue("timeRange"), "all");

    await(ctl->onViewMoreDetails());
    EXPECT_EQ(ctl->rows().size(), 26);
    EXPECT_FALSE(ctl->hasMore());
    // Index 19 is the last row of the first page. The server returns what follows that id, so the
    // second page brings the remaining 6 of 26 without repeating it.
    EXPECT_EQ(sent("/v1/event-contract/event-contract/order/history").last().query.queryItemValue("fromId"), ctl->rows()[19].id);
    const int requests = sent("/v1/event-contract/event-contract/order/history").size();
    await(ctl->onViewMoreDetails());
    EXPECT_EQ(sent("/v1/event-contract/event-contract/order/history").size(), requests) << "the end was reached";

    await(ctl->refreshAll());
    // The refresh replaces the list: appending the first page would leave 46 rows.
    EXPECT_EQ(ctl->rows().size(), 20);
    EXPECT_TRUE(ctl->hasMore()) << "a refresh pages again";
    EXPECT_FALSE(ctl->loadingMore());
}

TEST_F(EventContractTransactionHistoryTest, ANewAccountHasNothingAndAFailedPageEndsPaging)
{
    signInFresh();
    open();
    EXPECT_TRUE(ctl->rows().isEmpty());
    // hasMore starts out true, so it is the empty first page that turns it off.
    EXPECT_FALSE(ctl->hasMore());
    EXPECT_EQ(ctl->summary().totalOrders, 0);
    EXPECT_EQ(ctl->summaryTexts().totalPnl, "0.00 USDT");
    EXPECT_EQ(ctl->summaryTexts().pnlSign, 0);
    delete ctl;
    // Cleared so that TearDown cannot delete the old controller again if the test stops before
    // open() makes the next one.
    ctl = nullptr;

    signInDemo();
    open();
    ASSERT_TRUE(ctl->hasMore());
    // Injected only after open(), so the first page loads normally and the fault meets the second.
    sandbox().injectHttpFault("/v1/event-contract/event-contract/order/history", SandboxHttpFault::withStatus(500));
    await(ctl->onViewMoreDetails());
    EXPECT_EQ(ctl->rows().size(), 20) << "the loaded rows stay";
    EXPECT_FALSE(ctl->hasMore());
    EXPECT_FALSE(ctl->loadingMore());
}

// A second pull-up while the next page is on its way asks nothing and leaves the footer to that page.
TEST_F(EventContractTransactionHistoryTest, ASecondPullUpWhileTheNextPageLoadsAsksNothing)
{
    signInDemo();
    open();
    ASSERT_EQ(ctl->rows().size(), 20);
    const QString path = "/v1/event-contract/event-contract/order/history";
    RefreshController* footer = ctl->refreshController();
    QSignalSpy finished(ctl, &EventContractTransactionHistoryController::pullFinished);
    // The next history request is held until releaseHeld, which keeps the first pull-up pending
    // while the second is made.
    holdNext(sandbox(), {path});
    const int asked = sent(path).size();
    footer->beginLoading(); // the user lets go of a pull-up
    ctl->pullUp();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    EXPECT_TRUE(ctl->loadingMore());
    ctl->pullUp();
    // The first pull-up is still held, so this signal comes from the second, which finishes
    // without a request. The first one's signal is the second to arrive, after the release.
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
    EXPECT_EQ(footer->footerStateName(), "loading") << "the page on its way keeps the footer";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
    EXPECT_EQ(sent(path).size(), asked + 1);
    EXPECT_EQ(ctl->rows().size(), 26);
    EXPECT_FALSE(ctl->loadingMore());
    EXPECT_EQ(footer->footerStateName(), "noMore");
}

// A next page asked for before a pull-down belongs to the old list. Here a newly settled order
// shifts the history meanwhile, so the late page would skip the row it pushed down.
TEST_F(EventContractTransactionHistoryTest, ANextPageAskedForBeforeARefreshIsDropped)
{
    signInDemo();
    const QString path = "/v1/event-contract/event-contract/order/history";
    // Shared with the route's handler, so an id prepended later shows up in the replies that
    // follow.
    auto ids = std::make_shared<QStringList>();
    for (int i = 1; i <= 26; ++i)
        ids->append(QString("o%1").arg(i));
    sandbox().addRoute("GET", path, [ids](const SandboxRequest& r) -> SandboxReply {
        const QString from = r.query.queryItemValue("fromId");
        // The page starts just after fromId: "o20" is at index 19, so the start is 20 and the
        // reply holds o21 to o26. hasNext is then false, as 40 is not below 26.
        const qsizetype start = from.isEmpty() ? 0 : ids->indexOf(from) + 1;
        QJsonArray items;
        for (qsizetype i = start; i < std::min(start + 20, ids->size()); ++i)
            items.append(QJsonObject{{"id", ids->at(i)}});
        return SandboxReply::ok(QJsonObject{{"items", items}, {"hasNext", start + 20 < ids->size()}});
    });
    open();
    ASSERT_EQ(ctl->rows().size(), 20);

    holdNext(sandbox(), {path});
    const int asked = sent(path).size();
    // A QCoro task starts running when called, so the request goes out without an await. The task
    // is kept to be awaited after the release.
    QCoro::Task<> more = ctl->onViewMoreDetails();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    // The refreshed first page is now n1 and o1 to o19. The held request still asks for what
    // follows o20, so appending its reply would leave o20 out of the list.
    ids->prepend("n1");
    await(ctl->refreshAll());
    ASSERT_EQ(ctl->rows().size(), 20);
    sandbox().releaseHeld(path);
    await(std::move(more));
    EXPECT_EQ(ctl->rows().size(), 20) << "the late page is not appended";
    EXPECT_TRUE(ctl->hasMore());
    // Dropping the late page must still clear the pending state, or the next call would ask for
    // nothing.
    EXPECT_FALSE(ctl->loadingMore());

    // This page is asked for from the new cursor, o19, and brings o20 to o26: 20 and 7 rows make
    // up all 27 ids.
    await(ctl->onViewMoreDetails());
    QStringList shown;
    for (const auto& row : ctl->rows())
        shown << row.id;
    EXPECT_EQ(shown, *ids) << "every settled order once, in order";
}

} // namespace
