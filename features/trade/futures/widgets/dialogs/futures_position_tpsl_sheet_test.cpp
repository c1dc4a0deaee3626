// The position TP/SL sheet as a user fills it: each trigger typed is the trigger sent, however the
// field is left, and a sheet that would send a trigger of nothing stays open and says so.
#include "common/widgets/common_snack_bar.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/models/futures_held_positions_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "tests/support/snack_texts.h"
#include "tests/support/test_text.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
using test_text::q;

const QString kPositionTpSlSheetQml = q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsPositionDialog.qml");
const QString kTpSlCreatePath = q("/v1/future-u/trade/entrust/create-profit");

class FuturesPositionTpSlSheet : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
        signIn();
        holdBtcLongAndShort(sandbox());
        if (HasFatalFailure())
            return;
        FuturesRepository repo(KlineMarketType::uType);
        n().updateAllSymbolList(await(repo.allSymbolList()));
        n().updateSymbol(n().state().allSymbolList.first());
        n().updateAllPositionList(await(repo.allPositionList()).value());
        n().updateAllCoinTickerList(await(repo.allCoinTicker()));
        n().updateAllMarkPriceList(await(repo.allMarkPrice()));
        ASSERT_EQ(n().state().allPositionList.size(), 2);
    }
    void TearDown() override
    {
        TagDebouncer::instance().cancel(QString::fromLatin1(SnackBarState::debounceTag));
        SnackBarState::instance().resetForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeScreensTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    FuturesPositionModel position(bool isLong)
    {
        for (FuturesPositionModel p : n().state().allPositionList)
            if ((p.positionSide == q("LONG")) == isLong) {
                p.profitId.clear(); // the form, not an existing TP/SL's summary
                return p;
            }
        return {};
    }
    // The sheet as the positions page opens it: both TP/SL slots fresh.
    bool open(const FuturesPositionModel& p)
    {
        stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed).set(FuturesStopPLState{});
        stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all).set(FuturesStopPLState{});
        SnackBarState::instance().resetForTest();
        if (!page().load(kPositionTpSlSheetQml, {{q("position"), p.toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 375}}))
            return false;
        page().settle();
        return true;
    }
    // A price with cents the given share away from the entry.
    static QString priceAt(const QString& entry, int percent)
    {
        const Decimal whole = (Decimal::fromString(entry) * Decimal(100 + percent)).divide(Decimal(100), 0, Decimal::Rounding::Down);
        return (whole + Decimal::fromString(q("0.37"))).toPlainString();
    }
};

TEST_P(FuturesPositionTpSlSheet, EachTypedTriggerIsSentAsTypedHoweverTheFieldIsLeft)
{
    struct Case
    {
        bool isLong, tp, sl, leftByConfirm;
    };
    std::vector<Case> cases;
    for (bool isLong : {true, false})
        for (auto [tp, sl] : {std::pair{true, false}, {false, true}, {true, true}})
            for (bool byConfirm : {false, true})
                cases.push_back({isLong, tp, sl, byConfirm});
    bool pictured = false;
    for (const Case& c : cases) {
        const FuturesPositionModel p = position(c.isLong);
        const QString entry = p.entryPrice;
        // A take-profit beyond the entry on the winning side, a stop-loss on the losing side.
        const QString tp = priceAt(entry, c.isLong ? 5 : -5), sl = priceAt(entry, c.isLong ? -5 : 5);
        SCOPED_TRACE((c.isLong ? "long" : "short") + std::string(c.tp ? " TP" : "") + (c.sl ? " SL" : "")
                     + (c.leftByConfirm ? ", left by Confirm" : ", left by a tap elsewhere") + " at " + entry.toStdString());
        ASSERT_TRUE(open(p));
        if (c.tp)
            page().typeText(q("stopPLInput_0Input"), tp);
        if (c.sl)
            page().typeText(q("stopPLInput_3Input"), sl); // leaves the TP field
        if (!c.leftByConfirm)
            page().tap(q("stopPLSummary_0"));
        EXPECT_EQ(page().text(q("stopPLInput_0Input")), c.tp ? tp : QString());
        EXPECT_EQ(page().text(q("stopPLInput_3Input")), c.sl ? sl : QString());
        if (c.isLong && c.tp && c.sl && !c.leftByConfirm && !pictured) {
            pictured = true;
            page().screenshot(shot(q("futures_tpsl_position_typed")));
            // The expected result stands out in the colour of its sign: a long's TP gains, its SL loses.
            const AppColors& colors =
                AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
            auto shows = [](const QString& footer, const QColor& c) {
                return footer.contains(q("<font color=\"") + c.name(QColor::HexArgb), Qt::CaseInsensitive)
                       || footer.contains(q("<font color=\"") + c.name(QColor::HexRgb), Qt::CaseInsensitive);
            };
            const QString tpFooter = page().text(q("stopPLProfitFooter")), slFooter = page().text(q("stopPLLossFooter"));
            EXPECT_TRUE(shows(tpFooter, colors.positive())) << tpFooter.toStdString();
            EXPECT_TRUE(shows(slFooter, colors.negative())) << slFooter.toStdString();
            EXPECT_TRUE(slFooter.contains(q("font-weight:500"))) << slFooter.toStdString();
        }
        const int before = int(sandbox().requests(kTpSlCreatePath).size());
        page().tap(q("stopPLConfirm"));
        advance(500); // the confirm's debounce
        ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(kTpSlCreatePath).size() == before + 1; }));
        const SandboxRecord sent = sandbox().requests(kTpSlCreatePath).last();
        EXPECT_EQ(requestFieldForTest(sent, "positionSide"), c.isLong ? q("LONG") : q("SHORT"));
        EXPECT_EQ(requestFieldForTest(sent, "triggerProfitPrice"), c.tp ? tp : QString());
        EXPECT_EQ(requestFieldForTest(sent, "triggerStopPrice"), c.sl ? sl : QString());
        EXPECT_TRUE(page().waitFor([] { return snack_test::asked().contains(q("Action Successful")); }))
            << "placed without a word: " << snack_test::asked().join(" | ").toStdString();
    }
}

// A trigger of 0 is none: the sheet says which one is missing and sends nothing. (A take-profit of 0
// passes a short's side check, a stop-loss of 0 a long's.)
TEST_P(FuturesPositionTpSlSheet, ATriggerOfNothingIsRefusedNotReportedAsPlaced)
{
    struct Case
    {
        bool isLong, zeroTp;
        QString message;
    };
    for (const Case& c : {Case{false, true, q("Enter take profit trigger price")}, Case{true, false, q("Enter Trigger Price")}}) {
        SCOPED_TRACE(c.zeroTp ? "TP of 0" : "SL of 0");
        const FuturesPositionModel p = position(c.isLong);
        ASSERT_TRUE(open(p));
        page().typeText(q("stopPLInput_0Input"), c.zeroTp ? q("0") : priceAt(p.entryPrice, c.isLong ? 5 : -5));
        page().typeText(q("stopPLInput_3Input"), c.zeroTp ? priceAt(p.entryPrice, c.isLong ? -5 : 5) : q("0"));
        const int before = int(sandbox().requests(kTpSlCreatePath).size());
        page().tap(q("stopPLConfirm"));
        advance(500); // the confirm's debounce
        // Said once the confirm's debounce has run the create step, which sends nothing after it.
        EXPECT_TRUE(page().waitFor([&] { return snack_test::asked().contains(c.message); }))
            << snack_test::asked().join(" | ").toStdString();
        EXPECT_EQ(sandbox().requests(kTpSlCreatePath).size(), before);
        EXPECT_FALSE(snack_test::asked().contains(q("Action Successful")));
        EXPECT_TRUE(page().exists(q("stopPLConfirm"))) << "the sheet stays open";
    }
}

// A digit past the price's decimals is refused; a percentage typed afterwards writes its trigger
// into the field, and the trigger shown is the one sent.
TEST_P(FuturesPositionTpSlSheet, ATriggerWrittenAfterARefusedDigitIsShownAndSent)
{
    for (bool isLong : {true, false}) {
        SCOPED_TRACE(isLong ? "long" : "short");
        const FuturesPositionModel p = position(isLong);
        const QString typed = priceAt(p.entryPrice, isLong ? 5 : -5);
        ASSERT_TRUE(open(p));
        page().typeText(q("stopPLInput_0Input"), typed + q("9"));
        EXPECT_EQ(page().text(q("stopPLInput_0Input")), typed);
        page().typeText(q("stopPLInput_2Input"), q("10"));
        const QString shown = page().text(q("stopPLInput_0Input"));
        EXPECT_NE(shown, typed) << "the field no longer follows the form";
        EXPECT_FALSE(shown.isEmpty());
        const int before = int(sandbox().requests(kTpSlCreatePath).size());
        page().tap(q("stopPLConfirm"));
        advance(500); // the confirm's debounce
        ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(kTpSlCreatePath).size() == before + 1; }));
        EXPECT_EQ(requestFieldForTest(sandbox().requests(kTpSlCreatePath).last(), "triggerProfitPrice"), shown);
    }
}

// On the smallest phone screen each futures sheet fits the screen: a tall body scrolls within its
// cap (the position TP/SL's the screen less 200, the order TP/SL's 65 %) under a title and over a
// Confirm that stay in view.
TEST_P(FuturesPositionTpSlSheet, EachSheetFitsTheSmallestScreenWithItsConfirmInView)
{
    const double screenHeight = 568;
    ScreenUtil::instance().configure(320, screenHeight);
    const QVariantMap held{{q("position"), position(true).toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 320}};
    struct Sheet
    {
        const char* file;
        QVariantMap props;
        const char* scroll; ///< the scrolling body, or nullptr for a sheet that always fits
        double bodyCap;
        const char* confirm;
    };
    const std::vector<Sheet> sheets{
        {"FuturesStopPLSettingsPositionDialog.qml", held, "stopPLBodyScroll", screenHeight - 200, "stopPLConfirm"},
        {"FuturesStopPLSettingsOrderDialog.qml", {{q("marketType"), 2}, {q("width"), 320}}, "orderStopPLBodyScroll", screenHeight * 0.65,
         "orderStopPLConfirm"},
        {"FuturesClosePopWidget.qml", held, nullptr, 0, nullptr},
        {"FuturesAdjustMarginDialog.qml", held, nullptr, 0, "marginConfirm"},
    };
    for (const Sheet& c : sheets) {
        SCOPED_TRACE(c.file);
        stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed).set(FuturesStopPLState{});
        stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all).set(FuturesStopPLState{});
        stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order).set(FuturesStopPLState{});
        auto* sheet = qobject_cast<QQuickItem*>(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/") + QLatin1String(c.file), c.props));
        ASSERT_TRUE(sheet);
        sheet->setHeight(sheet->implicitHeight());
        page().settle();
        EXPECT_LE(sheet->implicitHeight(), screenHeight);
        if (c.scroll) {
            QQuickItem* body = page().item(QString::fromLatin1(c.scroll));
            EXPECT_LE(body->height(), c.bodyCap + 0.5);
            if (body->property("contentHeight").toDouble() > c.bodyCap + 0.5) {
                EXPECT_TRUE(body->property("interactive").toBool()) << "the body outgrows its cap and scrolls";
            }
        }
        if (c.confirm) {
            QQuickItem* confirm = page().item(QString::fromLatin1(c.confirm));
            const QRectF at = confirm->mapRectToItem(sheet, QRectF(0, 0, confirm->width(), confirm->height()));
            EXPECT_GE(at.top(), -0.5);
            EXPECT_LE(at.bottom(), sheet->height() + 0.5) << "Confirm stays in the sheet";
        }
        if (QLatin1String(c.file) == QLatin1String("FuturesStopPLSettingsPositionDialog.qml"))
            page().screenshot(shot(q("futures_tpsl_position_small_screen")));
        // The order sheet's side tabs stay pinned over its body once the header card scrolls away.
        if (QLatin1String(c.file) == QLatin1String("FuturesStopPLSettingsOrderDialog.qml")) {
            QQuickItem* body = page().item(q("orderStopPLBodyScroll"));
            QQuickItem* sticky = page().item(q("orderStopPLStickyTabs"));
            ASSERT_TRUE(body->property("interactive").toBool()) << "the small screen makes the body scroll";
            EXPECT_FALSE(sticky->isVisible()) << "the inline tabs are in view";
            body->setProperty("contentY", body->property("contentHeight").toDouble() - body->height());
            page().settle();
            EXPECT_TRUE(sticky->isVisible());
            EXPECT_NEAR(sticky->mapToItem(body, QPointF(0, 0)).y(), 0, 0.5) << "pinned at the body's top";
            page().screenshot(shot(q("futures_tpsl_order_scrolled")));
        }
    }
    ScreenUtil::instance().resetForTest();
}

INSTANTIATE_TEST_SUITE_P(Themes, FuturesPositionTpSlSheet, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });

} // namespace
