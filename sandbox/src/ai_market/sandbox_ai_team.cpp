#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "sandbox/src/sandbox_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

// The team reports: a small team of invited members with their levels, profits and orders, the same
// for every signed-in user.
void SandboxAiLedger::installTeamRoutes()
{
    SandboxServer& srv = _server;
    constexpr qint64 day = 86'400'000LL;
    static const char* names[] = {"Mia", "Noah", "Liam", "Ava", "Zoe", "Ethan"};
    const auto guard = [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        return b != nullptr;
    };
    const auto guest = [] { return SandboxReply::logInAgain(); };
    const auto get = [&srv, guard, guest](const QString& path, std::function<QJsonValue(const SandboxRequest&)> data) {
        srv.addRoute("GET", path, [guard, guest, data](const SandboxRequest& r) { return guard(r) ? SandboxReply::ok(data(r)) : guest(); });
    };
    const auto today = [this] { return _server.nowMs() - _server.nowMs() % day; };

    get(QStringLiteral("/v1/invite/public/team/yest/rpt/info"), [](const SandboxRequest&) {
        QJsonObject o{{"newActiveNum", 1}, {"newRegNum", 2}, {"performanceDiffPercent", "12.5"}, {"profitDiffPercent", "-3.2"},
                      {"teamDownNum", 1}, {"teamUpNum", 2}, {"totalNum", 6}, {"userId", 7},
                      {"yesterdayTeamPerformance", "12500"}, {"yesterdayTeamProfit", "18.40"}};
        // Each level's share of the team's six users, in per cent.
        for (int i = 0; i <= 10; ++i) {
            const int count = i < 4 ? 2 - i / 2 : 0;
            o.insert(QStringLiteral("vip%1Num").arg(i), count);
            o.insert(QStringLiteral("vip%1Rate").arg(i), QString::number(100.0 * count / 6, 'f', 4));
        }
        return o;
    });
    get(QStringLiteral("/v1/invite/public/team/yest/rpt/page"), [](const SandboxRequest& r) {
        // 25 members changed level that day, paged.
        constexpr int total = 25;
        const int size = std::clamp(r.query.queryItemValue("pageSize").toInt(), 1, 50);
        const int pageNo = std::max(1, r.query.queryItemValue("pageNo").toInt());
        QJsonArray items;
        for (int i = (pageNo - 1) * size; i < std::min(total, pageNo * size); ++i) {
            const int last = (i * 3 + 2) % 10;
            const bool up = i % 3 != 2;
            items.append(QJsonObject{{"userId", 8100 + i * 7}, {"userName", QStringLiteral("%1%2").arg(names[i % 6]).arg(i)},
                                     {"currentVipLevel", up ? last + 1 : std::max(0, last - 1)}, {"lastVipLevel", last},
                                     {"up", up}, {"headImg", ""}});
        }
        return QJsonObject{{"page", pageNo}, {"pageSize", size}, {"total", total}, {"items", items}};
    });
    get(QStringLiteral("/v1/invite/public/team/team/share"), [](const SandboxRequest&) {
        return QJsonObject{{"1", "18.40"}, {"2", "12.5"}, {"3", "12500"}};
    });
    get(QStringLiteral("/v1/invest/team/user-top-performance"), [](const SandboxRequest&) {
        QJsonArray add, expire;
        for (int i = 0; i < 3; ++i) {
            add.append(QJsonObject{{"userId", 8100 + i}, {"userName", names[i]}, {"userLevel", 3 - i}, {"performance", 5000 - i * 1200}});
            expire.append(QJsonObject{{"userId", 8103 + i}, {"userName", names[i + 3]}, {"userLevel", 1}, {"performance", 900 - i * 200}});
        }
        return QJsonObject{{"addTopUser", add}, {"expireTopUser", expire}};
    });
    get(QStringLiteral("/v1/invest/team/new-orders-distribution"), [this](const SandboxRequest&) {
        QJsonArray out;
        int i = 0;
        for (const Product& p : _products)
            out.append(QJsonObject{{"productId", p.id}, {"productName", p.name}, {"performance", 4000 - 1000 * i++}, {"isSel", false}});
        return out;
    });
    // The team's orders of a day: 45 new and 23 expired, over the products, paged and filtered by
    // product, member and order number, sorted by value, time or member.
    const auto teamOrders = [this, today](bool added) {
        return [this, today, added](const SandboxRequest& r) {
            const qint64 dayStart = [&] {
                const QDate d = QDate::fromString(r.query.queryItemValue("datetime"), "yyyy-MM-dd");
                return d.isValid() ? QDateTime(d, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() : today() - day;
            }();
            const int count = added ? 45 : 23;
            QList<QJsonObject> all;
            for (int i = 0; i < count; ++i)
                all.append(teamOrderRecord(added, dayStart, i));
            const QString productId = r.query.queryItemValue("productId");
            const QString userId = r.query.queryItemValue("userId");
            const QString orderId = r.query.queryItemValue("orderId");
            QList<QJsonObject> hits;
            for (const QJsonObject& o : all) {
                if (!productId.isEmpty() && QString::number(o.value("productId").toInt()) != productId)
                    continue;
                if (!userId.isEmpty() && !QString::number(o.value("userId").toInteger()).contains(userId))
                    continue;
                if (!orderId.isEmpty() && o.value("id").toString() != orderId)
                    continue;
                hits.append(o);
            }
            const QString sort = r.query.queryItemValue("sort");
            std::stable_sort(hits.begin(), hits.end(), [&](const QJsonObject& a, const QJsonObject& b) {
                if (sort == QLatin1String("CREATE_TIME"))
                    return a.value("createTime").toInteger() > b.value("createTime").toInteger();
                if (sort == QLatin1String("UID"))
                    return a.value("userId").toInteger() < b.value("userId").toInteger();
                return a.value("currencyQuantity").toString().toDouble() > b.value("currencyQuantity").toString().toDouble();
            });
            const int size = std::clamp(r.query.queryItemValue("pageSize").toInt(), 1, 50);
            const int pageNo = std::max(1, r.query.queryItemValue("pageNo").toInt());
            QJsonArray items;
            for (int i = (pageNo - 1) * size; i < std::min(int(hits.size()), pageNo * size); ++i)
                items.append(hits.at(i));
            return QJsonObject{{"totalCount", int(hits.size())}, {"pageCount", int((hits.size() + size - 1) / size)}, {"items", items}};
        };
    };
    get(QStringLiteral("/v1/invest/team/new-orders-detail"), teamOrders(true));
    get(QStringLiteral("/v1/invest/team/expire-orders-detail"), teamOrders(false));
    get(QStringLiteral("/v1/invite/public/team/getOrderAmountByTypeAndUserId"), [](const SandboxRequest&) {
        return QJsonObject{{"dateTime", "2026-12-18"}, {"addFixedAmount", 1000.0}, {"addDemandAmount", 500.0},
                           {"reduceFixedAmount", 0.0}, {"reduceDemandAmount", 200.0}, {"fixedDifferAmount", 1000.0},
                           {"demandDifferAmount", 300.0}};
    });
    srv.addRoute("POST", QStringLiteral("/v1/invite/public/user-team/profit/remark"), [guard, guest](const SandboxRequest& r) {
        if (!guard(r))
            return guest();
        if (r.query.queryItemValue("targetUid").isEmpty())
            return SandboxReply::fail(800030, QStringLiteral("Member missing"));
        return SandboxReply::ok();
    });
}

QJsonObject SandboxAiLedger::teamOrderRecord(bool added, qint64 dayStart, int i) const
{
    constexpr qint64 day = 86'400'000LL;
    static const char* names[] = {"Mia", "Noah", "Liam", "Ava", "Zoe", "Ethan"};
    const Product& p = _products.at((i * 5 + (added ? 0 : 1)) % _products.size());
    const qint64 uid = 8100 + (i * 11) % 320;
    const qint64 at = dayStart + (i * 1913 % 86400) * 1000LL;
    return QJsonObject{{"id", QString::number((added ? kNewTeamOrderBase : kExpiredTeamOrderBase) + dayStart / day * 100 + i)},
                       {"userId", uid}, {"userName", QStringLiteral("%1%2").arg(names[i % 6]).arg(uid)},
                       {"remark", i == 0 ? "cousin" : ""}, {"currency", "usdt"},
                       {"currencyQuantity", QString::number(100 + (i * 37 % 50) * 20)}, {"productId", p.id},
                       {"productName", p.name}, {"productType", i % 4 == 0 ? 1 : p.type},
                       {"quantity", QString::number(100 + (i * 37 % 50) * 20)}, {"hostingPeriod", p.hostingPeriod},
                       {"overPeriod", added ? 0 : p.hostingPeriod}, {"orderStatus", added ? 1 : 2},
                       {"createTime", at},
                       {"createDate", QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss")}};
}

std::optional<QJsonObject> SandboxAiLedger::teamOrderInfo(const QString& id) const
{
    constexpr qint64 day = 86'400'000LL;
    bool ok = false;
    const qint64 n = id.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const bool added = n >= kNewTeamOrderBase && n < kExpiredTeamOrderBase;
    if (!added && (n < kExpiredTeamOrderBase || n >= kExpiredTeamOrderBase + (kExpiredTeamOrderBase - kNewTeamOrderBase)))
        return std::nullopt;
    const qint64 rest = n - (added ? kNewTeamOrderBase : kExpiredTeamOrderBase);
    const int i = int(rest % 100);
    if (i >= (added ? 45 : 23))
        return std::nullopt;
    const QJsonObject o = teamOrderRecord(added, rest / 100 * day, i);
    const Product* p = product(o.value("productId").toInt());
    const int period = o.value("hostingPeriod").toInt();
    // A member's order that has run part of its term: elapsed days, tier and earnings follow from it.
    const int elapsed = added ? 1 + i % std::max(1, period) : period;
    const double rate = p ? p->dailyRate.toDouble() : 0.5;
    const double quantity = o.value("quantity").toString().toDouble();
    const qint64 created = o.value("createTime").toInteger() - qint64(elapsed) * day;
    return QJsonObject{{"productName", o.value("productName")}, {"productType", o.value("productType")},
                       {"productId", o.value("productId")}, {"hostingPeriod", period}, {"overPeriod", elapsed},
                       {"grade", 1 + i % 4}, {"totalRate", QString::number(rate * elapsed, 'f', 2)},
                       {"yearReturnRate", QString::number(rate * 365, 'f', 2)}, {"dailyReturnRate", rate},
                       {"currencyQuantity", o.value("currencyQuantity")}, {"currency", o.value("currency")},
                       {"quantity", quantity}, {"realizedProfit", QString::number(quantity * rate / 100 * elapsed, 'f', 4)},
                       {"totalProfit", QString::number(quantity * rate / 100 * period, 'f', 4)}, {"orderStatus", o.value("orderStatus")},
                       {"createTime", created}, {"expirationTime", created + qint64(period) * day},
                       {"autoRenewal", i % 2 == 0}};
}
