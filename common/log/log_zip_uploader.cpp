/*
 * Collects the log files, packs them on a pool thread and passes the archive's path to an upload
 * repository, telling the user through callbacks held in one file-wide value. upload() drives the
 * run and awaits createEncryptedZip() first. A LogZipError from there, or from a missing
 * repository, ends in upload()'s own catch block, which logs it.
 */
#include "common/log/log_zip_uploader.h"

#include "common/log/log_service.h"
#include "common/log/log_zip.h"
#include "platform/get/get.h"
#include "platform/core/injection_points.h"

#include <QCoroFuture>
#include <QFile>
#include <QtConcurrent>

namespace {

LogUploadUi g_ui;

const QString kUploadFailed = QStringLiteral("日志上传失败");

} // namespace

void LogZipUploader::setUi(LogUploadUi ui)
{
    g_ui = std::move(ui);
    InjectionPoints::report(QStringLiteral("LogZipUploader::setUi"), {{"showLoading", bool(g_ui.showLoading)}, {"dismissLoading", bool(g_ui.dismissLoading)}, {"showError", bool(g_ui.showError)}, {"showSuccess", bool(g_ui.showSuccess)}});
}

QCoro::Task<QString> LogZipUploader::createEncryptedZip()
{
    const QStringList files = co_await LogService::instance().getAllLogFiles();
    if (files.isEmpty())
        throw LogZipError("No log files to compress");

    const QString archivePath = LogService::instance().logDirectory() + QStringLiteral("/logs.zip");
    if (QFile::exists(archivePath))
        QFile::remove(archivePath);

    // The worker gets the paths and the archive path by value and gives back one text.
    QFuture<QPair<QString, QString>> job = QtConcurrent::run([files, archivePath]() {
        QString error;
        const QString written = zipFilesToArchive(files, archivePath, &error);
        return qMakePair(written, error);
    });
    // Awaiting the future suspends this coroutine while the pool works, so its thread is not
    // blocked.
    const QPair<QString, QString> result = co_await job;
    // The path doubles as the success flag: zipFilesToArchive answers an empty one on failure,
    // with the reason in the second text.
    if (result.first.isEmpty())
        throw LogZipError(("log zip failed: " + result.second).toStdString());
    co_return result.first;
}

QCoro::Task<> LogZipUploader::upload(bool isShowLoading)
{
    // A copy, because setUi() may replace g_ui while this coroutine is suspended; the callbacks
    // that showed the overlay are the ones that dismiss it.
    const LogUploadUi ui = g_ui;
    if (isShowLoading && ui.showLoading)
        ui.showLoading();
    try {
        const QString archive = co_await createEncryptedZip();
        // The constructor's repository wins. The locator is asked on each upload, so one
        // registered after construction is still found.
        LogUploadRepository* repository = _repository ? _repository : Get::tryFind<LogUploadRepository>();
        if (repository == nullptr)
            throw LogZipError("no log upload repository is registered");
        const std::optional<QJsonObject> answer = co_await repository->uploadLog(archive);
        if (!answer) {
            if (ui.showError)
                ui.showError(kUploadFailed);
        } else {
            MvtLog::i(QStringLiteral("日志上传成功：") + archive);
            if (ui.showSuccess)
                ui.showSuccess(QStringLiteral("日志上传成功"));
        }
    } catch (const std::exception& e) {
        MvtLog::e(QStringLiteral("日志上传失败：") + QString::fromUtf8(e.what()));
        if (isShowLoading && ui.showError)
            ui.showError(kUploadFailed);
    }
    // Reached after success, refusal and a caught exception alike, so the overlay does not outlive
    // the upload.
    if (isShowLoading && ui.dismissLoading)
        ui.dismissLoading();
}
