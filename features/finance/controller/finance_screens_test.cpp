// The earn screens' pure parts as tables: bonus counts and buttons, bill kinds and rows, the
// order detail's rows by status, the shake's displacement and the filter's quick ranges.
#include "features/finance/controller/finance_bill_detail_logic.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/finance/controller/finance_home_logic.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/finance_service_fixture_test.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


using FinanceScreensTest = FinanceServiceTest;

// A row without a title still adds an empty string, so positions and counts in the result line up
// with the rows passed in.
QStringList titles(const QVariantList& rows)
{
    QStringList out;
    for (const QVariant& r : rows)
        out << r.toMap().value("title").toString();
    return out;
}

} // namespace

TEST_F(FinanceScreensTest, BonusCountsAndButtons)
{
    // The helper varies only the status. Its other values are picked for the card checks: a price
    // with three decimals, and 12 used days out of 30.
    const auto bonus = [](int status) {
        return FinanceBonusModel::fromJson(QJsonObject{{"status", status}, {"id", "1"}, {"price", "99.999"}, {"validDays", "30"}, {"useDays", "12"}});
    };
    using S = FinanceBonusStatus;
    // With no bonuses at all, "all" stays blank in both texts, while a specific status such as
    // unused still gets "(0)" from filterCount.
    EXPECT_EQ(finance_bonus::countSuffix(S::all, {}), "");
    EXPECT_EQ(finance_bonus::filterCount(S::all, {}), "");
    EXPECT_EQ(finance_bonus::filterCount(S::unused, {}), "(0)");
    const QList<FinanceBonusModel> four{bonus(1), bonus(1), bonus(1), bonus(2)};
    struct Case { S status; QString suffix, count; };
    // Three bonuses of status 1 and one of status 2 give 4, 3 and 1. The expired row separates the
    // two functions: with no match, countSuffix returns nothing and filterCount returns "(0)".
    for (const Case& c : {Case{S::all, "(4)", "(4)"}, Case{S::unused, "(3)", "(3)"}, Case{S::used, "(1)", "(1)"},
                          Case{S::expired, "", "(0)"}}) {
        EXPECT_EQ(finance_bonus::countSuffix(c.status, four), c.suffix) << int(c.status);
        EXPECT_EQ(finance_bonus::filterCount(c.status, four), c.count) << int(c.status);
    }
    const QVariantMap unused = finance_bonus::card(bonus(1));
    // The price is cut to two decimals, not rounded: 99.999 reads 99.99, where rounding would show
    // 100.00, more than the bonus holds.
    EXPECT_EQ(unused.value("price").toString(), "99.99");
    EXPECT_EQ(unused.value("button").toString(), "Use");
    EXPECT_EQ(unused.value("validity").toString(), "Valid for: 30 day(s)");
    const QVariantMap used = finance_bonus::card(bonus(2));
    EXPECT_EQ(used.value("button").toString(), "Details");
    EXPECT_EQ(used.value("days").toString(), "12/30D");
    // 12 of 30 days gives 0.4. A used bonus shows this progress and its "12/30D" text, and its
    // validity line is empty.
    EXPECT_DOUBLE_EQ(used.value("progress").toDouble(), 0.4);
    EXPECT_EQ(used.value("validity").toString(), "");

    const QVariantList rules = finance_bonus::rules(bonus(1));
    // The size is asserted, not just expected, because the at() calls below need those entries to
    // exist.
    ASSERT_EQ(rules.size(), 9);
    // The number is part of the rule's text, so the entry at index 1 starts with "2.". Inserting a
    // rule shifts both the index and the number.
    EXPECT_EQ(rules.at(1).toMap().value("text").toString(), "2. Expiration Date: 30D");
    EXPECT_EQ(rules.at(2).toMap().value("text").toString(), "3. Bonus Value: 99.99 USDT");
    EXPECT_EQ(rules.at(3).toMap().value("items").toStringList().size(), 3);
}

TEST_F(FinanceScreensTest, TheClaimFieldTakesTwentyCharactersAndClearsItsError)
{
    FinanceBonusGetLogic claim;
    EXPECT_FALSE(claim.enabled());
    // Setting 25 characters keeps 20 instead of refusing the input, and the button state then
    // depends on the code being non-empty.
    claim.setCode(QString(25, u'A'));
    EXPECT_EQ(claim.code().size(), 20);
    EXPECT_TRUE(claim.enabled());
    claim.setCode("");
    EXPECT_FALSE(claim.enabled());
}

TEST_F(FinanceScreensTest, BillKindsAndRows)
{
    struct Case { const char* json; QStringList rows; QString header; };
    // The two TRANS rows differ in sign: -5 names a target account and +5 a source account.
    // accountType comes as text in some rows and as a number in another, and both must parse.
    // Bills without a time still list their date row.
    const Case cases[] = {
        {R"({"flowType":"TRANS","accountType":"1","amount":"-5","coin":"USDT","time":"2024-05-01T08:00:00Z","status":"SUCCESS"})",
         {"Type", "Account", "Quantity", "date", "Target Account"}, "-5.00"},
        {R"({"flowType":"TRANS","accountType":1,"amount":"5","coin":"USDT","status":"SUCCESS"})",
         {"Type", "Account", "Quantity", "date", "Source Account"}, "+5.00"},
        {R"({"flowType":"SWAP","accountType":"2","amount":"3","coin":"USDT","status":"SUCCESS","extra":{"rawAmount":"3","fee":"0"}})",
         {"Type", "Account", "Asset Name", "Conversion Qty.", "Fees", "date"}, "+3.00"},
        {R"({"flowType":"SYSTEM_REWARD","accountType":"1","amount":"1","coin":"USDT","status":"AUDIT"})",
         {"Type", "Account", "Quantity", "date"}, "+1.00"},
        {R"({"flowType":"STAKING","accountType":"3","amount":"10","coin":"USDT","status":"SUCCESS","extra":{"orderId":"7","autoBalance":false}})",
         {"Type", "Account", "Stake Qty.", "date", "Order ID"}, "+10.00"},
    };
    for (const Case& c : cases) {
        const FinanceBillDetailModel bill = FinanceBillDetailModel::fromJson(obj(c.json));
        // Comparing the whole title list makes a missing, extra or reordered row fail, not just a
        // wrong one.
        EXPECT_EQ(titles(finance_bill::infos(bill)), c.rows) << c.json;
        // The sign comes first; the digits follow the coin's precision.
        EXPECT_TRUE(finance_bill::headerAmount(bill).amount.startsWith(c.header)) << c.json;
    }
    // Index 2 is the SWAP case, so this depends on the order of the table above. Its row 4 is
    // "Fees", where a fee of "0" is shown as "-".
    const FinanceBillDetailModel swap = FinanceBillDetailModel::fromJson(obj(cases[2].json));
    EXPECT_EQ(finance_bill::infos(swap).at(4).toMap().value("value").toString(), "-");

    // Here "extra" is an array, and each element becomes one group of rows. Only the first element
    // has baseBonus and floatingBonus, so only its yield row carries the "items" breakdown.
    const FinanceBillDetailModel pledge = FinanceBillDetailModel::fromJson(obj(
        R"({"flowType":"PLEDGE","accountType":1,"status":"SUCCESS","coin":"ROZIVU","amount":"2","extra":[{"coinRate":"0.1","bonus":"1","baseBonus":"0.8","floatingBonus":"0.2","createTime":"2024-05-01T08:00:00Z","orderId":"9"},{"coinRate":"0.1","bonus":"1","createTime":"2024-05-02T08:00:00Z"}]})"));
    const QVariantList groups = finance_bill::details(pledge);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(titles(groups.at(0).toList()), (QStringList{"Yield Qty.", "Settlement Price", "Time", "Order ID"}));
    EXPECT_TRUE(groups.at(0).toList().at(0).toMap().contains("items"));
    EXPECT_FALSE(groups.at(1).toList().at(0).toMap().contains("items"));
    EXPECT_EQ(groups.at(0).toList().at(1).toMap().value("value").toString(), "0.1 USDT/RAVU");
    EXPECT_TRUE(finance_bill::details(FinanceBillDetailModel::fromJson(obj(R"({"flowType":"DIRECT","accountType":1,"status":"SUCCESS","extra":[]})"))).isEmpty());
}

TEST_F(FinanceScreensTest, OrderDetailRowsFollowTheStatus)
{
    const auto rows = [](const char* json) {
        return finance_order_detail::listContent(FinanceOrderModel::fromJson(obj(json)));
    };
    // A held order has a switcher at row 4, and its last row shows "--" together with a tip.
    const QVariantList queued = rows(R"({"status":"HOLD","id":"1","autoMarket":true})");
    EXPECT_EQ(queued.at(0).toMap().value("title").toString(), "Order ID");
    EXPECT_EQ(queued.at(4).toMap().value("type").toString(), "switcher");
    EXPECT_TRUE(queued.last().toMap().contains("tips"));
    EXPECT_EQ(queued.last().toMap().value("value").toString(), "--");

    // A coupon code replaces the order id as the first row, and row 4 becomes plain text instead
    // of a switcher.
    const QVariantList bonus = rows(R"({"status":"PROCESS","id":"2","couponCode":"B1"})");
    EXPECT_EQ(bonus.at(0).toMap().value("title").toString(), "Redemption Code");
    EXPECT_EQ(bonus.at(4).toMap().value("type").toString(), "text");
    EXPECT_FALSE(titles(bonus).contains("Est. Redemption"));

    const QVariantList pending = rows(R"({"status":"COMPLETE","id":"3","settlementTime":"2024-05-01T08:00:00Z"})");
    EXPECT_TRUE(titles(pending).contains("Est. Redemption"));
    const QVariantList renewed = rows(R"({"status":"RENEW","id":"4","isShowBuySellFee":true,"renewQvRate":"0.2501"})");
    const QStringList t = titles(renewed);
    // indexOf gives -1 for an absent title, so this also fails when the fee row is missing. The
    // count below rules out a second copy.
    EXPECT_GT(t.indexOf("Auto Buy/Sell Fee"), t.indexOf("Reinvestment Order ID"));
    EXPECT_EQ(t.count("Auto Buy/Sell Fee"), 1);

    // No list at all gives no rows, while a list without entries gives one placeholder row, so the
    // two states stay distinct on screen.
    EXPECT_TRUE(finance_order_detail::incomeContent(std::nullopt).isEmpty());
    const QVariantList none = finance_order_detail::incomeContent(QList<FinanceOrderIncomeModel>{});
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0).toMap().value("title").toString(), "No Yield to Display");
}

TEST_F(FinanceScreensTest, TheShakeStaysWithinItsEnvelope)
{
    // The engine is declared first so that it is destroyed last, after the component and the item
    // created from it.
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/App/features/finance/widgets/ShakeWidget.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* widget = qobject_cast<QQuickItem*>(root.get());
    ASSERT_TRUE(widget);
    ASSERT_EQ(widget->childItems().size(), 1);
    QQuickItem* box = widget->childItems().first(); // what moves the wrapped input
    // The position is read straight after progress is set, with no event loop turn, so x has to
    // follow progress synchronously.
    const auto offsetAt = [&](double t) {
        widget->setProperty("progress", t);
        return box->x();
    };
    for (double t : {0.0, 0.5, 1.0})
        EXPECT_NEAR(offsetAt(t), 0.0, 1e-9) << t;
    // Samples progress in steps of 0.001 and keeps the largest shift in either direction. The
    // upper bound holds the envelope, and the lower one fails if the box barely moves.
    double most = 0;
    for (int i = 0; i <= 1000; ++i)
        most = std::max(most, std::abs(offsetAt(i / 1000.0)));
    EXPECT_LT(most, 3.68);
    EXPECT_GT(most, 3.6);

    // The controller's notice runs one shake, which comes back to rest.
    widget->setProperty("progress", 0.0);
    ShakeController shake;
    widget->setProperty("controller", QVariant::fromValue<QObject*>(&shake));
    widget->setProperty("duration", 300);
    shake.notify();
    // Progress must first be seen leaving zero. Without this wait the next one could pass at once,
    // because the resting state before the shake looks the same as the one after it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget->property("progress").toDouble() > 0; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget->property("progress").toDouble() == 0 && box->x() == 0; }, 2000));
}

TEST_F(FinanceScreensTest, TheFilterSelectsAQuickRangeOnlyWhenBothEndsMatch)
{
    FinanceListFilterLogic filter;
    filter.onInit();
    EXPECT_EQ(filter.selectedQuickDate(), 0);
    EXPECT_EQ(filter.coinText(), "All");
    EXPECT_EQ(filter.productText(), "All");
    filter.onQuickDateSelected(2);
    EXPECT_EQ(filter.selectedQuickDate(), 2);
    // The nullopt keeps the start and only the end moves, by one unit. That is enough to drop
    // quick range 2 and report -1, meaning none is selected.
    filter.setDateRange(filter.dateRange().copyWith(std::nullopt, filter.dateRange().endTime - 1));
    EXPECT_EQ(filter.selectedQuickDate(), -1);
    filter.setCoin("BTC");
    // Reset selects quick range 0 again and empties the coin.
    filter.onReset();
    EXPECT_EQ(filter.selectedQuickDate(), 0);
    EXPECT_EQ(filter.coin(), "");
}

// The earn home controller follows the service's product as a watched value, and lets a held video
// player go when it closes.
TEST_F(FinanceScreensTest, TheEarnHomeMirrorsTheServiceProductAndReleasesItsPlayer)
{
    FinanceProductItemModel item;
    item.id = QStringLiteral("1001");
    // The product is set before the controller exists, so the controller has to pick up the
    // current value when it is created, not only later changes.
    service->setProductModel({item, FinanceProductConfigModel{QStringLiteral("10"), QStringLiteral("100")}});
    auto* home = Get::put(new FinanceHomeLogic());
    ASSERT_TRUE(home->product.value().has_value());
    EXPECT_EQ(home->product.value()->product->id, "1001");
    EXPECT_FALSE(home->advConfig.value().has_value());
    ASSERT_NE(home->animationController(), nullptr);
    EXPECT_EQ(home->animationController()->state(), QAbstractAnimation::Stopped);

    QStringList seen;
    // The callback records the minimum amount of each value it is given, or an empty text when
    // there is no product or config.
    Subscription watch = ever(home->product, [&](const std::optional<FinanceProductModel>& p) {
        seen << (p && p->config ? p->config->minAmount : QString());
    });
    // Same product, new limits: still copied.
    service->setProductModel({item, FinanceProductConfigModel{QStringLiteral("20"), QStringLiteral("100")}});
    // A single "20" shows that the value already held was not replayed to the new watcher, and
    // that one update notified once although the product id stayed 1001.
    EXPECT_EQ(seen, QStringList{"20"});
    // Ends the watch before the controller that holds the watched value is removed.
    watch.cancel();

    // The player has no parent and the test never deletes it, so the QPointer turns null only if
    // closing the controller releases it. The wait below leaves time for a deferred deletion.
    QPointer<QObject> player = new QObject();
    home->videoController = player;
    Get::remove<FinanceHomeLogic>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.isNull(); }, 2000));
}
