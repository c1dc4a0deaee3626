#pragma once
// The liveness page's camera (Qt Multimedia: camera, microphone, recorder) lives in a module of its
// own, libravu_camera.so beside the program, loaded the first time the page looks for a camera: App
// does not map Qt Multimedia at start, and tests that never open the page never load it.
#include "features/kyc/controller/kyc_liveness_action_controller.h"

#include <QString>
#include <memory>

/// What the module gives: one instance, living as long as the process.
class LivenessCameraEngine
{
public:
    /// A new camera; the caller owns it.
    virtual LivenessCamera* create() const = 0;

protected:
    ~LivenessCameraEngine() = default;
};

namespace LivenessCameraModule {

/// The module's one entry: `LivenessCameraEngine* ravu_liveness_camera()`.
inline constexpr char kEngineSymbol[] = "ravu_liveness_camera";
/// Where the module is looked for unless install() says otherwise: beside the program.
inline constexpr char kDefaultPath[] = "libravu_camera.so";

/// Loads the module from path on first use (a relative path is taken from the program's folder).
/// Call before the first use; later calls once loading was tried change nothing.
void install(const QString& path);

/// The engine, loading the module the first time; null (reported once) when it cannot be loaded.
const LivenessCameraEngine* engine();

/// A camera of the module; without the module one that reports no camera.
std::unique_ptr<LivenessCamera> create();

} // namespace LivenessCameraModule
