// The order form's quantity and total fields as a user types them, through to the confirmation and
// the request: what was typed stays, the other field follows, and both sheets name the sent pair.
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"
#include "platform/preferences/preferences.h"
#include "tests/support/page_harness.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QQuickItem>

namespace {

const QString kOrderFormQml = QStringLiteral("qrc:/App/features/trade/spot/widgets/SpotTradeLeftWidget.qml");
const QString kConfirmationQml = QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/OrderConfirmationDialog.qml");

// The quantity takes 8 decimals and the total field only the price's 2, while a total is written
// with the quote currency's 8: a total with cents and more does not fit the field it is shown in.
SpotMarketConfig eightDigitBtc()
{
    return SpotMarketConfig::fromJson(QJsonObject{
        {"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
        {"quantityPrecision", 8}, {"quoteCurrencyPrecision", 8}, {"baseCurrencyPrecision", 8}, {"tradingEnabled", true}});
}

class SpotOrderFormFields : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotTradePrefs::setLimitOrderPopup(true);
        form.setMarketConfig(eightDigitBtc());
        form.setAvailableBalances(QHash<QString, QString>{{"usdt", "1000000"}, {"btc", "10"}});
        form.setIsLogin([] { return true; });
        form.setPauseMs(0);
        form.setConfirmDialog([this](QVariantMap summary) -> QCoro::Task<std::optional<bool>> {
            confirmed = summary;
            co_return false;
        });
        form.setSender([this](SpotOrderRequest r) -> QCoro::Task<RepoResult<>> {
            sent = r.toJson();
            co_return RepoResult<>::done();
        });
        ASSERT_TRUE(page().load(kOrderFormQml, {{"form", QVariant::fromValue(&form)}}, PageLoadOptions{{220, 372}, false}));
        page().settle();
    }
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        SpotInputMinHintWidget::instance().resetForTest();
        Preferences::resetForTest();
    }
    // A fresh limit buy at price with the slider moved first, so a typed figure has something to reset.
    void startAt(const QString& price)
    {
        form.tapSide(0);
        form.setTicker("btc_usdt", price);
        form.editPrice(price);
        form.sliderMoved(25);
        form.sliderReleased();
        page().settle();
        ASSERT_EQ(page().item("percentSlider")->property("value").toInt(), 25);
        // Emptied key by key, as a user does.
        page().typeText("quantityField", QString(page().text("quantityField").size(), u'\b'));
        ASSERT_TRUE(page().text("totalField").isEmpty() || page().text("totalField") == "0");
    }
    bool submit()
    {
        confirmed.clear();
        sent = {};
        bool done = false, placed = false;
        [](SpotTradeLeftWidgetState* f, bool* out, bool* finished) -> QCoro::Task<> {
            *out = co_await f->submitTask();
            *finished = true;
        }(&form, &placed, &done);
        EXPECT_TRUE(page().waitFor([&] { return done; }));
        return placed;
    }
    // The confirmation sheet's quantity and fill amount rows as drawn.
    std::pair<QString, QString> confirmationRows()
    {
        PageHarness sheet;
        // The form's summary under the sheet's own input names.
        QVariantMap properties = confirmed;
        properties.insert("state", confirmed.value("side"));
        properties.insert("baseName", confirmed.value("baseCurrency"));
        properties.insert("quoteName", confirmed.value("quoteCurrency"));
        properties.insert("noteMarket", confirmed.value("isNft"));
        for (const char* key : {"side", "baseCurrency", "quoteCurrency", "isNft", "symbol"})
            properties.remove(key);
        if (!sheet.load(kConfirmationQml, properties, PageLoadOptions{{375, 320}, false}))
            return {};
        sheet.settle();
        return {sheet.item("rowQuantity")->property("value").toString(), sheet.item("rowFillAmount")->property("value").toString()};
    }

    SpotTradeLeftWidgetState form;
    QVariantMap confirmed;
    QJsonObject sent;
};

TEST_P(SpotOrderFormFields, ATypedQuantityStaysAndConfirmsThePairThatIsSent)
{
    struct Case
    {
        const char* price;
        const char* typed;
        const char* total;      // the total field: price × quantity, cut at 8 decimals rounding up
        const char* confirmed;  // the confirmation's quantity, grouped
        const char* fillAmount; // its fill amount, grouped
    };
    const Case cases[] = {
        {"65252.33", "0.05", "3262.6165", "0.05", "3,262.6165"},
        {"65252.33", "0.1", "6525.233", "0.1", "6,525.233"},
        {"65252.33", "0.0123", "802.603659", "0.0123", "802.603659"},
        {"65252.33", "1.5", "97878.495", "1.5", "97,878.495"},
        {"65252.33", "0.00001", "0.6525233", "0.00001", "0.6525233"},
        {"65252.33", "0.123456", "8055.79165248", "0.123456", "8,055.79165248"},
        {"65252.33", "0.1234567", "8055.83732912", "0.1234567", "8,055.83732912"},
        {"65252.33", "0.12345678", "8055.8425493", "0.12345678", "8,055.8425493"},
        {"65252", "0.05", "3262.6", "0.05", "3,262.6"},
        {"65252", "0.5", "32626", "0.5", "32,626"},
        {"65252", "0.00000001", "0.00065252", "0.00000001", "0.00065252"},
        {"0.07", "3.5", "0.245", "3.5", "0.245"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.typed);
        startAt(c.price);
        page().typeText("quantityField", c.typed);
        EXPECT_EQ(page().text("quantityField"), c.typed);
        EXPECT_EQ(page().text("totalField"), c.total);
        EXPECT_EQ(page().item("percentSlider")->property("value").toInt(), 0) << "a typed quantity is no share of the balance";
        EXPECT_FALSE(page().item("stepError")->isVisible());
        if (QLatin1String(c.price) == QLatin1String("65252.33") && QLatin1String(c.typed) == QLatin1String("0.05"))
            page().screenshot(shotName("spot_order_form_typed_quantity"));

        ASSERT_TRUE(submit());
        const auto [quantityRow, fillRow] = confirmationRows();
        EXPECT_EQ(quantityRow, QString(c.confirmed) + " BTC");
        EXPECT_EQ(fillRow, QString(c.fillAmount) + " USDT");
        EXPECT_EQ(sent.value("quantity").toString(), c.typed);
        EXPECT_EQ(sent.value("price").toString(), c.price);
    }
}

TEST_P(SpotOrderFormFields, ATypedTotalStaysAndTheConfirmationNamesWhatItsQuantityBuys)
{
    startAt("65252.33");
    page().typeText("totalField", QString(page().text("totalField").size(), u'\b') + "5000");
    EXPECT_EQ(page().text("totalField"), "5000");
    // 5,000 buys 0.07662561 at most; the order is for that quantity, worth a little less.
    EXPECT_EQ(page().text("quantityField"), "0.07662561");
    EXPECT_EQ(page().item("percentSlider")->property("value").toInt(), 0);
    page().screenshot(shotName("spot_order_form_typed_total"));
    ASSERT_TRUE(submit());
    const auto [quantityRow, fillRow] = confirmationRows();
    EXPECT_EQ(quantityRow, "0.07662561 BTC");
    EXPECT_EQ(fillRow, "4,999.99959018 USDT");
    EXPECT_EQ(sent.value("quantity").toString(), "0.07662561");

    // With a step coarser than the digits, the quantity a total gives is adjusted once the total is left.
    form.setQuantityStep(0.001);
    page().typeText("totalField", QString(page().text("totalField").size(), u'\b') + "50000");
    EXPECT_EQ(page().text("quantityField"), "0.76625616");
    EXPECT_TRUE(page().item("stepError")->isVisible());
    page().item("priceField")->forceActiveFocus();
    page().settle();
    EXPECT_EQ(page().text("quantityField"), "0.766");
    EXPECT_FALSE(page().item("stepError")->isVisible());
    EXPECT_EQ(page().text("totalField"), "49983.28478");
}

// A slider quantity off a step coarser than its digits is corrected on entering the total field,
// and the total written for it into the now focused field does not bring the old quantity back.
TEST_P(SpotOrderFormFields, AStepCorrectionOnEnteringTheTotalStaysCorrected)
{
    form.setMarketConfig(SpotMarketConfig::fromJson(QJsonObject{
        {"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
        {"quantityPrecision", 5}, {"quoteCurrencyPrecision", 8}, {"baseCurrencyPrecision", 8}, {"tradingEnabled", true}}));
    form.setQuantityStep(0.001);
    startAt("65252.33");
    // The slider takes the focus as a finger drags it: 1 % of 1,000,000 USDT buys 0.15325, which is
    // no multiple of 0.001, and the correction waits for the next field.
    page().item("percentSlider")->forceActiveFocus(Qt::MouseFocusReason);
    form.sliderMoved(1);
    form.sliderReleased();
    page().settle();
    ASSERT_EQ(page().text("quantityField"), "0.15325");
    ASSERT_TRUE(page().item("stepError")->isVisible());

    page().tap("totalField");
    page().settle();
    ASSERT_TRUE(page().item("totalField")->hasActiveFocus());
    EXPECT_EQ(page().text("quantityField"), "0.153");
    EXPECT_FALSE(page().item("stepError")->isVisible());
    EXPECT_EQ(page().text("totalField"), "9983.60649");
    ASSERT_TRUE(submit());
    EXPECT_EQ(sent.value("quantity").toString(), "0.153");
}

INSTANTIATE_PAGE_THEMES(SpotOrderFormFields);

} // namespace
