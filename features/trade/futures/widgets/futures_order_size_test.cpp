// The order size on the form as a user sets it: a tap on the slider, then perhaps a quantity typed
// into the field. What the field, the button's line, the margin, the confirmation and the request
// say must be one size: the slider's share while nothing is typed, else exactly what was typed.
#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/widgets/futures_order_confirm_answer_test.h"
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"
#include "features/trade/futures/utils/unit_converter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class FuturesOrderSizeScreen : public FuturesOrderEntryTest
{
protected:
    QList<QUrlQuery> sentOrders()
    {
        QList<QUrlQuery> out;
        for (const auto& r : sandbox().requests(QStringLiteral("/v1/future-u/trade/order/create")))
            out << requestFieldsForTest(r.body);
        return out;
    }
    /// A tap on the slider's track at that share, through the window as a finger taps.
    void tapSlider(int percent)
    {
        QQuickItem* slider = page().item(QStringLiteral("futuresSlider"));
        const double node = slider->property("nodeSize").toDouble();
        const double x = node / 2 + (slider->width() - node) * percent / 100.0;
        const QPointF at = slider->mapToScene(QPointF(x, slider->height() / 2));
        QTest::mouseClick(page().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        advance(FuturesSateNotifier::kSliderDebounceMs);
        page().settle();
    }
    QQuickItem* countField() { return page().item(QStringLiteral("futuresCountInputField")); }
    /// The USDT-margined order form, 240 wide, without its periodic refresh; null when it did not load.
    FuturesTradeFormStackWidgetState* openForm(bool quiet = true)
    {
        if (quiet)
            FuturesTradeFormStackWidgetState::setHooks({.refresh = [](KlineMarketType) {}});
        if (!page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTradeFormStackWidget.qml"),
                         {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 240}}))
            return nullptr;
        return page().item(QStringLiteral("futuresOrderForm"))->property("form").value<FuturesTradeFormStackWidgetState*>();
    }
    static Decimal figure(QString text)
    {
        text.remove(QLatin1Char(',')).remove(QStringLiteral("≈"));
        return Decimal::fromString(text.section(QLatin1Char(' '), 0, 0));
    }
};

TEST_P(FuturesOrderSizeScreen, ATypedQuantityAfterTheSliderIsTheOrdersSize)
{
    auto& n = ready();
    auto* form = openForm();
    ASSERT_TRUE(form);
    const Decimal lot = Decimal::fromString(QStringLiteral("0.001"));
    const QString kOverMax = QStringLiteral("99999999");

    const struct { UnitType unit; const char* name; } units[] = {{UnitType::usdtValue, "usdt"}, {UnitType::cont, "cont"}};
    const int shares[] = {0, 10, 25, 100};
    const QString typings[] = {QString(), QStringLiteral("300"), QStringLiteral("1000"), kOverMax};
    for (const auto& u : units) {
        await(chooseFuturesUnit(KlineMarketType::uType, u.unit));
        for (const int share : shares) {
            for (const QString& typed : typings) {
                SCOPED_TRACE(::testing::Message() << u.name << " slider " << share << "% typed '" << typed.toStdString() << "'");
                // A fresh form: the Open tab again clears the quantity and the slider.
                form->selectOrderSide(int(PositionDirection::OPEN));
                form->selectOrderType(int(FuturesOrderType::LIMIT));
                const QString price = (last() - Decimal(500)).setScale(1, Decimal::Rounding::Down).toString();
                form->editPrice(price);
                page().settle();

                tapSlider(share);
                EXPECT_EQ(countField()->property("text").toString(), share > 0 ? QString::number(share) + u'%' : QString())
                    << "the field shows the slider's share";
                if (share == 25 && typed.isEmpty())
                    page().screenshot(shot(QStringLiteral("futures_order_slider_%1").arg(QString::fromLatin1(u.name))));
                if (!typed.isEmpty()) {
                    page().typeText(QStringLiteral("futuresCountInputField"), typed);
                    countField()->setFocus(false);
                    page().settle();
                    EXPECT_EQ(countField()->property("text").toString(), typed) << "the field keeps what was typed";
                    EXPECT_EQ(n.state().sliderValue, 0) << "a typed quantity lets go of the slider";
                    if (share == 25 && typed == QLatin1String("1000"))
                        page().screenshot(shot(QStringLiteral("futures_order_slider_typed_%1").arg(QString::fromLatin1(u.name))));
                }
                // The rows the button column binds to.
                const QString caption = form->buttons()->buyCaption();
                const QString margin = form->buttons()->marginLong();
                const Decimal maxShown = figure(form->buttons()->maxLong());

                QString confirmed;
                FuturesOrderConfirmAnswer sheets([&](const FuturesOrderConfirmDialogState& sheet) -> std::optional<bool> {
                    for (const QVariant& r : sheet.rows())
                        if (r.toMap().value("key") == QLatin1String("count"))
                            confirmed = r.toMap().value("value").toString();
                    return false;
                });
                const auto toasts = SnackBarState::instance().calls().size();
                const auto before = sentOrders().size();
                page().tap(QStringLiteral("futuresBuyButton"));
                page().waitFor([&] { return sentOrders().size() > before || SnackBarState::instance().calls().size() > toasts; }, 3000);

                const Decimal P = Decimal::fromString(price);
                const Decimal perContract = u.unit == UnitType::cont ? Decimal(1) : lot * P;
                if (typed.isEmpty() && share == 0) {
                    EXPECT_EQ(sentOrders().size(), before) << "nothing to send";
                    EXPECT_TRUE(warned(QStringLiteral("Enter Quantity")));
                    continue;
                }
                if (typed == kOverMax) {
                    EXPECT_EQ(sentOrders().size(), before) << "a quantity over the maximum is refused, not sent at the slider's size";
                    EXPECT_GT(SnackBarState::instance().calls().size(), toasts) << "and the user is told";
                    EXPECT_EQ(sheets.shown(), 0);
                    continue;
                }
                ASSERT_EQ(sentOrders().size(), before + 1);
                // Placed: the form empties its quantity and slider before the next order.
                EXPECT_TRUE(page().waitFor([&] { return form->countText().isEmpty() && form->sliderPercent() == 0; }))
                    << (SnackBarState::instance().calls().isEmpty() ? std::string() : SnackBarState::instance().calls().last().text.toStdString());
                // The resting order goes again, so the next one has the whole balance.
                EXPECT_EQ(await(FuturesRepository(KlineMarketType::uType).cancelAllEntrust()), std::optional<bool>(true));
                const Decimal contracts = Decimal::fromString(sentOrders().last().queryItemValue("origQty"));
                ASSERT_TRUE(contracts.isPositive());
                const QString unitText = FuturesTypeEx::amountsUnit(KlineMarketType::uType, n.state().symbolM, u.unit);
                EXPECT_TRUE(confirmed.endsWith(QLatin1Char(' ') + unitText)) << confirmed.toStdString();
                const Decimal size = contracts * perContract;
                if (!typed.isEmpty()) {
                    const Decimal want = Decimal::fromString(typed);
                    EXPECT_LE(size, want) << "never more than typed";
                    EXPECT_LT(want - size, perContract) << "and less by under one contract";
                    EXPECT_TRUE(caption.isEmpty()) << caption.toStdString();
                    EXPECT_LE((figure(confirmed) - size).abs(), Decimal::fromString(QStringLiteral("0.01"))) << confirmed.toStdString();
                } else {
                    // The slider's share of the most the balance opens, in the caption and the request alike.
                    const Decimal wanted = safeQuotient(maxShown * Decimal(share), Decimal(100));
                    EXPECT_LE((size - wanted).abs(), perContract + Decimal::fromString(QStringLiteral("0.01")))
                        << size.toString().toStdString() << " for " << share << "% of " << maxShown.toString().toStdString();
                    EXPECT_TRUE(caption.startsWith(QStringLiteral("≈"))) << caption.toStdString();
                    EXPECT_LE((figure(caption) - size).abs(), perContract) << caption.toStdString();
                }
                // The margin row is the notional sent over the leverage (fees aside).
                const Decimal notional = contracts * lot * P;
                const Decimal lever(FuturesSateNotifierEx::getLeverage(n.state(), LongShortDirection::LONG));
                const Decimal m = figure(margin);
                EXPECT_GE(m * lever, notional - Decimal::fromString(QStringLiteral("0.01"))) << margin.toStdString();
                EXPECT_LE(m * lever, notional * Decimal::fromString(QStringLiteral("1.05"))) << margin.toStdString();
            }
        }
    }
}

// The order buttons: the fixed brand colours while opening, the rise and fall colours while closing;
// 5 above each button and 4 between the two columns.
TEST_P(FuturesOrderSizeScreen, TheOrderButtonsTakeTheirSidesColoursAndGaps)
{
    auto& n = ready();
    auto* form = openForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(page().waitFor([&] { return n.state().isCanPlaceOrder; }));
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    QQuickItem* widget = page().item(QStringLiteral("futuresBuySellButtons"));
    const auto top = [&](const char* name) { QQuickItem* it = page().item(QString::fromLatin1(name)); return it->mapToItem(widget, QPointF(0, 0)).y(); };
    const auto bottom = [&](const char* name) { return top(name) + page().item(QString::fromLatin1(name))->height(); };
    const struct
    {
        PositionDirection side;
        QColor buy, sell;
        const char* lastUpperRow;
        const char* firstLowerRow;
        const char* lastLowerRow;
    } cases[] = {
        {PositionDirection::OPEN, QColor(0x00, 0xB7, 0xD4), QColor(0xFC, 0x49, 0x5C), "futuresMarginLong", "futuresMaxShort", "futuresMarginShort"},
        {PositionDirection::CLOSE, colours.positive(), colours.negative(), "futuresCloseShortMax", "futuresCloseLongMax", "futuresCloseLongMax"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side == PositionDirection::OPEN ? "open" : "close");
        form->selectOrderSide(int(c.side));
        // The column lays the rows of the new side out on a later polish.
        page().waitFor([&] { return std::abs(top("futuresSellButton") - bottom(c.lastLowerRow) - 5) < 0.5; }, 2000);
        EXPECT_EQ(page().item(QStringLiteral("futuresBuyButton"))->property("color").value<QColor>(), c.buy);
        EXPECT_EQ(page().item(QStringLiteral("futuresSellButton"))->property("color").value<QColor>(), c.sell);
        EXPECT_NEAR(top("futuresBuyButton") - bottom(c.lastUpperRow), 5, 0.5);
        const char* firstLower = page().item(QStringLiteral("futuresLiqShort"))->isVisible() ? "futuresLiqShort" : c.firstLowerRow;
        EXPECT_NEAR(top(firstLower) - bottom("futuresBuyButton"), 4, 0.5);
        EXPECT_NEAR(top("futuresSellButton") - bottom(c.lastLowerRow), 5, 0.5);
    }
    form->selectOrderSide(int(PositionDirection::OPEN));
}

// A contract naming no price step moves by its last price digit in every price field of the form:
// a typed limit price, a price tapped in from the book and the entry TP/SL all stay through a focus
// change (a price with more digits is raised one unit of the last digit).
TEST_P(FuturesOrderSizeScreen, AContractWithoutAPriceStepKeepsEveryPriceThroughAFocusChange)
{
    auto& n = ready();
    FuturesSymbolModel noStep = n.state().symbolM;
    noStep.minStepPrice = 0;
    noStep.pricePrecision = 1;
    n.updateSymbol(noStep);
    auto* form = openForm(false);
    ASSERT_TRUE(form);
    form->selectOrderType(int(FuturesOrderType::LIMIT));
    page().tap(QStringLiteral("futuresTpSlSwitchIcon"));
    ASSERT_TRUE(n.state().isEnabledProfitLoss);
    page().settle();

    const struct { const char* field; const char* typed; const char* left; } cases[] = {
        {"futuresAmountInputField", "64000.3", "64000.3"},
        {"futuresTpField", "70000.5", "70000.5"},
        {"futuresTpField", "70000.55", "70000.6"},
        {"futuresSlField", "60000.21", "60000.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QQuickItem* field = page().shown(QString::fromLatin1(c.field));
        ASSERT_TRUE(field);
        field->setProperty("text", QString());
        page().typeText(QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        field->setFocus(false);
        page().settle();
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.left));
    }
    EXPECT_EQ(n.state().priceInputValue, QStringLiteral("64000.3"));

    // A price tapped in from the book (or the last price on a new side) is kept too.
    n.updatePriceInputFillValue(QStringLiteral("63,999.9"), true);
    page().settle();
    EXPECT_EQ(page().shown(QStringLiteral("futuresAmountInputField"))->property("text").toString(), QStringLiteral("63999.9"));
    EXPECT_EQ(n.state().priceInputValue, QStringLiteral("63999.9"));
    form->fillLastPrice();
    EXPECT_FALSE(form->priceText().isEmpty()) << "the last price fills a step-less contract's price";
    page().screenshot(shot(QStringLiteral("futures_order_no_step_prices")));
}

// A figure the form writes into one of its number fields while the user is in it is shown whole and
// never reported back as typed (the field's filter would cut it and tell the cut as an edit); what the
// user then types is filtered and reported as before.
TEST_P(FuturesOrderSizeScreen, AFigureWrittenIntoAFocusedFieldIsShownWholeAndNotReportedAsTyped)
{
    const struct { const char* qml; const char* field; const char* written; const char* typed; const char* reported; } cases[] = {
        {"FuturesCountInput.qml", "futuresCountInputField", "25%", "3.456", "3.45"},
        {"FuturesAmountInput.qml", "futuresAmountInputField", "64,000.123", "7.891", "7.89"},
        {"FuturesLastPriceInput.qml", "futuresLastPriceInputField", "64000.129", "1.2345", "1.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qml);
        ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/") + QString::fromLatin1(c.qml),
                                {{QStringLiteral("decimals"), 2}, {QStringLiteral("width"), 240}}));
        QSignalSpy edits(page().root(), SIGNAL(textEdited(QString)));
        QQuickItem* field = page().item(QString::fromLatin1(c.field));
        field->forceActiveFocus();
        ASSERT_TRUE(field->hasActiveFocus());
        page().root()->setProperty("value", QString::fromLatin1(c.written));
        page().settle();
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.written)) << "shown whole";
        EXPECT_EQ(edits.count(), 0) << "a written figure is not an edit";
        // The user's own typing is still filtered to the field's decimals.
        field->setProperty("text", QString());
        page().typeText(QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.reported));
        ASSERT_GT(edits.count(), 0);
        EXPECT_EQ(edits.last().at(0).toString(), QString::fromLatin1(c.reported));
    }
}

// A quantity typed before the slider stays in the state under the shown share; tapping into the field
// empties it for the order too, so an emptied field never sends that old quantity unseen.
TEST_P(FuturesOrderSizeScreen, TappingIntoASliderShareEmptiesTheOrdersQuantity)
{
    auto& n = ready();
    auto* form = openForm();
    ASSERT_TRUE(form);
    form->selectOrderType(int(FuturesOrderType::LIMIT));
    form->editPrice((last() - Decimal(500)).setScale(1, Decimal::Rounding::Down).toString());
    page().typeText(QStringLiteral("futuresCountInputField"), QStringLiteral("300"));
    countField()->setFocus(false);
    page().settle();
    tapSlider(25);
    ASSERT_EQ(countField()->property("text").toString(), QStringLiteral("25%"));
    EXPECT_EQ(n.state().countInputValue, QStringLiteral("300")) << "the share does not overwrite the typed quantity";

    countField()->forceActiveFocus();
    page().settle();
    EXPECT_TRUE(countField()->property("text").toString().isEmpty());
    EXPECT_EQ(n.state().sliderValue, 0);
    EXPECT_TRUE(n.state().countInputValue.isEmpty()) << "the emptied field is the order's quantity";
    const auto before = sentOrders().size();
    page().tap(QStringLiteral("futuresBuyButton"));
    EXPECT_TRUE(warned(QStringLiteral("Enter Quantity")));
    EXPECT_EQ(sentOrders().size(), before);
}

// On a short screen the confirmation's rows scroll inside the sheet, so its last row and the button
// below them can both be reached.
TEST_P(FuturesOrderSizeScreen, AConfirmationTallerThanAShortScreenScrollsToItsLastRow)
{
    ready();
    FuturesTradeFormStackWidgetState form;
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    form.editPrice((last() - Decimal(300)).setScale(1, Decimal::Rounding::Down).toString());
    form.editCount(QStringLiteral("0.02"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesOrderConfirmDialog.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("isBuy"), true},
                             {QStringLiteral("width"), 375}}));
    ScreenUtil::instance().configure(375, 200);
    QQuickItem* scroll = page().item(QStringLiteral("confirmRowsScroll"));
    // The layout takes the new screen on a later polish.
    page().waitFor([&] { return scroll->height() <= 200 * 0.6 + 0.5; });
    EXPECT_LE(scroll->height(), 200 * 0.6 + 0.5);
    EXPECT_TRUE(scroll->property("interactive").toBool()) << "the rows outgrow the short screen";
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    page().settle();
    QQuickItem* lastRow = page().item(QStringLiteral("confirmRow_liquidate_price_minus_mark_price"));
    const QRectF inView = lastRow->mapRectToItem(scroll, QRectF(0, 0, lastRow->width(), lastRow->height()));
    EXPECT_GE(inView.top(), -0.5);
    EXPECT_LE(inView.bottom(), scroll->height() + 0.5) << "the last row scrolls into the sheet";
    page().screenshot(shot(QStringLiteral("futures_confirm_short_screen")));
    ScreenUtil::instance().resetForTest();
}

} // namespace

INSTANTIATE_PAGE_THEMES(FuturesOrderSizeScreen);
