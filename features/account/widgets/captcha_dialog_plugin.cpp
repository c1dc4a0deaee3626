#include "features/account/widgets/captcha_dialog_plugin.h"

#include "common/base/error_zone.h"
#include "platform/router/router.h"

CaptchaDialogPlugin::~CaptchaDialogPlugin()
{
    *_alive = false;
}

void CaptchaDialogPlugin::verify()
{
    if (_open)
        return;
    AppErrorZone::run(show());
}

QCoro::Task<> CaptchaDialogPlugin::show()
{
    const std::shared_ptr<bool> alive = _alive;
    _open = true;
    if (onShow)
        onShow();
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/widgets/CaptchaDialog.qml"));
    page.properties.insert(QStringLiteral("captchaId"), _config.captchaId);
    DialogOptions options;
    options.dismissible = false;
    const QVariant answer = co_await Router::instance().dialog(page, options);
    if (!*alive)
        co_return;
    _open = false;
    const QVariantMap message = answer.toMap();
    if (message.value(QStringLiteral("status")).toString() == QStringLiteral("1")) {
        if (onResult)
            onResult(message);
    } else if (onError) {
        onError(message.isEmpty() ? QVariantMap{{QStringLiteral("code"), QStringLiteral("-14460")},
                                                {QStringLiteral("msg"), QStringLiteral("closed")}}
                                  : message);
    }
}

void CaptchaDialogPlugin::close()
{
    if (_open && Router::instance().isDialogOpen())
        Router::instance().closeDialog();
    _open = false;
}
