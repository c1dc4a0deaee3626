#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "sandbox/src/sandbox_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

// The income statistics of the AI screens, made from the ledger's orders: one point per day of the
// asked period (the last 30 days when none is given), the user's custody per product kind.
void SandboxAiLedger::installProfitRoutes()
{
    SandboxServer& srv = _server;
    constexpr qint64 day = 86'400'000LL;
    const auto days = [this](const SandboxRequest& r) {
        const qint64 now = _server.nowMs() - _server.nowMs() % day;
        qint64 start = r.query.queryItemValue("startTime").toLongLong();
        qint64 end = r.query.queryItemValue("endTime").toLongLong();
        if (start <= 0 || end <= start) {
            start = now - 29 * day;
            end = now;
        }
        QList<qint64> out;
        for (qint64 t = start - start % day; t <= end && out.size() < 400; t += day)
            out.append(t);
        return out;
    };
    // What the user's orders in custody earn in a day, split by product.
    const auto earnings = [this](const Book& b) {
        std::map<int, double> byProduct;
        for (const Order& o : b.orders)
            if (o.status == 1)
                if (const Product* p = product(o.productId))
                    byProduct[p->id] += (o.quantity * p->dailyRate).toDouble() / 100;
        return byProduct;
    };
    const auto guard = [this](const SandboxRequest& r) -> Book* {
        Book* b = bookOf(r);
        return b && b->opened ? b : nullptr;
    };

    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/balance/history"), [=](const SandboxRequest& r) {
        Book* b = guard(r);
        if (!b)
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        double total = 0;
        for (const auto& [coin, amount] : b->balances)
            total += amount.toDouble();
        for (const Order& o : b->orders)
            if (o.status == 1)
                total += o.quantity.toDouble();
        QJsonArray out;
        int i = 0;
        for (qint64 t : days(r))
            out.append(QJsonObject{{"statDate", t}, {"balance", total - 15.5 * (29 - i++)}});
        return SandboxReply::ok(out);
    });
    const auto cumulative = [=](const SandboxRequest& r, const char* listKey, const char* lastKey) {
        Book* b = guard(r);
        if (!b)
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        double perDay = 0;
        for (const auto& [id, e] : earnings(*b))
            perDay += e;
        QJsonArray list;
        double sum = 0;
        qint64 lastDay = 0;
        for (qint64 t : days(r)) {
            sum += perDay;
            lastDay = t;
            list.append(QJsonObject{{"statDate", t}, {"cumulativeEarnings", sum}});
        }
        return SandboxReply::ok(QJsonObject{{listKey, list}, {lastKey, QJsonObject{{"statDate", lastDay}, {"cumulativeEarnings", sum}}}});
    };
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/person/cumulative/income"), [=](const SandboxRequest& r) {
        return cumulative(r, "cumulativePersonIncomeList", "cumulativePersonIncome");
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/total/cumulative/income"), [=](const SandboxRequest& r) {
        return cumulative(r, "cumulativeIncomeList", "lastCumulativeIncome");
    });
    const auto custody = [this](const Book& b) {
        std::map<QString, double> kinds;
        int count = 0;
        for (const Order& o : b.orders) {
            const Product* p = product(o.productId);
            if (o.status != 1 || !p)
                continue;
            ++count;
            kinds[p->type == 0 ? QStringLiteral("aiDailyAmount") : QStringLiteral("ai%1Amount").arg(p->hostingPeriod)] += o.quantity.toDouble();
        }
        QJsonObject out{{"count", count}};
        for (const auto& [k, v] : kinds)
            out.insert(k, v);
        return out;
    };
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/person/custody/distribution"), [=](const SandboxRequest& r) {
        Book* b = guard(r);
        return b ? SandboxReply::ok(custody(*b)) : SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/team/custody/distribution"), [=](const SandboxRequest& r) {
        Book* b = guard(r);
        if (!b)
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        return SandboxReply::ok(QJsonObject{{"ai30Amount", 12500.0}, {"ai90Amount", 8000.0}, {"ai180Amount", 0.0},
                                            {"ai360Amount", 30250.5}, {"aiDailyAmount", 21000.0}, {"count", 14},
                                            {"updateTime", _server.nowMs()}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/person/daily/income"), [=](const SandboxRequest& r) {
        Book* b = guard(r);
        if (!b)
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        const std::map<int, double> e = earnings(*b);
        const auto of = [&e](int id) { const auto it = e.find(id); return it == e.end() ? 0.0 : it->second; };
        QJsonArray list;
        double daily = 0, ai30 = 0, ai360 = 0;
        for (qint64 t : days(r)) {
            daily += of(1);
            ai30 += of(2);
            ai360 += of(5);
            list.append(QJsonObject{{"statDate", t}, {"aiDailyEarnings", of(1)}, {"ai30Earnings", of(2)},
                                    {"ai360Earnings", of(5)}, {"incomePoolEarnings", 0.12}});
        }
        return SandboxReply::ok(QJsonObject{{"personIncomes", list},
                                            {"totalPersonIncome", QJsonObject{{"aiDailyEarnings", daily}, {"ai30Earnings", ai30},
                                                                              {"ai360Earnings", ai360},
                                                                              {"incomePoolEarnings", 0.12 * list.size()}}}});
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/profit/total/daily/income"), [=](const SandboxRequest& r) {
        Book* b = guard(r);
        if (!b)
            return SandboxReply::fail(800000, QStringLiteral("AI Account Not Opened"));
        double perDay = 0;
        for (const auto& [id, v] : earnings(*b))
            perDay += v;
        QJsonArray list;
        for (qint64 t : days(r))
            list.append(QJsonObject{{"statDate", t}, {"investEarnings", perDay}, {"teamEarnings", 1.25},
                                    {"incomePoolEarnings", 0.12}, {"totalEarnings", perDay + 1.37}});
        const double n = list.size();
        return SandboxReply::ok(QJsonObject{{"dailyIncomes", list},
                                            {"totalDailyIncome", QJsonObject{{"investEarnings", perDay * n}, {"teamEarnings", 1.25 * n},
                                                                             {"incomePoolEarnings", 0.12 * n},
                                                                             {"totalEarnings", (perDay + 1.37) * n}}}});
    });
}
