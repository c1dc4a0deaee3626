/*
 * Declares an ad-events interface and a recording implementation that joins it with
 * RecordingVendor under the name facebook_app_events. Code that logs events works against the
 * abstract class, and setInstance() takes the implementation to use.
 */
#pragma once
// The ad-events SDK behind FacebookAppEventsService. logEvent answers whether the SDK took the
// event; nothing here throws.
#include "platform/vendors/recording/recording_vendor.h"

#include <QString>
#include <QVariantMap>

class FacebookAppEventsSdk
{
public:
    virtual ~FacebookAppEventsSdk() = default;

    virtual void setAdvertiserTracking(bool enabled, bool collectId) = 0;
    virtual void setAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual bool logEvent(const QString& name, const QVariantMap& parameters = {}) = 0;

    static FacebookAppEventsSdk& instance();
    static FacebookAppEventsSdk* setInstance(FacebookAppEventsSdk* sdk);
};

class RecordingFacebookAppEventsSdk : public FacebookAppEventsSdk, public RecordingVendor
{
public:
    RecordingFacebookAppEventsSdk() : RecordingVendor(QStringLiteral("facebook_app_events")) {}

    void setAdvertiserTracking(bool enabled, bool collectId) override;
    void setAutoLogAppEventsEnabled(bool enabled) override;
    // Default arguments come from the static type of the call, so this empty map has to stay equal
    // to the base's.
    bool logEvent(const QString& name, const QVariantMap& parameters = {}) override;
};
