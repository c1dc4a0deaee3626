// Each signed-in account has its own futures account: a fresh sign-up reads an empty, unopened
// account beside the demo's balance and positions, opens its own (the transfer's flag with it), and
// its orders and margin never touch the demo's.
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

class SandboxFuturesAccountsTest : public SandboxHttpTest
{
protected:
    QByteArray session(const QString& path)
    {
        return call("GET", path).value("data").toObject().value("accessToken").toString().toLatin1();
    }
    QJsonValue data(const QByteArray& method, const QString& path, const QByteArray& token, const QJsonObject& body = {})
    {
        return call(method, path, body, token).value("data");
    }
    QString wallet(const QByteArray& token)
    {
        return data("GET", QStringLiteral("/v1/future-u/user/balance/detail?coin=usdt"), token).toObject().value("walletBalance").toString();
    }
    int positions(const QByteArray& token)
    {
        return int(data("GET", QStringLiteral("/v1/future-u/trade/position/list"), token).toArray().size());
    }
};

} // namespace

TEST_F(SandboxFuturesAccountsTest, AFreshAccountHasItsOwnEmptyFuturesAccount)
{
    const QByteArray demo = session(QStringLiteral("/sandbox/demo/session"));
    const QByteArray fresh = session(QStringLiteral("/sandbox/signup/session"));
    ASSERT_FALSE(demo.isEmpty());
    ASSERT_FALSE(fresh.isEmpty());
    // The demo holds a balance and a position (set on its engine, the one no request scopes).
    using Engine = SandboxFuturesEngine;
    Engine& e = sandboxFuturesEngine();
    e.setWallet(Engine::Account::Ordinary, QStringLiteral("usdt"), Decimal(5000));
    e.setMarkPrice(QStringLiteral("btc_usdt"), Decimal(60000));
    ASSERT_TRUE(e.open(Engine::Account::Ordinary, QStringLiteral("btc_usdt"), Engine::Side::Long, Decimal(10), Decimal(60000), false));
    const QString demoWallet = wallet(demo);
    const int demoPositions = positions(demo);
    ASSERT_EQ(Decimal::fromString(demoWallet), Decimal(5000));
    ASSERT_EQ(demoPositions, 1);

    // Empty, and not open until it opens: the transfer's check says the same.
    EXPECT_EQ(Decimal::fromString(wallet(fresh)), Decimal());
    EXPECT_EQ(positions(fresh), 0);
    EXPECT_FALSE(data("GET", QStringLiteral("/v1/future-u/user/account/info"), fresh).toObject().value("allowTrade").toBool());
    EXPECT_TRUE(data("GET", QStringLiteral("/v1/future-u/user/account/info"), demo).toObject().value("allowTrade").toBool());
    ASSERT_TRUE(data("POST", QStringLiteral("/v1/future-u/user/account/open"), fresh).toBool());
    EXPECT_TRUE(data("GET", QStringLiteral("/v1/future-u/user/account/info"), fresh).toObject().value("allowTrade").toBool());

    // Money moved in from spot is the fresh account's alone (a sign-up holds nothing until it deposits).
    const QJsonObject credited = call("POST", QStringLiteral("/sandbox/deposit/credit"), {{"currency", "usdt"}, {"amount", "1"}}, fresh);
    ASSERT_EQ(credited.value("code").toInt(-1), 0) << QJsonDocument(credited).toJson().toStdString();
    const QJsonObject moved = call("POST", QStringLiteral("/v1/spot/fund/balance/transfer"),
                                   {{"bizId", "t1"}, {"from", "SPOT"}, {"to", "FUTURES_U"}, {"currency", "usdt"}, {"amount", "1"}}, fresh);
    ASSERT_EQ(moved.value("code").toInt(-1), 0) << QJsonDocument(moved).toJson().toStdString();
    EXPECT_EQ(Decimal::fromString(wallet(fresh)), Decimal(1));
    EXPECT_EQ(wallet(demo), demoWallet);
    EXPECT_EQ(positions(demo), demoPositions);
}
