/*
 * Derives both cache paths from the application-support folder and checks and clears the cache in
 * one coroutine. That coroutine has no co_await, so its file work runs in one go on the calling
 * thread.
 */
#include "common/base/image_cache_repair.h"

#include "common/log/logger.h"
#include "common/utils/storage/sqlite_database.h"
#include "platform/core/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Failing to open, prepare or step counts as damage, just like a bad answer. The statement and the
// connection are locals, closed on return, so the caller can delete the file afterwards.
bool isHealthy(const QString& path)
{
    QString error;
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(path, SqliteDatabase::Mode::readOnly, &error);
    if (!db)
        return false;
    SqliteStatement check = db->prepare("PRAGMA quick_check", &error);
    if (!check.isValid())
        return false;
    int rows = 0;
    QString first;
    for (;;) {
        const SqliteStatement::Step step = check.step();
        if (step == SqliteStatement::Step::error)
            return false;
        if (step == SqliteStatement::Step::done)
            break;
        if (rows++ == 0)
            first = check.columnCount() > 0 ? check.columnText(0) : QString();
    }
    // All rows are counted although only the first is kept: a damaged file may answer with several
    // rows of findings.
    return rows == 1 && first == QStringLiteral("ok");
}

} // namespace

QString imageCacheDatabasePath()
{
    return AppPaths::applicationSupport() + QStringLiteral("/libCachedImageData.db");
}

QString imageCacheFolderPath()
{
    return AppPaths::applicationSupport() + QStringLiteral("/libCachedImageData");
}

QCoro::Task<> recoverDefaultImageCacheDatabaseIfCorrupted()
{
    try {
        const QString path = imageCacheDatabasePath();
        if (!QFileInfo::exists(path))
            co_return;
        if (isHealthy(path))
            co_return;
        logger.w(QStringLiteral("image cache database is damaged; starting the cache afresh"));
        // The companions must go too: SQLite could apply a leftover journal to a new database of
        // the same name.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            const QString file = path + QLatin1String(suffix);
            if (QFileInfo::exists(file))
                QFile::remove(file); // a file that stays is not worth stopping for
        }
        QDir folder(imageCacheFolderPath());
        if (folder.exists())
            folder.removeRecursively();
    } catch (...) {
        // The repair must never stand in the way of the start.
    }
}
