#pragma once
// The analytics SDK, as the analytics service calls it. Fire and forget: nothing here fails to the
// caller.
#include "platform/vendors/recording/recording_vendor.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class AnalyticsSdk
{
public:
    virtual ~AnalyticsSdk() = default;

    virtual void logEvent(const QString& name, const QVariantMap& parameters = {}) = 0;
    /// The signed-in user's id; the empty text after sign-out.
    virtual void setUserId(const QString& id) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;

    static AnalyticsSdk& instance();
    /// Installs an implementation (tests); nullptr restores the local recorder. Returns the previous one.
    static AnalyticsSdk* setInstance(AnalyticsSdk* sdk);
};

class RecordingAnalyticsSdk : public AnalyticsSdk, public RecordingVendor
{
public:
    RecordingAnalyticsSdk() : RecordingVendor(QStringLiteral("analytics")) {}

    void logEvent(const QString& name, const QVariantMap& parameters = {}) override;
    void setUserId(const QString& id) override;
    void setUserProperty(const QString& name, const QString& value) override;

    struct Event
    {
        QString name;
        QJsonObject parameters;
    };
    /// The logged events, oldest first; with a name, only those of that name.
    QList<Event> events(const QString& name = {}) const;
    /// The names of the logged events, oldest first.
    QStringList eventNames() const;
    /// The user id last set (empty when none).
    QString userId() const;
};
