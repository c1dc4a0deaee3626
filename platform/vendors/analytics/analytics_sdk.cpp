/*
 * Keeps analytics calls as records and answers questions about them from those records alone.
 * logEvent() and the setters write through record(), while events(), eventNames() and userId()
 * find the calls again by method name and argument key, so a text changed on one side must change
 * on the other.
 */
#include "platform/vendors/analytics/analytics_sdk.h"

AnalyticsSdk& AnalyticsSdk::instance()
{
    return VendorSlot<AnalyticsSdk, RecordingAnalyticsSdk>::get();
}

AnalyticsSdk* AnalyticsSdk::setInstance(AnalyticsSdk* sdk)
{
    return VendorSlot<AnalyticsSdk, RecordingAnalyticsSdk>::set(sdk);
}

void RecordingAnalyticsSdk::logEvent(const QString& name, const QVariantMap& parameters)
{
    record(QStringLiteral("logEvent"),
           {{QStringLiteral("name"), name}, {QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters)}});
}

void RecordingAnalyticsSdk::setUserId(const QString& id)
{
    record(QStringLiteral("setUserId"), {{QStringLiteral("id"), id}});
}

void RecordingAnalyticsSdk::setUserProperty(const QString& name, const QString& value)
{
    record(QStringLiteral("setUserProperty"), {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
}

QList<RecordingAnalyticsSdk::Event> RecordingAnalyticsSdk::events(const QString& name) const
{
    QList<Event> out;
    for (const VendorCall& c : callsOf(QStringLiteral("logEvent"))) {
        const QString eventName = c.args.value(QStringLiteral("name")).toString();
        // An empty name lets every event through: with "a", "b", "a" logged, asking for "a" gives
        // two entries and asking without a name gives three.
        if (name.isEmpty() || eventName == name)
            out.append(Event{eventName, c.args.value(QStringLiteral("parameters")).toObject()});
    }
    return out;
}

QStringList RecordingAnalyticsSdk::eventNames() const
{
    QStringList out;
    for (const VendorCall& c : callsOf(QStringLiteral("logEvent")))
        out << c.args.value(QStringLiteral("name")).toString();
    return out;
}

QString RecordingAnalyticsSdk::userId() const
{
    // Only the latest call counts, so a sign-out recorded with the empty text hides the earlier
    // id.
    return lastCall(QStringLiteral("setUserId")).args.value(QStringLiteral("id")).toString();
}
