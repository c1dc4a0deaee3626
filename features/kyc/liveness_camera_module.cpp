#include "features/kyc/liveness_camera_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace {

using EngineEntry = const LivenessCameraEngine* (*)();

struct Module
{
    QMutex lock;
    QString path = QString::fromLatin1(LivenessCameraModule::kDefaultPath);
    bool tried = false;
    const LivenessCameraEngine* engine = nullptr;
};

Module& module()
{
    static Module m;
    return m;
}

QString resolvedPath(const QString& path)
{
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

} // namespace

void LivenessCameraModule::install(const QString& path)
{
    Module& m = module();
    QMutexLocker locker(&m.lock);
    if (!m.tried)
        m.path = path;
}

const LivenessCameraEngine* LivenessCameraModule::engine()
{
    Module& m = module();
    QMutexLocker locker(&m.lock);
    if (!m.tried) {
        m.tried = true;
        QLibrary library(resolvedPath(m.path));
        // Qt Multimedia keeps threads and registrations of its own: never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto entry = reinterpret_cast<EngineEntry>(library.resolve(kEngineSymbol)))
            m.engine = entry();
        if (!m.engine)
            qWarning("Liveness camera: module not loaded (%s); no camera is seen", qPrintable(library.errorString()));
    }
    return m.engine;
}

std::unique_ptr<LivenessCamera> LivenessCameraModule::create()
{
    if (const LivenessCameraEngine* e = engine())
        return std::unique_ptr<LivenessCamera>(e->create());
    return std::make_unique<NoLivenessCamera>();
}
