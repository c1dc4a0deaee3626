/*
 * Writes the virtual-card request as ordered JSON and as the compact body, with the envelope keys
 * as null.
 */
#include "features/ravu_card/models/open_vcard_req.h"

#include "platform/core/ordered_json.h"

OrderedJson OpenVcardReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    for (const char* key : {"appKey", "nonce", "sign", "timestamp"})
        o[key] = nullptr;
    // Only a null order number becomes null; an empty but non-null one goes out as "". The other
    // texts become "" in both cases.
    o["merOrderNo"] = merOrderNo.isNull() ? OrderedJson(nullptr) : OrderedJson(merOrderNo.toStdString());
    o["notifyUrl"] = nullptr;
    o["businessScene"] = businessScene.toStdString();
    o["cardArea"] = cardArea.toStdString();
    o["cardHeader"] = cardHeader.toStdString();
    o["firstName"] = firstName.toStdString();
    o["lastName"] = lastName.toStdString();
    o["email"] = email.toStdString();
    o["birthday"] = birthday.toStdString();
    return o;
}

QByteArray OpenVcardReq::toOrderedJson() const
{
    return dumpCompact(toJson());
}
