/*
 * Checks the user's e-mail, mobile and authenticator codes before a red packet is created. The
 * sheet class registers the controller, opens the QML sheet and waits; the controller requests the
 * required factors on construction, and submitted codes run through onSubmit to verifyCodes. The
 * id that comes back closes the sheet and so becomes the value show returns. Two flags span these
 * steps: _showing admits one sheet at a time, and _live tells a submit still waiting that the
 * controller has closed.
 */
#include "features/red_package/controller/red_packet_security_verification.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/widgets/loading.h"
#include "features/red_package/controller/red_package_common.h"
#include "platform/get/get.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

bool RedPacketSecurityVerificationSheet::_showing = false;

namespace {
const bool kRedPacketSecurityVerificationRegistered = PageControllerRegistry::add<RedPacketSecurityVerificationController>();
} // namespace

RedPacketSecurityVerificationController::RedPacketSecurityVerificationController(QObject* parent)
    : SecurityVerificationController(parent)
{
    _idleSendKey = "send_verification_code";
    red_packet::start(_getFaCheckItem(FaBizType::redPacketCreate));
}

void RedPacketSecurityVerificationController::onInit()
{
    SecurityVerificationController::onInit();
    // The factor items can arrive after the sheet opens, so the mask is rebuilt on each change
    // that leaves an e-mail present. The check after this connect covers items that were there
    // already and will raise no further signal.
    _emailWorker = connect(this, &CodeVerificationController::itemsChanged, this, [this] {
        if (!email().isEmpty())
            _maskEmail();
    });
    if (!email().isEmpty())
        _maskEmail();
}

void RedPacketSecurityVerificationController::onClose()
{
    *_live = false;
    disconnect(_emailWorker);
    SecurityVerificationController::onClose();
}

void RedPacketSecurityVerificationController::_maskEmail()
{
    // An address that cannot be masked leaves the previous text in place.
    if (const auto masked = red_packet::maskEmail(email()))
        updateProperty(this, _maskedEmail, *masked, &RedPacketSecurityVerificationController::maskedEmailChanged);
}

void RedPacketSecurityVerificationController::sendEmailCode()
{
    // The lambda captures nothing and takes its state as parameters, because parameters are copied
    // into the coroutine frame while captures would die with the closure at the first suspension.
    red_packet::start([](RedPacketSecurityVerificationController* self, std::shared_ptr<bool> live) -> QCoro::Task<> {
        const QString address = self->email();
        co_await self->handleSendCode(MsgType::REDPACKET_CREATE, false, address);
        Q_UNUSED(live);
    }(this, _live));
}

void RedPacketSecurityVerificationController::sendMobileCode()
{
    red_packet::start([](RedPacketSecurityVerificationController* self, std::shared_ptr<bool> live) -> QCoro::Task<> {
        const QString address = self->mobile();
        co_await self->handleSendCode(MsgType::REDPACKET_CREATE, true, address);
        Q_UNUSED(live);
    }(this, _live));
}

QCoro::Task<std::optional<QString>> RedPacketSecurityVerificationController::onSubmit(QString emailCode, QString mobileCode,
                                                                                       QString googleCode)
{
    emailCode = emailCode.trimmed();
    mobileCode = mobileCode.trimmed();
    googleCode = googleCode.trimmed();
    // A blank code for a bound factor ends the submit before any request is made.
    if (isBindEmail() && emailCode.isEmpty())
        co_return std::nullopt;
    if (isBindMobile() && mobileCode.isEmpty())
        co_return std::nullopt;
    if (isBindGoogle() && googleCode.isEmpty())
        co_return std::nullopt;
    // With no mobile bound, whatever the field held is replaced by an empty string.
    const QString mobile = isBindMobile() ? mobileCode : QString();
    co_return co_await verifyCodes(FaBizType::redPacketCreate, emailCode, mobile, googleCode);
}

void RedPacketSecurityVerificationController::submitCodes(const QString& emailCode, const QString& mobileCode,
                                                          const QString& googleCode)
{
    // Only the fields shown take part; each must hold six characters.
    if ((isBindEmail() && emailCode.size() != 6) || (isBindMobile() && mobileCode.size() != 6)
        || (isBindGoogle() && googleCode.size() != 6))
        return;
    red_packet::start([](RedPacketSecurityVerificationController* self, std::shared_ptr<bool> live, QString e, QString m,
                         QString g) -> QCoro::Task<> {
        const std::optional<QString> id = co_await self->onSubmit(e, m, g);
        // The controller may have closed during the wait; closing a sheet then could hit another
        // one. No id means the sheet stays open for another try.
        if (*live && id)
            Router::instance().closeBottomSheet(*id);
    }(this, _live, emailCode, mobileCode, googleCode));
}

void RedPacketSecurityVerificationController::forgot()
{
    forgotSecurityItemFromSheet();
}

QCoro::Task<std::optional<QString>> RedPacketSecurityVerificationSheet::show()
{
    // A second call returns at once instead of stacking a sheet over the first, which would share
    // the one registered controller.
    if (_showing)
        co_return std::nullopt;
    _showing = true;
    if (!Get::isRegistered<RedPacketSecurityVerificationController>())
        Get::put(new RedPacketSecurityVerificationController());
    QVariant result;
    try {
        result = co_await red_packet::sheet("widgets/RedPacketSecurityVerificationSheet.qml", {});
    } catch (...) {
        // The flag and the registration are undone on failure too; a flag left true would block
        // every later call.
        _showing = false;
        Get::remove<RedPacketSecurityVerificationController>();
        throw;
    }
    Get::remove<RedPacketSecurityVerificationController>();
    _showing = false;
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toString();
}
