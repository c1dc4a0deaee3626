#include "sandbox/src/coupons/sandbox_coupons.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonValue>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

// Every user holds the same few coupons: two spot coupons waiting to be claimed, one futures one.
json summaryOf(const QString& bizType)
{
    struct Row
    {
        const char* status;
        int spot, future;
    };
    const Row rows[] = {{"INIT", 2, 1}, {"ACTIVE", 1, 0}, {"USED", 3, 2}, {"EXPIRE", 1, 0}, {"RISK", 0, 0}};
    json out = json::array();
    const bool spot = bizType == QLatin1String("SPOT");
    if (!spot && bizType != QLatin1String("FUTURE"))
        return out;
    for (const auto& r : rows)
        out.push_back(json{{"cnt", spot ? r.spot : r.future}, {"userCouponStatus", r.status}});
    return out;
}
} // namespace

void registerSandboxCoupons(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/v1/invite/bonus/status/summary"), [](const SandboxRequest& r) {
        if (SandboxSpotTrading::userOf(r).isEmpty())
            return SandboxReply::fail(401, QStringLiteral("unauthorized"), QJsonValue(QJsonValue::Undefined), 401);
        return SandboxReply::okJson(summaryOf(r.query.queryItemValue(QStringLiteral("bizType"))));
    });
}
