#include "features/account/models/kyc_reset_status_response.h"

#include "common/utils/json_record.h"

#include <QJsonArray>
#include <cmath>

using namespace kyc_json;

namespace {

using json_record::custom;
constexpr auto lenientInt = &json_record::truncatedIntegerOrTextValue;
constexpr auto textForm = &json_record::scalarTextValue;
// An applied reset's figures are whole: a fraction is none.
constexpr auto applyInt = &json_record::integerOrTextValue;

using Status = KycResetStatusResponse;
const json_record::Fields<Status> statusFields{
    custom("hasActiveApplication", &Status::hasActiveApplication, &lenientBool),
    custom("applicationId", &Status::applicationId, lenientInt), custom("status", &Status::status, textForm),
    custom("prepareStatus", &Status::prepareStatus, textForm), custom("reviewMode", &Status::reviewMode, textForm),
    custom("scene", &Status::scene, textForm), custom("createTime", &Status::createTime, lenientInt),
    custom("estimatedAuditDeadline", &Status::estimatedAuditDeadline, lenientInt),
    custom("executedTime", &Status::executedTime, lenientInt), custom("failReason", &Status::failReason, textForm),
    custom("cancellable", &Status::cancellable, &lenientBool), custom("resetCount", &Status::resetCount, lenientInt),
    custom("lastResetTime", &Status::lastResetTime, lenientInt),
    custom("resetQuotaRemaining", &Status::resetQuotaRemaining, lenientInt),
    custom("nextApplyAvailableAt", &Status::nextApplyAvailableAt, lenientInt),
    custom("inResetFreezePeriod", &Status::inResetFreezePeriod, &lenientBool),
    custom("freezeDeadline", &Status::freezeDeadline, lenientInt)};

using Applied = KycResetApplyResponse;
const json_record::Fields<Applied> applyFields{
    custom("applicationId", &Applied::applicationId, applyInt), custom("status", &Applied::status, textForm),
    custom("reviewMode", &Applied::reviewMode, textForm),
    custom("estimatedSlaHours", &Applied::estimatedSlaHours, applyInt),
    custom("createTime", &Applied::createTime, applyInt)};

} // namespace

KycResetStatusResponse KycResetStatusResponse::fromJson(const QJsonObject& j)
{
    return statusFields.read(j);
}

OrderedJson KycResetStatusResponse::toJson() const
{
    return statusFields.writeOrdered(*this);
}

OrderedJson KycResetApplyRequest::toOrderedJson() const
{
    OrderedJson urls = OrderedJson::array();
    for (const QString& url : materialUrls)
        urls.push_back(url.toStdString());
    OrderedJson o = OrderedJson::object();
    o["scene"] = "OTHER";
    o["sceneDesc"] = sceneDesc.toStdString();
    o["materialUrls"] = std::move(urls);
    o["acknowledged"] = true;
    return o;
}

KycResetApplyResponse KycResetApplyResponse::fromJson(const QJsonObject& j)
{
    return applyFields.read(j);
}

OrderedJson KycResetApplyResponse::toJson() const
{
    return applyFields.writeOrdered(*this);
}
