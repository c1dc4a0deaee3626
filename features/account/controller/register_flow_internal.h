#pragma once

// Pieces the sign-up steps share: the captcha every step may need, the country picker and the code.

#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/register_controller.h"
#include "features/account/models/authorize_models.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace register_flow {

// What the country picker closed with, or nothing when its page is missing.
inline QCoro::Task<std::optional<QVariant>> pickCountry(std::optional<RegisterCountryResp> countries)
{
    QVariantMap args;
    args.insert(QString::fromLatin1("registerCountryResp"), countries ? QVariant::fromValue(*countries) : QVariant());
    args.insert(QString::fromLatin1("showCountryCode"), true);
    try {
        co_return co_await Router::instance().toNamed(QString::fromLatin1("/register/selectCountry"), args);
    } catch (const RouteNotFoundError&) {
        co_return std::nullopt;
    }
}

// The sign-up code to the account typed, by SMS or e-mail, under the loading overlay.
inline QCoro::Task<std::optional<SendCodeResp>> sendSignUpCode(QString address, QString countryCode,
                                                               QString passToken, bool mobile)
{
    SendCodeReq req;
    req.codeType = QStringLiteral("101");
    req.receiveAddress = std::move(address);
    req.countryCode = std::move(countryCode);
    req.puzzleValidateString = std::move(passToken);
    req.msgType = mobile ? 0 : 2;
    req.faCheckId = QString();
    return account_flow::sendCode(std::move(req));
}

} // namespace register_flow
