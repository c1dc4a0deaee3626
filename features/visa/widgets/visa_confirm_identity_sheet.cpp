/*
 * Turns three separate loads (two-factor bindings, cardholder, product parameters) into the rows
 * of the pre-application checklist. onInit starts the loads; their answers land in member models,
 * the getters derive the rows from those models, and stateChanged makes QML read them again. A tap
 * handler posts the bus event for the card kind, closes this sheet and opens the screen that
 * settles the row. The loads and the bus listener hold their own copy of _alive and test it before
 * they touch the controller, because it may be gone when an answer comes in.
 */
#include "features/visa/widgets/visa_confirm_identity_sheet.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "features/account/security/user_fa_repository.h"
#include "features/kyc/kyc_status_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/injection_points.h"
#include "common/widgets/alert.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "features/visa/widgets/visa_sheet_host.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

const bool kVisaConfirmIdentitySheetRegistered = PageControllerRegistry::add<VisaConfirmIdentityController>();

// Tests the bind flag alone, and an absent model counts as unbound. The tap handlers use it to
// choose between a binding form and the page of an existing binding, while the rows use
// visa_rules::isUsableFactor.
bool bound(const std::optional<UserFaModel>& m)
{
    return m && m->bind == 1;
}

} // namespace

VisaConfirmIdentityController::VisaConfirmIdentityController(bool returnToShell, bool newParam, bool physicalOpened,
                                                             QString physicalType, QObject* parent)
    : BaseController(parent), _returnToShell(returnToShell), _newParam(newParam), _physicalOpened(physicalOpened),
      _physicalType(std::move(physicalType))
{
}

VisaConfirmIdentityController::~VisaConfirmIdentityController()
{
    *_alive = false;
}

void VisaConfirmIdentityController::onInit()
{
    BaseController::onInit();
    // An isWeb route argument overrides the constructor's returnToShell; a missing or null one
    // leaves it alone. It ends up in fromVisa(): true gives "1", false gives "2".
    const QVariant isWeb = Router::instance().arguments().toMap().value(QStringLiteral("isWeb"));
    if (isWeb.isValid() && !isWeb.isNull())
        _returnToShell = isWeb.toBool();
    EventBus::eventBus().fire(MessageEvent{221, QVariantMap{{QStringLiteral("dataProvider"), QStringLiteral("1111")},
                                                            {QStringLiteral("message"), QStringLiteral("22222")}}});
    // The loads run side by side and may finish in any order. Each stores its own part and emits
    // stateChanged itself, so a failed one does not hold back the other rows.
    AppErrorZone::run(getBindStatus());
    AppErrorZone::run(getCardHolders());
    msgListen();
    AppErrorZone::run(_loadIdentityOpenParams());
}

void VisaConfirmIdentityController::msgListen()
{
    // A second call while the subscription is active does nothing; otherwise one event would start
    // the reloads twice.
    if (!_messageEventSubscription.isActive())
        _messageEventSubscription = EventBus::eventBus().on<MessageEvent>([this, alive = _alive](const MessageEvent& e) {
            // The listener captures the flag by value, so it can still be read after the
            // controller has been destroyed. The product parameters are not loaded again here,
            // since 218 concerns the bindings and the cardholder.
            if (*alive && e.msg_type == 218) {
                AppErrorZone::run(getBindStatus());
                AppErrorZone::run(getCardHolders());
            }
        });
    InjectionPoints::report(QStringLiteral("VisaConfirmIdentityController::onMessageEvent"), true);
}

void VisaConfirmIdentityController::onClose()
{
    _messageEventSubscription.cancel();
    // The name must match the one msgListen reports with true, so that the two reports form a
    // pair.
    InjectionPoints::report(QStringLiteral("VisaConfirmIdentityController::onMessageEvent"), false);
    *_alive = false;
    BaseController::onClose();
}

// The row counts as done when a physical card was opened and its type is anything but REJECT. So
// physicalOpened with "REJECT" gives false, and any type without physicalOpened gives false too.
bool VisaConfirmIdentityController::holderDone() const
{
    return _physicalOpened && _physicalType != QLatin1String("REJECT");
}

bool VisaConfirmIdentityController::emailText() const
{
    return visa_rules::isUsableFactor(_emailFaModel);
}

bool VisaConfirmIdentityController::mobileText() const
{
    return visa_rules::isUsableFactor(_mobileFaModel);
}

bool VisaConfirmIdentityController::bindStatus() const
{
    return visa_rules::isUsableFactor(_gaFaModel);
}

// Parameters that have not arrived, or that carry no kyc flag, read as not required.
bool VisaConfirmIdentityController::isKycRequired() const
{
    return _openParams && _openParams->kyc.value_or(false);
}

bool VisaConfirmIdentityController::isKycVerified() const
{
    if (!isKycRequired())
        return true;
    // Where verification is required, a missing status service counts as not verified, which keeps
    // the application closed.
    KycStatusService* kyc = Get::tryFind<KycStatusService>();
    if (!kyc)
        return false;
    switch (kyc->kycAuthStatus()) {
    // The basic level decides: an advanced check that is pending or rejected still passes, because
    // basic verification lies behind it. The remaining states, basicUnderReview among them, fall
    // to the default and fail.
    case UserKycAuthStatus::basicVerification:
    case UserKycAuthStatus::advancedUnderReview:
    case UserKycAuthStatus::advancedRejected:
    case UserKycAuthStatus::advancedVerification:
        return true;
    default:
        return false;
    }
}

bool VisaConfirmIdentityController::kycUnderReview() const
{
    KycStatusService* kyc = Get::tryFind<KycStatusService>();
    return kyc && kyc->kycAuthStatus() == UserKycAuthStatus::basicUnderReview;
}

// The gate for onApplyNow. It asks for a cardholder id through hasHolder(), not for holderDone(),
// which describes the physical card's state.
bool VisaConfirmIdentityController::isAllVerified() const
{
    return hasHolder() && emailText() && mobileText() && bindStatus() && isKycVerified();
}

QCoro::Task<> VisaConfirmIdentityController::getBindStatus()
{
    // Copied before the first wait: after co_await the member may no longer exist, but this local
    // lives in the coroutine frame.
    const std::shared_ptr<bool> alive = _alive;
    qint64 accountId = 0;
    if (UserService* user = Get::tryFind<UserService>())
        accountId = user->getAccountId();
    const auto answer = co_await UserFaRepository::shared().getUser2FaConfig(accountId, false);
    if (!*alive || !answer || !answer->data)
        co_return;
    // Entries are matched by type. If a type appears twice the last one wins, and a type absent
    // from the answer keeps the model from an earlier load.
    for (const UserFaModel& m : *answer->data) {
        const QString type = m.type.value_or(QString());
        if (type == QLatin1String("EMAIL"))
            _emailFaModel = m;
        else if (type == QLatin1String("MOBILE"))
            _mobileFaModel = m;
        else if (type == QLatin1String("GA"))
            _gaFaModel = m;
    }
    logger.d(QStringLiteral("card identity: factors e-mail %1, mobile %2, authenticator %3")
                 .arg(emailText()).arg(mobileText()).arg(bindStatus()));
    Q_EMIT stateChanged();
}

QCoro::Task<> VisaConfirmIdentityController::getCardHolders()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto holder = co_await VisaRepository::getCardHolders();
    // A failed request leaves the previous cardholder in place and emits nothing.
    if (*alive && holder) {
        _mVisaAccountCardHolderData = *holder;
        Q_EMIT stateChanged();
    }
}

// Prefers the card tab's prefetch, which also warms the data for the application sheet that may
// follow. The service is asked directly when there is no tab or its cache has nothing for this
// card kind.
QCoro::Task<> VisaConfirmIdentityController::_loadIdentityOpenParams()
{
    const std::shared_ptr<bool> alive = _alive;
    if (VisaAssetController* tab = VisaAssetController::find()) {
        tab->prefetchApplySheetData(_newParam);
        co_await tab->waitApplySheetPrefetch();
        if (!*alive)
            co_return;
        // The tab is looked up again because it may have closed during the wait, which would leave
        // the first pointer dangling.
        if (VisaAssetController* again = VisaAssetController::find()) {
            const auto& cached = _newParam ? again->physicalOpenParams() : again->virtualOpenParams();
            if (cached) {
                _openParams = cached;
                Q_EMIT stateChanged();
                co_return;
            }
        }
    }
    const QString cardType = _newParam ? QStringLiteral("PHYSICAL") : QString();
    const auto params = co_await VisaRepository::visaGetOpenParams(cardType);
    // When this request fails too, _openParams stays empty and isKycRequired() goes on returning
    // false.
    if (*alive && params) {
        _openParams = params;
        Q_EMIT stateChanged();
    }
}

void VisaConfirmIdentityController::sendMessage() const
{
    EventBus::eventBus().fire(MessageEvent{_newParam ? 232 : 231, {}});
}

// An unbound e-mail opens the binding form, which also gets fromVisa; a bound one opens its home
// page without arguments.
void VisaConfirmIdentityController::openEmailBinding() const
{
    if (!bound(_emailFaModel))
        Router::instance().push(QStringLiteral("/security/emailForm"),
                                QVariantMap{{QStringLiteral("emailFaBizType"), QStringLiteral("BIND")},
                                            {QStringLiteral("fromVisa"), fromVisa()}});
    else
        Router::instance().push(QStringLiteral("/security/emailHome"));
}

void VisaConfirmIdentityController::openMobileBinding() const
{
    if (bound(_mobileFaModel))
        Router::instance().push(QStringLiteral("/security/mobileHome"));
    else
        Router::instance().push(QStringLiteral("/security/mobileBind"),
                                QVariantMap{{QStringLiteral("mobileFaBizType"), QStringLiteral("BIND")},
                                            {QStringLiteral("fromVisa"), fromVisa()}});
}

void VisaConfirmIdentityController::onBindEmailTap()
{
    Router::instance().closeBottomSheet();
    sendMessage();
    openEmailBinding();
}

void VisaConfirmIdentityController::onBindMobileTap()
{
    Router::instance().closeBottomSheet();
    sendMessage();
    openMobileBinding();
}

void VisaConfirmIdentityController::onBindGoogleTap()
{
    sendMessage();
    Router::instance().closeBottomSheet();
    // isUpdateBind is false because this branch is reached without a bound authenticator, so it is
    // a first binding.
    if (!bound(_gaFaModel))
        Router::instance().push(QStringLiteral("/security/gaSecretKey"),
                                QVariantMap{{QStringLiteral("isUpdateBind"), false}, {QStringLiteral("fromVisa"), fromVisa()}});
    else
        Router::instance().push(QStringLiteral("/security/gaHome"));
}

void VisaConfirmIdentityController::onKycTap()
{
    sendMessage();
    Router::instance().closeBottomSheet();
    Router::instance().push(QStringLiteral("/kyc/verifyPage"), {}, {{QStringLiteral("fromVisa"), QStringLiteral("true")}});
}

void VisaConfirmIdentityController::onKycUnderReviewTap()
{
    sendMessage();
    Router::instance().closeBottomSheet();
    Router::instance().push(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, {{QStringLiteral("fromVisa"), QStringLiteral("true")}});
}

// Leads to the cardholder form, but only once e-mail and phone are usable. Until then a dialog
// offers the missing binding instead. The status argument is handed on unchanged to the form.
void VisaConfirmIdentityController::onModifyTap(bool status)
{
    // E-mail first: a user lacking both is sent to the e-mail binding.
    if (!emailText() || !mobileText()) {
        // With both missing this is true and the e-mail dialog appears. With the e-mail usable and
        // the phone missing it is false, which selects the phone text and, later, the phone
        // binding.
        const bool email = !emailText();
        Router::instance().closeBottomSheet();
        // The lambda captures nothing and takes its values as parameters. Parameters are copied
        // into the coroutine frame, while captures would die with the temporary lambda at the
        // first suspension.
        AppErrorZone::run([](VisaConfirmIdentityController* self, std::shared_ptr<bool> alive, bool email) -> QCoro::Task<> {
            AlertOptions o;
            o.title = lt("visa_identity_info");
            o.content = lt(email ? "visa_bind_email_first" : "visa_bind_mobile_first");
            // Going on needs the confirm label as the answer; a dismissed dialog or another answer
            // ends here without a bus event or navigation.
            const auto answer = co_await showBasicDialog(lt("confirm"), o);
            if (!*alive || !answer || *answer != lt("confirm"))
                co_return;
            self->sendMessage();
            if (email)
                self->openEmailBinding();
            else
                self->openMobileBinding();
        }(this, _alive, email));
        // Returns while the dialog is still open; the binding page is pushed later from the
        // coroutine.
        return;
    }
    Router::instance().closeBottomSheet();
    sendMessage();
    // Physical cards go to the order form and virtual ones to the card creation form.
    Router::instance().push(_newParam ? QStringLiteral("/ravu/visa/physical/order") : QStringLiteral("/ravu/visa/create/card"),
                            QVariantMap{{QStringLiteral("status"), status}});
}

void VisaConfirmIdentityController::onApplyNow()
{
    // Logged before the checks, so taps that lead no further are counted too.
    AnalyticsService::instance().logEvent(QStringLiteral("card_apply_confirm_click"));
    // A virtual application whose required check is under review goes to the submitted page. In a
    // physical flow the same state makes isAllVerified() false, so the tap ends at the next check.
    if (!_newParam && isKycRequired() && kycUnderReview()) {
        sendMessage();
        Router::instance().closeBottomSheet();
        Router::instance().push(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, {{QStringLiteral("fromVisa"), QStringLiteral("true")}});
        return;
    }
    if (!isAllVerified())
        return;
    sendMessage();
    Router::instance().closeBottomSheet();
    AppErrorZone::run(VisaApplyVirtualCardSheet::show(_newParam));
}

QCoro::Task<> VisaConfirmIdentitySheetView::show(bool returnToShell, bool physicalOpened, QString physicalType, bool newParam)
{
    // Mind the order: the constructor takes newParam second, while show() takes it last. Both are
    // bools, so a mix-up would compile without an error.
    auto* controller = new VisaConfirmIdentityController(returnToShell, newParam, physicalOpened, std::move(physicalType));
    (void)co_await visa_sheet_host::open(controller, url, QStringLiteral("visaConfirmIdentitySheet"));
}

void VisaConfirmIdentitySheetView::install()
{
    // The entry returns nothing to its caller, so the sheet runs on its own under the error zone.
    // The handler's origin becomes returnToShell.
    VisaConfirmIdentitySheet::setHandler([](bool origin, bool physicalOpened, QString physicalType, bool newParam) {
        AppErrorZone::run(show(origin, physicalOpened, std::move(physicalType), newParam));
    });
}
