/*
 * Runs the verification sheets that guard card details, freezing and the PIN. The install handlers
 * create a controller for the purpose, and open() publishes it under the shared base type and
 * waits for the sheet's result. The base controller loads the user's factors, decides which code
 * fields appear, and sends and checks the codes. A successful check yields a result id that goes
 * to passed(), where the purposes part: one closes the sheet with the id, another opens a PIN
 * sheet with it.
 */
#include "features/visa/widgets/visa_security_verification_sheets.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/widgets/visa_pin_sheets.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

// Registered under the base type, the same type open() stores the controller under.
const bool kVisaSecurityVerificationSheetsRegistered = PageControllerRegistry::add<VisaCardVerificationBase>();

/// One open flag per member: a second show while it is open answers null at once.
template<class C>
bool& showing()
{
    // A static inside a template exists once per controller type, so a details sheet and a freeze
    // sheet have separate flags.
    static bool open = false;
    return open;
}

// Takes over the controller it is given. The result is whatever the sheet was closed with, or
// nothing when it was closed without a value.
template<class C>
QCoro::Task<std::optional<QString>> open(C* controller)
{
    if (showing<C>()) {
        // This controller was never handed to Get, so it has to be freed here.
        delete controller;
        co_return std::nullopt;
    }
    // Set before the first suspension, so a second tap during the opening already sees it.
    showing<C>() = true;
    // The sheet finds its controller under the family's type.
    Get::remove<VisaCardVerificationBase>();
    Get::put<VisaCardVerificationBase>(controller);
    RoutePage page;
    page.component = QUrl(VisaSecurityVerificationSheets::url);
    DialogOptions options;
    // The route name is the class name from the meta-object, which gives each purpose its own name
    // although they share one page.
    options.name = QString::fromLatin1(C::staticMetaObject.className());
    QVariant result;
    try {
        result = co_await Router::instance().bottomSheet(page, options);
    } catch (...) {
        // Without this reset an exception would leave the flag set, and this type of sheet could
        // not open again until the program restarts.
        showing<C>() = false;
        Get::remove<VisaCardVerificationBase>();
        throw;
    }
    showing<C>() = false;
    Get::remove<VisaCardVerificationBase>();
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toString();
}

} // namespace

// The purpose of the check (biz) and the kind of code message (codeType) are fixed here by the
// subclass. The masked address is computed once, as the e-mail does not change while the sheet is
// open.
VisaCardVerificationBase::VisaCardVerificationBase(QString email, FaBizType biz, MsgType codeType, QObject* parent)
    : SecurityVerificationController(parent), _biz(biz), _codeType(codeType)
{
    _idleSendKey = "send_verification_code";
    _email = email;
    _maskedEmail = visa_rules::maskEmail(email);
}

VisaCardVerificationBase::~VisaCardVerificationBase()
{
    *_live = false;
}

void VisaCardVerificationBase::onInit()
{
    SecurityVerificationController::onInit();
    AppErrorZone::run(_getFaCheckItem(_biz));
    AppErrorZone::run([](VisaCardVerificationBase* self, std::shared_ptr<bool> live) -> QCoro::Task<> {
        co_await self->getBindStatus();
        // getBindStatus also returns normally when the sheet has closed, so the flag is tested
        // again before members are used.
        if (*live)
            self->_initBindStatus();
    }(this, _live));
}

void VisaCardVerificationBase::onClose()
{
    *_live = false;
    SecurityVerificationController::onClose();
}

QCoro::Task<> VisaCardVerificationBase::getBindStatus()
{
    const std::shared_ptr<bool> live = _live;
    qint64 accountId = 0;
    if (UserService* user = Get::tryFind<UserService>())
        accountId = user->getAccountId();
    const auto answer = co_await UserFaRepository::shared().getUser2FaConfig(accountId, true);
    if (!*live)
        co_return;
    // Counted for the log line only; which fields appear is decided in _initBindStatus from the
    // stored models.
    int usable = 0;
    // A failed answer leaves the models as they were, and the sections are still decided
    // afterwards from what is there.
    if (answer && answer->data)
        for (const UserFaModel& m : *answer->data) {
            const QString type = m.type.value_or(QString());
            if (type == QLatin1String("EMAIL"))
                _emailConfig = m;
            else if (type == QLatin1String("MOBILE"))
                _mobileConfig = m;
            else if (type == QLatin1String("GA"))
                _googleConfig = m;
            if (m.bind == 1 && m.enable == 1)
                ++usable;
        }
    logger.d(QStringLiteral("card verification: %1 two-factor entries, %2 bound and enabled")
                 .arg(answer && answer->data ? answer->data->size() : 0)
                 .arg(usable));
}

void VisaCardVerificationBase::_initBindStatus()
{
    const visa_rules::Sections s = visa_rules::sectionsFor(_emailConfig, _mobileConfig, _googleConfig);
    _sections = {s.email, s.mobile, s.google};
    logger.d(QStringLiteral("card verification sections: email %1, mobile %2, authenticator %3")
                 .arg(s.email).arg(s.mobile).arg(s.google));
    // Must come before the signal: the freeze sheet builds its phone label in this hook, and QML
    // reads the label again once the signal arrives.
    sectionsDecided();
    Q_EMIT sectionsChanged();
}

// Differs from sendMobileCode in the channel flag and the target shown; both use the message type
// chosen by the subclass and its card tail number.
void VisaCardVerificationBase::sendEmailCode()
{
    AppErrorZone::run([](VisaCardVerificationBase* self, std::shared_ptr<bool> live) -> QCoro::Task<> {
        (void)co_await self->handleSendCode(self->_codeType, false, self->email(), true, std::nullopt, std::nullopt,
                                            self->tailNumber());
        Q_UNUSED(live);
    }(this, _live));
}

void VisaCardVerificationBase::sendMobileCode()
{
    AppErrorZone::run([](VisaCardVerificationBase* self, std::shared_ptr<bool> live) -> QCoro::Task<> {
        (void)co_await self->handleSendCode(self->_codeType, true, self->mobileLabel(), true, std::nullopt, std::nullopt,
                                            self->tailNumber());
        Q_UNUSED(live);
    }(this, _live));
}

void VisaCardVerificationBase::submitCodes(const QString& emailCode, const QString& mobileCode, const QString& googleCode)
{
    // Codes of hidden fields are not checked. With e-mail and authenticator shown, both need 6
    // characters, and the phone code may be empty. A wrong length ends the tap without a message.
    if ((showEmail() && emailCode.size() != 6) || (showMobile() && mobileCode.size() != 6)
        || (showGoogle() && googleCode.size() != 6))
        return;
    AppErrorZone::run([](VisaCardVerificationBase* self, std::shared_ptr<bool> live, QString e, QString m,
                         QString g) -> QCoro::Task<> {
        // No id means the check did not succeed, so the sheet stays open for another try. passed()
        // runs only with an id and a live sheet.
        const std::optional<QString> id = co_await self->onSubmit(e, m, g);
        if (*live && id)
            co_await self->passed(*id);
    }(this, _live, emailCode, mobileCode, googleCode));
}

QCoro::Task<std::optional<QString>> VisaCardVerificationBase::onSubmit(QString emailCode, QString mobileCode,
                                                                        QString googleCode)
{
    emailCode = emailCode.trimmed();
    mobileCode = mobileCode.trimmed();
    googleCode = googleCode.trimmed();
    // Repeats the check after trimming: six spaces pass the length test in submitCodes but are
    // empty here.
    if ((showEmail() && emailCode.isEmpty()) || (showMobile() && mobileCode.isEmpty())
        || (showGoogle() && googleCode.isEmpty()))
        co_return std::nullopt;
    // A phone code for a field that is not shown is dropped before the request.
    const QString mobile = showMobile() ? mobileCode : QString();
    co_return co_await verifyCodes(_biz, emailCode, mobile, googleCode);
}

void VisaCardVerificationBase::forgot()
{
    forgotSecurityItemFromSheet();
}

VisaSecurityVerificationController::VisaSecurityVerificationController(QString email, QString cardId, bool returnCardNumber,
                                                                       QObject* parent)
    : VisaCardVerificationBase(std::move(email), FaBizType::checkMVKCardCVV, MsgType::VISA_2001, parent),
      _cardId(std::move(cardId)), _returnCardNumber(returnCardNumber)
{
}

// Spends the proof on loading the card's details. In copy mode the sheet closes with the number as
// its answer; otherwise it closes and the details sheet takes over.
QCoro::Task<> VisaSecurityVerificationController::getCardDetails(QString faResultId)
{
    const std::shared_ptr<bool> alive = live();
    const auto detail = co_await VisaRepository::visaGetCardDetails(_cardId, faResultId);
    // A failed request leaves the verification sheet open.
    if (!*alive || !detail)
        co_return;
    _cardDetail = detail;
    const QString number = detail->pan.value_or(QString());
    if (_returnCardNumber) {
        Router::instance().closeBottomSheet(number);
        co_return;
    }
    const QString expiry = detail->expiryText();
    const QString cvv = detail->cvv.value_or(QString());
    Router::instance().closeBottomSheet(QString(QLatin1String("")));
    // Started on its own, so the caller waiting in open() gets its answer without waiting for the
    // details sheet to close.
    AppErrorZone::run(VisaCardDetailSheet::show(number, cvv, expiry));
}

// The current state selects the opposite action: a frozen card is verified for opening
// (VISA_2008), an active one for freezing (VISA_2006).
VisaSecurityVerificationForCardController::VisaSecurityVerificationForCardController(QString email, bool isFrozen,
                                                                                     QString tailNumber, QObject* parent)
    : VisaCardVerificationBase(std::move(email), isFrozen ? FaBizType::checkMVKCardOpen : FaBizType::checkMVKCardFreeze,
                               isFrozen ? MsgType::VISA_2008 : MsgType::VISA_2006, parent),
      _tailNumber(std::move(tailNumber))
{
}

QString VisaSecurityVerificationForCardController::mobileLabel() const
{
    return _mobileDisplay;
}

// Builds the phone label from the profile once the sections are known. Country code "44" and
// number "123456" give "44 123456". With the phone section hidden the label stays empty.
void VisaSecurityVerificationForCardController::sectionsDecided()
{
    if (!showMobile())
        return;
    UserInfo profile;
    if (UserService* user = Get::tryFind<UserService>())
        profile = user->userInfo();
    _mobileDisplay = profile.countryCode().value_or(QString()) + QLatin1Char(' ') + profile.mobile().value_or(QString());
}

QCoro::Task<> VisaSecurityVerificationForCardController::passed(QString faResultId)
{
    // The freeze request needs the proof itself, so the sheet answers with it.
    Router::instance().closeBottomSheet(faResultId);
    // The body waits for nothing, so this statement is what makes it a coroutine with a Task to
    // return.
    co_return;
}

// The e-mail is copied rather than moved because it is needed twice: by the base and, in _email,
// for reopening this check after a refusal.
VisaPinVerificationBase::VisaPinVerificationBase(bool create, QString email, QString cardId, QObject* parent)
    : VisaCardVerificationBase(email, create ? FaBizType::CreateMVKCardOpen : FaBizType::ModifyMVKCardPin,
                               create ? MsgType::VISA_2016 : MsgType::VISA_2017, parent),
      _create(create), _email(email), _cardId(std::move(cardId))
{
}

QCoro::Task<> VisaPinVerificationBase::passed(QString faResultId)
{
    Router::instance().closeBottomSheet();
    // A refusal spends the proof: the PIN sheet then asks for this check again.
    auto again = [create = _create, email = _email, cardId = _cardId] { VisaPinSheets::show(create, email, cardId); };
    // The callback holds copies of its three values, so it still works after this controller is
    // gone. When a PIN request is refused it calls VisaPinSheets::show, whose handler from
    // install() opens this verification again, and that produces a fresh id.
    AppErrorZone::run(_create ? VisaCreatePinSheet::show(faResultId, std::move(again))
                              : VisaModifyPinSheet::show(faResultId, std::move(again)));
    co_return;
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationSheets::showDetails(QString email, QString cardId,
                                                                               bool returnCardNumber)
{
    co_return co_await open(new VisaSecurityVerificationController(std::move(email), std::move(cardId), returnCardNumber));
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationSheets::showForCard(QString email, bool isFrozen,
                                                                               QString tailNumber)
{
    co_return co_await open(new VisaSecurityVerificationForCardController(std::move(email), isFrozen, std::move(tailNumber)));
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationCreatePinSheet::show(QString email, QString cardId)
{
    (void)co_await open(new VisaSecurityVerificationCreatePinController(std::move(email), std::move(cardId)));
    // The result is empty whatever happened: the PIN sheet receives the id directly from passed(),
    // so the caller has nothing to use.
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> VisaSecurityVerificationChangePinSheet::show(QString email, QString cardId)
{
    (void)co_await open(new VisaSecurityVerificationChangePinController(std::move(email), std::move(cardId)));
    // Empty for the same reason as in the create variant.
    co_return std::nullopt;
}

// Connects the card screens' entries to these sheets. The first two return the sheet's answer to
// the caller.
void VisaSecurityVerificationSheets::install()
{
    VisaSecurityVerificationSheet::setHandler([](QString email, QString cardId, bool copyMode) {
        return showDetails(std::move(email), std::move(cardId), copyMode);
    });
    VisaSecurityVerificationForCardSheet::setHandler([](QString email, bool isFrozen, QString tail) {
        return showForCard(std::move(email), isFrozen, std::move(tail));
    });
    VisaPinSheets::setHandler([](bool create, QString email, QString cardId) {
        // The PIN entry returns nothing, so its flow runs on its own. The strings are moved on as
        // parameters, which keeps them alive in the coroutine frame while the sheet is open.
        AppErrorZone::run([](bool create, QString email, QString cardId) -> QCoro::Task<> {
            if (create)
                (void)co_await VisaSecurityVerificationCreatePinSheet::show(std::move(email), std::move(cardId));
            else
                (void)co_await VisaSecurityVerificationChangePinSheet::show(std::move(email), std::move(cardId));
        }(create, std::move(email), std::move(cardId)));
    });
}
