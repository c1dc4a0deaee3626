/*
 * Sends files to two upload paths through the shared API client and returns its answer unchanged.
 */
#include "common/service/upload_repository.h"

#include "common/network/api_client.h"

QCoro::Task<std::optional<QJsonObject>> UploadRepository::uploadLog(const QString& archivePath)
{
    HttpHeaders headers;
    // The form's own multipart type replaces this on the wire.
    headers.set("Content-Type", "application/json");
    co_return co_await ApiClient::instance().upload(logUploadPath, archivePath, headers, false);
}

// The file path and the progress callback are taken by value, so they live in the coroutine frame
// while the upload is awaited, even if the caller's own variables are gone.
QCoro::Task<std::optional<QJsonObject>> UploadRepository::uploadFile(QString file, int accessType, bool isShowLoading,
                                                                     std::function<void(qint64, qint64)> onSendProgress)
{
    QVariantMap query;
    query.insert(QStringLiteral("accessType"), accessType);
    co_return co_await ApiClient::instance().upload(uploadPath, file, HttpHeaders(), isShowLoading, std::move(onSendProgress),
                                                    query);
}
