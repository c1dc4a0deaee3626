// The liveness page's camera on Qt Multimedia: the chosen camera with the microphone, one
// recording to a file under the app's temp folder, and the live picture into the page's video
// output. Loaded by LivenessCameraModule::engine(); takes the app's classes from libApp.
#include "features/kyc/liveness_camera_module.h"
#include "platform/core/app_paths.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCamera>
#include <QCameraDevice>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Cameras and recorders answer within a few seconds or not at all.
constexpr int kWaitSteps = 20;
// Twenty steps of 500 ms bound a wait at about ten seconds; a signal that arrives earlier also
// uses up a step.
constexpr auto kWaitStep = 500ms;

// Holds at most one capture session. The coroutines suspend while they wait for the hardware, and
// release() may run in between, so the objects are held through QPointers and each coroutine works
// on a local copy.
class QtLivenessCamera final : public LivenessCamera
{
public:
    ~QtLivenessCamera() override { release(); }

    QList<Description> cameras() override
    {
        QList<Description> list;
        // The id is converted with fromLatin1 here and in open(), so a description taken from this
        // list finds its device again.
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            list.append({QString::fromLatin1(d.id()), d.position() == QCameraDevice::FrontFace});
        return list;
    }

    QCoro::Task<bool> open(Description wanted) override
    {
        // A camera that is still open is closed first, so a second open() never leaves two
        // sessions behind.
        release();
        QCameraDevice device;
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            if (QString::fromLatin1(d.id()) == wanted.id)
                device = d;
        // No device with the wanted id, for example one unplugged since the list was read, leaves
        // the default device, which is null.
        if (device.isNull())
            co_return false;
        _session = new QMediaCaptureSession();
        _camera = new QCamera(device);
        _session->setCamera(_camera);
        // Without a microphone the session gets no audio input and the camera still opens.
        if (!QMediaDevices::audioInputs().isEmpty()) {
            _audio = new QAudioInput();
            _session->setAudioInput(_audio);
        }
        _recorder = new QMediaRecorder();
        _recorder->setQuality(QMediaRecorder::HighQuality);
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setVideoCodec(QMediaFormat::VideoCodec::H264);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        _recorder->setMediaFormat(format);
        _session->setRecorder(_recorder);
        // The page may have set its video output before the camera was opened; setPreview() only
        // stored it then.
        if (_preview)
            _session->setVideoOutput(_preview);
        // After the wait no member is read. If release() deletes this camera meanwhile, the local
        // pointer turns null and the result is false, even if a newer open() has filled _camera.
        QPointer<QCamera> camera = _camera.data();
        camera->start();
        // A timeout resumes the loop just as the signal does, so the state is tested again on each
        // turn; an error ends the wait early.
        for (int i = 0; i < kWaitSteps && camera && !camera->isActive() && camera->error() == QCamera::NoError; ++i)
            co_await qCoro(camera.data(), &QCamera::activeChanged, kWaitStep);
        co_return camera && camera->isActive();
    }

    QCoro::Task<bool> startRecording() override
    {
        QPointer<QMediaRecorder> recorder = _recorder.data();
        if (!recorder || !isOpen())
            co_return false;
        const QString folder = AppPaths::temp();
        QDir().mkpath(folder);
        // The millisecond time in the name keeps successive recordings from overwriting each
        // other.
        const QString file = QDir(folder).filePath(QStringLiteral("liveness-%1.mp4").arg(QDateTime::currentMSecsSinceEpoch()));
        recorder->setOutputLocation(QUrl::fromLocalFile(file));
        recorder->record();
        for (int i = 0; i < kWaitSteps && recorder && recorder->recorderState() != QMediaRecorder::RecordingState &&
                        recorder->error() == QMediaRecorder::NoError;
             ++i)
            co_await qCoro(recorder.data(), &QMediaRecorder::recorderStateChanged, kWaitStep);
        co_return recorder && recorder->recorderState() == QMediaRecorder::RecordingState;
    }

    QCoro::Task<QString> stopRecording() override
    {
        QPointer<QMediaRecorder> recorder = _recorder.data();
        if (!recorder)
            throw std::runtime_error("no recording");
        // Stopping can finish later than this call, so the file is looked at only once the
        // recorder reports the stopped state.
        recorder->stop();
        for (int i = 0; i < kWaitSteps && recorder && recorder->recorderState() != QMediaRecorder::StoppedState; ++i)
            co_await qCoro(recorder.data(), &QMediaRecorder::recorderStateChanged, kWaitStep);
        if (!recorder || recorder->recorderState() != QMediaRecorder::StoppedState)
            throw std::runtime_error("the recording did not stop");
        if (recorder->error() != QMediaRecorder::NoError)
            throw std::runtime_error(recorder->errorString().toStdString());
        // The recorder may have written to a location other than the one requested, so its own
        // answer is used.
        const QString path = recorder->actualLocation().toLocalFile();
        if (path.isEmpty() || !QFileInfo::exists(path))
            throw std::runtime_error("the recording left no file");
        co_return path;
    }

    void setPreview(QObject* videoOutput) override
    {
        _preview = videoOutput;
        if (_session)
            _session->setVideoOutput(videoOutput);
    }

    // Can be called repeatedly: the members are null afterwards, so another call finds nothing to
    // stop. The recorder is stopped before the camera that feeds it.
    void release() override
    {
        // Camera and microphone go off now; the objects go on the next turn, outside their signals.
        if (_recorder && _recorder->recorderState() != QMediaRecorder::StoppedState)
            _recorder->stop();
        if (_camera)
            _camera->stop();
        if (_session) {
            _session->setVideoOutput(nullptr);
            _session->deleteLater();
        }
        for (QObject* o : {static_cast<QObject*>(_recorder.data()), static_cast<QObject*>(_audio.data()),
                           static_cast<QObject*>(_camera.data())})
            if (o)
                o->deleteLater();
        // deleteLater() leaves the objects alive for now, so the pointers are cleared by hand and
        // isOpen() is false at once.
        _session = nullptr;
        _recorder = nullptr;
        _audio = nullptr;
        _camera = nullptr;
    }

    bool isOpen() const override { return _camera && _camera->isActive(); }

private:
    QPointer<QMediaCaptureSession> _session;
    QPointer<QCamera> _camera;
    QPointer<QAudioInput> _audio;
    QPointer<QMediaRecorder> _recorder;
    QPointer<QObject> _preview;
};

class QtLivenessCameraEngine final : public LivenessCameraEngine
{
public:
    // Each call makes a new camera and the engine keeps no pointer to it.
    LivenessCamera* create() const override { return new QtLivenessCamera(); }
};

} // namespace

// C linkage keeps the symbol's name unmangled, so it can be looked up by name. The returned engine
// is a static and must not be deleted.
extern "C" Q_DECL_EXPORT const LivenessCameraEngine* ravu_liveness_camera()
{
    static const QtLivenessCameraEngine engine;
    return &engine;
}
