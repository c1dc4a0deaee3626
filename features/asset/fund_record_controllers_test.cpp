// The record tabs' controllers over a fake client: the query each filter sends, both paging
// kinds with a late, a repeated and a failed page, the reload on full visibility, the page's tab
// parameter and its controllers' lifetime, and the withdrawal detail's rows and single cancel.
#include "common/extensions/date_time_ext.h"
#include "common/network/network_fixture_test.h"
#include "common/service/currency_service.h"
#include "features/asset/controller/fund_record_controllers.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/asset/repository/asset_repository.h"
#include "features/otc/controller/otc_controllers.h"
#include "features/otc/otc_feature.h"
#include "l10n/lt_runtime.h"
#include "tests/support/scoped_instance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

namespace {

/// Records every query; answers after the delay the test queued for the call (0 by default).
class FakeRecords : public AssetRepository
{
public:
    // One recorded request. The query map holds the optional filters only when the caller passed
    // them, so a test can tell a filter left out from one sent with some value by calling
    // contains().
    struct Call
    {
        QString kind;
        QVariantMap query;
    };
    QList<Call> calls;
    // Virtual milliseconds, one entry taken by each call in the order the calls are made. Queueing
    // {1000, 100} therefore makes the first request answer after the second, which is how the
    // tests stage a late answer.
    QList<qint64> delays;
    // Read by the withdrawal and transfer lists when the call is made, not when it answers, so
    // changing it affects later requests and leaves one already waiting as it was. The trade and
    // bill lists do not look at it.
    bool fail = false;
    // Counts the calls whose wait is over. When it equals calls.size(), no request is still
    // waiting, so a test can then check that a late answer changed nothing.
    int completed = 0;
    int total = 45;     // numbered pages
    int cursorTotal = 45; // cursor pages

    // Shared by the four list calls, each of which records its query first. A request is therefore
    // visible in calls while its answer is still pending.
    QCoro::Task<qint64> wait()
    {
        // An empty queue means no delay. takeFirst() on an empty list is not allowed, hence the
        // check before it.
        const qint64 ms = delays.isEmpty() ? 0 : delays.takeFirst();
        // The delay runs on the Clock that the tests move with advance(), so no real time passes.
        // With 0 the coroutine goes straight on without suspending.
        if (ms > 0)
            co_await Clock::instance().delay(ms);
        ++completed;
        co_return ms;
    }

    // Serves pages of 20 cut from a list of total rows. Page numbers start at 1, and a page past
    // the end has no items but still carries the total count.
    QCoro::Task<std::optional<WithdrawHistoryList>> getWithdrawHistoryList(std::optional<QString> currency,
                                                                           std::optional<QString> multiStatus,
                                                                           std::optional<int> type, qint64 startTime,
                                                                           qint64 endTime, int page,
                                                                           bool showLoading) override
    {
        QVariantMap q{{"page", page}, {"overlay", showLoading}, {"startTime", startTime}, {"endTime", endTime}};
        if (currency)
            q.insert("currency", *currency);
        if (multiStatus)
            q.insert("multiStatus", *multiStatus);
        if (type)
            q.insert("type", *type);
        calls.append({"withdraw", q});
        // Copied before the wait so that the outcome belongs to this request, even if the test
        // clears the flag before the answer is due.
        const bool failing = fail;
        co_await wait();
        if (failing)
            co_return std::nullopt;
        QJsonArray items;
        // With total 45, page 3 runs from 40 to 44 and gives 5 rows. The total is read here, after
        // the wait, so a delayed answer is sized by the value in force when it arrives. Row 0
        // alone has status 0; the others have status 3.
        for (int i = (page - 1) * 20; i < std::min(total, page * 20); ++i)
            items.append(QJsonObject{{"id", QString::number(i)}, {"status", i == 0 ? 0 : 3}, {"currency", "usdt"},
                                     {"realAmount", "1234.5000"}, {"createdTimes", 1'700'000'000'000LL}});
        co_return WithdrawHistoryList::fromJson(QJsonObject{{"items", items}, {"totalCount", total}});
    }

    // Serves the cursor kind of paging: fromId is the id of the last row the caller holds, and the
    // answer starts at the row after it.
    QCoro::Task<std::optional<TransferHistoryList>> getTransferHistoryList(std::optional<QString> currency,
                                                                           qint64 startTime, qint64 endTime,
                                                                           std::optional<QString> fromId,
                                                                           bool showLoading) override
    {
        QVariantMap q{{"overlay", showLoading}, {"startTime", startTime}, {"endTime", endTime}};
        if (currency)
            q.insert("currency", *currency);
        if (fromId)
            q.insert("fromId", *fromId);
        calls.append({"transfer", q});
        const bool failing = fail;
        co_await wait();
        if (failing)
            co_return std::nullopt;
        // Ids are row numbers, so fromId "19" starts at row 20. Without a cursor the list starts
        // at row 0.
        const int start = fromId ? fromId->toInt() + 1 : 0;
        QJsonArray items;
        // Even rows leave a SPOT account and odd rows a FINANCE one, so one page holds both a
        // labelled and an unlabelled source.
        for (int i = start; i < std::min(cursorTotal, start + 20); ++i)
            items.append(QJsonObject{{"id", QString::number(i)}, {"bizType", i % 2 ? "FINANCE" : "SPOT"},
                                     {"toBizType", "VISA"}, {"ext", "VC-1"}, {"currency", "usdt"},
                                     {"amount", "1234567.50"}, {"updatedTime", 1'700'000'000'000LL}});
        // With cursorTotal 45, a start of 20 gives 40 < 45 and promises more; a start of 40 gives
        // 60 < 45, which is false, and the 5 rows sent are the last.
        co_return TransferHistoryList::fromJson(
            QJsonObject{{"hasNext", start + 20 < cursorTotal}, {"items", items}});
    }

    // Answers one fixed SELL fill whatever is asked. The tests of this list look at the query sent
    // and at how the row is shown, not at filtering.
    QCoro::Task<std::optional<TradeHistoryList>> getTradeHistoryList(std::optional<QString> symbol,
                                                                     std::optional<QString> orderSide, qint64 startTime,
                                                                     qint64 endTime, std::optional<QString> fromId,
                                                                     bool showLoading) override
    {
        QVariantMap q{{"overlay", showLoading}, {"startTime", startTime}, {"endTime", endTime}};
        if (symbol)
            q.insert("symbol", *symbol);
        if (orderSide)
            q.insert("orderSide", *orderSide);
        if (fromId)
            q.insert("fromId", *fromId);
        calls.append({"trade", q});
        co_await wait();
        QJsonArray items{QJsonObject{{"tradeId", "t1"}, {"orderSide", "SELL"}, {"takerMaker", "TAKER"},
                                     {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"quoteQty", "1234567.8900"}}};
        co_return TradeHistoryList::fromJson(QJsonObject{{"hasNext", false}, {"items", items}});
    }

    // Answers the same two bills for every query, also for one with fromId. A next page that was
    // wrongly appended would therefore show as four rows instead of two.
    QCoro::Task<std::optional<SpotBillList>> getSpotBillList(BillQuery b) override
    {
        QVariantMap q{{"types", b.types}, {"limit", b.limit}, {"overlay", b.showLoading}};
        if (b.currency)
            q.insert("currency", *b.currency);
        if (b.fromId)
            q.insert("fromId", *b.fromId);
        calls.append({"bills", q});
        co_await wait();
        QJsonArray items{QJsonObject{{"id", "b1"}, {"type", "SYSTEM_ADD"}, {"side", "ADD"}, {"amount", "20"},
                                     {"currency", "usdt"}, {"remark", "RED_PACKET_TRANSFER_RECEIVE"}},
                         QJsonObject{{"id", "b2"}, {"type", "72"}, {"side", "SUB"}, {"amount", "5"}, {"currency", "usdt"}}};
        co_return SpotBillList::fromJson(QJsonObject{{"hasNext", false}, {"items", items}});
    }
};

// Puts the fake in the place of the asset repository for each test, so the controllers under test
// need no parameter to reach it.
class FundRecordControllersTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        // The base set-up runs first and the replacement follows it. The fake is a member declared
        // before useFake, so it outlives the replacement that refers to it.
        useFake.emplace(fake);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: registered controllers go first, while the fake
        // they may still use is in place, then the replacement, the locale and the network.
        Get::reset();
        useFake.reset();
        locale.reset();
        NetworkTest::TearDown();
    }
    static int rowCount(const FundHistoryListController& c) { return int(c.rows().toList().size()); }
    // Goes through the rows as the page's view receives them, a list of maps, so the texts
    // compared are the finished display texts. The index must be within rowCount.
    static QVariantMap row(const FundHistoryListController& c, int i) { return c.rows().toList().at(i).toMap(); }
    FakeRecords fake;
    std::optional<ScopedInstance<AssetRepository>> useFake;
    std::unique_ptr<ScopedLocale> locale;
};

} // namespace

TEST_F(FundRecordControllersTest, WithdrawalQueriesPerFilterAndWhatTheyLeaveOut)
{
    WithdrawHistoryController c;
    await(c.loadWithdrawList());
    QVariantMap q = fake.calls.last().query;
    EXPECT_EQ(q.value("page"), 1);
    EXPECT_TRUE(q.value("overlay").toBool());
    EXPECT_FALSE(q.contains("currency") || q.contains("multiStatus") || q.contains("type"));
    // Worked out after the request was sent and still expected to match it to the millisecond, so
    // both calls must yield the same bounds.
    const DateRange month = lastThirtyDays();
    EXPECT_EQ(q.value("startTime").toLongLong(), month.startTime);
    EXPECT_EQ(q.value("endTime").toLongLong(), month.endTime);

    struct Case
    {
        std::function<void()> change;
        const char* key;
        QVariant value;
    };
    // The cases run in order on one controller and their filters add up, so each one checks its
    // own key alone. The getters checked after the loop see the last value set for each filter:
    // inProgress, internal and usdt.
    const Case cases[] = {
        {[&] { c.changeFilterStatus(WithdrawStatus::inReview); }, "multiStatus", "-1,0,6"},
        {[&] { c.changeFilterStatus(WithdrawStatus::inProgress); }, "multiStatus", "1,2"},
        {[&] { c.changeFilterTypeAndTime(WithdrawType::chain, month); }, "type", 0},
        {[&] { c.changeFilterTypeAndTime(WithdrawType::internal, month); }, "type", 1},
        {[&] { c.changeFilterCurrency("usdt"); }, "currency", "usdt"},
    };
    for (const Case& k : cases) {
        k.change();
        // A filter change starts its reload without handing back a task, so the test waits for the
        // query to show up instead of awaiting it. The key is printed because the cases share this
        // line.
        ASSERT_TRUE(waitFor([&] { return fake.calls.last().query.value(k.key) == k.value; })) << k.key;
    }
    EXPECT_EQ(c.filterStatus(), WithdrawStatus::inProgress);
    EXPECT_EQ(c.filterType(), WithdrawType::internal);
    EXPECT_EQ(c.filterDateRange().startTime, month.startTime);
    EXPECT_EQ(c.filterCurrency(), "usdt");
    c.changeFilterCurrency("");
    ASSERT_TRUE(waitFor([&] { return !fake.calls.last().query.contains("currency"); }));
    EXPECT_EQ(c.filters().first().toMap().value("label").toString().toStdString(), "All Assets");
    // The raw "1234.5000" is shown as money going out: a minus sign, grouped thousands and no
    // trailing zeros. Row 0 is the one the fake gives status 0, hence the review text below.
    EXPECT_EQ(row(c, 0).value("amount").toString().toStdString(), "-1,234.5");
    EXPECT_EQ(row(c, 0).value("status").toString().toStdString(), "Under Review");
}

// Pure mappings, so no fixture and no fake are needed. The all status has no code, which is how it
// leaves the status unfiltered.
TEST(DepositStatusFilter, EachStatusSendsItsCodeUnderItsName)
{
    const struct
    {
        DepositStatus status;
        std::optional<int> code;
        const char* name;
    } table[] = {{DepositStatus::all, std::nullopt, "all"},
                 {DepositStatus::pending, 2, "status_in_progress"},
                 {DepositStatus::done, 3, "status_done"}};
    for (const auto& t : table) {
        EXPECT_EQ(deposit_status::code(t.status), t.code) << t.name;
        // The expected name is looked up by key instead of being written out, so the check holds
        // in whatever language is active.
        EXPECT_EQ(deposit_status::displayName(t.status), LtRuntime::textByKey(t.name)) << t.name;
    }
}

TEST_F(FundRecordControllersTest, NumberedPagesStopAtTheTotalAndAppendOnlyTheNextPage)
{
    WithdrawHistoryController c;
    await(c.loadPage(true));
    ASSERT_EQ(rowCount(c), 20);

    // The last row is built twice while its page loads: one request.
    fake.delays = {500};
    // Row 19 is the last of the 20 loaded, and building it is what asks for the next page.
    c.onRowBuilt(19);
    c.onRowBuilt(19);
    // Checked without letting time pass: the first call sends its request at once, and the second
    // finds it in flight. That makes two with the first page.
    EXPECT_EQ(fake.calls.size(), 2);
    EXPECT_EQ(fake.calls.last().query.value("page"), 2);
    EXPECT_FALSE(fake.calls.last().query.value("overlay").toBool());
    advance(500);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 40; }));

    c.onRowBuilt(39);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 45; }));
    EXPECT_EQ(fake.calls.last().query.value("page"), 3);
    // 45 rows are held and the total is 45, so reaching the last row must not ask for page 4.
    c.onRowBuilt(44);
    EXPECT_EQ(fake.calls.size(), 3) << "nothing after the total";

    // A failed next page keeps the list and is asked again.
    await(c.loadWithdrawList(true));
    // The reload above brought the list back to its first 20 rows, so row 19 is the last one again
    // and asks for page 2.
    fake.fail = true;
    c.onRowBuilt(19);
    // The in-flight mark has to be cleared after a failure too. If it stayed set, the retry below
    // would be taken for a repeat and never sent.
    ASSERT_TRUE(waitFor([&] { return !c.nextPageInFlight(); }));
    EXPECT_EQ(rowCount(c), 20);
    fake.fail = false;
    // The retry must ask for the same page. Had the failed attempt moved the page number on, rows
    // 20 to 39 would be missing from the list.
    c.onRowBuilt(19);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 40; }));
}

TEST_F(FundRecordControllersTest, ALateFirstPageOfOlderFiltersAndALateNextPageAfterAReloadAreDropped)
{
    WithdrawHistoryController c;
    // The first delay goes to the success filter and the second to the all filter, so the newer
    // request is answered 900 ms before the older one.
    fake.delays = {1000, 100};
    c.changeFilterStatus(WithdrawStatus::success); // answers late
    c.changeFilterStatus(WithdrawStatus::all);     // answers first
    fake.total = 3;
    // Only the newer request is due now. The fake sizes its answer when the wait ends, so this one
    // has 3 rows.
    advance(100);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 3; }));
    // Set back before the older request answers. Its page would have 20 rows, so a count still at
    // 3 proves that it was not applied.
    fake.total = 45;
    advance(1000);
    // Makes sure the late answer has really arrived; otherwise the row count below would pass
    // simply because the request was still waiting.
    ASSERT_TRUE(waitFor([&] { return fake.completed == fake.calls.size(); }));
    EXPECT_EQ(rowCount(c), 3) << "the superseded answer is dropped";

    await(c.loadPage(true));
    ASSERT_EQ(rowCount(c), 20);
    // One delay for two requests: page 2 takes it, and the reload that follows finds the queue
    // empty and answers first.
    fake.delays = {1000};
    c.onRowBuilt(19);
    await(c.loadPage(true)); // a reload while page 2 is on its way
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return fake.completed == fake.calls.size(); }));
    // Had the late page 2 been appended to the reloaded list, the count would be 40.
    EXPECT_EQ(rowCount(c), 20) << "the next page of the older list is not appended";
}

TEST_F(FundRecordControllersTest, CursorPagesSendTheLastIdAndAppendOnce)
{
    TransferHistoryController c;
    await(c.loadPage(true));
    ASSERT_EQ(rowCount(c), 20);
    EXPECT_FALSE(fake.calls.first().query.contains("fromId"));
    EXPECT_TRUE(fake.calls.first().query.value("overlay").toBool());

    fake.delays = {300};
    c.onRowBuilt(19);
    c.onRowBuilt(19);
    EXPECT_EQ(fake.calls.size(), 2);
    // The cursor is the id of the last row held, not a row count: 20 rows with ids 0 to 19 send
    // "19".
    EXPECT_EQ(fake.calls.last().query.value("fromId"), "19");
    EXPECT_FALSE(fake.calls.last().query.value("overlay").toBool());
    advance(300);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 40; }));
    c.onRowBuilt(39);
    ASSERT_TRUE(waitFor([&] { return rowCount(c) == 45; }));
    c.onRowBuilt(44);
    // The three requests are the first page and those after ids 19 and 39. The last of them
    // answered without a next page.
    EXPECT_EQ(fake.calls.size(), 3) << "hasNext false ends the paging";

    EXPECT_EQ(row(c, 0).value("from").toString(), LtRuntime::textByKey("asset_spot_account"));
    EXPECT_EQ(row(c, 1).value("from").toString().toStdString(), "") << "an earn account has no label";
    EXPECT_EQ(row(c, 0).value("to").toString(), "Card " + LtRuntime::textByKey("account")) << "before the card list";
    // The transfer leaves SPOT for VISA, so the amount has a minus sign. The digits are grouped
    // and the trailing zero is cut.
    EXPECT_EQ(row(c, 0).value("amount").toString().toStdString(), "-1,234,567.5 USDT");
}

TEST_F(FundRecordControllersTest, ATransferWithACardNamesTheCardByTheCardOwnersList)
{
    // Stands in for the owner of the cards and offers a single one, VC-1. The label takes the last
    // four digits of its masked number.
    struct Cards : TransferAccountProvider
    {
        TransferAccountKind kind() const override { return TransferAccountKind::physicalCard; }
        QCoro::Task<std::optional<QList<TransferBalance>>> balances() override { co_return std::nullopt; }
        QCoro::Task<std::optional<QList<TransferCard>>> checkedTransferTargets() override
        {
            // Both flags are false on purpose: a record of the past must still name its card,
            // whatever the card can do now.
            co_return QList<TransferCard>{TransferCard{"VC-1", "5312 **** **** 4821", false, false}};
        }
    };
    const QString label = "Card " + LtRuntime::textByKey("account");
    TransferHistoryController c;
    await(c.getKYCCheck());
    EXPECT_EQ(c.accountLabel("VISA", "VC-1"), label) << "no card owner: no digits";
    TransferAccountProvider::setProvider(TransferAccountKind::physicalCard, new Cards());
    // Asked again now that a provider is set; the first check ran without one and left the label
    // without digits.
    await(c.getKYCCheck());
    EXPECT_EQ(c.accountLabel("VISA", "VC-1"), label + "4821") << "a card that can no longer move funds keeps its name";
    // An id missing from the card list falls back to the plain label instead of borrowing another
    // card's digits.
    EXPECT_EQ(c.accountLabel("VISA", "VC-2"), label);
    // The card id counts for card accounts alone; a SPOT account keeps its own name even when the
    // record carries one.
    EXPECT_EQ(c.accountLabel("SPOT", "VC-1"), LtRuntime::textByKey("asset_spot_account"));
}

TEST_F(FundRecordControllersTest, ATransferCarriesTheSignOfItsDirectionForTheSpotAccount)
{
    fake.cursorTotal = 0;
    TransferHistoryController c;
    // Into SPOT is plus and out of it is minus, while FUTURES_U to INVEST has no sign. EARN to
    // FUTURES_U is a minus although SPOT is not named in it, so the sign cannot be had by
    // comparing both ends with SPOT alone.
    const struct
    {
        const char* from;
        const char* to;
        const char* amount;
    } cases[] = {{"FUTURES_U", "SPOT", "+250 USDT"},  {"SPOT", "FUTURES_U", "-250 USDT"}, {"INVEST", "SPOT", "+250 USDT"},
                 {"SPOT", "VISA", "-250 USDT"},       {"FUTURES_U", "INVEST", "250 USDT"}, {"EARN", "FUTURES_U", "-250 USDT"}};
    for (const auto& k : cases) {
        const TransferHistory h = TransferHistory::fromJson(
            QJsonObject{{"bizType", k.from}, {"toBizType", k.to}, {"amount", "250"}, {"currency", "usdt"}});
        // directionSign gives the sign alone, empty when there is none, so the test adds the
        // amount text itself.
        EXPECT_EQ((TransferHistoryController::directionSign(h) + "250 USDT").toStdString(), k.amount) << k.from << ">" << k.to;
    }
}

TEST_F(FundRecordControllersTest, HeaderReloadsEachTimeItBecomesFullyVisible)
{
    TransferHistoryController c;
    // Half visible is not enough: the load waits for a fraction of 1.
    c.onHeaderVisibility(0.5);
    EXPECT_TRUE(fake.calls.isEmpty());
    c.onHeaderVisibility(1);
    // Repeating full visibility is not a new appearance. Without that rule a view that reports the
    // same value twice would load the list twice.
    c.onHeaderVisibility(1);
    ASSERT_TRUE(waitFor([&] { return fake.calls.size() == 1; }));
    // Leaving full view arms the reload again, so the next return to 1 sends a second request.
    c.onHeaderVisibility(0);
    c.onHeaderVisibility(1);
    ASSERT_TRUE(waitFor([&] { return fake.calls.size() == 2; }));
}

TEST_F(FundRecordControllersTest, TradeAndBillListsQueryTheirFiltersAndNameTheirRows)
{
    TradeHistoryController trades;
    await(trades.loadPage(true));
    EXPECT_FALSE(fake.calls.last().query.contains("symbol") || fake.calls.last().query.contains("orderSide"));
    trades.changeFilterSideAndTime(QString("SELL"), lastThirtyDays());
    ASSERT_TRUE(waitFor([&] { return fake.calls.last().query.value("orderSide") == "SELL"; }));
    trades.changeFilterSymbol("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return fake.calls.last().query.value("symbol") == "btc_usdt"; }));
    // The chip turns the symbol as sent, btc_usdt, into the pair as users read it.
    EXPECT_EQ(trades.filters().first().toMap().value("label").toString().toStdString(), "BTC/USDT");
    const QVariantMap fill = row(trades, 0);
    EXPECT_EQ(fill.value("pair").toString().toStdString(), "BTC/USDT");
    EXPECT_EQ(fill.value("side").toString(), LtRuntime::textByKey("trade_side_sell"));
    // Each entry of lines is a label followed by its value. Entry 3 is the quote amount with its
    // currency, grouped and without trailing zeros; entry 4 is the maker or taker role.
    EXPECT_EQ(fill.value("lines").toList().at(3).toList().at(1).toString().toStdString(), "1,234,567.89 USDT");
    EXPECT_EQ(fill.value("lines").toList().at(4).toList().at(1).toString(), LtRuntime::textByKey("taker"));

    OtherHistoryController other;
    await(other.loadBillList());
    EXPECT_TRUE(fake.calls.last().query.value("overlay").toBool());
    EXPECT_FALSE(fake.calls.last().query.contains("fromId"));
    ASSERT_TRUE(other.billList() && other.billList()->items);
    EXPECT_EQ(other.billList()->items->size(), 2);
    EXPECT_EQ(other.filterBillType(), SpotBillType::other);
    const qsizetype sentBills = fake.calls.size();
    // b1 is the first of the two bills held, so a page after it would repeat b2. The request is
    // sent all the same, and its answer is judged against the end of the list.
    await(other.loadBillList(QString("b1")));
    ASSERT_EQ(fake.calls.size(), sentBills + 1) << "a page after a bill that is not the last is still asked for";
    EXPECT_EQ(fake.calls.last().query.value("fromId"), "b1");
    EXPECT_FALSE(fake.calls.last().query.value("overlay").toBool());
    EXPECT_EQ(other.billList()->items->size(), 2) << "its answer would not continue the list: dropped";
    EXPECT_EQ(fake.calls.last().query.value("types"), spot_bill_type::typeParam(SpotBillType::other));
    EXPECT_EQ(fake.calls.last().query.value("limit"), 20);
    EXPECT_EQ(row(other, 0).value("title").toString().toStdString(), "USDT");
    // This list puts two spaces between amount and currency and keeps the amount's own digits,
    // unlike the event contract rows below, which show two decimals.
    EXPECT_EQ(row(other, 0).value("amount").toString().toStdString(), "+20  USDT");
    // The status text is derived from the bill's remark code, not from its type.
    EXPECT_EQ(row(other, 0).value("status").toString().toStdString(), "Claim Red Packet");
    EXPECT_EQ(fake.calls.last().query.value("currency"), "") << "all currencies are asked as the empty text";
    const int otherCalls = int(fake.calls.size());
    other.changeFilterCurrency("");
    other.changeFilterTime(lastThirtyDays());
    EXPECT_EQ(fake.calls.size(), otherCalls) << "a filter that did not change reloads nothing";
    other.changeFilterCurrency("btc");
    ASSERT_TRUE(waitFor([&] { return fake.calls.last().query.value("currency") == "btc"; }));
    EXPECT_EQ(other.filterCurrency(), "btc");
    EXPECT_EQ(other.filterDateRange().startTime, lastThirtyDays().startTime);

    EventContractFundRecordController events;
    await(events.loadPage(true));
    // This tab asks for a fixed currency and for pages of 10, where the other bills tab asks for
    // 20.
    EXPECT_EQ(fake.calls.last().query.value("currency"), "USDT");
    EXPECT_EQ(fake.calls.last().query.value("limit"), 10);
    EXPECT_EQ(row(events, 1).value("title").toString().toStdString(), "Event contract expenditure");
    EXPECT_EQ(row(events, 1).value("amount").toString().toStdString(), "-5.00 USDT");
    EXPECT_EQ(row(events, 1).value("timeRole").toString(), "textSecondary");
    const int before = int(fake.calls.size());
    events.selectBillTypeFilter(EventContractFundTypeFilter::all);
    EXPECT_EQ(fake.calls.size(), before) << "the same type again asks nothing";
    events.selectBillTypeFilter(EventContractFundTypeFilter::bonus);
    // The bonus filter narrows the query to a single bill type, sent by its name.
    ASSERT_TRUE(waitFor([&] { return fake.calls.last().query.value("types") == "EVENT_CONTRACT_SETTLE_WIN_USER"; }));
}

TEST(EventContractFundRecordRows, AmountsAreCutToTwoDecimalsWithTheBillsCurrency)
{
    struct Case
    {
        const char* side;
        const char* amount;
        const char* currency;
        const char* shown;
    };
    // 1234.567 becomes 1,234.56, where rounding would give 1,234.57. In the same way 0.019 becomes
    // 0.01, not 0.02. Text that is not a number counts as zero, so a bad amount still gives a
    // complete row.
    const Case cases[] = {
        {"ADD", "1234.567", "usdt", "+1,234.56 USDT"}, // cut, never rounded up
        {"SUB", "5", "usdt", "-5.00 USDT"},
        {"SUB", "-0.019", "usdt", "-0.01 USDT"}, // the side gives the sign, not the amount's own
        {"ADD", "", "btc", "+0.00 BTC"},         // an empty amount counts as 0
        {"ADD", "abc", nullptr, "+0.00 "},       // no currency: nothing after the space
        {"ADD", "9876543.219", "eth", "+9,876,543.21 ETH"},
    };
    for (const Case& c : cases) {
        QJsonObject o{{"side", c.side}, {"amount", c.amount}};
        // The key is left out of the record altogether when there is no currency, to test a bill
        // without that field.
        if (c.currency)
            o.insert("currency", c.currency);
        EXPECT_EQ(EventContractFundRecordController::amountText(SpotBill::fromJson(o)).toStdString(), c.shown)
            << c.amount;
    }
}

TEST_F(FundRecordControllersTest, TabParameterPicksTheTabAndThePageOwnsItsControllers)
{
    // The match is case-sensitive: "withdraw" opens tab 1, while "Withdraw" is unknown and falls
    // back to tab 0 like any other unknown name.
    const std::pair<const char*, int> cases[] = {{"", 0},     {"Withdraw", 0}, {"withdraw", 1}, {"eventContract", 3},
                                                 {"otcThird", 5}, {"other", 6},   {"nonsense", 0}};
    for (const auto& [tab, index] : cases)
        EXPECT_EQ(FundRecordController::tabIndexOf(tab), index) << tab;
    {
        // Without the purchase feature the page still makes its own tabs; the purchase tab's page makes its list.
        FundRecordController page;
        // Constructing the page registers its tabs' controllers, and the braces around it end its
        // life, so that the next page starts afresh.
        EXPECT_TRUE(Get::isRegistered<TransferHistoryController>());
        EXPECT_FALSE(Get::isRegistered<OtcOrderListController>());
    }
    // Has to stand between the two blocks: the page above must be built without the feature and
    // the one below with it.
    installOtcFeature();
    {
        FundRecordController page;
        EXPECT_TRUE(Get::isRegistered<DepositHistoryController>());
        EXPECT_TRUE(Get::isRegistered<OtcOrderListController>());
        EXPECT_TRUE(Get::isRegistered<OtherHistoryController>());
        // The label is joined from two texts, the kind and the word for records, so both keys have
        // to exist.
        EXPECT_EQ(page.tabLabels().at(5), LtRuntime::textByKey("asset_bill_type_buy_coin") + LtRuntime::textByKey("records"));
    }
    // The page is gone by now and has taken its controllers with it. One left registered would
    // carry its old filters and rows into the next opening of the page.
    EXPECT_FALSE(Get::isRegistered<DepositHistoryController>());
    EXPECT_FALSE(Get::isRegistered<OtcOrderListController>());
    EXPECT_FALSE(Get::isRegistered<TradeHistoryController>());
}

TEST_F(FundRecordControllersTest, WithdrawalDetailRowsPerKindAndStatus)
{
    WithdrawDetailController d;
    // Replaces the record on the same controller, so each case also shows that nothing of the
    // previous record remains in its rows.
    const auto set = [&](const char* json) {
        d.setRecord(WithdrawHistory::fromJson(QJsonDocument::fromJson(json).object()));
    };
    set(R"({"type":1,"status":3,"accountType":2,"countryCode":"44","address":"7700900","currency":"usdt"})");
    QList<DetailInfoModel> rows = d.detailRows();
    // An internal withdrawal has 5 rows, fewer than an on-chain one. Its recipient is a phone
    // number here, shown as the country code after a plus, a space and the number.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(2).value, LtRuntime::textByKey("withdraw_account_phone_num"));
    EXPECT_EQ(rows.at(3).value, "+44 7700900");
    EXPECT_TRUE(rows.at(3).copyable);
    EXPECT_FALSE(d.canCancel());

    set(R"({"type":0,"status":0,"chain":"TRC20","address":"T1","memo":"","fee":"1","currency":"usdt"})");
    rows = d.detailRows();
    ASSERT_EQ(rows.size(), 7) << "no Tag row without a memo";
    // There is no transaction hash yet, so the row shows a placeholder, which must not be offered
    // for copying.
    EXPECT_EQ(rows.at(5).value, "--");
    EXPECT_FALSE(rows.at(5).copyable);
    // Status 0 is the one that can be cancelled here; the records with status 3 and 4 in this test
    // cannot.
    EXPECT_TRUE(d.canCancel());

    // Done: the Send Time row shows the record's own time, the review time, as its list row does.
    set(R"({"type":0,"status":3,"chain":"TRC20","address":"T1","createdTimes":1700000000000,"auditTimes":1700003600000})");
    rows = d.detailRows();
    EXPECT_EQ(rows.last().label, LtRuntime::textByKey("withdraw_send_time"));
    // The two times are an hour apart, 3,600,000 ms, so showing the creation time instead would
    // fail the check.
    EXPECT_EQ(rows.last().value, IntExtension::formatDate(1700003600000));
    EXPECT_EQ(WithdrawHistory::fromJson(QJsonDocument::fromJson(R"({"status":3,"createdTimes":1700000000000,
        "auditTimes":1700003600000})").object()).displayTime(), IntExtension::formatDate(1700003600000));

    set(R"({"type":5,"status":4,"memo":"77","transactionId":"abc","completeTradeLink":"https://x/tx/abc"})");
    rows = d.detailRows();
    // The memo adds the Tag row to the 7 of an on-chain record. It stands at index 4 and moves the
    // rows after it down by one, so the hash is at 6 here and at 5 without a memo.
    ASSERT_EQ(rows.size(), 8);
    // Type 5 is not one of the known kinds, and its row then reads "All" instead of staying empty.
    EXPECT_EQ(rows.at(1).value, "All");
    EXPECT_EQ(rows.at(4).label, "Tag");
    EXPECT_EQ(rows.at(6).link, "https://x/tx/abc");
    EXPECT_FALSE(d.canCancel());
}

TEST_F(FundRecordControllersTest, DepositDetailRowsPerTypeAndSource)
{
    FundRecordDetailController d;
    const auto rowsOf = [&](const char* json) {
        // Unlike the withdrawal detail, this controller takes the record as a plain map, so a
        // field absent from the JSON is simply missing from it.
        d.setRecord(QJsonDocument::fromJson(json).object().toVariantMap());
        QStringList out;
        // Folds each row into one text, such as "TxID=abc[copy][link]", so that a single
        // comparison covers the order, the label, the value and both flags.
        for (const DetailInfoModel& m : d.detailRows())
            out << m.label + '=' + m.value + (m.copyable ? "[copy]" : "") + (m.link.isEmpty() ? "" : "[link]");
        return out;
    };
    // Formatted by the same function as the rows, so the expected text does not depend on the time
    // zone of the machine.
    const QString time = IntExtension::formatDate(1700000000000);
    const QString spot = account_type::getDisplayAccountName(account_type::fromString("SPOT"));
    const QString futures = account_type::getDisplayAccountName(account_type::fromString("FUTURES"));
    // The Source row appears just for records with a sourceType, and the account falls back to
    // SPOT when the record names none. A missing address reads empty and a missing hash "-", yet
    // both keep their copy mark.
    const struct
    {
        const char* json;
        QStringList rows;
    } cases[] = {
        {R"({"type":0,"status":3,"chain":"TRC20","address":"T1","transactionId":"abc",
             "completeTradeLink":"https://x/tx/abc","createdTimes":1700000000000})",
         {"Network=TRC20", "Type=On-Chain Deposit", "Status=" + LtRuntime::textByKey("transferred_in"), "Deposit Account=" + spot,
          "Address=T1[copy]", "TxID=abc[copy][link]", "Time=" + time}},
        // An empty chain and no hash read "-", and the "-" is still offered to copy.
        {R"({"type":0,"status":1,"chain":"","sourceType":1,"transferToAccount":"FUTURES","createdTimes":1700000000000})",
         {"Network=-", "Type=On-Chain Deposit", "Status=In Progress", "Deposit Account=" + futures,
          "Source=Buy crypto via third-party", "Address=[copy]", "TxID=-[copy]", "Time=" + time}},
        // Any other type, and none, is an internal transfer: no network, address or hash.
        {R"({"type":1,"status":3,"chain":"TRC20","transactionId":"abc","createdTimes":1700000000000})",
         {"Type=Internal Transfer", "Status=" + LtRuntime::textByKey("transferred_in"), "Deposit Account=" + spot, "Time=" + time}},
        {R"({"sourceType":1,"createdTimes":1700000000000})",
         {"Type=Internal Transfer", "Status=In Progress", "Deposit Account=" + spot,
          "Source=Buy crypto via third-party", "Time=" + time}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsOf(c.json), c.rows) << c.json;
}

TEST_F(FundRecordControllersTest, CurrencySheetMarksTheChosenRowAndSearchHidesAllAssets)
{
    // The sheet takes its coins from this service, so it is registered before the sheet is made
    // and filled only after the empty case has been checked.
    auto* currencies = Get::put(new CurrencyService(), {}, true);
    SelectCurrencyController sheet;
    // Without coins even the All Assets row is left out; otherwise the list would never count as
    // empty.
    EXPECT_TRUE(sheet.rows().isEmpty()) << "no coins yet: No Data Available";
    QList<TokenModel> tokens;
    for (const char* c : {"btc", "usdt"}) {
        TokenModel t;
        t.id = tokens.size() + 1;
        t.currency = QString::fromLatin1(c);
        t.displayName = QString::fromLatin1(c).toUpper();
        tokens << t;
    }
    currencies->setTokenList(tokens);

    QVariantList rows = sheet.rows();
    // All Assets plus the two coins. With no currency chosen yet, the first row has the mark.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.first().toMap().value("name").toString(), LtRuntime::textByKey("asset_all_currency"));
    EXPECT_TRUE(rows.first().toMap().value("selected").toBool());
    sheet.setCurrency("btc");
    rows = sheet.rows();
    // Choosing a coin has to move the mark, not add one, so both the old and the new row are
    // checked.
    EXPECT_FALSE(rows.first().toMap().value("selected").toBool());
    EXPECT_TRUE(rows.at(1).toMap().value("selected").toBool());

    sheet.setSearchText(" us ");
    rows = sheet.rows();
    // The spaces around the input are ignored and "us" is found inside usdt but not in btc.
    ASSERT_EQ(rows.size(), 1) << "a search hides All Assets";
    EXPECT_EQ(rows.first().toMap().value("currency"), "usdt");
    // The trimmed input at once, the input as typed once 300 ms pass without a change.
    sheet.setSearchText(" b");
    EXPECT_EQ(sheet.searchText(), "b");
    advance(SelectCurrencyController::searchDebounceMs);
    EXPECT_EQ(sheet.searchText(), " b");
    // The clear button drops what was pending.
    sheet.setSearchText(" b ");
    // Clearing has to cancel the pending update as well. If it still ran, the text " b " would
    // come back after the debounce time and filter the list again.
    sheet.clearSearch();
    advance(SelectCurrencyController::searchDebounceMs);
    EXPECT_EQ(sheet.searchText(), "");
    EXPECT_EQ(sheet.rows().size(), 3);
    sheet.setSearchText("zzz");
    // A search without a match gives an empty list too, so All Assets does not come back as a last
    // resort.
    EXPECT_TRUE(sheet.rows().isEmpty());
}
