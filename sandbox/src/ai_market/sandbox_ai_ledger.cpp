/*
 * Keeps one Book per user for the AI accounts and serves the products, orders, contract history,
 * balances and bills from it. A request is matched to its book by bookOf(), which creates the book
 * on first use and fills it with seedDemo() for the demo user. Orders are built by makeOrder() and
 * stay in the book after they end, with only their status changed. Profit, tier and elapsed days
 * are derived from an order's recorded daily yields, so those must be right before realizedProfit
 * is set. Handlers check everything first and then change balances and orders, with addBill()
 * keeping the record.
 */
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QDateTime>
#include <QHash>
#include <limits>
#include <QJsonDocument>
#include <QTimeZone>

namespace {

using sandbox_ai::dec;
using sandbox_ai::notOpened;

// Amounts are given as text because a double cannot hold values such as 0.45 exactly.
Decimal num(const char* text)
{
    return Decimal::fromString(text);
}

// Midnight UTC of the given time. The second modulo keeps the remainder positive for times before
// 1970: for -1 it is kDayMs - 1, so the result is -kDayMs and not 0.
qint64 dayStart(qint64 ms)
{
    return ms - ((ms % kDayMs) + kDayMs) % kDayMs;
}

// The prefix with its space is 7 characters long, so a larger size means that at least one
// character of a token follows.
bool hasBearer(const SandboxRequest& r)
{
    const QByteArray auth = r.header("Authorization");
    return auth.startsWith("Bearer ") && auth.size() > 7;
}

/// A value between 0 and 1 fixed by the inputs, so days and contracts look varied but never change.
double wobble(qint64 a, qint64 b)
{
    // The mixing is done in unsigned arithmetic, where overflow wraps around by definition; signed
    // values would make it undefined.
    quint64 x = quint64(a) * 6364136223846793005ULL + quint64(b) * 1442695040888963407ULL;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 32;
    // Gives steps of 0.0001 from 0 to 0.9999 and never 1, which contractDays() relies on when it
    // turns the value into a count.
    return double(x % 10000) / 10000.0;
}

} // namespace

// Type 0 is the flexible product without a term, type 1 a fixed term in days. Rates are
// percentages per day. The ids also rank the strategies, since an upgrade is allowed only to a
// larger id. product() hands out pointers into this list, so changing it while one is held would
// leave that pointer dangling.
SandboxAiLedger::SandboxAiLedger(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    _products = {
        {1, QStringLiteral("AI Daily"), 0, 0, num("0.3"), num("10")},
        {2, QStringLiteral("AI 30D"), 1, 30, num("0.45"), num("100")},
        {5, QStringLiteral("AI 360D"), 1, 360, num("0.6"), num("100")},
    };
}

// Gives nullptr for an unknown id, which handlers turn into an error or skip. seedDemo() uses ids
// 1 and 2 without a test, so those two products must exist.
const SandboxAiLedger::Product* SandboxAiLedger::product(int id) const
{
    for (const Product& p : _products)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Books are dropped and not refilled here; the next request creates them again from the seed.
// Pointers and references to books or orders taken earlier are invalid afterwards. Bill ids are
// not set back and go on rising.
void SandboxAiLedger::reset()
{
    _books.clear();
    _tokenBook.reset();
    _nextOrder = 900201;
    _refuseRenewal = false;
    _withdrawKyc = _withdrawFixedOrder = true;
    _slowRangeDays = _slowRangeDelayMs = 0;
    setPledgeSwitches(false, false);
}

// Finds or creates the user's book. The new book is stored before it is seeded, so seedDemo()
// fills the stored one. A user other than the demo user starts with an empty Book.
SandboxAiLedger::Book& SandboxAiLedger::book(qint64 userId)
{
    auto it = _books.find(userId);
    if (it == _books.end()) {
        it = _books.insert(userId, Book());
        if (sandboxIsDemoUser(_server, userId))
            seedDemo(*it);
    }
    return *it;
}

// A session leads to that user's own book. A bearer token without a session leads to one
// demo-filled book shared by all such requests. With neither, the result is nullptr and the caller
// treats the request as a guest.
SandboxAiLedger::Book* SandboxAiLedger::bookOf(const SandboxRequest& r)
{
    if (const std::optional<qint64> user = sandboxSessionUserId(_server, r))
        return &book(*user);
    if (!hasBearer(r))
        return nullptr;
    // Seeded only once, so that changes made under a token are still there on the next request.
    if (!_tokenBook) {
        _tokenBook = Book();
        seedDemo(*_tokenBook);
    }
    return &*_tokenBook;
}

// Builds an order and takes the next order number, but neither stores the order nor touches a
// balance; that is left to the caller. The first order after a reset is "900201" with the source
// "SRC900201". Both quantities start equal, and a caller paid in another coin sets
// currencyQuantity afterwards.
SandboxAiLedger::Order SandboxAiLedger::makeOrder(const Product& p, const Decimal& quantity, const QString& currency,
                                                  qint64 createTime, const QString& sourceType)
{
    Order o;
    o.id = QString::number(_nextOrder++);
    o.productId = p.id;
    o.quantity = quantity;
    o.currencyQuantity = quantity;
    o.currency = currency;
    o.createTime = createTime;
    o.sourceType = sourceType;
    o.sourceId = QStringLiteral("SRC") + o.id;
    // Fixed terms renew by default; the order route replaces this with the user's choice.
    o.autoRenewal = p.type == 1;
    return o;
}

// Pointers to the stored books themselves, the token book included, so a change made through them
// is seen by later requests. They must not be kept across reset().
QList<SandboxAiLedger::Book*> SandboxAiLedger::books()
{
    QList<Book*> out;
    for (Book& b : _books)
        out.append(&b);
    if (_tokenBook)
        out.append(&*_tokenBook);
    return out;
}

// Puts an order that is already some days old into a book, without charging a balance or writing a
// bill. An unknown product id falls back to the first product. The returned reference points into
// the order list, so it may dangle once another order is appended.
SandboxAiLedger::Order& SandboxAiLedger::addOrder(Book& b, int productId, const Decimal& quantity, const QString& sourceType,
                                                  int days)
{
    const Product* p = product(productId);
    const qint64 today = dayStart(_server.nowMs());
    Order o = makeOrder(p ? *p : _products.first(), quantity, QStringLiteral("usdt"), today - days * kDayMs, sourceType);
    // One yield for each full day after the start, the last one today: with days = 3 the entries
    // fall on today - 2, today - 1 and today. With 0 days there are none and the profit is zero.
    for (int d = 1; d <= days; ++d)
        o.dailyYields[today - (days - d) * kDayMs] = (p ? p->dailyRate : num("0.3"));
    o.realizedProfit = profitOf(o);
    b.orders.append(o);
    return b.orders.last();
}

// Fills the demo account with balances, two orders that are 30 days old, a month of bills and one
// conversion. The balances are set directly and not derived from the bills, so a change to one
// does not alter the other.
void SandboxAiLedger::seedDemo(Book& b)
{
    b.opened = true;
    b.balances = {{QStringLiteral("usdt"), num("5000")}, {QStringLiteral("usdq"), num("1200")}, {QStringLiteral("mvt"), num("0")}};
    b.earningsPool = num("86.4213");
    b.trialPool = num("12.5");
    b.hasTeam = true;
    b.incomeDays = 240;
    const qint64 today = dayStart(_server.nowMs());
    const qint64 start = today - 30 * kDayMs;
    Order daily = makeOrder(*product(1), num("1000"), QStringLiteral("usdt"), start + 10 * 3'600'000LL);
    // The demo orders keep fixed ids whatever number makeOrder() took. The source id was derived
    // from that number, so it has to be replaced as well.
    daily.id = QStringLiteral("900101");
    daily.sourceId = QStringLiteral("SRC900101");
    Order fixed = makeOrder(*product(2), num("2000"), QStringLiteral("usdt"), start + 11 * 3'600'000LL);
    fixed.id = QStringLiteral("900102");
    fixed.sourceId = QStringLiteral("SRC900102");
    for (Order* o : {&daily, &fixed}) {
        const Product* p = product(o->productId);
        // The first yield falls one day after the start and the 30th today, so both orders count
        // 30 elapsed days.
        for (int d = 0; d < 30; ++d) {
            const qint64 day = start + (d + 1) * kDayMs;
            // Around the product's rate, a little up or down each day.
            const Decimal y = p->dailyRate + Decimal::fromDouble((wobble(day, o->productId) - 0.5) * 0.2, 4);
            // The shift is (0 to 0.9999 - 0.5) × 0.2, so a rate of 0.3 moves between 0.2 and just
            // under 0.4. It depends only on the day and the product, which keeps a day's value the
            // same each time it is seeded.
            o->dailyYields[day] = y;
        }
        // Set only after all the yields are in place, because profitOf() adds them up.
        o->realizedProfit = profitOf(*o);
        // The second argument, 1 or 2, only makes the two amounts differ; they stay below 12 and
        // 5.
        o->inFundPool = Decimal::fromDouble(wobble(o->createTime, 1) * 12, 2);
        o->outFundPool = Decimal::fromDouble(wobble(o->createTime, 2) * 5, 2);
        b.orders.append(*o);
    }
    // A month of earnings bills: the orders' daily earnings, the pool's, and a few team rewards.
    for (int d = 29; d >= 0; --d) {
        // Days run from the oldest to the newest and each bill is prepended, so the list ends up
        // newest first, as addBill() keeps it.
        const qint64 at = _server.nowMs() - d * kDayMs - 3'600'000LL;
        for (Order* o : {&daily, &fixed}) {
            Bill bill;
            bill.id = _nextBill++;
            bill.type = 6;
            bill.currency = QStringLiteral("usdq");
            // The same formula and rounding as in yesterdayByTerm(), so the newest bill of an
            // order agrees with its part of yesterday's income.
            bill.amount = (o->quantity * o->dailyYields.rbegin()->second).divide(Decimal(100), 4, Decimal::Rounding::Down);
            bill.relationId = o->id;
            bill.productName = product(o->productId)->name;
            bill.time = at;
            b.bills.prepend(bill);
        }
        Bill pool;
        pool.id = _nextBill++;
        pool.type = 10;
        pool.currency = QStringLiteral("usdq");
        // Thirty of these make 30 × 0.1728 = 5.184, the incomePoolPastMonth figure of the balances
        // route; change both together.
        pool.amount = num("0.1728");
        // One minute after the order bills and one minute before a reward, so the times within a
        // day agree with the list order.
        pool.time = at + 60'000;
        b.bills.prepend(pool);
        // True for d = 23, 13 and 3. The first two become direct commissions (13) and the latest
        // an edge pool earning (30), so both filters of the bill list find something.
        if (d % 10 == 3) {
            Bill reward;
            reward.id = _nextBill++;
            reward.type = d == 3 ? 30 : 13;
            reward.currency = QStringLiteral("usdq");
            reward.amount = num("3.5");
            reward.time = at + 120'000;
            b.bills.prepend(reward);
        }
    }
    // One minting of MVT into USDQ ten days ago.
    const qint64 minted = _server.nowMs() - 10 * kDayMs;
    // 500 MVT at 0.0128 give 6.4 USDQ. convertType 2 marks this direction; the convert route
    // writes 1 for USDQ into MVT.
    const QJsonObject line{{"fromCurrency", "mvt"}, {"toCurrency", "usdq"}, {"fromNum", "500"}, {"num", "6.4"},
                           {"rate", "0.0128"}, {"fee", "0"}, {"convertType", 2}, {"createTime", minted}};
    b.converts.prepend(QJsonObject{{"id", 7001}, {"accountId", 880021}, {"fromCurrency", "mvt"}, {"toCurrency", "usdq"},
                                   {"fromNum", "500"}, {"num", "6.4"}, {"createTime", minted}, {"details", QJsonArray{line}}});
}

// Adds each day's quantity × percent / 100, cut to 8 places, and rounds only the sum down to 4. An
// order of 2000 with three days at 0.45 gives 3 × 9 = 27. Without yields the result is zero.
Decimal SandboxAiLedger::profitOf(const Order& o) const
{
    Decimal sum;
    for (const auto& [day, y] : o.dailyYields)
        sum += (o.quantity * y).divide(Decimal(100), 8, Decimal::Rounding::Down);
    return sum.setScale(4, Decimal::Rounding::Down);
}

// Records a movement but does not make it: the caller has to change the balance itself. The sign
// gives the direction, negative for money going out. The order supplies the related id and the
// product name as they are at this moment, so any change to its product must come before this
// call.
void SandboxAiLedger::addBill(Book& b, int type, const QString& currency, const Decimal& amount, const Order& o)
{
    Bill bill;
    bill.id = _nextBill++;
    bill.type = type;
    bill.currency = currency;
    bill.amount = amount;
    bill.relationId = o.id;
    if (const Product* p = product(o.productId))
        bill.productName = p->name;
    bill.time = _server.nowMs();
    // Newest first; the bill route stops at its limit and relies on this order to return the
    // latest ones.
    b.bills.prepend(bill);
}

// The rate and the minimum go out as JSON numbers, while most other amounts of the ledger are sent
// as text.
QJsonObject SandboxAiLedger::productJson(const Product& p) const
{
    return QJsonObject{{"id", p.id},
                       {"productName", p.name},
                       {"productType", p.type},
                       {"hostingPeriod", p.hostingPeriod},
                       {"dailyReturnRate", p.dailyRate.toDouble()},
                       {"minQuantity", p.minQuantity.toDouble()},
                       {"description", p.type == 0 ? "Grid strategy, withdraw any day" : "Trend following, fixed term"},
                       {"isRecommended", p.id == 5},
                       {"createTime", "2025-01-01 00:00:00"},
                       {"productAdvantages", "Daily settlement"}};
}

// The full view of one order. A product that is not found leaves the name empty and counts the
// rate, type and term as 0, so the order can still be shown.
QJsonObject SandboxAiLedger::orderInfo(const Order& o) const
{
    // Pledged while a pledge on it still owes something.
    bool pledging = false;
    // An order does not know its book, so the pledges of all user books are searched for its id. A
    // pledge of 500 with 500 repaid no longer counts.
    for (const Book& b : _books)
        for (const Pledge& pl : b.pledges)
            pledging = pledging || (pl.orderId == o.id && (pl.amount - pl.repaid).isPositive());
    const Product* p = product(o.productId);
    // Each settled day adds one yield, so the number of entries is the order's age in days; the
    // clock is not used.
    const int elapsed = int(o.dailyYields.size());
    // Keyed by the day's start in milliseconds, written as text because JSON keys are strings.
    QJsonObject rates;
    for (const auto& [day, y] : o.dailyYields)
        rates.insert(QString::number(day), y.toDouble());
    const bool flexible = p && p->type == 0;
    const int grade = gradeOf(o);
    const double rate = p ? p->dailyRate.toDouble() : 0;
    // Total and yearly rates are simple multiples without compounding: 0.3 over 30 days gives 9,
    // and over 365 days 109.5. The next tier is 0.05 a day more, so (0.3 + 0.05) × 365 = 127.75. A
    // flexible order of 10 days is in tier 2 and has 7 - 10 % 7 = 4 days to go; from tier 4 on the
    // field is 0. With a term of 0 the expiry equals the creation time.
    QJsonObject j{{"dailyReturnRate", rate},
                  {"orderDailyYieldRates", rates},
                  {"quantity", o.quantity.toDouble()},
                  {"currencyQuantity", o.currencyQuantity.toDouble()},
                  {"currency", o.currency},
                  {"grade", grade},
                  {"strategyProfit", dec(profitOf(o))},
                  {"totalProfit", dec(profitOf(o))},
                  {"investmentFund", o.quantity.toDouble()},
                  {"inFundPool", dec(o.inFundPool)},
                  {"orderStatus", o.status},
                  {"outFundPool", dec(o.outFundPool)},
                  {"productName", p ? p->name : QString()},
                  {"icon", _server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png").arg(o.productId)},
                  {"realizedProfit", dec(o.realizedProfit)},
                  {"totalRate", rate * elapsed},
                  {"createTime", o.createTime},
                  {"expirationTime", o.createTime + qint64(p ? p->hostingPeriod : 0) * kDayMs},
                  {"hostingPeriod", p ? p->hostingPeriod : 0},
                  {"autoRenewal", o.autoRenewal},
                  // A flexible order in custody has no held balance to speak of.
                  {"unfrozenBalance", flexible && o.status == 1 ? QJsonValue() : QJsonValue(o.unfrozenBalance)},
                  {"yearReturnRate", Decimal::fromDouble(rate * 365, 2).toDouble()},
                  {"overPeriod", elapsed},
                  {"productType", p ? p->type : 0},
                  {"productId", o.productId},
                  {"nextGradeOfDay", flexible && grade < 4 ? 7 - elapsed % 7 : 0},
                  {"nextGradeOfYearReturnRate", Decimal::fromDouble((rate + 0.05) * 365, 2).toDouble()},
                  {"nextGradeOfDailyReturnRate", rate + 0.05},
                  {"sourceType", o.sourceType.isEmpty() ? QJsonValue() : QJsonValue(o.sourceType)},
                  {"sourceId", o.sourceId},
                  {"pledging", pledging}};
    return j;
}

int SandboxAiLedger::gradeOf(const Order& o) const
{
    // Flexible orders climb a tier every 7 days, up to tier 4.
    const Product* p = product(o.productId);
    // Days 0 to 6 give tier 1, 7 to 13 tier 2, 14 to 20 tier 3, and from day 21 it stays at 4. A
    // fixed-term or unknown product is always in tier 1.
    return p && p->type == 0 ? std::min(4, 1 + int(o.dailyYields.size()) / 7) : 1;
}

// The short view for lists. It derives the same rate, tier and age as orderInfo(), but writes the
// start and expiry as UTC text instead of milliseconds.
QJsonObject SandboxAiLedger::orderListItem(const Order& o) const
{
    const Product* p = product(o.productId);
    const double rate = p ? p->dailyRate.toDouble() : 0;
    return QJsonObject{{"id", o.id},
                       {"productId", o.productId},
                       {"productName", p ? p->name : QString()},
                       {"productType", p ? p->type : 0},
                       {"icon", _server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png").arg(o.productId)},
                       {"currency", o.currency},
                       {"currencyQuantity", dec(o.currencyQuantity)},
                       {"quantity", o.quantity.toDouble()},
                       {"orderStatus", o.status},
                       {"dailyReturnRate", rate},
                       {"grade", gradeOf(o)},
                       {"yearReturnRate", Decimal::fromDouble(rate * 365, 2).toDouble()},
                       {"overPeriod", int(o.dailyYields.size())},
                       {"hostingPeriod", p ? p->hostingPeriod : 0},
                       {"realizedProfit", dec(o.realizedProfit)},
                       {"autoRenewal", o.autoRenewal},
                       {"unfrozenBalance", o.unfrozenBalance},
                       {"sourceType", o.sourceType.isEmpty() ? QJsonValue() : QJsonValue(o.sourceType)},
                       {"sourceId", o.sourceId},
                       // The time it was placed, as the expiry beside it is written.
                       {"createDate", QDateTime::fromMSecsSinceEpoch(o.createTime, QTimeZone::utc()).toString("yyyy-MM-ddTHH:mm:ss")},
                       {"expirationDate", QDateTime::fromMSecsSinceEpoch(o.createTime + qint64(p ? p->hostingPeriod : 0) * kDayMs,
                                                                         QTimeZone::utc()).toString("yyyy-MM-ddTHH:mm:ss")}};
}

// Makes up the contract trades behind an order, one entry per settled day, newest first.
// Everything is derived from the day's time through wobble(), so asking again gives the same
// trades.
QJsonArray SandboxAiLedger::contractDays(const Order& o, qint64 since, int pageSize) const
{
    static const char* symbols[] = {"BTC_USDT", "ETH_USDT", "SOL_USDT"};
    QJsonArray out;
    // The page limit is part of the loop condition, so days skipped by the cursor below do not use
    // up the page.
    for (auto it = o.dailyYields.rbegin(); it != o.dailyYields.rend() && out.size() < pageSize; ++it) {
        // A day's entry is stamped 8 hours after its start, later than its last trade, which
        // closes at hour 3 at the latest.
        const qint64 created = it->first + 8 * 3'600'000LL;
        // since is the createTime of the last entry the client has. An entry with that same time
        // is skipped too, so pages do not overlap; 0 or less switches the cursor off.
        if (since > 0 && created >= since)
            continue;
        const Decimal profit = (o.quantity * it->second).divide(Decimal(100), 4, Decimal::Rounding::Down);
        QJsonArray orders;
        // wobble() stays below 1, so the count is 1, 2 or 3. The differing second arguments (7, 3
        // and 11 upwards) keep the count, the pool amount and the trades independent of each
        // other.
        const int count = 1 + int(wobble(it->first, 7) * 3);
        for (int k = 0; k < count; ++k) {
            const double w = wobble(it->first, k + 11);
            const bool lng = w > 0.4;
            const double entry = 60000 + w * 4000;
            // The price moves in the position's favour: with w = 0.5 it is a long entered at 62000
            // and closed at 62000 × 1.004 = 62248. A short closes 0.4 % below its entry.
            const double close = entry * (lng ? 1.004 : 0.996);
            // Trades of a day close one hour apart, the first at 01:00 UTC, and each was opened
            // half an hour before it closed.
            const qint64 closeTime = it->first + (1 + k) * 3'600'000LL;
            const QString closeDate = QDateTime::fromMSecsSinceEpoch(closeTime, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm:ss");
            orders.append(QJsonObject{
                {"symbol", symbols[k % 3]},
                {"closeYieldRate", k == 2 ? "-0.0032" : "0.0125"},
                {"role", "taker"},
                {"sellAvgPrice", QString::number(close, 'f', 2)},
                {"orderId", QStringLiteral("C%1%2").arg(it->first / kDayMs).arg(k)},
                {"avgPrice", QString::number(entry, 'f', 2)},
                {"closetime", closeTime},
                {"closeProfit", k == 2 ? "-1.28" : "3.20"},
                {"volume", "0.012"},
                {"closeDate", closeDate},
                {"marginType", k == 1 ? "isolated" : "crossed"},
                {"fillType", k == 0 ? "MARKET" : "LIMIT"},
                {"commission", "0.0312"},
                {"openLeverage", "10"},
                {"id", QStringLiteral("F%1%2").arg(it->first / kDayMs).arg(k)},
                {"closeDirection", lng ? "SELL" : "BUY"},
                {"positionSide", lng ? "LONG" : "SHORT"},
                {"status", "FILLED"},
                {"openDate", QDateTime::fromMSecsSinceEpoch(closeTime - 1'800'000, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm:ss")}});
        }
        // Lies between -2 and just under +2, so some days pay into the pool and others draw from
        // it.
        const Decimal pool = Decimal::fromDouble((wobble(it->first, 3) - 0.5) * 4, 2);
        out.append(QJsonObject{{"date", QDateTime::fromMSecsSinceEpoch(it->first, QTimeZone::utc()).toString("yyyy-MM-dd")},
                               {"toIncomePoolFund", dec(pool)},
                               {"profitFund", dec(profit)},
                               {"ordersVOList", orders},
                               {"createTime", created},
                               {"investmentFund", dec(o.quantity)},
                               {"futureFund", dec(o.quantity)},
                               {"futuresOrderNum", orders.size()}});
    }
    return out;
}

// Registers this ledger's routes, starting with those of its other parts. installAssetRoutes()
// looks up earlier handlers for two of its paths, so a part that provides one of them must be
// registered before it.
void SandboxAiLedger::installRoutes()
{
    installPledgeRoutes();
    installSubscriptionRoutes();
    installProfitRoutes();
    installTeamRoutes();
    installPoolRoutes();
    installAssetRoutes();
    SandboxServer& srv = _server;
    // Returns a pointer into the book's order list, or nullptr if the id is not there. Appending
    // an order may move the list, so the pointer must not be used after that.
    const auto findOrder = [](Book& b, const QString& id) -> Order* {
        for (Order& o : b.orders)
            if (o.id == id)
                return &o;
        return nullptr;
    };
    const auto guestFail = [] {
        return SandboxReply::logInAgain();
    };

    srv.addRoute("GET", QStringLiteral("/v1/invest/account/info"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        // A guest or an account that was never opened gets an OK without account data, not the
        // notOpened() error that the other account routes give.
        if (!b || !b->opened)
            return SandboxReply::ok();
        // The shared token book has no session user, so a fixed id stands in for it.
        const std::optional<qint64> user = sandboxSessionUserId(_server, r);
        return SandboxReply::ok(QJsonObject{{"accountId", "AI-880021"}, {"userId", user.value_or(7)}, {"state", 1},
                                            {"allowTrade", true}, {"allowTransfer", true}, {"userGroupId", 1},
                                            {"openTime", 1735689600000LL}, {"profitAnalysisEnabled", true}});
    });
    srv.addRoute("POST", QStringLiteral("/v1/invest/account/open"), [this](const SandboxRequest& r) {
        // Only sets the flag, so opening twice does no harm, and a new account starts with
        // whatever its book already holds.
        if (Book* b = bookOf(r))
            b->opened = true;
        return SandboxReply::ok(QJsonValue(true));
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/product/simple/list"), [this](const SandboxRequest&) {
        QJsonArray list;
        for (const Product& p : _products)
            list.append(productJson(p));
        return SandboxReply::ok(list);
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/product/detail/*"), [this](const SandboxRequest& r) {
        // A path value that is not a number reads as 0, which is no product's id, and ends in the
        // not-found error.
        const Product* p = product(r.pathArgs.value(0).toInt());
        if (!p)
            return SandboxReply::fail(800001, QStringLiteral("Product not found"));
        return SandboxReply::ok(productJson(*p));
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/ordersummary"), [this, guestFail](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return guestFail();
        QJsonArray groups;
        // Goes through the orders once per kind, so the flexible group comes before the fixed one
        // whatever order they were placed in.
        for (int type : {0, 1}) {
            QJsonArray orders;
            Decimal total;
            for (const Order& o : b->orders) {
                const Product* p = product(o.productId);
                // Ended orders stay in the book, so they must be left out here or the total would
                // count principal that was already paid back.
                if (o.status != 1 || !p || p->type != type)
                    continue;
                total += o.quantity;
                orders.append(QJsonObject{
                    {"orderId", o.id},
                    {"productId", o.productId},
                    {"productName", p->name},
                    {"icon", _server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png").arg(o.productId)},
                    {"quantity", o.quantity.toDouble()},
                    {"currencyQuantity", o.currencyQuantity.toDouble()},
                    {"currency", o.currency},
                    {"createTime", o.createTime},
                    {"paidProfit", o.realizedProfit.toDouble()},
                    {"hostingPeriod", p->hostingPeriod},
                    {"yearReturnRate", Decimal::fromDouble(p->dailyRate.toDouble() * 365, 2).toDouble()},
                    {"overPeriod", int(o.dailyYields.size())},
                    {"sourceType", o.sourceType},
                    {"dailyReturnRate", p->dailyRate.toDouble()}});
            }
            // Only kinds the user holds orders of are grouped.
            if (!orders.isEmpty())
                groups.append(QJsonObject{{"totalQuantity", total.toDouble()}, {"orderCount", orders.size()},
                                          {"productType", type}, {"orderInfoList", orders}});
        }
        return SandboxReply::ok(groups);
    });

    // Places an order in the order check, pay, build, store. Every refusal comes before the first
    // balance is touched, so a failed request takes no money and uses up no coupon.
    srv.addRoute("POST", QStringLiteral("/v1/invest/productorder/add"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QJsonObject body = r.json().toObject();
        // The product id and the quantity must be JSON text. A JSON number reads as an empty
        // string and ends in the invalid order error.
        const Product* p = product(body.value("productId").toString().toInt());
        const std::optional<Decimal> typed = Decimal::parse(body.value("quantity").toString());
        if (!p || !typed || !typed->isPositive())
            return SandboxReply::fail(800002, QStringLiteral("Invalid order"));
        const QString coin = body.value("currency").toString().toLower().isEmpty() ? QStringLiteral("usdt")
                                                                                   : body.value("currency").toString().toLower();
        // No rate means that the coin is not accepted as payment.
        const std::optional<Decimal> rate = usdtRate(coin);
        if (!rate)
            return SandboxReply::fail(800005, QStringLiteral("This coin cannot pay"));
        // A coupon of the book: a trial coupon pays the whole order, a funding coupon adds its amount.
        QJsonObject* coupon = nullptr;
        const QString couponId = body.value("couponId").toString();
        if (!couponId.isEmpty()) {
            // The id, the product and the unused state must all match, so a coupon for another
            // product or one already spent counts as not available. The pointer leads to the
            // book's own coupon, which is marked as used further down.
            for (QJsonObject& c : couponsOf(*b))
                if (QString::number(c.value("couponId").toInteger()) == couponId && c.value("productId").toInt() == p->id &&
                    !c.value("used").toBool())
                    coupon = &c;
            if (!coupon)
                return SandboxReply::fail(800006, QStringLiteral("Coupon not available"));
        }
        const bool cash = coupon && coupon->value("couponType").toString() == QLatin1String("CASH");
        const bool funding = coupon && coupon->value("couponType").toString() == QLatin1String("FUNDING");
        // The minimum is compared with the typed quantity, which works because this coupon is
        // accepted with USDT only.
        if (funding && (coin != QLatin1String("usdt") || *typed < Decimal::fromDouble(coupon->value("minOrderAmount").toDouble(), 8)))
            return SandboxReply::fail(800007, QStringLiteral("The funding coupon needs more USDT"));
        const Decimal valueUsdt = *typed * *rate;
        // The minimum applies to the USDT value and not to the coin amount. A trial coupon is
        // exempt, as nothing is paid.
        if (!cash && valueUsdt < p->minQuantity)
            return SandboxReply::fail(800003, QStringLiteral("Below the minimum amount"));
        // Paid from spot first, then from the AI account, as the pay types allow.
        QSet<int> payTypes;
        // 1 allows the spot account and 9 the AI account. A source that is not listed counts as
        // empty, so a request without payTypes is refused as short of balance unless a trial
        // coupon pays.
        for (const QJsonValue& v : body.value("payTypes").toArray())
            payTypes.insert(v.toInt());
        // Both are references to the stored balances, so the subtractions below take effect at
        // once. A coin not held yet gets an empty entry.
        SandboxSpotTrading::Holding& spot = SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins[coin];
        Decimal& ai = b->balances[coin];
        Decimal fromSpot, fromAi;
        if (!cash) {
            // Frozen spot funds are set aside for something else and must not be spent here.
            const Decimal spotFree = payTypes.contains(1) ? spot.total - spot.frozen : Decimal();
            const Decimal aiFree = payTypes.contains(9) ? ai : Decimal();
            if (spotFree + aiFree < *typed)
                return SandboxReply::fail(800004, QStringLiteral("Insufficient balance"));
            // Spot pays as much as it can. For an order of 300 with 200 free in spot and 500 in
            // the AI account, spot pays 200 and the AI account the remaining 100.
            fromSpot = spotFree < *typed ? spotFree : *typed;
            fromAi = *typed - fromSpot;
            spot.total -= fromSpot;
            ai -= fromAi;
        }
        // From here on the amount is in USDT. For 1000 paid in USDT into a fixed term, 1000 ×
        // 0.002 = 2 is taken off and 998 is invested; the flexible product keeps the full 1000. A
        // funding amount is added before the fee, so the fee covers it too.
        Decimal quantity = valueUsdt;
        if (funding)
            quantity += Decimal::fromDouble(coupon->value("amount").toDouble(), 8);
        // A mint product swaps into USDQ with a 0.2 % fee unless paid in MVT.
        if (p->type == 1 && coin != QLatin1String("mvt"))
            quantity = (quantity - quantity * num("0.002")).floor(2);
        Order o = makeOrder(*p, quantity, coin, _server.nowMs(),
                            cash ? QStringLiteral("COUPON") : funding ? QStringLiteral("FUNDING_COUPON") : QString());
        // makeOrder() set this to the USDT quantity; the user's own figure in the paying coin
        // replaces it.
        o.currencyQuantity = *typed;
        o.autoRenewal = body.value("autoRenewal").toBool();
        // The coupon is spent only now that nothing can refuse the order any more, and the order's
        // source id then names the coupon.
        if (coupon) {
            coupon->insert("used", true);
            o.sourceId = couponId;
        }
        // Only the part paid by the AI account gets a bill in this book; what came from spot is
        // not its money.
        if (!fromAi.isZero())
            addBill(*b, 4, coin, -fromAi, o);
        // The user's first fixed-term order starts the new-user activity follow-up.
        bool firstFix = p->type == 1;
        // Has to run before the new order is appended, or the order would find itself and never be
        // the first. Ended fixed-term orders count as earlier ones too.
        for (const Order& earlier : std::as_const(b->orders))
            if (const Product* e = product(earlier.productId); e && e->type == 1)
                firstFix = false;
        b->orders.append(o);
        return SandboxReply::ok(QJsonObject{{"id", o.id}, {"productId", p->id}, {"productName", p->name},
                                            {"quantity", dec(o.quantity)}, {"currencyQuantity", dec(*typed)},
                                            {"currency", coin}, {"autoRenewal", o.autoRenewal}, {"orderStatus", 1},
                                            {"createTime", o.createTime}, {"productType", p->type},
                                            {"hostingPeriod", p->hostingPeriod}, {"firstFixOrder", firstFix}});
    });

    srv.addRoute("POST", QStringLiteral("/v1/invest/productorder/orderinfo"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // The user's own orders are searched first; only an id not found there is looked up among
        // the team's.
        const Order* o = findOrder(*b, r.query.queryItemValue("orderId"));
        if (o)
            return SandboxReply::ok(orderInfo(*o));
        // The team's orders of the daily report are open to every team leader.
        if (const std::optional<QJsonObject> team = teamOrderInfo(r.query.queryItemValue("orderId")))
            return SandboxReply::ok(*team);
        return SandboxReply::fail(800005, QStringLiteral("Order not found"));
    });

    // A preview of what ending the given orders would cost; it changes nothing. Ids that are
    // unknown or no longer in custody are passed over, while the cancel route refuses the whole
    // request for them.
    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/cancelinfo"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QStringList ids = r.query.queryItemValue("ids").split(u',', Qt::SkipEmptyParts);
        int count = 0;
        int topTier = 0;
        int needDay = 7;
        int tier = 4;
        // The daily earnings of the orders ended now, and what the next tier (0.05 % a day more) would give.
        Decimal daily, upgraded;
        for (const QString& id : ids) {
            const Order* o = findOrder(*b, id);
            if (!o || o->status != 1)
                continue;
            ++count;
            const int days = int(o->dailyYields.size());
            // The latest recorded yield, or the product's rate for an order that has not completed
            // a day.
            const Decimal rate = o->dailyYields.empty() ? (product(o->productId) ? product(o->productId)->dailyRate : Decimal())
                                                        : o->dailyYields.rbegin()->second;
            // 1000 at 0.3 earns 3 a day now and 1000 × 0.35 / 100 = 3.5 in the next tier. Both
            // sums are cut to 2 places only in the reply.
            daily += (o->quantity * rate).divide(Decimal(100), 8, Decimal::Rounding::Down);
            upgraded += (o->quantity * (rate + num("0.05"))).divide(Decimal(100), 8, Decimal::Rounding::Down);
            // 21 days are three full weeks, the start of tier 4 in gradeOf(). For the others the
            // reply gives the shortest wait and the lowest tier found.
            if (days >= 21) {
                ++topTier;
            } else {
                needDay = std::min(needDay, 7 - days % 7);
                tier = std::min(tier, 1 + days / 7);
            }
        }
        if (count == 0)
            return SandboxReply::fail(800006, QStringLiteral("No order in custody"));
        // With one order of 10 days and one of 30, only the second is at the top: the reply says
        // tier 2, next tier 3, and 7 - 3 = 4 days to go. If all are at the top, the upgrade
        // figures repeat tier 4 and the present yield.
        const bool top = topTier == count;
        return SandboxReply::ok(QJsonObject{{"orderNum", count}, {"currency", QStringLiteral("%1 orders").arg(count - topTier)},
                                            {"isTopTier", top}, {"currentTier", tier},
                                            {"currentYield", daily.setScale(2, Decimal::Rounding::Down).toString()},
                                            {"upgradeTier", top ? 4 : tier + 1},
                                            {"upgradeYield", (top ? daily : upgraded).setScale(2, Decimal::Rounding::Down).toString()},
                                            {"upgradeNeedDay", needDay}});
    });

    srv.addRoute("POST", QStringLiteral("/v1/invest/productorder/cancel"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QStringList ids = r.query.queryItemValue("ids").split(u',', Qt::SkipEmptyParts);
        // The orders are checked and collected first and ended in a second loop, so one bad id
        // refuses the request before anything is paid out. The pointers stay valid because no
        // order is appended in between.
        QList<Order*> ending;
        for (const QString& id : ids) {
            Order* o = findOrder(*b, id);
            if (!o || o->status != 1)
                return SandboxReply::fail(800007, QStringLiteral("Order %1 is not in custody").arg(id));
            ending.append(o);
        }
        if (ending.isEmpty())
            return SandboxReply::fail(800006, QStringLiteral("No order in custody"));
        for (Order* o : ending) {
            const Product* p = product(o->productId);
            o->status = 0;
            // Marks the principal as paid back, which stops the reinvest route from using it a
            // second time.
            o->unfrozenBalance = true;
            // A fixed term was swapped into USDQ when it was placed, so it is paid back in that
            // coin; a flexible order goes back under the coin it was paid with.
            const QString coin = p && p->type == 1 ? QStringLiteral("usdq") : o->currency;
            b->balances[coin] += o->quantity;
            addBill(*b, 5, coin, o->quantity, *o);
        }
        // Several orders may end at once, but the reply describes only the first.
        return SandboxReply::ok(orderInfo(*ending.first()));
    });

    srv.addRoute("POST", QStringLiteral("/v1/invest/productorder/cancelrenewal"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // A switch of the ledger that makes this call fail on demand; reset() turns it off.
        if (_refuseRenewal)
            return SandboxReply::fail(800008, QStringLiteral("Auto reinvest cannot be changed now"));
        Order* o = findOrder(*b, r.query.queryItemValue("orderId"));
        if (!o || o->status != 1)
            return SandboxReply::fail(800005, QStringLiteral("Order not found"));
        // Despite the path's name this sets the renewal either way: exactly "true" turns it on,
        // and any other value or none turns it off.
        o->autoRenewal = r.query.queryItemValue("autoRenewal") == QLatin1String("true");
        return SandboxReply::ok(QJsonObject{{"hasPrev", false}, {"hasNext", false}, {"items", QJsonArray()}});
    });

    srv.addRoute("PUT", QStringLiteral("/v1/invest/productorder/reorder/*"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        Order* o = findOrder(*b, r.pathArgs.value(0));
        // The product is looked up only if the order exists; the test below then covers a missing
        // order, a missing product and the flexible kind together.
        const Product* p = o ? product(o->productId) : nullptr;
        if (!o || !p || p->type != 1)
            return SandboxReply::fail(800009, QStringLiteral("Only a fixed-term order can be reinvested"));
        // A cycle whose principal has already left (ended or reinvested) cannot start another.
        if (o->unfrozenBalance)
            return SandboxReply::fail(800012, QStringLiteral("This order has already been settled"));
        // The old cycle closes and its principal starts a new one at once.
        o->status = 0;
        // Set together with the status, so a second request for the same order is refused by the
        // test above.
        o->unfrozenBalance = true;
        // The new cycle takes over the principal, the coin and the renewal choice but gets its own
        // id and start time, and its yields begin empty.
        Order next = makeOrder(*p, o->quantity, o->currency, _server.nowMs());
        next.autoRenewal = o->autoRenewal;
        // The two bills cancel out, +2000 and -2000 for the demo's fixed order. No balance is
        // changed, because the principal passes straight into the new cycle.
        addBill(*b, 5, QStringLiteral("usdq"), o->quantity, *o);
        addBill(*b, 4, QStringLiteral("usdq"), -o->quantity, next);
        // Must come last: the append may move the order list and leave o dangling, so everything
        // read from o has to be read before.
        b->orders.append(next);
        return SandboxReply::ok(QJsonValue(true));
    });

    srv.addRoute("POST", QStringLiteral("/v1/invest/productorder/upgrade"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QJsonValue body = r.json();
        if (!body.isArray() || body.toArray().isEmpty())
            return SandboxReply::fail(800010, QStringLiteral("Nothing to upgrade"));
        // All moves are checked and collected before the first is applied, so one bad entry leaves
        // every order as it was.
        QList<QPair<Order*, const Product*>> moves;
        for (const QJsonValue& v : body.toArray()) {
            const QJsonObject m = v.toObject();
            // Ids are read through QVariant, so both numbers and text are accepted.
            Order* o = findOrder(*b, m.value("orderId").toVariant().toString());
            const Product* target = product(m.value("targetProductId").toVariant().toInt());
            if (!o || o->status != 1 || !target)
                return SandboxReply::fail(800010, QStringLiteral("Unknown order or product"));
            // The id serves as the rank: an order of product 1 can move to 2 or 5, one of product
            // 2 only to 5, and the same product is refused.
            if (target->id <= o->productId)
                return SandboxReply::fail(800011, QStringLiteral("An order moves only to a higher strategy"));
            moves.append({o, target});
        }
        for (const auto& [o, target] : moves) {
            // The product changes before the bill is written, so the bill carries the new
            // product's name. The start time and the recorded yields stay, so the order keeps its
            // age.
            o->productId = target->id;
            // The earlier renewal choice is replaced: on for a fixed term, off for a flexible
            // product.
            o->autoRenewal = target->type == 1;
            addBill(*b, 3, QStringLiteral("usdq"), o->quantity, *o);
        }
        return SandboxReply::ok(QJsonValue(true));
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/list"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QString status = r.query.queryItemValue("orderStatus");
        const QString type = r.query.queryItemValue("productType");
        const QString productId = r.query.queryItemValue("productId");
        // A missing or unreadable pageSize reads as 0 and is raised to 1, so the client must send
        // a size to get more than one order.
        const int size = std::max(1, r.query.queryItemValue("pageSize").toInt());
        QJsonArray items;
        for (const Order& o : b->orders) {
            const Product* p = product(o.productId);
            // An empty filter value means no filter. Values are compared as text, so "01" does not
            // match status 1.
            if (!status.isEmpty() && QString::number(o.status) != status)
                continue;
            // An order whose product is unknown has no type and drops out as soon as a type is
            // asked for.
            if (!type.isEmpty() && (!p || QString::number(p->type) != type))
                continue;
            if (!productId.isEmpty() && QString::number(o.productId) != productId)
                continue;
            if (r.query.hasQueryItem("startTime") && o.createTime < r.query.queryItemValue("startTime").toLongLong())
                continue;
            if (r.query.hasQueryItem("endTime") && o.createTime > r.query.queryItemValue("endTime").toLongLong())
                continue;
            if (items.size() < size)
                items.append(orderListItem(o));
        }
        return SandboxReply::ok(QJsonObject{{"pageCount", 1}, {"totalCount", items.size()}, {"items", items}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/future/list"), [this, findOrder](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const Order* o = findOrder(*b, r.query.queryItemValue("orderId"));
        // An unknown order gives an empty history, not an error.
        if (!o)
            return SandboxReply::ok(QJsonArray());
        const int size = std::max(1, r.query.queryItemValue("pageSize").toInt());
        return SandboxReply::ok(contractDays(*o, r.query.queryItemValue("since").toLongLong(), size));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/future/orderinfo"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        return SandboxReply::ok(QJsonObject{{"orderStatus", 0}, {"productName", r.query.queryItemValue("id")}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/balances"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        QJsonArray assets;
        Decimal total;
        int id = 1;
        const Decimal btcPrice = SandboxAsset::of(_server).priceUsdt(QStringLiteral("btc"));
        // Without a BTC price the value is given as "0", since dividing by zero has to be avoided.
        const auto inBtc = [&](const Decimal& usdt) {
            return btcPrice.isZero() ? QStringLiteral("0") : dec(usdt.divide(btcPrice, 8, Decimal::Rounding::Down));
        };
        // Each coin's USDT value is added to the free total; orders in custody are not in it and
        // come in through accountUsdt() below.
        for (const auto& [coin, amount] : b->balances) {
            const Decimal usdt = amount * valueUsdt(coin);
            total += usdt;
            assets.append(QJsonObject{{"currency", coin}, {"currencyId", id++}, {"frozenAmount", "0"},
                                      {"availableAmount", dec(amount)}, {"totalAmount", dec(amount)},
                                      {"convertBtcAmount", inBtc(usdt)}, {"convertUsdtAmount", dec(usdt)},
                                      {"convertAvailableUsdtAmount", dec(usdt)}});
        }
        Decimal frozenFlex, frozenFixed, yesterday, month;
        for (const Order& o : b->orders) {
            const Product* p = product(o.productId);
            // The conditional picks which of the two sums is increased, flexible or fixed.
            if (o.status == 1 && p)
                (p->type == 0 ? frozenFlex : frozenFixed) += o.quantity;
            if (o.status == 1 && !o.dailyYields.empty())
                month += profitOf(o);
        }
        for (const auto& [term, earned] : yesterdayByTerm(*b))
            yesterday += earned;
        // Yesterday's total income is one figure, served under both of its names; its share is of the account total.
        const Decimal totalYesterday = yesterday + teamYesterday(*b) + poolYesterday(*b);
        const Decimal account = accountUsdt(*b);
        // An account worth nothing has no share to work out, so the percentage is zero instead of
        // a division by zero. Otherwise 12 earned on an account of 9600 gives 12 × 100 / 9600 =
        // 0.125.
        const Decimal yesterdayPercent = account.isZero()
            ? Decimal()
            : (totalYesterday * Decimal(100)).divide(account, 4, Decimal::Rounding::Down);
        // regularUserFrozen counts every active fixed-term order, while regularPrincipalUserFrozen
        // leaves out those paid by a trial coupon. The pool appears as a sum and split into its
        // normal and trial parts. Month and total figures of the team are fixed texts that depend
        // only on whether the user has one.
        return SandboxReply::ok(QJsonObject{{"totalUsdtAmount", dec(account)},
                                            {"incomeAllYesterday", dec(totalYesterday)},
                                            {"incomeAllYesterdayPercent", dec(yesterdayPercent)},
                                            {"totalBtcAmount", inBtc(account)},
                                            {"availableUsdtAmount", dec(total)},
                                            {"assets", assets},
                                            {"userFrozen", dec(frozenFlex + frozenFixed)},
                                            {"currentUserFrozen", dec(frozenFlex)},
                                            {"regularUserFrozen", dec(frozenFixed)},
                                            {"regularPrincipalUserFrozen", dec(fixedPrincipal(*b))},
                                            {"incomePool", dec(b->earningsPool + b->trialPool)},
                                            {"notCouponIncomePool", dec(b->earningsPool)},
                                            {"couponIncomePool", dec(b->trialPool)},
                                            {"incomePoolTotal", dec(b->earningsPool + b->trialPool)},
                                            {"incomePoolYesterday", dec(poolYesterday(*b))},
                                            {"incomePoolPastMonth", b->hasTeam ? "5.184" : "0"},
                                            {"teamBrokerage", b->hasTeam ? "12.5" : "0"},
                                            {"totalIncomeAnalysis", QJsonObject{{"yesterdayIncome", dec(totalYesterday)}}},
                                            {"vevozIncomeAnalysis", QJsonObject{{"yesterdayIncome", dec(yesterday)}, {"pastMonthIncome", dec(month)},
                                                                                {"total", dec(month)}}},
                                            {"teamIncomeAnalysis", QJsonObject{{"yesterdayIncome", dec(teamYesterday(*b))},
                                                                               {"pastMonthIncome", b->hasTeam ? "318.4" : "0"},
                                                                               {"total", b->hasTeam ? "1204.77" : "0"}}}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/bills"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // Filters: the kind's server key, the window in milliseconds, at most "limit" bills.
        static const QHash<QString, QList<int>> kinds{
            {"INVEST_EARNINGS", {6}},        {"INCOME_POOL_EARNINGS", {10}}, {"WITHDRAW_EARNINGS", {11}},
            {"WITHDRAW_EARNINGS_FEE", {12}}, {"ACCOUNT_TRANS", {1}},         {"DIRECT_COMMISSION", {13}},
            {"INDIRECT_COMMISSION", {14}},   {"PEER_COMMISSION", {16}},      {"LEVEL_DIFF_COMMISSION", {15, 17}},
            {"EDGE_POOL_EARNINGS", {30}},    {"PLEDGE_LIQUIDATION", {40}},   {"PLEDGE_FEE", {41}},
            {"EQUITY_TOKEN_SUBCIRBE_PAY", {50}}};
        // An absent kind lists all bills. A name missing from the table above has no types, so it
        // gives an empty list and not an error.
        const QString kind = r.query.queryItemValue("bizType");
        const qint64 from = r.query.hasQueryItem("startTime") ? r.query.queryItemValue("startTime").toLongLong() : 0;
        const qint64 to = r.query.hasQueryItem("endTime") ? r.query.queryItemValue("endTime").toLongLong()
                                                          : std::numeric_limits<qint64>::max();
        // An absent limit gives 500; zero or unreadable text is raised to 1.
        const int limit = r.query.hasQueryItem("limit") ? std::max(1, r.query.queryItemValue("limit").toInt()) : 500;
        QJsonArray items;
        for (const Bill& bill : std::as_const(b->bills)) {
            if (!kind.isEmpty() && !kinds.value(kind).contains(bill.type))
                continue;
            // Bills are stored newest first, so the limit cuts off the oldest ones.
            if (bill.time < from || bill.time > to || items.size() >= limit)
                continue;
            // The sign becomes a separate field: -1.5 is sent as amount 1.5 with side 2, and
            // income has side 1. Times go out in seconds although the window filter takes
            // milliseconds. A commission is dated one day before its bill.
            QJsonObject item{{"id", bill.id}, {"type", bill.type}, {"currency", bill.currency},
                             {"amount", dec(bill.amount.abs())}, {"side", bill.amount.isNegative() ? 2 : 1},
                             {"relationId", bill.relationId}, {"productName", bill.productName},
                             {"createTime", bill.time / 1000}, {"commissionDate", (bill.time - kDayMs) / 1000},
                             {"accountType", bill.type == 11 || bill.type == 12 ? 3 : 1}};
            // Type 1 is a transfer between the accounts; the sign tells its direction, and money
            // coming in has come from spot.
            if (bill.type == 1) {
                item.insert("fromBizType", bill.amount.isNegative() ? "INVEST" : "SPOT");
                item.insert("toBizType", bill.amount.isNegative() ? "SPOT" : "INVEST");
            }
            // The commission kinds lie in the range 13 to 17, and the type number itself is sent
            // again as text.
            if (bill.type >= 13 && bill.type <= 17)
                item.insert("commissionType", QString::number(bill.type));
            items.append(item);
        }
        return SandboxReply::ok(QJsonObject{{"hasPrev", false}, {"hasNext", false}, {"items", items}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/product/allFee"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"incomePoolFee", "0.1"}, {"withdrawalFee", "0.02"}, {"conversionFee", "0.002"}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/orderpiechart"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        QJsonArray out;
        // Goes by product and not by order, so several orders of one product become a single
        // slice, in the product list's order.
        for (const Product& p : _products) {
            Decimal sum;
            for (const Order& o : b->orders)
                if (o.status == 1 && o.productId == p.id)
                    sum += o.quantity;
            // A product without money in custody gets no slice; if there is none at all, the chart
            // is an empty list.
            if (!sum.isZero())
                out.append(QJsonObject{{"productId", p.id}, {"productName", p.name}, {"productType", p.type},
                                       {"totalQuantity", dec(sum)}});
        }
        return SandboxReply::ok(out);
    });
}
