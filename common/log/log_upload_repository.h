#pragma once
// The request that carries a log archive to the back end: POST "/v1/app/public/user/rpt/upload"
// through the HTTP client's upload, a multipart form with the single field "file" (file name: the
// archive's base name), no loading overlay, no progress, extra header Content-Type
// "application/json". The HTTP side implements it (its upload repository) and registers the
// implementation in the service locator as LogUploadRepository.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

class LogUploadRepository
{
public:
    virtual ~LogUploadRepository() = default;
    /// The response data, or nothing when the request failed and was handled.
    virtual QCoro::Task<std::optional<QJsonObject>> uploadLog(const QString& archivePath) = 0;
};
