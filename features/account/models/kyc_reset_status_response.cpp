#include "features/account/models/kyc_reset_status_response.h"

#include "common/utils/json_record.h"

#include <QJsonArray>
#include <cmath>

using namespace kyc_json;

namespace {

std::optional<qint64> applyInt(const QJsonValue& v)
{
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::floor(d) == d)
            return lenientInt(v);
    }
    // Any other value through its text form.
    const auto text = textForm(v);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 n = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

const json_record::Fields<KycResetStatusResponse>& statusFields()
{
    using R = KycResetStatusResponse;
    using json_record::custom;
    static const json_record::Fields<R> fields{
        custom("hasActiveApplication", &R::hasActiveApplication, &lenientBool),
        custom("applicationId", &R::applicationId, &lenientInt),
        custom("status", &R::status, &textForm),
        custom("prepareStatus", &R::prepareStatus, &textForm),
        custom("reviewMode", &R::reviewMode, &textForm),
        custom("scene", &R::scene, &textForm),
        custom("createTime", &R::createTime, &lenientInt),
        custom("estimatedAuditDeadline", &R::estimatedAuditDeadline, &lenientInt),
        custom("executedTime", &R::executedTime, &lenientInt),
        custom("failReason", &R::failReason, &textForm),
        custom("cancellable", &R::cancellable, &lenientBool),
        custom("resetCount", &R::resetCount, &lenientInt),
        custom("lastResetTime", &R::lastResetTime, &lenientInt),
        custom("resetQuotaRemaining", &R::resetQuotaRemaining, &lenientInt),
        custom("nextApplyAvailableAt", &R::nextApplyAvailableAt, &lenientInt),
        custom("inResetFreezePeriod", &R::inResetFreezePeriod, &lenientBool),
        custom("freezeDeadline", &R::freezeDeadline, &lenientInt)};
    return fields;
}

const json_record::Fields<KycResetApplyResponse>& applyFields()
{
    using R = KycResetApplyResponse;
    using json_record::custom;
    static const json_record::Fields<R> fields{
        custom("applicationId", &R::applicationId, &applyInt), custom("status", &R::status, &textForm),
        custom("reviewMode", &R::reviewMode, &textForm), custom("estimatedSlaHours", &R::estimatedSlaHours, &applyInt),
        custom("createTime", &R::createTime, &applyInt)};
    return fields;
}

} // namespace

KycResetStatusResponse KycResetStatusResponse::fromJson(const QJsonObject& j)
{
    return statusFields().read(j);
}

QJsonObject KycResetStatusResponse::toJson() const
{
    return statusFields().write(*this);
}

QJsonObject KycResetApplyRequest::toJson() const
{
    return {{"scene", "OTHER"},
            {"sceneDesc", sceneDesc},
            {"materialUrls", QJsonArray::fromStringList(materialUrls)},
            {"acknowledged", true}};
}

KycResetApplyResponse KycResetApplyResponse::fromJson(const QJsonObject& j)
{
    return applyFields().read(j);
}

QJsonObject KycResetApplyResponse::toJson() const
{
    return applyFields().write(*this);
}
