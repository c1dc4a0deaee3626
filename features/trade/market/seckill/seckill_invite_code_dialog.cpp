/*
 * Runs the invitation-code dialog from opening to clean-up: show() registers a controller, opens
 * the QML page on it and removes it once the dialog has ended. Edits and skip toggles feed the
 * button state, and bindInviteCode() turns the input into one request through a replaceable
 * callable. That request is awaited, so the controller may be gone when the answer arrives.
 */
#include "features/trade/market/seckill/seckill_invite_code_dialog.h"

#include "common/base/error_zone.h"
#include "common/network/api_client.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QPointer>
#include <stdexcept>

namespace {

SeckillInviteCodeController::ChangeInviter& changeInviter()
{
    // One slot shared by all controllers; while it is empty, bindInviteCode() falls back to
    // defaultChangeInviter().
    static SeckillInviteCodeController::ChangeInviter change;
    return change;
}

QCoro::Task<bool> defaultChangeInviter(QString code)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    if (!code.isEmpty())
        options.queryParameters.insert(QStringLiteral("code"), code);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/invite/public/invite/changeParent"), options);
    if (!data)
        throw std::runtime_error("the inviter request failed");
    // An answer whose data is missing or not a boolean counts as a refusal, not as a failed
    // request.
    co_return data->value(QStringLiteral("data")).toBool(false);
}

} // namespace

SeckillInviteCodeController::SeckillInviteCodeController(std::function<void()> onComplete, QObject* parent)
    : BaseController(parent), _onComplete(std::move(onComplete))
{
}

void SeckillInviteCodeController::onClose()
{
    _code.clear();
    BaseController::onClose();
}

void SeckillInviteCodeController::setChangeInviter(ChangeInviter change)
{
    changeInviter() = std::move(change);
}

void SeckillInviteCodeController::setCode(const QString& code)
{
    updateProperty(this, _code, code, &SeckillInviteCodeController::codeChanged);
    updateButtonState();
}

void SeckillInviteCodeController::toggleSkip()
{
    _skip = !_skip;
    Q_EMIT skipChanged();
    // With the field emptied here, unticking skip finds no text and disables the button again.
    if (_skip && !_code.isEmpty()) {
        _code.clear();
        Q_EMIT codeChanged();
    }
    updateButtonState();
}

void SeckillInviteCodeController::updateButtonState()
{
    const bool enabled = _skip || !_code.isEmpty();
    updateProperty(this, _buttonEnabled, enabled, &SeckillInviteCodeController::buttonEnabledChanged);
}

void SeckillInviteCodeController::cancel()
{
    Router::instance().closeDialog();
}

QCoro::Task<> SeckillInviteCodeController::bindInviteCode()
{
    // _busy makes a second tap during the request do nothing.
    if (_busy || !_buttonEnabled)
        co_return;
    _busy = true;
    QPointer<SeckillInviteCodeController> self(this);
    const QString code = _skip ? QString() : _code.trimmed();
    const bool skipping = _skip;
    bool ok = false;
    bool failed = false;
    try {
        // The copy keeps the callable alive across the await: a coroutine lambda reads its
        // captures from the closure, which a later setChangeInviter() could otherwise destroy.
        const auto change = changeInviter();
        if (change)
            ok = co_await change(code);
        else
            ok = co_await defaultChangeInviter(code);
    } catch (...) {
        failed = true;
    }
    // The controller can be destroyed while the request runs, so no member may be touched before
    // this check.
    if (!self)
        co_return;
    _busy = false;
    if (failed)
        co_return; // the client has shown the failure; the user may try again
    if (!ok && !skipping) {
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("error_message_referral_code_format")));
        co_return;
    }
    if (ok && !code.isEmpty())
        CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("tips_successfully_bound")));
    // Copied out first, because closing the dialog may release this controller and _onComplete
    // with it.
    const auto done = _onComplete;
    Router::instance().closeDialog();
    if (done)
        done();
}

void SeckillInviteCodeDialog::show(std::function<void()> onComplete)
{
    // A controller left by a dialog that is closing answers for that dialog only.
    Get::remove<SeckillInviteCodeController>();
    Get::lazyPut<SeckillInviteCodeController>(
        [onComplete = std::move(onComplete)]() { return new SeckillInviteCodeController(onComplete); });
    auto* controller = Get::find<SeckillInviteCodeController>();
    auto task = Router::instance().dialog(
        RoutePage{QUrl(QStringLiteral("qrc:/App/features/trade/market/seckill/SeckillInviteCodeDialog.qml")),
                  {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller)}}},
        DialogOptions{QString(), QVariant(), false});
    // The lambda object dies at the end of this statement while its coroutine may still be
    // suspended. The task and the pointer are therefore parameters, which the coroutine frame
    // keeps; captures would dangle.
    AppErrorZone::run([](QCoro::Task<QVariant> shown, QPointer<SeckillInviteCodeController> controller) -> QCoro::Task<> {
        (void)co_await Navigation::await(QStringLiteral("seckill invite code"), std::move(shown));
        // A newer show() may have registered its own controller by now; the comparison leaves that
        // one in place.
        if (controller && Get::tryFind<SeckillInviteCodeController>() == controller)
            Get::remove<SeckillInviteCodeController>();
    }(std::move(task), QPointer<SeckillInviteCodeController>(controller)));
}
