/*
 * Checks the key-value store against real files: values go in through its typed setters, the store
 * is dropped and started again, and the typed getters must give back what was stored or the
 * caller's default. Besides the run's memory, a value can live in the SQLite box, in the
 * preferences that mirror critical values, or in the secret store that holds tokens, so several
 * tests look into those places directly. Failure switches and damaged files are put in place while
 * the store is not running, so that the next start meets them.
 */
#include "common/utils/storage/key_value_storage.h"

#include "common/log/console_capture_test.h"
#include "common/utils/storage/sqlite_database.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/preferences/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Sample target for the object getters. A missing host is accepted and becomes an empty string,
// while a missing or non-text name makes the converter throw, which gives the tests both a lenient
// and a failing path.
struct Line
{
    QString name;
    QString host;
    static Line fromJson(const QJsonObject& o)
    {
        if (!o.value("name").isString())
            throw std::runtime_error("line without name");
        return {o.value("name").toString(), o.value("host").toString()};
    }
    bool operator==(const Line&) const = default;
};

// Throws instead of handing out a null reference, so a test without preferences fails with a
// message at the call and does not crash later.
Preferences& prefs()
{
    Preferences* p = Preferences::instance();
    if (!p)
        throw std::runtime_error("preferences unavailable");
    return *p;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary root
// and with the store reset.
class KeyValueStorageTest : public ::testing::Test
{
protected:
    TempStorage storage;
};

TEST_F(KeyValueStorageTest, EveryTypeComesBackAfterARestart)
{
    KeyValueStorage& kv = storage.open();
    ASSERT_TRUE(kv.isBoxOpen());
    // Nests a list of mixed types inside an object, so the comparison after the restart covers the
    // whole tree and not just the top level.
    const QJsonObject map{{"name", "Line1"}, {"host", "https://a.test"}, {"nested", QJsonObject{{"list", QJsonArray{1, "x"}}}}};
    kv.putString("s", QStringLiteral("текст \"quoted\""));
    kv.putBool("b", true);
    // This is -(2^53 + 1), which a double cannot hold. If the number passed through a JSON double
    // on its way to disk, it would come back as -9007199254740992.
    kv.putInt("i", -9007199254740993LL);
    // The empty middle entry must survive; a format that joins the list and skips empty parts on
    // reading would return two entries instead of three.
    kv.putStringList("sl", {"a", "", "b"});
    kv.putObj("o", map);
    kv.putObjList("ol", QList<QJsonObject>{{{"name", "L1"}}, {{"name", "L2"}, {"host", "h"}}});

    KeyValueStorage& again = storage.reopen();
    EXPECT_EQ(again.getString("s"), QStringLiteral("текст \"quoted\""));
    EXPECT_TRUE(again.getBool("b"));
    EXPECT_EQ(again.getInt("i"), -9007199254740993LL);
    EXPECT_EQ(again.getStringList("sl"), QStringList({"a", "", "b"}));
    EXPECT_EQ(again.getJson("o"), map);
    EXPECT_EQ(again.getObj("o", &Line::fromJson), (Line{"Line1", "https://a.test"}));
    // L1 was stored without a host, and the converter turns the absent field into an empty string.
    EXPECT_EQ(again.getObjList("ol", &Line::fromJson), (QList<Line>{{"L1", ""}, {"L2", "h"}}));
    EXPECT_TRUE(QFile::exists(KeyValueStorage::boxPath()));
    EXPECT_TRUE(KeyValueStorage::boxPath().endsWith("/documents/ravuex_kv.db"));
}

TEST_F(KeyValueStorageTest, AReadOfAnotherTypeGivesTheDefault)
{
    KeyValueStorage& kv = storage.open();
    // The text looks like a number on purpose: getInt must go by the stored type and return 5, not
    // parse the text into 12.
    kv.putString("text", "12");
    kv.putInt("number", 12);
    kv.putStringList("strings", {"a"});
    kv.putObjList("maps", QList<QJsonObject>{{{"name", "x"}}});

    EXPECT_EQ(kv.getInt("text", 5), 5);
    EXPECT_EQ(kv.getString("number", "d"), QStringLiteral("d"));
    EXPECT_FALSE(kv.getBool("number"));
    EXPECT_EQ(kv.getObj("text", &Line::fromJson), std::nullopt);
    // Both are lists, but of different element types. The whole list is refused and the caller's
    // default comes back, not an empty list or a partly converted one.
    EXPECT_TRUE(kv.getObjList("strings", &Line::fromJson, {{"default", ""}}) == QList<Line>({{"default", ""}}));
    EXPECT_TRUE(kv.getStringList("maps").isEmpty());
    EXPECT_TRUE(kv.getStringList("absent").isEmpty());
    EXPECT_EQ(kv.getObj("absent", &Line::fromJson), std::nullopt);

    // A critical read falls back to the preferences' value of the asked type.
    prefs().setInt("text", 77);
    EXPECT_EQ(kv.getInt("text", 5, true), 77);
}

TEST_F(KeyValueStorageTest, CriticalValuesAreMirroredAndOnlyThose)
{
    KeyValueStorage& kv = storage.open();
    kv.putString("crit.s", "v", true);
    kv.putBool("crit.b", true, true);
    kv.putInt("crit.i", 3, true);
    // An object has no preferences type of its own here; its mirror is JSON text. The check below
    // parses that text before comparing, so key order and spacing do not matter.
    kv.putObj("crit.o", {{"name", "L"}}, true);
    kv.putString("plain", "v");
    kv.putStringList("list", {"x"});

    EXPECT_EQ(prefs().getString("crit.s"), QStringLiteral("v"));
    EXPECT_EQ(prefs().getBool("crit.b"), true);
    EXPECT_EQ(prefs().getInt("crit.i"), 3);
    EXPECT_EQ(QJsonDocument::fromJson(prefs().getString("crit.o").value_or("").toUtf8()).object(), QJsonObject({{"name", "L"}}));
    EXPECT_FALSE(prefs().containsKey("plain"));
    EXPECT_FALSE(prefs().containsKey("list"));

    // A later non-critical write leaves the mirror alone; the box answers while it has the value.
    kv.putString("crit.s", "newer");
    EXPECT_EQ(prefs().getString("crit.s"), QStringLiteral("v"));
    EXPECT_EQ(kv.getString("crit.s", {}, true), QStringLiteral("newer"));

    // remove() always clears the mirror, even of a key never written critically.
    prefs().setString("plain", "stray");
    kv.remove("plain");
    kv.remove("crit.s");
    EXPECT_FALSE(prefs().containsKey("plain"));
    EXPECT_FALSE(prefs().containsKey("crit.s"));
    // Asks with the critical flag, so the default proves that neither the box nor the mirror still
    // answers.
    EXPECT_EQ(kv.getString("crit.s", "gone", true), QStringLiteral("gone"));

    // With the box open, containsKey is the box's answer.
    prefs().setString("prefsOnly", "x");
    EXPECT_FALSE(kv.containsKey("prefsOnly"));
    // The list was never mirrored, so this answer can only come from the store itself.
    EXPECT_TRUE(kv.containsKey("list"));
}

TEST_F(KeyValueStorageTest, WhenTheBoxCannotOpenCriticalValuesStillWork)
{
    // Has to come before open(), and after the fixture is built, because the TempStorage
    // constructor switches it off.
    KeyValueStorage::setBoxFailsToOpenForTest(true);
    ConsoleCapture console;
    KeyValueStorage& kv = storage.open();
    EXPECT_FALSE(kv.isBoxOpen());
    EXPECT_TRUE(console.all().contains("box cannot be opened"));

    QStringList told;
    KeyValueStorage::setLostWriteHandler([&](const QString& key) { told << key; });
    // Mixes critical and ordinary writes. "lang" and "line" still reach the disk through the
    // preferences, while "other" and "lines" have only memory left.
    kv.putString("lang", "en", true);
    kv.putString("other", "x");
    kv.putObj("line", {{"name", "L"}}, true);
    kv.putObjList("lines", QList<QJsonObject>{{{"name", "L"}}});
    // Everything holds for this run, from memory.
    EXPECT_EQ(kv.getString("lang", {}, true), QStringLiteral("en"));
    EXPECT_EQ(kv.getString("other"), QStringLiteral("x"));
    EXPECT_EQ(kv.getObj("line", &Line::fromJson, true), (Line{"L", ""}));
    EXPECT_EQ(kv.getObjList("lines", &Line::fromJson), QList<Line>{(Line{"L", ""})});
    EXPECT_TRUE(kv.containsKey("other"));
    // "lang" comes first but is not reported, since its mirror was written. "other" is the first
    // real loss, and the later loss of "lines" stays silent.
    EXPECT_EQ(told, QStringList{"other"}) << "told once, of the first write kept nowhere on disk";

    // After a restart only what reached the preferences is left.
    KeyValueStorage& again = storage.reopen();
    EXPECT_EQ(again.getString("lang", {}, true), QStringLiteral("en"));
    // Same key, but without the critical flag: an ordinary read does not look in the preferences,
    // even when no box is open.
    EXPECT_EQ(again.getString("lang"), QString());
    EXPECT_EQ(again.getString("other", {}, true), QString());
    EXPECT_TRUE(again.getObjList("lines", &Line::fromJson).isEmpty());
    // Without a box, containsKey answers from the preferences, unlike the case with an open box,
    // where a key known only to them counts as absent.
    EXPECT_TRUE(again.containsKey("lang"));
    EXPECT_FALSE(again.containsKey("other"));
}

// A box whose pages in the middle are damaged opens without complaint; it is found at start, set aside,
// and every entry still readable moves into a fresh box.
TEST_F(KeyValueStorageTest, ADamagedMiddlePageIsSetAsideAndWhatIsReadableIsKept)
{
    const int count = 400;
    // Zero padding gives k000 to k399, so text order equals number order and the first and last
    // keys lie at opposite ends of the key range.
    const auto key = [](int i) { return QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')); };
    // The value can be worked out again from the index, so nothing needs remembering: 27 % 26 is
    // 1, which makes entry 27 a run of 120 letters b.
    const auto value = [](int i) { return QString(120, QLatin1Char('a' + i % 26)); };
    {
        KeyValueStorage& kv = storage.open();
        for (int i = 0; i < count; ++i)
            kv.putString(key(i), value(i));
        kv.putString("device.deviceID", "dev-1", true);
    }
    KeyValueStorage::resetForTest(); // closing the last connection folds the journal into the file
    // With a log left beside the file, SQLite would take the newer page images from it, and the
    // damage written below might never be read.
    ASSERT_FALSE(QFile::exists(KeyValueStorage::boxPath() + "-wal"));
    const int pageSize = 4096;
    const qint64 pages = QFileInfo(KeyValueStorage::boxPath()).size() / pageSize;
    // Makes sure the middle is well away from the first page, which holds the file header and the
    // schema. Damage there would stop the box from opening, which is another case.
    ASSERT_GE(pages, 10);
    {
        QFile f(KeyValueStorage::boxPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Pages are counted from 0 here, so a file of 14 pages is hit at index 7, byte offset
        // 28672. ReadWrite without Truncate leaves the other pages as they are.
        f.seek((pages / 2) * pageSize);
        f.write(QByteArray(pageSize, char(0xA5)));
    }

    ConsoleCapture console;
    KeyValueStorage& kv = storage.reopen();
    ASSERT_TRUE(kv.isBoxOpen());
    EXPECT_EQ(console.all().count("box has damaged pages, set aside as"), 1) << console.all().toStdString();
    const QDir folder = QFileInfo(KeyValueStorage::boxPath()).absoluteDir();
    EXPECT_EQ(folder.entryList({QFileInfo(KeyValueStorage::boxPath()).fileName() + ".damaged-*"}, QDir::Files).size(), 1);

    // Counts the entries that can still be read. A lost entry reads as empty and is only left out
    // of the count, but an entry that is found must match its expected value exactly, so wrong
    // content fails the test.
    const auto readable = [&](KeyValueStorage& store) {
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const QString v = store.getString(key(i));
            if (!v.isEmpty()) {
                EXPECT_EQ(v, value(i)) << key(i).toStdString();
                ++found;
            }
        }
        return found;
    };
    const int kept = readable(kv);
    // One leaf page holds about thirty entries: only those are gone.
    EXPECT_GE(kept, count - 60);
    // Proves that the overwritten page really held entries; without this the test could pass with
    // damage that hit nothing.
    EXPECT_LT(kept, count);
    EXPECT_EQ(kv.getString(key(0)), value(0));
    EXPECT_EQ(kv.getString(key(count - 1)), value(count - 1));
    EXPECT_EQ(kv.getString("device.deviceID", {}, true), QStringLiteral("dev-1"));

    // The recovered entries are on disk: the next start finds a sound box holding them.
    ConsoleCapture second;
    KeyValueStorage& next = storage.reopen();
    // The same count as before the restart shows that nothing recovered was held in memory alone.
    EXPECT_EQ(readable(next), kept);
    EXPECT_FALSE(second.all().contains("damaged"));
    next.putString("plain", "new");
    EXPECT_EQ(storage.reopen().getString("plain"), QStringLiteral("new"));
}

// On a folder that cannot be written the box is still read; writes and removals hold in memory for the
// run, the user is told once, and the next start tries the box again.
TEST_F(KeyValueStorageTest, AReadOnlyFolderIsReadAndWritesHoldInMemoryUntilTheNextStart)
{
    storage.open().putString("plain", "old");
    storage.open().putStringList("list", {"a"});
    KeyValueStorage::resetForTest();
    const QString folder = QFileInfo(KeyValueStorage::boxPath()).absolutePath();
    const QFile::Permissions before = QFile::permissions(folder);
    // The folder is locked, not just the file, because SQLite makes its journal files next to the
    // database. The execute bits stay so that the folder can still be entered.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    // The file system lets the super-user write anywhere: there the box is refused writing instead.
    KeyValueStorage::setBoxReadOnlyForTest(true);

    QStringList told;
    KeyValueStorage::setLostWriteHandler([&](const QString& key) { told << key; });
    ConsoleCapture console;
    KeyValueStorage& kv = storage.reopen();
    ASSERT_TRUE(kv.isBoxOpen());
    EXPECT_TRUE(console.all().contains("read only until the next start"));
    EXPECT_EQ(kv.getString("plain"), QStringLiteral("old"));
    kv.putString("plain", "new");
    kv.putInt("count", 3);
    // A removal needs remembering too: the row is still in the box, so without a note in memory
    // the list would reappear on the next read.
    kv.remove("list");
    EXPECT_EQ(kv.getString("plain"), QStringLiteral("new"));
    EXPECT_EQ(kv.getInt("count"), 3);
    EXPECT_TRUE(kv.getStringList("list").isEmpty());
    EXPECT_FALSE(kv.containsKey("list"));
    // Three changes missed the disk, but only the first one is reported.
    EXPECT_EQ(told, QStringList{"plain"});

    // Must happen before the reopen, which is to find a writable box, and it also lets the
    // temporary folder be deleted at the end.
    QFile::setPermissions(folder, before);
    KeyValueStorage::setBoxReadOnlyForTest(false);
    KeyValueStorage& next = storage.reopen();
    EXPECT_EQ(next.getString("plain"), QStringLiteral("old")) << "the box as it was";
    EXPECT_EQ(next.getStringList("list"), QStringList{"a"});
    next.putString("plain", "newer");
    EXPECT_EQ(storage.reopen().getString("plain"), QStringLiteral("newer"));
    // The writes after the restart reached the box, so the handler was not called again.
    EXPECT_EQ(told.size(), 1);
}

TEST_F(KeyValueStorageTest, AFullDiskHoldsWritesInMemoryAndTheBoxIsTriedAgainAtTheNextStart)
{
    storage.open().putString("small", "kept");
    KeyValueStorage::resetForTest();
    KeyValueStorage::setBoxFullForTest(true);
    QStringList told;
    KeyValueStorage::setLostWriteHandler([&](const QString& key) { told << key; });
    ConsoleCapture console;
    KeyValueStorage& kv = storage.reopen();
    // 65536 characters fill sixteen pages of 4096 bytes, so the value cannot slip into free space
    // on existing pages and the file would have to grow.
    const QString big(64 * 1024, QLatin1Char('z'));
    kv.putString("big", big);
    kv.putString("big2", big);
    EXPECT_EQ(kv.getString("big"), big);
    EXPECT_EQ(kv.getString("small"), QStringLiteral("kept"));
    // "big2" fails as well, but the report is made once per run.
    EXPECT_EQ(told, QStringList{"big"});
    EXPECT_TRUE(console.all().contains("box write failed, kept in memory [big]"));

    KeyValueStorage::setBoxFullForTest(false);
    KeyValueStorage& next = storage.reopen();
    EXPECT_EQ(next.getString("small"), QStringLiteral("kept"));
    EXPECT_EQ(next.getString("big"), QString()) << "lost with the run, as the user was told";
    // The same value that failed before is now stored and survives another restart, so the failure
    // left no lasting mark on the box.
    next.putString("big", big);
    EXPECT_EQ(storage.reopen().getString("big"), big);
}

TEST_F(KeyValueStorageTest, ADamagedBoxIsSetAsideAndAFreshOneServes)
{
    {
        KeyValueStorage& kv = storage.open();
        kv.putString("device.deviceID", "dev-1", true);
        kv.putString("plain", "old");
    }
    KeyValueStorage::resetForTest();
    // Without the SQLite header the file is no database at all. Nothing can be recovered from it,
    // unlike a box with one bad page.
    const QByteArray garbage(4096, 'x');
    {
        QFile f(KeyValueStorage::boxPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(garbage);
    }
    // Leaves the overwritten main file as the only source, with no log from the old box beside it.
    QFile::remove(KeyValueStorage::boxPath() + "-wal");

    ConsoleCapture console;
    KeyValueStorage& kv = storage.reopen();
    ASSERT_TRUE(kv.isBoxOpen());
    // The damaged file is kept under another name, said once.
    const QStringList aside = QDir(QFileInfo(KeyValueStorage::boxPath()).absolutePath())
                                  .entryList({QFileInfo(KeyValueStorage::boxPath()).fileName() + ".damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(KeyValueStorage::boxPath()).absolutePath() + '/' + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file set aside must be the damaged one byte for byte, not a repaired or emptied copy.
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_EQ(console.all().count("set aside as"), 1);
    // Critical values come from their mirror; the rest is gone with the damaged file.
    EXPECT_EQ(kv.getString("device.deviceID", {}, true), QStringLiteral("dev-1"));
    EXPECT_EQ(kv.getString("plain"), QString());

    // Ordinary writes are kept again, across starts.
    kv.putString("plain", "new");
    EXPECT_EQ(storage.reopen().getString("plain"), QStringLiteral("new"));
}

TEST_F(KeyValueStorageTest, WithoutPreferencesCriticalReadsGiveTheDefault)
{
    Preferences::setUnavailableForTest(true);
    KeyValueStorage& kv = storage.open();
    EXPECT_FALSE(kv.hasPreferences());
    // A critical write with no mirror available still lands in the store, and the read below finds
    // it there.
    kv.putString("k", "box", true);
    EXPECT_EQ(kv.getString("k", {}, true), QStringLiteral("box"));
    // The second argument is the default and the third asks for a critical read; the stored type
    // would otherwise give false, so true shows the default came through.
    EXPECT_EQ(kv.getBool("missing", true, true), true);
    kv.remove("k");
    EXPECT_FALSE(kv.containsKey("k"));
}

TEST_F(KeyValueStorageTest, BadStoredObjectsReadAsAbsentAndAreLogged)
{
    KeyValueStorage& kv = storage.open();
    ConsoleCapture console;

    // Storing does not check the shape. The converter runs at reading time, and its exception must
    // end in the getter as "no value" plus a log line that names the key.
    kv.putObj("noName", {{"host", "h"}}, true);
    EXPECT_EQ(kv.getObj("noName", &Line::fromJson, true), std::nullopt);
    EXPECT_TRUE(console.errors().join('\n').contains("converter failed [noName]: line without name"));

    // One bad element spoils the whole list: the valid "a" is not returned alone, the caller's
    // default is.
    kv.putObjList("mixed", QJsonArray{QJsonObject{{"name", "a"}}, 3});
    EXPECT_EQ(kv.getObjList("mixed", &Line::fromJson, {{"d", ""}}), QList<Line>({{"d", ""}}));

    // The critical fallback of a list reads a text list of JSON objects; a plain text gives the default.
    prefs().setString("plainText", R"({"name":"x"})");
    EXPECT_EQ(kv.getObjList("plainText", &Line::fromJson, {{"d", ""}}, true), QList<Line>({{"d", ""}}));
    // Each text is parsed as an object of its own, so two texts give two lines.
    prefs().setStringList("textList", {R"({"name":"a"})", R"({"name":"b"})"});
    EXPECT_EQ(kv.getObjList("textList", &Line::fromJson, {}, true), QList<Line>({{"a", ""}, {"b", ""}}));
    prefs().setString("corrupt", "{not json");
    EXPECT_EQ(kv.getObj("corrupt", &Line::fromJson, true), std::nullopt);
}

TEST_F(KeyValueStorageTest, TokensStayInTheSecretStoreOnly)
{
    // Long, distinctive texts, so a byte search through the files cannot match by chance.
    const QByteArray access = "acc-7f3a9c1e-secret";
    const QByteArray refresh = "ref-51b2d8e4-secret";
    const QJsonObject token{{"accessToken", QString(access)}, {"refreshToken", QString(refresh)},
                            {"userVO", QJsonObject{{"userId", 42}}}};
    // The account list is plain text with the same access token inside it, so its key needs the
    // same protection as the token object.
    const QString accounts = QStringLiteral(R"([{"userId":42,"authToken":{"accessToken":"%1"}}])").arg(QString(access));

    KeyValueStorage& kv = storage.open();
    kv.putObj("common.authorize.token", token, true);
    kv.putString("saved_accounts", accounts, true);
    kv.putString("device.deviceID", "dev-1", true);

    // The reopen builds a new secret store object over the same file, so the values read below
    // were really written to disk.
    KeyValueStorage& again = storage.reopen();
    EXPECT_EQ(again.getJson("common.authorize.token", true), token);
    EXPECT_EQ(again.getString("saved_accounts", {}, true), accounts);
    EXPECT_TRUE(again.containsKey("common.authorize.token"));

    const QByteArray plain = storage.plainFileBytes();
    EXPECT_TRUE(plain.contains("dev-1")); // the scan does see the box and the preferences
    EXPECT_FALSE(plain.contains(access));
    EXPECT_FALSE(plain.contains(refresh));
    EXPECT_FALSE(Preferences::instance()->containsKey("common.authorize.token"));
    EXPECT_FALSE(storage.secureStoreBytes().contains(access)) << "sealed at rest";

    again.remove("common.authorize.token");
    again.remove("saved_accounts");
    EXPECT_FALSE(again.containsKey("common.authorize.token"));
    EXPECT_FALSE(storage.secureStoreBytes().contains(access));
}

TEST_F(KeyValueStorageTest, ClearCopiesOfTokensFromOlderBuildsAreDroppedAtStart)
{
    // Planted before the store starts, because the clean-up is part of initialising.
    Preferences::instance()->setString("common.authorize.token", R"({"accessToken":"old-plain"})");
    storage.open();
    EXPECT_FALSE(Preferences::instance()->containsKey("common.authorize.token"));
    // Looks at the bytes on disk too: forgetting the key in memory would not be enough.
    EXPECT_FALSE(storage.plainFileBytes().contains("old-plain"));
}

TEST_F(KeyValueStorageTest, KeptStatementsRecoverFromAFailedStepAndHoldNoReadBetweenUses)
{
    KeyValueStorage& kv = storage.open();
    kv.putString("k", "v1");
    // A second, private connection to the same file competes for its locks as another process
    // would.
    std::unique_ptr<SqliteDatabase> other =
        SqliteDatabase::open(KeyValueStorage::boxPath(), SqliteDatabase::Mode::readWriteCreate);
    ASSERT_TRUE(other);

    // A read that returned a row leaves no snapshot behind: the log can be emptied.
    EXPECT_EQ(kv.getString("k"), QStringLiteral("v1"));
    EXPECT_TRUE(kv.containsKey("k"));
    EXPECT_EQ(other->queryText("PRAGMA wal_checkpoint(TRUNCATE)"), QStringLiteral("0"));

    // While another connection holds the write lock the write fails; the same statement works afterwards.
    ASSERT_TRUE(other->exec("BEGIN IMMEDIATE"));
    {
        ConsoleCapture console;
        kv.putString("k", "v2");
        kv.remove("k");
        EXPECT_TRUE(console.all().contains("box write failed, kept in memory [k]"));
        EXPECT_TRUE(console.all().contains("box delete failed, kept in memory [k]"));
    }
    ASSERT_TRUE(other->exec("COMMIT"));
    // Memory outranks the box here: the row still says v1, as the other connection confirms below,
    // but the failed removal must keep hiding it.
    EXPECT_EQ(kv.getString("k"), QString()) << "the removal the box missed still holds for the run";
    EXPECT_EQ(other->queryText("SELECT value FROM kv WHERE key = 'k'"), QStringLiteral("v1"));
    // A new write replaces the remembered removal, and the kept statement that failed earlier has
    // to run again.
    kv.putString("k", "v3");
    EXPECT_EQ(kv.getString("k"), QStringLiteral("v3"));
    kv.remove("k");
    EXPECT_FALSE(kv.containsKey("k"));
}

TEST_F(KeyValueStorageTest, ClearCopiesOfTokensInTheBoxAreDroppedAtStart)
{
    storage.open().putString("kept", "x");
    KeyValueStorage::resetForTest();
    {
        // Writes past the store, straight into its table. The scope closes this connection before
        // the store starts again.
        std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(KeyValueStorage::boxPath(), SqliteDatabase::Mode::readWriteCreate);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->exec("INSERT INTO kv VALUES ('common.authorize.token', 'string', 'old-a'), "
                             "('saved_accounts', 'list', 'old-b')"));
    }
    KeyValueStorage& kv = storage.reopen();
    // Reads the table directly, because the store's own answer for these keys could come from the
    // secret store and would not show what the box holds.
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(KeyValueStorage::boxPath(), SqliteDatabase::Mode::readOnly);
    ASSERT_TRUE(db);
    // Joins all remaining keys into one text, so an exact match proves both token rows are gone
    // and "kept" is the only row left.
    EXPECT_EQ(db->queryText("SELECT group_concat(key) FROM kv"), QStringLiteral("kept"));
    EXPECT_EQ(kv.getString("kept"), QStringLiteral("x"));
}

} // namespace
