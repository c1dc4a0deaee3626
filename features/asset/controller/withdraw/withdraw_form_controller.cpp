#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "common/utils/navigation.h"
#include "features/common/pages/qr_code_scan_controller.h"

#include "app/error_zone.h"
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
#include <QRegularExpression>

namespace {

const QUrl kConfirmSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawConfirmOrderBottomDialog.qml"));
const QUrl kBindSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawBind2FaDialog.qml"));
const QUrl kPasskeyPage(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawPasskeyVerificationPage.qml"));
const QUrl kNetworkPage(QStringLiteral("qrc:/App/features/asset/pages/withdraw/RavuSelectWithdrawNetworkPage.qml"));
const QUrl kAccountSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawAccountTypeSheet.qml"));

WithdrawFormController::PasskeyCredential& passkeySource()
{
    static WithdrawFormController::PasskeyCredential source;
    return source;
}

Decimal dec(const std::optional<QString>& text)
{
    return text ? StringDecimalExtension::toDecimalOrZero(*text) : Decimal();
}

/// The routes a finished withdrawal leaves behind it.
bool isWithdrawRoute(const RouteInfo& r)
{
    static const QStringList names = {"/withdraw/selectType", "/withdraw/selectCurrency", "/withdraw_v1",
                                      "/withdraw_v2",        "/withdraw",                 "/withdraw/verification",
                                      "/withdraw/verification_v1", "/withdraw/verification_v2", "/withdraw/addressBook"};
    return r.kind != RouteKind::Page || names.contains(r.name) || r.page.component == kPasskeyPage;
}

UserService* userService()
{
    return Get::tryFind<UserService>();
}

} // namespace

namespace withdraw_network_owners {

namespace {
QHash<QString, std::function<ChainWithdrawNetworkMixin*()>>& owners()
{
    static QHash<QString, std::function<ChainWithdrawNetworkMixin*()>> table;
    return table;
}
} // namespace

void add(const QString& type, std::function<ChainWithdrawNetworkMixin*()> finder)
{
    owners().insert(type, std::move(finder));
}

ChainWithdrawNetworkMixin* find(const QString& type)
{
    const auto f = owners().value(type);
    return f ? f() : nullptr;
}

} // namespace withdraw_network_owners

namespace withdraw_form {

QString floorFormat(const Decimal& value, int places, bool grouping, bool padded, const QString& zeroText)
{
    places = std::max(0, places);
    if (value.floor(places).isZero())
        return zeroText;
    const int own = std::max(0, value.strippedScale());
    const int digits = padded ? places : std::min(places, own);
    return DecimalNumberFormatExtension::formatDown(value, digits, grouping);
}

QString leadingRiskCode(const std::optional<QString>& rule)
{
    const QString whole = rule.value_or(QString());
    for (const QString& part : whole.split(QLatin1Char('/'))) {
        if (!part.trimmed().isEmpty())
            return part;
    }
    return whole;
}

QString securityLockText(const QString& code, int hours)
{
    const char* key = code == QLatin1String("MOBILE")             ? "withdraw_security_lock_phone_changed"
                      : code == QLatin1String("EMAIL")            ? "withdraw_security_lock_email_changed"
                      : code == QLatin1String("NEW_DEVICE_LOGIN") ? "withdraw_security_lock_new_device"
                                                                  : nullptr;
    if (!key)
        return {};
    return lt(key).replace(QStringLiteral("{num}"), QString::number(hours));
}

WithdrawFormController* registeredForm()
{
    if (auto* v2 = Get::tryFind<WithdrawControllerV2>())
        return v2;
    return Get::tryFind<WithdrawController>();
}

} // namespace withdraw_form

QVariantMap WithdrawNetwork::toVariant() const
{
    QVariantMap m = token_network::toJson(network).toVariantMap();
    m.insert(QStringLiteral("networkName"), token_network::networkName(network));
    m.insert(QStringLiteral("fee"), chainFee && chainFee->withdrawFeeAmount ? *chainFee->withdrawFeeAmount : QStringLiteral("0"));
    return m;
}

WithdrawFormController::WithdrawFormController(bool v2, QObject* parent) : BaseController(parent), _v2(v2)
{
    if (UserService* user = userService())
        _countryCode = user->userInfo().countryCode();
}

WithdrawFormController::~WithdrawFormController()
{
    *_alive = false;
}

void WithdrawFormController::setPasskeyCredentialSourceForTest(PasskeyCredential source)
{
    passkeySource() = std::move(source);
}

QString WithdrawFormController::debounceName(const char* what) const
{
    return QString::fromLatin1(what);
}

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
    TagDebouncer::instance().cancel(_v2 ? QStringLiteral("withdraw_v2_internal_user_exist")
                                        : QStringLiteral("withdraw_v1_internal_user_exist"));
    if (_matchToken)
        _matchToken->cancel();
    if (_checkTypeToken)
        _checkTypeToken->cancel();
    *_alive = false;
    BaseController::onClose();
}

void WithdrawFormController::attach(const QVariant& arguments)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap m = arguments.toMap();
    const QVariant type = m.value(QStringLiteral("type"));
    if (type.typeId() == QMetaType::QString)
        changeWithdrawType(withdraw_type::fromKey(type.toString()));
    else if (type.canConvert<int>() && type.isValid())
        changeWithdrawType(withdraw_type::fromCode(type.toInt()));
    const QVariant token = m.value(QStringLiteral("token"));
    if (token.typeId() == QMetaType::QVariantMap) {
        try {
            changeToken(TokenModel::fromJson(QJsonObject::fromVariantMap(token.toMap())));
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("withdraw: token argument ignored: ") + QString::fromUtf8(e.what()));
        }
    }
}

void WithdrawFormController::emitChanged()
{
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
    return lt("send") + QLatin1Char(' ') + displayName().toUpper();
}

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
    return _chainNetwork ? token_network::networkName(_chainNetwork->network) : QString();
}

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

Decimal WithdrawFormController::usdtValue() const
{
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency || !_token || !_token->currency || _token->currency->isEmpty())
        return Decimal();
    return _amount * currency->getToUsdtRate(*_token->currency);
}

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

bool WithdrawFormController::faBound(const char* type) const
{
    for (const UserFaModel& f : _userFaList)
        if (f.type == QLatin1String(type) && f.bind == 1)
            return true;
    return false;
}

bool WithdrawFormController::isPhoneOnlyRegisteredUser() const
{
    UserService* user = userService();
    const QString email = user ? user->userInfo().email().value_or(QString()).trimmed() : QString();
    const std::optional<QString> mobile = user ? user->userInfo().mobile() : std::nullopt;
    return withdraw_form::isPhoneOnly(faBound("EMAIL"), faBound("MOBILE"), email, mobile);
}

bool WithdrawFormController::showHighAmountWarning() const
{
    if (!_v2)
        return false;
    const Decimal usdt = usdtValue();
    return usdt > Decimal(_withdrawPrimaryAmount) && usdt <= Decimal(_withdrawAdvancedAmount) && !isPhoneOnlyRegisteredUser();
}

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

bool WithdrawFormController::emailError() const
{
    static const QRegularExpression rule(QStringLiteral(
        "^(?:[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,63}|_[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,62})@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return _internalAccountType == InternalWithdrawAccountType::email && !_internalAccount.isEmpty()
           && !rule.match(_internalAccount).hasMatch();
}

QString WithdrawFormController::networkCurrencyCode() const
{
    return _token ? _token->currency.value_or(QString()) : QString();
}

QString WithdrawFormController::allAmountText() const
{
    const Decimal available = StringDecimalExtension::toDecimalOrZero(_availableLimitStr);
    return DecimalNumberFormatExtension::formatDown(available, _amountPrecision, false, true);
}

// ---- what the page writes ----------------------------------------------------------------------

void WithdrawFormController::changeToken(const TokenModel& token)
{
    if (_token && token.id == _token->id)
        return;
    _availableAmount = Decimal();
    recomputeAvailableText();
    _withdrawLimit.reset();
    _addressMatchNetworkList.reset();
    _relationNetworkList.reset();
    setChainNetwork(std::nullopt);
    setMemo(QString());
    _withdrawFee = QStringLiteral("0");
    setToken(token);
}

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

void WithdrawFormController::changeWithdrawType(WithdrawType type)
{
    if (_withdrawType == type)
        return;
    _withdrawType = type;
    recomputeAmountRelated();
    recomputeEnabled();
    emitChanged();
}

bool WithdrawFormController::changeInternalAccountType(InternalWithdrawAccountType type)
{
    if (_internalAccountType == type)
        return false;
    _internalAccountType = type;
    startReceiverCheck();
    emitChanged();
    return true;
}

void WithdrawFormController::chooseInternalAccountType(int index, const QString& inputText)
{
    const auto type = index == 1 ? InternalWithdrawAccountType::email
                      : index == 2 ? InternalWithdrawAccountType::phoneNumber
                                   : InternalWithdrawAccountType::uid;
    changeInternalAccountType(type);
    setInternalAccount(inputText);
}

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

void WithdrawFormController::editChainAddress(const QString& text)
{
    _pendingAddress = text;
    _addressPending = true;
    std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(QStringLiteral("withdraw_address"), 300, [this, alive]() {
        if (*alive && _addressPending) {
            _addressPending = false;
            setChainAddress(_pendingAddress);
        }
    });
}

void WithdrawFormController::setChainAddressNow(const QString& text)
{
    TagDebouncer::instance().cancel(QStringLiteral("withdraw_address"));
    _addressPending = false;
    setChainAddress(text);
    Q_EMIT inputFilled(QStringLiteral("address"), text);
}

void WithdrawFormController::scanInto(const QString& field)
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](QString f, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> text = co_await QRCodeScanController::scanText(self);
        if (!*alive || !text)
            co_return;
        if (f == QLatin1String("memo"))
            self->setMemoNow(*text);
        else
            self->setChainAddressNow(*text);
    }(field, this, alive));
}

void WithdrawFormController::editMemo(const QString& text)
{
    _pendingMemo = text;
    _memoPending = true;
    std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(QStringLiteral("withdraw_memo"), 300, [this, alive]() {
        if (*alive && _memoPending) {
            _memoPending = false;
            setMemo(_pendingMemo);
        }
    });
}

void WithdrawFormController::setMemoNow(const QString& text)
{
    TagDebouncer::instance().cancel(QStringLiteral("withdraw_memo"));
    _memoPending = false;
    setMemo(text);
    Q_EMIT inputFilled(QStringLiteral("memo"), text);
}

void WithdrawFormController::flushPendingInputs()
{
    if (_addressPending) {
        TagDebouncer::instance().cancel(QStringLiteral("withdraw_address"));
        _addressPending = false;
        setChainAddress(_pendingAddress);
    }
    if (_memoPending) {
        TagDebouncer::instance().cancel(QStringLiteral("withdraw_memo"));
        _memoPending = false;
        setMemo(_pendingMemo);
    }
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
    if (method == WithdrawVerificationMethod::biometric && !_biometricAvailable)
        return;
    if (_method == method)
        return;
    _method = method;
    emitChanged();
}

void WithdrawFormController::setChainNetwork(const std::optional<WithdrawNetwork>& network)
{
    const bool same = (!network && !_chainNetwork)
                      || (network && _chainNetwork && token_network::same(network->network, _chainNetwork->network)
                          && network->chainFee == _chainNetwork->chainFee);
    if (same)
        return;
    _chainNetwork = network;
    recomputeAmountRelated();
    // A network change empties the memo (the input too) and, in the second generation, resets the method.
    if (!_memo.isEmpty() || _memoPending) {
        TagDebouncer::instance().cancel(QStringLiteral("withdraw_memo"));
        _memoPending = false;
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
    if (!_chainNetwork || _chainNetwork->network.chainId != network.network.chainId)
        setChainNetwork(network);
    AppErrorZone::run(retryNetworkFeeIfNeeded());
}

// ---- rules -------------------------------------------------------------------------------------

void WithdrawFormController::onAddressOrTokenChanged()
{
    if (_v2)
        _method = WithdrawVerificationMethod::regular;
    if (_matchToken) {
        _matchToken->cancel();
        _matchToken.reset();
    }
    if (!_chainAddress.isEmpty() && _token && _token->id) {
        _matchToken = CancelToken::create();
        _matchInFlight = _chainAddress;
        AppErrorZone::run(getMatchAddressNetwork(*_token->id, _chainAddress));
    } else {
        _matchInFlight.reset();
        _addressMatchNetworkList.reset();
        Q_EMIT matchSettled();
    }
}

QCoro::Task<> WithdrawFormController::getMatchAddressNetwork(qint64 tokenId, QString address)
{
    std::shared_ptr<bool> alive = _alive;
    const auto result = co_await WithdrawRepository::getMatchWithdrawAddressNetwork(tokenId, address, _matchToken);
    if (!*alive)
        co_return;
    if (!_token || _token->id != tokenId || _chainAddress != address)
        co_return;
    _addressMatchNetworkList = result;
    _matchInFlight.reset();
    applyMatchRule();
    emitChanged();
    Q_EMIT matchSettled();
}

void WithdrawFormController::applyMatchRule()
{
    if (!_addressMatchNetworkList || _addressMatchNetworkList->isEmpty() || !_relationNetworkList
        || _relationNetworkList->isEmpty())
        return;
    const auto matches = [this](const std::optional<qint64>& chainId) {
        for (const WithdrawAddressMatch& m : *_addressMatchNetworkList)
            if (m.chainId == chainId && m.isMatch == true)
                return true;
        return false;
    };
    QList<WithdrawNetwork> candidates;
    for (const WithdrawNetwork& n : *_relationNetworkList)
        if (matches(n.network.chainId))
            candidates.append(n);
    if (candidates.size() == 1)
        setChainNetwork(candidates.first());
    if (_chainNetwork && !matches(_chainNetwork->network.chainId))
        setChainNetwork(std::nullopt);
}

void WithdrawFormController::startAddressTypeCheck()
{
    if (_checkTypeToken) {
        _checkTypeToken->cancel();
        _checkTypeToken.reset();
    }
    if (_chainAddress.isEmpty() || !_chainNetwork || !_chainNetwork->network.id)
        return;
    _checkTypeToken = CancelToken::create();
    AppErrorZone::run(checkChainAddressType(*_chainNetwork->network.id, _chainAddress, _memo));
}

QCoro::Task<> WithdrawFormController::checkChainAddressType(qint64 networkId, QString address, QString memo)
{
    std::shared_ptr<bool> alive = _alive;
    const auto answer = co_await WithdrawRepository::checkWithdrawAddressInternalType(networkId, address, memo, _checkTypeToken);
    if (!*alive || !_chainNetwork || _chainNetwork->network.id != networkId || _chainAddress != address || _memo != memo)
        co_return;
    _isInternalChainAddress = answer;
    emitChanged();
}

void WithdrawFormController::startReceiverCheck()
{
    const QString name = _v2 ? QStringLiteral("withdraw_v2_internal_user_exist") : QStringLiteral("withdraw_v1_internal_user_exist");
    TagDebouncer::instance().cancel(name);
    if (_internalAccount.isEmpty()) {
        _internalAccountUserId.reset();
        recomputeEnabled();
        return;
    }
    std::shared_ptr<bool> alive = _alive;
    const QString account = _internalAccount;
    const std::optional<QString> code =
        _internalAccountType == InternalWithdrawAccountType::phoneNumber ? _countryCode : std::nullopt;
    TagDebouncer::instance().debounce(name, 400, [this, alive, account, code]() {
        if (*alive)
            AppErrorZone::run(checkInternalTransferUser(account, code));
    });
}

QCoro::Task<> WithdrawFormController::checkInternalTransferUser(QString account, std::optional<QString> countryCode)
{
    std::shared_ptr<bool> alive = _alive;
    const QString id = co_await UserRepository::checkUserExist(account, countryCode);
    if (!*alive || _internalAccount != account)
        co_return;
    _internalAccountUserId = id;
    recomputeEnabled();
    emitChanged();
}

void WithdrawFormController::recomputeAmountRelated()
{
    if (_withdrawType == WithdrawType::internal) {
        _minWithdrawAmount = Decimal();
        _minWithdrawAmountStr = QStringLiteral("0");
        _withdrawFee = QStringLiteral("0");
    } else {
        const std::optional<QString> feeText =
            _chainNetwork && _chainNetwork->chainFee ? _chainNetwork->chainFee->withdrawFeeAmount : std::nullopt;
        const Decimal fee = dec(feeText);
        const Decimal min = _chainNetwork ? dec(_chainNetwork->network.withdrawMinAmount) : Decimal();
        _minWithdrawAmount = std::max(min, fee);
        _minWithdrawAmountStr = withdraw_form::floorFormat(_minWithdrawAmount, 18, false, false, QStringLiteral("0"));
        // Without the fee settings (a failed load included) the fee is 0 and the minimum the network's own.
        _withdrawFee = feeText.value_or(QStringLiteral("0"));
    }
    int precision = 8;
    if (_withdrawType != WithdrawType::internal && _chainNetwork && _chainNetwork->network.withdrawPrecision)
        precision = int(*_chainNetwork->network.withdrawPrecision);
    else if (_token && _token->maxPrecision)
        precision = int(*_token->maxPrecision);
    if (precision != _amountPrecision) {
        _amountPrecision = precision;
        // A lower precision cuts an amount already typed.
        const int dot = _amountText.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            QString cut = precision < 1 ? _amountText.left(dot) : _amountText.left(dot + 1 + precision);
            if (cut != _amountText) {
                _amountText = cut;
                _amount = StringDecimalExtension::toDecimalOrZero(cut);
                Q_EMIT inputFilled(QStringLiteral("amount"), cut);
            }
        }
    }
    recomputeArrival();
}

void WithdrawFormController::recomputeArrival()
{
    const Decimal fee = StringDecimalExtension::toDecimalOrZero(_withdrawFee);
    if (_amount <= fee)
        _arrivalAmount = QStringLiteral("0");
    else
        _arrivalAmount = withdraw_form::floorFormat(_amount - fee, _amountPrecision, true, false, QStringLiteral("0"));
}

void WithdrawFormController::recomputeAvailableText()
{
    const int places = _token && _token->maxPrecision ? int(*_token->maxPrecision) : 8;
    _availableLimitStr = withdraw_form::floorFormat(_availableAmount, places, true, true, QStringLiteral("0.00"));
}

void WithdrawFormController::recomputeEnabled()
{
    bool enabled = true;
    if (_showSecurityTip || _amount < _minWithdrawAmount || _amount > _availableAmount)
        enabled = false;
    else if (_withdrawLimit && _withdrawLimit->remainAmount && !_withdrawLimit->remainAmount->isEmpty()
             && usdtValue() > StringDecimalExtension::toDecimalOrZero(*_withdrawLimit->remainAmount))
        enabled = false;
    else if (_withdrawType == WithdrawType::chain)
        enabled = !_chainAddress.isEmpty() && _chainNetwork && _amount.isPositive();
    else
        enabled = !_internalAccount.isEmpty() && _amount.isPositive();
    _withdrawEnabled = enabled;
}

// ---- loads -------------------------------------------------------------------------------------

QCoro::Task<> WithdrawFormController::getTokenRelatedInfo(TokenModel token)
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run(updateAvailableAndLimit());
    if (!_networkFeeRates)
        co_await loadFeeRates();
    if (!*alive)
        co_return;
    const QList<TokenRelationNetwork> networks = co_await TokenRepository::getTokenRelationNetworkList(token.id.value_or(0));
    if (!*alive || !_token || _token->id != token.id)
        co_return;
    QList<WithdrawNetwork> list;
    for (const TokenRelationNetwork& n : networks)
        list.append(WithdrawNetwork{n, std::nullopt});
    _relationNetworkList = list;
    attachChainFees();
    applyMatchRule();
    recomputeEnabled();
    emitChanged();
}

QCoro::Task<> WithdrawFormController::loadFeeRates()
{
    std::shared_ptr<bool> alive = _alive;
    const auto rates = co_await WithdrawRepository::getCurrencyNetworkFeeRate();
    if (!*alive)
        co_return;
    _feeRatesFailed = !rates.has_value();
    if (rates && !rates->isEmpty())
        _networkFeeRates = rates;
}

void WithdrawFormController::attachChainFees()
{
    if (!_relationNetworkList || !_networkFeeRates || !_token)
        return;
    for (const CurrencyNetworkFeeRate& rate : *_networkFeeRates) {
        if (rate.currency != _token->currency)
            continue;
        if (!rate.chains || rate.chains->isEmpty())
            return;
        for (WithdrawNetwork& n : *_relationNetworkList) {
            n.chainFee.reset();
            for (const ChainFee& fee : *rate.chains)
                if (fee.chain == n.network.chain) {
                    n.chainFee = fee;
                    break;
                }
        }
        break;
    }
    // The chosen network takes the fee of its chain too.
    if (_chainNetwork) {
        for (const WithdrawNetwork& n : *_relationNetworkList)
            if (token_network::same(n.network, _chainNetwork->network)) {
                _chainNetwork = n;
                break;
            }
    }
    recomputeAmountRelated();
}

QCoro::Task<> WithdrawFormController::retryNetworkFeeIfNeeded()
{
    if (!_feeRatesFailed)
        co_return;
    std::shared_ptr<bool> alive = _alive;
    co_await loadFeeRates();
    if (!*alive)
        co_return;
    attachChainFees();
    recomputeAmountRelated();
    recomputeEnabled();
    emitChanged();
}

QCoro::Task<> WithdrawFormController::updateAvailableAndLimit()
{
    if (!_token)
        co_return;
    std::shared_ptr<bool> alive = _alive;
    const TokenModel token = *_token;
    Loading::show();
    const auto asset = co_await AssetRepository::instance().getSpotAsset(token.currency.value_or(QString()));
    if (*alive && _token && _token->id == token.id) {
        _availableAmount = asset ? dec(asset->availableAmount) : Decimal();
        recomputeAvailableText();
        recomputeEnabled();
        emitChanged();
    }
    if (*alive && token.id) {
        const auto limit = co_await WithdrawRepository::getWithdrawLimit(*token.id);
        if (*alive && _token && _token->id == token.id) {
            _withdrawLimit = limit;
            recomputeEnabled();
            emitChanged();
        }
    }
    Loading::dismiss();
}

QCoro::Task<> WithdrawFormController::initSecurityTip()
{
    std::shared_ptr<bool> alive = _alive;
    _showSecurityTip = false;
    _riskRule.reset();
    _bannedHours = 24;
    const auto answer = co_await RiskRepository::getWithdrawRiskReason();
    if (!*alive || !answer || !answer->banned)
        co_return;
    // In the second generation a lock on the authenticator alone does not stop a withdrawal.
    if (_v2 && withdraw_form::leadingRiskCode(answer->riskRule) == QLatin1String("GA"))
        co_return;
    _showSecurityTip = true;
    _riskRule = answer->riskRule;
    _bannedHours = answer->bannedHours;
    recomputeEnabled();
    emitChanged();
}

QCoro::Task<> WithdrawFormController::refreshBiometricWithdrawOption()
{
    std::shared_ptr<bool> alive = _alive;
    bool available = false;
    try {
        if (co_await PasskeyService::instance().isPasskeySupported())
            available = !(co_await PasskeyService::instance().getPasskeys()).isEmpty();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("withdraw: passkey check failed: ") + QString::fromUtf8(e.what()));
        available = false;
    }
    if (!*alive)
        co_return;
    _biometricAvailable = available;
    if (!available && _method == WithdrawVerificationMethod::biometric)
        _method = WithdrawVerificationMethod::regular;
    emitChanged();
}

QCoro::Task<> WithdrawFormController::getFaCheckItemData()
{
    std::shared_ptr<bool> alive = _alive;
    FaCheckItemOptions o;
    o.amount = QStringLiteral("0");
    const auto item = co_await UserFaRepository::shared().getFaCheckItemResp(QString(), FaBizType::withdraw, QString(), o);
    if (!*alive)
        co_return;
    _faCheckItem = item;
    if (!item || !item->params)
        co_return;
    const QJsonValue primary = item->params->value(QLatin1String("withdrawPrimaryAmount"));
    const QJsonValue advanced = item->params->value(QLatin1String("withdrawAdvancedAmount"));
    if ((!primary.isUndefined() && !primary.isNull() && !primary.isString())
        || (!advanced.isUndefined() && !advanced.isNull() && !advanced.isString())) {
        logger.w(QStringLiteral("withdraw: tier bounds are not texts; the defaults stay"));
        co_return;
    }
    bool ok = false;
    const int p = primary.toString().toInt(&ok);
    if (ok)
        _withdrawPrimaryAmount = p;
    const int a = advanced.toString().toInt(&ok);
    if (ok)
        _withdrawAdvancedAmount = a;
    emitChanged();
}

QCoro::Task<> WithdrawFormController::getUserFaList()
{
    std::shared_ptr<bool> alive = _alive;
    UserService* user = userService();
    if (!user)
        co_return;
    const auto answer = co_await UserFaRepository::shared().getUser2FaConfig(user->getAccountId());
    if (!*alive || !answer || !answer->data)
        co_return;
    _userFaList = *answer->data;
    emitChanged();
}

// ---- address book ------------------------------------------------------------------------------

QCoro::Task<> WithdrawFormController::setWithdrawAddress(WithdrawAddress entry)
{
    std::shared_ptr<bool> alive = _alive;
    QPointer<WithdrawFormController> self(this);
    if (_withdrawAddress != entry && _v2)
        _method = WithdrawVerificationMethod::regular;
    _withdrawAddress = entry;
    const bool chain = entry.withdrawType == 0;
    if (chain != (_withdrawType == WithdrawType::chain))
        changeWithdrawType(chain ? WithdrawType::chain : WithdrawType::internal);
    if (!chain) {
        changeInternalAccountType(internal_account_type::fromCode(entry.accountType));
        setInternalAccount(entry.address.value_or(QString()));
        if (entry.accountType == 2) {
            UserService* user = userService();
            setCountryCode(entry.countryCode ? *entry.countryCode
                                             : (user ? user->userInfo().countryCode().value_or(QString()) : QString()));
        }
        emitChanged();
        co_return;
    }
    if (entry.currencyId && (!_token || _token->id != entry.currencyId)) {
        CurrencyService* currency = CurrencyService::find();
        while (currency && currency->tokenList().isEmpty()) {
            co_await qCoro(currency, &CurrencyService::tokenListChanged);
            if (!*alive)
                co_return;
        }
        if (currency) {
            for (const TokenModel& t : currency->tokenList())
                if (t.id == entry.currencyId) {
                    changeToken(t);
                    break;
                }
        }
    }
    setChainAddressNow(entry.address.value_or(QString()));
    while (!_relationNetworkList) {
        co_await qCoro(this, &WithdrawFormController::changed);
        if (!*alive || !self)
            co_return;
    }
    for (const WithdrawNetwork& n : *_relationNetworkList)
        if (n.network.chainId == entry.chainId) {
            setChainNetwork(n);
            break;
        }
    // The network choice empties the memo: the entry's memo comes last.
    setMemoNow(entry.memo.value_or(QString()));
    emitChanged();
}

// ---- the order ---------------------------------------------------------------------------------

WithdrawOrder WithdrawFormController::currentOrder() const
{
    WithdrawOrder o;
    o.type = _withdrawType;
    o.tokenId = _token ? _token->id : std::nullopt;
    const bool chain = _withdrawType == WithdrawType::chain;
    o.networkId = chain && _chainNetwork ? _chainNetwork->network.id : std::nullopt;
    o.address = chain ? _chainAddress : _internalAccount;
    o.memo = chain && memoNeeded() ? _memo : QString();
    o.accountType = _internalAccountType;
    o.countryCode = !chain && _internalAccountType == InternalWithdrawAccountType::phoneNumber ? _countryCode : std::nullopt;
    o.amountText = _amountText;
    o.fee = chain ? _withdrawFee : QStringLiteral("0");
    o.arrival = _arrivalAmount;
    if (_withdrawAddress && _withdrawAddress->id) {
        const WithdrawAddress& e = *_withdrawAddress;
        bool whole = false;
        const qint64 id = e.id->toLongLong(&whole);
        bool matches = false;
        if (chain && e.withdrawType == 0)
            matches = _token && e.currencyId == _token->id && e.address.value_or(QString()) == _chainAddress && _chainNetwork
                      && e.chainId == _chainNetwork->network.chainId && e.memo.value_or(QString()) == _memo;
        else if (_withdrawType == WithdrawType::internal && e.withdrawType != 0)
            matches = internal_account_type::fromCode(e.accountType) == _internalAccountType
                      && e.address.value_or(QString()) == _internalAccount
                      && (e.accountType != 2 || e.countryCode == _countryCode);
        if (matches && whole)
            o.addressId = id;
    }
    return o;
}

WithdrawRequest WithdrawFormController::requestOf(const WithdrawOrder& order, const std::optional<QString>& faResultId) const
{
    const bool chain = order.type == WithdrawType::chain;
    WithdrawRequest r;
    r.id = chain ? order.networkId : std::nullopt;
    r.currencyId = order.tokenId;
    r.countryCode = order.countryCode;
    r.addressId = order.addressId;
    r.address = order.address;
    if (chain && memoNeeded())
        r.memo = order.memo;
    QString amount = order.amountText;
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    // Never more decimals than the network takes.
    const int dot = amount.indexOf(QLatin1Char('.'));
    if (dot >= 0 && amount.size() - dot - 1 > _amountPrecision)
        amount = _amountPrecision < 1 ? amount.left(dot) : amount.left(dot + 1 + _amountPrecision);
    r.amount = amount;
    r.type = chain ? 0 : 1;
    r.faResultId = faResultId;
    r.transactionType = chain ? QStringLiteral("CHAIN_TRANSFER") : QStringLiteral("INTERNAL_TRANSFER");
    return r;
}

QString WithdrawFormController::orderRefusal(const WithdrawOrder& order) const
{
    const Decimal amount = StringDecimalExtension::toDecimalOrZero(order.amountText);
    if (!amount.isPositive() || amount < _minWithdrawAmount)
        return QStringLiteral("withdraw_less_than_minimum_amount_tip");
    if (amount > _availableAmount)
        return QStringLiteral("insufficient_available_balance");
    if (_withdrawLimit && _withdrawLimit->remainAmount && !_withdrawLimit->remainAmount->isEmpty()
        && usdtValue() > StringDecimalExtension::toDecimalOrZero(*_withdrawLimit->remainAmount))
        return QStringLiteral("withdraw_insufficient_remain_limit_tip");
    if (order.type == WithdrawType::chain && !order.networkId)
        return QStringLiteral("withdraw_select_network");
    return {};
}

QCoro::Task<WithdrawSubmitResult> WithdrawFormController::submitWithdrawRequest(std::optional<QString> faResultId)
{
    WithdrawSubmitResult result;
    const WithdrawOrder order = _frozen ? *_frozen : currentOrder();
    if (currentOrder() != order) {
        // A late answer (a match that moved the network, a precision that cut the amount) changed the form.
        result.orderChanged = true;
        CommonSnackBar::showWarn(lt("withdraw_order_changed_tip"));
        co_return result;
    }
    const QString refusal = orderRefusal(order);
    if (!refusal.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(refusal));
        co_return result;
    }
    try {
        const WithdrawSend sent = co_await WithdrawRepository::send(requestOf(order, faResultId));
        result.response = sent.response;
        result.outcomeUnknown = sent.outcomeUnknown;
        result.success = sent.response && sent.response->code == 0;
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: submit failed: ") + QString::fromUtf8(e.what()));
        result = WithdrawSubmitResult{};
    }
    co_return result;
}

QCoro::Task<WithdrawSubmitResult> WithdrawFormController::handleWithdraw(QString emailCode, QString mobileCode,
                                                                        QString googleCode, QString faCheckId)
{
    Loading::show(LoadingMaskType::clear);
    WithdrawSubmitResult result;
    try {
        User2faVerifyReq req;
        req.faCheckId = faCheckId;
        req.faBizType = faBizTypeCode(FaBizType::withdraw);
        req.emailCode = emailCode;
        req.mobileCode = mobileCode;
        req.googleCode = googleCode;
        const auto proof = co_await UserFaRepository::shared().getFaResult(req);
        if (proof && proof->faResultId && !proof->faResultId->isEmpty())
            result = co_await submitWithdrawRequest(proof->faResultId);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("Handle withdraw fail:") + QString::fromUtf8(e.what()));
        result = WithdrawSubmitResult{};
    }
    Loading::dismiss();
    co_return result;
}

QString WithdrawFormController::regularWithdrawFailReason(const WithdrawSubmitResult& result)
{
    if (result.success)
        return {};
    const std::optional<QString> msg = result.response ? result.response->errorMsg() : std::nullopt;
    if (msg && !msg->isEmpty())
        return msg->left(200);
    return QStringLiteral("withdraw_verify_failed");
}

QString WithdrawFormController::withdrawOrderIdFromApiResponse(const std::optional<ApiResponse>& response)
{
    if (!response || !response->data.isObject())
        return {};
    const QJsonObject data = response->data.toObject();
    for (const char* key : {"withdrawOrderId", "orderId", "withdrawId", "id"}) {
        const QJsonValue v = data.value(QLatin1String(key));
        const QString text = v.isString() ? v.toString() : v.isDouble() ? withdraw_json::decimalText(v).value_or(QString()) : QString();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

void WithdrawFormController::logWithdrawDualVerification(const QString& failReason, const QString& verifyResult,
                                                         const QString& orderId)
{
    UserService* user = userService();
    const QString userId = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    const QString now = QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs(), Qt::UTC).toString(Qt::ISODateWithMs);
    AnalyticsService::instance().logEvent(QStringLiteral("withdraw_dual_verification"),
                                          {{"user_id", userId},
                                           {"withdraw_order_id", orderId},
                                           {"verify_path", "regular"},
                                           {"verify_result", verifyResult},
                                           {"fail_reason", failReason.left(200)},
                                           {"created_at", now}});
}

QCoro::Task<std::optional<QString>> WithdrawFormController::ensureWithdrawPasskeyGate()
{
    if (!shouldShowWithdrawVerificationSection())
        co_return QString();
    if (_method != WithdrawVerificationMethod::biometric || !_biometricAvailable)
        co_return std::nullopt;
    std::shared_ptr<bool> alive = _alive;
    try {
        co_await Clock::instance().delay(400);
        UserService* user = userService();
        const QString userName = user ? user->userInfo().userName().value_or(QString()) : QString();
        if (!*alive || userName.isEmpty())
            co_return std::nullopt;
        std::optional<QString> credential;
        if (passkeySource())
            credential = co_await passkeySource()(userName);
        else
            credential = co_await PasskeyService::instance().getPasskeyCredentialString(userName);
        if (!*alive || !credential || credential->isEmpty())
            co_return std::nullopt;
        FaCheckItemOptions o;
        o.amount = _amountText;
        o.usePasskey = true;
        const auto item = co_await UserFaRepository::shared().getFaCheckItemResp(userName, FaBizType::withdraw, QString(), o);
        if (!*alive || !item)
            co_return std::nullopt;
        User2faVerifyReq req;
        req.faCheckId = item->faCheckId.value_or(QString());
        req.faBizType = faBizTypeCode(FaBizType::withdraw);
        req.userName = userName;
        req.credential = credential;
        Loading::show();
        const auto proof = co_await UserFaRepository::shared().getFaResult(req);
        Loading::dismiss();
        if (!proof)
            co_return std::nullopt;
        co_return proof->faResultId;
    } catch (const std::exception& e) {
        Loading::dismiss();
        logger.e(QStringLiteral("withdraw: passkey gate failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

// ---- the road ----------------------------------------------------------------------------------

void WithdrawFormController::withdraw()
{
    if (_submit.busy())
        return;
    AppErrorZone::run(handleWithdrawTap());
}

QCoro::Task<bool> WithdrawFormController::gateMidTier(const Decimal& usdt)
{
    co_return co_await gateTier(usdt, withdraw_form::BindPrompt::midTier);
}

QCoro::Task<bool> WithdrawFormController::gateLargeTier(const Decimal& usdt)
{
    co_return co_await gateTier(usdt, withdraw_form::BindPrompt::largeTier);
}

QCoro::Task<bool> WithdrawFormController::gateTier(Decimal usdt, withdraw_form::BindPrompt tier)
{
    if (!_v2 || _method != WithdrawVerificationMethod::regular)
        co_return false;
    const auto prompt = withdraw_form::bindPromptFor(usdt, _withdrawPrimaryAmount, _withdrawAdvancedAmount, faBound("GA"),
                                                     faBound("EMAIL"), isPhoneOnlyRegisteredUser());
    if (prompt != tier)
        co_return false;
    BottomDialogOptions o;
    o.enableDrag = false;
    o.isScrollControlled = true;
    const RoutePage bind{kBindSheet, {}};
    const QVariant answer = co_await showBottomDialog(bind, QString(), o);
    co_await applyBind2FaResult(answer);
    co_return true;
}

QCoro::Task<> WithdrawFormController::applyBind2FaResult(QVariant result)
{
    const QString answer = result.toString();
    std::shared_ptr<bool> alive = _alive;
    if (answer == QLatin1String("bind_now")) {
        Get::remove<SecurityGASecretKeyController>();
        Get::put(new SecurityGASecretKeyController());
        const QVariantMap args{{"isUpdateBind", false}, {"gaFaBizType", "BIND"}, {"fromWithdraw", true}};
        // The withdrawal does not go on by itself: the next tap sees the new bindings.
        AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            co_await Navigation::to(QStringLiteral("/security/gaSecretKey"), a);
            co_await AuthorizeController::instance().getCurrentUserInfo(true);
            if (*alive)
                co_await self->getUserFaList();
        }(args, this, alive));
    } else if (answer == QLatin1String("how_to_bind")) {
        const QVariantMap args{{"url", SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/twoFactorAuth/instructions"))},
                               {"title", lt("how_to_complete_2fa_binding")}};
        AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            co_await Navigation::to(QStringLiteral("/webView"), a);
            co_await AuthorizeController::instance().getCurrentUserInfo(true);
            if (*alive)
                co_await self->getUserFaList();
        }(args, this, alive));
    }
    co_return;
}

QCoro::Task<bool> WithdrawFormController::showConfirmSheet()
{
    BottomDialogOptions o;
    o.enableDrag = false;
    RoutePage page{kConfirmSheet, {{"controller", QVariant::fromValue(static_cast<QObject*>(this))}}};
    const QVariant answer = co_await showBottomDialog(page, lt("withdraw_confirm_order"), o);
    co_return answer.toBool();
}

void WithdrawFormController::ensureVerificationControllers()
{
    if (!Get::isRegistered<CaptchaController>())
        Get::put(new CaptchaController());
    SecurityVerificationController* verify = Get::tryFind<SecurityVerificationController>();
    if (!verify)
        verify = Get::put(new SecurityVerificationController());
    verify->setAmount(_amountText);
}

QCoro::Task<> WithdrawFormController::handleWithdrawTap()
{
    std::shared_ptr<bool> alive = _alive;
    QPointer<WithdrawFormController> self(this);
    // Held from the tap until the verification page closes: the form beneath cannot start a second road.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    // What the inputs show is what is confirmed: pending edits first, then the match of that address.
    flushPendingInputs();
    co_await retryNetworkFeeIfNeeded();
    while (*alive && _withdrawType == WithdrawType::chain && _matchInFlight && *_matchInFlight == _chainAddress)
        co_await qCoro(this, &WithdrawFormController::matchSettled);
    if (!*alive || !self)
        co_return;
    const auto stop = [&hold]() { hold.release(); };
    if (!_withdrawEnabled) {
        stop();
        co_return;
    }
    const Decimal usdt = usdtValue();
    if (co_await gateMidTier(usdt) || !*alive || co_await gateLargeTier(usdt) || !*alive) {
        stop();
        co_return;
    }
    const WithdrawOrder shown = currentOrder();
    const bool confirmed = co_await showConfirmSheet();
    if (!*alive)
        co_return;
    if (!confirmed) {
        stop();
        co_return;
    }
    if (currentOrder() != shown) {
        CommonSnackBar::showWarn(lt("withdraw_order_changed_tip"));
        stop();
        co_return;
    }
    _frozen = shown;
    if (_v2 && _method == WithdrawVerificationMethod::biometric) {
        const RoutePage passkey{kPasskeyPage, {}};
        const QVariant answer = co_await Router::instance().to(passkey, QString());
        if (!*alive)
            co_return;
        const QString proof = answer.typeId() == QMetaType::QString ? answer.toString() : QString();
        if (!proof.isEmpty() && proof != QLatin1String("switch_to_regular")) {
            Loading::show(LoadingMaskType::clear);
            const WithdrawSubmitResult result = co_await submitWithdrawRequest(proof);
            Loading::dismiss();
            if (!*alive)
                co_return;
            co_await finishSubmission(result, false);
            stop();
            co_return;
        }
        selectWithdrawVerificationMethod(WithdrawVerificationMethod::regular);
        if (co_await gateMidTier(usdt) || !*alive || co_await gateLargeTier(usdt) || !*alive) {
            stop();
            co_return;
        }
    }
    ensureVerificationControllers();
    // Held until the verification page closes: the form beneath cannot start a second road.
    co_await Navigation::to(_v2 ? QStringLiteral("/withdraw/verification_v2") : QStringLiteral("/withdraw/verification"));
    stop();
}

QCoro::Task<> WithdrawFormController::openRecordsAfterUnknownOutcome()
{
    CommonSnackBar::showInfo(submit_failure::outcomeUnknownText());
    try {
        RouteParameters params;
        params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
        const Router::Predicate until = [](const RouteInfo& r) { return !isWithdrawRoute(r); };
        co_await Router::instance().offNamedUntil(QStringLiteral("/asset/fundRecord"), until, QVariant(), params);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: records not opened: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> WithdrawFormController::finishSubmission(WithdrawSubmitResult result, bool fromVerificationPage)
{
    WithdrawResult page;
    page.amount = _arrivalAmount;
    page.currencyName = displayName();
    if (!_v2)
        page.withdrawType = _withdrawType;
    if (result.orderChanged) {
        _frozen.reset();
        if (fromVerificationPage)
            Router::instance().back();
        co_return;
    }
    if (result.outcomeUnknown) {
        _frozen.reset();
        // No answer is not a failure: the withdrawal may be under way, so the road ends as after a success.
        AppErrorZone::run(openRecordsAfterUnknownOutcome());
        co_return;
    }
    if (result.success) {
        logger.d(QStringLiteral(">>>>>>>>>>>>>>>>>>> withdraw success <<<<<<<<<<<<<<<<<<<<<"));
        page.isSuccess = true;
        _frozen.reset();
        AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
            try {
                const Router::Predicate until = [](const RouteInfo& r) { return !isWithdrawRoute(r); };
                co_await Router::instance().offNamedUntil(QStringLiteral("/withdraw/result"), until, args);
            } catch (const std::exception& e) {
                logger.e(QStringLiteral("withdraw: result not opened: ") + QString::fromUtf8(e.what()));
            }
        }(page.toVariant()));
        co_return;
    }
    logger.d(QStringLiteral(">>>>>>>>>>>>>>>>>>> withdraw error <<<<<<<<<<<<<<<<<<<<<"));
    if (!result.response)
        co_return;
    page.isSuccess = false;
    page.errorMessage = result.response->errorMsg();
    _frozen.reset();
    const QVariantMap args = page.toVariant();
    AppErrorZone::run([](QVariantMap a, bool replace) -> QCoro::Task<> {
        try {
            if (replace)
                co_await Router::instance().offNamed(QStringLiteral("/withdraw/result"), a);
            else
                co_await Router::instance().toNamed(QStringLiteral("/withdraw/result"), a);
        } catch (const std::exception& e) {
            logger.e(QStringLiteral("withdraw: result not opened: ") + QString::fromUtf8(e.what()));
        }
    }(args, fromVerificationPage));
}

QVariantList WithdrawFormController::confirmRows() const
{
    const QString unit = displayName();
    QString amount = _amountText;
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    const auto row = [](const QString& label, const QString& number, const QString& value) {
        return QVariantMap{{"label", label}, {"number", number}, {"value", value}};
    };
    QVariantList rows;
    if (_withdrawType == WithdrawType::chain) {
        rows << row(lt("withdraw_type"), {}, lt("withdraw_type_chain"))
             << row(lt("transfer_network"), {}, networkName()) << row(lt("withdraw_address"), {}, _chainAddress);
        if (!_memo.isEmpty())
            rows << row(QStringLiteral("Tag"), {}, _memo);
        rows << row(lt("transfer_amount"), amount, unit) << row(lt("fee"), _withdrawFee, unit)
             << row(lt("withdraw_received_quantity"), _arrivalAmount, unit);
    } else {
        const QString account = _internalAccountType == InternalWithdrawAccountType::phoneNumber
                                    ? QStringLiteral("+") + _countryCode.value_or(QStringLiteral("--")) + QLatin1Char(' ') + _internalAccount
                                    : _internalAccount;
        rows << row(lt("withdraw_type"), {}, lt("withdraw_type_internal"))
             << row(lt("withdraw_transfer_method"), {}, internalAccountTypeName())
             << row(lt("withdraw_account_number"), {}, account) << row(lt("transfer_amount"), amount, unit)
             << row(lt("withdraw_received_quantity"), _arrivalAmount, unit);
    }
    return rows;
}

// ---- taps that leave the form ------------------------------------------------------------------

void WithdrawFormController::openHelp()
{
    std::shared_ptr<bool> alive = _alive;
    const bool v2 = _v2;
    AppErrorZone::run([](std::shared_ptr<bool> alive, bool v2) -> QCoro::Task<> {
        const QString url = co_await H5Path::depositWithdrawHelpUrl();
        if (v2 && !*alive)
            co_return;
        QVariantMap args;
        args.insert(QStringLiteral("title"), lt("help_center"));
        args.insert(QStringLiteral("url"), url);
        co_await Navigation::to(QStringLiteral("/webView"), args);
    }(alive, v2));
}

void WithdrawFormController::openLearnMore()
{
    openHelp();
}

void WithdrawFormController::openRecords()
{
    AppErrorZone::run([]() -> QCoro::Task<> {
        RouteParameters params;
        params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
        co_await Navigation::to(QStringLiteral("/asset/fundRecord"), QVariant(), params);
    }());
}

void WithdrawFormController::openTwoFactorHelp()
{
    const QVariantMap args{{"url", SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/twoFactorAuth/instructions"))},
                           {"title", lt("how_to_complete_2fa_binding")}};
    AppErrorZone::run([](QVariantMap a) -> QCoro::Task<> { co_await Navigation::to(QStringLiteral("/webView"), a); }(args));
}

void WithdrawFormController::openNetworkPicker()
{
    std::shared_ptr<bool> alive = _alive;
    const QVariantMap props{{"controllerType", _v2 ? QStringLiteral("WithdrawControllerV2") : QStringLiteral("WithdrawController")},
                            {"logo", _token ? _token->logo.value_or(QString()) : QString()},
                            {"allowUnavailable", false}};
    AppErrorZone::run([](QVariantMap p, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const RoutePage picker{kNetworkPage, p};
        const QVariant chosen = co_await Router::instance().to(picker, QString());
        if (!*alive || chosen.typeId() != QMetaType::QVariantMap || !self->_relationNetworkList)
            co_return;
        const QVariantMap m = chosen.toMap();
        for (const WithdrawNetwork& n : *self->_relationNetworkList)
            if (n.network.chainId && QVariant(*n.network.chainId) == m.value(QStringLiteral("chainId"))) {
                self->pickNetwork(n);
                break;
            }
    }(props, this, alive));
}

void WithdrawFormController::openAddressBook(bool internal)
{
    std::shared_ptr<bool> alive = _alive;
    QVariantMap args{{"type", internal ? QStringLiteral("internal") : QStringLiteral("chain")}};
    if (!internal && _token)
        args.insert(QStringLiteral("currency"), tokenMap());
    AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QVariant chosen = co_await Navigation::to(QStringLiteral("/withdraw/addressBook"), a);
        if (!*alive || chosen.typeId() != QMetaType::QVariantMap)
            co_return;
        const WithdrawAddress entry = WithdrawAddress::fromJson(QJsonObject::fromVariantMap(chosen.toMap()));
        // The page's index holders: the kind of the entry, and the inputs emptied when it changes.
        if (entry.withdrawType == 1) {
            const qint64 index = entry.accountType.value_or(0) % 3;
            const auto kind = index == 1 ? InternalWithdrawAccountType::email
                              : index == 2 ? InternalWithdrawAccountType::phoneNumber
                                           : InternalWithdrawAccountType::uid;
            if (self->changeInternalAccountType(kind)) {
                for (int i = 0; i < 3; ++i)
                    self->_inputTexts[i].clear();
                for (const char* f : {"uid", "email", "phone"})
                    Q_EMIT self->inputFilled(QString::fromLatin1(f), QString());
                self->setInternalAccount(QString());
            }
        }
        co_await self->setWithdrawAddress(entry);
        if (!*alive)
            co_return;
        if (entry.withdrawType != 0) {
            const char* field = self->_internalAccountType == InternalWithdrawAccountType::email       ? "email"
                                : self->_internalAccountType == InternalWithdrawAccountType::phoneNumber ? "phone"
                                                                                                        : "uid";
            Q_EMIT self->inputFilled(QString::fromLatin1(field), entry.address.value_or(QString()));
        }
    }(args, this, alive));
}

void WithdrawFormController::openCountryPicker()
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        QVariantMap args;
        args.insert(QStringLiteral("showCountryCode"), true);
        const QVariant chosen = co_await Navigation::to(QStringLiteral("/register/selectCountry"), args);
        if (!*alive || chosen.metaType() != QMetaType::fromType<CountryInfo>())
            co_return;
        const CountryInfo country = chosen.value<CountryInfo>();
        if (country.code)
            self->setCountryCode(*country.code);
    }(this, alive));
}

void WithdrawFormController::openAccountTypeSheet()
{
    RoutePage page{kAccountSheet, {{"controller", QVariant::fromValue(static_cast<QObject*>(this))}}};
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
        co_await showBottomDialog(p, lt("shou_account_type"));
    }(page));
}

void WithdrawFormController::showMemoTip()
{
    OkDialogOptions o;
    o.title = QStringLiteral("Tag");
    o.content = lt("tag_tips");
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

void WithdrawFormController::showInternalAddressTip()
{
    OkDialogOptions o;
    o.title = lt("tips");
    o.content = lt("withdraw_address_is_internal_tip");
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

QVariantMap WithdrawFormController::learnMoreParts(const QString& warning, const QString& phrase)
{
    // The phrase is matched as written (not as a pattern); its closing full stop is optional.
    QString literal = phrase;
    if (literal.endsWith(QLatin1Char('.')))
        literal.chop(1);
    const int at = literal.isEmpty() ? -1 : warning.lastIndexOf(literal);
    if (at < 0)
        return {{"before", warning}, {"link", QString()}, {"after", QString()}};
    int end = at + literal.size();
    if (end < warning.size() && warning.at(end) == QLatin1Char('.'))
        ++end;
    return {{"before", warning.left(at)}, {"link", warning.mid(at, end - at)}, {"after", warning.mid(end)}};
}

QVariantMap WithdrawFormController::scamWarning() const
{
    return learnMoreParts(lt("withdraw_page_tips"), lt("learn_more"));
}

withdraw_form::BindPrompt withdraw_form::bindPromptFor(const Decimal& usdt, int primaryAmount, int advancedAmount, bool gaBound,
                                                       bool emailBound, bool phoneOnly)
{
    if (phoneOnly || gaBound)
        return BindPrompt::none;
    if (usdt > Decimal(primaryAmount) && usdt <= Decimal(advancedAmount))
        return BindPrompt::midTier;
    if (usdt > Decimal(advancedAmount) && emailBound)
        return BindPrompt::largeTier;
    return BindPrompt::none;
}

bool withdraw_form::isPhoneOnly(bool emailBound, bool mobileBound, const QString& email, const std::optional<QString>& mobile)
{
    if (emailBound)
        return false;
    if (mobileBound)
        return true;
    return email.trimmed().isEmpty() && mobile && !mobile->trimmed().isEmpty();
}
