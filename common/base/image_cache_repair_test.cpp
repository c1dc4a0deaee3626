/*
 * Builds a cache on disk under a temporary root, runs the repair to its end and looks at which
 * files are left. Damage must clear the database, its companions and the picture folder together,
 * while a healthy or missing database must cost nothing.
 */
#include "common/base/image_cache_repair.h"

#include "common/utils/storage/sqlite_database.h"
#include "platform/core/app_paths.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper but not its caller.
// The file is closed on return, so the next reader sees all bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A real index with enough rows to span many pages.
void writeHealthyDatabase(const QString& path)
{
    auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::readWriteCreate);
    ASSERT_TRUE(db);
    // The page size has to come before the first table, since it takes effect only while the
    // database is empty.
    ASSERT_TRUE(db->exec("PRAGMA page_size=1024; CREATE TABLE cacheObject (id INTEGER PRIMARY KEY, url TEXT, key TEXT);"
                         "CREATE INDEX cacheKey ON cacheObject(key);"));
    ASSERT_TRUE(db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO cacheObject(url, key) SELECT 'https://img.example/' || i, 'k' || i FROM n;"));
}

// Overwrites a page in the middle of the file: the header still reads as a database, the check does not pass.
void damagePages(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Makes sure that the overwritten range lies inside the file. With pages of 1024 bytes, bytes
    // 5120 to 7167 are exactly pages 6 and 7.
    ASSERT_GT(f.size(), 8 * 1024);
    f.seek(5 * 1024);
    f.write(QByteArray(2048, '\x5a'));
}

class ImageCacheRepairTest : public ::testing::Test
{
protected:
    void SetUp() override { AppPaths::setRootForTest(root.path()); }
    void TearDown() override { AppPaths::setRootForTest({}); }

    // Blocks until the coroutine has finished, so a test can check the files right after it.
    void repair() { QCoro::waitFor(recoverDefaultImageCacheDatabaseIfCorrupted()); }

    /// The database, a cached picture and, when asked, the database's companions.
    void fillCache(const std::function<void(const QString&)>& writeDatabase, bool companions)
    {
        ASSERT_TRUE(QDir().mkpath(imageCacheFolderPath()));
        writeFile(imageCacheFolderPath() + QStringLiteral("/picture.png"), "png");
        writeDatabase(imageCacheDatabasePath());
        if (!companions)
            return;
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            writeFile(imageCacheDatabasePath() + QLatin1String(suffix), "companion");
    }

    // True if even one of the five items remains, so a false result means that all of them are
    // gone.
    bool anyLeft() const
    {
        bool left = QFile::exists(imageCacheDatabasePath()) || QDir(imageCacheFolderPath()).exists();
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            left = left || QFile::exists(imageCacheDatabasePath() + QLatin1String(suffix));
        return left;
    }

    QTemporaryDir root;
};

TEST_F(ImageCacheRepairTest, ADamagedDatabaseGoesWithItsCompanionsAndTheCacheFolder)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> write;
        bool companions;
    };
    // The first file has no SQLite header at all; the second can be opened and gives itself away
    // only when its pages are checked.
    const Case cases[] = {
        {"not a database at all", [](const QString& p) { writeFile(p, QByteArray(4096, 'x')); }, true},
        {"a database with damaged pages",
         [](const QString& p) {
             writeHealthyDatabase(p);
             damagePages(p);
         },
         false},
    };
    for (const Case& c : cases) {
        // Both rounds share one root. The second can create its table only because the first left
        // no database behind.
        fillCache(c.write, c.companions);
        repair();
        EXPECT_FALSE(anyLeft()) << c.name;
    }
}

TEST_F(ImageCacheRepairTest, AHealthyOrMissingDatabaseIsLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(imageCacheFolderPath()));
    writeFile(imageCacheFolderPath() + QStringLiteral("/picture.png"), "png");
    repair(); // no database: nothing to check
    EXPECT_TRUE(QFile::exists(imageCacheFolderPath() + QStringLiteral("/picture.png")));

    writeHealthyDatabase(imageCacheDatabasePath());
    repair();
    EXPECT_TRUE(QFile::exists(imageCacheDatabasePath()));
    EXPECT_TRUE(QFile::exists(imageCacheFolderPath() + QStringLiteral("/picture.png")));
}

} // namespace
