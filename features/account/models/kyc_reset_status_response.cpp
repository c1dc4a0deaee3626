#include "features/account/models/kyc_reset_status_response.h"

#include <QJsonArray>
#include <cmath>

using namespace kyc_json;

namespace {

template<class T>
void putIf(QJsonObject& o, const char* key, const std::optional<T>& v)
{
    if (v)
        o.insert(QLatin1String(key), QJsonValue(*v));
}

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

} // namespace

KycResetStatusResponse KycResetStatusResponse::fromJson(const QJsonObject& j)
{
    KycResetStatusResponse r;
    r.hasActiveApplication = lenientBool(j.value("hasActiveApplication"));
    r.applicationId = lenientInt(j.value("applicationId"));
    r.status = textForm(j.value("status"));
    r.prepareStatus = textForm(j.value("prepareStatus"));
    r.reviewMode = textForm(j.value("reviewMode"));
    r.scene = textForm(j.value("scene"));
    r.createTime = lenientInt(j.value("createTime"));
    r.estimatedAuditDeadline = lenientInt(j.value("estimatedAuditDeadline"));
    r.executedTime = lenientInt(j.value("executedTime"));
    r.failReason = textForm(j.value("failReason"));
    r.cancellable = lenientBool(j.value("cancellable"));
    r.resetCount = lenientInt(j.value("resetCount"));
    r.lastResetTime = lenientInt(j.value("lastResetTime"));
    r.resetQuotaRemaining = lenientInt(j.value("resetQuotaRemaining"));
    r.nextApplyAvailableAt = lenientInt(j.value("nextApplyAvailableAt"));
    r.inResetFreezePeriod = lenientBool(j.value("inResetFreezePeriod"));
    r.freezeDeadline = lenientInt(j.value("freezeDeadline"));
    return r;
}

QJsonObject KycResetStatusResponse::toJson() const
{
    QJsonObject o;
    putIf(o, "hasActiveApplication", hasActiveApplication);
    putIf(o, "applicationId", applicationId);
    putIf(o, "status", status);
    putIf(o, "prepareStatus", prepareStatus);
    putIf(o, "reviewMode", reviewMode);
    putIf(o, "scene", scene);
    putIf(o, "createTime", createTime);
    putIf(o, "estimatedAuditDeadline", estimatedAuditDeadline);
    putIf(o, "executedTime", executedTime);
    putIf(o, "failReason", failReason);
    putIf(o, "cancellable", cancellable);
    putIf(o, "resetCount", resetCount);
    putIf(o, "lastResetTime", lastResetTime);
    putIf(o, "resetQuotaRemaining", resetQuotaRemaining);
    putIf(o, "nextApplyAvailableAt", nextApplyAvailableAt);
    putIf(o, "inResetFreezePeriod", inResetFreezePeriod);
    putIf(o, "freezeDeadline", freezeDeadline);
    return o;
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
    KycResetApplyResponse r;
    r.applicationId = applyInt(j.value("applicationId"));
    r.status = textForm(j.value("status"));
    r.reviewMode = textForm(j.value("reviewMode"));
    r.estimatedSlaHours = applyInt(j.value("estimatedSlaHours"));
    r.createTime = applyInt(j.value("createTime"));
    return r;
}

QJsonObject KycResetApplyResponse::toJson() const
{
    QJsonObject o;
    putIf(o, "applicationId", applicationId);
    putIf(o, "status", status);
    putIf(o, "reviewMode", reviewMode);
    putIf(o, "estimatedSlaHours", estimatedSlaHours);
    putIf(o, "createTime", createTime);
    return o;
}
