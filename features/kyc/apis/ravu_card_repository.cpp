/*
 * Builds the card opening request and sends the two card calls through ApiClient. openVirtualCard
 * posts the ordered form of OpenVcardReq and reduces the answer to a bool, while
 * getBusinessTypeList returns its answer untouched.
 */
#include "features/kyc/apis/ravu_card_repository.h"

#include "common/network/api_client.h"
#include "platform/core/ordered_json.h"

// QJsonObject sorts its keys, so this form cannot carry the sending order; toOrderedJson does. A
// field added to one has to be added to the other.
QJsonObject OpenVcardReq::toJson() const
{
    return {{"appKey", QJsonValue()},   {"nonce", QJsonValue()},       {"sign", QJsonValue()},
            {"timestamp", QJsonValue()}, {"merOrderNo", merOrderNo},   {"notifyUrl", QJsonValue()},
            {"businessScene", businessScene}, {"cardArea", cardArea}, {"cardHeader", cardHeader},
            {"firstName", firstName},   {"lastName", lastName},       {"email", email},
            {"birthday", birthday}};
}

QByteArray OpenVcardReq::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    // Keys are written in the order they are first assigned, so these four must come first. Null
    // keeps them present in the body.
    for (const char* key : {"appKey", "nonce", "sign", "timestamp"})
        o[key] = nullptr;
    o["merOrderNo"] = merOrderNo.toStdString();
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

QCoro::Task<std::optional<QJsonObject>> RavuCardRepository::getBusinessTypeList()
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QJsonValue(QStringLiteral("{}")); // the body is the text "{}"
    co_return co_await ApiClient::instance().post(businessTypeListPath, std::move(o));
}

QCoro::Task<bool> RavuCardRepository::openVirtualCard(OpenVcardReq request)
{
    ApiClient::PostOptions o;
    o.data = request.toOrderedJson();
    const auto answer = co_await ApiClient::instance().post(openVirtualCardPath, std::move(o));
    // Only the presence of an answer counts; its content is not looked at.
    co_return answer.has_value();
}
