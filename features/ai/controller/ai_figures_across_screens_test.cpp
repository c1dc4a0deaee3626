// One product's and one account's AI figures read on every screen that shows them, from the demo
// account of the sandbox: the home card, the AI page card and the subscription form of each
// product; yesterday's income, the AI total and an order's daily earnings on the AI tab, the income
// analysis (header, calendar, day sheet, asset trend), the order groups and the end-custody dialog.
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_create_order_page_controller.h"
#include "features/ai/controller/ai_home_page_controller.h"
#include "features/ai/controller/ai_income_analyze_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/end_hosting_dialogs.h"
#include "features/home/controller/home_controller.h"
#include "l10n/lt_text.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include <QTest>

using test_tasks::await;

namespace {

class AiFiguresAcrossScreensTest : public AiSandboxTest
{
protected:
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox()); }
};

/// A shown amount as a number: signs, grouping, currency and percent dropped.
double shownFigure(QString text)
{
    text.remove(u',').remove(u'+').remove(u'%').remove(QStringLiteral(" USDT")).remove(QStringLiteral("USDT"));
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace

TEST_F(AiFiguresAcrossScreensTest, AProductsRatesAndEstimatesOnTheHomeCardTheAiPageAndTheForm)
{
    struct Case
    {
        const char* id;
        const char* homeApy;     // home card: the daily rate × 365
        const char* aiPageFigure; // AI page card: × 365 when flexible, × the term ("Maturity returns") otherwise
        const char* formRate;    // subscription header
        // The form's estimates for 300 USDT (a term product mints 299.40 after the swap fee).
        const char* daily;       // maturity ÷ term; no term gives 0.00
        const char* days30;
        const char* annual;
        const char* maturity;
    };
    const Case cases[] = {
        {"1", "109.50", "109.50%", "109.50", "0.00", "27.00", "328.50", "0.00"},
        {"2", "164.25", "13.50%", "164.25", "1.34", "40.41", "491.76", "40.41"},
        {"5", "219.00", "216.00%", "219.00", "1.79", "53.89", "655.68", "646.70"},
    };
    const auto list = await(AiRepository::getAiProductListItems(false));
    ASSERT_TRUE(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto it = std::find_if(list->begin(), list->end(), [&](const ProductListItems& p) { return p.id.text() == c.id; });
        ASSERT_NE(it, list->end());
        EXPECT_EQ(HomeController::aiYieldText(it->dailyReturnRate.text()), c.homeApy);
        EXPECT_EQ(AiHomePageController::cardOf(*it).value("returnFigure").toString(), c.aiPageFigure);

        const auto detail = await(AiRepository::productDetail(QString::fromLatin1(c.id)));
        ASSERT_TRUE(detail);
        AiCreateOrderPageController form;
        form.applyProduct(*detail);
        AiPayEntry usdt;
        usdt.id = 3;
        usdt.name = QStringLiteral("USDT");
        usdt.bizType = usdt.value = QStringLiteral("5000");
        form.setSelectedCoinForTest(usdt);
        form.setAmountText(QStringLiteral("300"));
        form.amountChange();
        EXPECT_EQ(shownFigure(form.annualRateText()), shownFigure(QString::fromLatin1(c.formRate)));
        EXPECT_EQ(form.estimatedDailyEarnings(), c.daily);
        EXPECT_EQ(form.estimated30DayEarnings(), c.days30);
        EXPECT_EQ(form.estimatedAnnualEarnings(), c.annual);
        EXPECT_EQ(form.estimatedMaturityEarnings(), c.maturity);
    }
}

TEST_F(AiFiguresAcrossScreensTest, YesterdayTheTotalAndAnOrdersEarningsReadTheSameOnEveryScreen)
{
    ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
    // A new flexible order of 200 USDT beside the demo's 1,000.
    QList<SandboxAiLedger::Book*> books = ledger().books();
    ASSERT_FALSE(books.isEmpty());
    const QString added = ledger().addOrder(*books.first(), 1, Decimal(200)).id;

    AIAssetController tab;
    await(tab.getTotalAssetBalance(true));
    await(tab.getOrderSummary(true));
    ASSERT_TRUE(tab.hasBalances() && tab.hasOrderSummary());

    auto* income = new AiIncomeAnalyzePageController();
    Get::put(income);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return income->loadState() == 1 && income->totalDailyIncome().getFlSpotList().size() == 7
            && income->balanceHistorySpots().size() == 7;
    }, 10000));

    // Yesterday: the AI tab, the analysis header, its calendar cell and its day sheet.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    income->setOverviewMonth(yesterday.toString("yyyy-MM"));
    QString cell;
    for (const QVariant& v : income->calendarPage(0).value("cells").toList())
        if (v.toMap().value("day").toInt() == yesterday.day())
            cell = v.toMap().value("text").toString();
    double sheet = 0;
    const QVariantList sheetRows = income->daySheet(0, QDateTime(yesterday, QTime(12, 0)).toMSecsSinceEpoch()).value("rows").toList();
    for (const QVariant& row : sheetRows)
        sheet += shownFigure(row.toMap().value("amount").toString());
    const double header = shownFigure(income->yesterdayProfitText());
    EXPECT_GT(header, 0);
    EXPECT_DOUBLE_EQ(shownFigure(tab.yesterdayText()), header) << "AI tab";
    EXPECT_NEAR(shownFigure(cell), header, 0.005) << "calendar " << cell.toStdString();
    // Every row and the header are cut down to cents on their own, so the rows may sum to a little less
    // than the header (by under a cent a row), never to more.
    EXPECT_GE(header - sheet, -0.0001) << "day sheet";
    EXPECT_LT(header - sheet, 0.01 * sheetRows.size()) << "day sheet";

    // The account total: the AI tab, the analysis header and the asset trend's last day.
    const double total = shownFigure(tab.totalAssetAmountText());
    EXPECT_GT(total, 0);
    EXPECT_DOUBLE_EQ(shownFigure(income->totalAssetAmount()), total);
    const QVariantMap trend = income->trendCard(1);
    EXPECT_NEAR(trend.value("points").toList().last().toList().value(1).toDouble(), total, 0.005) << "asset trend";
    EXPECT_EQ(trend.value("headline").toString(), u'+' + income->formatAmount(QString::number(total, 'f', 2)));

    // The flexible group's total is its rows' sum.
    double rows = 0, groupTotal = -1;
    for (const QVariant& g : tab.botGroups())
        if (g.toMap().value("productType").toInt() == 0) {
            groupTotal = shownFigure(g.toMap().value("total").toString());
            for (const QVariant& o : g.toMap().value("orders").toList())
                rows += shownFigure(o.toMap().value("amount").toString());
        }
    EXPECT_DOUBLE_EQ(groupTotal, 1200);
    EXPECT_DOUBLE_EQ(rows, groupTotal);
    // All Assets: the bots' section holds what the groups hold, in the coins they are held in.
    await(tab.getAiAllAssetSummary());
    double groupsTotal = 0;
    for (const QVariant& g : tab.botGroups())
        groupsTotal += shownFigure(g.toMap().value("total").toString());
    bool botsShown = false;
    for (const QVariant& v : tab.assetSections()) {
        const QVariantMap section = v.toMap();
        if (section.value("title").toString() != lt("ai_invest"))
            continue;
        botsShown = true;
        EXPECT_DOUBLE_EQ(shownFigure(section.value("total").toString().remove(QStringLiteral("(USDT)"))), groupsTotal);
        for (const QVariant& row : section.value("rows").toList())
            EXPECT_FALSE(row.toMap().value("logo").toString().isEmpty()) << row.toMap().value("currency").toString().toStdString();
    }
    EXPECT_TRUE(botsShown) << "the bots' section";

    // The new order's daily earnings: its detail and the end-custody dialog, 200 × 0.3 %.
    const auto order = await(AiRepository::getAiOrderinfo(added, QStringLiteral("1"), false));
    ASSERT_TRUE(order);
    EXPECT_EQ(ai_figures::totalProfit(*order), "0.60");
    const auto info = await(AiRepository::cancelinfo(added));
    ASSERT_TRUE(info);
    const QVariantMap texts = end_hosting::confirmTexts(*info);
    EXPECT_EQ(texts.value("currentLine").toString(), "Current Earnings: Tier 1 (Daily Earnings 0.60 USDQ)");
    EXPECT_EQ(texts.value("upgradeLine").toString(), "Earnings After Upgrade: Tier 2 (Daily Earnings 0.70 USDQ)");
}
