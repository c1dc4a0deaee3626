#pragma once
// The attribution SDK behind AdjustService: one start with its configuration, then the device id and
// event tracking. Results are neutral (false, nothing) when the SDK did not start.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

struct AdjustConfig
{
    // Not an aggregate on purpose: see AppsFlyerOptions.
    AdjustConfig() = default;

    QString appToken;
    /// "sandbox" or "production".
    QString environment;
    QString logLevel = QStringLiteral("suppress");
    /// Seconds the SDK waits for the user's tracking-consent answer.
    int attConsentWaitingInterval = 30;
    QStringList urlStrategyDomains;

    std::function<void(const QJsonObject& attribution)> attributionCallback;
    std::function<void(const QJsonObject& data)> sessionSuccessCallback;
    std::function<void(const QJsonObject& data)> sessionFailureCallback;
    std::function<void(const QJsonObject& data)> eventSuccessCallback;
    std::function<void(const QJsonObject& data)> eventFailureCallback;
    std::function<void(const QString& link)> deferredDeeplinkCallback;
};

struct AdjustEvent
{
    AdjustEvent() = default;
    explicit AdjustEvent(QString token) : eventToken(std::move(token)) {}

    QString eventToken;
    QVariantMap callbackParameters;
    QVariantMap partnerParameters;
};

class AdjustSdk
{
public:
    virtual ~AdjustSdk() = default;

    /// True when the SDK started.
    virtual QCoro::Task<bool> start(AdjustConfig config) = 0;
    virtual QCoro::Task<std::optional<QString>> getAdid() = 0;
    /// True when the SDK took the event (it was started and could be reached).
    virtual bool trackEvent(const AdjustEvent& event) = 0;

    static AdjustSdk& instance();
    static AdjustSdk* setInstance(AdjustSdk* sdk);
};

class RecordingAdjustSdk : public AdjustSdk, public RecordingVendor
{
public:
    RecordingAdjustSdk() : RecordingVendor(QStringLiteral("adjust")) {}

    QCoro::Task<bool> start(AdjustConfig config) override;
    QCoro::Task<std::optional<QString>> getAdid() override;
    bool trackEvent(const AdjustEvent& event) override;

    bool started() const { return _started; }
    /// The configuration of the last start, callbacks included (tests play them).
    const AdjustConfig& config() const { return _config; }

private:
    bool _started = false;
    AdjustConfig _config;
    QString _adid = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
};
