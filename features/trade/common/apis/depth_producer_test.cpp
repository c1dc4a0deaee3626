#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/decimal_fixture_test.h"
#include "tests/support/virtual_time.h"

#include <QTest>
#include <gtest/gtest.h>

class DepthProducerTestAccess
{
public:
    static void deliver(DepthProducer& p, quint64 seq, const DepthComputeResp& r) { p._deliver(seq, r); }
};

namespace {

using test_decimal::d;

DepthBook book(qint64 first, qint64 last, std::initializer_list<std::pair<const char*, const char*>> bids = {},
               std::initializer_list<std::pair<const char*, const char*>> asks = {})
{
    DepthBook b;
    b.symbol = QStringLiteral("btc_usdt");
    b.firstUpdateId = first;
    b.lastUpdateId = last;
    for (const auto& [p, q] : bids)
        b.bids[d(p)] = d(q);
    for (const auto& [p, q] : asks)
        b.asks[d(p)] = d(q);
    return b;
}

struct Recorder : DepthListener
{
    QList<QList<DepthItem>> asks, bids;
    QList<QList<DepthItemModel>> askModels, bidModels;
    void didReceiveDepthData(const QList<DepthItem>& a, const QList<DepthItem>& b, const QString&) override
    {
        asks << a;
        bids << b;
    }
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& b, const QList<DepthItemModel>& a) override
    {
        bidModels << b;
        askModels << a;
    }
};

class DepthProducerTest : public ::testing::Test
{
protected:
    std::unique_ptr<DepthProducer> make(bool formatted = false, bool synchronous = true)
    {
        DepthProducer::Options o;
        o.synchronous = synchronous;
        o.needFormatted = formatted;
        o.getPricePrecision = [] { return std::optional<int>(2); };
        o.getAmountPrecision = [] { return std::optional<int>(3); };
        o.onError = [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
        auto p = std::make_unique<DepthProducer>(o);
        p->listener = &rec;
        p->changeSymbol(QStringLiteral("btc_usdt"));
        return p;
    }
    ScopedVirtualClock clock;
    Recorder rec;
    QStringList errors;
};

TEST_F(DepthProducerTest, SnapshotMergesWithTheUpdatesThatWaited)
{
    struct Case
    {
        const char* name;
        qint64 snapshotId;
        QList<std::pair<qint64, qint64>> pending;
        qint64 bookId; // 0: no book
        int pendingAfter;
        bool staleError;
    } cases[] = {
        {"continues", 10, {{11, 12}, {13, 15}}, 15, 0, false},
        {"newer than all", 20, {{11, 12}, {13, 15}}, 20, 0, false},
        {"straddles", 12, {{11, 13}, {14, 15}}, 15, 0, false},
        {"older than all", 5, {{11, 12}, {13, 15}}, 0, 2, true},
        {"nothing waits", 10, {}, 10, 0, false},
        {"as new as the last", 15, {{11, 12}, {13, 15}}, 15, 0, false},
    };
    for (const auto& c : cases) {
        errors.clear();
        auto p = make();
        for (const auto& [f, l] : c.pending)
            p->wsDataCome(book(f, l, {{"100", "1"}}));
        p->historyCome(book(0, c.snapshotId, {{"99", "2"}}, {{"101", "1"}}));
        EXPECT_EQ(p->book() ? p->book()->lastUpdateId : 0, c.bookId) << c.name;
        EXPECT_EQ(p->pending().size(), c.pendingAfter) << c.name;
        EXPECT_EQ(!errors.isEmpty(), c.staleError) << c.name;
    }
}

TEST_F(DepthProducerTest, UpdatesContinueTheBookOrDropItOnAGap)
{
    auto p = make();
    p->historyCome(book(0, 10, {{"99", "1"}}, {{"101", "1"}}));
    // The first update after a snapshot continues it.
    EXPECT_NO_THROW(p->wsDataCome(book(11, 12, {{"99", "0"}, {"98", "3"}})));
    EXPECT_EQ(p->book()->bids.size(), 1u);
    EXPECT_EQ(p->book()->bids.begin()->first, d("98"));
    // Already in the book: ignored, no gap.
    EXPECT_NO_THROW(p->wsDataCome(book(9, 12, {{"50", "1"}})));
    EXPECT_EQ(p->book()->bids.size(), 1u);
    EXPECT_THROW(p->wsDataCome(book(20, 21)), DepthContinuousException);
    EXPECT_FALSE(p->book().has_value());
    EXPECT_EQ(p->pending().size(), 1);
    // Another symbol's update empties the waiting list.
    DepthBook other = book(22, 22);
    other.symbol = QStringLiteral("eth_usdt");
    p->wsDataCome(other);
    EXPECT_TRUE(p->pending().isEmpty());
}

TEST_F(DepthProducerTest, TrimsOnlyTheExcessFarthestFromTheBest)
{
    DepthBook b = book(0, 1);
    for (int i = 1; i <= 1005; ++i) {
        b.bids[Decimal(i)] = Decimal(1);
        b.asks[Decimal(2000 + i)] = Decimal(1);
    }
    b.trim(1000);
    EXPECT_EQ(b.bids.size(), 1000u);
    EXPECT_EQ(b.asks.size(), 1000u);
    EXPECT_EQ(b.bids.rbegin()->first, Decimal(1005)); // best bid kept
    EXPECT_EQ(b.bids.begin()->first, Decimal(6));
    EXPECT_EQ(b.asks.begin()->first, Decimal(2001)); // best ask kept
    EXPECT_EQ(b.asks.rbegin()->first, Decimal(3000));
}

// Levels sort by an integer key with the exact price behind it: prices written at other scales,
// finer than the key, or beyond its range still order and match as their values do.
TEST_F(DepthProducerTest, LevelsOrderAndMatchByValueWhateverTheirDigits)
{
    const char* ascending[] = {"-1e30", "-5", "0.0000000000000000001", "0.0000000000000000002", "0.000000000000000001",
                               "1.0000000000000000000000000000000000000000001", "1.0000000000000000000000000000000000000000002",
                               "99.5", "100", "100.0000000000000000001", "123456789012345678901234.5", "1e30"};
    SpotDepth depth;
    depth.symbol = QStringLiteral("btc_usdt");
    for (const char* price : ascending) // bids come best (highest) first; the order must not matter
        depth.bids.levels.insert(depth.bids.levels.begin(), DepthLevel{d(price), d("1")});
    for (const char* price : ascending)
        depth.asks.levels.push_back(DepthLevel{d(price), d("1")});
    depth.asks.levels.push_back(DepthLevel{d("50"), d("1")}); // out of order
    const DepthBook b = DepthBook::fromSpotDepth(depth);
    ASSERT_EQ(b.bids.size(), std::size(ascending));
    ASSERT_EQ(b.asks.size(), std::size(ascending) + 1);
    size_t i = 0;
    for (const auto& [price, qty] : b.bids)
        EXPECT_EQ(price.toStdString(), d(ascending[i++]).toStdString());
    for (auto it = b.asks.begin(); std::next(it) != b.asks.end(); ++it)
        EXPECT_LT(it->first, std::next(it)->first);

    DepthBook book = b;
    DepthBook update;
    update.bidChanges = {DepthLevel{d("100.000"), d("7")}, DepthLevel{d("99.50"), d("0")},
                         DepthLevel{d("1.00000000000000000000000000000000000000000015"), d("3")}};
    book.combine(update);
    EXPECT_EQ(book.bids.at(d("100")), d("7")) << "the same price at another scale is the same level";
    EXPECT_FALSE(book.bids.contains(d("99.5")));
    EXPECT_EQ(book.bids.size(), std::size(ascending)); // one removed, one added between two close neighbours
    EXPECT_EQ(book.bids.at(d("1.00000000000000000000000000000000000000000015")), d("3"));
}

TEST_F(DepthProducerTest, BucketsByStepAndFlagsCrossedBooks)
{
    auto p = make();
    p->changeDepthStp(QStringLiteral("10"));
    p->historyCome(book(0, 1, {{"101.5", "1"}, {"109", "2"}}, {{"111", "3"}, {"119.9", "4"}}));
    ASSERT_EQ(rec.bids.size(), 1);
    ASSERT_EQ(rec.bids.last().size(), 1);
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].price, 100);
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].amount, 3);
    ASSERT_EQ(rec.asks.last().size(), 1);
    EXPECT_DOUBLE_EQ(rec.asks.last()[0].price, 120);
    EXPECT_DOUBLE_EQ(rec.asks.last()[0].total, 7);
    EXPECT_EQ(depthBucketPrice(false, QStringLiteral("0.5"), d("1.27")), d("1.2"));
    EXPECT_EQ(depthBucketPrice(true, QStringLiteral("0.01"), d("1.271")), d("1.28"));
    EXPECT_EQ(depthBucketPrice(true, std::nullopt, d("1.271")), d("1.271"));
    EXPECT_TRUE(errors.isEmpty());

    // Equal after bucketing is not crossed; a strictly lower ask is.
    p->changeSymbol(QStringLiteral("x"));
    p->changeSymbol(QStringLiteral("btc_usdt"));
    p->historyCome(book(0, 1, {{"101", "1"}}, {{"99", "1"}}));
    EXPECT_EQ(rec.bids.size(), 2) << "an ask of 99 buckets up to 100, a bid of 101 down to 100";
    p->changeDepthStp(QStringLiteral("1"));
    clock.advance(DepthProducer::throttleMs); // inside the snapshot's window: drawn by the trailing run
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(p->book().has_value());
}

TEST_F(DepthProducerTest, ThrottleEndsWithTheLastUpdateDrawn)
{
    auto p = make();
    p->historyCome(book(0, 10, {{"99", "1"}}, {{"101", "1"}}));
    const int afterSnapshot = p->computations();
    EXPECT_EQ(afterSnapshot, 1) << "a snapshot is drawn at once";
    // The snapshot opened a window: the updates right behind it wait for one trailing run.
    p->wsDataCome(book(11, 11, {{"99", "2"}}));
    p->wsDataCome(book(12, 12, {{"99", "3"}}));
    EXPECT_EQ(p->computations(), afterSnapshot);
    clock.advance(DepthProducer::throttleMs);
    EXPECT_EQ(p->computations(), afterSnapshot + 1);
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].amount, 3);
    clock.advance(DepthProducer::throttleMs * 2);

    p->wsDataCome(book(13, 13, {{"99", "4"}}));
    p->wsDataCome(book(14, 14, {{"99", "5"}}));
    p->wsDataCome(book(15, 15, {{"99", "6"}}));
    EXPECT_EQ(p->computations(), afterSnapshot + 2); // the first after a quiet spell passes at once
    clock.advance(DepthProducer::throttleMs);
    EXPECT_EQ(p->computations(), afterSnapshot + 3); // one trailing run for the rest
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].amount, 6);
    clock.advance(DepthProducer::throttleMs * 3);
    EXPECT_EQ(p->computations(), afterSnapshot + 3);
}

// The snapshot's id becomes the id the next update must continue. Keeping the id of the last update
// received instead would re-apply changes the snapshot already holds over its newer levels, and after
// a snapshot with nothing waiting would treat the very next update as a gap.
TEST_F(DepthProducerTest, TheSnapshotsIdIsWhereTheUpdatesContinue)
{
    auto p = make();
    p->wsDataCome(book(11, 12, {{"100", "1"}}));
    p->historyCome(book(0, 20, {{"100", "5"}}, {{"101", "1"}}));
    EXPECT_EQ(p->lastUpdateId(), 20);
    // Sent before the snapshot was taken, delivered after it: already in the book.
    EXPECT_NO_THROW(p->wsDataCome(book(13, 15, {{"100", "2"}})));
    EXPECT_EQ(p->book()->bids.at(d("100")), d("5")) << "an older change never replaces a newer level";
    EXPECT_NO_THROW(p->wsDataCome(book(16, 21, {{"100", "7"}})));
    EXPECT_EQ(p->book()->bids.at(d("100")), d("7")) << "an update reaching past the snapshot is merged";
    EXPECT_EQ(p->lastUpdateId(), 21);

    auto q = make();
    q->historyCome(book(0, 10, {{"99", "1"}}, {{"101", "1"}}));
    EXPECT_NO_THROW(q->wsDataCome(book(11, 11, {{"99", "2"}})));
    ASSERT_TRUE(q->book().has_value()) << "the first update after a lone snapshot continues it";
    EXPECT_EQ(q->book()->bids.at(d("99")), d("2"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DepthProducerTest, AnOlderResultNeverReplacesANewerOne)
{
    auto p = make();
    DepthComputeResp newer;
    newer.symbol = QStringLiteral("btc_usdt");
    newer.bids = {DepthItem{100, 2, 2, DepthType::bid, false}};
    DepthComputeResp older = newer;
    older.bids[0].amount = 1;
    DepthProducerTestAccess::deliver(*p, 5, newer);
    DepthProducerTestAccess::deliver(*p, 4, older);
    ASSERT_EQ(rec.bids.size(), 1);
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].amount, 2);
}

TEST_F(DepthProducerTest, FormatsRowsWhenAsked)
{
    auto plain = make(false);
    plain->historyCome(book(0, 1, {{"99.5", "1.25"}}, {{"100.5", "2500"}}));
    EXPECT_TRUE(rec.bidModels.isEmpty());

    auto p = make(true);
    p->historyCome(book(0, 1, {{"1234.5", "1.25"}}, {{"1300", "2500"}}));
    ASSERT_EQ(rec.askModels.size(), 1);
    EXPECT_EQ(rec.bidModels.last()[0].price, QStringLiteral("1,234.50"));
    EXPECT_EQ(rec.bidModels.last()[0].amount, QStringLiteral("1.250"));
    EXPECT_EQ(rec.askModels.last()[0].amountAbbr, QStringLiteral("2.5K"));
    EXPECT_DOUBLE_EQ(rec.askModels.last()[0].ratio, 1.0);
    EXPECT_DOUBLE_EQ(rec.bidModels.last()[0].ratio, 1.25 / 2500);
}

// Rows are written out only while a list shows them: updates meanwhile cost no formatting, and turned on,
// the held book's rows come before the call returns, even from a producer that aggregates in a worker.
TEST_F(DepthProducerTest, FormatsRowsOnlyWhileWantedAndTheHeldBookAtOnceWhenTurnedOn)
{
    auto p = make(false, false);
    p->historyCome(book(0, 1, {{"99.5", "1"}}, {{"100.5", "2"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.bids.size() == 1; }));
    EXPECT_TRUE(rec.bidModels.isEmpty());

    p->setNeedFormatted(true);
    ASSERT_EQ(rec.bidModels.size(), 1) << "the held book's rows, before the call returns";
    EXPECT_EQ(rec.bidModels.last()[0].price, QStringLiteral("99.50"));
    EXPECT_EQ(rec.askModels.last()[0].amount, QStringLiteral("2.000"));
    p->setNeedFormatted(true);
    EXPECT_EQ(rec.bidModels.size(), 1) << "asked again, nothing new";

    p->setNeedFormatted(false);
    clock.advance(DepthProducer::throttleMs);
    p->wsDataCome(book(2, 2, {{"99.5", "3"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.bids.size() == 3; }));
    EXPECT_DOUBLE_EQ(rec.bids.last()[0].amount, 3);
    EXPECT_EQ(rec.bidModels.size(), 1) << "an update while no list shows the rows formats none";
}

TEST_F(DepthProducerTest, ABookAfterASymbolChangeStartsEmpty)
{
    auto p = make();
    p->historyCome(book(0, 1, {{"1", "1"}}));
    p->changeSymbol(QStringLiteral("eth_usdt"));
    EXPECT_FALSE(p->book().has_value());
    p->historyCome(book(0, 2, {{"1", "1"}})); // a late snapshot of the old symbol
    EXPECT_FALSE(p->book().has_value());
}

} // namespace
