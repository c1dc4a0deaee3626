/*
 * Converts the create-order answer from and to JSON, keeping absent values apart from present
 * ones, and writes unset fields as null.
 */
#include "features/ravu_card/models/create_order_resp.h"

#include "common/utils/safe_convert.h"

CreateOrderResp CreateOrderResp::fromJson(const QJsonObject& json)
{
    CreateOrderResp r;
    r.merOrderNo = optionalString(json, "merOrderNo");
    r.h5url = optionalString(json, "h5url");
    r.msg = json.value(QLatin1String("msg"));
    // A missing key reads as undefined, which is not a JSON value, so it is stored as null.
    if (r.msg.isUndefined())
        r.msg = QJsonValue(QJsonValue::Null);
    const QJsonValue code = json.value(QLatin1String("code"));
    // A code sent as text leaves the field unset.
    if (code.isDouble())
        r.code = toInt(code);
    return r;
}

OrderedJson CreateOrderResp::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["merOrderNo"] = merOrderNo ? OrderedJson(merOrderNo->toStdString()) : OrderedJson(nullptr);
    o["h5url"] = h5url ? OrderedJson(h5url->toStdString()) : OrderedJson(nullptr);
    o["msg"] = toOrderedJson(msg);
    o["code"] = code ? OrderedJson(*code) : OrderedJson(nullptr);
    return o;
}
