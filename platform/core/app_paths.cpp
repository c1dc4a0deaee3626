#include "platform/core/app_paths.h"

#include "platform/core/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace {
QMutex g_mutex;
QString g_testRoot;

QString defaultRoot()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.local/share/ravu");
    return path;
}

// Creates every missing folder of path owner-only, whatever the process umask (QDir::mkpath
// would leave them open to everyone under umask 000). Folders that exist keep their rights.
bool makeOwnerOnlyPath(const QString& path)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    for (qsizetype i = 1; i <= native.size(); ++i) {
        if (i < native.size() && native.at(i) != '/')
            continue;
        const QByteArray prefix = native.left(i);
        if (::mkdir(prefix.constData(), 0700) == 0) {
            // mkdir applies the umask, which may only remove rights; make sure of the owner's.
            ::chmod(prefix.constData(), 0700);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

// Checked on every call: clearing the cache may remove a folder while the app runs.
QString ensured(const QString& path)
{
    if (!QFileInfo(path).isDir() && !makeOwnerOnlyPath(path))
        qCWarning(lcPlatform) << "cannot create folder" << path;
    return path;
}

QString sub(const char* name)
{
    return ensured(QDir::cleanPath(AppPaths::root() + QLatin1Char('/') + QLatin1String(name)));
}
} // namespace

QString AppPaths::root()
{
    QString path;
    {
        QMutexLocker lock(&g_mutex);
        path = g_testRoot;
    }
    if (path.isEmpty())
        path = qEnvironmentVariable("RAVU_HOME");
    if (path.isEmpty())
        path = defaultRoot();
    return ensured(QDir::cleanPath(QDir(path).absolutePath()));
}

QString AppPaths::documents()
{
    return sub("documents");
}

QString AppPaths::cache()
{
    return sub("cache");
}

QString AppPaths::temp()
{
    return sub("temp");
}

QString AppPaths::applicationSupport()
{
    return sub("support");
}

void AppPaths::setRootForTest(const QString& root)
{
    QMutexLocker lock(&g_mutex);
    g_testRoot = root;
}
