#pragma once
// The captcha challenge. A plug-in instance is built for one captcha id; verify() shows the
// challenge and its answer arrives through onResult ({"status": "1", "result": {...}} when the user
// solved it, another status when not) or onError ({"code": text, "msg": text}).
//
// The default factory builds the recorder, which shows nothing and never answers. The app installs
// its own challenge dialog at start-up.
#include "platform/vendors/recording/recording_vendor.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

struct CaptchaConfig
{
    QString captchaId;
    QString language = QStringLiteral("en");
    bool darkStyle = false;
    bool debug = true;
};

class CaptchaPlugin
{
public:
    virtual ~CaptchaPlugin() = default;
    /// Shows the challenge; may throw.
    virtual void verify() = 0;
    virtual void close() = 0;
    virtual void configurationChanged(const QVariantMap& configuration) = 0;

    std::function<void()> onShow;
    std::function<void(const QVariantMap&)> onResult;
    std::function<void(const QVariantMap&)> onError;
    /// A call arriving on the plug-in's channel (a configuration change of the challenge).
    std::function<void(const QVariantMap&)> onChannelCall;

    using Factory = std::function<std::unique_ptr<CaptchaPlugin>(const CaptchaConfig&)>;
    static std::unique_ptr<CaptchaPlugin> create(const CaptchaConfig& config);
    /// An empty factory restores the recorder.
    static void setFactory(Factory factory);
};

class RecordingCaptchaPlugin : public CaptchaPlugin, public RecordingVendor
{
public:
    explicit RecordingCaptchaPlugin(CaptchaConfig config);
    void verify() override;
    void close() override;
    void configurationChanged(const QVariantMap& configuration) override;

    const CaptchaConfig& config() const { return _config; }

private:
    CaptchaConfig _config;
};
