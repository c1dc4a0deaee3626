#include "features/home/apis/home_repository.h"

#include "common/log/logger.h"
#include "common/network/quiet_get.h"
#include "common/utils/safe_convert.h"

#include <memory>

QCoro::Task<std::optional<QJsonObject>> HomeRepository::getTotalAssetsBalance()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/spot/balance/balance/total"));
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return data;
}

QCoro::Task<QList<TeamVipConfigEntity>> HomeRepository::getVipConfigList()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/invite/vip/configList"));
    QList<TeamVipConfigEntity> out;
    if (data)
        for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
            if (v.isObject())
                out.append(TeamVipConfigEntity::fromJson(v.toObject()));
    co_return out;
}

QCoro::Task<std::optional<qint64>> HomeRepository::getVipCurrentLevel()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/invite/team/level/notice"));
    if (!data)
        co_return std::nullopt;
    co_return asInt(*data, QStringLiteral("currentLevel"));
}

QCoro::Task<std::optional<ActivitySwitch>> HomeRepository::getActivitySwitch()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/activity/public/act/switch"));
    if (!data)
        co_return std::nullopt;
    ActivitySwitch s;
    s.enable = data->value(QLatin1String("enable")).toBool(false);
    const QJsonValue path = data->value(QLatin1String("path"));
    s.path = path.isString() ? path.toString() : QString();
    co_return s;
}

QCoro::Task<std::optional<OfficialInfo>> HomeRepository::getOfficialInfo()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/public/im/common/official_info"));
    if (!data)
        co_return std::nullopt;
    co_return OfficialInfo::fromJson(*data);
}

QCoro::Task<std::optional<QList<HomeLetterCategory>>> HomeRepository::getMessageCategories(qint64 accountId)
{
    QVariantMap query;
    if (accountId > 0)
        query.insert(QStringLiteral("accountId"), accountId);
    const auto data = co_await quietGet(QStringLiteral("/v1/message/public/letter-notice/group"), query);
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->contains(QLatin1String("list")) ? data->value(QLatin1String("list"))
                                                                  : data->value(QLatin1String("data"));
    QList<HomeLetterCategory> out;
    for (const QJsonValue& v : list.toArray())
        if (v.isObject())
            out.append(HomeLetterCategory::fromJson(v.toObject()));
    co_return out;
}
