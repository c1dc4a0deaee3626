#include "features/account/apis/adjust_device_register_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/attribution_services.h"
#include "platform/core/ordered_json.h"

namespace {

QCoro::Task<> report(qint64 userId)
{
    try {
        // Through the service: an attribution SDK it never started has no device id to give.
        AdjustService* adjust = AdjustService::find();
        if (!adjust)
            co_return;
        const std::optional<QString> adid = co_await adjust->getAdjustId();
        if (!adid || adid->isEmpty())
            co_return;
        // The keys go in the order the back end documents them.
        OrderedJson body = OrderedJson::object();
        body["userId"] = userId;
        body["deviceId"] = adid->toStdString();
        body["osType"] = "ios";
        ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(dumpCompact(body));
        o.errorCallback = hideApiError;
        co_await ApiClient::instance().post(QStringLiteral("/v1/track/public/adjust/device/register"), std::move(o));
    } catch (const std::exception& e) {
        // Attribution only: the next sign-in registers the device again.
        logger.d(QStringLiteral("adjust device not registered: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.d(QStringLiteral("adjust device not registered"));
    }
}

} // namespace

void AdjustDeviceRegisterRepository::reportAfterLogin(qint64 userId)
{
    AppErrorZone::run(report(userId));
}
