#include "features/visa/widgets/visa_sheet_entries.h"

#include "common/constant/router_name.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"

namespace {

VisaConfirmIdentitySheet::Handler& identityHandler()
{
    static VisaConfirmIdentitySheet::Handler h;
    return h;
}

VisaSecurityVerificationForCardSheet::Handler& verificationHandler()
{
    static VisaSecurityVerificationForCardSheet::Handler h;
    return h;
}

VisaSecurityVerificationSheet::Handler& secretsHandler()
{
    static VisaSecurityVerificationSheet::Handler h;
    return h;
}

VisaPinSheets::Handler& pinHandler()
{
    static VisaPinSheets::Handler h;
    return h;
}

void openPending(const QString& name)
{
    Router::instance().to(RoutePage{QUrl(RouterName::comingSoonPage),
                                    {{QStringLiteral("title"), QString()}, {QStringLiteral("routeName"), name}}},
                          name);
}

} // namespace

void VisaConfirmIdentitySheet::show(bool origin, bool physicalOpened, const QString& physicalType, bool newParam)
{
    if (identityHandler())
        identityHandler()(origin, physicalOpened, physicalType, newParam);
    else
        openPending(QStringLiteral("VisaConfirmIdentitySheet"));
}

void VisaConfirmIdentitySheet::setHandler(Handler handler)
{
    identityHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("VisaConfirmIdentitySheet::setHandler"), bool(identityHandler()));
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationForCardSheet::show(QString email, bool isFrozen,
                                                                               QString tailNumber)
{
    if (verificationHandler())
        co_return co_await verificationHandler()(email, isFrozen, tailNumber);
    openPending(QStringLiteral("VisaSecurityVerificationForCardSheet"));
    co_return std::nullopt;
}

void VisaSecurityVerificationForCardSheet::setHandler(Handler handler)
{
    verificationHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("VisaSecurityVerificationForCardSheet::setHandler"), bool(verificationHandler()));
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationSheet::show(QString email, QString cardId, bool copyMode)
{
    if (secretsHandler())
        co_return co_await secretsHandler()(email, cardId, copyMode);
    openPending(QStringLiteral("VisaSecurityVerificationSheet"));
    co_return std::nullopt;
}

void VisaSecurityVerificationSheet::setHandler(Handler handler)
{
    secretsHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("VisaSecurityVerificationSheet::setHandler"), bool(secretsHandler()));
}

void VisaPinSheets::show(bool create, const QString& email, const QString& cardId)
{
    if (pinHandler())
        pinHandler()(create, email, cardId);
    else
        openPending(create ? QStringLiteral("VisaCreatePinSheet") : QStringLiteral("VisaModifyPinSheet"));
}

void VisaPinSheets::setHandler(Handler handler)
{
    pinHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("VisaPinSheets::setHandler"), bool(pinHandler()));
}
