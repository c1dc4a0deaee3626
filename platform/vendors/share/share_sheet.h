#pragma once
// The system share sheet. `origin` is the rectangle (global coordinates) the sheet is anchored to on
// large screens; an empty one lets the platform choose.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>

struct ShareResult
{
    enum class Status { success, dismissed, unavailable };

    ShareResult(Status s = Status::success, QString r = {}) : status(s), raw(std::move(r)) {}
    Status status;
    /// What the platform said was chosen (an activity id), when it says.
    QString raw;
};

class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    virtual QCoro::Task<ShareResult> shareText(QString text, QString subject, QRectF origin) = 0;
    virtual QCoro::Task<ShareResult> shareFiles(QStringList paths, QString text, QString subject, QRectF origin) = 0;
    /// A link as a link (a platform may preview it); one without that form shares its text.
    virtual QCoro::Task<ShareResult> shareUri(QUrl uri, QRectF origin);

    static ShareSheet& instance();
    static ShareSheet* setInstance(ShareSheet* sheet);
};

class RecordingShareSheet : public ShareSheet, public RecordingVendor
{
public:
    RecordingShareSheet() : RecordingVendor(QStringLiteral("share")) {}

    QCoro::Task<ShareResult> shareText(QString text, QString subject, QRectF origin) override;
    QCoro::Task<ShareResult> shareFiles(QStringList paths, QString text, QString subject, QRectF origin) override;
    QCoro::Task<ShareResult> shareUri(QUrl uri, QRectF origin) override;

    /// Test hook: what the user does with the next sheets (shares by default).
    void setResult(ShareResult result) { _result = std::move(result); }

private:
    ShareResult answer() const;

    ShareResult _result;
};
