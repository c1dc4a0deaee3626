/*
 * Holds the state of the withdrawal form and derives from it what the page shows: fee, arrival,
 * warnings, banner and enabled state. The setters follow one path: return when nothing moved,
 * store the value, start the checks that depend on it, recompute, then call emitChanged(), which
 * compares the shown values with those last announced. Typed addresses and memos wait in a
 * debounced PendingEdit before they reach their setter, while scanned values cancel that wait and
 * apply at once. Changing the token clears the network, memo and limits before the new token's
 * data is requested. Debounced callbacks and the scan coroutine hold a copy of _alive and test it
 * before touching the form, which may be gone by then.
 */
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "platform/core/property_update.h"
#include "common/utils/navigation.h"
#include "features/common/pages/qr_code_scan_controller.h"

#include "common/base/error_zone.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/network/submit_failure.h"
#include "common/widgets/tag_debouncer.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/models/country_info.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"
#include "features/asset/models/deposit/token_relation_network_ext.h"
#include "features/asset/repository/asset_repository.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QPointer>

#include "features/asset/controller/withdraw/withdraw_form_internal.h"

using namespace withdraw_form_internal;

namespace withdraw_form {

QString floorFormat(const Decimal& value, int places, bool grouping, bool padded, const QString& zeroText)
{
    places = std::max(0, places);
    if (value.floor(places).isZero())
        return zeroText;
    // The value's own scale is raised to at least 0, so a negative one never becomes a digit
    // count.
    const int own = std::max(0, value.strippedScale());
    const int digits = padded ? places : std::min(places, own);
    return DecimalNumberFormatExtension::formatDown(value, digits, grouping);
}

// Takes the first non-blank part of a slash-separated rule: "/EMAIL/MOBILE" gives "EMAIL". A rule
// made only of slashes comes back whole, and a missing rule gives an empty string.
QString leadingRiskCode(const std::optional<QString>& rule)
{
    const QString whole = rule.value_or(QString());
    for (const QString& part : whole.split(QLatin1Char('/'))) {
        if (!part.trimmed().isEmpty())
            return part;
    }
    return whole;
}

// Only these three codes have a text. For another code the result is empty, which leaves
// securityBanner() with nothing to show.
QString securityLockText(const QString& code, int hours)
{
    const char* key = code == QLatin1String("MOBILE")             ? "withdraw_security_lock_phone_changed"
                      : code == QLatin1String("EMAIL")            ? "withdraw_security_lock_email_changed"
                      : code == QLatin1String("NEW_DEVICE_LOGIN") ? "withdraw_security_lock_new_device"
                                                                  : nullptr;
    if (!key)
        return {};
    return lt(key, {hours});
}

} // namespace withdraw_form

WithdrawFormController::WithdrawFormController(bool v2, QObject* parent) : BaseController(parent), _v2(v2)
{
    // Without a user service the code stays unset, and countryCodeText() shows "--" until one is
    // picked.
    if (UserService* user = userService())
        _countryCode = user->userInfo().countryCode();
}

// Clears the flag here as well as in onClose(), so a form destroyed without being closed still
// stops its late callbacks.
WithdrawFormController::~WithdrawFormController()
{
    *_alive = false;
}

void WithdrawFormController::setPasskeyCredentialSourceForTest(PasskeyCredential source)
{
    passkeySource() = std::move(source);
}

// These loads are started without being awaited and finish in no fixed order, so the form must be
// usable before they answer. The biometric option and the two-factor lists are requested for the
// second generation only.
void WithdrawFormController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(initSecurityTip());
    if (_v2) {
        AppErrorZone::run(refreshBiometricWithdrawOption());
        AppErrorZone::run(getFaCheckItemData());
        AppErrorZone::run(getUserFaList());
    }
}

void WithdrawFormController::onClose()
{
    // Pending edits and the receiver check belong to this form alone.
    for (const char* tag : {"withdraw_address", "withdraw_memo"})
        TagDebouncer::instance().cancel(QString::fromLatin1(tag));
    // The debouncer is one shared instance keyed by tag, so a callback left there would outlive
    // this form. The receiver check's tag differs by generation, and only this form's own is
    // cancelled.
    TagDebouncer::instance().cancel(_v2 ? QStringLiteral("withdraw_v2_internal_user_exist")
                                        : QStringLiteral("withdraw_v1_internal_user_exist"));
    if (_matchAddressToken)
        _matchAddressToken->cancel();
    if (_checkAddressTypeToken)
        _checkAddressTypeToken->cancel();
    *_alive = false;
    BaseController::onClose();
}

// Takes "type" and "token" from a map and ignores arguments of another kind. The type is applied
// before the token, so the token's values are computed for the right kind of withdrawal.
void WithdrawFormController::attach(const QVariant& arguments)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap m = arguments.toMap();
    const QVariant type = m.value(QStringLiteral("type"));
    // The string test must come first: a QString also reports that it converts to int, so a key
    // would otherwise be read as a number. The isValid() test leaves the type alone when the
    // argument is absent.
    if (type.typeId() == QMetaType::QString)
        changeWithdrawType(withdraw_type::fromKey(type.toString()));
    else if (type.canConvert<int>() && type.isValid())
        changeWithdrawType(withdraw_type::fromCode(type.toInt()));
    const QVariant token = m.value(QStringLiteral("token"));
    if (token.typeId() == QMetaType::QVariantMap) {
        try {
            // A token map that cannot be parsed is logged and dropped. The form then opens without
            // that token instead of failing.
            changeToken(TokenModel::fromJson(QJsonObject::fromVariantMap(token.toMap())));
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("withdraw: token argument ignored: ") + QString::fromUtf8(e.what()));
        }
    }
}

// Reads the getters at the moment of the call, so callers must finish storing and recomputing
// first. A property added to the form needs its own line here, or QML is not told when it moves.
// The general changed() goes out on each call, even when no single value moved.
void WithdrawFormController::emitChanged()
{
    updateProperty(this, _announced.withdrawType, withdrawTypeKey(), &WithdrawFormController::withdrawTypeChanged);
    updateProperty(this, _announced.title, title(), &WithdrawFormController::titleChanged);
    updateProperty(this, _announced.displayName, displayName(), &WithdrawFormController::displayNameChanged);
    updateProperty(this, _announced.amountText, amountText(), &WithdrawFormController::amountTextChanged);
    updateProperty(this, _announced.amountPrecision, amountPrecision(), &WithdrawFormController::amountPrecisionChanged);
    updateProperty(this, _announced.chainAddress, chainAddress(), &WithdrawFormController::chainAddressChanged);
    updateProperty(this, _announced.memo, memo(), &WithdrawFormController::memoChanged);
    updateProperty(this, _announced.addressMismatch, addressMismatch(), &WithdrawFormController::addressMismatchChanged);
    updateProperty(this, _announced.showInternalAddressNote, showInternalAddressNote(), &WithdrawFormController::showInternalAddressNoteChanged);
    updateProperty(this, _announced.hasNetwork, hasNetwork(), &WithdrawFormController::hasNetworkChanged);
    updateProperty(this, _announced.networkName, networkName(), &WithdrawFormController::networkNameChanged);
    updateProperty(this, _announced.memoNeeded, memoNeeded(), &WithdrawFormController::memoNeededChanged);
    updateProperty(this, _announced.withdrawFee, withdrawFee(), &WithdrawFormController::withdrawFeeChanged);
    updateProperty(this, _announced.feeText, feeText(), &WithdrawFormController::feeTextChanged);
    updateProperty(this, _announced.arrivalText, arrivalText(), &WithdrawFormController::arrivalTextChanged);
    updateProperty(this, _announced.arrivalAmount, arrivalAmount(), &WithdrawFormController::arrivalAmountChanged);
    updateProperty(this, _announced.availableLimitStr, availableLimitStr(), &WithdrawFormController::availableLimitStrChanged);
    updateProperty(this, _announced.amountMessage, amountMessage(), &WithdrawFormController::amountMessageChanged);
    updateProperty(this, _announced.amountOutlined, amountOutlined(), &WithdrawFormController::amountOutlinedChanged);
    updateProperty(this, _announced.fiatText, fiatText(), &WithdrawFormController::fiatTextChanged);
    updateProperty(this, _announced.showHighAmountWarning, showHighAmountWarning(), &WithdrawFormController::showHighAmountWarningChanged);
    updateProperty(this, _announced.withdrawEnabled, withdrawEnabled(), &WithdrawFormController::withdrawEnabledChanged);
    updateProperty(this, _announced.securityBanner, securityBanner(), &WithdrawFormController::securityBannerChanged);
    updateProperty(this, _announced.showVerificationSection, shouldShowWithdrawVerificationSection(), &WithdrawFormController::showVerificationSectionChanged);
    updateProperty(this, _announced.biometricAvailable, isBiometricWithdrawAvailable(), &WithdrawFormController::biometricAvailableChanged);
    updateProperty(this, _announced.biometricChosen, biometricChosen(), &WithdrawFormController::biometricChosenChanged);
    updateProperty(this, _announced.internalAccountType, internalAccountTypeIndex(), &WithdrawFormController::internalAccountTypeChanged);
    updateProperty(this, _announced.internalAccountTypeName, internalAccountTypeName(), &WithdrawFormController::internalAccountTypeNameChanged);
    updateProperty(this, _announced.internalAccount, internalAccount(), &WithdrawFormController::internalAccountChanged);
    updateProperty(this, _announced.countryCodeText, countryCodeText(), &WithdrawFormController::countryCodeTextChanged);
    updateProperty(this, _announced.emailError, emailError(), &WithdrawFormController::emailErrorChanged);
    Q_EMIT changed();
}

// ---- values ------------------------------------------------------------------------------------

QVariantMap WithdrawFormController::tokenMap() const
{
    return _token ? _token->toJson().toVariantMap() : QVariantMap();
}

QString WithdrawFormController::displayName() const
{
    return _token ? _token->displayName.value_or(QString()) : QString();
}

QString WithdrawFormController::title() const
{
    return lt("send") + displayName().toUpper();
}

// True only when the match has answered with a non-empty list in which no entry has isMatch set to
// true. An unset isMatch counts as no match: {false, unset} is a mismatch, {false, true} is not.
// While no answer is there, the address is not reported.
bool WithdrawFormController::addressMismatch() const
{
    if (_chainAddress.isEmpty() || !_addressMatchNetworkList || _addressMatchNetworkList->isEmpty())
        return false;
    for (const WithdrawAddressMatch& m : *_addressMatchNetworkList)
        if (m.isMatch == true)
            return false;
    return true;
}

bool WithdrawFormController::showInternalAddressNote() const
{
    return !_chainAddress.isEmpty() && _chainNetwork && _isInternalChainAddress == true;
}

QString WithdrawFormController::networkName() const
{
    return _chainNetwork ? _chainNetwork->network.networkName() : QString();
}

// Only on-chain withdrawals show a fee. An empty fee is shown as "--", which differs from the "0"
// that changeToken() sets.
QString WithdrawFormController::feeText() const
{
    if (_withdrawType != WithdrawType::chain)
        return lt("free");
    if (_withdrawFee.isEmpty())
        return QStringLiteral("--");
    return _withdrawFee + QLatin1Char(' ') + displayName();
}

QString WithdrawFormController::arrivalText() const
{
    return _arrivalAmount + QLatin1Char(' ') + displayName();
}

// The typed amount at the token's USDT rate, the common unit for the tier bounds and the remaining
// limit. It is zero when the currency service, the token or its currency code is absent.
Decimal WithdrawFormController::usdtValue() const
{
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency || !_token || !_token->currency || _token->currency->isEmpty())
        return Decimal();
    return _amount * currency->getToUsdtRate(*_token->currency);
}

// The order decides which message wins, since several can hold at once. With 500 typed at a rate
// of 1, 300 of limit left and 200 available, the limit message is shown, not the balance one.
// Amounts equal to a bound pass, and an absent or empty remaining limit skips the first test.
QString WithdrawFormController::amountMessage() const
{
    const Decimal typed = StringDecimalExtension::toDecimalOrZero(_amountText);
    if (_withdrawLimit && _withdrawLimit->remainAmount && !_withdrawLimit->remainAmount->isEmpty()
        && usdtValue() > StringDecimalExtension::toDecimalOrZero(*_withdrawLimit->remainAmount))
        return lt("withdraw_insufficient_remain_limit_tip");
    if (typed > _availableAmount)
        return lt("insufficient_available_balance");
    if (typed < _minWithdrawAmount)
        return lt("withdraw_less_than_minimum_amount_tip");
    return {};
}

QString WithdrawFormController::fiatText() const
{
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency || _amountText.isEmpty())
        return {};
    return QStringLiteral("≈") + CurrencyService::getFiatAmount(_amountText, _token ? _token->currency.value_or(QString()) : QString(),
                                                                currency->currentFiatCurrency(), currency->convertMap());
}

// A factor counts only when its entry has bind equal to 1. An empty list therefore reads as
// nothing bound.
bool WithdrawFormController::faBound(const char* type) const
{
    for (const UserFaModel& f : _userFaList)
        if (f.type == QLatin1String(type) && f.bind == 1)
            return true;
    return false;
}

// Combines the bound factors with the profile. The e-mail is trimmed, so one made of blanks counts
// as none.
bool WithdrawFormController::isPhoneOnlyRegisteredUser() const
{
    UserService* user = userService();
    const QString email = user ? user->userInfo().email().value_or(QString()).trimmed() : QString();
    const std::optional<QString> mobile = user ? user->userInfo().mobile() : std::nullopt;
    return withdraw_form::isPhoneOnly(faBound("EMAIL"), faBound("MOBILE"), email, mobile);
}

// The lower bound is exclusive and the upper one inclusive. If the bounds were 1000 and 5000, the
// warning would show for 1000.01 and 5000 but not for 1000 or 5000.01.
bool WithdrawFormController::showHighAmountWarning() const
{
    if (!_v2)
        return false;
    const Decimal usdt = usdtValue();
    return usdt > Decimal(_withdrawPrimaryAmount) && usdt <= Decimal(_withdrawAdvancedAmount) && !isPhoneOnlyRegisteredUser();
}

// Shares its inclusive upper bound with showHighAmountWarning(), so above the advanced amount both
// disappear together. A zero or unparsable amount hides the section too.
bool WithdrawFormController::shouldShowWithdrawVerificationSection() const
{
    return _v2 && _amount.isPositive() && usdtValue() <= Decimal(_withdrawAdvancedAmount);
}

QString WithdrawFormController::securityBanner() const
{
    if (!_showSecurityTip)
        return {};
    return withdraw_form::securityLockText(withdraw_form::leadingRiskCode(_riskRule), _bannedHours);
}

QString WithdrawFormController::countryCodeText() const
{
    return _countryCode ? QStringLiteral("+") + *_countryCode : QStringLiteral("--");
}

// An empty field is not an error, so the page does not complain before the user types.
bool WithdrawFormController::emailError() const
{
    return _internalAccountType == InternalWithdrawAccountType::email && !_internalAccount.isEmpty()
           && !withdraw_network_rules::isEmailAddress(_internalAccount);
}

QString WithdrawFormController::networkCurrencyCode() const
{
    return _token ? _token->currency.value_or(QString()) : QString();
}

// Starts from the limit text on display rather than from the stored balance, so "all" fills in
// what the user sees. It rounds down to the amount precision and omits grouping, as the result
// goes into an input.
QString WithdrawFormController::allAmountText() const
{
    const Decimal available = StringDecimalExtension::toDecimalOrZero(_availableLimitStr);
    return DecimalNumberFormatExtension::formatDown(available, _amountPrecision, false, true);
}

// ---- what the page writes ----------------------------------------------------------------------

void WithdrawFormController::changeToken(const TokenModel& token)
{
    // Picking the current token again does nothing, which keeps the chosen network, address match
    // and memo.
    if (_token && token.id == _token->id)
        return;
    // What belongs to the old token is cleared before setToken() requests the new data, so old
    // limits or networks are not shown beside the new name.
    _availableAmount = Decimal();
    recomputeAvailableText();
    _withdrawLimit.reset();
    _addressMatchNetworkList.reset();
    _relationNetworkList.reset();
    setChainNetwork(std::nullopt);
    // Needed besides the line above: setChainNetwork() returns early when no network was chosen
    // and then leaves the memo as it was.
    setMemo(QString());
    _withdrawFee = QStringLiteral("0");
    setToken(token);
}

// The token is stored first because the recomputations and the address match read it. A null token
// is accepted and only skips the loading.
void WithdrawFormController::setToken(const std::optional<TokenModel>& token)
{
    _token = token;
    recomputeAmountRelated();
    onAddressOrTokenChanged();
    if (_token)
        AppErrorZone::run(getTokenRelatedInfo(*_token));
    recomputeEnabled();
    emitChanged();
}

void WithdrawFormController::changeWithdrawType(const QString& key)
{
    changeWithdrawType(withdraw_type::fromKey(key));
}

// Only derived values are recomputed. The inputs of both kinds stay, so switching back finds them
// as they were.
void WithdrawFormController::changeWithdrawType(WithdrawType type)
{
    if (_withdrawType == type)
        return;
    _withdrawType = type;
    recomputeAmountRelated();
    recomputeEnabled();
    emitChanged();
}

// The same text names another receiver under another type, so the check starts again although the
// account did not change. Returns whether the type moved.
bool WithdrawFormController::changeInternalAccountType(InternalWithdrawAccountType type)
{
    if (_internalAccountType == type)
        return false;
    _internalAccountType = type;
    startReceiverCheck();
    emitChanged();
    return true;
}

// The type must change before the text is set, because setInternalAccount() files the text under
// the current type. An index other than 1 or 2 selects the UID.
void WithdrawFormController::chooseInternalAccountType(int index, const QString& inputText)
{
    const auto type = index == 1 ? InternalWithdrawAccountType::email
                      : index == 2 ? InternalWithdrawAccountType::phoneNumber
                                   : InternalWithdrawAccountType::uid;
    changeInternalAccountType(type);
    setInternalAccount(inputText);
}

// The text is kept as typed, while _amount becomes zero when it cannot be parsed.
void WithdrawFormController::setAmountText(const QString& text)
{
    if (text == _amountText)
        return;
    _amountText = text;
    _amount = StringDecimalExtension::toDecimalOrZero(text);
    recomputeArrival();
    recomputeEnabled();
    emitChanged();
}

// Typing "a" and then "ab" within 300 ms applies "ab" once. The edit is captured by reference and
// belongs to the form, so *alive must be tested before edit.pending is read. The pending mark is
// cleared before the setter runs, so a flush triggered from there does not apply the text again.
void WithdrawFormController::debouncePendingEdit(PendingEdit& edit, const QString& text, ApplyEdit apply)
{
    edit.text = text;
    edit.pending = true;
    std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(edit.tag, 300, [this, alive, &edit, apply]() {
        if (*alive && edit.pending) {
            edit.pending = false;
            (this->*apply)(edit.text);
        }
    });
}

// Cancels the wait but leaves the text in place; flushEdit() relies on this when it applies
// edit.text right after.
void WithdrawFormController::dropEdit(PendingEdit& edit)
{
    TagDebouncer::instance().cancel(edit.tag);
    edit.pending = false;
}

void WithdrawFormController::flushEdit(PendingEdit& edit, ApplyEdit apply)
{
    if (!edit.pending)
        return;
    dropEdit(edit);
    (this->*apply)(edit.text);
}

void WithdrawFormController::editChainAddress(const QString& text)
{
    debouncePendingEdit(_addressEdit, text, &WithdrawFormController::setChainAddress);
}

// The waiting edit is dropped first, or the older typed text would replace this address up to 300
// ms later. The signal is sent even when the address is unchanged, since the field may still show
// text that was never applied.
void WithdrawFormController::setChainAddressNow(const QString& text)
{
    dropEdit(_addressEdit);
    setChainAddress(text);
    Q_EMIT inputFilled(QStringLiteral("address"), text);
}

void WithdrawFormController::scanInto(const QString& field)
{
    std::shared_ptr<bool> alive = _alive;
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine frame. Captures would live in the temporary lambda, which is gone once the scan
    // suspends.
    AppErrorZone::run([](QString f, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> text = co_await QRCodeScanController::scanText(self);
        // Tested before self is used, because the form may close while the scanner is open. A scan
        // without a result changes nothing.
        if (!*alive || !text)
            co_return;
        // A memo is passed on exactly as scanned, without trimming. A field name other than "memo"
        // fills the address.
        if (f == QLatin1String("memo"))
            self->setMemoNow(*text);
        else
            self->setChainAddressNow(text->trimmed()); // a code's trailing line break is no part of the address
    }(field, this, alive));
}

void WithdrawFormController::editMemo(const QString& text)
{
    debouncePendingEdit(_memoEdit, text, &WithdrawFormController::setMemo);
}

void WithdrawFormController::setMemoNow(const QString& text)
{
    dropEdit(_memoEdit);
    setMemo(text);
    Q_EMIT inputFilled(QStringLiteral("memo"), text);
}

// Call this before reading the address or memo for a request; otherwise the last 300 ms of typing
// may be missing. Edits that are not pending are left alone.
void WithdrawFormController::flushPendingInputs()
{
    flushEdit(_addressEdit, &WithdrawFormController::setChainAddress);
    flushEdit(_memoEdit, &WithdrawFormController::setMemo);
}

void WithdrawFormController::setChainAddress(const QString& text)
{
    if (text == _chainAddress)
        return;
    _chainAddress = text;
    onAddressOrTokenChanged();
    startAddressTypeCheck();
    recomputeEnabled();
    emitChanged();
}

void WithdrawFormController::setMemo(const QString& text)
{
    if (text == _memo)
        return;
    _memo = text;
    startAddressTypeCheck();
    emitChanged();
}

void WithdrawFormController::setInternalAccount(const QString& text)
{
    // Stored before the early return on purpose. When the type switches from UID to phone with
    // "123" in both, the account text is equal but the phone slot still has to receive it.
    _inputTexts[static_cast<int>(_internalAccountType)] = text;
    if (text == _internalAccount)
        return;
    _internalAccount = text;
    startReceiverCheck();
    recomputeEnabled();
    emitChanged();
}

void WithdrawFormController::setCountryCode(const QString& code)
{
    // An empty code means none, so clearing it twice counts as no change.
    const std::optional<QString> next = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    if (next == _countryCode)
        return;
    _countryCode = next;
    startReceiverCheck();
    emitChanged();
}

void WithdrawFormController::selectWithdrawVerificationMethod(bool biometric)
{
    selectWithdrawVerificationMethod(biometric ? WithdrawVerificationMethod::biometric : WithdrawVerificationMethod::regular);
}

void WithdrawFormController::selectWithdrawVerificationMethod(WithdrawVerificationMethod method)
{
    if (!_v2)
        return;
    // Biometric is refused until it is known to be available, so the method stays as it was.
    if (method == WithdrawVerificationMethod::biometric && !_biometricAvailable)
        return;
    if (_method == method)
        return;
    _method = method;
    emitChanged();
}

void WithdrawFormController::setChainNetwork(const std::optional<WithdrawNetwork>& network)
{
    // The fee is compared as well as the network, so the same chain with a new fee counts as a
    // change, and also empties the memo and resets the method.
    const bool same = (!network && !_chainNetwork)
                      || (network && _chainNetwork && network->network == _chainNetwork->network
                          && network->chainFee == _chainNetwork->chainFee);
    if (same)
        return;
    _chainNetwork = network;
    recomputeAmountRelated();
    // A network change empties the memo (the input too) and, in the second generation, resets the method.
    if (!_memo.isEmpty() || _memoEdit.pending) {
        // Without this, a memo typed for the old network could still be applied to the new one
        // when its wait ends.
        dropEdit(_memoEdit);
        // Cleared directly rather than through setMemo(), because the address type check and the
        // announcement follow below and would otherwise run twice.
        _memo.clear();
    }
    Q_EMIT inputFilled(QStringLiteral("memo"), QString());
    if (_v2)
        _method = WithdrawVerificationMethod::regular;
    startAddressTypeCheck();
    recomputeEnabled();
    emitChanged();
}

void WithdrawFormController::pickNetwork(const WithdrawNetwork& network)
{
    // Compares the chain id only, so picking the current chain again keeps the memo and method
    // even if its fee entry differs.
    if (!_chainNetwork || _chainNetwork->network.chainId != network.network.chainId)
        setChainNetwork(network);
    // Runs for the current network too, so picking it again gives its fee another chance to load.
    AppErrorZone::run(retryNetworkFeeIfNeeded());
}
