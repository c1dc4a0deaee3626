#pragma once
// Uploads of the app frame through the HTTP client. Registered in the service locator as the
// LogUploadRepository the log service's uploader finds.
#include "common/log/log_upload_repository.h"

#include <functional>

class UploadRepository : public LogUploadRepository
{
public:
    static inline const QString logUploadPath = QStringLiteral("/v1/app/public/user/rpt/upload");
    static inline const QString uploadPath = QStringLiteral("/v1/user/private/upload");

    /// POST of the file as the form field "file" with the query "accessType" (1 for private
    /// material). The stored file's address arrives as the data, under "data" when it is a text.
    static QCoro::Task<std::optional<QJsonObject>> uploadFile(QString file, int accessType = 0, bool isShowLoading = false,
                                                              std::function<void(qint64, qint64)> onSendProgress = {});

    /// POST of the archive as the form field "file", without the loading overlay or progress.
    QCoro::Task<std::optional<QJsonObject>> uploadLog(const QString& archivePath) override;
};
