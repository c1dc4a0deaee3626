#pragma once
// The captcha challenge of the desktop app: our own dialog (CaptchaDialog.qml) shown through the
// router. Installed as the captcha factory at start-up.
#include "platform/vendors/captcha/captcha_plugin.h"

#include <QCoro/QCoroTask>
#include <memory>

class CaptchaDialogPlugin : public CaptchaPlugin
{
public:
    explicit CaptchaDialogPlugin(CaptchaConfig config) : _config(std::move(config)) {}
    ~CaptchaDialogPlugin() override;
    void verify() override;
    void close() override;
    void configurationChanged(const QVariantMap&) override {}

private:
    QCoro::Task<> show();
    CaptchaConfig _config;
    bool _open = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
