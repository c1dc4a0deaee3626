/*
 * Runs a staking service in memory: products, coin balances, stakes, staking bonuses and bill
 * records, all served over HTTP routes. Each user has a book, created at first use and filled with
 * sample data for the demo account. Route handlers change that book, and syncLedger then posts its
 * whole worth in USDT to the asset part as the FINANCE account. Prices come from priceOf and an
 * order's yield from two shared methods, so its detail and its income rows agree. Registration
 * resets the state before it installs the routes.
 */
#include "sandbox/src/finance/sandbox_finance.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/invite/sandbox_invite.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <algorithm>
#include <QDateTime>
#include <QJsonArray>

namespace {

using R = Decimal::Rounding;

// Rates are percents per day: 0.15 means 0.15 %, so code that multiplies an amount by one has to
// divide it by 100 first, as summaryJson does.
struct EarnProduct
{
    const char* id;
    const char* name;
    int stakeDays;
    double dailyRate, floatingRate, freeQuota;
    bool isNew;
};
// Positions matter as well as ids: the demo orders pick a product by index modulo 3, and orderJson
// falls back on the first row for an unknown id. A shorter table would break the seeding.
const EarnProduct kEarnProducts[] = {
    {"1001", "RAVU Staking 30D", 30, 0.15, 0.01, 12, false},
    {"1002", "RAVU Staking 90D", 90, 0.2, 0, 0, true},
    {"1003", "RAVU Staking 180D", 180, 0.25, 0, 0, false},
};

// Returns a pointer into the static table, so it stays valid for the whole run, or null for an
// unknown id. The staking and summary routes use that null to refuse a request.
const EarnProduct* productOf(const QString& id)
{
    for (const auto& p : kEarnProducts)
        if (id == QLatin1String(p.id))
            return &p;
    return nullptr;
}

// The precision is the number of decimals given to text() for balances. The icon number also
// serves as the coin's id and sort value in the coin lists, so changing it changes all three.
struct Coin
{
    const char* coin;
    const char* name;
    int precision;
    int icon;
};
// The coins that the lists show, in this order, and the ones a new book starts with. A coin added
// here also needs a price: priceOf values a coin at 1 USDT when the asset part has none for it.
const Coin kCoins[] = {{"RAVU", "Ravu Token", 4, 9},   {"USDT", "Tether", 2, 1}, {"BTC", "Bitcoin", 6, 6},
                       {"ETH", "Ethereum", 4, 2},      {"ROZIVU", "Rozivu", 4, 5}, {"KVRT", "Kvrt", 2, 4}};

using sandbox_text::isoTime;
using sandbox_text::text;

// The yearly figure is simple interest without compounding: 0.15 a day gives 0.15 * 365 = 54.75.
// The flags isHot and isNew go out as 0 or 1, while status is a real boolean.
QJsonObject productJson(const EarnProduct& p)
{
    return {{"id", p.id},          {"productName", p.name},        {"stakeDays", p.stakeDays},
            {"dailyRate", p.dailyRate}, {"apy", p.dailyRate * 365}, {"floatingRate", p.floatingRate},
            {"freeQuota", p.freeQuota}, {"isHot", 1},               {"isNew", p.isNew ? 1 : 0},
            {"status", true}};
}

} // namespace

// The server is the Qt parent and deletes this object with itself, which the route handlers depend
// on because they hold this pointer.
SandboxFinance::SandboxFinance(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// Books are dropped, not refilled: the next call of book() builds each one again with ids from
// these starting numbers. A Book reference or Order pointer taken earlier is no longer valid after
// this.
void SandboxFinance::reset()
{
    _books.clear();
    _nextOrder = 880100;
    _nextBonus = 5100;
}

// Three coins have fixed prices; the rest ask the asset part. A zero price turns into 1, because
// callers divide by the result. An unknown coin is therefore valued at 1 USDT each instead of
// failing.
Decimal SandboxFinance::priceOf(const QString& coin) const
{
    const QString c = coin.toUpper();
    if (c == QLatin1String("RAVU"))
        return Decimal::fromString("0.25");
    if (c == QLatin1String("ROZIVU"))
        return Decimal::fromString("0.1");
    if (c == QLatin1String("KVRT"))
        return Decimal::fromString("0.8");
    const Decimal p = SandboxAsset::of(_server).priceUsdt(coin);
    return p.isZero() ? Decimal(1) : p;
}

// Finds the user's book or creates it, so even a read such as a balance request can fill a demo
// account and use up order and bonus ids. Creating a book does not post anything to the asset
// part; that happens at the next syncLedger.
SandboxFinance::Book& SandboxFinance::book(qint64 userId)
{
    auto it = _books.find(userId);
    if (it != _books.end())
        return *it;
    Book b;
    // Puts a zero entry in the book for each listed coin, so a user without sample data still has
    // a complete set of balances.
    for (const auto& c : kCoins)
        b.balances[QString::fromLatin1(c.coin)] = Decimal();
    if (sandboxIsDemoUser(_server, userId)) {
        // A few thousand USDT like the rest of the demo account, in coins of fixed earn prices so its
        // value does not follow the market between two visits; BTC and ETH come in by transfer.
        b.balances = {{"RAVU", Decimal(4000)},
                      {"USDT", Decimal::fromString("820.5")},
                      {"BTC", Decimal()},
                      {"ETH", Decimal()},
                      {"ROZIVU", Decimal::fromString("35.5")},
                      {"KVRT", Decimal(12)}};
        b.accountOpen = true;
        const qint64 now = _server.nowMs();
        // Oldest first, prepended: the newest ends on top. Enough of each group to fill pages.
        const char* statuses[] = {"REDEEM", "REDEEM", "REDEEM", "RENEW", "RENEW", "COMPLETE", "COMPLETE", "COMPLETE",
                                  "PROCESS", "PROCESS", "PROCESS", "PROCESS", "PROCESS", "PROCESS", "PROCESS",
                                  "PROCESS", "PROCESS", "PROCESS", "PROCESS", "PROCESS", "HOLD", "HOLD", "HOLD"};
        const char* coins[] = {"USDT", "BTC", "RAVU", "ETH"};
        int i = 0;
        // Gives 23 orders: three REDEEM, two RENEW, three COMPLETE, twelve PROCESS and three HOLD.
        // The index i drives product, amounts and age, so inserting a status shifts the values of
        // all orders after it.
        for (const char* status : statuses) {
            Order o;
            o.id = QString::number(_nextOrder++);
            // The stakes the account still holds are in USDT and RAVU, whose earn prices are fixed, so
            // the demo's earn value holds still between visits; the ended ones show the other coins.
            o.coin = QString::fromLatin1(i < 5 ? coins[i % 4] : coins[i % 2 ? 2 : 0]);
            o.productId = QString::fromLatin1(kEarnProducts[i % 3].id);
            o.status = QString::fromLatin1(status);
            // RAVU has no branch on purpose of the data model: such an order keeps coinAmount at
            // zero and has its whole stake in qvAmount. The staking route does the same, and
            // filling both would count the stake twice.
            if (o.coin == QLatin1String("BTC"))
                o.coinAmount = Decimal::fromString("0.001");
            else if (o.coin == QLatin1String("ETH"))
                o.coinAmount = Decimal::fromString("0.02");
            else if (o.coin == QLatin1String("USDT"))
                o.coinAmount = Decimal(20 + 5 * i);
            o.qvAmount = Decimal(80 + 4 * i);
            o.autoMarket = i % 2 == 0;
            // The first order is 60 days old and the last, i = 22, is 16 days old. Order 0 has a
            // 30-day term and was redeemed 30 days ago; order 1 has 90 days, which have not run
            // out, so it gets yesterday.
            o.createTime = now - 86'400'000LL * (60 - 2 * i);
            // A redeemed stake was redeemed at its end, or yesterday when its term has not run out.
            if (o.status == QLatin1String("REDEEM"))
                o.redeemTime = std::min(o.createTime + 86'400'000LL * kEarnProducts[i % 3].stakeDays, now - 86'400'000LL);
            if (o.status == QLatin1String("RENEW"))
                o.childId = QString::number(990000 + i);
            b.orders.prepend(o);
            ++i;
        }
        // Status 1 is a bonus that can still be staked, and staking it sets 2 and links the order.
        // The code is built from the id, so it is as unique as the id.
        const auto bonus = [&](int status, const char* price, const char* productId, const QString& orderId) {
            Bonus x;
            x.id = QString::number(_nextBonus++);
            x.code = QStringLiteral("GIFT%1").arg(x.id);
            x.status = status;
            x.price = Decimal::fromString(price);
            x.productId = QString::fromLatin1(productId);
            x.orderId = orderId;
            x.useDays = status == 2 ? 12 : 0;
            b.bonuses.append(x);
        };
        bonus(1, "100", "1001", {});
        bonus(1, "50", "", {}); // names its product only through the nested record
        // Needs the orders to be in place already. They were prepended, so index 5 is the one made
        // at i = 17, which is in PROCESS.
        bonus(2, "200", "1001", b.orders.at(5).id);
        bonus(3, "20", "1002", {});
    }
    // Stored only when it is complete, and the reference returned is to the stored copy, not to
    // the local one, so changes by callers last.
    return *_books.insert(userId, b);
}

// The coin is put in upper case to match the keys. One that the book lacks gets a zero entry and
// reads as zero, without an error.
Decimal SandboxFinance::balance(qint64 userId, const QString& coin) { return book(userId).balances[coin.toUpper()]; }

// An empty answer from the invite part means that no inviter is bound. Both staking routes refuse
// such a user with 92007, and the rebate/bind route is where the user gets one.
bool SandboxFinance::hasParent(qint64 userId) const { return !sandbox_invite::boundParent(_server, userId).isEmpty(); }

void SandboxFinance::bindParent(qint64 userId) { sandbox_invite::bindParent(_server, userId, kInviteCode); }

// The amount is signed: a negative one takes coins out. If the balance would go below zero, the
// call returns false and changes neither the book nor the ledger. Taking out the exact balance is
// allowed and leaves zero.
bool SandboxFinance::transfer(qint64 userId, const QString& coin, const Decimal& amount)
{
    Decimal& held = book(userId).balances[coin.toUpper()];
    if (held + amount < Decimal())
        return false;
    held += amount;
    syncLedger(userId);
    return true;
}

// Adds up free balances and the stakes still held, all at current prices. A stake of 100 USDT with
// 400 RAVU counts as 100 + 400 * 0.25 = 200 when USDT is at 1. A new order status has to be added
// to the test below if its principal still belongs to the user.
Decimal SandboxFinance::accountUsdt(qint64 userId)
{
    const Book& b = book(userId);
    Decimal usdt;
    for (const auto& [coin, amount] : b.balances)
        usdt += amount * priceOf(coin);
    // A stake stays the user's until it is redeemed (or its principal moves on to a reinvestment).
    for (const Order& o : b.orders)
        if (o.status == QLatin1String("PROCESS") || o.status == QLatin1String("HOLD") || o.status == QLatin1String("COMPLETE"))
            usdt += o.coinAmount * priceOf(o.coin) + o.qvAmount * priceOf(QStringLiteral("RAVU"));
    return usdt;
}

// Posts the whole recomputed total, not a difference, so repeating it does no harm. It has to run
// after each change to balances or held stakes; transfer does it by itself, but code that only
// adds an order must call it.
void SandboxFinance::syncLedger(qint64 userId)
{
    SandboxAsset::of(_server).setAccount(userId, QStringLiteral("FINANCE"), accountUsdt(userId));
}

// One day's yield is 0.15 % of the stake's current value, for any product, cut to 4 decimals.
// Dividing by 1 is there only for that rounding. A stake worth 200 gives 200 * 0.0015 = 0.3.
Decimal SandboxFinance::dailyYieldUsdt(const Order& o) const
{
    const Decimal total = o.coinAmount * priceOf(o.coin) + o.qvAmount * priceOf(QStringLiteral("RAVU"));
    return (total * Decimal::fromString("0.0015")).divide(Decimal(1), 4, R::Down);
}

// Starts from the USDT figure that was already cut to 4 decimals, so the two amounts of a row
// match: 0.3 USDT at 0.1 each is 3 ROZIVU.
Decimal SandboxFinance::dailyYieldQty(const Order& o) const
{
    return dailyYieldUsdt(o).divide(priceOf(QStringLiteral("ROZIVU")), 8, R::Down);
}

// Builds the full record for both the order list and the detail route. Values use today's prices,
// since an order stores amounts but no prices. An order whose product is unknown is shown with the
// first product's term and rates.
QJsonObject SandboxFinance::orderJson(const Order& o) const
{
    const EarnProduct* p = productOf(o.productId);
    const EarnProduct& product = p ? *p : kEarnProducts[0];
    const Decimal coinPrice = priceOf(o.coin);
    const Decimal qvPrice = priceOf(QStringLiteral("RAVU"));
    const Decimal coinValue = o.coinAmount * coinPrice;
    const Decimal qvValue = o.qvAmount * qvPrice;
    // When this is zero, the ratio below skips the division and the pair comes out as 0 and 100.
    // Values of 30 and 60 give 33.3, which rounds to 33, and the other side takes the remaining
    // 67.
    const Decimal total = coinValue + qvValue;
    // Whole percents that make 100 together, as the order's detail shows them.
    const Decimal coinRatio = total.isZero() ? Decimal() : (coinValue * Decimal(100)).divide(total, 0, R::HalfUp);
    const qint64 day = 86'400'000LL;
    // A HOLD order has not begun to earn: its revenue is zero here and the income route returns no
    // rows for it.
    const bool queued = o.status == QLatin1String("HOLD");
    // The yield so far is the sum of its daily rows (the income route's), so the two never differ.
    const Decimal revenue = queued ? Decimal() : dailyYieldUsdt(o) * Decimal(kYieldDays);
    // Amounts and prices go out as text, not as JSON numbers. Note newDailyRate: it is the text
    // null, not a JSON null, unless the order is in PROCESS and its product has a floating rate.
    // In contrast, childId, parentId, couponCode and redeemTime use a real JSON null when empty.
    QJsonObject j{{"autoMarket", o.autoMarket},
                  {"coin", o.coin},
                  {"coinAmount", text(o.coinAmount)},
                  {"coinPrice", text(coinPrice, 4)},
                  {"createTime", isoTime(o.createTime)},
                  {"dailyRate", QString::number(product.dailyRate)},
                  {"floatingRate", QString::number(product.floatingRate)},
                  {"newDailyRate", o.status == QLatin1String("PROCESS") && product.floatingRate > 0 ? QStringLiteral("0.18") : QStringLiteral("null")},
                  {"estimatedRedemptionQv", text(o.qvAmount)},
                  {"id", o.id},
                  {"revenueQuantity", text(queued ? Decimal() : dailyYieldQty(o) * Decimal(kYieldDays))},
                  {"settlementTime", isoTime(o.createTime + day * product.stakeDays)},
                  {"settlementQvAmount", text(o.qvAmount)},
                  {"settlementQvPrice", text(qvPrice, 4)},
                  {"settlementValue", text(total, 4)},
                  {"stakeDays", QString::number(product.stakeDays)},
                  {"status", o.status},
                  {"totalValue", text(total, 4)},
                  {"qvAmount", text(o.qvAmount)},
                  {"qvPrice", text(qvPrice, 4)},
                  {"extendPeriod", 0},
                  {"childId", o.childId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(o.childId)},
                  {"parentId", QJsonValue(QJsonValue::Null)},
                  {"incomeVal", text(revenue, 4)},
                  {"buySellFee", "0.35"},
                  {"buyQvAmount", "120"},
                  {"isShowBuySellFee", o.coin == QLatin1String("BTC")},
                  {"sellCoinAmount", "0.0005"},
                  {"couponCode", o.couponCode.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(o.couponCode)},
                  {"qvRatio", text(Decimal(100) - coinRatio, 2)},
                  {"coinRatio", text(coinRatio, 2)},
                  {"calculaTime", isoTime(o.createTime + day)},
                  {"renewValue", text(total, 4)},
                  {"renewCoinAmount", text(o.coinAmount)},
                  {"renewQvAmount", text(o.qvAmount)},
                  {"renewCoinRate", text(coinPrice, 4)},
                  {"renewQvRate", text(qvPrice, 4)},
                  {"renewCreateTime", isoTime(o.createTime + day * product.stakeDays)},
                  {"redeemCoinRate", text(coinPrice, 4)},
                  {"redeemTime", o.redeemTime > 0 ? QJsonValue(isoTime(o.redeemTime)) : QJsonValue(QJsonValue::Null)}};
    return j;
}

// Previews a stake without changing anything. A normal stake puts RAVU of equal value beside the
// coin: 100 USDT at 1 brings 400 RAVU, worth 200 together. A coupon's amount is split instead: 100
// gives 50 USDT and 200 RAVU, worth 100. Staking RAVU itself leaves the coin part at zero.
QJsonObject SandboxFinance::summaryJson(const QString& productId, const QString& coin, const Decimal& amount,
                                        const Decimal& ravuBalance, bool coupon, const Decimal& usdtAmount) const
{
    const EarnProduct* p = productOf(productId);
    const Decimal coinPrice = priceOf(coin);
    const Decimal qvPrice = priceOf(QStringLiteral("RAVU"));
    const bool ravu = coin.toUpper() == QLatin1String("RAVU");
    Decimal coinPart, qvPart;
    if (coupon) {
        const Decimal half = usdtAmount.divide(Decimal(2), 8, R::Down);
        coinPart = ravu ? Decimal() : half.divide(coinPrice, 8, R::Down);
        qvPart = (ravu ? usdtAmount : half).divide(qvPrice, 8, R::Down);
    } else {
        coinPart = ravu ? Decimal() : amount;
        qvPart = ravu ? amount : (amount * coinPrice).divide(qvPrice, 8, R::Down);
    }
    const Decimal value = coinPart * coinPrice + qvPart * qvPrice;
    const double daily = p ? p->dailyRate : 0;
    // The percent becomes a fraction first: at 0.15, a value of 200 yields 200 * 0.0015 = 0.3 USDT
    // a day, or 3 ROZIVU. The rate is the product's own here.
    const Decimal dailyProduce = (value * Decimal::fromDouble(daily / 100, 8)).divide(priceOf(QStringLiteral("ROZIVU")), 8, R::Down);
    // Only a normal stake in another coin can need more RAVU. If 400 are required and 300 are
    // held, the user has to buy 100, and the coin to sell for them is 100 * 0.25 = 25 USDT.
    const bool needBuy = !coupon && !ravu && qvPart > ravuBalance;
    const Decimal buy = needBuy ? qvPart - ravuBalance : Decimal();
    const qint64 now = _server.nowMs();
    const qint64 day = 86'400'000LL;
    // The first interest is due two days from now, as in the income route, whose first row is also
    // two days after creation. The minimum is 10 USDT worth of the coin, rounded up so that it
    // never falls below that value. An unknown product gets a 30-day settle time but a total yield
    // of zero.
    return {{"dailyProduceAmount", text(dailyProduce)},
            {"orderTime", isoTime(now)},
            {"calculaTime", isoTime(now + day)},
            {"interestTime", isoTime(now + 2 * day)},
            {"settleTime", isoTime(now + day * (p ? p->stakeDays : 30))},
            {"stakeRate", ravu ? "0:100" : "50:50"},
            {"stakeValueAmount", text(value, 4)},
            {"totalProduceAmount", text(dailyProduce * Decimal(p ? p->stakeDays : 0))},
            {"qvPrice", text(qvPrice, 4)},
            {"qvAmount", text(qvPart)},
            {"isNeedBuyQv", needBuy},
            {"reckonBuyQvAmount", text(buy)},
            {"reckonSellCoinAmount", text((buy * qvPrice).divide(coinPrice, 8, R::Down))},
            {"actualStakingCoinAmount", text(coinPart)},
            {"actualStakingQvAmount", text(qvPart)},
            {"minStakingCoinAmount", text(Decimal(10).divide(coinPrice, 8, R::Up))},
            {"coinRate", text(coinPrice, 4)},
            {"reckonFeeRate", "0.001"},
            {"expectEquityQuota", text(value * Decimal::fromString("0.12"), 2)},
            {"isQuotaFull", false},
            {"reckonFee", "0"}};
}

// Handlers wrapped in sandboxSignedIn receive the user's id; the product list, plain coin list and
// interest ratio are the same for everybody and take no id. Refusals carry a numeric code with a
// message.
void SandboxFinance::installRoutes()
{
    SandboxServer& srv = _server;

    srv.addRoute("GET", QStringLiteral("/v1/earn/product/list"), [](const SandboxRequest&) {
        QJsonArray list;
        for (const auto& p : kEarnProducts) {
            QJsonObject o = productJson(p);
            o.insert(QStringLiteral("config"), QJsonObject{{"minAmount", "10"}, {"maxAmount", "100000"}});
            list.append(o);
        }
        return SandboxReply::ok(list);
    });

    srv.addRoute("POST", QStringLiteral("/v1/earn/coin/fetch"), [](const SandboxRequest& r) {
        const QJsonObject q = r.json().toObject();
        const QString search = q.value("coin").toString();
        QJsonArray all;
        // The filter works on part of the coin's code in any case, so vu finds RAVU and ROZIVU. It
        // comes before paging, so the total and page count cover the matches only.
        for (const auto& c : kCoins) {
            if (!search.isEmpty() && !QString::fromLatin1(c.coin).contains(search, Qt::CaseInsensitive))
                continue;
            all.append(QJsonObject{{"coin", c.coin}, {"displayName", c.name}, {"icon", ""}, {"id", c.icon},
                                   {"precision", c.precision}, {"sort", c.icon}});
        }
        return SandboxReply::ok(sandboxEarnPage(all, q.value("page").toInt(1), q.value("pageSize").toInt(20)));
    });

    srv.addRoute("POST", QStringLiteral("/v1/earn/coin/fetch/balance"), sandboxSignedIn(srv, [this, &srv](const SandboxRequest& r, qint64 id) {
        const QJsonObject q = r.json().toObject();
        const QString search = q.value("coin").toString();
        QJsonArray all;
        for (const auto& c : kCoins) {
            const QString name = QString::fromLatin1(c.coin);
            if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive))
                continue;
            // Differs from the plain coin list in that it adds the user's amounts and sends the id
            // as text. The amount has the coin's own precision and its USDT value has two
            // decimals.
            const Decimal held = balance(id, name);
            all.append(QJsonObject{{"coin", c.coin},
                                   {"displayName", c.name},
                                   {"icon", srv.baseUrl().toString() + QStringLiteral("/sandbox/home/icon/%1.png").arg(c.icon)},
                                   {"id", QString::number(c.icon)},
                                   {"balance", text(held, c.precision)},
                                   {"balanceVal", text(held * priceOf(name), 2)},
                                   {"precision", c.precision},
                                   {"sort", c.icon}});
        }
        return SandboxReply::ok(sandboxEarnPage(all, q.value("page").toInt(1), q.value("pageSize").toInt(30)));
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/account/v2/balanceList"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        QJsonArray list;
        for (const auto& c : kCoins) {
            const QString name = QString::fromLatin1(c.coin);
            const Decimal held = balance(id, name);
            list.append(QJsonObject{{"coin", name}, {"displayName", c.name}, {"icon", ""},
                                    {"amount", text(held, c.precision)}, {"values", text(held * priceOf(name), 2)}});
        }
        return SandboxReply::ok(list);
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/account/trans/balance"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        return SandboxReply::ok(text(balance(id, r.json().toObject().value("coin").toString())));
    }));

    srv.addRoute("GET", QStringLiteral("/v1/earn/user/userInfo"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        const QString code = sandbox_invite::signUpCode(_server, id);
        return SandboxReply::ok(QJsonObject{{"uid", id},
                                            {"inviteCode", code},
                                            {"link", QStringLiteral("https://ravu.example/register?inviteCode=") + code},
                                            {"hasParent", hasParent(id)}});
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/welfare/rebate/bind"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QString code = r.json().toObject().value("code").toString();
        if (code.isEmpty())
            return SandboxReply::fail(92007, QStringLiteral("Invitation code cannot be empty"));
        // The comparison is exact, including case. Only this one code is accepted, which is why
        // bindParent needs no code passed to it.
        if (code != kInviteCode)
            return SandboxReply::fail(92009, QStringLiteral("The invitation code does not exist"));
        bindParent(id);
        return SandboxReply::ok(true);
    }));

    srv.addRoute("GET", QStringLiteral("/v1/earn/earn/ieo/earnAccount/check"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        return SandboxReply::ok(book(id).accountOpen);
    }));
    // Sets a flag in the user's book, so opening twice gives the same answer. The check route
    // reads it; the staking routes do not.
    srv.addRoute("POST", QStringLiteral("/v1/earn/earn/ieo/earnAccount/open"), sandboxSignedIn(srv, [this](const SandboxRequest&, qint64 id) {
        book(id).accountOpen = true;
        return SandboxReply::ok(true);
    }));

    srv.addRoute("GET", QStringLiteral("/v1/earn/system-params/fetch/interestRatio"),
                 [](const SandboxRequest&) { return SandboxReply::ok(QStringLiteral("0.35%")); });

    // Makes the handler for both summary routes, which differ only in the coupon flag: the plain
    // one reads coinAmount and the coupon one usdtAmount. The product is checked here, before
    // summaryJson has to deal with an unknown one.
    const auto summary = [this](bool coupon) {
        return sandboxSignedIn(_server, [this, coupon](const SandboxRequest& r, qint64 id) {
            const QJsonObject q = r.json().toObject();
            const QString productId = q.value("productId").toString();
            if (!productOf(productId))
                return SandboxReply::fail(21001, QStringLiteral("Staking transactions have been closed."));
            const QString coin = q.value("coin").toString(QStringLiteral("USDT"));
            return SandboxReply::ok(summaryJson(productId, coin, Decimal::fromString(q.value("coinAmount").toString()),
                                                balance(id, QStringLiteral("RAVU")), coupon,
                                                Decimal::fromString(q.value("usdtAmount").toString())));
        });
    };
    srv.addRoute("POST", QStringLiteral("/v1/earn/order/summary"), summary(false));
    srv.addRoute("POST", QStringLiteral("/v1/earn/stakCoupon/summary"), summary(true));

    srv.addRoute("POST", QStringLiteral("/v1/earn/order/staking"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QJsonObject q = r.json().toObject();
        const QString productId = q.value("productId").toString();
        const QString coin = q.value("coin").toString().toUpper();
        const Decimal amount = Decimal::fromString(q.value("amount").toString());
        // The reference stays usable through the transfers below, because they look up the same
        // user's existing book and add none. All checks come before the first transfer, so a
        // refused request leaves the balances as they were.
        Book& b = book(id);
        if (!productOf(productId))
            return SandboxReply::fail(21001, QStringLiteral("Staking transactions have been closed."));
        if (amount <= Decimal())
            return SandboxReply::fail(21004, QStringLiteral("Staking amount required."));
        if (!hasParent(id))
            return SandboxReply::fail(92007, QStringLiteral("Invitation code cannot be empty"));
        if (coin == QLatin1String("ROZIVU") || coin == QLatin1String("KVRT"))
            return SandboxReply::fail(130006, QStringLiteral("Staking asset cannot be QV or DUDI."));
        // This also catches an unknown or missing coin: its balance is zero and the amount is
        // above zero by now.
        if (b.balances[coin] < amount)
            return SandboxReply::fail(21101, QStringLiteral("The account balance is insufficient"));
        const bool ravu = coin == QLatin1String("RAVU");
        // RAVU is staked alone; any other coin is matched with RAVU of equal value, so 100 USDT at
        // 1 needs 400.
        const Decimal qv = ravu ? amount : (amount * priceOf(coin)).divide(priceOf(QStringLiteral("RAVU")), 8, R::Down);
        transfer(id, coin, Decimal() - amount);
        if (!ravu) {
            // Takes no more than the user holds, because transfer would refuse the whole amount
            // otherwise. With 300 held and 400 needed, 300 are taken, and the order still records
            // 400.
            const Decimal fromRavu = std::min(qv, b.balances[QStringLiteral("RAVU")]);
            transfer(id, QStringLiteral("RAVU"), Decimal() - fromRavu);
        }
        Order o;
        o.id = QString::number(_nextOrder++);
        o.coin = coin;
        o.productId = productId;
        o.status = QStringLiteral("PROCESS");
        o.coinAmount = ravu ? Decimal() : amount;
        o.qvAmount = qv;
        o.autoMarket = q.value("autoMake").toBool(true);
        o.createTime = _server.nowMs();
        b.orders.prepend(o);
        // The transfers have already synced, but at a time when the order was not in the book.
        // Without this last call the FINANCE total would lack the new stake.
        syncLedger(id);
        return SandboxReply::ok(QJsonObject{{"orderId", o.id}});
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/order/queryPage"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QJsonObject q = r.json().toObject();
        const int group = q.value("completeStatus").toInt();
        const QString status = q.value("status").toString();
        const QString coin = q.value("coin").toString();
        const QDate start = QDate::fromString(q.value("startTime").toString(), QStringLiteral("yyyy-MM-dd"));
        const QDate end = QDate::fromString(q.value("endTime").toString(), QStringLiteral("yyyy-MM-dd"));
        // The status arrives as text with a number. Values 1 to 5 select a key from
        // kSandboxEarnStatusKeys; anything else, also text that is no number, becomes or stays
        // outside that range and filters nothing.
        const int index = status.toInt();
        QJsonArray all;
        for (const Order& o : book(id).orders) {
            const bool inProgress = o.status == QLatin1String("HOLD") || o.status == QLatin1String("PROCESS");
            // Group 1 asks for HOLD and PROCESS orders. Any other value, or none at all, gives the
            // ended ones.
            if ((group == 1) != inProgress)
                continue;
            if (index >= 1 && index <= 5 && o.status != QLatin1String(kSandboxEarnStatusKeys[index]))
                continue;
            if (!coin.isEmpty() && o.coin.compare(coin, Qt::CaseInsensitive) != 0)
                continue;
            // Compares calendar days in local time, with both ends included. A missing or
            // unreadable date is invalid and leaves that end open.
            const QDate made = QDateTime::fromMSecsSinceEpoch(o.createTime).date();
            if ((start.isValid() && made < start) || (end.isValid() && made > end))
                continue;
            all.append(orderJson(o));
        }
        return SandboxReply::ok(sandboxEarnPage(all, q.value("page").toInt(1), q.value("pageSize").toInt(10)));
    }));

    // Returns a pointer into the user's order list, or null. It must not be used after an order is
    // added, since the list may move its elements. Searching one user's book also means that
    // another user's order id is simply not found.
    const auto findOrder = [this](qint64 userId, const QString& orderId) -> Order* {
        for (Order& o : book(userId).orders)
            if (o.id == orderId)
                return &o;
        return nullptr;
    };

    srv.addRoute("GET", QStringLiteral("/v1/earn/order/detail/income/*"), sandboxSignedIn(srv, [this, findOrder](const SandboxRequest& r, qint64 id) {
        const Order* o = findOrder(id, r.pathArgs.value(0));
        if (!o)
            return SandboxReply::fail(21001, QStringLiteral("order not found"));
        QJsonArray list;
        // Each row holds the same daily amount, and there are kYieldDays of them whatever the
        // order's age, which is what orderJson multiplies by. Changing the count in one place
        // would make the sum and the rows differ.
        if (o->status != QLatin1String("HOLD"))
            for (int i = 0; i < kYieldDays; ++i)
                list.append(QJsonObject{{"orderId", o->id},
                                        {"income", text(dailyYieldQty(*o))},
                                        {"incomeVal", text(dailyYieldUsdt(*o), 4)},
                                        {"qvPrice", "0.25"},
                                        {"createTime", isoTime(o->createTime + 86'400'000LL * (i + 2))}});
        return SandboxReply::ok(list);
    }));
    srv.addRoute("GET", QStringLiteral("/v1/earn/order/detail/*"), sandboxSignedIn(srv, [this, findOrder](const SandboxRequest& r, qint64 id) {
        const Order* o = findOrder(id, r.pathArgs.value(0));
        if (!o)
            return SandboxReply::fail(21001, QStringLiteral("order not found"));
        return SandboxReply::ok(orderJson(*o));
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/order/renew"), sandboxSignedIn(srv, [this, findOrder](const SandboxRequest& r, qint64 id) {
        Order* o = findOrder(id, r.json().toObject().value("orderId").toString());
        if (!o || o->status != QLatin1String("COMPLETE"))
            return SandboxReply::fail(210016, QStringLiteral("The order type does not support reinvestment"));
        // The copy takes over amounts, product, auto setting and coupon code; id, status, link and
        // creation time are then replaced. The child starts its term anew from now.
        Order child = *o;
        child.id = QString::number(_nextOrder++);
        child.status = QStringLiteral("PROCESS");
        child.childId.clear();
        child.createTime = _server.nowMs();
        o->status = QStringLiteral("RENEW");
        o->childId = child.id;
        // Comes last because adding to the list can make the pointer o invalid. No ledger sync is
        // needed: the parent as RENEW stops counting and the child in PROCESS counts the same
        // amounts.
        book(id).orders.prepend(child);
        return SandboxReply::ok(true);
    }));
    srv.addRoute("POST", QStringLiteral("/v1/earn/order/recycle"), sandboxSignedIn(srv, [this, findOrder](const SandboxRequest& r, qint64 id) {
        Order* o = findOrder(id, r.json().toObject().value("orderId").toString());
        if (!o || o->status != QLatin1String("COMPLETE"))
            return SandboxReply::fail(11002, QStringLiteral("Do not resubmit"));
        // The status has to change before the transfers. Each of them recomputes the account's
        // worth, and a stake still in COMPLETE would be counted beside the coins just returned. It
        // also makes a second request fail with 11002.
        o->status = QStringLiteral("REDEEM");
        o->redeemTime = _server.nowMs();
        const Order done = *o;
        // A RAVU stake has no coin part, so only the transfer below applies to it. That one runs
        // in any case and leaves the ledger with both parts returned.
        if (!done.coinAmount.isZero())
            transfer(id, done.coin, done.coinAmount);
        transfer(id, QStringLiteral("RAVU"), done.qvAmount);
        return SandboxReply::ok(true);
    }));
    srv.addRoute("POST", QStringLiteral("/v1/earn/order/update/auto-make"), sandboxSignedIn(srv, [findOrder](const SandboxRequest& r, qint64 id) {
        const QJsonObject q = r.json().toObject();
        Order* o = findOrder(id, q.value("orderId").toString());
        if (!o)
            return SandboxReply::fail(21001, QStringLiteral("order not found"));
        // A request without autoMake switches it off, whereas the staking route takes a missing
        // value as on.
        o->autoMarket = q.value("autoMake").toBool();
        return SandboxReply::ok(true);
    }));

    srv.addRoute("GET", QStringLiteral("/v1/earn/stakCoupon/myCoupon"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const int status = r.query.queryItemValue(QStringLiteral("status")).toInt();
        QJsonArray list;
        for (const Bonus& b : book(id).bonuses) {
            if (status >= 1 && status <= 3 && b.status != status)
                continue;
            // A bonus without a product of its own shows 1002 in the nested record, while
            // productId stays null. A product id stored in a bonus has to exist in kEarnProducts,
            // because the lookup is used directly.
            const EarnProduct* p = productOf(b.productId.isEmpty() ? QStringLiteral("1002") : b.productId);
            list.append(QJsonObject{{"status", b.status},   {"id", b.id},
                                    {"productId", b.productId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(b.productId)},
                                    {"product", productJson(*p)},
                                    {"price", text(b.price, 2)}, {"validDays", QString::number(b.validDays)},
                                    {"useDays", QString::number(b.useDays)},
                                    {"orderId", b.orderId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(b.orderId)},
                                    {"code", b.code}, {"name", "Staking Bonus"}, {"coin", "USDT"}, {"area", 1}});
        }
        return SandboxReply::ok(list);
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QString code = r.json().toObject().value("code").toString();
        // These codes are refused with fixed numbers before anything else is looked at, so a
        // client can be shown each answer without preparing an account.
        static const QHash<QString, int> refused{{"SECOND01", 93002}, {"CLAIMED1", 93003}, {"EXPIRED1", 93004}};
        if (refused.contains(code))
            return SandboxReply::fail(refused.value(code), QStringLiteral("refused"));
        Book& b = book(id);
        if (code != kBonusCode)
            return SandboxReply::fail(93001, QStringLiteral("Invalid redemption code."));
        // The code works once per user. The list of claimed codes is in the book, so a reset makes
        // it available again.
        if (b.claimedCodes.contains(code))
            return SandboxReply::fail(93003, QStringLiteral("Bonus has been claimed."));
        b.claimedCodes << code;
        Bonus x;
        x.id = QString::number(_nextBonus++);
        x.code = code;
        x.status = 1;
        x.price = Decimal(100);
        x.productId = QStringLiteral("1001");
        b.bonuses.prepend(x);
        return SandboxReply::ok(true);
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/stakCoupon/stakingCoupon"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QJsonObject q = r.json().toObject();
        Book& b = book(id);
        // Points into the bonus list, which this handler does not add to or remove from, so it is
        // still valid when the status is set at the end.
        Bonus* bonus = nullptr;
        for (Bonus& x : b.bonuses)
            if (x.id == q.value("codeId").toString())
                bonus = &x;
        // An id that matches no bonus gets the same answer as one that is already used.
        if (!bonus || bonus->status != 1)
            return SandboxReply::fail(93003, QStringLiteral("Bonus has been claimed."));
        // A coupon whose record names its product only inside "product" orders without an id: the code decides.
        QString productId = q.value("productId").toString();
        // A product named in the request wins over the bonus's own. If neither names one, the
        // lookup below fails and the order is refused.
        if (productId.isEmpty())
            productId = bonus->productId;
        if (!productOf(productId))
            return SandboxReply::fail(21001, QStringLiteral("Staking transactions have been closed."));
        if (!hasParent(id))
            return SandboxReply::fail(92007, QStringLiteral("Invitation code cannot be empty"));
        const QString coin = q.value("coin").toString(QStringLiteral("USDT")).toUpper();
        // A bonus of 100 gives 50 USDT at a price of 1 and 50 / 0.25 = 200 RAVU. With RAVU as the
        // coin the whole 100 goes into 400 RAVU and the coin part stays zero.
        const Decimal half = bonus->price.divide(Decimal(2), 8, R::Down);
        Order o;
        o.id = QString::number(_nextOrder++);
        o.coin = coin;
        o.productId = productId;
        o.status = QStringLiteral("PROCESS");
        o.coinAmount = coin == QLatin1String("RAVU") ? Decimal() : half.divide(priceOf(coin), 8, R::Down);
        o.qvAmount = (coin == QLatin1String("RAVU") ? bonus->price : half).divide(priceOf(QStringLiteral("RAVU")), 8, R::Down);
        o.couponCode = bonus->code;
        o.createTime = _server.nowMs();
        b.orders.prepend(o);
        // No balance is touched here, since the bonus pays for the stake, so there is no transfer
        // that would sync. The account's worth grows by about the price of the bonus.
        syncLedger(id);
        bonus->status = 2;
        bonus->orderId = o.id;
        return SandboxReply::ok(QJsonObject{{"orderId", o.id}});
    }));

    srv.addRoute("GET", QStringLiteral("/v1/earn/accountFlow/aggregation/*"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64 id) {
        const QString billId = r.pathArgs.value(0);
        const QString time = isoTime(_server.nowMs() - 3'600'000);
        // Common fields of all bills. The branches below use insert, which replaces a key that is
        // already there, so a branch can override the coin or status and leave the rest as it is.
        QJsonObject bill{{"id", billId}, {"time", time}, {"status", "SUCCESS"}, {"balance", "820.5"},
                         {"rate", "1"}, {"qvRate", "0.25"}, {"coin", "RAVU"}, {"estimateValue", "25"}};
        // Orders are prepended, so last() is the oldest. A user without orders gets a fixed id,
        // and the bill still has an order to name.
        const QString firstOrder = book(id).orders.isEmpty() ? QStringLiteral("880100") : book(id).orders.last().id;
        // The account comes as a number or as its text, as the back end does for different kinds.
        if (billId == QLatin1String("7001")) {
            bill.insert("flowType", "STAKING");
            bill.insert("accountType", 1);
            bill.insert("amount", "-100");
            bill.insert("secondaryAmount", "-400");
            bill.insert("secondaryCoin", "USDT");
            bill.insert("extra", QJsonObject{{"orderId", firstOrder}, {"autoBalance", true}, {"buyCoinName", "RAVU"},
                                             {"buyNum", "120"}, {"onBuyValue", "0.25"}, {"sellCoinName", "USDT"},
                                             {"sellNum", "30"}, {"onSellValue", "1"}, {"fee", "0.12"}});
        } else if (billId == QLatin1String("7002")) {
            bill.insert("flowType", "PLEDGE");
            bill.insert("accountType", "1");
            bill.insert("amount", "12.5");
            bill.insert("coin", "ROZIVU");
            // Here extra is a list, not an object. The two bonuses add up to the bill's amount,
            // 6.25 + 6.25 = 12.5, and only the first is split, into 5 + 1.25. At 0.1 each is worth
            // 0.625.
            bill.insert("extra", QJsonArray{QJsonObject{{"bonus", "6.25"}, {"baseBonus", "5"}, {"floatingBonus", "1.25"},
                                                        {"coinRate", "0.1"}, {"createTime", time}, {"estimateValue", "0.625"},
                                                        {"orderId", firstOrder}},
                                            QJsonObject{{"bonus", "6.25"}, {"coinRate", "0.1"}, {"createTime", time},
                                                        {"estimateValue", "0.625"}, {"orderId", firstOrder}}});
        } else if (billId == QLatin1String("7003")) {
            bill.insert("flowType", "STAKING_REDEEM");
            bill.insert("accountType", "1");
            bill.insert("amount", "400");
            bill.insert("extra", QJsonObject{{"orderId", firstOrder}});
        } else if (billId == QLatin1String("7004")) {
            bill.insert("flowType", "SWAP");
            bill.insert("accountType", 1);
            bill.insert("amount", "-50");
            bill.insert("secondaryAmount", "15.6");
            bill.insert("secondaryCoin", "KVRT");
            bill.insert("extra", QJsonObject{{"fee", "0.1"}, {"rawAmount", "50"}});
        } else if (billId == QLatin1String("7005")) {
            // This kind has no extra at all, so a reader of bills must cope with the key being
            // absent.
            bill.insert("flowType", "TRANS");
            bill.insert("accountType", 2);
            bill.insert("amount", "-20");
            bill.insert("coin", "USDT");
        } else if (billId == QLatin1String("7006")) {
            bill.insert("flowType", "DIRECT");
            bill.insert("accountType", "3");
            bill.insert("amount", "3.2");
            bill.insert("coin", "ROZIVU");
            bill.insert("extra", QJsonArray{QJsonObject{{"bonus", "3.2"}, {"coinRate", "0.1"}, {"createTime", time},
                                                        {"estimateValue", "0.32"}, {"showId", "UID10086"}}});
        } else if (billId == QLatin1String("7007")) {
            // A kind and an account this client does not know yet.
            bill.insert("flowType", "LUCKY_DRAW");
            bill.insert("accountType", "bank");
            bill.insert("status", "PENDING");
            bill.insert("amount", "1");
        } else if (billId == QLatin1String("7008")) {
            // A damaged record: its amounts list came as an object, which the client cannot read.
            bill.insert("flowType", "STAKING");
            bill.insert("accountType", 1);
            bill.insert("amount", "-50");
            bill.insert("list", QJsonObject{{"coin", "RAVU"}, {"amount", "-50"}});
        } else {
            return SandboxReply::fail(21001, QStringLiteral("bill not found"));
        }
        return SandboxReply::ok(bill);
    }));

    srv.addRoute("POST", QStringLiteral("/v1/earn/account/swap/history"), sandboxSignedIn(srv, [this](const SandboxRequest& r, qint64) {
        const QJsonObject q = r.json().toObject();
        const QString coin = q.value("coin").toString();
        QJsonArray all;
        // The same 15 rows for every user, one per day going back from now. Every third row, from
        // i = 2, swaps ROZIVU to RAVU and the others RAVU to KVRT, so there are five and ten.
        for (int i = 0; i < 15; ++i) {
            const bool ravu = i % 3 != 2;
            // Only the coin given away is compared, and the match is exact, including case. Asking
            // for KVRT returns nothing.
            if (!coin.isEmpty() && coin != (ravu ? QLatin1String("RAVU") : QLatin1String("ROZIVU")))
                continue;
            // The ratios follow from the prices in priceOf: 0.25 / 0.8 = 0.3125 and 0.1 / 0.25 =
            // 0.4. Row 0 turns 100 RAVU into 31.2500 KVRT. They are written out here, so a price
            // change has to be made in both places.
            all.append(QJsonObject{{"coin", ravu ? "RAVU" : "ROZIVU"},
                                   {"amount", QString::number(100 + i)},
                                   {"swapCoin", ravu ? "KVRT" : "RAVU"},
                                   {"toAmount", ravu ? QString::number((100 + i) * 0.3125, 'f', 4) : QString::number((100 + i) * 0.4, 'f', 4)},
                                   {"fee", i % 4 == 0 ? "0" : "0.1"},
                                   {"swapRatio", ravu ? "0.3125" : "0.4000"},
                                   {"swapAmount", QString::number(100 + i)},
                                   {"status", true},
                                   {"createTime", isoTime(_server.nowMs() - 86'400'000LL * i)}});
        }
        QJsonObject page = sandboxEarnPage(all, q.value("page").toInt(1), q.value("pageSize").toInt(10));
        return SandboxReply::ok(page);
    }));
}

// Cuts one page out of a list that is already filtered. Pages count from 1, and a lower number is
// raised to 1. A page past the end has no records but still reports the true totals.
QJsonObject sandboxEarnPage(const QJsonArray& all, int page, int pageSize)
{
    page = std::max(1, page);
    pageSize = std::clamp(pageSize, 1, 100);
    QJsonArray records;
    for (int i = (page - 1) * pageSize; i < all.size() && i < page * pageSize; ++i)
        records.append(all.at(i));
    // Rounds up: 23 rows at 10 a page give (23 + 9) / 10 = 3. An empty list has 0 pages, while
    // current is still at least 1.
    const int pages = (int(all.size()) + pageSize - 1) / pageSize;
    return {{"current", page}, {"pages", pages}, {"size", pageSize}, {"total", all.size()}, {"records", records}};
}

// The reset comes first so that the id counters have their starting values before a request can
// open a book.
void registerSandboxFinance(SandboxServer& server)
{
    SandboxFinance& f = SandboxFinance::of(server);
    f.reset();
    f.installRoutes();
}
