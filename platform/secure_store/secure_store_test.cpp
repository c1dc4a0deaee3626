/*
 * Runs FileSecureStore on real files under a temporary app root, then checks which back end is
 * picked when the session bus is absent, silent or without a Secret Service. Most file tests take
 * one path: a first store seals something, the test changes the files by hand, and a new store
 * loads them in its constructor, so a later read shows what reached the disk. The app root, the
 * environment, the umask and Qt's message handler belong to the whole process. The tests therefore
 * put them back when done and cannot share a process in parallel.
 */
#include "platform/secure_store/secure_store.h"

#include "platform/core/app_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <memory>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Gives the permission bits alone, or 0 when the path cannot be examined, so a missing file never
// compares equal to 0600. A link is followed: the mode is that of its target.
mode_t modeOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // st_mode also holds the file type: a regular owner-only file has 0100600, and the mask leaves
    // 0600.
    return st.st_mode & 0777;
}

// Collects every message logged while alive, to prove no secret reaches a log.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is shared by all captures, so it is emptied first; otherwise messages of an
        // earlier case could satisfy a later check.
        s_all.clear();
        // Qt takes a plain function pointer here, so the lambda can capture nothing and has to
        // write to a static list. Messages are not passed on to the previous handler, and the list
        // has no lock: only one thread may log at a time.
        _previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { s_all << m; });
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }
    QString all() const { return s_all.join('\n'); }

private:
    static inline QStringList s_all;
    QtMessageHandler _previous = nullptr;
};

// Sets an environment variable for the length of a scope, or unsets it when given nullptr, and
// restores the earlier state at the end.
class ScopedEnv
{
public:
    // The old state is taken in the initialiser list, before the body changes the variable. _had
    // is kept apart from _old because qgetenv gives an empty array both for an unset variable and
    // for one set to nothing.
    ScopedEnv(const char* name, const QByteArray* value) : _name(name), _had(qEnvironmentVariableIsSet(name)), _old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (_had)
            qputenv(_name, _old);
        else
            qunsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* _name;
    bool _had;
    QByteArray _old;
};

// Gives each test an app root of its own. GoogleTest builds a new fixture per test, so the folder
// exists before SetUp and is deleted with its contents after TearDown has reset the root.
class FileSecureStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { AppPaths::setRootForTest(dir.path()); }
    void TearDown() override { AppPaths::setRootForTest({}); }

    // These three paths are worked out anew on each call, so they follow the root when a test
    // switches to another folder in mid-run.
    QString storePath() const { return AppPaths::documents() + "/secure_store.json"; }
    QString keyPath() const { return AppPaths::applicationSupport() + "/secure_store.key"; }
    QString legacyPath() const { return AppPaths::applicationSupport() + "/secure_store.json"; }

    // Empty for a missing or unreadable file as well as for an empty one; a caller that needs to
    // tell these apart must check further.
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Makes the folder if needed and overwrites in place, so an existing file keeps its owner and
    // mode. A failed ASSERT leaves only this helper, not the test that called it.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

// The inner block ends the first store before the second is built, so the values checked at the
// end can only come from the disk.
TEST_F(FileSecureStoreTest, RoundTripAndSurvivesAReload)
{
    {
        FileSecureStore store;
        EXPECT_EQ(store.path(), storePath());
        EXPECT_FALSE(store.read("accessToken").has_value());
        EXPECT_FALSE(QFile::exists(storePath())); // nothing written before the first secret

        EXPECT_TRUE(store.write("accessToken", "tok-1"));
        // Quotes and a non-ASCII character would come back changed if escaping or encoding went
        // wrong on the way to the file or back.
        EXPECT_TRUE(store.write("privateKey", "pk \"quoted\" 价"));
        EXPECT_TRUE(store.write("accessToken", "tok-2"));
        EXPECT_TRUE(store.write("gone", "x"));
        EXPECT_TRUE(store.remove("gone"));
        EXPECT_TRUE(store.remove("never-there"));
        EXPECT_EQ(store.read("accessToken"), std::optional<QString>("tok-2"));
        EXPECT_TRUE(store.contains("privateKey"));
        EXPECT_FALSE(store.contains("gone"));
    }
    FileSecureStore reloaded;
    EXPECT_EQ(reloaded.read("accessToken"), std::optional<QString>("tok-2"));
    EXPECT_EQ(reloaded.read("privateKey"), std::optional<QString>("pk \"quoted\" 价"));
    EXPECT_FALSE(reloaded.contains("gone"));
}

TEST_F(FileSecureStoreTest, FileIsOwnerOnlyFromCreationWhateverTheUmask)
{
    // With a umask of 0 the system strips no bits from a new file's mode, so 0600 can only come
    // from the store itself. The umask is process-wide: the modes are gathered first and checked
    // after it is restored, and nothing in between may return early.
    const mode_t previous = ::umask(0);
    FileSecureStore store;
    const bool written = store.write("refreshToken", "r");
    const mode_t afterFirst = modeOf(storePath());
    // The second write replaces the file with a new one, whose mode has to be right in its own
    // turn.
    store.write("refreshToken", "r2");
    const mode_t afterSecond = modeOf(storePath());
    const mode_t keyMode = modeOf(keyPath());
    ::umask(previous);

    EXPECT_TRUE(written);
    EXPECT_EQ(afterFirst, mode_t(0600));
    EXPECT_EQ(afterSecond, mode_t(0600));
    EXPECT_EQ(keyMode, mode_t(0600));
    // Atomic replacement leaves no temporary files behind; the mark of the first seal stays, owner-only too.
    EXPECT_EQ(QDir(AppPaths::documents()).entryList(QDir::Files), QStringList({"secure_store.json", "secure_store.json.sealed-once"}));
    EXPECT_EQ(modeOf(store.sealedMarkPath()), mode_t(0600));
    // The key is alone in its folder: neither a temporary copy nor a plain store file is left
    // beside it.
    EXPECT_EQ(QDir(AppPaths::applicationSupport()).entryList(QDir::Files), QStringList{"secure_store.key"});
}

TEST_F(FileSecureStoreTest, LoosenedRightsAreTakenBackAtLoad)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("k", "v"));
    }
    ::chmod(QFile::encodeName(storePath()).constData(), 0644);
    FileSecureStore reloaded;
    // Checked before any read or write, so building the store must by itself have turned 0644 back
    // into 0600.
    EXPECT_EQ(modeOf(storePath()), mode_t(0600));
    EXPECT_EQ(reloaded.read("k"), std::optional<QString>("v"));
}

TEST_F(FileSecureStoreTest, DamagedFileIsSetAsideAndTheStoreKeepsWorking)
{
    QDir().mkpath(AppPaths::documents());
    // Three kinds of damage: JSON that breaks off, valid JSON that is no object, and an object
    // whose values are no object. The passes share one folder, so the second and third also meet
    // the key, the seal mark and the .bad file left by the one before.
    for (const QByteArray& damage : {QByteArray("{\"values\": {\"k\": "), QByteArray("[1,2]"), QByteArray("{\"values\": 3}")}) {
        SCOPED_TRACE(damage.constData());
        QFile f(storePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damage);
        f.close();

        FileSecureStore store;
        // From the second pass on, k held "fresh" until the damage overwrote it, so an empty
        // result also shows that nothing is carried over from the earlier file.
        EXPECT_FALSE(store.read("k").has_value());
        EXPECT_TRUE(QFile::exists(storePath() + ".bad"));
        EXPECT_TRUE(store.write("k", "fresh"));
        EXPECT_EQ(FileSecureStore().read("k"), std::optional<QString>("fresh"));
    }
}

// Drops this thread's right to read files regardless of their mode (which root has), so a test
// can make a file unreadable; the right comes back when it goes.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        // Reads the thread's current capabilities first, since they are both the base for the
        // lowered set and what the destructor puts back. On failure _active stays false and
        // nothing is changed.
        if (::syscall(SYS_capget, &_header, _saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        // Both capabilities have numbers below 32 and so sit in the first of the two structs. Only
        // the effective set is lowered; the permitted set keeps them, which is what lets the
        // destructor raise them again without further rights.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Capabilities belong to a thread, so the file access under test has to happen on the
        // thread that built this object. Tests still probe with a real open, because this call may
        // fail.
        _active = ::syscall(SYS_capset, &_header, lowered) == 0;
    }
    ~WithoutReadOverride()
    {
        if (_active)
            ::syscall(SYS_capset, &_header, _saved);
    }

private:
    // Version 3 of the interface spreads the capability bits over two data structs, hence the
    // arrays of two; pid 0 means the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _active = false;
};

TEST_F(FileSecureStoreTest, LeftoverTemporaryCopiesAreRemovedAtLoad)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("accessToken", "tok-1"));
    }
    // What a kill between writing and renaming leaves, beside unrelated files that stay.
    const QString folder = AppPaths::documents();
    // The first two names are the store's own name plus a six-character ending and must go. The
    // .bad file and the copy of another file's name must stay, so the clean-up may match neither
    // every ending nor every file.
    for (const char* name : {"secure_store.json.aB3xYz", "secure_store.json.Q1w2E3", "secure_store.json.bad", "other.json.aB3xYz"}) {
        QFile f(folder + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"version\":1,\"values\":{\"accessToken\":\"old\"}}");
    }
    FileSecureStore reloaded;
    EXPECT_EQ(reloaded.read("accessToken"), std::optional<QString>("tok-1"));
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    // Six files lay here before the load: the store, its mark and the four made above. Two are
    // removed, which leaves these four.
    EXPECT_EQ(left, QStringList({"other.json.aB3xYz", "secure_store.json", "secure_store.json.bad", "secure_store.json.sealed-once"}));
}

TEST_F(FileSecureStoreTest, AnUnreadableFileIsSetAsideNotOverwritten)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("accessToken", "tok-1"));
    }
    // Read before the mode changes, as the test itself could not read the file afterwards. Mode
    // 0200 still lets the owner write, so overwriting would be possible and only the store's own
    // rule prevents it.
    const QByteArray before = [&] {
        QFile f(storePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ::chmod(QFile::encodeName(storePath()).constData(), 0200);
    {
        WithoutReadOverride unprivileged;
        QFile probe(storePath());
        // Without this probe the test would fail wherever the rights could not be dropped.
        // GTEST_SKIP returns from the test, and the destructor still gives the rights back.
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this process reads files whatever their mode";
        FileSecureStore store;
        EXPECT_FALSE(store.read("accessToken").has_value());
        EXPECT_TRUE(store.write("accessToken", "tok-2"));
    }
    // The ending after "unreadable-" is not known beforehand, so the file is found by pattern. The
    // count is asserted before first() is used, which needs a list that is not empty.
    const QStringList aside = QDir(AppPaths::documents()).entryList({"secure_store.json.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    ::chmod(QFile::encodeName(AppPaths::documents() + '/' + aside.first()).constData(), 0600);
    QFile kept(AppPaths::documents() + '/' + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_EQ(FileSecureStore().read("accessToken"), std::optional<QString>("tok-2"));
}

TEST_F(FileSecureStoreTest, SealedAtRestWithTheKeyInAnotherFolder)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("accessToken", "tok-sealed-1"));
    }
    const QByteArray onDisk = bytesOf(storePath());
    EXPECT_FALSE(onDisk.isEmpty());
    EXPECT_FALSE(onDisk.contains("tok-sealed-1"));
    EXPECT_FALSE(onDisk.contains("accessToken")) << "the names are sealed too";
    // AES-256 takes a 256-bit key: 32 bytes of 8 bits, stored raw.
    EXPECT_EQ(bytesOf(keyPath()).size(), 32);
    EXPECT_NE(QFileInfo(keyPath()).absolutePath(), QFileInfo(storePath()).absolutePath());
    EXPECT_EQ(FileSecureStore().read("accessToken"), std::optional<QString>("tok-sealed-1"));

    // Each write seals anew: the same values never give the same bytes.
    FileSecureStore again;
    ASSERT_TRUE(again.write("accessToken", "tok-sealed-1"));
    EXPECT_NE(bytesOf(storePath()), onDisk);
}

TEST_F(FileSecureStoreTest, ACopyWithoutItsKeyOrAChangedFileIsSetAsideNeverRead)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("accessToken", "tok-1"));
    }
    const QByteArray sealed = bytesOf(storePath());
    QByteArray changed = sealed;
    // The searched text is 10 characters long, so adding 10 gives the first sealed character and
    // adding 12 the third, well inside the value.
    const qsizetype at = changed.indexOf("\"sealed\":\"") + 12;
    // Swapping A for B, or any other character for A, always makes a difference while the length
    // and the JSON stay intact, so the refusal must come from unsealing and not from parsing.
    changed[at] = changed[at] == 'A' ? 'B' : 'A';

    struct Case
    {
        const char* name;
        QByteArray file;
        bool keepKey;
    };
    // The quote and brace added to the half file close a string and an object that were cut in the
    // middle.
    for (const Case& c : {Case{"the data folder copied without the key", sealed, false},
                          Case{"one character of the sealed text changed", changed, true},
                          Case{"cut short", sealed.left(sealed.size() / 2) + "\"}", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir other;
        AppPaths::setRootForTest(other.path());
        // The key is fetched by its full path under the fixture's folder, because keyPath()
        // already points into the new root. In the first case no key is copied, as with a backup
        // of the documents folder alone.
        if (c.keepKey)
            writeFile(keyPath(), bytesOf(dir.path() + "/support/secure_store.key"));
        writeFile(storePath(), c.file);

        FileSecureStore store;
        EXPECT_FALSE(store.read("accessToken").has_value());
        const QStringList files = QDir(AppPaths::documents()).entryList(QDir::Files);
        EXPECT_FALSE(files.contains("secure_store.json")) << files.join(",").toStdString();
        // Either ending is accepted, since a file that cannot be unsealed and a damaged one may be
        // named differently, but exactly one file must have been kept.
        EXPECT_EQ(files.filter(QRegularExpression("^secure_store\\.json\\.(unreadable-\\d+|bad)$")).size(), 1)
            << files.join(",").toStdString();
        EXPECT_TRUE(store.write("accessToken", "tok-new"));
        EXPECT_EQ(FileSecureStore().read("accessToken"), std::optional<QString>("tok-new"));
        // Switches back before the temporary folder of this pass is deleted, so the app root never
        // points at a folder that is gone.
        AppPaths::setRootForTest(dir.path());
    }
}

// Nothing has been sealed under this root: there is no sealed file, key or mark, which is the one
// state in which a plain file at the older place counts.
TEST_F(FileSecureStoreTest, AnOlderPlainFileIsReadOnceAndSealed)
{
    const QByteArray plain = R"({"version":1,"values":{"accessToken":"tok-old","listenKey":"lk"}})";
    writeFile(legacyPath(), plain);
    {
        FileSecureStore store;
        EXPECT_EQ(store.read("accessToken"), std::optional<QString>("tok-old"));
        EXPECT_EQ(store.read("listenKey"), std::optional<QString>("lk"));
    }
    // The plain copy may go only once its values are sealed at the new place; the last check,
    // through a new store, shows that they arrived.
    EXPECT_FALSE(QFile::exists(legacyPath()));
    EXPECT_FALSE(bytesOf(storePath()).contains("tok-old"));
    EXPECT_EQ(FileSecureStore().read("accessToken"), std::optional<QString>("tok-old"));
}

// Someone with write access to the app home swaps in a file of their own: the sealed place takes
// sealed text only, the older place counts only before anything was sealed (while the home has no
// sealed key), and a file that is a link or belongs to another user is not read.
TEST_F(FileSecureStoreTest, AFileSwappedInByHandIsRefusedAndSaysSo)
{
    // Well formed and readable as a plain store, so a refusal must come from where the file lies,
    // what it is or who owns it, not from damage.
    const QByteArray hostile = R"({"version":1,"values":{"accessToken":"tok-attacker","refreshToken":"ref-attacker"}})";
    enum class Swap {
        plainAtTheSealedPlace,
        olderPlaceBesideASealedFile,
        olderPlaceWithTheSealedFileRemoved,
        olderPlaceEmptiedSealedFile,
        olderPlaceWithTheSealedFileAndKeyRemoved,
        sealedBeforeTheMarkThenReadOnly,
        olderFolderReplaced,
        linkAtTheSealedPlace,
        linkAtTheOlderPlace,
        fileOfAnotherUser,
        olderFileOfAnotherUser
    };
    struct Case
    {
        const char* name;
        Swap swap;
        const char* logged;
    };
    for (const Case& c : {Case{"a plain file where the sealed one goes", Swap::plainAtTheSealedPlace, "not sealed"},
                          Case{"a plain file at the older place beside a sealed one", Swap::olderPlaceBesideASealedFile, ""},
                          Case{"a plain file at the older place, the sealed one removed", Swap::olderPlaceWithTheSealedFileRemoved,
                               "not sealed"},
                          Case{"a plain file at the older place, the sealed one emptied", Swap::olderPlaceEmptiedSealedFile, ""},
                          Case{"a plain file at the older place, the sealed one and its key removed",
                               Swap::olderPlaceWithTheSealedFileAndKeyRemoved, "not sealed"},
                          Case{"a home sealed before the mark existed, opened to read only, then the sealed one and its "
                               "key removed and a plain file at the older place",
                               Swap::sealedBeforeTheMarkThenReadOnly, "not sealed"},
                          Case{"the older folder replaced by one holding a plain file, the sealed one removed",
                               Swap::olderFolderReplaced, "not sealed"},
                          Case{"a link where the sealed file goes", Swap::linkAtTheSealedPlace, "unreadable"},
                          Case{"a link at the older place, the sealed one removed", Swap::linkAtTheOlderPlace, "unreadable"},
                          Case{"a file of another user", Swap::fileOfAnotherUser, "another user"},
                          Case{"an older file of another user", Swap::olderFileOfAnotherUser, "another user"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        AppPaths::setRootForTest(root.path());
        {
            // Leaves a sealed file, its key and the mark of the first seal; each case below then
            // takes some of these away or replaces them.
            FileSecureStore victim;
            ASSERT_TRUE(victim.write("deviceId", "dev-1"));
        }
        switch (c.swap) {
        case Swap::plainAtTheSealedPlace:
            writeFile(storePath(), hostile);
            break;
        case Swap::olderPlaceBesideASealedFile:
            writeFile(legacyPath(), hostile);
            break;
        case Swap::olderPlaceWithTheSealedFileRemoved:
            // The key of the sealed store stays: something was sealed here, so plain text is no migration.
            ASSERT_TRUE(QFile::remove(storePath()));
            writeFile(legacyPath(), hostile);
            break;
        case Swap::olderPlaceEmptiedSealedFile:
            writeFile(storePath(), "");
            writeFile(legacyPath(), hostile);
            break;
        case Swap::olderPlaceWithTheSealedFileAndKeyRemoved:
            // The sealed file's folder keeps the mark of the first seal: the key is not the only one.
            ASSERT_TRUE(QFile::remove(storePath()));
            ASSERT_TRUE(QFile::remove(keyPath()));
            writeFile(legacyPath(), hostile);
            break;
        case Swap::sealedBeforeTheMarkThenReadOnly:
            // Sealed by a build that made no mark; this build only reads it before the swap.
            ASSERT_TRUE(QFile::remove(storePath() + ".sealed-once"));
            // This read is what matters: loading a sealed file must make the missing mark again,
            // for once the sealed file and the key are removed the mark is the only sign that
            // anything was sealed here.
            EXPECT_EQ(FileSecureStore().read("deviceId"), std::optional<QString>("dev-1"));
            ASSERT_TRUE(QFile::remove(storePath()));
            ASSERT_TRUE(QFile::remove(keyPath()));
            writeFile(legacyPath(), hostile);
            break;
        case Swap::olderFolderReplaced:
            ASSERT_TRUE(QFile::remove(storePath()));
            // The key lives in this folder and goes with it; writeFile makes the folder again with
            // only the plain file inside. The mark survives because it lies beside the sealed file
            // in the other folder.
            ASSERT_TRUE(QDir(AppPaths::applicationSupport()).removeRecursively());
            writeFile(legacyPath(), hostile);
            break;
        case Swap::linkAtTheOlderPlace:
            ASSERT_TRUE(QFile::remove(storePath()));
            writeFile(root.path() + "/elsewhere.json", hostile);
            ASSERT_TRUE(QFile::link(root.path() + "/elsewhere.json", legacyPath()));
            break;
        case Swap::olderFileOfAnotherUser:
            // Giving a file away needs root, so other users skip this case. The continue acts on
            // the surrounding for loop, and the root has to be switched back first because the end
            // of the loop body is not reached.
            if (::geteuid() != 0) {
                AppPaths::setRootForTest(dir.path());
                continue;
            }
            ASSERT_TRUE(QFile::remove(storePath()));
            writeFile(legacyPath(), hostile);
            ASSERT_EQ(::chown(QFile::encodeName(legacyPath()).constData(), 4242, 4242), 0);
            break;
        case Swap::linkAtTheSealedPlace:
            writeFile(root.path() + "/elsewhere.json", hostile);
            ASSERT_TRUE(QFile::remove(storePath()));
            ASSERT_TRUE(QFile::link(root.path() + "/elsewhere.json", storePath()));
            break;
        case Swap::fileOfAnotherUser:
            if (::geteuid() != 0) {
                AppPaths::setRootForTest(dir.path());
                continue; // only root can give a file away
            }
            writeFile(storePath(), hostile);
            ASSERT_EQ(::chown(QFile::encodeName(storePath()).constData(), 4242, 4242), 0);
            break;
        }
        // Starts after the files are prepared, so the first store's messages do not count, and
        // before the store under test is built, since loading and its log lines happen in the
        // constructor.
        LogCapture log;
        FileSecureStore store;
        EXPECT_FALSE(store.read("accessToken").has_value()) << "signed in as whoever wrote the file";
        EXPECT_FALSE(store.read("refreshToken").has_value());
        if (*c.logged) {
            EXPECT_TRUE(log.all().contains(c.logged)) << log.all().toStdString();
        }
        EXPECT_FALSE(log.all().contains("tok-attacker"));
        if (c.swap == Swap::olderPlaceBesideASealedFile) {
            EXPECT_EQ(store.read("deviceId"), std::optional<QString>("dev-1")) << "the sealed file is the one read";
        }
        if (c.swap == Swap::linkAtTheSealedPlace || c.swap == Swap::linkAtTheOlderPlace) {
            // The link's target must keep its exact bytes: replacing the file means replacing the
            // link itself, not writing to what it points at.
            EXPECT_EQ(bytesOf(root.path() + "/elsewhere.json"), hostile) << "nothing is written through the link";
        }
        // In these four cases an ordinary file of this user lies at the older place while the
        // sealed file is gone. It must be moved away, or a later start would meet it again, and
        // the store must still accept writes.
        if (c.swap == Swap::olderPlaceWithTheSealedFileRemoved || c.swap == Swap::olderPlaceWithTheSealedFileAndKeyRemoved
            || c.swap == Swap::sealedBeforeTheMarkThenReadOnly || c.swap == Swap::olderFolderReplaced) {
            EXPECT_FALSE(QFile::exists(legacyPath())) << "moved aside, not left to be taken later";
            EXPECT_TRUE(store.write("deviceId", "dev-2")) << "the store goes on";
            EXPECT_EQ(FileSecureStore().read("deviceId"), std::optional<QString>("dev-2"));
            EXPECT_FALSE(FileSecureStore().read("accessToken").has_value());
        }
        AppPaths::setRootForTest(dir.path());
    }
}

// Kinds of entry that can sit at a store path without being a regular file; makeSpecial() creates
// them.
enum class Special { directory, fifo, socket, link };

// Puts a special file of this user at path (its folder made first).
void makeSpecial(Special kind, const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Special::directory:
        // The child makes the directory non-empty, so it cannot simply be removed as an empty one
        // and has to be moved with its contents.
        ASSERT_TRUE(QDir().mkpath(path + "/inside"));
        break;
    case Special::fifo:
        // Opening a FIFO for reading normally blocks until someone opens it for writing, which is
        // why the stores in this test are built through buildInTime().
        ASSERT_EQ(::mkfifo(native.constData(), 0600), 0) << std::strerror(errno);
        break;
    case Special::link: {
        // To a key-sized file elsewhere: whoever put it there could read what it seals.
        const QString target = QFileInfo(path).absolutePath() + "/../elsewhere.key";
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32, 'k'));
        f.close();
        ASSERT_TRUE(QFile::link(target, path));
        break;
    }
    case Special::socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Strictly less, so at least one byte is left for the closing zero; memcpy does not copy
        // it, but addr was zeroed above. With the 108 bytes Linux gives sun_path, a path may have
        // at most 107.
        ASSERT_LT(size_t(native.size()), sizeof(addr.sun_path));
        std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
        const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::close(fd); // the socket file stays
        ASSERT_EQ(bound, 0) << std::strerror(errno);
        break;
    }
    }
}

// Builds the store on another thread, so a start that blocks on a FIFO fails the test instead of
// hanging it; the FIFO is then opened for writing, which lets the blocked start go on.
std::unique_ptr<FileSecureStore> buildInTime(const QString& fifo)
{
    // The explicit async policy forces a real thread; a deferred task would run only at get(), on
    // this thread, and could hang it.
    auto made = std::async(std::launch::async, [] { return std::make_unique<FileSecureStore>(); });
    if (made.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the store was not built in time";
        // With O_NONBLOCK this open succeeds only when a reader already has the FIFO open or is
        // waiting in open; otherwise it fails at once, so the test cannot block itself. Closing
        // again gives the reader an end of file.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // Still reached after a failure, because ADD_FAILURE records it without returning. The wait
    // here has no limit, so the blocked thread must have been released above.
    return made.get();
}

// Something of this user's that is no file (a directory, a FIFO, a socket) where a store file or
// the key goes is moved out of the way without blocking and the store goes on; one of another user
// stops it (neither read nor replaced).
TEST_F(FileSecureStoreTest, ASpecialFileInAStoresPlaceIsMovedAsideAndTheStoreGoesOn)
{
    enum class Place { sealed, older, key };
    struct Case
    {
        const char* name;
        Special kind;
        Place place;
        bool otherUser;
        const char* logged;
    };
    const Case cases[] = {
        {"a directory at the sealed place", Special::directory, Place::sealed, false, "not a plain file"},
        {"a directory at the older place", Special::directory, Place::older, false, "not a plain file"},
        {"a FIFO at the sealed place", Special::fifo, Place::sealed, false, "not a plain file"},
        {"a FIFO at the older place", Special::fifo, Place::older, false, "not a plain file"},
        {"a FIFO as the key", Special::fifo, Place::key, false, "not a key"},
        {"a socket at the sealed place", Special::socket, Place::sealed, false, "not a plain file"},
        {"a socket at the older place", Special::socket, Place::older, false, "not a plain file"},
        {"a socket as the key", Special::socket, Place::key, false, "not a key"},
        {"a link as the key", Special::link, Place::key, false, "not a key"},
        {"a directory of another user at the sealed place", Special::directory, Place::sealed, true, "another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUser && ::geteuid() != 0)
            continue; // only root can give a directory away
        QTemporaryDir root;
        AppPaths::setRootForTest(root.path());
        if (c.place == Place::key) {
            // A sealed file whose key was swapped for something that holds none.
            ASSERT_TRUE(FileSecureStore().write("deviceId", "dev-0"));
            ASSERT_TRUE(QFile::remove(keyPath()));
        }
        const QString place = c.place == Place::key ? keyPath() : c.place == Place::older ? legacyPath() : storePath();
        makeSpecial(c.kind, place);
        if (c.otherUser) {
            // Changes the owner of the entry itself only; the folder inside it still belongs to
            // this user.
            ASSERT_EQ(::chown(QFile::encodeName(place).constData(), 4242, 4242), 0);
        }
        LogCapture log;
        {
            const std::unique_ptr<FileSecureStore> store = buildInTime(place);
            // A write succeeds exactly when the entry could be moved away. An entry of another
            // user blocks the store, so the write must report false.
            EXPECT_EQ(store->write("deviceId", "dev-1"), !c.otherUser);
        }
        EXPECT_TRUE(log.all().contains(c.logged)) << log.all().toStdString();
        if (c.otherUser) {
            EXPECT_TRUE(QFileInfo(place).isDir()) << "left where it is";
        } else {
            struct stat now{};
            // lstat does not follow links, so a link left in place would be seen as one and fail
            // the check. Nothing at all is also fine: the older place stays empty, while the
            // sealed file and the key are written anew.
            const bool there = ::lstat(QFile::encodeName(place).constData(), &now) == 0;
            EXPECT_TRUE(!there || S_ISREG(now.st_mode)) << "nothing but a plain file where it was";
            const QFileInfo named(place);
            // QDir leaves FIFOs and sockets out of its listing unless QDir::System is given;
            // AllEntries adds directories to the files.
            EXPECT_EQ(QDir(named.absolutePath()).entryList({named.fileName() + ".unreadable-*"}, QDir::AllEntries | QDir::System).size(), 1)
                << "moved aside, not removed";
            EXPECT_EQ(buildInTime(place)->read("deviceId"), std::optional<QString>("dev-1"));
        }
        AppPaths::setRootForTest(dir.path());
    }
}

// Unlike an unreadable store file, an unreadable key is not replaced: the sealed file is still
// good, and sealing with a new key would cost its contents. Refusing the write keeps both, and
// tok-1 is readable again once the key's mode is restored.
TEST_F(FileSecureStoreTest, AKeyThatCannotBeReadBlocksWritesAndKeepsTheFile)
{
    {
        FileSecureStore store;
        ASSERT_TRUE(store.write("accessToken", "tok-1"));
    }
    const QByteArray before = bytesOf(storePath());
    ::chmod(QFile::encodeName(keyPath()).constData(), 0200);
    {
        WithoutReadOverride unprivileged;
        QFile probe(keyPath());
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this process reads files whatever their mode";
        FileSecureStore store;
        EXPECT_FALSE(store.read("accessToken").has_value());
        EXPECT_FALSE(store.write("accessToken", "tok-2"));
    }
    ::chmod(QFile::encodeName(keyPath()).constData(), 0600);
    EXPECT_EQ(bytesOf(storePath()), before);
    EXPECT_EQ(FileSecureStore().read("accessToken"), std::optional<QString>("tok-1"));
}

TEST_F(FileSecureStoreTest, FailedWriteKeepsTheOldValueAndLogsNoSecret)
{
    LogCapture logs;
    // The parent of the file is a plain file, so nothing can be created there (also as root).
    const QString blocker = dir.filePath("blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // This constructor puts the key at "<path>.key", so the key would lie below the plain file as
    // well and neither of the two can be created.
    FileSecureStore store(blocker + "/secure_store.json");

    EXPECT_FALSE(store.write("accessToken", "s3cr3t-token"));
    // A failed write must not leave the new value in memory either, or the store would show
    // something that is gone at the next start.
    EXPECT_FALSE(store.read("accessToken").has_value());

    FileSecureStore good;
    ASSERT_TRUE(good.write("password", "hunter2-value"));
    EXPECT_EQ(good.read("password"), std::optional<QString>("hunter2-value"));

    EXPECT_TRUE(logs.all().contains("accessToken")); // the key may be named
    // Searches for the beginning of the value only, so a shortened secret in a log line would be
    // found too.
    EXPECT_FALSE(logs.all().contains("s3cr3t"));
    EXPECT_FALSE(logs.all().contains("hunter2"));
}

TEST(SecureStoreInstanceTest, TestHookReplacesTheStoreAndNullRestores)
{
    QTemporaryDir dir;
    AppPaths::setRootForTest(dir.path()); // in case the real store gets picked here
    // The hook does not take ownership, so this object must stay alive until setInstance(nullptr)
    // below takes it out again.
    MemorySecureStore memory;
    SecureStore::setInstance(&memory);
    EXPECT_EQ(&SecureStore::instance(), &memory);
    EXPECT_TRUE(SecureStore::instance().write("listenKey", "abc"));
    EXPECT_EQ(memory.read("listenKey"), std::optional<QString>("abc"));
    EXPECT_TRUE(memory.remove("listenKey"));
    EXPECT_FALSE(memory.contains("listenKey"));
    SecureStore::setInstance(nullptr);
    // This call may be the first to need the real store, which is then picked here and kept for
    // the rest of the process, beyond this test's folder.
    EXPECT_NE(&SecureStore::instance(), &memory);
    AppPaths::setRootForTest({});
}

// The Secret Service itself is not exercised here: CI has no session bus. What is tested is that the
// choice falls to the file quickly whatever state the bus is in.
class SecretServiceProbeTest : public ::testing::Test
{
protected:
    void SetUp() override { AppPaths::setRootForTest(dir.path()); }
    void TearDown() override { AppPaths::setRootForTest({}); }

    QTemporaryDir dir;
};

TEST_F(SecretServiceProbeTest, NoBusAddressMeansTheFileWithoutAsking)
{
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", nullptr);
    QElapsedTimer t;
    t.start();
    auto store = SecureStore::createDefault();
    // Far below the default timeout of 800 ms, so a probe that waited for an answer would show
    // here.
    EXPECT_LT(t.elapsed(), 100);
    EXPECT_EQ(store->backendName(), "file");
    EXPECT_TRUE(store->write("k", "v"));
    EXPECT_TRUE(QFile::exists(AppPaths::documents() + "/secure_store.json"));
    EXPECT_TRUE(QFile::exists(AppPaths::applicationSupport() + "/secure_store.key"));
}

TEST_F(SecretServiceProbeTest, DeadOrSilentBusIsGivenUpWithinTheTimeout)
{
    // A socket that accepts connections and never answers, as a wedged bus would.
    const QString silentPath = dir.filePath("silent.sock");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(silentPath);
    ASSERT_LT(size_t(native.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // Nothing calls accept: the kernel completes connections by itself while the queue of 4 has
    // room. A client therefore connects without trouble and then waits for a reply that never
    // comes.
    ASSERT_EQ(::listen(fd, 4), 0);

    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"nothing listening", "unix:path=" + QFile::encodeName(dir.filePath("absent.sock"))},
        {"never answers", "unix:path=" + native},
        {"not an address", "garbage"},
    };
    for (const auto& [name, address] : cases) {
        SCOPED_TRACE(name);
        ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", &address);
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(SecureStore::secretServiceAvailable(300));
        // Five times the 300 ms asked for, so a slow machine does not fail the test while a probe
        // that ignores its timeout does.
        EXPECT_LT(t.elapsed(), 1500);
    }
    ::close(fd);
}

TEST_F(SecretServiceProbeTest, BusWithoutSecretServiceFallsBackToTheFile)
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        GTEST_SKIP() << "dbus-daemon not installed";
    QProcess bus;
    // --nofork keeps the daemon as the direct child, so terminate() below reaches it.
    // --print-address=1 writes the address to standard output, where it is read back.
    bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    ASSERT_TRUE(bus.waitForStarted(5000));
    // The process can have started before its address is printed, so the output is awaited
    // separately. If an assertion ends the test early, the QProcess destructor kills the daemon.
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QByteArray address = bus.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());

    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", &address);
    // The bus is alive and answers, but nobody owns the service's name on it, so the result must
    // come from that answer and not from a failed connection.
    EXPECT_FALSE(SecureStore::secretServiceAvailable());
    EXPECT_EQ(SecureStore::createDefault()->backendName(), "file");
    bus.terminate();
    bus.waitForFinished(5000);
}

} // namespace
