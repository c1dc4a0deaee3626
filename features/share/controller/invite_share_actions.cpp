/*
 * Turns posters into PNG bytes and sends them, or a plain link, to the gallery, the system share
 * sheet or a social app. PosterBoundary items enter themselves in a map by key, and the actions
 * find them there, capture them and, for sharing, write a temp file first. The invokable methods
 * only start coroutines through AppErrorZone; the underscore methods do the work. Poster runs keep
 * the share-component flag held until they end, and both routes to the system sheet close their
 * own sheet before opening it.
 */
#include "features/share/controller/invite_share_actions.h"

#include "common/base/error_zone.h"
#include "common/utils/common_util.h"
#include "common/utils/media_picker.h"
#include "common/utils/png_encoding.h"
#include "common/log/logger.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/share/controller/base_invite_controller.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace {
// Maps a poster key to its item. The pointers are weak, so an item destroyed while still listed
// reads as null instead of dangling.
QHash<QString, QPointer<QQuickItem>>& boundaries()
{
    static QHash<QString, QPointer<QQuickItem>> map;
    return map;
}
} // namespace

// ---- poster boundary ------------------------------------------------------------------------------

PosterBoundary::~PosterBoundary()
{
    // Removes the entry only if it is still this item's own. When a second boundary has taken the
    // same key, the first one's destruction must leave the newer entry in place.
    if (!_key.isEmpty() && boundaries().value(_key) == this)
        boundaries().remove(_key);
}

void PosterBoundary::setPosterKey(const QString& key)
{
    if (_key == key)
        return;
    // The old entry has to go before _key changes, because _key is the only record of where this
    // item is listed.
    if (!_key.isEmpty() && boundaries().value(_key) == this)
        boundaries().remove(_key);
    _key = key;
    // The latest boundary to claim a key replaces the earlier one; an empty key leaves the item
    // unlisted.
    if (!_key.isEmpty())
        boundaries().insert(_key, this);
    Q_EMIT posterKeyChanged();
}

QQuickItem* PosterBoundary::find(const QString& key)
{
    return boundaries().value(key).data();
}

QCoro::Task<QByteArray> PosterBoundary::capturePng(QString key)
{
    QPointer<QQuickItem> poster = find(key);
    // An item can only be grabbed while it belongs to a window, and an empty area would give no
    // picture.
    if (!poster || !poster->window() || poster->width() <= 0 || poster->height() <= 0)
        co_return QByteArray();
    // For example, a poster of 375 × 600.4 points is grabbed at 1125 × 1801 pixels.
    const QSize size(qRound(poster->width() * 3), qRound(poster->height() * 3));
    QSharedPointer<QQuickItemGrabResult> grab = poster->grabToImage(size);
    if (!grab)
        co_return QByteArray();
    // The grab finishes with a later rendered frame. The shared pointer stays in the coroutine
    // frame meanwhile, which keeps the result object alive until it signals.
    co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
    co_return co_await encodePngOffThread(grab->image());
}

// ---- poster actions -------------------------------------------------------------------------------

QCoro::Task<QByteArray> InviteShareActions::capture(QString posterKey)
{
    QQuickItem* poster = PosterBoundary::find(posterKey);
    // Repeats the conditions of capturePng so that a missing poster shows an error toast, while a
    // grab or encoding that fails later shows an info toast. Either way the user has been told,
    // and callers just stop on empty bytes.
    if (!poster || !poster->window() || poster->width() <= 0 || poster->height() <= 0) {
        // No poster on screen (its banners may not have arrived): nothing can be saved.
        CommonSnackBar::showError(lt("save_picture_failed"));
        co_return QByteArray();
    }
    const QByteArray bytes = co_await PosterBoundary::capturePng(posterKey);
    if (bytes.isEmpty())
        CommonSnackBar::showInfo(lt("save_picture_failed"));
    co_return bytes;
}

QString InviteShareActions::writeTempPng(const QByteArray& png, const QString& prefix, const QString& suffix)
{
    const QString dir = AppPaths::temp();
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + prefix + QString::number(Clock::instance().nowMs()) + suffix);
    // A short write counts as failure too. The file closes as the function returns, so buffered
    // bytes are flushed before the caller uses the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return {};
    return file.fileName();
}

QCoro::Task<> InviteShareActions::_save(QString posterKey)
{
    // Lives in the coroutine frame, so the flag is released on each way out, early returns and
    // exceptions included.
    ShareComponentHold hold;
    const QByteArray png = co_await capture(posterKey);
    if (png.isEmpty())
        co_return;
    const QVariantMap answer = co_await GallerySaver::instance().saveImage(png, QString());
    // An answer without "isSuccess" reads as false and shows the photos hint.
    CommonSnackBar::showInfo(lt(answer.value(QStringLiteral("isSuccess")).toBool() ? "save_picture_success" : "invite_photos_tips"));
}

QRectF InviteShareActions::_sharePopoverAnchor(QQuickItem* target)
{
    if (target && target->window() && target->width() > 0 && target->height() > 0)
        return QRectF(target->mapToGlobal(QPointF(0, 0)), QSizeF(target->width(), target->height()));
    const ScreenUtil& screen = ScreenUtil::instance();
    // On a 390 × 844 screen this gives a square at (183, 410), centred on the middle.
    return QRectF(screen.screenWidth() / 2 - 12, screen.screenHeight() / 2 - 12, 24, 24);
}

// The parameters are taken by value because the coroutine continues after its caller has returned,
// when references to the caller's strings would be dangling.
QCoro::Task<> InviteShareActions::_saveShare(QPointer<QQuickItem> target, QString posterKey, QRectF anchor, QString text)
{
    ShareComponentHold hold;
    // Noted before the first wait: afterwards a null target could mean either that none was passed
    // or that it was destroyed meanwhile. With no target, or one still alive, the dialog is
    // closed; with one that has gone, closing would hit whatever dialog is now on top.
    const bool targeted = !target.isNull();
    const QByteArray png = co_await capture(posterKey);
    if (png.isEmpty())
        co_return;
    const QString path = writeTempPng(png, QStringLiteral("share_"));
    if (path.isEmpty()) {
        CommonSnackBar::showError(lt("share_failed"));
        co_return;
    }
    // The poster sheet goes first, so the system sheet does not open under it.
    if (!targeted || target)
        Router::instance().closeDialog();
    try {
        // Gives the closing dialog time to leave before the system sheet opens.
        co_await Clock::instance().delay(300);
        const QStringList files{path};
        const ShareResult result = co_await ShareSheet::instance().shareFiles(files, text, QString(), shareSheetOriginAfterDialog(anchor));
        // Other statuses, such as the user dismissing the sheet, end without a toast.
        if (result.status == ShareResult::Status::unavailable)
            CommonSnackBar::showError(lt("share_failed"));
    } catch (const ClockGone&) {
        // Passed on ahead of the general handler, so a vanished clock is not logged or shown as a
        // failed share.
        throw;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: the share sheet failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("share_failed"));
    }
}

QCoro::Task<> InviteShareActions::_saveShareOther(QString posterKey, QString platform, QString link)
{
    // An unknown platform name ends the run silently, before the flag is held or a poster
    // captured.
    const auto app = SocialShare::appNamed(platform);
    if (!app)
        co_return;
    ShareComponentHold hold;
    const QByteArray png = co_await capture(posterKey);
    if (png.isEmpty())
        co_return;
    // PNG bytes under a ".jpg" name, as the apps take them.
    const QString path = writeTempPng(png, QString(), QStringLiteral(".jpg"));
    try {
        bool xApp = false;
        // When the temp file could not be written, X is not probed and the link alone is shared
        // below.
        if (*app == SocialShare::App::x && !path.isEmpty())
            xApp = co_await UrlLauncher::instance().canLaunch(QUrl(QStringLiteral("twitter://")));
        if (xApp) {
            co_await SocialShare::instance().shareToX(link, path);
            co_return;
        }
        // Without the X app the poster cannot go along; the link goes through the opener.
        const QString name = *app == SocialShare::App::x ? QStringLiteral("Twitter")
                             : *app == SocialShare::App::telegram ? QStringLiteral("Telegram")
                                                                  : QStringLiteral("Whatsapp");
        // The callback drops the snack bars already showing, so the notice appears at once.
        co_await SocialShare::instance().share(*app, link, [name] {
            SnackBarState::instance().clear();
            CommonSnackBar::showInfo(name + QStringLiteral(" is not installed."));
        });
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: social share failed: ") + QString::fromUtf8(e.what()));
    }
}

void InviteShareActions::save(const QString& posterKey)
{
    AppErrorZone::run(_save(posterKey));
}

void InviteShareActions::saveShare(const QString& posterKey, const QString& text, QQuickItem* target)
{
    // The anchor is measured here, while the tapped cell is still laid out on screen; by the time
    // the share sheet opens, the dialog holding it is closed.
    AppErrorZone::run(_saveShare(target, posterKey, _sharePopoverAnchor(target), text));
}

void InviteShareActions::saveShareOther(const QString& posterKey, const QString& platform, const QString& link)
{
    AppErrorZone::run(_saveShareOther(posterKey, platform, link));
}

void InviteShareActions::copy(const QString& text, const QString& toastKey)
{
    CommonUtil::copyWithNotice(text, LtRuntime::textByKey(toastKey));
}

void InviteShareActions::showTips(const QString& title, const QString& tip, const QString& secondTip)
{
    OkDialogOptions options;
    options.title = title.isEmpty() ? lt("reminder") : title;
    options.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/share/widgets/TipsDialogContent.qml"));
    options.contentWidget.properties = {{QStringLiteral("tip"), tip}, {QStringLiteral("secondTip"), secondTip}};
    options.twoButtons = true;
    options.cancelText = lt("cancel");
    options.okText = lt("confirm");
    AppErrorZone::run(showOkDialog(this, options));
}

// Splits the title from left to right, keeping all text in order. "Get 90% or 90%!" gives "Get ",
// "90%", " or ", "90%" and "!", with the two marks highlighted. A title without the mark, even an
// empty one, comes back as a single plain run, so the result is never an empty list.
QVariantList InviteShareActions::highlightedTitle(const QString& title)
{
    static const QString mark = QStringLiteral("90%");
    QVariantList runs;
    const auto run = [&runs](const QString& text, bool highlight) {
        runs.append(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("highlight"), highlight}});
    };
    if (title.isEmpty() || !title.contains(mark)) {
        run(title, false);
        return runs;
    }
    qsizetype at = 0;
    while (true) {
        const qsizetype found = title.indexOf(mark, at);
        if (found < 0) {
            if (at < title.size())
                run(title.mid(at), false);
            break;
        }
        // Skips the empty run that a mark at the start, or two marks in a row, would otherwise
        // produce.
        if (found > at)
            run(title.mid(at, found - at), false);
        run(mark, true);
        at = found + mark.size();
    }
    return runs;
}

QString InviteShareActions::shortLink(const QString& link)
{
    return SimpleShareDialog::_shortenLink(link);
}

// ---- simple share dialog --------------------------------------------------------------------------

void SimpleShareDialog::setLink(const QString& link)
{
    updateProperty(this, _link, link, &SimpleShareDialog::linkChanged);
}

QString SimpleShareDialog::_shortenLink(const QString& link)
{
    if (link.size() < 30)
        return link;
    // The result is 20 + 3 + 6 = 29 code units, so even a link of exactly 30 gets shorter.
    return link.left(20) + QStringLiteral("...") + link.right(6);
}

void SimpleShareDialog::copy()
{
    CommonUtil::copyWithNotice(_link, lt("copy_success"));
}

void SimpleShareDialog::shareToSocial(const QString& platform)
{
    AppErrorZone::run(_shareToSocial(platform));
}

void SimpleShareDialog::shareWithSystemMore(const QRectF& anchor)
{
    AppErrorZone::run(_shareWithSystemMore(anchor));
}

QCoro::Task<> SimpleShareDialog::_shareToSocial(QString platform)
{
    const auto app = SocialShare::appNamed(platform);
    if (!app)
        co_return;
    try {
        co_await SocialShare::instance().share(*app, _link, [] { CommonSnackBar::showWarn(lt("app_not_installed")); });
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: social share failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("share_failed"));
    }
}

QCoro::Task<> SimpleShareDialog::_shareWithSystemMore(QRectF anchor)
{
    // A local copy, because closing the sheet may take this object with it; nothing after the
    // close reads a member. A blank link stops here with the sheet still open.
    const QString text = _link.trimmed();
    if (text.isEmpty()) {
        CommonSnackBar::showError(lt("share_failed"));
        co_return;
    }
    // QRectF counts a zero or negative width or height as empty, so a sheet without a real size
    // also gets the centred square.
    if (anchor.isEmpty()) {
        const ScreenUtil& screen = ScreenUtil::instance();
        anchor = QRectF(screen.screenWidth() / 2 - 12, screen.screenHeight() / 2 - 12, 24, 24);
    }
    Router::instance().closeBottomSheet();
    try {
        co_await Clock::instance().delay(300);
        co_await ShareSheet::instance().shareText(text, QString(), anchor);
    } catch (const ClockGone&) {
        throw;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: the share sheet failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt("share_failed"));
    }
}

QCoro::Task<> SimpleShareDialog::show(QString link)
{
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    settings.backgroundColor = Qt::transparent;
    // Black at 115 of 255, about 45% opacity, dims the screen behind the transparent sheet.
    settings.barrierColor = QColor(0, 0, 0, 115);
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/features/share/widgets/SimpleShareDialog.qml"));
    sheet.properties.insert(QStringLiteral("link"), link);
    co_await showAppBottomSheet(sheet, settings);
}
