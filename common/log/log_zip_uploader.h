#pragma once
// Zips the log files and sends the archive to the back end: on the about page's request (with the
// loading overlay) and silently when the back end has asked for this device's logs.
#include "common/log/log_upload_repository.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <stdexcept>

class LogZipError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What the upload shows the user. The shared loading overlay and snack bars plug in here at
/// start-up; every member may be left empty.
struct LogUploadUi
{
    std::function<void()> showLoading; // the overlay with a clear mask
    std::function<void()> dismissLoading;
    std::function<void(const QString&)> showError;
    std::function<void(const QString&)> showSuccess;
};

class LogZipUploader
{
public:
    /// repository: the upload request; nullptr finds the LogUploadRepository registered in the
    /// service locator at upload time.
    explicit LogZipUploader(LogUploadRepository* repository = nullptr) : _repository(repository) {}

    /// Builds <logs>/logs.zip from every log file on a worker thread (a stale archive is replaced)
    /// and answers its path. Throws LogZipError "No log files to compress" when there is none, or
    /// the zip failure.
    QCoro::Task<QString> createEncryptedZip();

    /// Zips and uploads; never throws. Failures are logged, and shown to the user only with
    /// isShowLoading (except an upload the server refused, which is always shown).
    QCoro::Task<> upload(bool isShowLoading = false);

    static void setUi(LogUploadUi ui);

private:
    LogUploadRepository* _repository;
};
