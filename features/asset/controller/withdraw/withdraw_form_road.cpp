// The road from the Withdraw tap: the frozen order and its request, the tiers, the confirmation
// sheet, the verification pages, the submission and its end, and the taps that leave the form.
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "common/utils/navigation.h"
#include "features/account/controller/country_picker.h"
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
#include "features/asset/controller/asset_help.h"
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

#include <QRegularExpression>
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

// ---- the order ---------------------------------------------------------------------------------

WithdrawOrder WithdrawFormController::currentOrder() const
{
    // Builds the order from the live fields on each call, so two calls can be compared with != to
    // see whether the form moved in between. handleWithdrawTap does this around the confirmation
    // sheet, and submitWithdrawRequest does it again just before sending.
    WithdrawOrder o;
    o.type = _withdrawType;
    o.tokenId = _token ? _token->id : std::nullopt;
    // The two kinds of withdrawal fill the same order differently. Network and memo stay out of an
    // internal one, and a country code goes along only with an internal phone number, so leftovers
    // from the other mode never make two equal orders look different.
    const bool chain = _withdrawType == WithdrawType::chain;
    o.networkId = chain && _chainNetwork ? _chainNetwork->network.id : std::nullopt;
    o.address = chain ? _chainAddress : _internalAccount;
    o.memo = chain && memoNeeded() ? _memo : QString();
    o.accountType = _internalAccountType;
    o.countryCode = !chain && _internalAccountType == InternalWithdrawAccountType::phoneNumber ? _countryCode : std::nullopt;
    o.amountText = _amountText;
    // An internal transfer carries the fixed text "0" whatever _withdrawFee holds, so a fee loaded
    // earlier for a chain withdrawal does not leak into it.
    o.fee = chain ? _withdrawFee : QStringLiteral("0");
    o.arrival = _arrivalAmount;
    // The chosen address book entry lends its id only while the form still says the same as the
    // entry. If one character of the address is edited after choosing it, matches stays false and
    // the order goes out without addressId.
    if (_withdrawAddress && _withdrawAddress->id) {
        const WithdrawAddress& e = *_withdrawAddress;
        bool whole = false;
        // The id is kept as text but the order wants a number. whole turns false for text that is
        // not a whole 64-bit number, and the id is then left out.
        const qint64 id = e.id->toLongLong(&whole);
        bool matches = false;
        if (chain && e.withdrawType == 0)
            matches = _token && e.currencyId == _token->id && e.address.value_or(QString()) == _chainAddress && _chainNetwork
                      && e.chainId == _chainNetwork->network.chainId && e.memo.value_or(QString()) == _memo;
        else if (_withdrawType == WithdrawType::internal && e.withdrawType != 0)
            matches = internal_account_type::fromCode(e.accountType) == _internalAccountType
                      && e.address.value_or(QString()) == _internalAccount
                      && (e.accountType != 2 || e.countryCode == _countryCode);
        // Both conditions are needed: the entry must still describe this order, and its id must
        // have been read completely.
        if (matches && whole)
            o.addressId = id;
    }
    return o;
}

WithdrawRequest WithdrawFormController::requestOf(const WithdrawOrder& order, const std::optional<QString>& faResultId) const
{
    // The branch follows the order's type, not the form's. The memo test and the decimal count,
    // however, are read from the form, which is why submitWithdrawRequest first checks that form
    // and order still agree.
    const bool chain = order.type == WithdrawType::chain;
    WithdrawRequest r;
    // For a chain withdrawal the request's id is the id of the chosen network. An internal one
    // sends none.
    r.id = chain ? order.networkId : std::nullopt;
    r.currencyId = order.tokenId;
    r.countryCode = order.countryCode;
    r.addressId = order.addressId;
    r.address = order.address;
    // When the network needs no memo the field is left unset rather than filled from the order.
    if (chain && memoNeeded())
        r.memo = order.memo;
    // Typing can leave a bare point at the end, so "12." is sent as "12".
    QString amount = order.amountText;
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    // Never more decimals than the network takes.
    const int dot = amount.indexOf(QLatin1Char('.'));
    // Extra digits are cut, never rounded up, so the request cannot exceed what was typed. With a
    // precision of 2, "1.23456" has its point at index 1 and 5 decimals, so left(4) gives "1.23".
    // With a precision of 0 the point goes too, giving "1".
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
    // Answers with the text key of the first rule that fails, or an empty string when the order
    // may go. The limits are the form's current ones, so values that arrived after the
    // confirmation count too.
    const Decimal amount = StringDecimalExtension::toDecimalOrZero(order.amountText);
    // The positive test stands on its own because a minimum of zero would otherwise let a zero
    // amount pass. An amount equal to the minimum is accepted.
    if (!amount.isPositive() || amount < _minWithdrawAmount)
        return QStringLiteral("withdraw_less_than_minimum_amount_tip");
    // Withdrawing the whole balance is allowed, since only an amount above it is refused.
    if (amount > _availableAmount)
        return QStringLiteral("insufficient_available_balance");
    // An absent or empty remaining amount means there is no limit to check, not a limit of zero.
    // The comparison is made in the USDT value of the form's amount, not in units of the token.
    if (_withdrawLimit && _withdrawLimit->remainAmount && !_withdrawLimit->remainAmount->isEmpty()
        && usdtValue() > StringDecimalExtension::toDecimalOrZero(*_withdrawLimit->remainAmount))
        return QStringLiteral("withdraw_insufficient_remain_limit_tip");
    // Only a chain withdrawal needs a network; an internal order carries none by design.
    if (order.type == WithdrawType::chain && !order.networkId)
        return QStringLiteral("withdraw_select_network");
    return {};
}

QCoro::Task<WithdrawSubmitResult> WithdrawFormController::submitWithdrawRequest(std::optional<QString> faResultId)
{
    // The result starts out with neither success nor error. It is returned in that state when the
    // order is refused here, so finishSubmission can tell "nothing was sent" from an answer of the
    // server.
    WithdrawSubmitResult result;
    // The frozen order is the one the user confirmed. Without one, the current form is used and
    // the comparison below has nothing to catch.
    const WithdrawOrder order = _frozen ? *_frozen : currentOrder();
    if (currentOrder() != order) {
        // A late answer (a match that moved the network, a precision that cut the amount) changed the form.
        result.orderChanged = true;
        CommonSnackBar::showWarn(lt("withdraw_order_changed_tip"));
        co_return result;
    }
    // Checked again at the last moment, because balance, limits or minimum may have moved while
    // the user was verifying.
    const QString refusal = orderRefusal(order);
    if (!refusal.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(refusal));
        co_return result;
    }
    try {
        RepoResult<ApiResponse> sent = co_await WithdrawRepository::withdraw(requestOf(order, faResultId));
        // Success is read before the value is moved out of the answer in the next step.
        result.success = sent.ok();
        if (sent)
            result.response = std::move(sent).value();
        else
            result.error = sent.error();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: submit failed: ") + QString::fromUtf8(e.what()));
        result = WithdrawSubmitResult{};
    }
    co_return result;
}

QCoro::Task<WithdrawSubmitResult> WithdrawFormController::handleWithdraw(QString emailCode, QString mobileCode,
                                                                        QString googleCode, QString faCheckId)
{
    // The codes are first exchanged for a proof id, and the withdrawal is sent only with that id.
    // The mask stays up over both calls.
    Loading::show(LoadingMaskType::clear);
    WithdrawSubmitResult result;
    try {
        const auto proof = co_await UserFaRepository::shared().verifyCodes(
            faCheckId, faBizTypeCode(FaBizType::withdraw), emailCode, mobileCode, googleCode);
        // Without a usable proof id nothing is sent, and the caller gets the untouched result with
        // neither success nor error.
        if (proof && proof->faResultId && !proof->faResultId->isEmpty())
            result = co_await submitWithdrawRequest(proof->faResultId);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("Handle withdraw fail:") + QString::fromUtf8(e.what()));
        result = WithdrawSubmitResult{};
    }
    // Reached after a normal end and after a caught exception alike, so the mask does not stay on
    // the page.
    Loading::dismiss();
    co_return result;
}

QString WithdrawFormController::regularWithdrawFailReason(const WithdrawSubmitResult& result)
{
    // An empty reason stands for success. A refusal gives the server's own words, cut to 200
    // characters, and everything else gives one fixed key.
    if (result.success)
        return {};
    // The error is dereferenced only after refused() has said yes; on the other outcomes there may
    // be no error object to read.
    const std::optional<QString> msg = result.refused() ? result.error->serverText : std::nullopt;
    if (msg && !msg->isEmpty())
        return msg->left(200);
    return QStringLiteral("withdraw_verify_failed");
}

QString WithdrawFormController::withdrawOrderIdFromApiResponse(const std::optional<ApiResponse>& response)
{
    // Returns an empty string when there is no response, when its data is not an object, or when
    // none of the known keys holds a usable value. finishSubmission then leaves the order id out
    // of the result page.
    if (!response || !response->data.isObject())
        return {};
    const QJsonObject data = response->data.toObject();
    // The keys are tried from the most specific to the plainest, and an empty value does not end
    // the search. For {"withdrawOrderId": "", "orderId": "A7"} the answer is "A7". A generic "id"
    // counts only when the other three gave nothing.
    for (const char* key : {"withdrawOrderId", "orderId", "withdrawId", "id"}) {
        const QJsonValue v = data.value(QLatin1String(key));
        // Ids may come as text or as a number. Any other JSON type counts as empty, so the loop
        // goes on to the next key.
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
    // Without a logged-in user the event is still sent, with an empty user id.
    const QString userId = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    // The time comes from the app's Clock and is written in UTC with milliseconds, so events from
    // different time zones sort together.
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
    // The answer has three meanings: an empty string when no verification is asked for, no value
    // when the gate was not passed, and otherwise the proof id. Callers must not treat empty and
    // missing as the same.
    if (!shouldShowWithdrawVerificationSection())
        co_return QString();
    if (_method != WithdrawVerificationMethod::biometric || !_biometricAvailable)
        co_return std::nullopt;
    // A copy of the shared flag outlives the controller. After an await it has to be tested before
    // a member is touched, because the form may have been closed in the meantime.
    std::shared_ptr<bool> alive = _alive;
    try {
        co_await Clock::instance().delay(400);
        UserService* user = userService();
        const QString userName = user ? user->userInfo().userName().value_or(QString()) : QString();
        if (!*alive || userName.isEmpty())
            co_return std::nullopt;
        std::optional<QString> credential;
        // A source set through passkeySource() takes the place of the platform's passkey service.
        // Both are given the user name and yield the credential as text.
        if (passkeySource())
            credential = co_await passkeySource()(userName);
        else
            credential = co_await PasskeyService::instance().getPasskeyCredentialString(userName);
        if (!*alive || !credential || credential->isEmpty())
            co_return std::nullopt;
        // The check item is requested for this amount and for passkey use, and its faCheckId ties
        // the credential in the next request to that check.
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
        // Dismissed before the proof is looked at, so the early return below cannot leave the
        // loading mask up. The handler further down does the same for a call that throws.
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
    // A quick way out for repeated taps. The hold itself is taken in handleWithdrawTap, so a tap
    // that gets past this test is still stopped there.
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
    // True means that a prompt was shown and this tap ends here; false lets the road go on. With
    // the biometric method the tiers are not looked at, which is why handleWithdrawTap asks again
    // after a switch to regular.
    if (!_v2 || _method != WithdrawVerificationMethod::regular)
        co_return false;
    // Both gates work out the same prompt, and each acts only on its own tier. One amount
    // therefore leads to at most one sheet per pass.
    const auto prompt = withdraw_form::bindPromptFor(usdt, _withdrawPrimaryAmount, _withdrawAdvancedAmount, faBound("GA"),
                                                     faBound("EMAIL"), isPhoneOnlyRegisteredUser());
    if (prompt != tier)
        co_return false;
    const QVariant answer = co_await WithdrawBind2FaDialog::show();
    co_await applyBind2FaResult(answer);
    // The answer does not matter here: even a user who dismisses the sheet has to tap Withdraw
    // again.
    co_return true;
}

QCoro::Task<> WithdrawFormController::applyBind2FaResult(QVariant result)
{
    // An answer that is neither of the two known words, such as that of a dismissed sheet, does
    // nothing.
    const QString answer = result.toString();
    std::shared_ptr<bool> alive = _alive;
    if (answer == QLatin1String("bind_now")) {
        // The old controller is removed before the new one is put, so the key page starts with a
        // freshly built one and not with what an earlier binding left registered.
        Get::remove<SecurityGASecretKeyController>();
        Get::put(new SecurityGASecretKeyController());
        const QVariantMap args{{"isUpdateBind", false}, {"gaFaBizType", "BIND"}, {"fromWithdraw", true}};
        // The withdrawal does not go on by itself: the next tap sees the new bindings.
        AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            // The lambda has no captures on purpose. Its parameters are copied into the
            // coroutine's frame and live as long as it does, while captures would go with the
            // temporary lambda at the first suspension.
            co_await Navigation::to(QStringLiteral("/security/gaSecretKey"), a);
            co_await AuthorizeController::instance().getCurrentUserInfo(true);
            // self is a bare pointer and may be used only after the flag has been tested. The user
            // info is reloaded in either case, since it does not belong to this form.
            if (*alive)
                co_await self->getUserFaList();
        }(args, this, alive));
    } else if (answer == QLatin1String("how_to_bind")) {
        const QVariantMap args{{"url", SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/twoFactorAuth/instructions"))},
                               {"title", lt("how_to_complete_2fa_binding")}};
        AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            co_await Navigation::to(QStringLiteral("/webView"), a);
            // The user may have bound something while reading the instructions, so the same reload
            // follows as after the binding page.
            co_await AuthorizeController::instance().getCurrentUserInfo(true);
            if (*alive)
                co_await self->getUserFaList();
        }(args, this, alive));
    }
    // The awaits above belong to the lambdas. This statement is what makes the function itself a
    // coroutine, so it must stay even though it looks idle.
    co_return;
}

QCoro::Task<bool> WithdrawFormController::showConfirmSheet()
{
    BottomDialogOptions o;
    o.enableDrag = false;
    RoutePage page{_v2 ? kConfirmSheetV2 : kConfirmSheet, {{"controller", QVariant::fromValue(static_cast<QObject*>(this))}}};
    const QVariant answer = co_await showBottomDialog(page, lt("withdraw_confirm_order"), o);
    // An invalid variant converts to false, so a sheet closed without an answer counts as not
    // confirmed.
    co_return answer.toBool();
}

void WithdrawFormController::ensureVerificationControllers()
{
    // Controllers already registered are kept and only missing ones are created. The amount is set
    // every time, because a kept controller may still hold that of an earlier tap.
    if (!Get::isRegistered<CaptchaController>())
        Get::put(new CaptchaController());
    SecurityVerificationController* verify = Get::tryFind<SecurityVerificationController>();
    if (!verify)
        verify = Get::put(new SecurityVerificationController());
    verify->setAmount(_amountText);
}

QCoro::Task<> WithdrawFormController::handleWithdrawTap()
{
    // The steps run in a fixed order: settle the form, pass the tiers, confirm, freeze the order,
    // verify, submit. Each await lets the form change or close, hence the repeated tests of alive
    // and the two comparisons of the order.
    std::shared_ptr<bool> alive = _alive;
    QPointer<WithdrawFormController> self(this);
    // Held from the tap until the verification page closes: the form beneath cannot start a second road.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    // What the inputs show is what is confirmed: pending edits first, then the match of that address.
    flushPendingInputs();
    co_await retryNetworkFeeIfNeeded();
    // Only a match for the address now shown is waited for. The condition is tested again after
    // each signal, since the match that settled may have been for another address. alive comes
    // first because the rest reads members.
    while (*alive && _withdrawType == WithdrawType::chain && _matchInFlight && *_matchInFlight == _chainAddress)
        co_await qCoro(this, &WithdrawFormController::matchSettled);
    if (!*alive || !self)
        co_return;
    const auto stop = [&hold]() { hold.release(); };
    // Read only now, because the flushed inputs, the fee and the match may have switched the
    // button off since the tap.
    if (!_withdrawEnabled) {
        stop();
        co_return;
    }
    const Decimal usdt = usdtValue();
    // The order of the tests matters: the first gate that showed a prompt ends the road, and alive
    // is tested after each wait before the next gate uses the controller.
    if (co_await gateMidTier(usdt) || !*alive || co_await gateLargeTier(usdt) || !*alive) {
        stop();
        co_return;
    }
    // Taken right before the sheet opens, so it is what the user sees and agrees to. A late answer
    // that changes the form while the sheet is open is caught by the comparison below.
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
    // From here on submitWithdrawRequest measures the form against this copy, also when the
    // verification page calls it later.
    _frozen = shown;
    if (_v2 && _method == WithdrawVerificationMethod::biometric) {
        const RoutePage passkey{kPasskeyPage, {}};
        const QVariant answer = co_await Router::instance().to(passkey, QString());
        if (!*alive)
            co_return;
        // Anything but a string, such as the answer of a page that was simply closed, becomes an
        // empty proof. An empty proof and "switch_to_regular" both lead on to the regular
        // verification below.
        const QString proof = answer.typeId() == QMetaType::QString ? answer.toString() : QString();
        if (!proof.isEmpty() && proof != QLatin1String("switch_to_regular")) {
            Loading::show(LoadingMaskType::clear);
            const WithdrawSubmitResult result = co_await submitWithdrawRequest(proof);
            Loading::dismiss();
            if (!*alive)
                co_return;
            // The passkey page has already closed at this point, so there is no verification page
            // to go back from or to replace.
            co_await finishSubmission(result, false);
            stop();
            co_return;
        }
        selectWithdrawVerificationMethod(WithdrawVerificationMethod::regular);
        // The first pass let the biometric method through without looking at the amount. Now that
        // the method is regular, the tiers have to be asked before the codes page may open.
        if (co_await gateMidTier(usdt) || !*alive || co_await gateLargeTier(usdt) || !*alive) {
            stop();
            co_return;
        }
    }
    ensureVerificationControllers();
    // Held until the verification page closes: the form beneath cannot start a second road.
    const QString verification = _v2 ? QStringLiteral("/withdraw/verification_v2") : QStringLiteral("/withdraw/verification");
    co_await Navigation::to(verification);
    stop();
}

QCoro::Task<> WithdrawFormController::openRecordsAfterUnknownOutcome()
{
    CommonSnackBar::showInfo(lt("withdraw_outcome_unknown_tip"));
    try {
        RouteParameters params;
        params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
        // Routes are taken off until one is found that is not part of the withdrawal.
        // isWithdrawRoute also counts every route that is not a page, so open sheets and dialogs
        // go as well.
        const Router::Predicate until = [](const RouteInfo& r) { return !isWithdrawRoute(r); };
        co_await Router::instance().offNamedUntil(QStringLiteral("/asset/fundRecord"), until, QVariant(), params);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: records not opened: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> WithdrawFormController::finishSubmission(WithdrawSubmitResult result, bool fromVerificationPage)
{
    // The outcomes are tested from the least certain to the plainest: changed order, unknown
    // outcome, success, nothing to tell, refusal. Amount and currency are read first, while the
    // form still holds them.
    WithdrawResult page;
    page.amount = _arrivalAmount;
    page.currencyName = displayName();
    if (!_v2)
        page.withdrawType = _withdrawType;
    if (result.orderChanged) {
        // Dropping the frozen order ends this confirmation. From the verification page the user is
        // taken back to the form to see what changed; the warning has already been shown by
        // submitWithdrawRequest.
        _frozen.reset();
        if (fromVerificationPage)
            Router::instance().back();
        co_return;
    }
    if (result.outcomeUnknown()) {
        _frozen.reset();
        // No answer is not a failure: the withdrawal may be under way, so the road ends as after a
        // success, in the records; its own tip says it there, in place of the general outcome-unknown text.
        AppErrorZone::run(openRecordsAfterUnknownOutcome());
        co_return;
    }
    if (result.success) {
        logger.d(QStringLiteral(">>>>>>>>>>>>>>>>>>> withdraw success <<<<<<<<<<<<<<<<<<<<<"));
        page.isSuccess = true;
        if (const QString id = withdrawOrderIdFromApiResponse(result.response); !id.isEmpty())
            page.orderId = id;
        _frozen.reset();
        // The coroutine gets only the finished arguments and nothing of this controller, because
        // the form's own route is among those being removed.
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
    // The frozen order is kept on this way out, so another try from the verification page is still
    // measured against what was confirmed.
    if (!result.refused())
        co_return; // the client said it, or nothing was sent
    page.isSuccess = false;
    page.errorMessage = result.error->serverText; // nobody said it yet: the result page does
    _frozen.reset();
    const QVariantMap args = page.toVariant();
    // From the verification page the result takes that page's place, so going back does not return
    // to used codes. After a passkey the form is on top, and the result is laid over it.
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
    // Each row has a label, a number and a value. For amounts the number holds the figure and the
    // value the unit, so the sheet can set them apart; text rows leave the number empty.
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
        // A phone number is shown with its country code: code 44 and account 123 give "+44 123".
        // With no code the row reads "-- 123", so the gap is visible before confirming.
        const QString account = _internalAccountType == InternalWithdrawAccountType::phoneNumber
                                    ? (_countryCode && !_countryCode->isEmpty() ? QStringLiteral("+") + *_countryCode : QStringLiteral("--"))
                                          + QLatin1Char(' ') + _internalAccount
                                    : _internalAccount;
        // There is no fee row here, in line with the fixed fee of "0" in currentOrder.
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
        // In the second version the help page is not opened once the form is gone; the first
        // version opens it anyway. The flag v2 is passed in, so no member is read after the wait.
        if (v2 && !*alive)
            co_return;
        co_await asset_help::openHelpCentre(url);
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
        if (!*alive)
            co_return;
        // The choice is looked up in the network list as it is now, not as it was when the picker
        // opened. A choice that yields no network leaves the form as it was.
        if (const auto network = withdraw_network_rules::chosenNetwork(self->_relationNetworkList, chosen))
            self->pickNetwork(*network);
    }(props, this, alive));
}

void WithdrawFormController::openAddressBook(bool internal)
{
    std::shared_ptr<bool> alive = _alive;
    QVariantMap args{{"type", internal ? QStringLiteral("internal") : QStringLiteral("chain")}};
    // Only the chain book is narrowed to the chosen token; for internal accounts the token plays
    // no part.
    if (!internal && _token)
        args.insert(QStringLiteral("currency"), tokenMap());
    AppErrorZone::run([](QVariantMap a, WithdrawFormController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QVariant chosen = co_await Navigation::to(QStringLiteral("/withdraw/addressBook"), a);
        // A page closed without a choice gives no map, and the form then stays untouched.
        if (!*alive || chosen.typeId() != QMetaType::QVariantMap)
            co_return;
        const WithdrawAddress entry = WithdrawAddress::fromJson(QJsonObject::fromVariantMap(chosen.toMap()));
        // The page's index holders: the kind of the entry, and the inputs emptied when it changes.
        if (entry.withdrawType == 1) {
            // The account type is reduced to three kinds: 1 is email, 2 is phone number and the
            // rest is uid. A missing type counts as 0, so it is uid, and a 4 becomes 1, so it is
            // email.
            const qint64 index = entry.accountType.value_or(0) % 3;
            const auto kind = index == 1 ? InternalWithdrawAccountType::email
                              : index == 2 ? InternalWithdrawAccountType::phoneNumber
                                           : InternalWithdrawAccountType::uid;
            // The inputs are emptied only when the kind really changes. The stored texts, the
            // visible fields and the account are cleared together, so none of them keeps a value
            // of the former kind.
            if (self->changeInternalAccountType(kind)) {
                for (int i = 0; i < 3; ++i)
                    self->_inputTexts[i].clear();
                for (const char* f : {"uid", "email", "phone"})
                    Q_EMIT self->inputFilled(QString::fromLatin1(f), QString());
                self->setInternalAccount(QString());
            }
        }
        // Applied after the clearing above, which would otherwise wipe out the chosen address.
        co_await self->setWithdrawAddress(entry);
        if (!*alive)
            co_return;
        if (entry.withdrawType != 0) {
            // The field is picked by the form's account type after the entry was applied, so the
            // text lands in the input that is now shown.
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
        const std::optional<CountryInfo> country = co_await country_picker::pick();
        // Closing the picker, or a country without a code, keeps the code already chosen.
        if (*alive && country && country->code)
            self->setCountryCode(*country->code);
    }(this, alive));
}

void WithdrawFormController::openAccountTypeSheet()
{
    RoutePage page{kAccountSheet, {{"controller", QVariant::fromValue(static_cast<QObject*>(this))}}};
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
        co_await showBottomDialog(p, lt("shou_account_type"));
    }(page));
}

QString withdraw_form::memoTipText()
{
    // The opening sentence is the same in every language, as the word "Tag" is.
    return QStringLiteral("A Tag is a unique code used to identify a specific account or user and ensures that funds are "
                          "sent to the correct recipient.\n")
           + lt("tag_tips");
}

QCoro::Task<> showWithdrawMemoTipDialog(const QObject* context)
{
    OkDialogOptions o;
    o.title = QStringLiteral("Tag");
    o.content = withdraw_form::memoTipText();
    o.contentTextAlign = Qt::AlignLeft;
    co_await showOkDialog(context, std::move(o));
}

void WithdrawFormController::showMemoTip()
{
    AppErrorZone::run(showWithdrawMemoTipDialog(this));
}

void WithdrawFormController::showInternalAddressTip()
{
    OkDialogOptions o;
    o.title = lt("tips");
    o.content = lt("withdraw_address_is_internal_tip");
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

WithdrawScamWarning WithdrawFormController::learnMoreParts(const QString& warning, const QString& phrase)
{
    // The phrase is a pattern in which "." stands for any one character; every other character is
    // taken literally, so a translated phrase never becomes an expression of its own.
    if (phrase.isEmpty())
        return {warning, QString(), QString()};
    // Escaping goes character by character so that the point can be spared. A bracket or a plus
    // sign in a translation is then matched as itself and cannot make the pattern invalid.
    QString pattern;
    for (const QChar c : phrase)
        pattern += c == QLatin1Char('.') ? QStringLiteral(".") : QRegularExpression::escape(QString(c));
    // The option lets the wildcard also stand for a line break, which a point does not match by
    // default. The first match in the text wins.
    const QRegularExpressionMatch m =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(warning);
    if (!m.hasMatch())
        return {warning, QString(), QString()};
    // The three parts put together give the warning again. "Beware. Learn more here" with the
    // phrase "Learn more" becomes "Beware. ", "Learn more" and " here". Without a match the whole
    // text is in the first part, and there is nothing to tap.
    return {warning.left(m.capturedStart()), m.captured(), warning.mid(m.capturedEnd())};
}

WithdrawScamWarning WithdrawFormController::scamWarning() const
{
    return learnMoreParts(lt("withdraw_page_tips"), lt("learn_more"));
}

withdraw_form::BindPrompt withdraw_form::bindPromptFor(const Decimal& usdt, int primaryAmount, int advancedAmount, bool gaBound,
                                                       bool emailBound, bool phoneOnly)
{
    // A bound GA needs no prompt at any amount, and a phone-only account is not asked either.
    if (phoneOnly || gaBound)
        return BindPrompt::none;
    // The lower bound is excluded and the upper one included. With amounts of 1000 and 5000, a
    // value of exactly 1000 asks for nothing, while 1000.01 and 5000 fall into the middle tier.
    if (usdt > Decimal(primaryAmount) && usdt <= Decimal(advancedAmount))
        return BindPrompt::midTier;
    // Above the advanced amount the prompt needs a bound email. With the same figures, 5000.01
    // gives the large tier with an email and no prompt without one.
    if (usdt > Decimal(advancedAmount) && emailBound)
        return BindPrompt::largeTier;
    return BindPrompt::none;
}

bool withdraw_form::isPhoneOnly(bool emailBound, bool mobileBound, const QString& email, const std::optional<QString>& mobile)
{
    // The bindings decide first, and a bound email settles it whatever else is known.
    if (emailBound)
        return false;
    if (mobileBound)
        return true;
    // With neither bound, the account's own data decides: a mobile number and no email. Text made
    // of spaces counts as empty for both.
    return email.trimmed().isEmpty() && mobile && !mobile->trimmed().isEmpty();
}
