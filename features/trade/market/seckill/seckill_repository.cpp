/*
 * Fetches the flash-sale activities and turns the answer into models, all or nothing: a failed
 * request, a missing or empty list, or one unreadable element gives nullopt and a log line or a
 * silent return. Callers reach it through instance(), which prefers a repository installed with
 * setInstance().
 */
#include "features/trade/market/seckill/seckill_repository.h"

#include "common/log/logger.h"
#include "common/network/api_client.h"

#include <QJsonArray>
#include <stdexcept>
#include <utility>

namespace {
SeckillRepository*& installedSeckillRepository()
{
    // A borrowed pointer: nothing here deletes it, so an installed repository must outlive its
    // use.
    static SeckillRepository* r = nullptr;
    return r;
}
} // namespace

SeckillRepository& SeckillRepository::instance()
{
    static SeckillRepository real;
    return installedSeckillRepository() ? *installedSeckillRepository() : real;
}

SeckillRepository* SeckillRepository::setInstance(SeckillRepository* repository)
{
    // Handing back the previous pointer lets a caller put it back afterwards.
    return std::exchange(installedSeckillRepository(), repository);
}

QCoro::Task<std::optional<QList<SeckillActivityModel>>> SeckillRepository::getSeckillActivityGuide()
{
    std::optional<QJsonObject> data;
    try {
        data = co_await ApiClient::instance().get(QStringLiteral("/v1/seckill/public/activity/guide"),
                                                  ApiClient::GetOptions::withoutLoading());
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("获取秒杀活动指南失败: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->value(QStringLiteral("data"));
    // An empty list is treated like a missing one, so a returned list holds at least one activity.
    if (!list.isArray() || list.toArray().isEmpty()) {
        logger.d(QStringLiteral("秒杀活动数据解析失败: data 字段为空或不是数组格式"));
        co_return std::nullopt;
    }
    QList<SeckillActivityModel> out;
    try {
        for (const auto& v : list.toArray()) {
            // One bad element drops the whole list: in [{"activityId":"1"},7] the first activity
            // is already in out when the 7 throws, and the caller still gets nullopt.
            if (!v.isObject())
                throw std::invalid_argument("an activity is not an object");
            out.append(SeckillActivityModel::fromJson(v.toObject()));
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("解析 SeckillActivityModel 列表失败: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
    logger.d(QStringLiteral("秒杀活动数据解析成功: 共") + QString::number(out.size()) + QStringLiteral("个活动"));
    for (qsizetype i = 0; i < out.size(); ++i) {
        logger.d(QStringLiteral("活动") + QString::number(i + 1) + QStringLiteral(": activityId=") + out[i].activityId
                 + QStringLiteral(", activityName=") + out[i].activityName + QStringLiteral(", status=")
                 + QString::number(out[i].status));
    }
    co_return out;
}
