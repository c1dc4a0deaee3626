// Assets as a user moves money between accounts: the Overview's total is what the sandbox holds for
// the user, before and after a transfer, a stake, an AI order and a card top-up, and the transfer
// goes once. The list shows the spot, futures, AI and card accounts; the total also counts the earn
// and prepaid-card accounts.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/finance/sandbox_finance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

class AssetJourneyTest : public JourneyTest
{
protected:
    // Prices hold still: the earn account's coins are valued at them, and the figures the app read
    // are compared with the sandbox's books a moment later.
    SandboxServer::Options sandboxOptions() const override
    {
        SandboxServer::Options o = JourneyTest::sandboxOptions();
        o.tickMs = 0;
        return o;
    }
    // What the total holds beyond the listed rows, as the sandbox books it.
    double unlisted()
    {
        constexpr qint64 demo = 10000000001;
        EXPECT_TRUE(sandboxIsDemoUser(sandbox(), demo));
        return overviewUnlisted(demo);
    }
    /// One request of the demo user's, on a session of its own (the Runner keeps its own).
    QJsonObject asDemo(const QByteArray& method, const QString& path, const QJsonObject& body = {})
    {
        if (_token.isEmpty())
            _token = answer("GET", QStringLiteral("/sandbox/demo/session"), {}).value("data").toObject().value("accessToken").toString();
        return answer(method, path, body);
    }
    /// Leaves the Overview and comes back, which reloads it, then waits until its rows and the
    /// accounts beyond them add up to its total.
    bool addsUpAfterReturning(std::pair<double, double>& figures)
    {
        tap(QStringLiteral("assetTabLabel2"));
        if (!waitShown(QStringLiteral("futureAction_transfer")))
            return false;
        tap(QStringLiteral("assetTabLabel0"));
        if (!waitShown(QStringLiteral("overviewTotalFigure")) || !waitShown(QStringLiteral("futureAction_transfer"), false))
            return false;
        return QTest::qWaitFor([&] {
            figures = overviewTotalAndRows();
            return figures.second > 0 && qAbs(figures.first - figures.second - unlisted()) < 0.011;
        }, 15000);
    }

private:
    QJsonObject answer(const QByteArray& method, const QString& path, const QJsonObject& body)
    {
        const SandboxHandler route = sandbox().route(method, path);
        if (!route)
            return {};
        SandboxRequest r;
        r.method = method;
        r.path = path;
        r.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        r.headers = {{"Content-Type", "application/json"}};
        if (!_token.isEmpty())
            r.headers.append({"Authorization", "Bearer " + _token.toUtf8()});
        return QJsonDocument::fromJson(route(r).serialise(0)).object();
    }
    QString _token;
};

TEST_F(AssetJourneyTest, TheOverviewAddsUpBeforeAndAfterATransfer)
{
    const QString transfer = QStringLiteral("/v1/spot/fund/balance/transfer");
    startRunner();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
    std::pair<double, double> figures;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (figures = overviewTotalAndRows()).second > 0; }, 20000)) << shownNames().toStdString();
    EXPECT_NEAR(figures.first, figures.second + unlisted(), 0.011) << "the accounts do not add up to the total";
    // The account tour comes once the currency selector is drawn.
    passTourAndNotice();

    // Into the futures account, from its own tab (the overview's Transfer starts from futures, which the
    // demo's futures bonus with open positions holds).
    tap(QStringLiteral("assetTabLabel2"));
    tap(QStringLiteral("futureAction_transfer"));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(QStringLiteral("transferFromRow")).contains(QStringLiteral("Spot")); }, 10000));
    type(QStringLiteral("transferAmountField"), QStringLiteral("10"));
    tap(QStringLiteral("transferConfirm"));
    ASSERT_TRUE(waitRequests("POST", transfer, 1));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage"), false)) << "the transfer page stays: " << shownNames().toStdString();
    tap(QStringLiteral("assetTabLabel0"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure")));
    // The figures come back from the reload together; a moment in between may show the old total.
    const bool addsUp = QTest::qWaitFor([&] {
        figures = overviewTotalAndRows();
        return figures.second > 0 && qAbs(figures.first - figures.second - unlisted()) < 0.011;
    }, 15000);
    EXPECT_TRUE(addsUp) << "after the transfer the total reads " << figures.first << " and the accounts "
                        << figures.second + unlisted();
    EXPECT_EQ(requests("POST", transfer), 1);
}

TEST_F(AssetJourneyTest, TheOverviewAddsUpAfterAStakeAnAiOrderAndACardTopUp)
{
    startRunner();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
    std::pair<double, double> figures;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        figures = overviewTotalAndRows();
        return figures.second > 0 && qAbs(figures.first - figures.second - unlisted()) < 0.011;
    }, 20000)) << figures.first << " against " << figures.second + unlisted();
    passTourAndNotice();
    const double ai = figure(text(QStringLiteral("overviewRowAmount_ai")));
    const double card = figure(text(QStringLiteral("overviewRowAmount_card")));

    // A stake from the earn account, an AI order paid from spot, and a top-up of the first card.
    ASSERT_EQ(asDemo("POST", QStringLiteral("/v1/earn/welfare/rebate/bind"), {{"code", SandboxFinance::kInviteCode}}).value("code").toInt(-1), 0);
    const QJsonObject stake = asDemo("POST", QStringLiteral("/v1/earn/order/staking"), {{"productId", "1002"}, {"coin", "USDT"}, {"amount", "100"}});
    ASSERT_EQ(stake.value("code").toInt(-1), 0) << QJsonDocument(stake).toJson().toStdString();
    const QJsonObject order = asDemo("POST", QStringLiteral("/v1/invest/productorder/add"),
                                     {{"productId", "1"}, {"quantity", "200"}, {"currency", "usdt"}, {"payTypes", QJsonArray{1}}});
    ASSERT_EQ(order.value("code").toInt(-1), 0) << QJsonDocument(order).toJson().toStdString();
    const QJsonObject topUp = asDemo("POST", QStringLiteral("/v1/spot/fund/balance/transfer"),
                                     {{"bizId", "journey-card-1"}, {"from", "SPOT"}, {"to", "VISA"}, {"currency", "usdt"},
                                      {"amount", "50"}, {"ext", "VC-7001"}});
    ASSERT_EQ(topUp.value("code").toInt(-1), 0) << QJsonDocument(topUp).toJson().toStdString();

    EXPECT_TRUE(addsUpAfterReturning(figures)) << "after the moves the total reads " << figures.first << " and the accounts "
                                               << figures.second + unlisted();
    EXPECT_NEAR(figure(text(QStringLiteral("overviewRowAmount_ai"))) - ai, 200, 0.011);
    EXPECT_NEAR(figure(text(QStringLiteral("overviewRowAmount_card"))) - card, 50, 0.011);
}

} // namespace
