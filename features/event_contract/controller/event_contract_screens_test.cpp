// What the event-contract page's sections show, as pure functions: the picker's titles, aliases,
// chip heights and rates, the open card's countdown and figures, the confirmation sheet's amount,
// and the page visits behind the page-view and page-duration events.
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/analytics/event_contract_page_visit.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "common/constant/router_name.h"
#include "features/event_contract/controller/event_contract_position_model.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/models/event_contract_models.h"
#include "l10n/lt.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(EventContractScreens, SymbolEntriesShowAliasesAndClampedRates)
{
    const Lt& lt = Lt::of();
    // The rates cover each branch of the percent: 1.2 and -0.1 are clamped to 100 and 0, 0.855
    // rounds up to 86, and a NaN reads 0. The blank and empty display names check the fall back to
    // the raw symbol.
    const struct
    {
        const char* symbol;
        const char* display;
        double higher, lower;
        const char* title;
        const char* subtitle;
        int higherPercent, lowerPercent;
    } cases[] = {
        {"XAUTUSDT", "XAUT/USDT", 0.86, 1.2, "XAUT/USDT(Gold)", "Gold", 86, 100},
        {"cl_usdt", "  ", 0.5, -0.1, "cl_usdt(Oil)", "Oil", 50, 0},
        {"btc_usdt", "BTC/USDT", 0.855, 0.0, "BTC/USDT", "", 86, 0},
        {"eth_usdt", "", std::numeric_limits<double>::quiet_NaN(), 0.8, "eth_usdt", "", 0, 80},
    };
    for (const auto& c : cases) {
        EventContractSymbolListItem item;
        item.symbol = QString::fromUtf8(c.symbol);
        item.displaySymbol = QString::fromUtf8(c.display);
        item.higherPayRate = c.higher;
        item.lowerPayRate = c.lower;
        EXPECT_EQ(item.pickerListTitle(lt), QString::fromUtf8(c.title)) << c.symbol;
        EXPECT_EQ(item.headerSubtitle(lt).value_or(QString()), QString::fromUtf8(c.subtitle)) << c.symbol;
        // An expected subtitle that starts with the terminating zero is empty, which here means
        // that the symbol has no alias.
        EXPECT_EQ(item.showHeaderSubtitle(), *c.subtitle != 0) << c.symbol;
        EXPECT_EQ(item.higherPayPercent(), c.higherPercent) << c.symbol;
        EXPECT_EQ(item.lowerPayPercent(), c.lowerPercent) << c.symbol;
    }
}

TEST(EventContractScreens, CountdownAndOpenCardFigures)
{
    const Lt& lt = Lt::of();
    // A fixed present time keeps the expected texts independent of the clock.
    const qint64 now = 1'700'000'000'000;
    const struct
    {
        qint64 expire;
        const char* text;
    } countdowns[] = {{now + 90 * 60'000, "01:30:00"}, {now + 26 * 3600'000LL, "26:00:00"}, {now + 500, "00:00:00"},
                      {now - 1, "00:00:00"},           {now + 299'900, "00:04:59"},         {0, "--:--:--"},
                      {now, "00:00:00"}};
    // Part seconds are cut, so 299.9 seconds left reads 00:04:59 and half a second reads 00:00:00.
    // Hours do not roll over into days (26 hours stays 26:00:00), a past time stays at zero, and
    // an expiry of 0 means there is none and gives dashes.
    for (const auto& c : countdowns)
        EXPECT_EQ(EventContractPositionModel::formatPositionCountdown(lt, c.expire, now), QString::fromUtf8(c.text)) << c.expire;

    // Quantities drop trailing zeros while prices keep two decimals: 1000 reads 1,000 as a
    // quantity, and 0.5 reads 0.50 as a price.
    EXPECT_EQ(EventContractPositionModel::fmtQuantity(1000), "1,000");
    EXPECT_EQ(EventContractPositionModel::fmtQuantity(12.5), "12.5");
    EXPECT_EQ(EventContractPositionModel::fmtQuantity(1234.75), "1,234.75");
    EXPECT_EQ(EventContractPositionModel::fmtPrice(65432.1), "65,432.10");
    EXPECT_EQ(EventContractPositionModel::fmtPrice(std::numeric_limits<double>::infinity()), "--");
    // The open card's patterns round to the cent.
    EXPECT_EQ(EventContractPositionModel::fmtQuantity(12.999), "13");
    EXPECT_EQ(EventContractPositionModel::fmtQuantity(12.344), "12.34");
    EXPECT_EQ(EventContractPositionModel::fmtPrice(2048.189), "2,048.19");
    // The double nearest 1.15 lies slightly below it, so simply cutting to the cent would give
    // 1.14.
    EXPECT_EQ(EventContractPositionModel::fmtPrice(1.15), "1.15");
    EXPECT_EQ(EventContractPositionModel::fmtPrice(0.5), "0.50");
}

// A reload changes only the rows that changed: no reset, so a view keeps its cells and a price
// the card shows stays where it is; moved, new and gone rows are moved, inserted and removed.
TEST(EventContractScreens, AReloadUpdatesChangedRowsInPlace)
{
    const auto row = [](const char* id, double stake) {
        EventContractPosition p;
        p.id = QString::fromUtf8(id);
        p.stakeAmount = stake;
        return p;
    };
    EventContractPositionModel model(false);
    // Checks the model's signals and indexes on each change and aborts the test on the first
    // inconsistency, so wrong insert, move or remove calls show up here even where no expectation
    // looks.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows({row("a", 1), row("b", 2), row("c", 3)});
    // The spies are attached after the first fill, so whatever that fill emits is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const QPersistentModelIndex b(model.index(1));

    model.setRows({row("a", 1), row("b", 2.5), row("c", 3)});
    // Only the stake of b differs, so rows a and c must not be announced as changed.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(b.row(), 1);
    EXPECT_EQ(model.data(b, EventContractPositionModel::StakePlainTextRole).toString(), "2.50");

    // One reload with all three kinds of change: a is gone, d is new, and b and c swap their
    // order, which takes b from row 1 to row 2.
    model.setRows({row("d", 4), row("c", 3), row("b", 2.5)});
    QStringList ids;
    for (const auto& r : model.rows())
        ids << r.id;
    EXPECT_EQ(ids, QStringList({"d", "c", "b"}));
    EXPECT_EQ(b.row(), 2) << "a moved row keeps its cell";
    model.setRows({});
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(resets.count(), 0);
}

TEST(EventContractScreens, TheConfirmationSheetConfirmsOnlyAPositiveStake)
{
    for (const char* text : {"", "  ", "abc", "0", "-5", "nan", "inf"})
        EXPECT_FALSE(OrderConfirmSheetResult::fromSheet(QString::fromUtf8(text), true)) << text;
    // Spaces around the amount are ignored, and the tick for not showing the sheet again is
    // carried through.
    const auto r = OrderConfirmSheetResult::fromSheet(" 10.5 ", true);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->amount, 10.5);
    EXPECT_TRUE(r->dontShowAgain);
}

// A visit starts at full visibility after full hiding; fractions in between change nothing; the app
// in the background ends the duration and coming back starts a new one without a page view.
TEST(EventContractScreens, PageVisitsFollowFullVisibilityAndTheAppState)
{
    QList<std::pair<QString, QVariantMap>> events;
    // The sender refers to the local list, so it has to be taken out again before this test
    // returns.
    EventContractAnalytics::setSenderForTest([&](const QString& n, const QVariantMap& p) { events.append({n, p}); });
    using C = EventContractPageVisit::Change;
    EventContractPageVisit visit;
    // Half visible before any full view is not yet a visit.
    EXPECT_EQ(visit.onVisibleFraction(0.5, 1000), C::none);
    EXPECT_EQ(visit.onVisibleFraction(1, 1000), C::entered);
    EXPECT_EQ(visit.onVisibleFraction(0.4, 1500), C::none);
    EXPECT_EQ(visit.onVisibleFraction(1, 1600), C::none) << "partly covered and back is the same visit";
    // The pause closes a stretch of 3000 - 1000 = 2000 ms. The resume starts another at 5000,
    // which ends with the hiding at 5400 after 400 ms, so the time in the background is counted in
    // neither.
    visit.onAppPaused(3000);
    visit.onAppResumed(5000);
    EXPECT_EQ(visit.onVisibleFraction(0, 5400), C::left);
    EXPECT_EQ(visit.onVisibleFraction(0, 5500), C::none);
    EXPECT_EQ(visit.onVisibleFraction(1, 6000), C::entered);
    visit.onDispose(6000); // not a whole millisecond: no event
    visit.onDispose(9000); // already reported
    EventContractAnalytics::setSenderForTest({});

    QList<qint64> durations;
    for (const auto& [name, params] : events)
        if (name == QLatin1String("page_duration"))
            durations << params.value("duration_ms").toLongLong();
    // Exactly two durations: the visit entered and disposed at 6000 lasted 0 ms, and the second
    // dispose at 9000 finds no visit left to report.
    EXPECT_EQ(durations, (QList<qint64>{2000, 400}));
}

TEST(EventContractScreens, TheFiveRoutesAreTableRoutesBehindSignIn)
{
    // The table's names go into a set first, then each of the feature's routes is looked up in it
    // and in the list of routes that force a login. A failure prints the route concerned.
    QSet<QString> table;
    for (const GetPage& p : RouterName::routerNames())
        table.insert(p.name);
    for (const QString& name : EventContractRoutes::pages()) {
        EXPECT_TRUE(table.contains(name)) << name.toStdString();
        EXPECT_TRUE(RouterName::forceLoginRoutes().contains(name)) << name.toStdString();
    }
}

} // namespace
