#pragma once
// The liveness action page: the front camera (else the first), one recording over three timed
// actions (blink, nod, shake; 5 s each with a 1 s pause), then the upload and the advanced
// submission with the video's address. The camera is released as soon as recording stops and
// whenever the page goes, so it is never left on under the status page.
#include "common/base/base_controller.h"
#include "platform/core/clock.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <memory>

/// The camera the page records with; the platform's, or a test's.
class LivenessCamera
{
public:
    struct Description
    {
        QString id;
        bool front = false;
    };
    virtual ~LivenessCamera() = default;
    virtual QList<Description> cameras() = 0;
    /// Opens the camera (high resolution, with sound); false when it cannot.
    virtual QCoro::Task<bool> open(Description camera) = 0;
    virtual QCoro::Task<bool> startRecording() = 0;
    /// The recorded file's path; throws when the recording cannot stop.
    virtual QCoro::Task<QString> stopRecording() = 0;
    virtual void release() = 0;
    virtual bool isOpen() const = 0;
    /// Where the live picture goes (the page's video output); null stops it.
    virtual void setPreview(QObject* videoOutput) { Q_UNUSED(videoOutput); }
};

/// Without a camera of the platform: no camera is reported.
class NoLivenessCamera : public LivenessCamera
{
public:
    QList<Description> cameras() override { return {}; }
    QCoro::Task<bool> open(Description) override { co_return false; }
    QCoro::Task<bool> startRecording() override { co_return false; }
    QCoro::Task<QString> stopRecording() override { co_return QString(); }
    void release() override {}
    bool isOpen() const override { return false; }
};

/// One prompted action: its title in the current language.
struct ActionStep
{
    QString title;
};

class KycLivenessActionController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool cameraInitialized READ cameraInitialized NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(int currentActionIndex READ currentActionIndex NOTIFY changed)
    Q_PROPERTY(int currentProgress READ currentProgress NOTIFY changed)
    Q_PROPERTY(int countdown READ countdown NOTIFY changed)
    Q_PROPERTY(QString actionKey READ actionKey NOTIFY changed)
    Q_PROPERTY(QString actionTitle READ actionTitle NOTIFY changed)

public:
    using CameraFactory = std::function<std::unique_ptr<LivenessCamera>()>;

    explicit KycLivenessActionController(QObject* parent = nullptr);
    ~KycLivenessActionController() override;

    /// Where the page's camera comes from (tests hand in a fake); empty: no camera.
    static void setCameraFactory(CameraFactory factory);

    Q_INVOKABLE void start(const QVariantMap& parameters);
    /// The page's video output for the live picture, once the camera is open.
    Q_INVOKABLE void attachPreview(QObject* videoOutput);
    QCoro::Task<> initializeCamera();
    void onClose() override;

    bool cameraInitialized() const { return _isCameraInitialized; }
    bool isRecording() const { return _isRecording; }
    int currentActionIndex() const { return _currentActionIndex; }
    int currentProgress() const { return std::clamp(_currentActionIndex, 0, 3); }
    int countdown() const { return _countdown; }
    /// The current action's message key; "" once all are done.
    QString actionKey() const;
    /// The current action's title; "" once all are done.
    QString actionTitle() const;
    /// Blink, nod, shake, titled in the current language.
    static QList<ActionStep> buildActions();

    static const QStringList& actionKeys();

Q_SIGNALS:
    void changed();

private:
    void startAction();
    void tick();
    void completeAction();
    QCoro::Task<> startRecording();
    QCoro::Task<> stopRecordingAndUpload();
    QCoro::Task<> uploadVideo();
    QCoro::Task<> callAdvancedAuth(QString videoUrl);
    void releaseCamera();

    std::unique_ptr<LivenessCamera> _camera;
    bool _isCameraInitialized = false;
    bool _isRecording = false;
    bool _closed = false;
    QString _videoPath;
    QList<ActionStep> _actions = buildActions();
    int _currentActionIndex = 0;
    int _countdown = 5;
    Timer _timer;
    Timer _pause;
    QString _livenessId, _kycBackTo, _fromVisa, _fromOTC;
};
