// The event-contract page's sections and sheets in the app's navigator against the sandbox, in both
// themes: the symbol picker and the period sheet change the pair shown, the chart's settings switch
// the order confirmation on the server, the switch-account sheet moves the orders to the contract
// account, the stake's range rides above the keyboard, and a visitor sees the page without figures.
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/pages/event_contract_page_fixture_test.h"
#include "features/event_contract/service/event_contract_service.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

namespace {

class EventContractSectionsPagesTest : public EventContractPageTest
{
protected:
    bool gone(const QString& name)
    {
        return pump([&] { return shown(name) == nullptr; });
    }
};

TEST_P(EventContractSectionsPagesTest, HeaderChartAndPanelSheetsChangeWhatThePageUses)
{
    openPage();
    // The chart follows the pair's futures candles.
    ASSERT_TRUE(pump([&] { return ctl->chart()->klineCandleCount() > 0 && !ctl->klineLoading(); }));
    tapShown("ecKlineInterval0");
    EXPECT_EQ(ctl->chart()->klineIntervalIndex(), 0);
    ASSERT_TRUE(pump([&] { return ctl->chart()->klineCandleCount() > 0 && !ctl->klineLoading(); }));

    tapShown("ecSymbolChip");
    ASSERT_TRUE(appears("ecSymbolCard_xau_usdt"));
    EXPECT_TRUE(shown("ecSymbolCard_btc_usdt")->property("selected").toBool());
    // The selected card's border is the fixed cyan in either theme, 1.5 wide; the others 1.
    {
        QObject* selected = shown("ecSymbolCard_btc_usdt")->property("border").value<QObject*>();
        QObject* other = shown("ecSymbolCard_xau_usdt")->property("border").value<QObject*>();
        EXPECT_EQ(selected->property("color").value<QColor>().rgba(), 0xFF00BDDEu);
        EXPECT_EQ(selected->property("width").toReal(), 1.5);
        EXPECT_EQ(other->property("width").toReal(), 1.0);
    }
    page->screenshot(shot("event_contract_symbol_picker"));
    tapShown("ecSymbolCard_xau_usdt");
    ASSERT_TRUE(gone("ecSymbolSidePanel"));
    ASSERT_TRUE(pump([&] { return textOf("ecSymbol") == "XAU/USDT" && ctl->apiSymbol() == "xau_usdt"; }));
    // Gold has candles of its own too (the sandbox draws them from its index).
    ASSERT_TRUE(pump([&] { return !ctl->klineLoading() && ctl->chart()->klineCandleCount() > 0 && ctl->klineData().last().close < 10'000; }));

    tapShown("ecPeriodChip");
    ASSERT_TRUE(appears("ecPeriodRow1"));
    ASSERT_TRUE(shown("ecPeriodSelectedMark0"));
    page->screenshot(shot("event_contract_period_sheet"));
    tapShown("ecPeriodRow1");
    ASSERT_TRUE(gone("ecPeriodSheet"));
    EXPECT_EQ(ctl->selectedPeriodIndex(), 1);
    EXPECT_EQ(textOf("ecPeriodChipText"), ctl->periodLabels().value(1));

    // The chart's settings icon: the switch moves once the server took the change.
    ASSERT_TRUE(ctl->orderConfirmEnabled());
    tapShown("ecChartSettings");
    ASSERT_TRUE(appears("ecOrderConfirmSwitch"));
    page->screenshot(shot("event_contract_settings_sheet"));
    tapShown("ecOrderConfirmSwitch");
    ASSERT_TRUE(pump([&] { return !ctl->orderConfirmEnabled(); }));
    EXPECT_FALSE(sent(event_contract_paths::settingOrderConfirm).isEmpty());
    tapShown("ecSettingsClose");
    ASSERT_TRUE(gone("ecSettingsSheet"));

    // Spot or contract account, each with its available USDT.
    tapShown("ecSwitchAccount");
    ASSERT_TRUE(appears("ecAccountAvailable1"));
    EXPECT_TRUE(shown("ecAccountChecked0"));
    // "Confirm" is white on black in both themes.
    EXPECT_EQ(shown("ecAccountConfirm")->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(shown("ecAccountConfirmText")->property("color").value<QColor>(), QColor(Qt::white));
    page->screenshot(shot("event_contract_switch_account_sheet"));
    tapShown("ecAccountRow1");
    ASSERT_TRUE(appears("ecAccountChecked1"));
    tapShown("ecAccountConfirm");
    ASSERT_TRUE(gone("ecSwitchAccountSheet"));
    EXPECT_EQ(ctl->accountType(), 1);

    // The stake's range above the keyboard while the stake has focus.
    tapShown("ecStakeInput");
    ASSERT_TRUE(appears("ecKeyboardToolbar"));
    EXPECT_TRUE(textOf("ecRangeLabel").startsWith("Amount: ")) << textOf("ecRangeLabel").toStdString();
    page->screenshot(shot("event_contract_keyboard_toolbar"));
    tapShown("ecKeyboardFinish");
    EXPECT_TRUE(gone("ecKeyboardToolbar"));
}

// A visitor (the contract tab hides the tab, but the page must still draw): no balance, no positions.
TEST_P(EventContractSectionsPagesTest, APullReloadsThePageAndItsHeaderEnds)
{
    openPage();
    QQuickItem* pull = shown("pullToRefresh");
    ASSERT_NE(pull, nullptr);
    QObject* state = pull->property("controller").value<QObject*>();
    ASSERT_NE(state, nullptr);
    const qsizetype before = sandbox().requests().size();
    QMetaObject::invokeMethod(state, "beginRefresh");
    ASSERT_TRUE(pump([&] { return shown("pullToRefreshHeader") != nullptr; }));
    page->screenshot(shot("event_contract_refreshing"));
    ASSERT_TRUE(pump([&] { return state->property("headerState").toString() != "refreshing"; }));
    EXPECT_GT(sandbox().requests().size(), before) << "the pull reloaded the page";
}

TEST_P(EventContractSectionsPagesTest, TheMarginRiskWarningShowsItsIllustrationAboveTheText)
{
    openPage();
    ctl->setAccountType(1);
    ASSERT_TRUE(pump([&] { return ctl->availableUsdt() > 0; }));
    ctl->setQuantityText(QString::number(ctl->availableUsdt() * 0.6, 'f', 2));
    auto order = ctl->submitOrder(true);
    ASSERT_TRUE(pump([&] { return shown("eventContractMarginRiskIllustration") != nullptr; }));
    QQuickItem* picture = shown("eventContractMarginRiskIllustration");
    QQuickItem* text = shown("eventContractMarginRiskText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(picture->property("status").toInt(), 1) << "the illustration is drawn";
    EXPECT_EQ(text->property("text").toString(), "Please note the risk of low account margin ratio");
    page->waitForRest();
    EXPECT_LT(picture->mapToScene(QPointF()).y() + picture->height(), text->mapToScene(QPointF()).y() + 1)
        << "the illustration is above the text";
    page->screenshot(shot("event_contract_margin_risk"));
    tapShown("alertNegative");
    await(std::move(order));
}

TEST_P(EventContractSectionsPagesTest, AVisitorSeesThePairWithoutPositions)
{
    PageHarness visitor;
    ASSERT_TRUE(visitor.load(QStringLiteral("qrc:/App/features/event_contract/pages/EventContractTabEntry.qml")));
    ASSERT_TRUE(pump([&] { return visitor.shown("ecSymbol") && visitor.shown("ecSymbol")->property("text") == "BTC/USDT"; }));
    ASSERT_TRUE(pump([&] { return visitor.shown("ecPositionsEmpty") != nullptr; }));
    // The empty state: a 64 picture tinted secondary over a medium 14 "No records" in secondary.
    const QColor secondary = AppThemeData::instance().currentColors()->textSecondary();
    EXPECT_EQ(visitor.item("ecPositionsEmptyImage")->property("tint").value<QColor>(), secondary);
    EXPECT_EQ(visitor.item("ecPositionsEmptyImage")->width(), ScreenUtil::instance().w(64));
    EXPECT_EQ(visitor.item("ecPositionsEmptyText")->property("color").value<QColor>(), secondary);
    EXPECT_EQ(visitor.item("ecPositionsEmptyText")->property("font").value<QFont>().weight(), QFont::Medium);
    auto* ctl = EventContractController::findActive();
    ASSERT_NE(ctl, nullptr);
    ASSERT_TRUE(pump([&] { return ctl->chart()->klineCandleCount() > 0; })) << "the chart needs no account";
    visitor.screenshot(shot("event_contract_signed_out"));
}

INSTANTIATE_PAGE_THEMES(EventContractSectionsPagesTest);

} // namespace
