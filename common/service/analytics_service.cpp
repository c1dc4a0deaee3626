#include "common/service/analytics_service.h"

#include "common/log/logger.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"

AnalyticsService& AnalyticsService::instance()
{
    static AnalyticsService service;
    return service;
}

void AnalyticsService::logEvent(const QString& name, const QVariantMap& parameters)
{
    try {
        QVariantMap all{
            {QStringLiteral("platform"), QStringLiteral("ios")},
            {QStringLiteral("utc_str"), Clock::instance().now().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("page_name"), Router::instance().currentRoute()},
            {QStringLiteral("source_page"), Router::instance().previousRoute()},
        };
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            all.insert(it.key(), it.value());
        QVariantMap texts;
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            texts.insert(it.key(), it.value().toString());
        AnalyticsSdk::instance().logEvent(name, texts);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("analytics event %1 not sent: %2").arg(name, QString::fromUtf8(e.what())));
    }
}
