#pragma once
// One identity photo from the user to the server: the source (the camera behind its permission,
// or the album), the size limit and the upload with its progress. Where the photo goes in the
// flow is the caller's business; this says what happened.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class KycPhotoUploader
{
public:
    using SendProgress = std::function<void(qint64 sent, qint64 total)>;
    using Upload = std::function<QCoro::Task<QString>(QString path, SendProgress onProgress)>;

    enum class Outcome {
        refused,   ///< the camera permission was refused (its prompt has been offered)
        cancelled, ///< nothing picked, or the picker failed
        tooLarge,  ///< over the limit; the error has been shown
        uploaded,  ///< the server's answer is in url (empty when it gave none)
        failed,    ///< the upload raised an error
    };
    struct Result
    {
        Outcome outcome = Outcome::cancelled;
        QString localPath;
        QString url;
    };

    /// Picks one image and uploads it. onPicked hears the file before the upload starts. Stops as
    /// cancelled when owner goes away while the picker is open.
    static QCoro::Task<Result> pickAndUpload(QPointer<QObject> owner, bool camera, Upload upload,
                                             std::function<void(const QString& localPath)> onPicked = {},
                                             SendProgress onProgress = {});
};
