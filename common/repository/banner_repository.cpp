#include "common/repository/banner_repository.h"

#include "common/network/quiet_get.h"

QCoro::Task<std::optional<BannerListModel>> BannerRepository::getBannerList()
{
    QVariantMap query;
    query.insert(QStringLiteral("type"), 2);
    const auto data = co_await quietGet(QStringLiteral("/v1/app/public/banner/listByApp"), query, false);
    if (!data)
        co_return std::nullopt;
    co_return BannerListModel::fromJson(*data);
}

QCoro::Task<std::optional<HomeBannerListModel>> BannerRepository::getHomeBannerListNew(QString templateCode, OnFailure onFailure)
{
    QVariantMap query;
    query.insert(QStringLiteral("templateCode"), templateCode);
    const QString path = QStringLiteral("/v1/app/public/banner/listNew");
    ApiClient::Data data;
    if (onFailure == OnFailure::report)
        data = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading(query));
    else
        data = co_await quietGet(path, query, true);
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return HomeBannerListModel::fromJson(*data);
}
