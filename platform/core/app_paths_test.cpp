#include "platform/core/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class AppPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _savedHome = qgetenv("RAVU_HOME");
        AppPaths::setRootForTest({});
    }
    void TearDown() override
    {
        AppPaths::setRootForTest({});
        if (_savedHome.isEmpty())
            qunsetenv("RAVU_HOME");
        else
            qputenv("RAVU_HOME", _savedHome);
    }

    static QStringList folders()
    {
        return {AppPaths::documents(), AppPaths::cache(), AppPaths::temp(), AppPaths::applicationSupport()};
    }

    QTemporaryDir dir;

private:
    QByteArray _savedHome;
};

TEST_F(AppPathsTest, RavuHomeHoldsFourSeparateFoldersCreatedOnFirstUse)
{
    const QString home = dir.filePath("home");
    qputenv("RAVU_HOME", QFile::encodeName(home));
    EXPECT_EQ(AppPaths::root(), home);

    const QStringList all = folders();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 4);
    for (const QString& f : all) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(QFileInfo(f).absolutePath(), home);
        EXPECT_TRUE(QFileInfo(f).isDir());
    }
    EXPECT_NE(QDir(AppPaths::temp()), QDir(QDir::tempPath()));
}

TEST_F(AppPathsTest, FoldersAreCreatedOwnerOnlyWhateverTheUmask)
{
    const QString home = dir.filePath("a/b/home");
    qputenv("RAVU_HOME", QFile::encodeName(home));
    const mode_t previous = ::umask(0);
    const QStringList all = QStringList{AppPaths::root()} + folders();
    ::umask(previous);
    for (const QString& f : all + QStringList{dir.filePath("a"), dir.filePath("a/b")}) {
        SCOPED_TRACE(f.toStdString());
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode_t(0700));
    }
}

TEST_F(AppPathsTest, AFolderRemovedWhileRunningComesBack)
{
    qputenv("RAVU_HOME", QFile::encodeName(dir.path()));
    const QString temp = AppPaths::temp();
    ASSERT_TRUE(QDir(temp).removeRecursively());
    EXPECT_EQ(AppPaths::temp(), temp);
    EXPECT_TRUE(QFileInfo(temp).isDir());
}

TEST_F(AppPathsTest, TestRootWinsOverRavuHomeUntilCleared)
{
    qputenv("RAVU_HOME", QFile::encodeName(dir.filePath("env")));
    AppPaths::setRootForTest(dir.filePath("hook"));
    EXPECT_EQ(AppPaths::documents(), dir.filePath("hook/documents"));
    AppPaths::setRootForTest({});
    EXPECT_EQ(AppPaths::documents(), dir.filePath("env/documents"));
}

TEST_F(AppPathsTest, DefaultRootIsThePerUserDataLocation)
{
    qunsetenv("RAVU_HOME");
    QStandardPaths::setTestModeEnabled(true);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString root = AppPaths::root();
    const QString temp = AppPaths::temp();
    QStandardPaths::setTestModeEnabled(false);
    QDir(root).removeRecursively();

    EXPECT_EQ(root, QDir::cleanPath(expected));
    EXPECT_EQ(temp, root + "/temp");
}

} // namespace
