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
    const auto guest = [] { return SandboxReply::fail(401, QStringLiteral("Please log in again."), QJsonValue(QJsonValue::Undefined), 401); };
    const auto get = [&srv, guard, guest](const QString& path, std::function<QJsonValue(const SandboxRequest&)> data) {
        srv.addRoute("GET", path, [guard, guest, data](const SandboxRequest& r) { return guard(r) ? SandboxReply::ok(data(r)) : guest(); });
    };
    const auto today = [this] { return _server.nowMs() - _server.nowMs() % day; };

    get(QStringLiteral("/v1/invite/public/team/profit/list"), [](const SandboxRequest&) {
        return QJsonObject{{"activeNum", 4}, {"regNum", 6}, {"fundNum", 3}};
    });
    get(QStringLiteral("/v1/invite/public/team/profit/is/leader"), [](const SandboxRequest&) { return QJsonValue(true); });
    get(QStringLiteral("/v1/invite/public/team/profit/get/info"), [](const SandboxRequest&) {
        QJsonObject o{{"totalNum", 6}, {"userId", 7}};
        const int counts[] = {2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i <= 10; ++i) {
            o.insert(QStringLiteral("vip%1Num").arg(i), counts[i]);
            o.insert(QStringLiteral("vip%1Rate").arg(i), QString::number(counts[i] / 6.0, 'f', 4));
        }
        return o;
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user"), [today](const SandboxRequest&) {
        QJsonArray days;
        double total = 0;
        for (int i = 6; i >= 0; --i) {
            const double direct = 1.5 + i * 0.1, indirect = 0.8, diff = 0.3, peer = 0.2;
            total += direct + indirect + diff + peer;
            days.append(QJsonObject{{"profitDate", today() - i * day}, {"directProfit", direct}, {"indirectProfit", indirect},
                                    {"levelDiffProfit", diff}, {"peerProfit", peer}, {"dayProfit", direct + indirect + diff + peer},
                                    {"isDisPlay", true}});
        }
        return QJsonObject{{"uid", 7}, {"ndayTotalProfit", total}, {"dayProfitList", days}};
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user/total"), [today](const SandboxRequest&) {
        QJsonArray out;
        for (int i = 6; i >= 0; --i)
            out.append(QJsonObject{{"profitDate", today() - i * day}, {"profit", 2.8 + i * 0.1}});
        return out;
    });
    get(QStringLiteral("/v1/invite/public/team/profit/user/detail"), [](const SandboxRequest&) {
        return QJsonObject{{"directProfitSum", "11.20"}, {"peerProfitSum", "1.40"}, {"levelDiffProfitSum", "2.10"},
                           {"indirectProfitSum", "5.60"}, {"tcomTeamDayProfitRespDTOList", QJsonArray()}};
    });
    get(QStringLiteral("/v1/invite/public/team/yest/rpt/info"), [](const SandboxRequest&) {
        QJsonObject o{{"newActiveNum", 1}, {"newRegNum", 2}, {"performanceDiffPercent", "12.5"}, {"profitDiffPercent", "-3.2"},
                      {"teamDownNum", 1}, {"teamUpNum", 2}, {"totalNum", 6}, {"userId", 7},
                      {"yesterdayTeamPerformance", "12500"}, {"yesterdayTeamProfit", "18.40"}};
        for (int i = 0; i <= 10; ++i) {
            o.insert(QStringLiteral("vip%1Num").arg(i), i < 4 ? 2 - i / 2 : 0);
            o.insert(QStringLiteral("vip%1Rate").arg(i), i < 4 ? "0.25" : "0");
        }
        return o;
    });
    get(QStringLiteral("/v1/invite/public/team/yest/rpt/page"), [](const SandboxRequest& r) {
        QJsonArray items;
        for (int i = 0; i < 3; ++i)
            items.append(QJsonObject{{"userId", 8100 + i}, {"userName", names[i]}, {"currentVipLevel", 2 + i % 2},
                                     {"lastVipLevel", 2 + (i + 1) % 2}, {"up", i % 2 == 0}, {"headImg", ""}});
        return QJsonObject{{"page", r.query.queryItemValue("pageNo").toInt()}, {"pageSize", 10}, {"total", 3}, {"items", items}};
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
    const auto teamOrders = [this, today](const SandboxRequest& r) {
        QJsonArray items;
        const int size = std::max(1, r.query.queryItemValue("pageSize").toInt());
        for (int i = 0; i < 4 && items.size() < size; ++i) {
            const Product& p = _products.at(i % _products.size());
            items.append(QJsonObject{{"id", QString::number(930000 + i)}, {"userId", 8100 + i}, {"userName", names[i]},
                                     {"remark", i == 0 ? "cousin" : ""}, {"currency", "usdt"}, {"currencyQuantity", 500 * (i + 1)},
                                     {"productId", p.id}, {"productName", p.name}, {"productType", p.type},
                                     {"quantity", 500 * (i + 1)}, {"hostingPeriod", p.hostingPeriod}, {"overPeriod", i},
                                     {"orderStatus", 1}, {"createTime", today() - i * day},
                                     {"createDate", QDateTime::fromMSecsSinceEpoch(today() - i * day, Qt::UTC).toString("yyyy-MM-dd")}});
        }
        return QJsonObject{{"totalCount", items.size()}, {"pageCount", 1}, {"items", items}};
    };
    get(QStringLiteral("/v1/invest/team/new-orders-detail"), teamOrders);
    get(QStringLiteral("/v1/invest/team/expire-orders-detail"), teamOrders);
    get(QStringLiteral("/v1/invite/team/member/relation"), [](const SandboxRequest& r) {
        return r.query.queryItemValue("userId") == QLatin1String("8100") ? QJsonObject{{"referralType", "DIRECT"}, {"level", 2}}
                                                                         : QJsonObject{};
    });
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
