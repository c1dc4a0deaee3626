/*
 * Routes each card sheet request to a handler held in a static slot of its own, or to the
 * placeholder page while that slot is empty. The setHandler methods fill the slots and the show
 * methods read them on every call, so a handler takes effect from the next show. The two
 * verification entries are coroutines that pass on the handler's answer; the other two return
 * nothing to wait for.
 */
#include "features/visa/widgets/visa_sheet_entries.h"

#include "common/constant/router_name.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"

namespace {

/// The handler installed for Sheet; empty until one is.
template <class Sheet>
typename Sheet::Handler& visaSheetHandler()
{
    // Each Sheet type gets its own instance, built on first use, so a handler can be installed
    // before any show has run.
    static typename Sheet::Handler h;
    return h;
}

/// Installs Sheet's handler and reports at point whether one is now in place.
template <class Sheet>
void installVisaSheetHandler(typename Sheet::Handler handler, const QString& point)
{
    // Replaces any earlier handler; an empty one brings the placeholder page back.
    visaSheetHandler<Sheet>() = std::move(handler);
    // Tests the slot because the parameter has just been moved from.
    InjectionPoints::report(point, bool(visaSheetHandler<Sheet>()));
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
    if (visaSheetHandler<VisaConfirmIdentitySheet>())
        visaSheetHandler<VisaConfirmIdentitySheet>()(origin, physicalOpened, physicalType, newParam);
    else
        openPending(QStringLiteral("VisaConfirmIdentitySheet"));
}

void VisaConfirmIdentitySheet::setHandler(Handler handler)
{
    installVisaSheetHandler<VisaConfirmIdentitySheet>(std::move(handler), QStringLiteral("VisaConfirmIdentitySheet::setHandler"));
}

// Takes its arguments by value so that they stay alive in the coroutine frame while the handler's
// sheet is awaited.
QCoro::Task<std::optional<QString>> VisaSecurityVerificationForCardSheet::show(QString email, bool isFrozen,
                                                                               QString tailNumber)
{
    if (visaSheetHandler<VisaSecurityVerificationForCardSheet>())
        co_return co_await visaSheetHandler<VisaSecurityVerificationForCardSheet>()(email, isFrozen, tailNumber);
    openPending(QStringLiteral("VisaSecurityVerificationForCardSheet"));
    // Same answer as a dismissed sheet, returned without waiting for the placeholder page to
    // close.
    co_return std::nullopt;
}

void VisaSecurityVerificationForCardSheet::setHandler(Handler handler)
{
    installVisaSheetHandler<VisaSecurityVerificationForCardSheet>(
        std::move(handler), QStringLiteral("VisaSecurityVerificationForCardSheet::setHandler"));
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationSheet::show(QString email, QString cardId, bool copyMode)
{
    if (visaSheetHandler<VisaSecurityVerificationSheet>())
        co_return co_await visaSheetHandler<VisaSecurityVerificationSheet>()(email, cardId, copyMode);
    openPending(QStringLiteral("VisaSecurityVerificationSheet"));
    // Callers outside copy mode also get nothing after a passed check, so an empty answer alone
    // does not mean failure.
    co_return std::nullopt;
}

void VisaSecurityVerificationSheet::setHandler(Handler handler)
{
    installVisaSheetHandler<VisaSecurityVerificationSheet>(
        std::move(handler), QStringLiteral("VisaSecurityVerificationSheet::setHandler"));
}

// One handler serves both PIN sheets and tells them apart by create; without it, false opens the
// placeholder as VisaModifyPinSheet.
void VisaPinSheets::show(bool create, const QString& email, const QString& cardId)
{
    if (visaSheetHandler<VisaPinSheets>())
        visaSheetHandler<VisaPinSheets>()(create, email, cardId);
    else
        openPending(create ? QStringLiteral("VisaCreatePinSheet") : QStringLiteral("VisaModifyPinSheet"));
}

void VisaPinSheets::setHandler(Handler handler)
{
    installVisaSheetHandler<VisaPinSheets>(std::move(handler), QStringLiteral("VisaPinSheets::setHandler"));
}
