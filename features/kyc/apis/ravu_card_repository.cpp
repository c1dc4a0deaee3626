#include "features/kyc/apis/ravu_card_repository.h"

#include "common/network/api_client.h"

QJsonObject OpenVcardReq::toJson() const
{
    return {{"appKey", QJsonValue()},   {"nonce", QJsonValue()},       {"sign", QJsonValue()},
            {"timestamp", QJsonValue()}, {"merOrderNo", merOrderNo},   {"notifyUrl", QJsonValue()},
            {"businessScene", businessScene}, {"cardArea", cardArea}, {"cardHeader", cardHeader},
            {"firstName", firstName},   {"lastName", lastName},       {"email", email},
            {"birthday", birthday}};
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
    o.data = QJsonValue(request.toJson());
    const auto answer = co_await ApiClient::instance().post(openVirtualCardPath, std::move(o));
    co_return answer.has_value();
}
