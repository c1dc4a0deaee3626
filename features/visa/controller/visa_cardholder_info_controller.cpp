/*
 * Builds one card holder record in _cardHolderData from up to three sources: the user's profile,
 * the country list and, if the route asks for it, the saved record. onInit fills in the profile
 * values and then starts _initData, which awaits the countries before the saved record. While the
 * form is open, setInput, the country setters and setBirth write each change straight into that
 * record. submit first checks the texts the page hands over, then onSubmit checks the record
 * itself, posts it and leaves the page. Coroutines and callbacks that wait hold a copy of _alive
 * and test it before touching the controller again.
 */
#include "features/visa/controller/visa_cardholder_info_controller.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/date_picker.h"
#include "features/account/controller/country_picker.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_card_rules.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

VisaCardholderInfoController::VisaCardholderInfoController(const QVariant& arguments, QObject* parent)
    : BaseController(parent)
{
    // A missing "status" gives an invalid variant, and the type test also turns down values that
    // merely convert to true, such as 1 or "true". Only a real bool true asks for the saved
    // record.
    const QVariant status = arguments.toMap().value(QStringLiteral("status"));
    _loadSaved = status.metaType().id() == QMetaType::Bool && status.toBool();
}

VisaCardholderInfoController::~VisaCardholderInfoController()
{
    *_alive = false;
}

void VisaCardholderInfoController::onInit()
{
    BaseController::onInit();
    UserInfo profile;
    // Without a user service the profile stays default-made, so the code, mobile and email below
    // become empty texts.
    if (UserService* user = Get::tryFind<UserService>())
        profile = user->userInfo();
    _profileCountryCode = profile.countryCode().value_or(QString());
    // The address has to exist before any input arrives, because setInput drops province, city,
    // address and postcode while there is none.
    _cardHolderData.billAddress = VisaAccountCardHolderBillAddress{};
    VisaAccountCardHolderMobile mobile;
    mobile.mobile = profile.mobile().value_or(QString()).trimmed();
    mobile.nationCode = _profileCountryCode;
    _cardHolderData.mobile = mobile;
    setInput(QStringLiteral("mobile"), profile.mobile().value_or(QString()));
    setInput(QStringLiteral("email"), profile.email().value_or(QString()));
    // Started last, so that a saved record replaces the profile values set above and not the other
    // way round.
    AppErrorZone::run(_initData());
}

void VisaCardholderInfoController::onClose()
{
    *_alive = false;
    EventBus::eventBus().fire(MessageEvent{218, {}});
    BaseController::onClose();
}

void VisaCardholderInfoController::setInput(const QString& field, const QString& text)
{
    auto& r = _cardHolderData;
    if (field == QLatin1String("firstName"))
        r.firstName = text;
    else if (field == QLatin1String("lastName"))
        r.lastName = text;
    else if (field == QLatin1String("email"))
        r.email = text;
    else if (field == QLatin1String("mobile")) {
        // A loaded record can come without a mobile. The first typed number then creates one,
        // again with the profile's country code.
        if (!r.mobile) {
            r.mobile = VisaAccountCardHolderMobile{};
            r.mobile->nationCode = _profileCountryCode;
        }
        r.mobile->mobile = text.trimmed();
    } else if (r.billAddress) {
        // The page's "province" is the record's state. A field name that matches nothing here is
        // ignored.
        if (field == QLatin1String("province"))
            r.billAddress->state = text;
        else if (field == QLatin1String("city"))
            r.billAddress->city = text;
        else if (field == QLatin1String("address"))
            r.billAddress->address = text;
        else if (field == QLatin1String("postcode"))
            r.billAddress->postcode = text;
    }
}

void VisaCardholderInfoController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    // An empty choice keeps the earlier one, so _getCountryInfo can pass on a search that found
    // nothing.
    if (!country)
        return;
    _selectCountry = country;
    // The nationality is not the phone's country: the mobile keeps the profile's dialling code.
    _cardHolderData.region = country->shortName;
    announceCountries(true, false);
}

void VisaCardholderInfoController::setSelectCountryRegion(const std::optional<CountryInfo>& country)
{
    if (!country)
        return;
    _selectCountryRegion = country;
    // The shown choice is kept in either case; the record takes the country only if it has an
    // address to hold it.
    if (_cardHolderData.billAddress)
        _cardHolderData.billAddress->country = country->shortName;
    announceCountries(false, true);
}

void VisaCardholderInfoController::announceCountries(bool nationality, bool billing)
{
    if (nationality) {
        Q_EMIT selectCountryNameChanged();
        Q_EMIT selectCountryFlagChanged();
    }
    if (billing) {
        Q_EMIT selectCountryRegionNameChanged();
        Q_EMIT selectCountryRegionFlagChanged();
    }
    Q_EMIT countriesChanged();
}

// The order matters: getCardHolders looks up its two countries in _countryResp, which
// _getCountryInfo fills. If the countries fail, the saved record is still loaded, but the shown
// choices stay as they were.
QCoro::Task<> VisaCardholderInfoController::_initData()
{
    // Its own copy: the form may be gone, its flag with it, when the countries answer.
    const std::shared_ptr<bool> alive = _alive;
    co_await _getCountryInfo();
    if (*alive && _loadSaved)
        co_await getCardHolders();
}

QCoro::Task<> VisaCardholderInfoController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto answer = co_await VisaRepository::listCountries();
    if (!*alive || !answer)
        co_return;
    _countryResp = answer;
    std::optional<CountryInfo> chosen;
    // The first country in list order that matches either id wins. With ipCountryId 7,
    // defaultCountryId 1 and a list ordered 1, 7, the choice is 1. Countries without an id are
    // passed over.
    for (const CountryInfo& c : answer->countryList.value_or(QList<CountryInfo>()))
        if (c.countryId && (c.countryId == answer->ipCountryId || c.countryId == answer->defaultCountryId)) {
            chosen = c;
            break;
        }
    setSelectCountry(chosen);
    setSelectCountryRegion(chosen);
}

QCoro::Task<> VisaCardholderInfoController::getCardHolders()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto record = co_await VisaRepository::getCardHolders();
    if (!*alive || !record)
        co_return;
    const auto text = [](const std::optional<QString>& s) { return s.value_or(QString()); };
    const auto& a = record->billAddress;
    // Sent before the record is replaced below, so setInput calls made directly from this signal
    // write to the old record and cannot alter the loaded one. Email and mobile are not among the
    // texts.
    Q_EMIT inputsLoaded({{QStringLiteral("firstName"), text(record->firstName)},
                         {QStringLiteral("lastName"), text(record->lastName)},
                         {QStringLiteral("province"), a ? text(a->state) : QString()},
                         {QStringLiteral("city"), a ? text(a->city) : QString()},
                         {QStringLiteral("address"), a ? text(a->address) : QString()},
                         {QStringLiteral("postcode"), a ? text(a->postcode) : QString()}});
    _birthText = visa_rules::birthTextOf(record->birth);
    Q_EMIT birthTextChanged();
    // An unknown short name falls back to the first country of the list, and an empty list gives
    // no choice. The lambda dereferences _countryResp, so both uses test it beforehand.
    const auto byShortName = [this](const QString& shortName) -> std::optional<CountryInfo> {
        const QList<CountryInfo> list = _countryResp->countryList.value_or(QList<CountryInfo>());
        for (const CountryInfo& c : list)
            if (c.shortName == shortName)
                return c;
        return list.isEmpty() ? std::nullopt : std::optional<CountryInfo>(list.first());
    };
    // The loaded record keeps its own values; only the shown choices follow it.
    if (record->region && _countryResp && _countryResp->countryList)
        _selectCountry = byShortName(*record->region);
    if (a && a->country && _countryResp && _countryResp->countryList)
        _selectCountryRegion = byShortName(*a->country);
    // The whole record is replaced, including the mobile and email that onInit took from the
    // profile.
    _cardHolderData = *record;
    // A record without an address still takes the one typed now; otherwise Submit could never pass.
    if (!_cardHolderData.billAddress)
        _cardHolderData.billAddress = VisaAccountCardHolderBillAddress{};
    // Announced only now, so that a listener reading cardHolderData() finds the loaded values
    // beside the new choices.
    announceCountries(true, true);
}

void VisaCardholderInfoController::onSelectNationality()
{
    AppErrorZone::run(pickCountry(true));
}

void VisaCardholderInfoController::onSelectCountry()
{
    AppErrorZone::run(pickCountry(false));
}

QCoro::Task<> VisaCardholderInfoController::pickCountry(bool nationality)
{
    // The picker can outlast the form, so the flag is copied into the coroutine before the wait.
    // Closing the picker without a choice changes nothing.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<CountryInfo> chosen = co_await country_picker::pick();
    if (!*alive || !chosen)
        co_return;
    if (nationality)
        setSelectCountry(*chosen);
    else
        setSelectCountryRegion(*chosen);
}

QDate VisaCardholderInfoController::latestBirthDate() const
{
    return visa_rules::latestBirthDate(QDate::currentDate());
}

QDate VisaCardholderInfoController::initialBirthDate() const
{
    // Dropping the dashes lets "1990-05-17" and "19900517" both parse. An empty or unreadable text
    // gives an invalid date, and pickBirth then sets no start date.
    return QDate::fromString(QString(_birthText).remove(QLatin1Char('-')), QStringLiteral("yyyyMMdd"));
}

void VisaCardholderInfoController::setBirth(const QDateTime& picked)
{
    if (!picked.isValid())
        return;
    // The date is kept twice: as text for the page and the submit checks, and in the record in the
    // form birthValueOf makes.
    _birthText = picked.date().toString(QStringLiteral("yyyy-MM-dd"));
    _cardHolderData.birth = visa_rules::birthValueOf(picked);
    Q_EMIT birthTextChanged();
}

void VisaCardholderInfoController::pickBirth()
{
    DatePickerForDateOptions o;
    o.minDateTime = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    // The limit is the last second of the day, so the latest allowed date can itself be picked.
    o.maxDateTime = QDateTime(latestBirthDate(), QTime(23, 59, 59));
    if (const QDate initial = initialBirthDate(); initial.isValid())
        o.initialDateTime = QDateTime(initial, QTime(0, 0));
    const std::shared_ptr<bool> alive = _alive;
    showDatePickerForDate([this, alive](const QDateTime& picked, const QList<int>&) {
        if (*alive)
            setBirth(picked);
    }, o);
}

void VisaCardholderInfoController::submit(const QVariantMap& inputs)
{
    // These texts serve the checks only and are not copied into the record; what gets posted is
    // what setInput stored. The birth text and the two choices come from the controller.
    visa_rules::CardholderInputs in;
    in.hasNationality = _selectCountry.has_value();
    in.hasBillingCountry = _selectCountryRegion.has_value();
    in.firstName = inputs.value(QStringLiteral("firstName")).toString();
    in.lastName = inputs.value(QStringLiteral("lastName")).toString();
    in.birthText = _birthText;
    in.province = inputs.value(QStringLiteral("province")).toString();
    in.city = inputs.value(QStringLiteral("city")).toString();
    in.address = inputs.value(QStringLiteral("address")).toString();
    in.postcode = inputs.value(QStringLiteral("postcode")).toString();
    const QString failed = visa_rules::validateCardholderInputs(in);
    // The result is the text key of the first failed check; empty means that all passed.
    if (!failed.isEmpty()) {
        CommonSnackBar::showError(LtRuntime::textByKey(failed));
        return;
    }
    // The lambda captures nothing and takes the controller as a parameter, which the coroutine
    // frame keeps. A capture would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](VisaCardholderInfoController* self) -> QCoro::Task<> { (void)co_await self->onSubmit(); }(this));
}

bool VisaCardholderInfoController::isValid() const
{
    return visa_rules::isCardholderRecordValid(_cardHolderData);
}

QCoro::Task<bool> VisaCardholderInfoController::onSubmit()
{
    // A record that fails here ends the submit with false and without a message.
    if (!isValid())
        co_return false;
    const std::shared_ptr<bool> alive = _alive;
    const bool saved = co_await getVisaBalances();
    // If the user has already left the form, going back again would close a different page.
    if (saved && *alive)
        Router::instance().back();
    co_return saved;
}

QCoro::Task<bool> VisaCardholderInfoController::getVisaBalances()
{
    // Posts the record being edited; the result decides whether onSubmit leaves the page.
    co_return co_await VisaRepository::postCardHoldersAdd(_cardHolderData);
}
