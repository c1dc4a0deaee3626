/*
 * Backs the invite sheet: each action takes the link from a share controller registered under a
 * tag and hands it to the SMS app, the clipboard, a social app or the system share sheet. The
 * actions that wait are started through AppErrorZone and not awaited here, so they can still be
 * running after the sheet has gone. Sending an SMS also closes the sheet; the other actions leave
 * it open.
 */
#include "features/message/widgets/invite_share_dialog.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/utils/social_link_share.h"
#include "features/share/controller/share_invite_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QUrl>

namespace {

// As a URI component: everything but letters, digits and - _ . ! ~ * ' ( ) is escaped.
QString encodeComponent(const QString& text)
{
    // Qt keeps letters, digits and - . _ ~ by itself, so only the other exceptions are listed. "a
    // b&c" becomes "a%20b%26c", which stops an ampersand in the text from ending the body field.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

} // namespace

InviteShareDialogState::InviteShareDialogState(QObject* parent) : QObject(parent)
{
    _shareController = Get::put(new ShareInviteController(), kControllerTag);
    // A change in the controller is passed on as this object's own, so bindings to the link read
    // it again.
    if (_shareController)
        connect(_shareController, &ShareInviteController::changed, this, &InviteShareDialogState::changed);
}

InviteShareDialogState::~InviteShareDialogState()
{
    // Removal happens only while the tag still leads to this object's controller; one that a newer
    // sheet registered under the same tag is left alone.
    if (_shareController && Get::tryFind<ShareInviteController>(kControllerTag) == _shareController)
        Get::remove<ShareInviteController>(kControllerTag, true);
}

void InviteShareDialogState::setPhoneNumber(const QString& phone)
{
    updateProperty(this, _phoneNumber, phone, &InviteShareDialogState::changed);
}

QString InviteShareDialogState::inviteLink() const
{
    return _shareController ? _shareController->inviteLink() : QString();
}

QString InviteShareDialogState::smsBody(const QString& link)
{
    return LtRuntime::messageByKey(QStringLiteral("invite_link_register_reward"), {QStringLiteral("500")}) + QStringLiteral(": ") + link;
}

QString InviteShareDialogState::smsUri(const QString& phoneNumber, const QString& body)
{
    return QStringLiteral("sms:") + phoneNumber + QStringLiteral("&body=") + encodeComponent(body);
}

void InviteShareDialogState::sendSms()
{
    const QString uri = smsUri(_phoneNumber, smsBody(inviteLink()));
    // Read while the sheet is open: the message shows over the screen below once it has closed.
    const QString failed = LtRuntime::textByKey(QStringLiteral("send_sms_failed"));
    AppErrorZone::run(_sendSms(uri, failed));
    _closeDialog();
}

void InviteShareDialogState::_closeDialog()
{
    Router::instance().closeBottomSheet();
}

// Works from its arguments alone and touches no member, because the sheet closes right after the
// start and this object may be gone when the launch answers.
QCoro::Task<> InviteShareDialogState::_sendSms(QString uri, QString failedText)
{
    const QUrl url(uri);
    bool sent = false;
    try {
        QCoro::Task<bool> checking = UrlLauncher::instance().canLaunch(url);
        if (co_await checking) {
            QCoro::Task<bool> launching = UrlLauncher::instance().launch(url);
            sent = co_await launching;
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("sms invite not opened: ") + QString::fromUtf8(e.what()));
    }
    // A URL that cannot be opened, a launch that answers false and an exception all end in this
    // one message.
    if (!sent)
        CommonSnackBar::showError(failedText);
}

void InviteShareDialogState::copyLink()
{
    CommonUtil::copyWithNotice(inviteLink(), LtRuntime::textByKey(QStringLiteral("copy_success")));
}

void InviteShareDialogState::_shareToSocial(const QString& app)
{
    // A missing app is left to the opener's web page; only a failure is told.
    AppErrorZone::run(message_share::toSocialApp(app, inviteLink(), [] {}));
}

void InviteShareDialogState::_shareMore()
{
    // The link is a parameter and not a capture: captures die with the temporary lambda while the
    // coroutine still waits, whereas parameters are kept in its frame.
    AppErrorZone::run([](QString link) -> QCoro::Task<> {
        QCoro::Task<ShareResult> sharing = ShareSheet::instance().shareUri(QUrl(link), QRectF());
        co_await sharing;
    }(inviteLink()));
}

QCoro::Task<> InviteShareDialog::show(QString phoneNumber)
{
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/message/widgets/InviteShareDialog.qml")),
                         {{QStringLiteral("phoneNumber"), phoneNumber}}};
    DialogOptions options;
    options.name = QStringLiteral("inviteShareDialog");
    QCoro::Task<QVariant> showing = Router::instance().bottomSheet(page, options);
    co_await showing;
}
