#include "common/service/upload_repository.h"

#include "common/network/api_client.h"

QCoro::Task<std::optional<QJsonObject>> UploadRepository::uploadLog(const QString& archivePath)
{
    HttpHeaders headers;
    // The form's own multipart type replaces this on the wire.
    headers.set("Content-Type", "application/json");
    co_return co_await ApiClient::instance().upload(logUploadPath, archivePath, headers, false);
}
