/*
 * Limits a tree to its owner: the umask covers what is created later, and a walk on a worker
 * thread corrects what exists.
 */
#include "platform/core/home_modes.h"

#include "platform/core/app_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void close(const QString& path, mode_t wanted)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st{};
    if (::lstat(native.constData(), &st) != 0 || st.st_uid != ::getuid())
        return;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) // links, sockets, pipes
        return;
    // All twelve mode bits are compared, so setuid, setgid and sticky bits are cleared too.
    if ((st.st_mode & 07777) != wanted)
        ::chmod(native.constData(), wanted);
}

} // namespace

void HomeModes::closeModes(const QString& top)
{
    // The top goes first: once it is 0700, other users can't reach the entries below by path while
    // the walk is still under way.
    close(top, 0700);
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo& info = it.fileInfo();
        close(path, info.isDir() && !info.isSymLink() ? 0700 : 0600);
    }
}

QFuture<void> HomeModes::keepOwnerOnly()
{
    ::umask(0077);
    const QString top = AppPaths::root();
    return QtConcurrent::run([top] { closeModes(top); });
}
