#include "features/trade/market/seckill/seckill_repository.h"

#include "common/log/logger.h"
#include "common/network/api_client.h"

#include <QJsonArray>

namespace {
SeckillRepository*& installed()
{
    static SeckillRepository* r = nullptr;
    return r;
}
} // namespace

SeckillRepository& SeckillRepository::instance()
{
    static SeckillRepository real;
    return installed() ? *installed() : real;
}

void SeckillRepository::setInstance(SeckillRepository* repository)
{
    installed() = repository;
}

QCoro::Task<std::optional<QList<SeckillActivityModel>>> SeckillRepository::getSeckillActivityGuide()
{
    try {
        ApiClient::GetOptions options;
        options.isShowLoading = false;
        const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/seckill/public/activity/guide"), options);
        if (!data)
            co_return std::nullopt;
        const QJsonValue list = data->value(QStringLiteral("data"));
        if (!list.isArray() || list.toArray().isEmpty())
            co_return std::nullopt;
        QList<SeckillActivityModel> out;
        for (const auto& v : list.toArray())
            out.append(SeckillActivityModel::fromJson(v.toObject()));
        co_return out;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("flash-sale guide failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}
