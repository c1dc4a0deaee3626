// The subscription page's routes of the AI ledger: the product's coupons (a trial cash coupon and
// two funding coupons per product, used up by an order), ten days of trading signals in pages and
// their stats, the evaluation, the three custody dates, the configurable texts, and the inviter a
// signed-in user binds (wrapping the app services' answer, which stays for the demo account).
#include "sandbox/src/invite/sandbox_invite.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>
#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

namespace {

/// A fixed value between 0 and 1 for the inputs, so the trades look varied but never change.
double jitter(qint64 a, qint64 b)
{
    // Wrapping unsigned products and shifts spread nearby inputs apart; the last step keeps four
    // decimals, so the result runs from 0 to 0.9999 and never reaches 1.
    quint64 x = quint64(a) * 2862933555777941757ULL + quint64(b) * 3037000493ULL;
    x ^= x >> 31;
    x *= 0x9E3779B97F4A7C15ULL;
    x ^= x >> 29;
    return double(x % 10000) / 10000.0;
}

using sandbox_text::fixed;

} // namespace

std::optional<Decimal> SandboxAiLedger::usdtRate(const QString& coin)
{
    // USDT per coin, keyed in lower case because the lookup lowers the name first. The rates are
    // text so that a value such as 0.2 reaches Decimal without passing through a double.
    static const QHash<QString, const char*> rates{{"usdt", "1"},    {"usdq", "1"},   {"btc", "60000"}, {"eth", "3000"},
                                                   {"sol", "150"},   {"xrp", "0.5"},  {"mvt", "0.2"}};
    const auto it = rates.constFind(coin.toLower());
    // An unknown coin has no rate, which callers must tell apart from a rate of 0.
    if (it == rates.constEnd())
        return std::nullopt;
    return Decimal::fromString(*it);
}

QList<QJsonObject>& SandboxAiLedger::couponsOf(Book& b)
{
    // Coupons are made on the first call for a book and kept, so the expiry counts 30 days from
    // that call. The flag decides, not an empty list, and the reference returned is the book's own
    // list, so a caller's changes to it stay.
    if (!b.couponsMade) {
        b.couponsMade = true;
        // Numbering restarts for each book and runs through the products in order: the first gets
        // 510001 to 510003, the second 510004 to 510006. An id is therefore unique within a book,
        // not across users.
        qint64 id = 510001;
        const qint64 expire = _server.nowMs() + 30 * 24 * kHourMs;
        for (const Product& p : _products) {
            b.coupons.append(QJsonObject{{"couponId", id++}, {"productId", p.id}, {"couponType", "CASH"}, {"amount", 100},
                                         {"currency", "usdt"}, {"hostingPeriod", p.type == 0 ? 3 : p.hostingPeriod},
                                         {"minOrderAmount", 0}, {"status", 0}, {"expireTime", QString::number(expire)}});
            b.coupons.append(QJsonObject{{"couponId", id++}, {"productId", p.id}, {"couponType", "FUNDING"}, {"amount", 100},
                                         {"currency", "usdt"}, {"hostingPeriod", 7}, {"minOrderAmount", 100},
                                         {"status", 0}, {"expireTime", QString::number(expire)}});
            b.coupons.append(QJsonObject{{"couponId", id++}, {"productId", p.id}, {"couponType", "FUNDING"}, {"amount", 200},
                                         {"currency", "usdt"}, {"hostingPeriod", 7}, {"minOrderAmount", 500},
                                         {"status", 0}, {"expireTime", QString::number(expire)}});
        }
    }
    return b.coupons;
}

void SandboxAiLedger::installSubscriptionRoutes()
{
    SandboxServer& srv = _server;

    srv.addRoute("GET", QStringLiteral("/v1/invest/coupon/list"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b)
            return SandboxReply::logInAgain();
        const int productId = r.query.queryItemValue("productId").toInt();
        // Funding coupons are left out unless the parameter is exactly "true".
        const bool funding = r.query.queryItemValue("includeFundingCoupon") == QLatin1String("true");
        QJsonArray out;
        for (const QJsonObject& c : couponsOf(*b)) {
            // A coupon without a "used" entry counts as unused, which is how couponsOf makes them.
            if (c.value("used").toBool() || c.value("productId").toInt() != productId)
                continue;
            if (!funding && c.value("couponType").toString() == QLatin1String("FUNDING"))
                continue;
            // Works on a copy, so dropping the internal "used" mark from the reply leaves the
            // book's coupon as it was.
            QJsonObject shown = c;
            shown.remove("used");
            out.append(shown);
        }
        return SandboxReply::ok(out);
    });

    // Ten days of closed trades, one every 110 minutes, newest first; pages from pageNo and pageSize.
    const auto closedTrades = [this](int productId, qint64 startTime) {
        QList<QJsonObject> out;
        const qint64 now = _server.nowMs();
        const qint64 step = 110 * 60 * 1000LL;
        // The newest trade closed 20 minutes ago. Steps of 110 minutes within 240 hours give
        // indexes 0 to 130, so 131 trades when startTime doesn't cut them short.
        for (qint64 t = now - 20 * 60 * 1000LL, i = 0; t > now - 240 * kHourMs; t -= step, ++i) {
            // Times only fall from here on, so the first trade before startTime ends the list. A
            // missing startTime parses as 0 and cuts nothing.
            if (t < startTime)
                break;
            // Prices and side hang on the product and the index, not on the time, so the page and
            // stats routes compute the same trades for the same product.
            const double j = jitter(productId, i);
            const bool isLong = jitter(i, productId + 7) > 0.45;
            const double open = 60000 + 2500 * std::sin(double(i) / 9.0) + 400 * j;
            // The trade's gain as a fraction, from -0.0042 to just under 0.0078; it is positive
            // when j is above 0.35.
            const double move = (j - 0.35) * 0.012;
            // A short gains when the price falls, hence the opposite sign. With i = 0 and j =
            // 0.85, open is 60340 and move 0.006: a long closes near 60702, a short near 59978,
            // and both show a yield of 0.06 and a profit of 6.
            const double close = isLong ? open * (1 + move) : open * (1 - move);
            out.append(QJsonObject{{"closeTime", t},
                                   {"positionSide", isLong ? "LONG" : "SHORT"},
                                   {"closeDirection", isLong ? "SELL" : "BUY"},
                                   {"avgPrice", fixed(open, 1)},
                                   {"sellAvgPrice", fixed(close, 1)},
                                   {"closeYieldRate", fixed(move * 10, 4)},
                                   {"closeProfit", fixed(move * 1000, 2)},
                                   {"closeDate", QDateTime::fromMSecsSinceEpoch(t, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm:ss")}});
        }
        return out;
    };
    srv.addRoute("GET", QStringLiteral("/v1/invest/future/tradingsignals/page"), [closedTrades](const SandboxRequest& r) {
        // Pages count from 1; a missing pageNo or pageSize parses as 0 and becomes 1.
        const int pageNo = std::max(1, r.query.queryItemValue("pageNo").toInt());
        const int pageSize = std::clamp(r.query.queryItemValue("pageSize").toInt(), 1, 100);
        const QList<QJsonObject> all = closedTrades(r.query.queryItemValue("productId").toInt(), r.query.queryItemValue("startTime").toLongLong());
        QJsonArray items;
        // At size 10, page 14 starts at index 130 and holds the last of 131 trades. A page past
        // the end returns no items but still the full total.
        for (qsizetype i = qsizetype(pageNo - 1) * pageSize; i < all.size() && items.size() < pageSize; ++i)
            items.append(all.at(i));
        return SandboxReply::ok(QJsonObject{{"pageNo", pageNo}, {"pageSize", pageSize}, {"total", int(all.size())}, {"items", items}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/future/tradingsignals/stats"), [closedTrades](const SandboxRequest& r) {
        const QList<QJsonObject> all = closedTrades(r.query.queryItemValue("productId").toInt(), r.query.queryItemValue("startTime").toLongLong());
        // The window's trades: returns and winRate are fractions, returns as text, orders as text too.
        const qint64 endTime = r.query.queryItemValue("endTime").toLongLong();
        int wins = 0, orders = 0;
        double returns = 0;
        for (const QJsonObject& s : all) {
            // endTime itself is inside the window, and 0 or a missing value sets no upper limit.
            // The lower limit was already applied by closedTrades.
            if (endTime > 0 && s.value("closeTime").toInteger() > endTime)
                continue;
            // Read back from the rounded text, so the sum matches the yields the page route lists.
            const double rate = s.value("closeYieldRate").toString().toDouble();
            ++orders;
            returns += rate;
            // A yield of exactly 0 is no win. Yields of 0.06 and -0.02 give returns of 0.04 and a
            // winRate of 0.5.
            wins += rate > 0 ? 1 : 0;
        }
        // With no trades in the window winRate is 0, which avoids dividing by zero.
        return SandboxReply::ok(QJsonObject{{"total", orders}, {"winCount", wins}, {"orders", QString::number(orders)},
                                            {"returns", fixed(returns, 4)},
                                            {"winRate", orders == 0 ? 0.0 : double(wins) / orders}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/invest/product/ai-assessment"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"marketTrend", 8.2}, {"socialSentiment", 6.5}, {"fundsFlow", 7.4}, {"volatility", 4.8},
                                            {"fearandGreedIndex", 6.1}, {"liquidity", 9.0}, {"average", 7.0}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/productorder/overview"), [this](const SandboxRequest&) {
        const qint64 day = 86'400'000LL;
        // Epoch milliseconds less their remainder within a day give midnight UTC. The value date
        // is one day after it and the income date two.
        const qint64 today = _server.nowMs() - _server.nowMs() % day;
        return SandboxReply::ok(QJsonObject{{"purchaseDate", today}, {"valueDate", today + day}, {"incomeDate", today + 2 * day}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invite/ai/cfg/get/type"), [](const SandboxRequest& r) {
        const QString type = r.query.queryItemValue("type");
        QJsonArray entries;
        if (type == QLatin1String("1")) {
            entries = {QJsonObject{{"title", "Strategies that learn"}, {"content", "The VYN model retunes its strategies from every trade it closes."}},
                       QJsonObject{{"title", "Principal kept apart"}, {"content", "Custody funds sit in a separate account with a reserve pool behind them."}},
                       QJsonObject{{"title", "Daily payouts"}, {"content", "Earnings are credited every day at 00:00 UTC."}}};
        } else {
            // Any type other than "1", a missing one included, gets this single untitled entry.
            entries = {QJsonObject{{"title", ""}, {"content", "Past returns do not promise future returns."}}};
        }
        // A type that is not a number parses as 0, so its id is 1.
        return SandboxReply::ok(QJsonObject{{"id", type.toInt() + 1}, {"type", type}, {"lang", r.query.queryItemValue("lang")},
                                            {"aiTextCfgDetailDTOList", entries}});
    });

    // The inviter: the account's one binding (whichever product bound it); the demo account keeps
    // the app services' answer until it binds one; any other signed-in user (a fresh sign-up) has
    // none until it binds one.
    const SandboxHandler father = srv.route("GET", QStringLiteral("/v1/invite/public/invite/direct/father_v2"));
    srv.addRoute("GET", QStringLiteral("/v1/invite/public/invite/direct/father_v2"), [this, father](const SandboxRequest& r) {
        const std::optional<qint64> user = sandboxSessionUserId(_server, r);
        // Empty both without a session and for a user who has bound no inviter.
        const QString bound = user ? sandbox_invite::boundParent(_server, *user) : QString();
        // A fresh sign-up is answered here even with an empty code, so it doesn't see the demo
        // account's inviter; the demo account is answered here once it has a binding.
        if (user && (!sandboxIsDemoUser(_server, *user) || !bound.isEmpty()))
            return SandboxReply::ok(QJsonObject{{"fatherInvCode", bound}});
        // Reached by the demo account without a binding and by requests without a session. The
        // earlier handler may be empty if none was registered before this method ran, so it is
        // tested before the call.
        return father ? father(r) : SandboxReply::ok(QJsonObject{{"fatherInvCode", QString()}});
    });
    // The earlier handler is fetched before the path is registered anew, as with the inviter route
    // above; the order matters, because the new handler has to wrap the old one and not itself.
    const SandboxHandler bind = srv.route("GET", QStringLiteral("/v1/invite/public/invite/changeParent"));
    srv.addRoute("GET", QStringLiteral("/v1/invite/public/invite/changeParent"), [this, bind](const SandboxRequest& r) {
        const QString code = r.query.queryItemValue("code");
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9]{8}$"));
        // An empty code is accepted but binds nothing; any other must be eight letters or digits,
        // or the signed-in user gets false and keeps the present binding.
        const bool ok = code.isEmpty() || valid.match(code).hasMatch();
        if (ok && !code.isEmpty())
            if (const std::optional<qint64> user = sandboxSessionUserId(_server, r))
                sandbox_invite::bindParent(_server, *user, code);
        // Requests without a session go to the earlier handler if there is one; the rest get the
        // result of the check as a plain boolean.
        return bind && !sandboxSessionUserId(_server, r) ? bind(r) : SandboxReply::ok(QJsonValue(ok));
    });
}
