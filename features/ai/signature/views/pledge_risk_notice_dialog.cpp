/*
 * Runs the signing sheet from opening to answer. showPledgeRiskNoticeDialog creates a state
 * object, hands it to the sheet as "notice" and waits for the sheet to close. Meanwhile openPad
 * leads to the signing page, and confirm grabs the signed area, uploads it, registers the
 * reference and closes the sheet with it, which becomes the dialog's result. The _uploading flag
 * locks the actions during that work, and the shared _open flag tells a late upload that its sheet
 * has gone.
 */
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/upload_repository.h"
#include "common/utils/image_loader.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_pledge_figures.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/screenshot_controller.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/share/social_share.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QCoro/QCoroSignal>

namespace {

const QUrl sheetUrl(QStringLiteral("qrc:/App/features/ai/signature/views/PledgeRiskNoticeSheet.qml"));

QCoro::Task<> saveToGallery(QString path)
{
    // The home page's screenshot share would take the save for a screenshot.
    ShareComponentFlag::hold();
    // Sets a three second window from now: a save starting at 10,000 ms is covered until 13,000
    // ms.
    ScreenshotController::screenshotIgnoreUntil = Clock::instance().now().addMSecs(3000);
    try {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QVariantMap answer = co_await GallerySaver::instance().saveImage(bytes, QFileInfo(path).fileName());
        if (answer.value(QStringLiteral("isSuccess")).toBool())
            CommonSnackBar::showSuccess(lt("ai_stake_text_171"));
    } catch (const std::exception&) {
        // no message: the signature is registered already
    }
    ShareComponentFlag::release();
}

} // namespace

PledgeRiskNoticeState::PledgeRiskNoticeState(QObject* parent) : QObject(parent)
{
    connect(&_control, &SignatureControl::changed, this, &PledgeRiskNoticeState::stateChanged);
}

// confirm's coroutine holds its own copy of the shared pointer, so it can still read this flag
// after the object is destroyed.
PledgeRiskNoticeState::~PledgeRiskNoticeState()
{
    *_open = false;
}

void PledgeRiskNoticeState::openPad()
{
    if (_uploading)
        return;
    _control.clear();
    // The lambda captures nothing and takes self as a parameter: parameters are kept in the
    // coroutine frame, whereas captures would vanish with the temporary lambda at the first
    // suspension.
    AppErrorZone::run([](QPointer<PledgeRiskNoticeState> self) -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/pledgeRisk/notice/sign"), QVariant::fromValue<QObject*>(self->control()));
        if (self)
            Q_EMIT self->stateChanged();
    }(this));
}

void PledgeRiskNoticeState::cancel()
{
    if (_uploading)
        return;
    Router::instance().closeBottomSheet();
}

void PledgeRiskNoticeState::confirm(QQuickItem* boundary, const QColor& background)
{
    if (_control.isEmpty() || _uploading)
        return;
    // Set before the coroutine starts, so a second tap is turned away by the check above.
    _uploading = true;
    Q_EMIT stateChanged();
    AppErrorZone::run([](QPointer<PledgeRiskNoticeState> self, std::shared_ptr<bool> open, QPointer<QQuickItem> boundary,
                         QColor background) -> QCoro::Task<> {
        std::optional<QString> reference;
        try {
            reference = co_await _captureAndUpload(boundary, background);
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("pledge risk notice upload error: ") + QString::fromUtf8(e.what()));
        }
        // The sheet went meanwhile: its caller has its answer, the late one is dropped.
        if (!self || !*open)
            co_return;
        // On success _uploading stays true, so the pad and cancel remain locked while the sheet
        // closes. On failure it is reset below with the signature kept, and the user can confirm
        // again.
        if (reference) {
            Router::instance().closeBottomSheet(*reference);
            co_return;
        }
        self->_uploading = false;
        Q_EMIT self->stateChanged();
    }(this, _open, QPointer<QQuickItem>(boundary), background));
}

// Puts the capture on a filled background, offset by the margin, and encodes it as PNG; an empty
// array means encoding failed.
QByteArray PledgeRiskNoticeState::framedPng(const QImage& captured, double devicePixelRatio, const QColor& background)
{
    const int m = ai_pledge::captureMargin(devicePixelRatio);
    QImage framed(ai_pledge::captureSize(captured.size(), devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    framed.fill(background);
    QPainter p(&framed);
    QImage plain = captured;
    // QPainter shrinks an image by its pixel ratio: at ratio 2, a 600x300 capture would be drawn
    // as 300x150. A ratio of 1 keeps pixels one to one.
    plain.setDevicePixelRatio(1);
    p.drawImage(QPoint(m, m), plain);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!framed.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QCoro::Task<std::optional<QString>> PledgeRiskNoticeState::_captureAndUpload(QPointer<QQuickItem> boundary, QColor background)
{
    try {
        if (!boundary || !boundary->window() || boundary->width() <= 0 || boundary->height() <= 0)
            co_return std::nullopt;
        const double ratio = boundary->window()->effectiveDevicePixelRatio();
        // The grab is sized in physical pixels: an item of 343x200 at ratio 1.5 gives 515x300,
        // since 514.5 rounds up.
        const QSize physical(qRound(boundary->width() * ratio), qRound(boundary->height() * ratio));
        QSharedPointer<QQuickItemGrabResult> grab = boundary->grabToImage(physical);
        if (!grab)
            co_return std::nullopt;
        // The image is filled in asynchronously and may be read only after this signal; the local
        // shared pointer keeps the result alive until then.
        co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
        const QByteArray png = framedPng(grab->image(), ratio, background);
        if (png.isEmpty())
            co_return std::nullopt;
        const QString path = co_await ImageUtils::saveImageByByte(png, ai_pledge::noticeFileName(Clock::instance().nowMs()));
        const std::optional<QJsonObject> answer = co_await UploadRepository::uploadFile(path, 1, true);
        if (!answer || !answer->contains(QStringLiteral("data")))
            co_return std::nullopt;
        const QJsonValue data = answer->value(QStringLiteral("data"));
        // An empty list names no file: the reference reads empty and nothing is saved.
        const QJsonValue first = data.isArray() ? data.toArray().at(0) : data;
        // Accepts a string or a number: "a.png" stays as it is and 42 becomes "42", while null or
        // an object reads as empty.
        const QString reference = first.isString() ? first.toString() : first.toVariant().toString();
        if (reference.isEmpty())
            co_return std::nullopt;
        const bool saved = co_await AiRepository::saveAiPledgeRegistrationSignature(reference);
        if (!saved)
            co_return std::nullopt;
        // Started without being awaited, so the reference is returned without waiting for the
        // gallery, whose outcome cannot change it.
        AppErrorZone::run(saveToGallery(path));
        co_return reference;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("_captureAndUpload error: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> showPledgeRiskNoticeDialog()
{
    // A new control and state for every sheet: nothing carries over from an earlier one.
    QPointer<PledgeRiskNoticeState> state = new PledgeRiskNoticeState();
    Router& router = Router::instance();
    router.closeBottomSheet();
    QVariantMap properties;
    properties.insert(QStringLiteral("notice"), QVariant::fromValue<QObject*>(state.data()));
    const RoutePage sheet{sheetUrl, properties};
    QVariant result;
    try {
        result = co_await router.bottomSheet(sheet);
    } catch (...) {
        // The state has no parent, so it is released here on failure as well as below; the
        // QPointer covers the case that it is already gone.
        if (state) {
            state->detach();
            state->deleteLater();
        }
        throw;
    }
    if (state) {
        state->detach();
        // deleteLater only queues the deletion, so a pending confirm can still find the object,
        // which is why it checks the shared flag too.
        state->deleteLater();
    }
    // Closing through cancel passes no reference, so the result is no string and the caller gets
    // an empty optional.
    if (result.typeId() == QMetaType::QString && !result.toString().isEmpty())
        co_return result.toString();
    co_return std::nullopt;
}
