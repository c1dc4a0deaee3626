#pragma once

// Pieces the sign-up steps share: the captcha every step may need, the country picker and the code.

#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/country_picker.h"
#include "features/account/controller/register_controller.h"
#include "features/account/models/authorize_models.h"
#include "platform/get/get.h"

#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace register_flow {

// The country picked from the sign-up list, or nothing.
inline QCoro::Task<std::optional<CountryInfo>> pickCountry(std::optional<RegisterCountryResp> countries)
{
    return country_picker::pick(
        {{QString::fromLatin1("registerCountryResp"), countries ? QVariant::fromValue(*countries) : QVariant()}});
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
