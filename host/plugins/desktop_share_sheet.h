#pragma once
// The desktop has no system share sheet. A share copies what would have been shared (the text, or
// the first picture when there is no text) to the clipboard and says so, rather than reporting a
// share while nothing left the app.
#include "platform/vendors/share/share_sheet.h"

class DesktopShareSheet : public RecordingShareSheet
{
public:
    QCoro::Task<ShareResult> shareText(QString text, QString subject, QRectF origin) override;
    QCoro::Task<ShareResult> shareFiles(QStringList paths, QString text, QString subject, QRectF origin) override;
    /// A link goes as its text.
    QCoro::Task<ShareResult> shareUri(QUrl uri, QRectF origin) override;

    /// The answer's raw text for a share that went to the clipboard.
    static constexpr const char* copiedToClipboard = "clipboard";
};
