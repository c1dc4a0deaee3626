#pragma once
// Named analytics events with the app's common parameters, sent to the analytics SDK. Callers do
// not wait; nothing here fails to them.
#include <QString>
#include <QVariantMap>

class AnalyticsService
{
public:
    static AnalyticsService& instance();

    /// The common parameters, then the caller's on top (a caller's key wins); every value as text.
    void logEvent(const QString& name, const QVariantMap& parameters = {});

private:
    AnalyticsService() = default;
};
