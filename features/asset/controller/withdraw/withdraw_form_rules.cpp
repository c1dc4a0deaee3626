// The form's rules and loads: the address match, the address and receiver checks, the amount
// figures, the fee settings, balance and limit, the security tips and the address-book entry.
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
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
#include "features/asset/utils/amount_value.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QPointer>

#include "features/asset/controller/withdraw/withdraw_form_internal.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QPointer>

using namespace withdraw_form_internal;

// ---- rules -------------------------------------------------------------------------------------

void WithdrawFormController::onAddressOrTokenChanged()
{
    // In the second generation a method chosen for the earlier address or token does not carry
    // over: the form falls back to regular verification.
    if (_v2)
        _method = WithdrawVerificationMethod::regular;
    // The lookup for the previous pair is cancelled first. The new token must sit in
    // _matchAddressToken before the task starts, because getMatchAddressNetwork reads the member
    // and gets no token as a parameter.
    if (_matchAddressToken) {
        _matchAddressToken->cancel();
        _matchAddressToken.reset();
    }
    if (!_chainAddress.isEmpty() && _token && _token->id) {
        _matchAddressToken = CancelToken::create();
        // Names the address whose lookup is running, until the answer for that same address and
        // token arrives or the inputs are emptied.
        _matchInFlight = _chainAddress;
        AppErrorZone::run(getMatchAddressNetwork(*_token->id, _chainAddress));
    } else {
        // Without an address or a token id there is nothing to match. The old answer goes, and
        // matchSettled is still sent, so a listener gets its signal on this path too.
        _matchInFlight.reset();
        _addressMatchNetworkList.reset();
        Q_EMIT matchSettled();
    }
}

// Fetches the networks that fit the address and stores them if the question is still current. The
// token id and address come in by value, which lets the answer be compared with what the form
// holds by then.
QCoro::Task<> WithdrawFormController::getMatchAddressNetwork(qint64 tokenId, QString address)
{
    // The shared flag is copied into the coroutine because the controller may be destroyed during
    // the wait; after that not even a member may be read to find out.
    std::shared_ptr<bool> alive = _alive;
    const auto result = co_await WithdrawRepository::getMatchWithdrawAddressNetwork(tokenId, address, _matchAddressToken);
    if (!*alive)
        co_return;
    // A late answer is dropped. If the address changes from A to B while A is being looked up, A's
    // answer ends here and the run started for B clears _matchInFlight.
    if (!_token || _token->id != tokenId || _chainAddress != address)
        co_return;
    _addressMatchNetworkList = result;
    _matchInFlight.reset();
    // The rule runs before the signals, so that listeners already see the corrected network.
    applyMatchRule();
    emitChanged();
    Q_EMIT matchSettled();
}

// Called when the match answer arrives and again when the network list arrives, since either may
// come last. Without choice.change the chosen network stays as it is.
void WithdrawFormController::applyMatchRule()
{
    const auto choice = withdraw_network_rules::applyMatch(_relationNetworkList, _addressMatchNetworkList, _chainNetwork);
    if (choice.change)
        setChainNetwork(choice.network);
}

// Starts the internal-address check for the current network, address and memo. An earlier check is
// cancelled even when the new inputs are incomplete and no new one follows.
void WithdrawFormController::startAddressTypeCheck()
{
    if (_checkAddressTypeToken) {
        _checkAddressTypeToken->cancel();
        _checkAddressTypeToken.reset();
    }
    if (_chainAddress.isEmpty() || !_chainNetwork || !_chainNetwork->network.id)
        return;
    _checkAddressTypeToken = CancelToken::create();
    AppErrorZone::run(checkChainAddressType(*_chainNetwork->network.id, _chainAddress, _memo));
}

// The answer belongs to the exact trio of network, address and memo. A memo edited during the wait
// is enough to drop it, even if the address is the same.
QCoro::Task<> WithdrawFormController::checkChainAddressType(qint64 networkId, QString address, QString memo)
{
    std::shared_ptr<bool> alive = _alive;
    const auto answer = co_await WithdrawRepository::checkWithdrawAddressInternalType(networkId, address, memo, _checkAddressTypeToken);
    if (!*alive || !_chainNetwork || _chainNetwork->network.id != networkId || _chainAddress != address || _memo != memo)
        co_return;
    _isInternalChainAddress = answer;
    emitChanged();
}

void WithdrawFormController::startReceiverCheck()
{
    // Each generation has its own debounce tag, so one form's pending check does not replace the
    // other's.
    const QString name = _v2 ? QStringLiteral("withdraw_v2_internal_user_exist") : QStringLiteral("withdraw_v1_internal_user_exist");
    // Cancelling comes before the empty test; otherwise a check queued for the earlier text would
    // still run after the field was cleared.
    TagDebouncer::instance().cancel(name);
    // An emptied field takes effect at once, without the delay: the found user id goes and the
    // button state follows.
    if (_internalAccount.isEmpty()) {
        _internalAccountUserId.reset();
        recomputeEnabled();
        return;
    }
    std::shared_ptr<bool> alive = _alive;
    const QString account = _internalAccount;
    // The country code goes along for phone numbers alone; other account types are looked up
    // without one.
    const std::optional<QString> code =
        _internalAccountType == InternalWithdrawAccountType::phoneNumber ? _countryCode : std::nullopt;
    // The callback can fire after the controller has gone, so it carries the flag. It also carries
    // the account and code as they were when the check was queued.
    TagDebouncer::instance().debounce(name, 400, [this, alive, account, code]() {
        if (*alive)
            AppErrorZone::run(checkInternalTransferUser(account, code));
    });
}

QCoro::Task<> WithdrawFormController::checkInternalTransferUser(QString account, std::optional<QString> countryCode)
{
    std::shared_ptr<bool> alive = _alive;
    const QString id = co_await UserRepository::checkUserExist(account, countryCode);
    // The text may have changed since the lookup began; an id found for the earlier account must
    // not be stored beside the new one.
    if (!*alive || _internalAccount != account)
        co_return;
    _internalAccountUserId = id;
    recomputeEnabled();
    emitChanged();
}

// Derives minimum, fee and precision from the withdrawal type, the network and the token, and then
// the arriving amount. Run it after a change to one of these, or the figures describe the earlier
// choice.
void WithdrawFormController::recomputeAmountRelated()
{
    if (_withdrawType == WithdrawType::internal) {
        _minWithdrawAmount = Decimal();
        _minWithdrawAmountStr = QStringLiteral("0");
        _withdrawFee = QStringLiteral("0");
    } else {
        const std::optional<QString> feeText =
            _chainNetwork && _chainNetwork->chainFee ? _chainNetwork->chainFee->withdrawFeeAmount : std::nullopt;
        const Decimal fee = amountOrZero(feeText);
        const Decimal min = _chainNetwork ? amountOrZero(_chainNetwork->network.withdrawMinAmount) : Decimal();
        // The minimum is the larger of the network's own and the fee: a minimum of 10 with a fee
        // of 1 gives 10, a minimum of 5 with a fee of 8 gives 8.
        _minWithdrawAmount = std::max(min, fee);
        _minWithdrawAmountStr = withdraw_form::floorFormat(_minWithdrawAmount, 18, false, false, QStringLiteral("0"));
        // Without the fee settings (a failed load included) the fee is 0 and the minimum the network's own.
        _withdrawFee = feeText.value_or(QStringLiteral("0"));
    }
    // Outside internal transfers the network's precision comes first, then the token's, then 8. An
    // internal transfer skips the network even if one is still chosen.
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
            // With precision 2, "1.2345" has its dot at 1 and keeps left(4), "1.23". With
            // precision 0 the dot goes as well and "1" remains. A text that is already short
            // enough comes back unchanged.
            QString cut = precision < 1 ? _amountText.left(dot) : _amountText.left(dot + 1 + precision);
            if (cut != _amountText) {
                _amountText = cut;
                _amount = StringDecimalExtension::toDecimalOrZero(cut);
                // The input holds its own text, so it has to be told about the cut; otherwise it
                // would show digits that _amount no longer has.
                Q_EMIT inputFilled(QStringLiteral("amount"), cut);
            }
        }
    }
    // Comes last because it reads the fee and the precision set above.
    recomputeArrival();
}

// What the receiver gets is the amount less the fee: 10 with a fee of 1.5 leaves 8.5. An amount at
// or below the fee gives "0" and not a negative figure.
void WithdrawFormController::recomputeArrival()
{
    const Decimal fee = StringDecimalExtension::toDecimalOrZero(_withdrawFee);
    if (_amount <= fee)
        _arrivalAmount = QStringLiteral("0");
    else
        _arrivalAmount = withdraw_form::floorFormat(_amount - fee, _amountPrecision, true, false, QStringLiteral("0"));
}

// Builds the text for display alone; recomputeEnabled compares with _availableAmount, so the cut
// to the token's places does not affect the check.
void WithdrawFormController::recomputeAvailableText()
{
    const int places = _token && _token->maxPrecision ? int(*_token->maxPrecision) : 8;
    _availableLimitStr = withdraw_form::floorFormat(_availableAmount, places, true, true, QStringLiteral("0.00"));
}

// Decides whether the withdraw button works. Nothing here observes its inputs: code that changes
// the amount, balance, limit, tip, address or account has to call it again.
void WithdrawFormController::recomputeEnabled()
{
    bool enabled = true;
    // Both bounds are inclusive: with a minimum of 10 and 50 available, 10 and 50 pass while 9 and
    // 51 do not. The remaining limit is compared with the USDT value, and a missing or empty limit
    // blocks nothing. Internal transfers have a minimum of 0, so the isPositive tests below are
    // what stops a zero amount.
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
    // Runs beside this task and is not awaited, so a slow balance does not hold up the network
    // list.
    AppErrorZone::run(updateAvailableAndLimit());
    // Rates are not tied to a token, so a set that was loaded once serves later tokens too.
    if (!_networkFeeRates)
        co_await loadFeeRates();
    if (!*alive)
        co_return;
    const QList<TokenRelationNetwork> networks = co_await TokenRepository::getTokenRelationNetworkList(token.id.value_or(0));
    // Another token may have been chosen during the wait; its own load brings its list, and this
    // one must not overwrite it.
    if (!*alive || !_token || _token->id != token.id)
        co_return;
    QList<WithdrawNetwork> list;
    for (const TokenRelationNetwork& n : networks)
        list.append(WithdrawNetwork{n, std::nullopt});
    _relationNetworkList = list;
    // Entries start without a fee. Fees are attached before the match rule, so a network that the
    // rule picks from the list already carries its fee, and the button is judged last.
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
    // Only a missing answer counts as failed and opens the way for retryNetworkFeeIfNeeded. An
    // empty answer is not a failure, yet it is not stored either, so the next token load asks
    // again. Rates already held survive both cases.
    _feeRatesFailed = !rates.has_value();
    if (rates && !rates->isEmpty())
        _networkFeeRates = rates;
}

void WithdrawFormController::attachChainFees()
{
    // The list and the rates arrive separately. Until both are here and a token is chosen there is
    // nothing to join.
    if (!_relationNetworkList || !_networkFeeRates || !_token)
        return;
    withdraw_network_rules::attachChainFees(*_relationNetworkList, *_networkFeeRates, _token->currency);
    // The chosen network takes the fee of its chain too.
    if (_chainNetwork) {
        // _chainNetwork is a copy of a list entry, so a fee written into the list does not reach
        // it until the entry is copied again. A network that is not in the list stays as it was.
        for (const WithdrawNetwork& n : *_relationNetworkList)
            if (n.network == _chainNetwork->network) {
                _chainNetwork = n;
                break;
            }
    }
    recomputeAmountRelated();
}

// Does nothing unless the last rate load failed, so it can be called freely.
QCoro::Task<> WithdrawFormController::retryNetworkFeeIfNeeded()
{
    if (!_feeRatesFailed)
        co_return;
    std::shared_ptr<bool> alive = _alive;
    co_await loadFeeRates();
    if (!*alive)
        co_return;
    attachChainFees();
    // attachChainFees returns before its own recompute when the list, rates or token is missing,
    // so the figures are worked out here in either case.
    recomputeAmountRelated();
    recomputeEnabled();
    emitChanged();
}

QCoro::Task<> WithdrawFormController::updateAvailableAndLimit()
{
    if (!_token)
        co_return;
    std::shared_ptr<bool> alive = _alive;
    // A copy, because _token may be replaced or emptied during the two waits below, and the
    // answers must be compared with the token they were asked for.
    const TokenModel token = *_token;
    Loading::show();
    const auto asset = co_await AssetRepository::instance().getSpotAsset(token.currency.value_or(QString()));
    // The checks wrap the updates and do not return early: control has to reach Loading::dismiss
    // even when the token has changed or the controller has gone.
    if (*alive && _token && _token->id == token.id) {
        // No asset entry means a balance of 0, which then blocks a positive amount.
        _availableAmount = asset ? amountOrZero(asset->availableAmount) : Decimal();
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
    // An earlier tip is cleared before asking, with 24 hours as the starting value. If no answer
    // or no ban comes back, the form stays without a tip.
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
    // The tip by itself turns the withdraw button off, so its state is worked out again.
    recomputeEnabled();
    emitChanged();
}

QCoro::Task<> WithdrawFormController::refreshBiometricWithdrawOption()
{
    std::shared_ptr<bool> alive = _alive;
    bool available = false;
    try {
        // Passkeys are listed only where the device supports them. At least one must exist, and a
        // failure in either call counts as not available.
        if (co_await PasskeyService::instance().isPasskeySupported())
            available = !(co_await PasskeyService::instance().getPasskeys()).isEmpty();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("withdraw: passkey check failed: ") + QString::fromUtf8(e.what()));
        available = false;
    }
    if (!*alive)
        co_return;
    _biometricAvailable = available;
    // If biometric was already chosen and has ceased to be available, the choice falls back to
    // regular.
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
    // Stored before the params are looked at, so a reply without them is still kept, and an empty
    // reply replaces the old item.
    _faCheckItem = item;
    if (!item || !item->params)
        co_return;
    const QJsonValue primary = item->params->value(QLatin1String("withdrawPrimaryAmount"));
    const QJsonValue advanced = item->params->value(QLatin1String("withdrawAdvancedAmount"));
    // The bounds have to be JSON texts. If either has another type, such as the number 500, both
    // are left alone. A missing or null bound passes here and then fails toInt below, which keeps
    // its present value.
    if ((!primary.isUndefined() && !primary.isNull() && !primary.isString())
        || (!advanced.isUndefined() && !advanced.isNull() && !advanced.isString())) {
        logger.w(QStringLiteral("withdraw: tier bounds are not texts; the defaults stay"));
        co_return;
    }
    bool ok = false;
    // Each bound is read by itself: "500" sets 500, while "500.5" or an empty text does not
    // convert and changes nothing.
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
    // The known list is kept when the answer or its data is missing.
    if (!*alive || !answer || !answer->data)
        co_return;
    _userFaList = *answer->data;
    emitChanged();
}

// ---- address book ------------------------------------------------------------------------------

QCoro::Task<> WithdrawFormController::setWithdrawAddress(WithdrawAddress entry)
{
    // Fills the form from an address-book entry in a fixed order: type, then currency, then
    // network, then address and memo. Later steps depend on the earlier ones, and two of them may
    // wait for loads.
    std::shared_ptr<bool> alive = _alive;
    QPointer<WithdrawFormController> self(this);
    if (_withdrawAddress != entry && _v2)
        _method = WithdrawVerificationMethod::regular;
    _withdrawAddress = entry;
    // Type 0 is a chain entry; other values take the internal path.
    const bool chain = entry.withdrawType == 0;
    if (chain != (_withdrawType == WithdrawType::chain))
        changeWithdrawType(chain ? WithdrawType::chain : WithdrawType::internal);
    if (!chain) {
        changeInternalAccountType(internal_account_type::fromCode(entry.accountType));
        setInternalAccount(entry.address.value_or(QString()));
        // Account type 2 needs a country code: the entry's own, else the user's, else an empty
        // text.
        if (entry.accountType == 2) {
            UserService* user = userService();
            setCountryCode(entry.countryCode ? *entry.countryCode
                                             : (user ? user->userInfo().countryCode().value_or(QString()) : QString()));
        }
        emitChanged();
        co_return;
    }
    // The wait for the token list is needed only if the entry names another currency than the
    // chosen one. If that currency is not found, the present token stays.
    if (entry.currencyId && (!_token || _token->id != entry.currencyId)) {
        const std::optional<TokenModel> token =
            co_await waitForToken([&entry](const TokenModel& t) { return t.id == entry.currencyId; });
        if (!*alive)
            co_return;
        if (token)
            changeToken(*token);
    }
    // The inputs take the entry only once its network is chosen: a list that never comes leaves them as
    // they were.
    while (!_relationNetworkList) {
        // Each change of the form wakes the loop to test the list again. The controller may have
        // gone by then, so that is checked before the loop condition reads a member.
        co_await qCoro(this, &WithdrawFormController::changed);
        if (!*alive || !self)
            co_return;
    }
    // The first network with the entry's chain is taken. If none has it, the chosen network stays,
    // and the address and memo are filled in all the same.
    for (const WithdrawNetwork& n : *_relationNetworkList)
        if (n.network.chainId == entry.chainId) {
            setChainNetwork(n);
            break;
        }
    setChainAddressNow(entry.address.value_or(QString()));
    // The network choice empties the memo: the entry's memo comes last.
    setMemoNow(entry.memo.value_or(QString()));
    emitChanged();
}
