/*
 * Turns a group's short link into an invitation address and carries out the dialog's actions:
 * copying it, sharing it to a social app, and making the poster item into an image for the gallery
 * or the share sheet. Both poster paths run render(), encode the image as PNG and then hand the
 * bytes on. save() and saveShare() start coroutines that hold the state and the poster by
 * QPointer, because either can be destroyed while the grab is pending. show() needs no state
 * object; it opens the dialog page with the four values as its properties.
 */
#include "features/message/controller/invite_group_dialog_controller.h"

#include "common/base/error_zone.h"
#include "common/utils/common_util.h"
#include "common/utils/png_encoding.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/utils/social_link_share.h"
#include "l10n/lt_runtime.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace {

// One function shared by all state objects. While it is empty, inviteUrl() builds the real
// address.
InviteGroupDialogState::InviteUrlMaker& urlMaker()
{
    static InviteGroupDialogState::InviteUrlMaker maker;
    return maker;
}

} // namespace

// The equality test stops a binding that writes the same value back from emitting again. All
// properties share changed(), so a new short link also makes bindings read inviteUrl again, which
// has no setter of its own.
#define RAVU_SETTER(name, member)                                                                                      \
    void InviteGroupDialogState::name(const QString& v)                                                                \
    {                                                                                                                  \
        if (member == v)                                                                                               \
            return;                                                                                                    \
        member = v;                                                                                                    \
        Q_EMIT changed();                                                                                              \
    }
RAVU_SETTER(setShortLink, _shortLink)
RAVU_SETTER(setInviterName, _inviterName)
RAVU_SETTER(setGroupName, _groupName)
RAVU_SETTER(setFaceUrl, _faceUrl)
#undef RAVU_SETTER

void InviteGroupDialogState::setInviteUrlMakerForTest(InviteUrlMaker maker)
{
    urlMaker() = std::move(maker);
}

QString InviteGroupDialogState::inviteUrl() const
{
    if (urlMaker())
        return urlMaker()(_shortLink);
    // The short link is appended unchanged: "Ab12" gives an address ending in "?code=Ab12".
    return SpeedTestDomainManager::instance().getMorventaH5Url(QStringLiteral("/inviteGroup")) + QStringLiteral("?code=") + _shortLink;
}

void InviteGroupDialogState::copyLink()
{
    CommonUtil::copyWithNotice(inviteUrl(), LtRuntime::textByKey(QStringLiteral("copy_success")));
}

void InviteGroupDialogState::shareToSocial(const QString& app)
{
    AppErrorZone::run(message_share::toSocialApp(app, inviteUrl(), [] {
        CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("app_not_installed")));
    }));
}

QCoro::Task<QImage> InviteGroupDialogState::render(QPointer<QQuickItem> poster)
{
    // An item can only be grabbed while it sits in a window and has a size; otherwise the answer
    // is a null image.
    if (!poster || !poster->window() || poster->width() <= 0 || poster->height() <= 0)
        co_return QImage();
    // Three pixels per unit keep text and the QR code sharp: an item of 300 by 450.5 is grabbed at
    // 900 by 1352.
    const QSize size(qRound(poster->width() * 3), qRound(poster->height() * 3));
    QSharedPointer<QQuickItemGrabResult> grab = poster->grabToImage(size);
    if (!grab)
        co_return QImage();
    // The image is there only after ready. The shared pointer in this coroutine's frame keeps the
    // result object alive until then.
    co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
    co_return grab->image();
}

void InviteGroupDialogState::save(QQuickItem* poster)
{
    // The lambda captures nothing and takes its pointers as parameters, because parameters are
    // copied into the coroutine's frame while captures would die with the temporary lambda.
    AppErrorZone::run([](QPointer<InviteGroupDialogState> self, QPointer<QQuickItem> poster) -> QCoro::Task<> {
        QCoro::Task<QImage> rendering = render(poster);
        const QImage image = co_await rendering;
        if (self)
            co_await self->_save(image);
    }(QPointer<InviteGroupDialogState>(this), QPointer<QQuickItem>(poster)));
}

void InviteGroupDialogState::saveShare(QQuickItem* poster)
{
    AppErrorZone::run([](QPointer<InviteGroupDialogState> self, QPointer<QQuickItem> poster) -> QCoro::Task<> {
        QCoro::Task<QImage> rendering = render(poster);
        const QImage image = co_await rendering;
        if (self)
            co_await self->_saveShare(image);
    }(QPointer<InviteGroupDialogState>(this), QPointer<QQuickItem>(poster)));
}

QCoro::Task<> InviteGroupDialogState::_save(QImage poster)
{
    const QByteArray bytes = co_await encodePngOffThread(poster);
    if (bytes.isEmpty()) {
        CommonSnackBar::showInfo(LtRuntime::textByKey(QStringLiteral("save_picture_failed")));
        co_return;
    }
    QCoro::Task<QVariantMap> saving =
        GallerySaver::instance().saveImage(bytes, QStringLiteral("invite_%1.png").arg(Clock::instance().nowMs()));
    const QVariantMap answer = co_await saving;
    // An answer without "isSuccess" reads as false and shows the photos tip.
    CommonSnackBar::showInfo(LtRuntime::textByKey(answer.value(QStringLiteral("isSuccess")).toBool() ? QStringLiteral("save_picture_success")
                                                                                                     : QStringLiteral("invite_photos_tips")));
}

QCoro::Task<> InviteGroupDialogState::_saveShare(QImage poster)
{
    const QByteArray bytes = co_await encodePngOffThread(poster);
    if (bytes.isEmpty()) {
        CommonSnackBar::showInfo(LtRuntime::textByKey(QStringLiteral("save_picture_failed")));
        co_return;
    }
    const QString dir = AppPaths::temp();
    QDir().mkpath(dir);
    // The name says ".jpg" while the bytes stay PNG, as the share targets expect a picture name.
    const QString path = dir + QStringLiteral("/%1.jpg").arg(Clock::instance().nowMs());
    QFile file(path);
    // A short write counts as a failure too, so a truncated picture is not shared.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        CommonSnackBar::showInfo(LtRuntime::textByKey(QStringLiteral("save_picture_failed")));
        co_return;
    }
    // Closing flushes the buffered bytes. Without it the file would stay open until the coroutine
    // ends, and the share target could read an incomplete picture.
    file.close();
    QCoro::Task<ShareResult> sharing = ShareSheet::instance().shareFiles(QStringList{path}, QString(), QString(), QRectF());
    co_await sharing;
}

QCoro::Task<> InviteGroupDialogState::show(QString faceUrl, QString groupName, QString shortLink, QString inviterName)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/message/widgets/InviteGroupDialog.qml")),
                   {{QStringLiteral("faceUrl"), faceUrl},
                    {QStringLiteral("groupName"), groupName},
                    {QStringLiteral("shortLink"), shortLink},
                    {QStringLiteral("inviterName"), inviterName}}};
    DialogOptions options;
    QCoro::Task<QVariant> showing = Router::instance().dialog(page, options);
    co_await showing;
}
