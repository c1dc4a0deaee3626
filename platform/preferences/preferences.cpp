/*
 * Typed values are kept in an INI file as small JSON texts that carry a type tag. A setter encodes
 * its value for write(), which skips an unchanged value or stores it and calls sync(); a getter
 * goes through read(), which checks the tag, and valueIf(), which lets only the wanted type
 * through. settingsKey() escapes keys on the way in and appKey() restores them for listing. A
 * failed sync is remembered in _unsaved, so the next write or removal goes to the file even if it
 * changes nothing.
 */
#include "platform/preferences/preferences.h"
#include "platform/core/ordered_json.h"

#include "platform/core/app_paths.h"
#include "platform/core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>
#include <cerrno>
#include <cmath>
#include <csignal>

namespace {

std::unique_ptr<Preferences> g_instance;
bool g_unavailable = false;

// An entry is one INI value: the JSON text [tag, value]. Integers travel as text so that 64-bit
// values keep every digit.
const QString kString = QStringLiteral("s");
const QString kBool = QStringLiteral("b");
const QString kInt = QStringLiteral("i");
const QString kDouble = QStringLiteral("d");
const QString kList = QStringLiteral("l");

// The tag comes first: the text dark becomes ["s","dark"] and the integer 12 becomes ["i","12"].
QString encode(const QString& tag, const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{tag, value}).toJson(QJsonDocument::Compact));
}

// QSettings reads "/" as a group separator and "\" as an escape; keep both out of the INI keys.
QString settingsKey(const QString& key)
{
    // The percent sign is escaped too, or a key holding a literal %2F would come back with a
    // slash. Example: a/b\c%2F is stored as a%2Fb%5Cc%252F, which appKey() decodes to the
    // original.
    QString out;
    out.reserve(key.size());
    for (QChar c : key) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

// QSettings guards each write with "<file>.lock". A kill between creating that file and writing the
// owner into it leaves an empty lock, which QLockFile waits out for 30 s (its stale time) on the UI
// thread. A lock that names no owner, or an owner on this host that is gone, is removed at once.
void removeStaleLock(const QString& settingsFile)
{
    const QString path = settingsFile + QStringLiteral(".lock");
    if (!QFileInfo::exists(path))
        return;
    // This object only reads the lock's details; it never takes the lock, so its destruction
    // leaves the file alone.
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString app;
    // A pid of zero or below counts as no owner and must not reach kill(), where such values
    // address groups of processes.
    bool stale = !lock.getLockInfo(&pid, &host, &app) || pid <= 0;
    if (!stale && host == QSysInfo::machineHostName()) {
        // Signal 0 delivers nothing and only tests whether the pid exists. ESRCH alone proves the
        // owner gone; EPERM would mean it lives under another user. A lock held by this process is
        // left in place, as is one from another host, whose pids mean nothing here.
        stale = pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    }
    if (!stale)
        return;
    qCWarning(lcPlatform) << "preferences: removing a lock left by a process that is gone:" << path;
    QFile::remove(path);
}

QString appKey(const QString& settingsKeyText)
{
    return QUrl::fromPercentEncoding(settingsKeyText.toUtf8());
}

} // namespace

// A failure to create the folder or open the file is not remembered, so the next call tries again.
// The pointer stays valid until resetForTest() drops the instance.
Preferences* Preferences::instance()
{
    if (g_unavailable)
        return nullptr;
    if (!g_instance) {
        const QString path = defaultFilePath();
        const QString dir = QFileInfo(path).absolutePath();
        if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
            qCWarning(lcPlatform) << "preferences: cannot create folder" << dir;
            return nullptr;
        }
        g_instance = std::make_unique<Preferences>(path);
        if (g_instance->_settings->status() != QSettings::NoError) {
            qCWarning(lcPlatform) << "preferences: cannot read" << path;
            g_instance.reset();
            return nullptr;
        }
    }
    return g_instance.get();
}

Preferences::Preferences(const QString& path)
    : _settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    _settings->setFallbacksEnabled(false);
}

Preferences::~Preferences() = default;

QString Preferences::defaultFilePath()
{
    return AppPaths::applicationSupport() + QStringLiteral("/preferences.ini");
}

QString Preferences::filePath() const
{
    return _settings->fileName();
}

// A mismatch leaves the type at none, which valueIf() turns into no value: a missing key, text
// that is not a two-item JSON array, an unknown tag, or a tag whose value is of the wrong JSON
// kind.
Preferences::Entry Preferences::read(const QString& key) const
{
    Entry e;
    const QVariant raw = _settings->value(settingsKey(key));
    if (!raw.isValid())
        return e;
    const QJsonDocument doc = parseJsonDocument(raw.toString().toUtf8());
    const QJsonArray pair = doc.array();
    if (!doc.isArray() || pair.size() != 2 || !pair.at(0).isString())
        return e;
    const QString tag = pair.at(0).toString();
    const QJsonValue v = pair.at(1);
    if (tag == kString && v.isString()) {
        e.type = Type::string;
        e.text = v.toString();
    } else if (tag == kBool && v.isBool()) {
        e.type = Type::boolean;
        e.flag = v.toBool();
    } else if (tag == kInt && v.isString()) {
        bool ok = false;
        // Text that is no number or exceeds 64 bits clears ok, so the entry counts as absent
        // rather than as 0.
        e.integer = v.toString().toLongLong(&ok);
        if (ok)
            e.type = Type::integer;
    } else if (tag == kDouble && v.isDouble()) {
        e.type = Type::real;
        e.real = v.toDouble();
    } else if (tag == kList && v.isArray()) {
        const QJsonArray items = v.toArray();
        for (const QJsonValue& item : items) {
            // One item that is not text voids the whole list; a shortened list would look like a
            // valid one.
            if (!item.isString())
                return Entry{};
            e.list.push_back(item.toString());
        }
        e.type = Type::stringList;
    }
    return e;
}

// After a failed sync QSettings still holds the new value in memory, so the comparison alone would
// report success for something that never reached the file; _unsaved closes that path.
bool Preferences::write(const QString& key, const QString& encoded)
{
    const QString k = settingsKey(key);
    // Start-up writes most preferences with the value they already hold; rewriting the file for
    // them would cost a lock and a flush to disk each. Not after a failed write: that one still
    // has to reach the file.
    if (!_unsaved && _settings->contains(k) && _settings->value(k).toString() == encoded)
        return true;
    _settings->setValue(k, encoded);
    if (!sync()) {
        qCWarning(lcPlatform) << "preferences: cannot write key" << key;
        return false;
    }
    return true;
}

bool Preferences::sync()
{
    // QSettings takes the lock inside its own sync(), so a dead one must be cleared first.
    removeStaleLock(_settings->fileName());
    _settings->sync();
    _unsaved = _settings->status() != QSettings::NoError;
    return !_unsaved;
}

namespace {

// The entry's value of the wanted type; nothing when it holds another (or none).
template <class E, class T>
std::optional<T> valueIf(E entry, Preferences::Type wanted, T E::*member)
{
    // Entry is private to Preferences; E is deduced from the argument, so this free function need
    // not name it.
    if (entry.type != wanted)
        return std::nullopt;
    return std::move(entry.*member);
}

} // namespace

std::optional<QString> Preferences::getString(const QString& key) const
{
    return valueIf(read(key), Type::string, &Entry::text);
}

std::optional<bool> Preferences::getBool(const QString& key) const
{
    return valueIf(read(key), Type::boolean, &Entry::flag);
}

std::optional<qint64> Preferences::getInt(const QString& key) const
{
    return valueIf(read(key), Type::integer, &Entry::integer);
}

std::optional<double> Preferences::getDouble(const QString& key) const
{
    return valueIf(read(key), Type::real, &Entry::real);
}

std::optional<QStringList> Preferences::getStringList(const QString& key) const
{
    return valueIf(read(key), Type::stringList, &Entry::list);
}

bool Preferences::setString(const QString& key, const QString& value)
{
    return write(key, encode(kString, value));
}

bool Preferences::setBool(const QString& key, bool value)
{
    return write(key, encode(kBool, value));
}

bool Preferences::setInt(const QString& key, qint64 value)
{
    return write(key, encode(kInt, QString::number(value)));
}

bool Preferences::setDouble(const QString& key, double value)
{
    // JSON has no NaN or infinity, so such a value is refused before write() and the key keeps
    // what it held.
    if (!std::isfinite(value)) {
        qCWarning(lcPlatform) << "preferences: not a finite number for key" << key;
        return false;
    }
    return write(key, encode(kDouble, value));
}

bool Preferences::setStringList(const QString& key, const QStringList& value)
{
    return write(key, encode(kList, QJsonArray::fromStringList(value)));
}

bool Preferences::remove(const QString& key)
{
    // An absent key needs no file access, unless an earlier failure is pending: the key may be
    // gone from memory but still be in the file.
    if (!_unsaved && !_settings->contains(settingsKey(key)))
        return true;
    _settings->remove(settingsKey(key));
    return sync();
}

// Looks for the key only, so it is true also for a value that read() rejects.
bool Preferences::containsKey(const QString& key) const
{
    return _settings->contains(settingsKey(key));
}

Preferences::Type Preferences::typeOf(const QString& key) const
{
    return read(key).type;
}

QStringList Preferences::keys() const
{
    QStringList out;
    const QStringList all = _settings->allKeys();
    for (const QString& k : all)
        out.push_back(appKey(k));
    return out;
}

bool Preferences::clear()
{
    _settings->clear();
    return sync();
}

void Preferences::setUnavailableForTest(bool unavailable)
{
    g_unavailable = unavailable;
}

void Preferences::resetForTest()
{
    g_instance.reset();
    g_unavailable = false;
}
