#include "features/home/apis/flash_news_repository.h"

#include "common/log/logger.h"
#include "common/network/api_client.h"

QCoro::Task<bool> FlashNewsRepository::checkNewOpen()
{
    try {
        ApiClient::GetOptions options;
        options.isShowLoading = false;
        options.errorCallback = [](const ApiException&) { return true; };
        const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/news/api/insight/biz/switch"), std::move(options));
        if (!data)
            co_return true;
        const QJsonValue v = data->value(QLatin1String("data"));
        if (v.isBool())
            co_return v.toBool();
        if (v.isString())
            co_return v.toString().toLower() == QLatin1String("true");
        co_return true;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: the switch failed: ") + QString::fromUtf8(e.what()));
        co_return true;
    }
}

QCoro::Task<std::optional<FlashNewsListModel>> FlashNewsRepository::getFlashNewsList(int pageIndex, bool showLoading)
{
    try {
        ApiClient::PostOptions options;
        options.isShowLoading = showLoading;
        options.errorCallback = [](const ApiException&) { return true; };
        options.data = QJsonValue(QJsonObject{{"pageIndex", pageIndex}, {"pageSize", pageSize}, {"category", "FLASHNEWS"}});
        const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/news/api/insight/list"), std::move(options));
        if (!data)
            co_return std::nullopt;
        FlashNewsListModel page = FlashNewsListModel::fromJson(*data);
        if (!page.hasMore) {
            const QJsonValue count = data->value(QLatin1String("pageCount"));
            if (count.isDouble())
                page.hasMore = pageIndex < qint64(count.toDouble());
        }
        co_return page;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: page %1 failed: %2").arg(pageIndex).arg(QString::fromUtf8(e.what())));
        co_return std::nullopt;
    }
}
