/*
 * Reads and writes typed values by key, trying several back ends in a fixed order. An ordinary key
 * is answered from the in-memory map of writes the box did not take, then from the SQLite box, and
 * a critical read may go on to the preferences before it settles for the default. A secret key is
 * routed to SecureStore instead, as a small JSON text. The typed methods turn values into a type
 * name and a text, and all of them go through readStored and writeStored. Until initialize() has
 * run there is neither box nor preferences, so ordinary writes stay in memory.
 */
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/injection_points.h"
#include "platform/core/ordered_json.h"

#include "common/log/logger.h"
#include "common/utils/storage/sqlite_database.h"
#include "platform/core/app_paths.h"
#include "platform/preferences/preferences.h"
#include "platform/secure_store/secure_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <algorithm>
#include <QJsonDocument>
#include <sqlite3.h>

namespace {

std::unique_ptr<KeyValueStorage> g_instance;
QString g_testRoot;
// The three box switches are looked at while a box is being opened, so changing one leaves a box
// that is already open as it was.
bool g_boxFailsToOpen = false;
bool g_boxReadOnly = false;
bool g_boxFull = false;
std::function<void(const QString&)> g_lostWriteHandler;

// Names the file and also stands in for the key in log lines about the box as a whole.
const QString kBoxName = QStringLiteral("ravuex_kv");

// Row types of the box (and of the secure-store entries).
const QString kTypeString = QStringLiteral("string");
// These names are written to disk in each row. Renaming one would make rows already stored count
// as another type, so reads of them would fall through to the mirror or the default.
const QString kTypeBool = QStringLiteral("bool");
const QString kTypeInt = QStringLiteral("int");
const QString kTypeList = QStringLiteral("list");
const QString kTypeMap = QStringLiteral("map");

// Secure-store entries are prefixed so they cannot collide with other secrets of the app.
QString secureKey(const QString& key)
{
    // For example, saved_accounts is kept under kv/saved_accounts. Reading, writing, looking up
    // and removing must all build the name here, or they would miss each other's entries.
    return QStringLiteral("kv/") + key;
}

QString jsonText(const QJsonObject& obj)
{
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

QString jsonText(const QJsonArray& arr)
{
    return QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact));
}

std::optional<QJsonDocument> parseJson(const QString& text)
{
    QJsonParseError err{};
    QJsonDocument doc = parseJsonDocument(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        return std::nullopt;
    return doc;
}

// Builds one line such as "KeyValueStorage: box write failed, kept in memory [theme]: disk full",
// leaving out the bracket or the reason when it is empty. Callers pass the key but not the value,
// which keeps stored contents out of the log.
void logStorageFailure(const QString& what, const QString& key, const QString& reason)
{
    QString line = QStringLiteral("KeyValueStorage: ") + what;
    if (!key.isEmpty())
        line += QStringLiteral(" [") + key + QLatin1Char(']');
    if (!reason.isEmpty())
        line += QStringLiteral(": ") + reason;
    logger.e(line);
}

// The JSON a box row of the type holds: a map an object, a list an array. A row of the type that
// holds anything else is logged as unreadable.
template <class Stored>
std::optional<QJsonDocument> storedJson(const std::optional<Stored>& stored, const QString& type, const QString& key)
{
    // A missing row or one of another type is an ordinary "no value" and stays silent. Only a row
    // that claims the right type but holds the wrong shape is logged, for example a map row whose
    // text is [1,2].
    if (!stored || stored->type != type)
        return std::nullopt;
    const bool list = type == kTypeList;
    const std::optional<QJsonDocument> doc = parseJson(stored->value);
    if (!doc || (list ? !doc->isArray() : !doc->isObject())) {
        logStorageFailure(list ? QStringLiteral("stored list is unreadable") : QStringLiteral("stored map is unreadable"),
                          key, QString());
        return std::nullopt;
    }
    return doc;
}

// A critical value's copy in the preferences: whether it reached them (never without preferences).
template <class Write>
bool writeMirror(Preferences* preferences, const QString& key, Write write)
{
    // Callers pass null for a value that is not critical and for a secret key, so this false means
    // "no second copy" and is not logged as a failure.
    if (!preferences)
        return false;
    const bool mirrored = write(*preferences);
    if (!mirrored)
        logStorageFailure(QStringLiteral("preference write failed"), key, QString());
    return mirrored;
}

} // namespace

KeyValueStorage& KeyValueStorage::instance()
{
    // Created on first use. The constructor is private, so std::make_unique could not call it and
    // the object is made with new.
    if (!g_instance)
        g_instance.reset(new KeyValueStorage());
    return *g_instance;
}

// Constructor and destructor are defined here because the header only forward-declares
// SqliteDatabase, and the unique_ptr member needs the complete type to delete it.
KeyValueStorage::KeyValueStorage() = default;
KeyValueStorage::~KeyValueStorage() = default;

const QStringList& KeyValueStorage::secretKeys()
{
    // Adding a key here moves its reads and writes to SecureStore and makes the next initialize()
    // delete its rows from the box and its entry from the preferences. Values already stored there
    // are not copied over first.
    static const QStringList keys = {
        QStringLiteral("common.authorize.token"),
        QStringLiteral("saved_accounts"),
    };
    return keys;
}

bool KeyValueStorage::isSecretKey(const QString& key)
{
    return secretKeys().contains(key);
}

QString KeyValueStorage::boxPath()
{
    // With the test root /tmp/t this gives /tmp/t/ravuex_kv.db. The path is worked out anew on
    // each call, but an open box stays with the file it was opened from.
    const QString folder = g_testRoot.isEmpty() ? AppPaths::documents() : g_testRoot;
    return folder + QLatin1Char('/') + kBoxName + QStringLiteral(".db");
}

void KeyValueStorage::setRootForTest(const QString& folder)
{
    g_testRoot = folder;
}

void KeyValueStorage::setBoxFailsToOpenForTest(bool fails)
{
    g_boxFailsToOpen = fails;
}

void KeyValueStorage::setBoxReadOnlyForTest(bool readOnly)
{
    g_boxReadOnly = readOnly;
}

void KeyValueStorage::setBoxFullForTest(bool full)
{
    g_boxFull = full;
}

void KeyValueStorage::setLostWriteHandler(std::function<void(const QString& key)> handler)
{
    g_lostWriteHandler = std::move(handler);
    // Reads the global, since handler has been moved from by now. An empty function reports false
    // and turns the notice off.
    InjectionPoints::report(QStringLiteral("KeyValueStorage::setLostWriteHandler"), bool(g_lostWriteHandler));
}

// Dropping the instance closes the box and discards the values held in memory along with the
// once-per-run flag. The test root, the three box switches and the lost-write handler are globals
// that survive this, so a test has to put them back itself.
void KeyValueStorage::resetForTest()
{
    g_instance.reset();
    Preferences::resetForTest();
}

void KeyValueStorage::logFailure(const QString& what, const QString& key, const QString& reason)
{
    logStorageFailure(what, key, reason);
}

namespace {
// Only a file SQLite reads as damaged is set aside; a busy or unreadable one is left alone.
bool isDamage(const QString& error)
{
    // The error arrives as text, so it is matched against SQLite's own wording for the two damage
    // codes, wherever that stands in the message. A "database is locked" error matches neither,
    // and the file stays in place.
    return error.contains(QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB))) ||
           error.contains(QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
}

std::unique_ptr<SqliteDatabase> openWritable(const QString& path, QString* error)
{
    // Fails with the text SQLite uses for a read-only database. That text is not damage, so
    // openBox goes on to the read-only fallback and does not move the file.
    if (g_boxReadOnly) {
        *error = QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY));
        return nullptr;
    }
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(path, SqliteDatabase::Mode::readWriteCreate, error);
    // A file that is not a database only shows on first use, so the schema step checks it.
    if (db && db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                       "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                       "type TEXT NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;",
                       error)) {
        if (g_boxFull)
            db->exec("PRAGMA max_page_count = 1"); // clamped to the pages the file has
        return db;
    }
    return nullptr;
}

// A box that cannot be written (a read-only folder, where not even the journal can be made) is still
// read: plainly when SQLite can, else as a file nobody changes.
std::unique_ptr<SqliteDatabase> openReadOnly(const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    // Opening alone proves little, so each mode must also answer a query on kv before it is
    // accepted. The plain mode comes first because immutable tells SQLite that nobody changes the
    // file, which makes it skip locking and change detection.
    for (const SqliteDatabase::Mode mode : {SqliteDatabase::Mode::readOnly, SqliteDatabase::Mode::immutable}) {
        std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(path, mode);
        if (db && db->queryText("SELECT count(*) FROM kv"))
            return db;
    }
    return nullptr;
}

// Whether the box's pages hold together; a damaged page in the middle does not show when opening.
bool isHealthy(SqliteDatabase& db, QString* error)
{
    // quick_check answers the single text "ok" when it finds nothing wrong, and any other answer
    // becomes the error text. When the check itself could not run, the box counts as healthy
    // unless the error says damage, so a passing lock does not trigger a recovery.
    const std::optional<QString> check = db.queryText("PRAGMA quick_check", error);
    if (check && *check != QLatin1String("ok"))
        *error = *check;
    return check ? *check == QLatin1String("ok") : !isDamage(*error);
}

QString setAside(const QString& path)
{
    // The time in milliseconds keeps a later damaged file from taking the name of an earlier one.
    // An empty result means the file is still at its old path, and callers must not create a fresh
    // box there.
    const QString aside = path + QStringLiteral(".damaged-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(path, aside))
        return {};
    // The write-ahead log belongs to the database file of the same name. Left behind, it would sit
    // beside the fresh box; moved along, it stays with the damaged one. Either file may be absent,
    // so these results are not checked.
    for (const char* suffix : {"-wal", "-shm"})
        QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}
} // namespace

void KeyValueStorage::openBox()
{
    QString error;
    if (g_boxFailsToOpen) {
        logFailure(QStringLiteral("box cannot be opened"), kBoxName, QStringLiteral("disabled for the test"));
        return;
    }
    const QString path = boxPath();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir())
        QDir().mkpath(dir);
    // The outcome is one of four: a writable box, a fresh box after damage, a read-only box, or
    // none. In the last two cases writes are held in memory.
    _box = openWritable(path, &error);
    // Recovery needs a connection that still works, so it applies only to a box that opened. It
    // settles _box and the rows itself, which is why the read-only fallback below is not tried
    // after it.
    if (_box && !isHealthy(*_box, &error)) {
        recoverDamagedBox(path);
        return;
    }
    if (!_box && QFileInfo::exists(path) && isDamage(error)) {
        // A damaged file would fail every later start and drop every ordinary write: keep it aside
        // for a look and start a fresh box (critical values still come from their mirror until
        // written again).
        const QString aside = setAside(path);
        if (!aside.isEmpty()) {
            logFailure(QStringLiteral("box cannot be opened, set aside as ") + QFileInfo(aside).fileName(), kBoxName,
                       error);
            _box = openWritable(path, &error);
        }
    }
    if (!_box) {
        // Also reached when a damaged file could not be moved or the fresh box could not be made.
        // The error logged is the one from the last attempt to open for writing.
        _box = openReadOnly(path);
        logFailure(_box ? QStringLiteral("box cannot be written, read only until the next start")
                        : QStringLiteral("box cannot be opened"),
                   kBoxName, error);
    }
}

void KeyValueStorage::recoverDamagedBox(const QString& path)
{
    // Both ends of the key order up to the damaged pages.
    std::map<QString, Stored> rows;
    // A pass ends at the first step that gives no row, whether that is the end or a damaged page.
    // With keys a to e and c unreadable, the first pass yields a and b and the second e and d. The
    // table is WITHOUT ROWID, so key order is its own storage order and both passes can walk it
    // directly. emplace ignores keys the first pass already found.
    for (const char* sql : {"SELECT key, type, value FROM kv ORDER BY key", "SELECT key, type, value FROM kv ORDER BY key DESC"}) {
        SqliteStatement stmt = _box->prepare(sql);
        while (stmt.step() == SqliteStatement::Step::row) {
            if (!isSecretKey(stmt.columnText(0))) // clear copies from older builds are not carried over
                rows.emplace(stmt.columnText(0), Stored{stmt.columnText(1), stmt.columnText(2)});
        }
    }
    // The connection is closed before the rename, because some systems refuse to move a file that
    // is open.
    _box.reset();
    const QString aside = setAside(path);
    QString error;
    if (!aside.isEmpty())
        _box = openWritable(path, &error);
    logFailure(QStringLiteral("box has damaged pages, ") +
                   (aside.isEmpty() ? QStringLiteral("cannot be set aside") : QStringLiteral("set aside as ") + QFileInfo(aside).fileName()) +
                   QStringLiteral(", %1 entries recovered").arg(rows.size()),
               kBoxName, error);
    // All rows go in under one transaction, so the fresh box holds either the whole recovered set
    // or none of it.
    if (_box && _box->exec("BEGIN")) {
        bool written = true;
        // writeStored stands before && so that it runs for each row even after one has failed.
        for (const auto& [key, row] : rows)
            written = writeStored(key, row.type, row.value) && written;
        if (written && _box->exec("COMMIT")) {
            _unsaved.clear();
            return;
        }
        _box->exec("ROLLBACK");
    }
    // Reached without a box or after a rollback. A successful writeStored erased its key from
    // _unsaved, yet the rollback took that row out of the box again, so every recovered row is put
    // back into memory here.
    for (const auto& [key, row] : rows)
        _unsaved.insert_or_assign(key, row);
}

void KeyValueStorage::initialize()
{
    // 1. The box.
    if (!_box)
        openBox();

    // 2. The preferences, independently of the box.
    if (!_prefsObtained) {
        // Only success is remembered, and each back end is tested on its own, so a repeated call
        // leaves alone what is already there.
        _prefsObtained = Preferences::instance() != nullptr;
        if (!_prefsObtained)
            logFailure(QStringLiteral("preferences cannot be obtained"), QString(), QString());
    }
    Preferences* const p = prefs();

    // Copies of secret keys written in the clear by anything older go away (one statement: this runs on every start).
    if (_box) {
        // With the two keys of secretKeys() the text becomes DELETE FROM kv WHERE key IN (?1, ?2),
        // and the loop below binds the same positions. Reads and lookups of these keys do not
        // consult the box, so the outcome changes no answer.
        QByteArray sql = "DELETE FROM kv WHERE key IN (";
        for (qsizetype i = 0; i < secretKeys().size(); ++i)
            sql += (i ? ", ?" : "?") + QByteArray::number(i + 1);
        sql += ')';
        SqliteStatement del = _box->prepare(sql.constData());
        for (qsizetype i = 0; i < secretKeys().size(); ++i)
            del.bind(int(i + 1), secretKeys().at(i));
        del.step();
    }
    for (const QString& key : secretKeys()) {
        if (p && p->containsKey(key))
            p->remove(key);
    }
}

Preferences* KeyValueStorage::prefs() const
{
    // The pointer is fetched anew each time instead of being kept, and the flag keeps the
    // preferences out of use until initialize() has obtained them.
    return _prefsObtained ? Preferences::instance() : nullptr;
}

Preferences* KeyValueStorage::mirror(const QString& key) const
{
    // Reads and writes of values go through here. Removal and clean-up use prefs() directly,
    // because they must also reach a secret key's entry.
    return isSecretKey(key) ? nullptr : prefs();
}

std::optional<KeyValueStorage::Stored> KeyValueStorage::readStored(const QString& key)
{
    // Memory comes first because it is newer than the box. A held entry without a value marks a
    // removal, so returning it hides a row that is still in the file.
    if (const auto held = _unsaved.find(key); held != _unsaved.end())
        return held->second;
    if (isSecretKey(key)) {
        const std::optional<QString> text = SecureStore::instance().read(secureKey(key));
        if (!text)
            return std::nullopt;
        const std::optional<QJsonDocument> doc = parseJson(*text);
        // A JSON array gives an empty object here, so it fails the field checks below and is
        // reported as unreadable like any other wrong shape.
        const QJsonObject obj = doc ? doc->object() : QJsonObject();
        if (!doc || !obj.value(QStringLiteral("type")).isString() || !obj.value(QStringLiteral("value")).isString()) {
            logFailure(QStringLiteral("secure entry is unreadable"), key, QString());
            return std::nullopt;
        }
        return Stored{obj.value(QStringLiteral("type")).toString(), obj.value(QStringLiteral("value")).toString()};
    }
    if (!_box)
        return std::nullopt;
    QString error;
    const SqliteDatabase::Lease stmt = _box->cached("SELECT type, value FROM kv WHERE key = ?1", &error);
    if (!stmt.isValid() || !stmt->bind(1, key)) {
        logFailure(QStringLiteral("box read failed"), key, error);
        return std::nullopt;
    }
    // The key is the primary key, so a single step decides: one row or none. An SQL error is
    // logged and then looks like a missing value to the caller, which lets a critical read go on
    // to the mirror.
    switch (stmt->step()) {
    case SqliteStatement::Step::row:
        return Stored{stmt->columnText(0), stmt->columnText(1)};
    case SqliteStatement::Step::done:
        return std::nullopt;
    case SqliteStatement::Step::error:
        logFailure(QStringLiteral("box read failed"), key, _box->lastError());
        return std::nullopt;
    }
    return std::nullopt;
}

bool KeyValueStorage::writeStored(const QString& key, const QString& type, const QString& value)
{
    if (isSecretKey(key)) {
        // The type travels with the value, for example {"type":"list","value":"[]"}, so the type
        // checks in the getters work for secret keys as they do for box rows.
        const QJsonObject entry{{QStringLiteral("type"), type}, {QStringLiteral("value"), value}};
        if (!SecureStore::instance().write(secureKey(key), jsonText(entry)))
            logFailure(QStringLiteral("secure store write failed"), key, QString());
        return true;
    }
    if (_box) {
        QString error;
        const SqliteDatabase::Lease stmt = _box->cached("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                                                        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                                        &error);
        if (stmt.isValid() && stmt->bind(1, key) && stmt->bind(2, type) && stmt->bind(3, value)
            && stmt->step() == SqliteStatement::Step::done) {
            // The box now has the newest value. An older value or removal left in memory would go
            // on being answered ahead of it.
            _unsaved.erase(key);
            return true;
        }
        // error is filled in only while the statement is being obtained. When binding or stepping
        // fails it is still empty, and the connection's last error is used.
        logFailure(QStringLiteral("box write failed, kept in memory"), key, error.isEmpty() ? _box->lastError() : error);
    }
    _unsaved.insert_or_assign(key, Stored{type, value});
    return false;
}

void KeyValueStorage::lostWrite(const QString& key, bool mirrored)
{
    // A critical value that reached the preferences still comes back after a restart.
    if (mirrored || std::exchange(_lostWriteTold, true))
        return;
    logFailure(QStringLiteral("a write reaches no disk until the next start"), key, QString());
    if (g_lostWriteHandler)
        g_lostWriteHandler(key);
}

// ---- texts, booleans, integers --------------------------------------------------------------------

void KeyValueStorage::putString(const QString& key, const QString& value, bool isCritical)
{
    // The mirror is written even when the box took the value, since it has to be current on the
    // day the box cannot be read. lostWrite comes last because it needs both results.
    const bool stored = writeStored(key, kTypeString, value);
    const bool mirrored =
        writeMirror(isCritical ? mirror(key) : nullptr, key, [&](Preferences& p) { return p.setString(key, value); });
    if (!stored)
        lostWrite(key, mirrored);
}

QString KeyValueStorage::getString(const QString& key, const QString& defaultValue, bool isCritical)
{
    // A stored empty string is a value and is returned as such. Only a missing row or another type
    // moves on to the mirror and then to the default.
    if (const auto s = readStored(key); s && s->type == kTypeString)
        return s->value;
    if (Preferences* p = isCritical ? mirror(key) : nullptr) {
        if (const auto v = p->getString(key))
            return *v;
    }
    return defaultValue;
}

void KeyValueStorage::putBool(const QString& key, bool value, bool isCritical)
{
    const bool stored = writeStored(key, kTypeBool, value ? QStringLiteral("true") : QStringLiteral("false"));
    const bool mirrored =
        writeMirror(isCritical ? mirror(key) : nullptr, key, [&](Preferences& p) { return p.setBool(key, value); });
    if (!stored)
        lostWrite(key, mirrored);
}

bool KeyValueStorage::getBool(const QString& key, bool defaultValue, bool isCritical)
{
    // Any text other than "true" in a bool row reads as false, without trying the mirror or the
    // default.
    if (const auto s = readStored(key); s && s->type == kTypeBool)
        return s->value == QStringLiteral("true");
    if (Preferences* p = isCritical ? mirror(key) : nullptr) {
        if (const auto v = p->getBool(key))
            return *v;
    }
    return defaultValue;
}

void KeyValueStorage::putInt(const QString& key, qint64 value, bool isCritical)
{
    const bool stored = writeStored(key, kTypeInt, QString::number(value));
    const bool mirrored =
        writeMirror(isCritical ? mirror(key) : nullptr, key, [&](Preferences& p) { return p.setInt(key, value); });
    if (!stored)
        lostWrite(key, mirrored);
}

qint64 KeyValueStorage::getInt(const QString& key, qint64 defaultValue, bool isCritical)
{
    if (const auto s = readStored(key); s && s->type == kTypeInt) {
        bool ok = false;
        const qint64 v = s->value.toLongLong(&ok);
        // A row such as "12x", or a number beyond 64 bits, fails here. It is logged and treated as
        // absent, so a critical read can still find the mirrored number.
        if (ok)
            return v;
        logFailure(QStringLiteral("stored integer is unreadable"), key, QString());
    }
    if (Preferences* p = isCritical ? mirror(key) : nullptr) {
        if (const auto v = p->getInt(key))
            return *v;
    }
    return defaultValue;
}

// ---- lists and maps -------------------------------------------------------------------------------

void KeyValueStorage::putStringList(const QString& key, const QStringList& value)
{
    // Lists have no mirror, so a write the box did not take counts as lost straight away.
    if (!writeStored(key, kTypeList, jsonText(QJsonArray::fromStringList(value))))
        lostWrite(key, false);
}

QStringList KeyValueStorage::getStringList(const QString& key)
{
    const auto doc = storedJson(readStored(key), kTypeList, key);
    if (!doc)
        return {};
    QStringList out;
    const QJsonArray arr = doc->array();
    for (const QJsonValue& v : arr) {
        // One element of another kind discards the whole list: ["a", 1] reads as empty, not as
        // ["a"].
        if (!v.isString())
            return {};
        out.push_back(v.toString());
    }
    return out;
}

void KeyValueStorage::putObj(const QString& key, const QJsonObject& value, bool isCritical)
{
    // The text is made once, so box and mirror hold the same characters. QJsonObject sorts its
    // keys, so {"b":1,"a":2} is stored as {"a":2,"b":1}; putOrderedObj is for records where that
    // matters.
    const QString text = jsonText(value);
    const bool stored = writeStored(key, kTypeMap, text);
    const bool mirrored =
        writeMirror(isCritical ? mirror(key) : nullptr, key, [&](Preferences& p) { return p.setString(key, text); });
    if (!stored)
        lostWrite(key, mirrored);
}

void KeyValueStorage::putOrderedObj(const QString& key, const OrderedJson& value, bool isCritical)
{
    // Refused before anything is written, so a value stored earlier under the key stays in both
    // copies.
    if (!value.is_object()) {
        logStorageFailure(QStringLiteral("not an object, not stored"), key, QString());
        return;
    }
    const QString text = dumpCompactString(value);
    const bool stored = writeStored(key, kTypeMap, text);
    const bool mirrored =
        writeMirror(isCritical ? mirror(key) : nullptr, key, [&](Preferences& p) { return p.setString(key, text); });
    if (!stored)
        lostWrite(key, mirrored);
}

void KeyValueStorage::putObjList(const QString& key, const QList<QJsonObject>& value)
{
    QJsonArray arr;
    for (const QJsonObject& obj : value)
        arr.push_back(obj);
    putObjList(key, arr);
}

void KeyValueStorage::putObjList(const QString& key, const QJsonArray& value)
{
    if (!writeStored(key, kTypeList, jsonText(value)))
        lostWrite(key, false);
}

void KeyValueStorage::putOrderedObjList(const QString& key, const OrderedJson& value)
{
    // An empty array passes, because all_of is true for no elements, and is stored as an empty
    // list. A refused value leaves the earlier one in place.
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const OrderedJson& e) { return e.is_object(); })) {
        logStorageFailure(QStringLiteral("not a list of objects, not stored"), key, QString());
        return;
    }
    if (!writeStored(key, kTypeList, dumpCompactString(value)))
        lostWrite(key, false);
}

std::optional<QJsonObject> KeyValueStorage::boxObject(const QString& key)
{
    // Despite the name, the map may come from memory or, for a secret key, from SecureStore. An
    // empty map is a usable result; only nullopt lets getObj turn to the preferences.
    const auto doc = storedJson(readStored(key), kTypeMap, key);
    if (!doc)
        return std::nullopt;
    return doc->object();
}

std::optional<QJsonObject> KeyValueStorage::preferenceObject(const QString& key)
{
    Preferences* p = mirror(key);
    if (!p)
        return std::nullopt;
    const std::optional<QString> text = p->getString(key);
    // An empty text counts as absent and is not logged, unlike text that fails to parse.
    if (!text || text->isEmpty())
        return std::nullopt;
    const auto doc = parseJson(*text);
    if (!doc || !doc->isObject()) {
        logFailure(QStringLiteral("mirrored map is not a JSON object"), key, QString());
        return std::nullopt;
    }
    return doc->object();
}

std::optional<QJsonArray> KeyValueStorage::boxObjectList(const QString& key)
{
    const auto doc = storedJson(readStored(key), kTypeList, key);
    if (!doc)
        return std::nullopt;
    return doc->array();
}

std::optional<QJsonArray> KeyValueStorage::preferenceObjectList(const QString& key)
{
    Preferences* p = mirror(key);
    if (!p)
        return std::nullopt;
    const std::optional<QStringList> texts = p->getStringList(key);
    if (!texts)
        return std::nullopt;
    QJsonArray out;
    for (const QString& text : *texts) {
        const auto doc = parseJson(text);
        // One bad entry rejects the whole list, so the caller gets its default and not a list with
        // silent gaps.
        if (!doc || !doc->isObject()) {
            logFailure(QStringLiteral("mirrored list entry is not a JSON object"), key, QString());
            return std::nullopt;
        }
        out.push_back(doc->object());
    }
    return out;
}

std::optional<QJsonObject> KeyValueStorage::getJson(const QString& key, bool isCritical)
{
    // The identity converter lets the raw form share getObj's rule for falling back to the
    // preferences.
    return getObj(key, [](const QJsonObject& o) { return o; }, isCritical);
}

std::optional<QList<QJsonObject>> KeyValueStorage::getJsonList(const QString& key, bool isCritical)
{
    auto identity = [](const QJsonObject& o) { return o; };
    // getObjList is not used here because it replaces a missing list with a default. This form
    // keeps the two apart: nullopt for no usable list, an empty list for a stored one without
    // elements.
    std::optional<QList<QJsonObject>> out;
    if (auto list = boxObjectList(key))
        out = convertAll<QJsonObject>(key, *list, identity);
    if (!out && isCritical) {
        if (auto list = preferenceObjectList(key))
            out = convertAll<QJsonObject>(key, *list, identity);
    }
    return out;
}

// ---- keys -----------------------------------------------------------------------------------------

bool KeyValueStorage::containsKey(const QString& key)
{
    if (isSecretKey(key))
        return SecureStore::instance().contains(secureKey(key));
    // A held removal answers false even though the row is still in the file.
    if (const auto held = _unsaved.find(key); held != _unsaved.end())
        return held->second.has_value();
    if (_box) {
        const SqliteDatabase::Lease stmt = _box->cached("SELECT 1 FROM kv WHERE key = ?1");
        if (stmt.isValid() && stmt->bind(1, key)) {
            switch (stmt->step()) {
            case SqliteStatement::Step::row:
                return true;
            case SqliteStatement::Step::done:
                // A clear "no" from the box is final, even if the preferences hold the key. Only a
                // failed lookup or a closed box goes on to them.
                return false;
            case SqliteStatement::Step::error:
                break;
            }
        }
        logFailure(QStringLiteral("box lookup failed"), key, _box->lastError());
    }
    Preferences* p = prefs();
    return p && p->containsKey(key);
}

void KeyValueStorage::remove(const QString& key)
{
    if (isSecretKey(key) && !SecureStore::instance().remove(secureKey(key)))
        logFailure(QStringLiteral("secure store remove failed"), key, QString());
    if (!isSecretKey(key)) {
        bool removed = false;
        if (_box) {
            const SqliteDatabase::Lease stmt = _box->cached("DELETE FROM kv WHERE key = ?1");
            // Done is also the result when no row matched, so removing an absent key succeeds and
            // leaves no marker in memory.
            removed = stmt.isValid() && stmt->bind(1, key) && stmt->step() == SqliteStatement::Step::done;
            if (!removed)
                logFailure(QStringLiteral("box delete failed, kept in memory"), key, _box->lastError());
        }
        // A removal the box did not take still hides the stored value for this run.
        if (removed)
            _unsaved.erase(key);
        else
            _unsaved.insert_or_assign(key, std::nullopt);
    }
    // The caller does not say whether the value was critical, so the preferences are cleared
    // either way. A copy left there would come back through the next critical read.
    if (Preferences* p = prefs(); p && !p->remove(key))
        logFailure(QStringLiteral("preference remove failed"), key, QString());
}
