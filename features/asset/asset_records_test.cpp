// The asset records as the endpoints send them, the bill texts, and the amount and share texts
// of the asset screens (valuation currency, precision, mask, the ring's extremes).
#include "common/service/currency_service.h"
#include "features/asset/fund_records/spot_bill.h"
#include "features/asset/models/account_balance_models.h"
#include "features/home/models/home_models.h"
#include "features/asset/models/transition_currency_model.h"
#include "features/asset/utils/asset_services.h"
#include "features/asset/utils/asset_texts.h"
#include "features/trade/common/models/record_readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject obj(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(AssetRecords, TotalBalanceReadsOnlyTextsAndMapsAndSurvivesItsWriter)
{
    const TotalAssetsBalance numbers = TotalAssetsBalance::fromJson(obj(R"({"totalUsdtAmount": 12.5, "assets": []})"));
    EXPECT_FALSE(numbers.totalUsdtAmount.has_value());
    EXPECT_FALSE(numbers.assets.has_value());

    const TotalAssetsBalance full = TotalAssetsBalance::fromJson(obj(R"({"totalUsdtAmount":"10","totalBtcAmount":"0.1",
        "assets":{"SPOT":{"totalUsdtAmount":"1"},"FINANCE":{"totalUsdtAmount":"2"},"FUTURES_U":{"totalUsdtAmount":"3"},
                  "INVEST":"not a map","ravu_CARD":{"totalBtcAmount":"0.5"},"VISA":{"netBtcAmount":"0.2"}}})"));
    ASSERT_TRUE(full.assets);
    EXPECT_FALSE(full.assets->invest.has_value()) << "a text entry is ignored";
    EXPECT_EQ(full.assets->futuresU->totalUsdtAmount, "3");
    EXPECT_EQ(full.assets->byKey("ravu_CARD")->totalBtcAmount, "0.5");
    EXPECT_EQ(TotalAssetsBalance::fromJson(full.toJson()), full);
}

TEST(AssetRecords, FutureAssetBonusFlagsAndUnderlyingType)
{
    struct Case
    {
        const char* json;
        bool disabled, invalidTip;
        qint64 underlying;
    };
    const Case cases[] = {
        {R"({"bonus":"5","isolatedMargin":"0.0001"})", true, false, 2},
        {R"({"bonus":"5","openOrderMarginFrozen":"0","isolatedMargin":"0","crossedMargin":"0"})", false, true, 2},
        {R"({"bonus":"1,000","crossedMargin":"2","underlyingType":"1"})", true, false, 2},
        {R"({"bonus":"0","crossedMargin":"2","underlyingType":1})", false, false, 1},
        {R"({"bonus":"-3"})", false, false, 2},
        {R"({})", false, false, 2},
    };
    for (const Case& c : cases) {
        const FutureAsset f = FutureAsset::fromJson(obj(c.json));
        EXPECT_EQ(f.disabledByBonus(), c.disabled) << c.json;
        EXPECT_EQ(f.needShowBonusInvalidTip(), c.invalidTip) << c.json;
        EXPECT_EQ(f.underlyingType, c.underlying) << c.json;
    }
}

TEST(AssetRecords, PledgeOverviewReadsNumbersAsTextAndFindsItsData)
{
    const auto flat = AiPledgeAccountOverviewModel::fromJson(obj(R"({"healthIndex": 1.25})"));
    ASSERT_TRUE(flat.data);
    EXPECT_EQ(flat.data->healthIndex, "1.25");
    EXPECT_EQ(flat.data->vevozPnl, "0");
    EXPECT_EQ(AiPledgeAccountOverviewModel::fromJson(obj(R"({"data":{"vevozPledgeAsset":"9"}})")).data->vevozPledgeAsset, "9");
    EXPECT_FALSE(AiPledgeAccountOverviewModel::fromJson(QJsonObject()).data.has_value());

    EXPECT_FALSE(TradeHistoryList::fromJson(obj(R"({"hasNext":"true","items":[{"symbol":"btc_usdt"}]})")).hasNext);
    EXPECT_EQ(TradeHistoryList::fromJson(obj(R"({"items":[{"symbol":"btc_usdt"}]})")).items->size(), 1);
}

TEST(AssetRecords, TransitionCurrencyReadsIntegersLenientlyAndSplitsPlates)
{
    const auto m = TransitionCurrencyModel::fromJson(
        obj(R"({"weight":"12","maxPrecision":12.9,"depositStatus":"x","plates":" a , ,b ,c ","currencyId":6,"transitionStartTime":17})"));
    EXPECT_EQ(m.weight, 12);
    EXPECT_EQ(m.maxPrecision, 12);
    EXPECT_FALSE(m.depositStatus.has_value());
    EXPECT_EQ(m.plates, QStringList({"a", "b", "c"}));
    EXPECT_EQ(m.transitionStartTime, "17");
    EXPECT_FALSE(TransitionCurrencyModel::fromJson(obj(R"({"plates":"   "})")).plates.has_value());
    EXPECT_EQ(TransitionCurrencyModel::fromJson(obj(R"({"plates":["x",1]})")).plates, QStringList({"x", "1"}));
    EXPECT_EQ(m.toJson().size(), 17);
}

TEST(SpotBills, SecondLineIsTheBillsOwnInfoNotAFixedAccountPair)
{
    struct Case
    {
        const char* json;
        std::optional<QString> info;
        SpotBillType type;
    };
    const Case cases[] = {
        {R"({"type":"TRANSFER_OUT","from":"SPOT","to":"FUTURES_U"})", QString("Spot > Futures"), SpotBillType::transfer},
        {R"({"type":"TRANSFER_IN","from":"INVEST","to":"SPOT"})", QString("AI Account > Spot"), SpotBillType::transfer},
        {R"({"type":"TRANSFER_IN","from":"VISA","to":"nowhere"})", QString("Card Account > Spot"), SpotBillType::transfer},
        {R"({"type":"WITHDRAW","remark":"to my wallet"})", QString("to my wallet"), SpotBillType::withdraw},
        {R"({"type":"DEPOSIT","remark":""})", std::nullopt, SpotBillType::deposit},
        {R"({"type":"FEE"})", QString("FEE"), SpotBillType::other},
        {R"({"type":7})", std::nullopt, SpotBillType::other},
    };
    for (const Case& c : cases) {
        const SpotBill b = SpotBill::fromJson(obj(c.json));
        EXPECT_EQ(b.displayInfo(), c.info) << c.json;
        EXPECT_EQ(b.typeEnum(), c.type) << c.json;
    }
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"type":7})")).type, "7");
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"ADD","amount":"1234.5"})")).displayAmountPre(), "+1,234.5");
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"SUB","amount":"0.00012"})")).displayAmountPre(), "-0.00012");

    EXPECT_EQ(spot_bill_type::typeParam(SpotBillType::transfer), "TRANSFER_IN,TRANSFER_OUT");
    for (SpotBillType t : spot_bill_type::typeValues())
        for (const QString& code : spot_bill_type::codes(t))
            EXPECT_TRUE(spot_bill_type::codes(SpotBillType::all).contains(code)) << code.toStdString();
    const SpotBillList page = SpotBillList::fromJson(obj(R"({"hasNext":true,"hasPrev":"no","items":[{"id":"1"},2]})"));
    EXPECT_EQ(page.hasNext, true);
    EXPECT_FALSE(page.hasPrev.has_value());
    EXPECT_EQ(page.items->size(), 1);
}

TEST(AssetTexts, AmountsPerValuationPrecisionAndMask)
{
    using namespace asset_texts;
    TokenModel btc;
    btc.maxPrecision = 8;
    struct Case
    {
        std::optional<QString> source;
        int precision;
        QString text;
    };
    const Case cases[] = {
        {QString("1234.5678"), cryptoPrecision("USDT", btc), "1,234.56"},
        {QString("0.004"), cryptoPrecision("USDT", btc), "0.00"},
        {QString("0.123456789"), cryptoPrecision("BTC", btc), "0.12345678"},
        {QString("0.1"), cryptoPrecision("BTC", std::nullopt), "0.10000000"},
        {QString("--"), 2, "--"},
        {std::nullopt, 2, "0.00"},
        {QString("x"), 2, "0.00"},
        {QString("-12.3456"), 2, "-12.34"},
        {QString("0.005"), visaPrecision(QString("0.005")), "0.00500000"},
        {QString("12.5"), visaPrecision(QString("12.5")), "12.50"},
        {QString("1"), tokenPrecision(std::nullopt), "1.00000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountText(c.source, c.precision), c.text) << c.source.value_or("<none>").toStdString();

    const FiatCurrency usd{QString("USD"), QString("$"), {}};
    ConvertMap rates;
    rates["usdt"]["usd"] = Decimal(1);
    rates["btc"]["usd"] = Decimal(100000);
    EXPECT_EQ(fiatTotalText(QString("1234.567"), false, usd, rates), "1,234.56");
    EXPECT_EQ(fiatTotalText(QString("0.5"), false, usd, rates), "0.50000000");
    EXPECT_EQ(fiatTotalText(std::nullopt, false, usd, rates), "--");
    EXPECT_EQ(fiatTotalText(QString("1"), true, usd, rates), "******");
    EXPECT_EQ(fiatRowLine("--", "USDT", usd, rates, false), "≈-- USD");
    EXPECT_EQ(fiatRowLine("0.01", "BTC", usd, rates, false), "≈1,000.00 USD");
    EXPECT_EQ(fiatRowLine("0", "USDT", usd, rates, false), "≈0.00 USD");
    EXPECT_EQ(fiatRowLine("5", "USDT", usd, rates, true), "****");
    EXPECT_EQ(fiatTotalLine("12.00", "USD", false), "≈12.00 USD");
    EXPECT_EQ(fiatTotalLine("******", "USD", true), "******");
}

TEST(AssetTexts, RingSharesAtTheirExtremes)
{
    struct Case
    {
        const char *amount, *total, *text;
    };
    const Case cases[] = {
        {"60", "100", "60%"},         {"0", "100", "0%"},           {"1", "3", "33.33%"},
        {"0.99999", "1", ">99.99%"},  {"1", "1", "100%"},           {"0.00005", "1", "<0.01%"},
        {"0.0001", "1", "<0.01%"},    {"0.00011", "1", "0.01%"},    {"5", "0", "<0.01%"},
        {"0", "--", "0%"},            {"12.5", "100", "12.5%"},     {"1,000", "2,000", "50%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asset_texts::pieShareText(c.amount, c.total), c.text) << c.amount << " of " << c.total;
}

TEST(AssetTexts, PledgeCardNumbersAndWithdrawalSteps)
{
    using namespace asset_texts;
    EXPECT_EQ(pledgeNum("1234.5"), "1234.50");
    EXPECT_EQ(pledgeNum("oops"), "0.00");
    EXPECT_EQ(pledgePercent("0.4567"), "46%");
    EXPECT_EQ(pledgePercent("1.2"), "120%");
    EXPECT_EQ(pledgeSignedNum("12.3456"), "+12.35");
    EXPECT_EQ(pledgeSignedNum("-3"), "-3.00");
    EXPECT_EQ(pledgeSignedNum("0"), "0.00");
    EXPECT_TRUE(pledgeNegative("-3"));

    const QVariantList review = withdrawSteps(withdrawStatusKey(6));
    ASSERT_EQ(review.size(), 3);
    EXPECT_TRUE(review[0].toMap().value("active").toBool());
    EXPECT_FALSE(review[0].toMap().value("lineActive").toBool());
    EXPECT_FALSE(review[1].toMap().value("active").toBool());
    const QVariantList progress = withdrawSteps(withdrawStatusKey(2));
    EXPECT_TRUE(progress[0].toMap().value("lineActive").toBool());
    EXPECT_TRUE(progress[1].toMap().value("active").toBool());
    EXPECT_FALSE(progress[1].toMap().value("lineActive").toBool());
    for (int code : {3, 4, 5})
        EXPECT_EQ(withdrawSteps(withdrawStatusKey(code)).size(), 1) << code;
    EXPECT_TRUE(withdrawSteps(withdrawStatusKey(42)).isEmpty());
}
