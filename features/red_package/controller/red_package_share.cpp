/*
 * Builds the share text and link of a packet, passes them to an app or the system share sheet, and
 * handles the poster and the sheet that follows creation. The invokable methods check the object's
 * state where needed and start static coroutines with copies of its values, so a running share
 * does not depend on the object. Failures are caught inside the share and save coroutines and
 * shown as snack bars. For the poster, show prepares the QR data and a poster key, and saveImage
 * captures by such a key.
 */
#include "features/red_package/controller/red_package_share.h"

#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/red_package/controller/red_package_common.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/screenshot_controller.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>


namespace {
// Turns an empty property text into no value, the form in which shareLink takes a missing receive
// URL.
std::optional<QString> present(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

QString RedPackageShareActions::shareText(const QString& receiveUrl)
{
    const QString link = red_packet::shareLink(red_packet::shareDefaultLink(), present(receiveUrl));
    return lt("red_package_share_text", {red_packet::displayUserName(), link});
}

QCoro::Task<> RedPackageShareActions::shareToSocial(QString platform, QString receiveUrl)
{
    const auto app = SocialShare::appNamed(platform);
    // An unknown platform name ends here without a message.
    if (!app)
        co_return;
    try {
        // Built inside the try, so a failure while making the text is reported like a failed
        // share.
        const QString text = shareText(receiveUrl);
        co_await SocialShare::instance().share(*app, text, [] { CommonSnackBar::showWarn(lt("red_package_app_not_installed")); });
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: share failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("red_package_share_failed"));
    }
}

QCoro::Task<> RedPackageShareActions::shareMore(QString receiveUrl)
{
    try {
        const QString text = shareText(receiveUrl);
        co_await ShareSheet::instance().shareText(text, QString(), QRectF());
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: share failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("red_package_share_failed"));
    }
}

void RedPackageShareActions::share(const QString& platform)
{
    red_packet::start(shareToSocial(platform, _receiveUrl));
}

void RedPackageShareActions::more()
{
    red_packet::start(shareMore(_receiveUrl));
}

void RedPackageShareActions::saveToAlbum()
{
    // The flag starts as true, so saving is refused only where the page has set it to false.
    if (!_hasPacket) {
        CommonSnackBar::showError(lt("red_package_not_exist"));
        return;
    }
    red_packet::start(SaveRedPackageImageDialog::show(_receiveUrl, _code, _posterName));
}

void RedPackageShareActions::copyCode()
{
    if (_code.isEmpty())
        return;
    CommonUtil::copyWithNotice(_code, lt("red_package_copied"));
}

// ---- the poster ------------------------------------------------------------------------------

QString SaveRedPackageImageDialog::qrData(const QString& receiveUrl)
{
    // A result equal to the bare default link carries nothing of this packet, so it counts as no
    // QR data. With base "B", a result "B" gives "" and a result "L" gives "L".
    const QString base = red_packet::shareDefaultLink();
    const QString data = red_packet::shareLink(base, present(receiveUrl));
    return !data.isEmpty() && data != base ? data : QString();
}

QCoro::Task<> SaveRedPackageImageDialog::show(QString receiveUrl, QString redPacketCode, QString senderName)
{
    const QVariantMap properties{{QStringLiteral("senderName"), senderName},
                                 {QStringLiteral("redPacketCode"), redPacketCode},
                                 {QStringLiteral("qrData"), qrData(receiveUrl)},
                                 {QStringLiteral("posterKey"), QStringLiteral("redPackagePoster")}};
    co_await red_packet::dialog("widgets/SaveRedPackageImageDialog.qml", properties);
}

// Returns true only after the gallery reports success; every other way out shows its own message
// and returns false. The hold is a local of the coroutine, so it lasts across both waits and ends
// on each return.
QCoro::Task<bool> SaveRedPackageImageDialog::saveImage(QString posterKey)
{
    // The home page's screenshot offer stays away while the poster is captured and saved.
    ShareComponentHold hold;
    // Set before the capture starts and reaching 3 seconds ahead: at clock 10000 it stands at
    // 13000.
    ScreenshotController::screenshotIgnoreUntil =
        QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs() + 3000);
    try {
        const QByteArray png = co_await PosterBoundary::capturePng(posterKey);
        // An empty image means that the capture failed, so nothing is passed to the gallery.
        if (png.isEmpty()) {
            CommonSnackBar::showError(lt("red_package_screenshot_failed"));
            co_return false;
        }
        // The millisecond clock keeps names of successive saves apart: at 5000 the file is
        // redpacket_5000.png.
        const QString name = QStringLiteral("redpacket_%1.png").arg(Clock::instance().nowMs());
        const QVariantMap answer = co_await GallerySaver::instance().saveImage(png, name);
        // An answer without this entry reads as false and is treated as a refused save.
        if (answer.value(QStringLiteral("isSuccess")).toBool()) {
            CommonSnackBar::showSuccess(lt("red_package_save_success"));
            co_return true;
        }
        CommonSnackBar::showError(lt("red_package_save_failed_permission"));
        co_return false;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the poster could not be saved: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("red_package_save_failed"));
        co_return false;
    }
}

void SaveRedPackageImageDialog::save(const QString& posterKey)
{
    // The key is a parameter, not a capture: the lambda object is gone once this statement ends,
    // while parameters are copied into the coroutine and survive its waits.
    red_packet::start([](QString key) -> QCoro::Task<> {
        // The dialog closes only after a successful save, so after a failure the user can try
        // again.
        if (co_await saveImage(key))
            Router::instance().closeDialog();
    }(posterKey));
}

// ---- the success sheet -----------------------------------------------------------------------

QVariantMap CreateRedPackageSuccessDialog::properties(const CreateRedPacketResponse& r)
{
    // The id goes as text: a long id would lose digits as a script number.
    const QVariantMap response{{QStringLiteral("id"), r.id ? QString::number(*r.id) : QString()},
                               {QStringLiteral("code"), r.code.value_or(QString())},
                               {QStringLiteral("packetType"), r.packetType.value_or(QString())},
                               {QStringLiteral("receiveUrl"), r.receiveUrl.value_or(QString())}};
    // The raw packet type stays in the response, with its display text beside it. Fields missing
    // from the response arrive as empty texts.
    return {{QStringLiteral("response"), response},
            {QStringLiteral("packetTypeText"), red_packet::getPacketTypeText(r.packetType)},
            {QStringLiteral("posterName"), red_packet::displayUserName()}};
}

// Both parameters are taken by value because they are needed across the wait for the sheet.
QCoro::Task<> CreateRedPackageSuccessDialog::show(std::function<void()> onViewDetails, CreateRedPacketResponse response)
{
    const QVariant result = co_await red_packet::sheet("widgets/CreateRedPackageSuccessDialog.qml", properties(response));
    // Any other result just ends the call. The second test matters because calling an empty
    // std::function throws.
    if (result.toString() == QLatin1String("viewDetails") && onViewDetails)
        onViewDetails();
}
