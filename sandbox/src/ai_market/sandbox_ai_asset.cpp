/*
 * Values a user's AI account and serves its asset, exchange, withdrawal and team figures. The
 * helpers work out amounts from a Book, and the handlers fetch that book with bookOf() and change
 * it in place, so a conversion or withdrawal shows in the next asset reply. Money sits in coin
 * balances, in two earnings pools or in orders in custody; a handler moves it by changing those
 * fields and then calls addBill(), which only records the move. Two paths wrap a handler
 * registered earlier, so that one has to be in place before installAssetRoutes() runs.
 */
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/coin_logos/sandbox_coin_logos.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

// The AI tab's figures. Every figure comes from the user's book, so a fresh account sees zeros and
// empty lists, never the demo's.
namespace {

using sandbox_ai::dec;
using sandbox_ai::notOpened;

} // namespace

// One fixed price serves both the valuation and the conversion, so turning USDQ into MVT keeps the
// account's USDT value, apart from the rounding down.
Decimal SandboxAiLedger::mvtPrice()
{
    return Decimal::fromString("0.0128");
}

// USDQ counts as exactly 1 USDT and MVT at its fixed price; any other coin takes its price from
// the asset part. The name is lowered first, so "USDQ" and "usdq" give the same value.
Decimal SandboxAiLedger::valueUsdt(const QString& coin) const
{
    const QString c = coin.toLower();
    if (c == QLatin1String("usdq"))
        return Decimal(1);
    if (c == QLatin1String("mvt"))
        return mvtPrice();
    return SandboxAsset::of(_server).priceUsdt(c);
}

// Order quantities are already USDT values and are added without a price. With 100 USDQ and one
// active order of 2000 the result is 2100. Ended orders are left out because their principal has
// gone back to a balance or into a new order, and the earnings pools count only once they are
// withdrawn.
Decimal SandboxAiLedger::accountUsdt(const Book& b) const
{
    Decimal total;
    for (const auto& [coin, amount] : b.balances)
        total += amount * valueUsdt(coin);
    for (const Order& o : b.orders)
        if (o.status == 1)
            total += o.quantity;
    return total;
}

// Earnings of the latest settled day, grouped by term: key 0 for the flexible product, otherwise
// the hosting period in days.
std::map<int, Decimal> SandboxAiLedger::yesterdayByTerm(const Book& b) const
{
    std::map<int, Decimal> out;
    for (const Order& o : b.orders) {
        const Product* p = product(o.productId);
        // An order without a settled day has to be skipped here, since rbegin() of an empty map
        // must not be dereferenced below.
        if (o.status != 1 || !p || o.dailyYields.empty())
            continue;
        // Yields are percentages per day, hence the division by 100: 2000 at 0.45 adds 2000 × 0.45
        // / 100 = 9 under key 30. Each order is rounded down on its own before it is added.
        out[p->type == 0 ? 0 : p->hostingPeriod] +=
            (o.quantity * o.dailyYields.rbegin()->second).divide(Decimal(100), 4, Decimal::Rounding::Down);
    }
    return out;
}

// The bands are tested from the highest down and include their lower bound: 10000 pays 1 %,
// exactly 1000 pays 3 % and 999.99 pays 5 %. The fee-rate route lists the same bands in its own
// text, so change both together.
Decimal SandboxAiLedger::withdrawFeeRate(const Decimal& principal)
{
    if (principal >= Decimal(10000))
        return Decimal::fromString("0.01");
    if (principal >= Decimal(1000))
        return Decimal::fromString("0.03");
    return Decimal::fromString("0.05");
}

// The principal that sets the withdrawal fee: active fixed-term orders, without those paid wholly
// by a coupon. Orders topped up by a funding coupon count in full. The demo's fixed order of 2000
// puts it in the 3 % band.
Decimal SandboxAiLedger::fixedPrincipal(const Book& b) const
{
    Decimal sum;
    for (const Order& o : b.orders) {
        const Product* p = product(o.productId);
        if (o.status == 1 && p && p->type == 1 && o.sourceType != QLatin1String("COUPON"))
            sum += o.quantity;
    }
    return sum;
}

// The handlers capture this and read the books at request time. On the balance routes a guest and
// an account not yet opened get the same notOpened() answer; most of the team routes ask a guest
// to log in again.
void SandboxAiLedger::installAssetRoutes()
{
    SandboxServer& srv = _server;

    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/balanceAssets"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // Per balance type: the account's coins, the earnings pool and the orders in custody.
        QJsonArray balance;
        Decimal balanceTotal;
        for (const auto& [coin, amount] : b->balances) {
            const Decimal usdt = amount * valueUsdt(coin);
            balanceTotal += usdt;
            balance.append(QJsonObject{{"currency", coin}, {"fullName", coin.toUpper()}, {"amount", dec(amount)},
                                       {"usdtAmount", dec(usdt)}, {"currencyLogo", sandboxCoinLogoUrl(_server, coin)}});
        }
        // The orders in custody by the coin they are held in: term products in USDQ, the flexible one in USDT.
        Decimal custody;
        // Entries appear only for coins in which an active order is held, so an account without
        // orders gets an empty detail list.
        std::map<QString, Decimal> held;
        for (const Order& o : b->orders) {
            const Product* p = product(o.productId);
            if (o.status != 1 || !p)
                continue;
            // USDQ and USDT both count 1:1, so one quantity serves the total and the coin's own
            // line, and the details add up to totalUsdtAmount.
            custody += o.quantity;
            held[p->type == 0 ? QStringLiteral("usdt") : QStringLiteral("usdq")] += o.quantity;
        }
        QJsonArray invest;
        for (const auto& [coin, amount] : held)
            invest.append(QJsonObject{{"currency", coin}, {"fullName", coin.toUpper()}, {"amount", dec(amount)},
                                      {"usdtAmount", dec(amount)}, {"currencyLogo", sandboxCoinLogoUrl(_server, coin)}});
        // The normal and trial earnings are shown as one pool; the demo's 86.4213 and 12.5 give
        // 98.9213. A withdrawal still draws on only one of them.
        const Decimal pool = b->earningsPool + b->trialPool;
        return SandboxReply::ok(QJsonArray{
            QJsonObject{{"balanceType", "BALANCE"}, {"totalUsdtAmount", dec(balanceTotal)}, {"balanceDetails", balance}},
            QJsonObject{{"balanceType", "INVEST"}, {"totalUsdtAmount", dec(custody)}, {"balanceDetails", invest}},
            QJsonObject{{"balanceType", "INCOME_POOL"}, {"totalUsdtAmount", dec(pool)},
                        {"balanceDetails", QJsonArray{QJsonObject{{"currency", "usdq"}, {"fullName", "USDQ"},
                                                                  {"amount", dec(pool)}, {"usdtAmount", dec(pool)},
                                                                  {"currencyLogo", sandboxCoinLogoUrl(_server, QStringLiteral("usdq"))}}}}}});
    });

    // ---- exchange and minting ----
    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/convert/list"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const qint64 from = r.query.queryItemValue("startTime").toLongLong();
        // Without an endTime the window has no upper end, and a missing startTime reads as 0, so a
        // bare request covers the whole history.
        const qint64 to = r.query.hasQueryItem("endTime") ? r.query.queryItemValue("endTime").toLongLong() : LLONG_MAX;
        // An absent limit gives 500; zero, a negative number or unreadable text is raised to 1.
        const int limit = std::max(1, r.query.hasQueryItem("limit") ? r.query.queryItemValue("limit").toInt() : 500);
        QJsonArray items;
        for (const QJsonObject& c : std::as_const(b->converts)) {
            const qint64 at = c.value("createTime").toInteger();
            // Conversions are prepended when made, so stopping at the limit keeps the newest ones.
            if (at >= from && at <= to && items.size() < limit)
                items.append(c);
        }
        return SandboxReply::ok(QJsonObject{{"hasPrev", false}, {"hasNext", false}, {"items", items}});
    });
    srv.addRoute("POST", QStringLiteral("/v1/invest/balance/convert"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // The query value wins and the JSON body is the fallback. Going through QVariant accepts
        // the body's amount as text or as a number.
        QString text = r.query.queryItemValue("convertNum");
        if (text.isEmpty())
            text = r.json().toObject().value("convertNum").toVariant().toString();
        const std::optional<Decimal> amount = Decimal::parse(text);
        // A coin the book does not hold yet is added here with a zero balance, so any positive
        // amount then fails the test below.
        Decimal& usdq = b->balances[QStringLiteral("usdq")];
        if (!amount || !amount->isPositive() || *amount > usdq)
            return SandboxReply::fail(800014, QStringLiteral("Amount exceeds available balance"));
        // 100 USDQ give 100 / 0.0128 = 7812.5 MVT. The history line's rate is the inverse of the
        // price, 1 / 0.0128 = 78.125 MVT for one USDQ.
        const Decimal gained = amount->divide(mvtPrice(), 8, Decimal::Rounding::Down);
        usdq -= *amount;
        b->balances[QStringLiteral("mvt")] += gained;
        const qint64 now = _server.nowMs();
        const QJsonObject line{{"fromCurrency", "usdq"}, {"toCurrency", "mvt"}, {"fromNum", dec(*amount)},
                               {"num", dec(gained)}, {"rate", dec(Decimal(1).divide(mvtPrice(), 8, Decimal::Rounding::Down))},
                               {"fee", "0"}, {"convertType", 1}, {"createTime", now}};
        // The id is built from the list's size before the new entry goes in: after the demo's
        // single seeded conversion 7001 the next is 7000 + 1 + 2 = 7003.
        b->converts.prepend(QJsonObject{{"id", 7000 + b->converts.size() + 2}, {"accountId", 880021},
                                        {"fromCurrency", "usdq"}, {"toCurrency", "mvt"}, {"fromNum", dec(*amount)},
                                        {"num", dec(gained)}, {"createTime", now}, {"details", QJsonArray{line}}});
        // addBill() takes an order to name the bill's origin; a conversion belongs to none, so a
        // blank one is passed.
        Order none;
        addBill(*b, 2, QStringLiteral("usdq"), -*amount, none);
        return SandboxReply::ok(QJsonObject{{"items", QJsonArray()}});
    });

    // ---- earnings withdrawal ----
    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/v2/pre/withdraw/check"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QString kind = r.query.queryItemValue("withdrawType");
        // Kind 2 is the trial pool in the withdrawal below; the check accepts 1 and 2 and refuses
        // any other text, an absent value included.
        if (kind != QLatin1String("1") && kind != QLatin1String("2"))
            return SandboxReply::fail(800015, QStringLiteral("Unknown withdrawal kind"));
        // Both conditions must hold to pass, and guide is simply the opposite. The two flags are
        // switches of the ledger, not facts read from the book, and reset() turns both on.
        const bool pass = _withdrawKyc && _withdrawFixedOrder;
        return SandboxReply::ok(QJsonObject{{"pass", pass}, {"guide", !pass}, {"conditionWithKyc", _withdrawKyc},
                                            {"conditionWithFixOrder", _withdrawFixedOrder}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/balance/earnings/withdraw/fee-rate"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"minAmount", 0}, {"feeRate", "0.05"}},
                                           QJsonObject{{"minAmount", 1000}, {"feeRate", "0.03"}},
                                           QJsonObject{{"minAmount", 10000}, {"feeRate", "0.01"}}});
    });
    srv.addRoute("POST", QStringLiteral("/v1/invest/balance/earnings/withdraw"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QJsonObject body = r.json().toObject();
        // Read through QVariant, so a numeric id and the same id as text count as one withdrawal.
        const QString bizId = body.value("bizId").toVariant().toString();
        if (bizId.isEmpty())
            return SandboxReply::fail(800012, QStringLiteral("bizId missing"));
        // A repeated business id is the same withdrawal: answered again, paid once.
        if (!b->withdrawBizIds.contains(bizId)) {
            const std::optional<Decimal> amount = Decimal::parse(body.value("withdrawAmount").toString());
            const bool trial = body.value("withdrawType").toInt() == 2;
            // A reference, so that the subtraction below changes the book's own pool and not a
            // copy.
            Decimal& pool = trial ? b->trialPool : b->earningsPool;
            // The amount must arrive as JSON text: a JSON number reads as an empty string here and
            // is refused.
            if (!amount || !amount->isPositive() || pool < *amount)
                return SandboxReply::fail(800013, QStringLiteral("Insufficient earnings"));
            // Stored only after the checks have passed, so a refused withdrawal can be sent again
            // under the same id.
            b->withdrawBizIds.insert(bizId);
            // The fee is rounded up to 8 places. With 2000 in fixed terms, withdrawing 50 costs 50
            // × 0.03 = 1.5: the pool loses 50 and the usdq balance gains 48.5.
            const Decimal fee = (*amount * withdrawFeeRate(fixedPrincipal(*b))).setScale(8, Decimal::Rounding::Up);
            pool -= *amount;
            b->balances[QStringLiteral("usdq")] += *amount - fee;
            Order none;
            // Both bills name the withdrawal they belong to by its bizId.
            none.id = bizId;
            // Type 11 carries the net amount and type 12 the fee. The fee is passed as a negative,
            // which the bill list turns into an outgoing entry.
            addBill(*b, 11, QStringLiteral("usdq"), *amount - fee, none);
            addBill(*b, 12, QStringLiteral("usdq"), -fee, none);
        }
        return SandboxReply::ok(QJsonObject{{"average", "0"}});
    });

    // ---- entry checks and flags ----
    // New to AI bots: a user who never held an order (the web pages' question by product kind stays theirs).
    const SandboxHandler otherNewUser = srv.route("GET", QStringLiteral("/v1/invest/productorder/is-new-user"));
    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/is-new-user"), [this, otherNewUser](const SandboxRequest& r) {
        // A question that names a product type goes to the earlier handler; if there is none, the
        // answer comes from the book.
        if (r.query.hasQueryItem("productType") && otherNewUser)
            return otherNewUser(r);
        Book* b = bookOf(r);
        // A guest counts as new. Ended orders stay in the list, so a user who once held an order
        // is not new again.
        return SandboxReply::ok(QJsonValue(!b || b->orders.isEmpty()));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/product/indexrandomuser"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"isOpen", true}, {"userCount", 18240}, {"userProfit", "1532.18"}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/product/statisticsinfo"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"recommendProductNum", 3}, {"totalUsers", 18240}, {"productNum", 3}, {"icon", ""}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invite/public/team/is/finished"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return SandboxReply::logInAgain();
        // The first member says whether the day's report is finished, so the text keeps its order;
        // it holds yesterday's team profit for a user with a team.
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        if (!b->hasTeam) {
            data["true"] = "0";
            data["switch"] = false;
        } else {
            // A QJsonObject sorts its keys and would put "switch" before "true", which is why
            // ordered_json is used here.
            data[teamReportFinished() ? "true" : "false"] = "12.5";
            data["switch"] = true;
        }
        return SandboxReply::okJson(data);
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/edge-pool/is-open"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        return b ? SandboxReply::ok(QJsonValue(b->hasTeam)) : SandboxReply::logInAgain();
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/edge-pool/overview"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return SandboxReply::logInAgain();
        return SandboxReply::ok(b->hasTeam ? QJsonObject{{"amount", "25800.75"}, {"outAmount", "4120.5"}, {"histMaxAum", "1280000"}}
                                           : QJsonObject{{"amount", "0"}});
    });
    // Fetched before the path is registered again below, so it holds the earlier handler and not
    // the new one.
    const SandboxHandler otherBanners = srv.route("GET", QStringLiteral("/v1/app/public/banner/listNew"));
    srv.addRoute("GET", QStringLiteral("/v1/app/public/banner/listNew"), [this, otherBanners](const SandboxRequest& r) {
        // Only this one template is answered here; others pass to the earlier handler, or get an
        // empty list if there is none.
        if (r.query.queryItemValue(QStringLiteral("templateCode")) != QLatin1String("ASSET_VEVOZ_GUIDE"))
            return otherBanners ? otherBanners(r) : SandboxReply::ok(QJsonArray());
        const QString pic = _server.baseUrl().toString() + QStringLiteral("/sandbox/home/banner/411.png");
        return SandboxReply::ok(QJsonArray{
            QJsonObject{{"id", 51}, {"templateCode", "ASSET_VEVOZ_GUIDE"}, {"title", "Start with AI Daily"},
                        {"desc", "Flexible custody from 100 USDT"}, {"pic", pic}, {"blackPic", pic}, {"url", "/ravu/ai/home"}}});
    });

    // The account's own team (members and profit) is the team sandbox's; these names sign its orders.
    static const char* names[] = {"Mia", "Noah", "Liam", "Ava", "Zoe", "Ethan", "Lucas", "Emma", "Leo", "Nora", "Ivy",
                                  "Owen", "Ruby", "Finn", "Jade", "Milo", "Lena", "Hugo", "Iris", "Theo", "Cleo", "Axel", "Maya"};
    srv.addRoute("GET", QStringLiteral("/v1/invest/team/orders"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return SandboxReply::logInAgain();
        const qint64 now = _server.nowMs();
        const qint64 from = r.query.queryItemValue("startTime").toLongLong();
        const qint64 to = r.query.hasQueryItem("endTime") ? r.query.queryItemValue("endTime").toLongLong() : LLONG_MAX;
        const QString productId = r.query.queryItemValue("productId");
        const QString keyword = r.query.queryItemValue("keyword").trimmed();
        const QString since = r.query.queryItemValue("since");
        // The orders are rebuilt from i on every request, so ids, names and quantities stay fixed
        // while their times move with the clock.
        QJsonArray all;
        // 14 team orders over the last 28 days, newest first, ids counting down.
        for (int i = 0; b->hasTeam && i < 14; ++i) {
            // The products take turns. For i = 5 this gives the third product (id 5), order
            // 960095, a quantity of 1000 and an age of 10 days.
            const Product& p = _products.at(i % _products.size());
            const qint64 at = now - i * 2 * kDayMs;
            const QJsonObject o{{"id", QString::number(960100 - i)}, {"productId", p.id}, {"productName", p.name},
                                {"productType", p.type}, {"quantity", 500 + 100 * i}, {"currency", "usdt"},
                                {"currencyQuantity", QString::number(500 + 100 * i)}, {"userName", QString::fromLatin1(names[i])},
                                {"userId", 70100 + i}, {"orderStatus", 1}, {"hostingPeriod", p.hostingPeriod},
                                {"overPeriod", 2 * i}, {"createTime", at}};
            // The filters run before the paging below, so totalCount counts the matching orders,
            // whichever page is asked for.
            if (at < from || at > to)
                continue;
            if (!productId.isEmpty() && QString::number(p.id) != productId)
                continue;
            if (!keyword.isEmpty() && !o.value("userName").toString().contains(keyword, Qt::CaseInsensitive))
                continue;
            all.append(o);
        }
        QJsonArray items;
        // since is the id of the last order the client already has. Orders are skipped up to and
        // including it; an id that is not among the filtered ones gives an empty page.
        bool started = since.isEmpty();
        for (const QJsonValue& v : std::as_const(all)) {
            if (!started) {
                started = v.toObject().value("id").toString() == since;
                continue;
            }
            // A page holds 10 orders: the 14 of an unfiltered request come as 10 and then 4.
            if (items.size() < 10)
                items.append(v);
        }
        return SandboxReply::ok(QJsonObject{{"items", items}, {"totalCount", all.size()}, {"pageCount", 1 + all.size() / 10}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invite/vip/get/config/*"), [](const SandboxRequest& r) {
        // The figures grow in step with the level: level 3 gives a teamPerformance of "15000", 6
        // direct members and a rate of "0.06". Text that is not a number reads as level 0.
        const int level = r.pathArgs.value(0).toInt();
        return SandboxReply::ok(QJsonObject{{"level", level}, {"levelName", QStringLiteral("VIP%1").arg(level)},
                                            {"teamPerformance", QString::number(5000 * level)}, {"directNum", 2 * level},
                                            {"rate", QString::number(0.02 * level, 'f', 2)}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invite/team/performance/info"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return SandboxReply::logInAgain();
        return SandboxReply::ok(QJsonObject{{"teamPerformance", b->hasTeam ? "21480" : "0"},
                                            {"directPerformance", b->hasTeam ? "9320" : "0"},
                                            {"newPerformance", b->hasTeam ? "1800" : "0"}});
    });
}
