#include "features/account/apis/adjust_device_register_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "platform/core/ordered_json.h"
#include "platform/vendors/attribution/adjust_sdk.h"

namespace {

QCoro::Task<> report(qint64 userId)
{
    try {
        const std::optional<QString> adid = co_await AdjustSdk::instance().getAdid();
        if (!adid || adid->isEmpty())
            co_return;
        ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
        o.errorCallback = hideApiError;
        // In this key order: a QJsonObject would sort them.
        OrderedJson body = OrderedJson::object();
        body["userId"] = userId;
        body["deviceId"] = adid->toStdString();
        body["osType"] = "ios";
        o.data = dumpCompact(body);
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
