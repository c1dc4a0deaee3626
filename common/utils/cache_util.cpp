#include "common/utils/cache_util.h"

#include "common/utils/splash_image_cache.h"
#include "platform/core/app_paths.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <QtConcurrent>

namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

qint64 sizeUnder(const QString& dir)
{
    qint64 sum = 0;
    const QFileInfoList entries = QDir(dir).entryInfoList(kEverything);
    for (const QFileInfo& e : entries) {
        if (e.isSymLink())
            continue;
        if (e.isDir())
            sum += sizeUnder(e.absoluteFilePath());
        else if (e.isFile())
            sum += std::max<qint64>(0, e.size());
    }
    return sum;
}

// Deletes what it can; an entry that cannot go is counted and the walk goes on.
int emptyFolder(const QString& dir)
{
    int left = 0;
    const QFileInfoList entries = QDir(dir).entryInfoList(kEverything);
    for (const QFileInfo& e : entries) {
        if (e.isDir() && !e.isSymLink()) {
            left += emptyFolder(e.absoluteFilePath());
            continue;
        }
        // A link goes as a link: QFile::remove never touches its target.
        QFile file(e.absoluteFilePath());
        if (!file.remove())
            ++left;
    }
    return left;
}

} // namespace

// Both walks grow with what the user has cached: they run on a worker, which gets the folder by value
// and gives back a number or an error text.
QCoro::Task<qint64> CacheUtil::total()
{
    // The future is a named local: GCC 12 destroys a co_await operand's temporaries twice.
    QFuture<qint64> walk = QtConcurrent::run(sizeUnder, AppPaths::temp());
    co_return co_await walk;
}

QString CacheUtil::formatSize(qint64 bytes)
{
    static const char* const units[] = {"KB", "MB", "GB"};
    double x = double(bytes) / 1024.0;
    int unit = 0;
    while (x > 1024.0 && unit < 2) {
        x /= 1024.0;
        ++unit;
    }
    return QString::number(x, 'f', 2) + QLatin1String(units[unit]);
}

QCoro::Task<int> CacheUtil::clear()
{
    QFuture<int> emptying = QtConcurrent::run(emptyFolder, AppPaths::temp());
    const int left = co_await emptying;
    if (left > 0)
        qDebug().noquote() << QStringLiteral("cache: %1 entries could not be deleted").arg(left);
    try {
        co_await SplashImageCache::clearAllSplashCache();
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("清除开屏缓存失败: ") + QString::fromUtf8(e.what());
    }
    co_return left;
}
