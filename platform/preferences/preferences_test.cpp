/*
 * Checks the preferences through real files in a temporary folder. Several tests write through one
 * Preferences object and read through another on the same path; others plant lock files or raw INI
 * values first, to see how a damaged starting state is handled. The last test works on the
 * process-wide instance, so it has to undo its changes to that shared state.
 */
#include "platform/preferences/preferences.h"

#include "platform/core/app_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The framework builds a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir deletes afterwards.
class PreferencesTest : public ::testing::Test
{
protected:
    QString path() const { return dir.path() + QStringLiteral("/prefs.ini"); }
    QTemporaryDir dir;
};

TEST_F(PreferencesTest, EveryTypeSurvivesAReopen)
{
    {
        Preferences p(path());
        EXPECT_TRUE(p.setString("lang", QStringLiteral("zh-CN ü")));
        EXPECT_TRUE(p.setBool("flag", true));
        EXPECT_TRUE(p.setInt("big", 9007199254740993LL)); // beyond a double's exact range
        EXPECT_TRUE(p.setDouble("ratio", 0.125));
        EXPECT_TRUE(p.setStringList("list", {"a", "", "c,d"}));
        // The key has each character that settingsKey() escapes, and a literal %2F that must not
        // come back as a slash.
        EXPECT_TRUE(p.setString("a/b\\c%2F", QStringLiteral("odd key")));
    }
    Preferences p(path());
    EXPECT_EQ(p.getString("lang"), QStringLiteral("zh-CN ü"));
    EXPECT_EQ(p.getBool("flag"), true);
    // Passed through a double, this would come back as 9007199254740992.
    EXPECT_EQ(p.getInt("big"), 9007199254740993LL);
    EXPECT_EQ(p.getDouble("ratio"), 0.125);
    EXPECT_EQ(p.getStringList("list"), QStringList({"a", "", "c,d"}));
    EXPECT_EQ(p.getString("a/b\\c%2F"), QStringLiteral("odd key"));
    EXPECT_TRUE(p.keys().contains(QStringLiteral("a/b\\c%2F")));
}

// The dead owner's lock must name this host, because removeStaleLock() tests a pid only there; the
// pid is so high that no process should have it.
TEST_F(PreferencesTest, ALockLeftByAKilledWriterDoesNotHoldUpTheNextWrite)
{
    struct Case
    {
        const char* what;
        QByteArray content;
    };
    // Empty: killed between creating the lock and naming itself. Named: an owner that is gone.
    const Case cases[] = {{"empty", {}}, {"dead owner", "999999999\nRunner\n" + QSysInfo::machineHostName().toUtf8() + "\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile lock(path() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(c.content);
        lock.close();

        Preferences p(path());
        QElapsedTimer clock;
        // The stale lock is dealt with in sync(), so only the write is timed.
        clock.start();
        EXPECT_TRUE(p.setString("after", QString::fromLatin1(c.what)));
        // QLockFile would otherwise wait out its 30 s stale time on the UI thread.
        EXPECT_LT(clock.elapsed(), 5000) << "the write waited for the dead writer's lock";
        EXPECT_FALSE(QFile::exists(lock.fileName()));
        EXPECT_EQ(Preferences(path()).getString("after"), QString::fromLatin1(c.what));
    }
}

TEST_F(PreferencesTest, AWriteThatFailedIsRetriedEvenWithTheSameValue)
{
    // The folder is a plain file, so the first write cannot reach the disk.
    const QString folder = dir.path() + QStringLiteral("/blocked");
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = folder + QStringLiteral("/prefs.ini");
    Preferences p(file);
    EXPECT_FALSE(p.setString("theme", QStringLiteral("dark")));

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Memory already holds this very value, so only _unsaved keeps write() from returning early.
    p.setString("theme", QStringLiteral("dark"));
    EXPECT_EQ(Preferences(file).getString("theme"), QStringLiteral("dark"));
}

TEST_F(PreferencesTest, ReadingAnotherTypeGivesTheDefault)
{
    Preferences p(path());
    // Text that looks like a number must still not be read as one.
    p.setString("s", "12");
    p.setInt("i", 12);
    p.setBool("b", false);

    EXPECT_EQ(p.getInt("s"), std::nullopt);
    EXPECT_EQ(p.getInt("s", 7), 7);
    EXPECT_EQ(p.getString("i"), std::nullopt);
    EXPECT_EQ(p.getString("i", "d"), QStringLiteral("d"));
    EXPECT_EQ(p.getBool("i", true), true);
    EXPECT_EQ(p.getDouble("i"), std::nullopt);
    EXPECT_EQ(p.getStringList("s"), std::nullopt);
    EXPECT_EQ(p.getString("b"), std::nullopt);
    EXPECT_EQ(p.typeOf("i"), Preferences::Type::integer);
    EXPECT_EQ(p.typeOf("missing"), Preferences::Type::none);

    // A later write of another type replaces the old one.
    p.setBool("s", true);
    EXPECT_EQ(p.getString("s"), std::nullopt);
    EXPECT_EQ(p.getBool("s"), true);
}

TEST_F(PreferencesTest, ForeignOrDamagedValuesReadAsAbsent)
{
    {
        // Written straight through QSettings, bypassing encode(); its destructor stores the values
        // before Preferences opens the file.
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue("plain", "hello");
        raw.setValue("badTag", R"(["x", 1])");
        // The text item alone would be valid, but the 2 makes read() reject the whole list.
        raw.setValue("badList", R"(["l", ["a", 2]])");
    }
    Preferences p(path());
    EXPECT_EQ(p.getString("plain"), std::nullopt);
    EXPECT_EQ(p.getInt("badTag"), std::nullopt);
    EXPECT_EQ(p.getStringList("badList"), std::nullopt);
    // Unreadable is not missing: containsKey() does not parse the value.
    EXPECT_TRUE(p.containsKey("plain"));
}

TEST_F(PreferencesTest, RemoveAndClear)
{
    Preferences p(path());
    p.setString("a", "1");
    p.setString("b", "2");
    EXPECT_TRUE(p.remove("a"));
    // A key that was never there counts as removed, with no file write.
    EXPECT_TRUE(p.remove("never"));
    EXPECT_FALSE(p.containsKey("a"));
    EXPECT_TRUE(p.containsKey("b"));
    EXPECT_TRUE(p.clear());
    EXPECT_TRUE(p.keys().isEmpty());
    EXPECT_FALSE(Preferences(path()).containsKey("b"));
}

TEST_F(PreferencesTest, InstanceLivesUnderTheAppRootAndCanBeMadeUnavailable)
{
    AppPaths::setRootForTest(dir.path());
    // Drops an instance that an earlier test may have opened under another root.
    Preferences::resetForTest();

    Preferences* p = Preferences::instance();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->filePath().startsWith(AppPaths::applicationSupport()));
    p->setInt("n", 3);
    EXPECT_TRUE(QFile::exists(Preferences::defaultFilePath()));

    Preferences::setUnavailableForTest(true);
    EXPECT_EQ(Preferences::instance(), nullptr);
    Preferences::setUnavailableForTest(false);
    // The flag only hid the instance, so the value is there again.
    EXPECT_EQ(Preferences::instance()->getInt("n"), 3);

    // Otherwise a later test could get an instance whose file lies in this test's deleted folder.
    Preferences::resetForTest();
    AppPaths::setRootForTest({});
}

} // namespace
