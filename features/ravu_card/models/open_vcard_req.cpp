#include "features/ravu_card/models/open_vcard_req.h"

#include "platform/core/ordered_json.h"

namespace {
QJsonValue textOrNull(const QString& v)
{
    return v.isNull() ? QJsonValue() : QJsonValue(v);
}
} // namespace

QJsonObject OpenVcardReq::toJson() const
{
    return {{"appKey", QJsonValue()},   {"nonce", QJsonValue()},       {"sign", QJsonValue()},
            {"timestamp", QJsonValue()}, {"merOrderNo", textOrNull(merOrderNo)}, {"notifyUrl", QJsonValue()},
            {"businessScene", businessScene}, {"cardArea", cardArea}, {"cardHeader", cardHeader},
            {"firstName", firstName},   {"lastName", lastName},       {"email", email},
            {"birthday", birthday}};
}

QByteArray OpenVcardReq::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    for (const char* key : {"appKey", "nonce", "sign", "timestamp"})
        o[key] = nullptr;
    o["merOrderNo"] = merOrderNo.isNull() ? OrderedJson(nullptr) : OrderedJson(merOrderNo.toStdString());
    o["notifyUrl"] = nullptr;
    o["businessScene"] = businessScene.toStdString();
    o["cardArea"] = cardArea.toStdString();
    o["cardHeader"] = cardHeader.toStdString();
    o["firstName"] = firstName.toStdString();
    o["lastName"] = lastName.toStdString();
    o["email"] = email.toStdString();
    o["birthday"] = birthday.toStdString();
    return dumpCompact(o);
}
