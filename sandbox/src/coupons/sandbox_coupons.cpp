#include "sandbox/src/coupons/sandbox_coupons.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <memory>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

struct Wallet
{
    std::vector<json> coupons; // newest first
    QSet<QString> redeemed;
};

// One book per server, dropped with its routes at a reset.
struct CouponBook
{
    QHash<QString, Wallet> wallets;
    qint64 nextId = 300001;

    json coupon(const char* biz, const char* status, bool bonus, double face, double used, qint64 start, qint64 end,
                qint64 created)
    {
        const qint64 id = nextId++;
        json c = json::object();
        c["couponType"] = bonus ? "BONUS" : "COUPON";
        c["userCouponStatus"] = status;
        c["accountId"] = 70001;
        c["couponExpireTime"] = end;
        c["couponId"] = bonus ? 11 : 12;
        c["couponName"] = bonus ? (std::string(biz) == "SPOT" ? "Spot trial bonus" : "Futures trial bonus")
                                : "Trading fee deduction";
        c["couponNo"] = "CP" + std::to_string(id);
        c["couponRemindTime"] = end - 86400000LL;
        c["couponUsedTime"] = std::string(status) == "USED" ? json(end - 3600000LL) : json(nullptr);
        c["createdTime"] = created;
        c["currency"] = "usdt";
        c["currencyId"] = 3;
        c["distributeAmount"] = face;
        c["effectiveStartTime"] = start;
        c["id"] = id;
        c["updatedTime"] = created;
        c["useProportion"] = bonus ? json(nullptr) : json(0.3);
        c["usedAmount"] = used;
        c["userId"] = 10001;
        c["bizType"] = biz; // kept to filter, the page answers it too
        return c;
    }

    Wallet& wallet(const QString& user, qint64 now)
    {
        auto it = wallets.find(user);
        if (it != wallets.end())
            return *it;
        const qint64 day = 86400000LL;
        Wallet w;
        auto add = [&](const char* biz, const char* status, int count, qint64 startOffset, qint64 endOffset) {
            for (int i = 0; i < count; ++i) {
                const bool bonus = i % 2 == 0;
                const double face = i == 0 && std::string(status) == "USED" ? 0.0 : double(10 * (1 + i % 5));
                const double used = std::string(status) == "USED" ? face : std::string(status) == "ACTIVE" ? face * 0.25 : 0.0;
                w.coupons.push_back(coupon(biz, status, bonus, face, used, now + startOffset, now + endOffset,
                                           now - qint64(i + 1) * 3600000LL));
            }
        };
        add("SPOT", "INIT", 2, -day, 30 * day);
        add("SPOT", "ACTIVE", 2, -day, 14 * day);
        add("SPOT", "ACTIVE", 1, 25 * 3600000LL, 20 * day); // claimed, validity not begun
        add("SPOT", "USED", 45, -20 * day, -day);
        add("SPOT", "EXPIRE", 2, -40 * day, -10 * day);
        add("SPOT", "RISK", 1, -40 * day, -10 * day);
        add("FUTURE", "INIT", 1, -day, 30 * day);
        add("FUTURE", "ACTIVE", 2, -day, 14 * day);
        add("FUTURE", "USED", 4, -20 * day, -day);
        add("FUTURE", "EXPIRE", 1, -40 * day, -10 * day);
        return *wallets.insert(user, w);
    }
};

json couponSummary(const std::vector<json>& coupons, const QString& bizType)
{
    json out = json::array();
    if (bizType != QLatin1String("SPOT") && bizType != QLatin1String("FUTURE"))
        return out;
    for (const char* status : {"INIT", "ACTIVE", "USED", "EXPIRE", "RISK"}) {
        int n = 0;
        for (const json& c : coupons)
            n += c["bizType"] == bizType.toStdString() && c["userCouponStatus"] == status;
        out.push_back(json{{"cnt", n}, {"userCouponStatus", status}});
    }
    return out;
}
} // namespace

void registerSandboxCoupons(SandboxServer& server)
{
    auto book = std::make_shared<CouponBook>();
    SandboxServer* srv = &server;

    server.addRoute("GET", QStringLiteral("/v1/invite/bonus/status/summary"), [book, srv](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        return SandboxReply::okJson(
            couponSummary(book->wallet(user, srv->nowMs()).coupons, r.query.queryItemValue(QStringLiteral("bizType"))));
    });

    server.addRoute("GET", QStringLiteral("/v1/invite/bonus/page"), [book, srv](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const std::string biz = r.query.queryItemValue(QStringLiteral("biz")).toStdString();
        const QStringList statuses = r.query.queryItemValue(QStringLiteral("userCouponStatus")).split(QLatin1Char(','));
        const QString kind = r.query.queryItemValue(QStringLiteral("couponType"));
        const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("pageSize")).toInt(), 1, 100);
        std::vector<json> hits;
        for (const json& c : book->wallet(user, srv->nowMs()).coupons) {
            if (c["bizType"] != biz || !statuses.contains(QString::fromStdString(c["userCouponStatus"].get<std::string>())))
                continue;
            if (!kind.isEmpty() && c["couponType"] != kind.toStdString())
                continue;
            hits.push_back(c);
        }
        json items = json::array();
        for (size_t i = size_t((page - 1) * size); i < hits.size() && items.size() < size_t(size); ++i)
            items.push_back(hits[i]);
        const int total = int(hits.size());
        return SandboxReply::okJson(json{{"page", page},
                                         {"pageSize", size},
                                         {"pageCount", (total + size - 1) / size},
                                         {"totalCount", total},
                                         {"items", items}});
    });

    server.addRoute("POST", QStringLiteral("/v1/invite/bonus/grant"), [book, srv](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const QJsonObject body = r.json().toObject();
        const QString biz = body.value(QStringLiteral("bizType")).toString();
        const QString code = body.value(QStringLiteral("bonusCode")).toString().trimmed();
        if (biz != QLatin1String("SPOT") && biz != QLatin1String("FUTURE"))
            return SandboxReply::fail(6100, QStringLiteral("Unknown business"));
        Wallet& w = book->wallet(user, srv->nowMs());
        for (json& c : w.coupons) {
            if (c["bizType"] == biz.toStdString() && c["couponNo"] == code.toStdString()) {
                if (c["userCouponStatus"] != "INIT")
                    return SandboxReply::fail(6102, QStringLiteral("This coupon has already been claimed"));
                c["userCouponStatus"] = "ACTIVE";
                c["updatedTime"] = srv->nowMs();
                return SandboxReply::okJson(c);
            }
        }
        const bool spot = biz == QLatin1String("SPOT");
        const QString valid = QLatin1String(spot ? SandboxCoupons::kSpotRedeemCode : SandboxCoupons::kFuturesRedeemCode);
        if (code.compare(valid, Qt::CaseInsensitive) != 0)
            return SandboxReply::fail(SandboxCoupons::kInvalidCodeError, QStringLiteral("Invalid redemption code"));
        if (w.redeemed.contains(biz))
            return SandboxReply::fail(6103, QStringLiteral("This code has already been redeemed"));
        w.redeemed.insert(biz);
        const qint64 now = srv->nowMs();
        json c = book->coupon(spot ? "SPOT" : "FUTURE", "ACTIVE", true, spot ? 100.0 : 50.0, 0.0, now, now + 7 * 86400000LL, now);
        w.coupons.insert(w.coupons.begin(), c);
        return SandboxReply::okJson(c);
    });
}
