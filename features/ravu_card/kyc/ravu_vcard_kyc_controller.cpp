/*
 * Backs the virtual card's identity form, from pre-filling to sending the request. start() fills
 * in what the account already knows at once, while the business types arrive later from a
 * coroutine as a tree of type, then region. A type has to be chosen before a region, because
 * choosing it builds the region list and drops the earlier region. Edits end in publish(), which
 * compares the current values with the last announced ones and signals the differences.
 * submitTask() builds the request from the same fields and, on success, moves on to the submitted
 * page.
 */
#include "features/ravu_card/kyc/ravu_vcard_kyc_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>

namespace {
// Initializing this constant is what performs the registration; its value is not read here.
const bool kRavuVcardKycControllerRegistered = PageControllerRegistry::add<RavuVCardKycController>([] { return new RavuVCardKycController(); });
}

RavuVCardKycController::RavuVCardKycController(QObject* parent) : BaseController(parent) {}

const QRegularExpression& RavuVCardKycController::nameRule()
{
    // Letters A to Z and whitespace, two characters or more: "Jo" and "Mary Ann" match, "J",
    // "José" and "O'Neil" do not. Static, so the pattern is built once.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z\\s]{2,}$"));
    return rule;
}

bool RavuVCardKycController::matchesNameRule(const QString& name)
{
    return nameRule().match(name).hasMatch();
}

void RavuVCardKycController::start(const QVariantMap& parameters)
{
    // A parameter that is absent leaves the stored value as it is.
    if (parameters.contains(QStringLiteral("kyc.orderNo")))
        _kycOrderNo = kyc_flow::param(parameters, QStringLiteral("kyc.orderNo"));
    if (parameters.contains(QStringLiteral("kyc.backTo")))
        _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    const KycStatusService* status = Get::tryFind<KycStatusService>();
    const auto record = status ? status->kycAuthInfo() : std::nullopt;
    QString email;
    if (UserService* user = Get::tryFind<UserService>())
        email = user->userInfo().email().value_or(QString());
    // Without a stored record an empty one is passed, so the profile email is still filled in.
    prefill(record && record->userAuthInfoVo ? *record->userAuthInfoVo : UserAuthInfoVo(), email);
    AppErrorZone::run(_getBusinessInfo());
}

void RavuVCardKycController::prefill(const UserAuthInfoVo& authInfo, const QString& profileEmail)
{
    _authInfo = authInfo;
    _birthday = authInfo.birthday.value_or(-1);
    const QString first = authInfo.firstName.value_or(QString());
    // A stored name is taken over and locked only if it passes the rule. "José" would leave the
    // field empty and editable, so the user can type a form that canSubmit() accepts.
    if (matchesNameRule(first)) {
        _firstName = first;
        _firstNameEditable = false;
    }
    const QString last = authInfo.lastName.value_or(QString());
    if (matchesNameRule(last)) {
        _lastName = last;
        _lastNameEditable = false;
    }
    if (!profileEmail.isEmpty()) {
        _email = profileEmail;
        _emailEditable = false;
    }
    publish();
}

QCoro::Task<> RavuVCardKycController::_getBusinessInfo()
{
    // The controller can be destroyed while the request is pending, so it is checked before being
    // touched again. If no tree comes back, the lists stay as they were.
    QPointer<RavuVCardKycController> self(this);
    const auto tree = co_await RavuCardRepository::getBusinessTypeList();
    if (self && tree)
        setBusinessTree(*tree);
}

namespace {
QStringList keysInOrder(const OrderedJson& object)
{
    QStringList keys;
    // Iterating an array would yield its indices as keys, so anything but an object gives an empty
    // list.
    if (object.is_object())
        for (const auto& [key, value] : object.items())
            keys.append(QString::fromStdString(key));
    return keys;
}
} // namespace

void RavuVCardKycController::setBusinessTree(const OrderedJson& tree)
{
    _businessTree = tree.is_object() ? tree : OrderedJson::object();
    _businessTypes = keysInOrder(_businessTree);
    publish();
}

void RavuVCardKycController::selectBusinessType(int index)
{
    // Choosing the current type again returns here, which keeps the region already picked.
    if (index < 0 || index >= _businessTypes.size() || _businessTypes.at(index) == _businessScene)
        return;
    _businessScene = _businessTypes.at(index);
    _cardArea.clear();
    _cardHeader.clear();
    const auto entry = _businessTree.find(_businessScene.toStdString());
    // A type whose entry is not an object gets an empty region list, and selectRegion() then
    // rejects any index.
    const bool hasRegions = entry != _businessTree.end() && entry->is_object();
    _regionTree = hasRegions ? *entry : OrderedJson::object();
    _regions = keysInOrder(_regionTree);
    publish();
}

void RavuVCardKycController::selectRegion(int index)
{
    if (index < 0 || index >= _regions.size() || _regions.at(index) == _cardArea)
        return;
    _cardArea = _regions.at(index);
    _cardHeader.clear();
    publish();
}

void RavuVCardKycController::setFirstName(const QString& v)
{
    // The text is kept as typed, spaces included; canSubmit() and request() trim it. Notifying
    // through publish() also re-evaluates canSubmit.
    updateProperty(this, _firstName, v, &RavuVCardKycController::publish);
}

void RavuVCardKycController::setLastName(const QString& v)
{
    updateProperty(this, _lastName, v, &RavuVCardKycController::publish);
}

void RavuVCardKycController::setEmail(const QString& v)
{
    updateProperty(this, _email, v, &RavuVCardKycController::publish);
}

void RavuVCardKycController::setBirthday(qint64 ms)
{
    _birthday = ms;
    publish();
}

QString RavuVCardKycController::birthdayText() const
{
    // -1 means no birthday. It cannot clash with a picked day, since local midnight falls on a
    // whole second.
    if (_birthday == -1)
        return {};
    // The day depends on the device's zone: 0 reads as 1970-01-01 in UTC but 1969-12-31 in New
    // York.
    return QDateTime::fromMSecsSinceEpoch(_birthday).toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

void RavuVCardKycController::setBirthdayDate(const QString& date)
{
    // Text that is no real date, such as "2023-02-30", leaves the birthday unchanged. A valid day
    // is stored as its local start, so birthdayText() gives the same day back in the same zone.
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        setBirthday(d.startOfDay().toMSecsSinceEpoch());
}

QString RavuVCardKycController::latestBirthDate() const
{
    return Clock::instance().now().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

bool RavuVCardKycController::canSubmit() const
{
    // Names are tested after trimming, as they are sent: "A " has two characters but counts as
    // one.
    return matchesNameRule(_firstName.trimmed()) && matchesNameRule(_lastName.trimmed()) && !_businessScene.isEmpty() &&
           !_cardArea.isEmpty() && !_email.isEmpty() && _birthday != -1;
}

OpenVcardReq RavuVCardKycController::request() const
{
    OpenVcardReq r;
    r.merOrderNo = _kycOrderNo.value_or(QString());
    r.businessScene = _businessScene;
    r.cardArea = _cardArea;
    r.cardHeader = _cardHeader;
    r.firstName = _firstName.trimmed();
    r.lastName = _lastName.trimmed();
    r.email = _email.trimmed();
    // The device's time zone decides the day.
    r.birthday = birthdayText();
    return r;
}

void RavuVCardKycController::submit()
{
    ravu_card_zone::run(this, &RavuVCardKycController::submitTask);
}

QCoro::Task<bool> RavuVCardKycController::submitTask()
{
    QPointer<RavuVCardKycController> self(this);
    // The request is built before the coroutine suspends, so later edits do not alter what is
    // sent.
    auto opened = co_await RavuCardRepository::openVirtualCard(request());
    if (!opened) {
        // Shown before the check on self, so the error appears even if the controller is gone.
        opened.error().showUnlessShown();
        co_return false;
    }
    // False here means only that no navigation took place; the request itself succeeded.
    if (!self)
        co_return false;
    RouteParameters p;
    if (_kycBackTo)
        p.insert(QStringLiteral("kyc.backTo"), *_kycBackTo);
    Navigation::replace(QStringLiteral("/ravuCard/kyc/submitted"), {}, p);
    co_return true;
}

void RavuVCardKycController::publish()
{
    // Callers change the fields first, so a handler reading another property already sees its new
    // value. canSubmit and birthdayText are derived, hence recomputed here rather than in each
    // setter.
    updateProperty(this, _announced.firstName, firstName(), &RavuVCardKycController::firstNameChanged);
    updateProperty(this, _announced.lastName, lastName(), &RavuVCardKycController::lastNameChanged);
    updateProperty(this, _announced.email, email(), &RavuVCardKycController::emailChanged);
    updateProperty(this, _announced.firstNameEditable, firstNameEditable(), &RavuVCardKycController::firstNameEditableChanged);
    updateProperty(this, _announced.lastNameEditable, lastNameEditable(), &RavuVCardKycController::lastNameEditableChanged);
    updateProperty(this, _announced.emailEditable, emailEditable(), &RavuVCardKycController::emailEditableChanged);
    updateProperty(this, _announced.businessTypes, businessTypes(), &RavuVCardKycController::businessTypesChanged);
    updateProperty(this, _announced.regions, regions(), &RavuVCardKycController::regionsChanged);
    updateProperty(this, _announced.businessScene, businessScene(), &RavuVCardKycController::businessSceneChanged);
    updateProperty(this, _announced.cardArea, cardArea(), &RavuVCardKycController::cardAreaChanged);
    updateProperty(this, _announced.canSubmit, canSubmit(), &RavuVCardKycController::canSubmitChanged);
    updateProperty(this, _announced.birthdayText, birthdayText(), &RavuVCardKycController::birthdayTextChanged);
    Q_EMIT changed();
}

void RavuVCardKycController::sayBusinessTypeFirst() const
{
    CommonSnackBar::showInfo(Lt::of().ravu_card_kyc_business_type_hint());
}
