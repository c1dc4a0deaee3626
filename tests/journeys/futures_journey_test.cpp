// Futures as a user trades them: a contract picked with the symbol picker, a market long opened
// with TP/SL in the form, the TP/SL on its position card, half of it closed from the card, and the
// leverage changed; the screen and the sandbox agree at the end.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

namespace {

using Engine = SandboxFuturesEngine;

class FuturesJourneyTest : public JourneyTest
{
protected:
    static constexpr char kSymbol[] = "sol_usdt";

    const Engine::Position* held()
    {
        return sandboxFuturesEngine().position(Engine::Account::Ordinary, QLatin1String(kSymbol), Engine::Side::Long);
    }
    // The position card of the contract, scrolled into the window, or -1.
    int card()
    {
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("positionName_%1").arg(i);
            if (ask({{"cmd", "reveal"}, {"name", name}}).value("ok").toBool() && text(name).contains(QLatin1String("SOL")))
                return i;
        }
        return -1;
    }
    void revealAndTap(const QString& name)
    {
        ASSERT_TRUE(ask({{"cmd", "reveal"}, {"name", name}}).value("ok").toBool()) << name.toStdString();
        tap(name);
    }
    QString cardTexts(int i) { return texts(QStringLiteral("positionCard_%1").arg(i)).join(QLatin1Char('|')); }
    // Whether one of the card's figures reads price ("180.000" for 180).
    bool showsFigure(int i, const Decimal& price)
    {
        static const QRegularExpression figure(QStringLiteral(R"(^[0-9][0-9,]*(\.[0-9]+)?$)"));
        for (QString t : texts(QStringLiteral("positionCard_%1").arg(i)))
            if (figure.match(t).hasMatch() && Decimal::fromString(t.remove(QLatin1Char(','))) == price)
                return true;
        return false;
    }
};

TEST_F(FuturesJourneyTest, PickOpenWithTpSlCloseHalfAndChangeLeverage)
{
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    startRunner();
    tap(QStringLiteral("bottomTab_contract"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderForm"))) << shownNames().toStdString();
    passTourAndNotice();

    // The picker opens on the first tap and takes the contract.
    tap(QStringLiteral("futuresHeadSymbol"));
    ASSERT_TRUE(waitShown(QStringLiteral("selectMarketSymbolDialog"), true, 5000)) << "the picker did not open";
    tap(QStringLiteral("selectMarketFutureSymbolItem_%1").arg(QLatin1String(kSymbol)));
    ASSERT_TRUE(waitShown(QStringLiteral("selectMarketSymbolDialog"), false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("futuresHeadName")).contains(QLatin1String("SOL")); }, 10000))
        << text(QStringLiteral("futuresHeadName")).toStdString();

    // A market long of 600 USDT with TP/SL either side of the price.
    const Decimal last = sandboxFuturesLastPrice(sandbox(), QLatin1String(kSymbol));
    const Decimal tp = (last * Decimal(12)).divide(Decimal(10), 0, Decimal::Rounding::Down);
    const Decimal sl = (last * Decimal(8)).divide(Decimal(10), 0, Decimal::Rounding::Down);
    tap(QStringLiteral("futuresOrderTypeSelector"));
    tap(QStringLiteral("dropListCard1"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresMarketPrice")));
    type(QStringLiteral("futuresCountInputField"), QStringLiteral("600"));
    tap(QStringLiteral("futuresTpSlSwitchIcon"));
    type(QStringLiteral("futuresTpField"), tp.toPlainString());
    type(QStringLiteral("futuresSlField"), sl.toPlainString());
    tap(QStringLiteral("futuresBuyButton"));
    tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(waitRequests("POST", create, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held() != nullptr; }, 10000)) << "no position opened";
    const Decimal size = held()->size;
    ASSERT_TRUE(size > Decimal(1)) << size.toString().toStdString();

    // Its card shows the TP/SL it was opened with, and the form starts the next order without them.
    // (The cards of the positions the account had come in around it, so it is looked for each time.)
    int i = -1;
    QString shown;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = (i = card()) >= 0 ? cardTexts(i) : QString();
        return i >= 0 && showsFigure(i, tp) && showsFigure(i, sl);
    }, 15000)) << "the card reads " << shown.toStdString();
    EXPECT_TRUE(text(QStringLiteral("futuresTpField")).isEmpty()) << text(QStringLiteral("futuresTpField")).toStdString();
    EXPECT_TRUE(text(QStringLiteral("futuresSlField")).isEmpty()) << text(QStringLiteral("futuresSlField")).toStdString();

    // Half of it closed at market from the card. The sheet opens at market: a limit at the last price
    // would rest once the moving price fell below it, and the size would stay.
    ASSERT_GE(i = card(), 0);
    revealAndTap(QStringLiteral("positionButton_close_%1").arg(i));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresClosePopWidget")));
    EXPECT_EQ(texts(QStringLiteral("closeSheetMode")), QStringList{QStringLiteral("Market")});
    tap(QStringLiteral("closeSheetSlider"));
    tap(QStringLiteral("closeSheetConfirm"));
    // The middle of the slider is half; a share of the contracts is rounded up, so the rest rounds down.
    const Decimal rest = size.divide(Decimal(2), 0, Decimal::Rounding::Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held() && held()->size == rest; }, 10000))
        << "of " << size.toString().toStdString() << " it holds " << (held() ? held()->size.toString().toStdString() : "nothing");

    // The leverage lowered by one from the sheet; the header follows at once.
    const qint64 was = sandboxFuturesEngine().leverage(Engine::Account::Ordinary, QLatin1String(kSymbol), Engine::Side::Long);
    revealAndTap(QStringLiteral("futuresLeverageButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("switchLeverSheet")));
    tap(QStringLiteral("switchLeverInputMinus"));
    tap(QStringLiteral("switchLeverConfirm"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return sandboxFuturesEngine().leverage(Engine::Account::Ordinary, QLatin1String(kSymbol), Engine::Side::Long) == was - 1;
    }, 10000));
    ASSERT_TRUE(waitShown(QStringLiteral("switchLeverSheet"), false));
    QString header;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        header = texts(QStringLiteral("futuresLeverageButton")).join(QLatin1Char(' '));
        return header.contains(QString::number(was - 1)) && !header.contains(QString::number(was));
    }, 5000)) << "the header reads " << header.toStdString() << " after " << was << "X became " << was - 1 << "X";

    // The sandbox holds what the screen says: one long of the rest with its TP/SL, no open order.
    ASSERT_TRUE(held());
    const nlohmann::ordered_json p = sandboxFuturesPositionJson(*held());
    const auto field = [&](const char* key) { return Decimal::fromString(QString::fromStdString(p.value(key, std::string("0")))); };
    EXPECT_EQ(field("positionSize"), rest);
    EXPECT_EQ(field("triggerProfitPrice"), tp) << "the TP/SL set on entry stays on the position";
    EXPECT_EQ(field("triggerStopPrice"), sl);
    EXPECT_EQ(p.value("leverage", qint64(0)), was - 1);
    EXPECT_EQ(requests("POST", create), 2) << "the opening order and the close";
    for (const SandboxFuturesOrder& o : sandboxFuturesOpenOrders())
        EXPECT_NE(o.symbol, QLatin1String(kSymbol)) << "an open order stays: " << o.kind.toStdString();
}

// The BTC long the account holds gets a whole-position TP/SL typed with cents: both triggers go out
// as typed and the position carries both.
TEST_F(FuturesJourneyTest, APositionsTpSlWithBothTriggersTypedIsSentWithBoth)
{
    const QString create = QStringLiteral("/v1/future-u/trade/entrust/create-profit");
    startRunner();
    tap(QStringLiteral("bottomTab_contract"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderForm"))) << shownNames().toStdString();
    passTourAndNotice();

    const auto long_ = [] { return sandboxFuturesEngine().position(Engine::Account::Ordinary, QStringLiteral("btc_usdt"), Engine::Side::Long); };
    ASSERT_TRUE(long_());
    const Decimal entry = long_()->entryPrice;
    const auto near = [&](int percent) {
        return (entry * Decimal(100 + percent)).divide(Decimal(100), 0, Decimal::Rounding::Down) + Decimal::fromString("0.37");
    };
    const Decimal tp = near(5), sl = near(-5);
    int i = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int k = 0; k < 6 && i < 0; ++k) {
            const QString name = QStringLiteral("positionName_%1").arg(k);
            // The account's only BTC position is the long.
            if (ask({{"cmd", "reveal"}, {"name", name}}).value("ok").toBool() && text(name).contains(QLatin1String("BTC")))
                i = k;
        }
        return i >= 0;
    }, 15000)) << "no card of the BTC long";
    revealAndTap(QStringLiteral("positionButton_tpsl_%1").arg(i));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresStopPLSettingsPositionDialog")));
    // The first sheet comes with the two kinds explained over it.
    if (waitShown(QStringLiteral("futuresTpSlModeOk"), true, 5000))
        tap(QStringLiteral("futuresTpSlModeOk"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresTpSlModeWidget"), false));

    type(QStringLiteral("stopPLInput_0Input"), tp.toPlainString());
    type(QStringLiteral("stopPLInput_3Input"), sl.toPlainString());
    EXPECT_EQ(text(QStringLiteral("stopPLInput_0Input")), tp.toPlainString()) << "the take-profit, left for the stop-loss";
    tap(QStringLiteral("stopPLConfirm"));
    ASSERT_TRUE(waitRequests("POST", create, 1));
    const SandboxRecord sent = sandbox().requests(create).last();
    EXPECT_EQ(requestFieldForTest(sent, "triggerProfitPrice"), tp.toPlainString());
    EXPECT_EQ(requestFieldForTest(sent, "triggerStopPrice"), sl.toPlainString());
    ASSERT_TRUE(waitShown(QStringLiteral("futuresStopPLSettingsPositionDialog"), false)) << "the sheet stays after a placed TP/SL";

    const nlohmann::ordered_json p = sandboxFuturesPositionJson(*long_());
    const auto field = [&](const char* key) { return Decimal::fromString(QString::fromStdString(p.value(key, std::string("0")))); };
    EXPECT_EQ(field("triggerProfitPrice"), tp);
    EXPECT_EQ(field("triggerStopPrice"), sl);
    EXPECT_EQ(requests("POST", create), 1);
}

} // namespace
