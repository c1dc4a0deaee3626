// The app's home holds the user-info cache, logs and tokens: after the start-up's owner-only rule,
// everything the storage pieces write there, and everything an older version left open, is the
// user's only.
#include "common/log/log_service.h"
#include "common/utils/image_loader.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/sqlite_database.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/core/home_modes.h"
#include "platform/preferences/preferences.h"
#include "tests/support/await_task.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

void writeFile(const QString& path, mode_t mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

TEST(HomeFileModes, EverythingUnderTheHomeIsOwnerOnlyAfterStartUp)
{
    const mode_t previousUmask = ::umask(0022); // the usual desktop rule: 0644 files, 0755 folders
    QTemporaryDir outside;
    {
        TempStorage storage;
        LogService::resetForTest();
        Preferences::resetForTest();
        const QString home = storage.root();
        // What an older version left: open folders and files, and a link out of the home.
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/documents/logs")));
        ::chmod(QFile::encodeName(home + QStringLiteral("/documents/logs")).constData(), 0755);
        writeFile(home + QStringLiteral("/support/preferences.ini"), 0644);
        writeFile(home + QStringLiteral("/documents/logs/old.log"), 0666);
        writeFile(home + QStringLiteral("/cache/images/a/b.png"), 0644);
        ::chmod(QFile::encodeName(home + QStringLiteral("/cache/images")).constData(), 0777);
        const QString shared = outside.filePath(QStringLiteral("shared.txt"));
        writeFile(shared, 0644);
        ASSERT_TRUE(QFile::link(shared, home + QStringLiteral("/cache/shared-link")));

        HomeModes::keepOwnerOnly().waitForFinished();

        // The storage pieces of the start-up, each writing something.
        QCoro::waitFor(LogService::instance().init());
        QCoro::waitFor(LogService::instance().write(QStringLiteral("a line"), LogLevel::info));
        ASSERT_TRUE(QCoro::waitFor(LogService::instance().flush()));
        KeyValueStorage& kv = storage.open();
        kv.putString(QStringLiteral("user.info"), QStringLiteral(R"({"email":"me@mail.test"})"));
        ASSERT_TRUE(Preferences::instance());
        ASSERT_TRUE(Preferences::instance()->setString(QStringLiteral("user.mobile"), QStringLiteral("138")));
        ASSERT_TRUE(test_tasks::await(ImageUtils::saveImageByByte("png", QStringLiteral("poster.png"))).size());
        ASSERT_TRUE(SqliteDatabase::open(AppPaths::cache() + QStringLiteral("/images/cache.db"),
                                         SqliteDatabase::Mode::readWriteCreate));
        ASSERT_TRUE(QDir().mkpath(AppPaths::temp() + QStringLiteral("/crop/x")));

        int files = 0;
        QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const mode_t mode = modeOf(path);
            SCOPED_TRACE(path.toStdString());
            if (S_ISLNK(mode))
                continue;
            files += S_ISREG(mode);
            EXPECT_EQ(mode & 07777, S_ISDIR(mode) ? mode_t(0700) : mode_t(0600));
        }
        EXPECT_GE(files, 7); // the stores, the log, the preferences, the poster and the old files
        EXPECT_EQ(modeOf(home) & 07777, mode_t(0700));
        // The link was not followed out of the home.
        EXPECT_EQ(modeOf(shared) & 07777, mode_t(0644));
        LogService::resetForTest();
        Preferences::resetForTest();
    }
    ::umask(previousUmask);
}

} // namespace
