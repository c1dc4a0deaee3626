#pragma once
// Uploads of the app frame through the HTTP client. Registered in the service locator as the
// LogUploadRepository the log service's uploader finds.
#include "common/log/log_upload_repository.h"

class UploadRepository : public LogUploadRepository
{
public:
    static inline const QString logUploadPath = QStringLiteral("/v1/app/public/user/rpt/upload");

    /// POST of the archive as the form field "file", without the loading overlay or progress.
    QCoro::Task<std::optional<QJsonObject>> uploadLog(const QString& archivePath) override;
};
