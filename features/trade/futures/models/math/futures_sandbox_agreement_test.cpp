// The app's risk figures against the sandbox's own futures engine, written apart from them: a
// table of positions of both margin kinds, cross and isolated, ordinary and bonus.
#include "common/market/decimal_ext.h"
#include "features/trade/common/decimal_fixture_test.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "platform/core/ordered_json.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"

#include <gtest/gtest.h>

namespace {
using Engine = SandboxFuturesEngine;
using test_decimal::d;
// Bridges the engine's JSON to the Qt objects the app's fromMap readers take; a value that is no
// JSON object comes out as an empty one.
QJsonObject toObject(const nlohmann::ordered_json& j) { return toQJsonValue(j).toObject(); }

// Sizes and prices are texts so that d() builds exact decimals, with no rounding through a double
// before either side computes.
struct Row
{
    const char* symbol;
    Engine::Side side;
    Engine::Account account;
    bool isolated;
    const char* size;
    const char* entry;
    qint64 leverage;
};

// btc_usdt stands on both sides, long in the ordinary account and short in the bonus one, so a row
// is told apart only by symbol, side and account together. The first two rows are cross in the
// same account and coin and so share one margin.
const Row kRows[] = {
    {"btc_usdt", Engine::Side::Long, Engine::Account::Ordinary, false, "200", "60000", 20},
    {"eth_usdt", Engine::Side::Short, Engine::Account::Ordinary, false, "100", "3000", 20},
    {"sol_usdt", Engine::Side::Long, Engine::Account::Ordinary, true, "50", "150", 10},
    {"btc_usdt", Engine::Side::Short, Engine::Account::Bonus, true, "50", "61000", 10},
    {"btc_usd", Engine::Side::Long, Engine::Account::Ordinary, false, "100", "60000", 20},
    {"eth_usd", Engine::Side::Short, Engine::Account::Ordinary, true, "20", "3000", 5},
    {"sol_usd", Engine::Side::Short, Engine::Account::Ordinary, false, "30", "150", 10},
};

class FuturesSandboxAgreementTest : public ::testing::Test
{
protected:
    // The tests that compare with the app call loadState themselves, after SetUp has filled this
    // engine; the last test builds its own and loads nothing.
    Engine engine;

    void SetUp() override
    {
        engine.setWallet(Engine::Account::Ordinary, QStringLiteral("USDT"), d("1000"));
        engine.setWallet(Engine::Account::Bonus, QStringLiteral("USDT"), d("500"));
        engine.setWallet(Engine::Account::Ordinary, QStringLiteral("BTC"), d("0.5"));
        engine.setWallet(Engine::Account::Ordinary, QStringLiteral("SOL"), d("1"));
        for (const Row& r : kRows) {
            const QString s = QString::fromLatin1(r.symbol);
            // The leverage goes in before open, because an isolated position's margin is cut from
            // its notional by it: 7500 at 10 gives 750.
            engine.setLeverage(r.account, s, r.side, r.leverage);
            ASSERT_TRUE(engine.open(r.account, s, r.side, d(r.size), d(r.entry), r.isolated)) << r.symbol;
        }
        // These marks give profits of both signs: the sol_usdt long, entered at 150 and marked at
        // 149, loses, while the btc_usdt long gains from 60000 to 60500.
        setMarks({{"btc_usdt", "60500"}, {"eth_usdt", "2990"}, {"sol_usdt", "149"}, {"btc_usd", "60500"},
                  {"eth_usd", "2990"}, {"sol_usd", "149"}});
        // loadState supplies mark prices only, so the app must value positions at the mark to be
        // comparable with the engine.
        priceTypeProvider().set(CoinSelectedPrice::MARK);
    }
    void TearDown() override
    {
        // The providers and the state outlive the fixture, so without these resets the next test
        // would start from this one's records and price choice.
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }

    void setMarks(std::initializer_list<std::pair<const char*, const char*>> marks)
    {
        for (const auto& [s, p] : marks)
            engine.setMarkPrice(QString::fromLatin1(s), d(p));
    }

    /// What the app would hold after loading: the engine's records through the app's readers.
    void loadState(const Engine& e)
    {
        // Each market kind has its own state, so the engine's single list of contracts and
        // positions is split by margin kind and written twice.
        for (KlineMarketType kind : {KlineMarketType::uType, KlineMarketType::cType}) {
            const bool usdt = kind == KlineMarketType::uType;
            QList<FuturesSymbolModel> symbols;
            QList<FuturesLeverageResult> levers;
            QList<FuturesPriceModel> marks;
            QStringList coins;
            for (const auto& c : e.contracts()) {
                if (c.usdtMargined != usdt)
                    continue;
                symbols.append(FuturesSymbolModel::fromMap(toObject(e.contractJson(c))));
                levers.append(FuturesLeverageResult::fromMap(toObject(e.bracketsJson(c))));
                marks.append(FuturesPriceModel{c.symbol, e.markPrice(c.symbol).toString(), 0, CoinSelectedPrice::MARK});
                // The USDT-margined contracts share one margin coin; the check keeps its balance
                // from being listed once per contract.
                if (!coins.contains(c.marginCoin()))
                    coins.append(c.marginCoin());
            }
            QList<FuturesPositionModel> positions;
            for (const auto& p : e.positions()) {
                if (e.contract(p.symbol)->usdtMargined == usdt)
                    positions.append(FuturesPositionModel::fromMap(toObject(e.positionJson(p))));
            }
            QList<FuturesBalanceModel> balances;
            // Ordinary balances are enough for this table: its one bonus row is isolated, and its
            // margin travels in the position's own record.
            for (const QString& coin : coins)
                balances.append(FuturesBalanceModel::fromMap(toObject(e.balanceJson(Engine::Account::Ordinary, coin))));
            FuturesSateNotifier& n = futuresStateProvider(kind);
            n.updateAllSymbolList(symbols);
            n.updateAllLeverList(levers);
            n.updateAllMarkPriceList(marks);
            n.updateAllPositionList(positions);
            n.updateBalanceModelList(balances);
        }
    }

    static KlineMarketType kindOf(const Engine& e, const Engine::Position& p)
    {
        return e.contract(p.symbol)->usdtMargined ? KlineMarketType::uType : KlineMarketType::cType;
    }

    // Made by the same reader as the list in loadState, so its texts equal those of the loaded
    // row, which is how FuturesRiskIndex::find recognises a position.
    static FuturesPositionModel appPosition(const Engine& e, const Engine::Position& p)
    {
        return FuturesPositionModel::fromMap(toObject(e.positionJson(p)));
    }

    static void expectClose(const Decimal& app, const Decimal& sandbox, const std::string& what)
    {
        // The app divides through doubles and reads margins as the sandbox writes them (12 decimals).
        const double a = app.toDouble(), b = sandbox.toDouble();
        // The relative part scales with the larger figure, about 7.5e-7 for 750; the small
        // absolute part keeps a comparison around zero from demanding exact equality.
        EXPECT_NEAR(a, b, 1e-12 + 1e-9 * std::max(std::fabs(a), std::fabs(b))) << what;
    }
};

TEST_F(FuturesSandboxAgreementTest, ProfitAndMarginRatioAgree)
{
    loadState(engine);
    for (const auto& p : engine.positions()) {
        const FuturesPositionMath math(kindOf(engine, p), appPosition(engine, p));
        const std::string what = p.symbol.toStdString() + (p.side == Engine::Side::Long ? " long" : " short")
                                 + (p.account == Engine::Account::Bonus ? " bonus" : "");
        expectClose(math.mathFloatProfit_isolated(), engine.unrealisedPnl(p), what + " profit");
        // A cross position reports the maintenance of the whole margin it shares, so the btc_usdt
        // long and the eth_usdt short are both held to the same sum; an isolated one answers for
        // itself alone.
        expectClose(math.mathMaintainMargins(), p.isolated ? engine.maintenanceMargin(p)
                                                           : engine.crossMaintenance(p.account, engine.contract(p.symbol)->marginCoin()),
                    what + " maintenance");
        expectClose(math.mathMarginsRate(), engine.marginRatio(p), what + " margin ratio");
    }
}

TEST_F(FuturesSandboxAgreementTest, LiquidationPriceIsWithinOneStepOfTheSandboxs)
{
    loadState(engine);
    int checked = 0;
    for (const auto& p : engine.positions()) {
        const auto* c = engine.contract(p.symbol);
        const FuturesPositionMath math(kindOf(engine, p), appPosition(engine, p));
        const QString text = math.mathForcePrice();
        const std::string what = p.symbol.toStdString() + (p.side == Engine::Side::Long ? " long" : " short");
        // The text is parsed as a number below, so a row without a price has to stop the test
        // here.
        ASSERT_NE(text, QStringLiteral("--")) << what;
        const Decimal liq = StringDecimal::decimal(removeGroupingSeparator(text));
        // One unit of the contract's last price decimal, 0.01 at a precision of 2.
        const Decimal step = Decimal::fromUnscaled(1, c->pricePrecision);
        const bool isLong = p.side == Engine::Side::Long;
        auto liquidatedAt = [&](const Decimal& mark) {
            // checkLiquidations removes what it liquidates, so each probe works on a copy and the
            // later rows still find their positions. Moving one mark may take other cross
            // positions too; only the row asked about counts.
            Engine copy = engine;
            copy.setMarkPrice(p.symbol, mark);
            for (const auto& l : copy.checkLiquidations()) {
                if (l.symbol == p.symbol && l.side == p.side && l.account == p.account)
                    return true;
            }
            return false;
        };
        // The sandbox's liquidation lies within the step the app rounds toward: one step on the safe
        // side the position stands, one step beyond it is gone.
        EXPECT_FALSE(liquidatedAt(isLong ? liq + step : liq - step)) << what << " at " << text.toStdString();
        // A long falls into liquidation and a short rises into it, hence the mirrored signs. A
        // long shown at 100.0 with a step of 0.1 must stand at 100.1 and be gone at 99.9.
        EXPECT_TRUE(liquidatedAt(isLong ? liq - step : liq + step)) << what << " at " << text.toStdString();
        ++checked;
    }
    // Proves that the loop met every row of the table: an empty or merged position list would
    // otherwise pass unnoticed.
    EXPECT_EQ(checked, int(std::size(kRows)));
}

TEST_F(FuturesSandboxAgreementTest, SandboxLiquidatesAtTheMaintenanceMargin)
{
    // Isolated long: margin + PnL falls to the maintenance margin at (MM − m + E·S·P) ÷ (S·P).
    Engine e;
    e.setWallet(Engine::Account::Ordinary, QStringLiteral("USDT"), d("1000"));
    e.setLeverage(Engine::Account::Ordinary, QStringLiteral("sol_usdt"), Engine::Side::Long, 10);
    ASSERT_TRUE(e.open(Engine::Account::Ordinary, QStringLiteral("sol_usdt"), Engine::Side::Long, d("50"), d("150"), true));
    // 50 × 150 is a notional of 7500, and a tenth of it is the margin; the maintenance of 30 is
    // 0.4% of the same notional.
    EXPECT_EQ(e.positions().at(0).isolatedMargin, d("750"));
    EXPECT_EQ(e.maintenanceMargin(e.positions().at(0)), d("30"));
    // The PnL is 50 × (135.601 − 150) = −719.95, which leaves 30.05 of the margin, just above 30.
    e.setMarkPrice(QStringLiteral("sol_usdt"), d("135.601"));
    EXPECT_TRUE(e.checkLiquidations().empty());
    // From the formula, (30 − 750 + 7500) ÷ 50 = 135.6. Exactly 30 is left here, so reaching the
    // maintenance margin already liquidates.
    e.setMarkPrice(QStringLiteral("sol_usdt"), d("135.6"));
    EXPECT_EQ(e.checkLiquidations().size(), 1u);
    EXPECT_TRUE(e.positions().empty());
    EXPECT_EQ(e.wallet(Engine::Account::Ordinary, QStringLiteral("USDT")), d("250")) << "the margin is lost";
    // A contract that has not opened yet takes no position.
    EXPECT_FALSE(e.open(Engine::Account::Ordinary, QStringLiteral("new_usdt"), Engine::Side::Long, d("1"), d("1"),
                        false, std::nullopt, -1));
}
} // namespace
