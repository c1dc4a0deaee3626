#include "features/kyc/liveness_camera_module.h"

#include "common/utils/lazy_module.h"

namespace {

LazyModule<LivenessCameraEngine>& module()
{
    static LazyModule<LivenessCameraEngine> m(LivenessCameraModule::kDefaultPath, LivenessCameraModule::kEngineSymbol,
                                              "Liveness camera (no camera is seen)");
    return m;
}

} // namespace

void LivenessCameraModule::install(const QString& path)
{
    module().install(path);
}

const LivenessCameraEngine* LivenessCameraModule::engine()
{
    return module().engine();
}

std::unique_ptr<LivenessCamera> LivenessCameraModule::create()
{
    if (const LivenessCameraEngine* e = engine())
        return std::unique_ptr<LivenessCamera>(e->create());
    return std::make_unique<NoLivenessCamera>();
}
