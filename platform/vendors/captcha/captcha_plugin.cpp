/*
 * Decides which captcha plug-in gets built, the installed factory's or the recorder, and
 * implements the recorder.
 */
#include "platform/vendors/captcha/captcha_plugin.h"
#include "platform/core/injection_points.h"

#include <QJsonObject>

namespace {

// The function-local static is built on first use, so setFactory may run during another file's
// static initialisation.
CaptchaPlugin::Factory& factorySlot()
{
    static CaptchaPlugin::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<CaptchaPlugin> CaptchaPlugin::create(const CaptchaConfig& config)
{
    if (factorySlot())
        return factorySlot()(config);
    return std::make_unique<RecordingCaptchaPlugin>(config);
}

void CaptchaPlugin::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
    // Reported after the assignment, so the flag describes the new factory: false once an empty
    // one is set.
    InjectionPoints::report(QStringLiteral("CaptchaPlugin::setFactory"), bool(factorySlot()));
}

RecordingCaptchaPlugin::RecordingCaptchaPlugin(CaptchaConfig config)
    : RecordingVendor(QStringLiteral("captcha")), _config(std::move(config))
{
    // Reads _config, because the config parameter has already been moved from.
    record(QStringLiteral("create"),
           {{QStringLiteral("captchaId"), _config.captchaId}, {QStringLiteral("language"), _config.language},
            {QStringLiteral("darkStyle"), _config.darkStyle}},
           {QStringLiteral("captchaId")});
}

void RecordingCaptchaPlugin::verify()
{
    record(QStringLiteral("verify"));
}

void RecordingCaptchaPlugin::close()
{
    record(QStringLiteral("close"));
}

void RecordingCaptchaPlugin::configurationChanged(const QVariantMap& configuration)
{
    record(QStringLiteral("configurationChanged"), QJsonObject::fromVariantMap(configuration));
}
