/*
 * Offers sharing of text, files and links, with a recorder as the default sheet. The recorder logs
 * each request with its anchor rectangle and then returns a preset result, so nothing is shown on
 * screen.
 */
#include "platform/vendors/share/share_sheet.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonObject rectJson(const QRectF& r)
{
    // A 300 by 40 rectangle at (10, 20) becomes x 10, y 20, width 300, height 40.
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()}, {QStringLiteral("height"), r.height()}};
}

} // namespace

ShareSheet& ShareSheet::instance()
{
    return VendorSlot<ShareSheet, RecordingShareSheet>::get();
}

ShareSheet* ShareSheet::setInstance(ShareSheet* sheet)
{
    return VendorSlot<ShareSheet, RecordingShareSheet>::set(sheet);
}

QCoro::Task<ShareResult> ShareSheet::shareUri(QUrl uri, QRectF origin)
{
    // The fallback for sheets without a link form: the link goes out as plain text with an empty
    // subject.
    QCoro::Task<ShareResult> sharing = shareText(uri.toString(), QString(), origin);
    co_return co_await sharing;
}

ShareResult RecordingShareSheet::answer() const
{
    // Being unreachable outranks the preset result, which stays stored and applies again once the
    // recorder is reachable.
    return reachable() ? _result : ShareResult(ShareResult::Status::unavailable);
}

QCoro::Task<ShareResult> RecordingShareSheet::shareText(QString text, QString subject, QRectF origin)
{
    record(QStringLiteral("shareText"), {{QStringLiteral("text"), text},
                                         {QStringLiteral("subject"), subject},
                                         {QStringLiteral("origin"), rectJson(origin)}});
    co_return answer();
}

QCoro::Task<ShareResult> RecordingShareSheet::shareFiles(QStringList paths, QString text, QString subject, QRectF origin)
{
    record(QStringLiteral("shareFiles"), {{QStringLiteral("paths"), QJsonArray::fromStringList(paths)},
                                          {QStringLiteral("text"), text},
                                          {QStringLiteral("subject"), subject},
                                          {QStringLiteral("origin"), rectJson(origin)}});
    co_return answer();
}

QCoro::Task<ShareResult> RecordingShareSheet::shareUri(QUrl uri, QRectF origin)
{
    // Overrides the text fallback, so a test sees "shareUri" in the log and not "shareText".
    record(QStringLiteral("shareUri"), {{QStringLiteral("uri"), uri.toString()},
                                        {QStringLiteral("origin"), rectJson(origin)}});
    co_return answer();
}
