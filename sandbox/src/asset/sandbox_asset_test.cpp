// One account, one figure: the asset overview's entries add up to its total, and its AI and card
// entries are what the AI and card services answer, before and after money moves between them.
// The rate table prices coins as the market does.
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

class SandboxBalancesTest : public SandboxHttpTest
{
protected:
    void SetUp() override
    {
        SandboxHttpTest::SetUp();
        token = call("GET", "/sandbox/demo/session").value("data").toObject().value("accessToken").toString().toUtf8();
        ASSERT_FALSE(token.isEmpty());
    }

    QJsonObject call(const QByteArray& method, const QString& path, const QJsonObject& body = {})
    {
        return SandboxHttpTest::call(method, path, body, token);
    }
    static double num(const QJsonValue& v) { return v.isString() ? v.toString().toDouble() : v.toDouble(); }

    struct Figures
    {
        double total = 0, sum = 0;
        QJsonObject assets;
        double entry(const char* key) const { return num(assets.value(key).toObject().value("totalUsdtAmount")); }
        double aiTab = 0, cardTotal = 0, cardAvailable = 0, cardFrozen = 0;
    };
    Figures read()
    {
        Figures f;
        const QJsonObject total = call("GET", "/v1/spot/balance/balance/total").value("data").toObject();
        f.total = num(total.value("totalUsdtAmount"));
        f.assets = total.value("assets").toObject();
        for (auto it = f.assets.begin(); it != f.assets.end(); ++it)
            f.sum += num(it.value().toObject().value("totalUsdtAmount"));
        f.aiTab = num(call("GET", "/v1/invest/balance/balances").value("data").toObject().value("totalUsdtAmount"));
        const QJsonObject card = call("GET", "/v1/spot/account/visa/total/balances").value("data").toObject();
        f.cardTotal = num(card.value("totalAmount"));
        f.cardAvailable = num(card.value("availableAmount"));
        f.cardFrozen = num(card.value("frozenAmount"));
        return f;
    }
    // Every entry is cut at 8 decimals.
    void expectAgrees(const Figures& f)
    {
        EXPECT_NEAR(f.sum, f.total, 1e-6) << "the accounts do not add up to the total";
        EXPECT_NEAR(f.entry("INVEST"), f.aiTab, 1e-6) << "the overview's AI account differs from the AI tab";
        EXPECT_NEAR(f.entry("VISA"), f.cardTotal, 1e-6) << "the overview's card account differs from the card service";
        EXPECT_NEAR(f.cardAvailable + f.cardFrozen, f.cardTotal, 1e-6);
    }
    bool transfer(const QString& bizId, const char* to, const char* amount, const char* card = "")
    {
        const QJsonObject r = call("POST", "/v1/spot/fund/balance/transfer",
                                   {{"bizId", bizId}, {"from", "SPOT"}, {"to", to}, {"currency", "usdt"}, {"amount", amount}, {"ext", card}});
        return r.value("code").toInt(-1) == 0;
    }

    QByteArray token;
    static constexpr qint64 kDemoUser = 10000000001;
};

} // namespace

TEST_F(SandboxBalancesTest, TheOverviewAndEachAccountsOwnScreenAgreeAsMoneyMoves)
{
    const Figures start = read();
    ASSERT_GT(start.aiTab, 0);
    ASSERT_GT(start.cardTotal, 0);
    expectAgrees(start);

    // Into the AI account and the first virtual card: both screens of each account move by the amount.
    ASSERT_TRUE(transfer("bal-1", "INVEST", "100"));
    ASSERT_TRUE(transfer("bal-2", "VISA", "50", "VC-7001"));
    const Figures moved = read();
    expectAgrees(moved);
    EXPECT_NEAR(moved.aiTab - start.aiTab, 100, 1e-6);
    EXPECT_NEAR(moved.cardTotal - start.cardTotal, 50, 1e-6);
    EXPECT_NEAR(moved.entry("SPOT") - start.entry("SPOT"), -150, 1e-6);
    EXPECT_NEAR(moved.total, start.total, 1e-6) << "money moved between own accounts keeps the total";

    // A subscription paid from spot puts the money in custody, which the AI account counts.
    const QJsonObject order = call("POST", "/v1/invest/productorder/add",
                                   {{"productId", "1"}, {"quantity", "200"}, {"currency", "usdt"}, {"payTypes", QJsonArray{1}}});
    ASSERT_EQ(order.value("code").toInt(-1), 0) << QJsonDocument(order).toJson().toStdString();
    const Figures subscribed = read();
    expectAgrees(subscribed);
    EXPECT_NEAR(subscribed.aiTab - moved.aiTab, 200, 1e-6);
    EXPECT_NEAR(subscribed.total, moved.total, 1e-6);

    // A stake from the earn account is still the user's money; so is a matured one once redeemed.
    ASSERT_EQ(call("POST", "/v1/earn/welfare/rebate/bind", {{"code", SandboxFinance::kInviteCode}}).value("code").toInt(-1), 0);
    const QJsonObject stake = call("POST", "/v1/earn/order/staking", {{"productId", "1002"}, {"coin", "USDT"}, {"amount", "100"}});
    ASSERT_EQ(stake.value("code").toInt(-1), 0) << QJsonDocument(stake).toJson().toStdString();
    const Figures staked = read();
    expectAgrees(staked);
    EXPECT_NEAR(staked.total, subscribed.total, 1e-6) << "the stake left the total";
    QString matured;
    for (const SandboxFinance::Order& o : SandboxFinance::of(*server).book(kDemoUser).orders)
        if (o.status == QLatin1String("COMPLETE"))
            matured = o.id;
    ASSERT_FALSE(matured.isEmpty()) << "a matured order to redeem";
    ASSERT_EQ(call("POST", "/v1/earn/order/recycle", {{"orderId", matured}}).value("code").toInt(-1), 0);
    const Figures redeemed = read();
    expectAgrees(redeemed);
    EXPECT_NEAR(redeemed.total, staked.total, 1e-6) << "the redemption changed the total";
}

// The demo Overview reads its four rows, the earn book and the prepaid card's account and nothing
// more; the earn book is sized like the rest of the account and holds still while the market moves.
TEST_F(SandboxBalancesTest, TheDemoOverviewIsItsRowsAndASteadyEarnBook)
{
    const auto overview = [&] {
        const Figures f = read();
        double rows = 0;
        for (const char* key : {"SPOT", "FUTURES_U", "INVEST", "VISA"})
            rows += f.entry(key);
        const double earn = SandboxFinance::of(*server).accountUsdt(kDemoUser).toDouble();
        EXPECT_NEAR(f.entry("FINANCE"), earn, 1e-6);
        EXPECT_NEAR(f.total, rows + earn + f.entry("ravu_CARD"), 1e-6) << "the total counts more than its accounts";
        return std::pair{f, rows};
    };
    const auto [first, firstRows] = overview();
    EXPECT_GT(first.entry("FINANCE"), 100);
    EXPECT_LT(first.entry("FINANCE"), 5000) << "the demo's earn book outweighs the rest of the account";

    for (int i = 0; i < 300; ++i)
        server->tick();
    const auto [second, secondRows] = overview();
    ASSERT_NE(second.entry("SPOT"), first.entry("SPOT")) << "the market did not move";
    EXPECT_EQ(second.entry("FINANCE"), first.entry("FINANCE")) << "the earn book moved with the market";
    EXPECT_NEAR(second.total - first.total, secondRows - firstRows, 1e-6) << "the total moved by more than its rows";
}

TEST_F(SandboxBalancesTest, TheRateTablePricesCoinsAtTheMarketsPrice)
{
    const Decimal btc = SandboxAsset::of(*server).priceUsdt(QStringLiteral("btc"));
    ASSERT_TRUE(btc.isPositive());
    const QJsonObject table = call("GET", "/v1/spot/balance/public/price/currency/convert?converts=usd,usdt").value("data").toObject();
    const QJsonObject row = table.value("BTC").toObject();
    EXPECT_NEAR(num(row.value("usdt")), btc.toDouble(), btc.toDouble() * 1e-6);
    // A coin's fiat value and its USDT value in USD agree: BTC in USD is its USDT price times USDT in USD.
    EXPECT_NEAR(num(row.value("usd")), btc.toDouble() * num(table.value("USDT").toObject().value("usd")), btc.toDouble() * 1e-6);
    // A price quoted in USD (a coin-margined contract's) converts too.
    EXPECT_EQ(num(table.value("USD").toObject().value("usd")), 1.0);

    // The spot list's own valuation of a BTC holding uses the same price.
    const QJsonArray coins = call("GET", "/v1/spot/balance/balancesV2").value("data").toObject().value("assets").toArray();
    bool seen = false;
    for (const QJsonValue& v : coins) {
        const QJsonObject c = v.toObject();
        if (c.value("currency").toString().compare("btc", Qt::CaseInsensitive) != 0 || num(c.value("totalAmount")) <= 0)
            continue;
        seen = true;
        EXPECT_NEAR(num(c.value("convertUsdtAmount")) / num(c.value("totalAmount")), btc.toDouble(), btc.toDouble() * 1e-6);
    }
    EXPECT_TRUE(seen) << "the demo holds BTC";
}

TEST_F(SandboxBalancesTest, WithdrawalRecordsNeverTellATimeStillToCome)
{
    ASSERT_EQ(call("POST", "/sandbox/withdraw/create", {{"currency", "usdt"}, {"amount", "10"}}).value("code").toInt(-1), 0);
    const QJsonArray rows = call("GET", "/v1/spot/wallet/withdraw/history?page=1&size=20").value("data").toObject().value("items").toArray();
    ASSERT_FALSE(rows.isEmpty());
    const qint64 now = server->nowMs();
    for (const QJsonValue& v : rows) {
        const QJsonObject row = v.toObject();
        const qint64 sent = row.value("createdTimes").toInteger();
        EXPECT_LE(sent, now);
        EXPECT_LE(row.value("updatedTimes").toInteger(), now) << row.value("id").toString().toStdString();
        if (row.value("status").toInt() == 0)
            EXPECT_TRUE(row.value("auditTimes").isNull()) << "a withdrawal under review has no review time yet";
        else
            EXPECT_LE(row.value("auditTimes").toInteger(), now) << row.value("id").toString().toStdString();
    }
}

// What an account holds and whether it has deposited are one story: a sign-up holds nothing and is
// asked for a first deposit; its first deposit is both in spot and on record; the demo holds and has.
TEST_F(SandboxBalancesTest, ASignUpHoldsNothingUntilItsFirstDepositAndTheDemoHasDeposited)
{
    const auto spotTotal = [this] {
        const QJsonObject total = call("GET", "/v1/spot/balance/balance/total").value("data").toObject();
        return num(total.value("assets").toObject().value("SPOT").toObject().value("totalUsdtAmount"));
    };
    const auto deposited = [this] { return call("GET", "/v1/spot/balance/fund/first/deposit/exist").value("data"); };
    EXPECT_GT(spotTotal(), 0);
    EXPECT_EQ(deposited(), QJsonValue(true));

    const QJsonObject session = call("GET", "/sandbox/signup/session").value("data").toObject();
    token = session.value("accessToken").toString().toUtf8();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(spotTotal(), 0) << "a sign-up starts with nothing";
    EXPECT_EQ(deposited(), QJsonValue(false));
    EXPECT_EQ(call("GET", "/v1/spot/balance/balances").value("data").toObject().value("assets").toArray().size(), 0)
        << "and no coin of anyone else's";

    const qint64 user = session.value("userVO").toObject().value("userId").toVariant().toLongLong();
    ASSERT_GT(user, 0);
    SandboxDeposit::of(*server).credit(user, QStringLiteral("usdt"), Decimal(250));
    EXPECT_NEAR(spotTotal(), 250, 1e-9);
    EXPECT_EQ(deposited(), QJsonValue(true));
}
