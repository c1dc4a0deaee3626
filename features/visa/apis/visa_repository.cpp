#include "features/visa/apis/visa_repository.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

namespace {
QCoro::Task<std::optional<QJsonObject>> quietGet(QString path, QVariantMap query = {})
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return std::nullopt;
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.queryParameters = std::move(query);
    co_return co_await ApiClient::instance().get(path, std::move(options));
}
} // namespace

QCoro::Task<std::optional<QList<VisaAccountCardData>>> VisaRepository::getCards()
{
    const auto data = co_await quietGet(cardsPath);
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<VisaAccountCardData> out;
    for (const QJsonValue& c : data->value(QLatin1String("data")).toArray())
        if (c.isObject())
            out.append(VisaAccountCardData::fromJson(c.toObject()));
    co_return out;
}

QCoro::Task<std::optional<VisaKycCheckEntity>> VisaRepository::getKYCCheck()
{
    const auto data = co_await quietGet(checkPath);
    if (!data)
        co_return std::nullopt;
    co_return VisaKycCheckEntity::fromJson(*data);
}

QCoro::Task<std::optional<VisaAccountBalanceData>> VisaRepository::visaEntityBalances()
{
    const auto data = co_await quietGet(physicalBalancesPath);
    if (!data)
        co_return std::nullopt;
    co_return VisaAccountBalanceData::fromJson(*data);
}

QCoro::Task<std::optional<VisaAccountConfigData>> VisaRepository::visaGetOpenParams(QString cardType)
{
    QVariantMap query;
    if (!cardType.isEmpty())
        query.insert(QStringLiteral("cardType"), cardType);
    const auto data = co_await quietGet(openParamsPath, query);
    if (!data)
        co_return std::nullopt;
    co_return VisaAccountConfigData::fromJson(*data);
}
