// GLib headers use "signals" as a member name; keep Qt's keyword macro out of their way.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "platform/secure_store/secure_store.h"
#include "platform/core/ordered_json.h"

#include "platform/core/app_paths.h"
#include "platform/core/lazy_library.h"
#include "platform/core/logging.h"
#include "platform/secure_store/store_cipher.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

// ---- instance ---------------------------------------------------------------------------------

namespace {
SecureStore* g_override = nullptr;

std::optional<QString> valueOf(const QHash<QString, QString>& values, const QString& key)
{
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return std::nullopt;
    return it.value();
}

// gio, gobject and libsecret are opened only where a session bus is there to ask; GLib proper
// is linked, as Qt Core has it loaded anyway.
#define GIO_FUNCTIONS(X) \
    X(g_cancellable_new) \
    X(g_cancellable_cancel) \
    X(g_dbus_address_get_for_bus_sync) \
    X(g_dbus_connection_new_for_address_sync) \
    X(g_dbus_connection_call_sync) \
    X(g_dbus_connection_close_sync)
RAVU_LAZY_TABLE(Gio, gio, "libgio-2.0.so.0", GIO_FUNCTIONS)
#define GOBJECT_FUNCTIONS(X) X(g_object_unref)
RAVU_LAZY_TABLE(GObject, gobject, "libgobject-2.0.so.0", GOBJECT_FUNCTIONS)

#define SECRET_FUNCTIONS(X) \
    X(secret_password_lookup_sync) \
    X(secret_password_store_sync) \
    X(secret_password_clear_sync) \
    X(secret_password_free)
RAVU_LAZY_TABLE(Secret, secret, "libsecret-1.so.0", SECRET_FUNCTIONS)
} // namespace

SecureStore& SecureStore::instance()
{
    if (g_override)
        return *g_override;
    static const std::unique_ptr<SecureStore> picked = createDefault();
    return *picked;
}

SecureStore* SecureStore::setInstance(SecureStore* store)
{
    return std::exchange(g_override, store);
}

std::unique_ptr<SecureStore> SecureStore::createDefault()
{
    if (secretServiceAvailable() && secret().ok()) {
        qCInfo(lcSecure) << "using the Secret Service";
        return std::make_unique<SecretServiceStore>();
    }
    auto store = std::make_unique<FileSecureStore>();
    qCInfo(lcSecure) << "no Secret Service; using the owner-only file" << store->path();
    return store;
}

bool SecureStore::secretServiceAvailable(int timeoutMs)
{
    // Without an address GLib would try to autolaunch a bus, which can hang on a headless box.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    if (!gio().ok() || !gobject().ok())
        return false;

    struct Probe
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        bool running = false;
        GCancellable* cancellable = gio().g_cancellable_new();
        ~Probe() { gobject().g_object_unref(cancellable); }
    };
    auto probe = std::make_shared<Probe>();

    // On a thread of its own: a bus that accepts the connection and never answers must not
    // hold the caller past the time-out. Cancelling ends the thread's wait as well.
    std::thread([probe, timeoutMs]() {
        const Gio& g = gio();
        bool owned = false;
        GError* error = nullptr;
        gchar* address = g.g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, probe->cancellable, &error);
        if (address) {
            const auto flags = GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
            GDBusConnection* bus = g.g_dbus_connection_new_for_address_sync(address, flags, nullptr, probe->cancellable, &error);
            if (bus) {
                GVariant* reply = g.g_dbus_connection_call_sync(
                    bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                    g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
                    G_DBUS_CALL_FLAGS_NO_AUTO_START, timeoutMs, probe->cancellable, &error);
                if (reply) {
                    gboolean has = FALSE;
                    g_variant_get(reply, "(b)", &has);
                    owned = has;
                    g_variant_unref(reply);
                }
                g.g_dbus_connection_close_sync(bus, nullptr, nullptr);
                gobject().g_object_unref(bus);
            }
            g_free(address);
        }
        if (error)
            g_error_free(error);
        {
            std::lock_guard lock(probe->mutex);
            probe->done = true;
            probe->running = owned;
        }
        probe->cv.notify_all();
    }).detach();

    std::unique_lock lock(probe->mutex);
    if (!probe->cv.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 1)), [&] { return probe->done; })) {
        gio().g_cancellable_cancel(probe->cancellable);
        qCWarning(lcSecure) << "the session bus did not answer in" << timeoutMs << "ms";
        return false;
    }
    return probe->running;
}

// ---- MemorySecureStore ------------------------------------------------------------------------

std::optional<QString> MemorySecureStore::read(const QString& key)
{
    return valueOf(_values, key);
}

bool MemorySecureStore::write(const QString& key, const QString& value)
{
    _values.insert(key, value);
    return true;
}

bool MemorySecureStore::remove(const QString& key)
{
    _values.remove(key);
    return true;
}

// ---- FileSecureStore --------------------------------------------------------------------------

namespace {
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
const QString kValuesKey = QStringLiteral("values");
const QString kSealedKey = QStringLiteral("sealed");
constexpr int kSealedVersion = 2;
// Binds a sealed text to this use, so it cannot pass for anything else sealed under the same key.
const QByteArray kAssociated = QByteArrayLiteral("ravu.secure_store.v2");

// Creates the file empty with owner-only rights if it is missing. QSaveFile then writes its
// temporary file 0600 and keeps the rights of the file it replaces, so the secrets are never
// readable by others, not even for a moment.
bool ensureOwnerOnlyFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

// A kill during a write can leave a temporary copy ("<file>.XXXXXX", six letters or digits), full
// of secrets, beside the file: remove such copies before anything else. The names are checked by
// hand: a wildcard filter would compile a pattern per call, on the way to the first frame.
bool isLeftoverOf(const QString& name, const QString& file)
{
    constexpr qsizetype kSuffix = 6;
    if (name.size() != file.size() + 1 + kSuffix || !name.startsWith(file) || name.at(file.size()) != u'.')
        return false;
    for (qsizetype i = file.size() + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

void removeLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QString file = info.fileName();
    QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        const QString found = entries.next();
        const QString name = entries.fileName();
        if (isLeftoverOf(name, file) && QFile::remove(found))
            qCWarning(lcSecure) << "removed a temporary copy left by an interrupted write:" << name;
    }
}

// Someone loosened the rights of an existing file: take them back before anything else. Through a
// descriptor opened without following links, so a link put in the file's place changes nothing.
void restrictToOwner(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName()
                            << "was readable by others; restricting it to its owner";
        ::fchmod(fd, kOwnerOnly);
    }
    ::close(fd);
}

// A secret file is trusted only when it is a plain file (not a link) of this user.
bool ownedPlainFile(int fd, const QString& path)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName() << "is not a plain file; it is not read";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName()
                            << "belongs to another user; it is not read";
        return false;
    }
    return true;
}

// The whole file through a descriptor that follows no link; nothing when it cannot be trusted.
std::optional<QByteArray> readOwnedFile(const QString& path, qint64 limit = -1)
{
    // Non-blocking: a FIFO swapped in after the type check must not hold the start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcSecure) << "cannot read the secure-store file" << QFileInfo(path).fileName() << ":" << std::strerror(errno);
        return std::nullopt;
    }
    if (!ownedPlainFile(fd, path)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(limit >= 0 ? limit + 1 : 4096);
    char buffer[4096];
    while (limit < 0 || bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    std::memset(buffer, 0, sizeof buffer);
    ::close(fd);
    return bytes;
}

// Something (a file, a link, anything) is at path.
bool entryExists(const QString& path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

enum class KeyRead { ok, missing, damaged, blocked };

// The key file: exactly kKeySize bytes, a regular file of its own (never followed through a link).
KeyRead readKey(const QString& path, QByteArray* key)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st{};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? KeyRead::missing : KeyRead::blocked;
    if (!S_ISREG(st.st_mode)) {
        // A link, FIFO, socket or directory of this user holds no key: moved aside like a damaged one
        // (a link left there would block every write at every start). Something of another user is
        // left alone.
        if (S_ISLNK(st.st_mode) || st.st_uid == ::geteuid())
            return KeyRead::damaged;
        qCWarning(lcSecure) << "the secure-store key is not a plain file; it is left untouched";
        return KeyRead::blocked;
    }
    restrictToOwner(path);
    std::optional<QByteArray> read = readOwnedFile(path, store_cipher::kKeySize);
    if (!read)
        return KeyRead::blocked;
    QByteArray bytes = std::move(*read);
    const qsizetype got = bytes.size();
    if (got != store_cipher::kKeySize) {
        store_cipher::wipe(bytes);
        return KeyRead::damaged;
    }
    *key = std::move(bytes);
    return KeyRead::ok;
}

// A new random key, written whole to a temporary owner-only file and then linked into place, so a
// reader never sees half a key and two processes racing end up with the same one.
KeyRead createKey(const QString& path, QByteArray* key)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return KeyRead::blocked;
    std::optional<QByteArray> fresh = store_cipher::randomBytes(store_cipher::kKeySize);
    if (!fresh)
        return KeyRead::blocked;
    store_cipher::SecretBytes bytes(std::move(*fresh));
    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data()); // created 0600
    if (fd < 0)
        return KeyRead::blocked;
    ::fchmod(fd, kOwnerOnly);
    bool written = ::write(fd, bytes.bytes.constData(), size_t(bytes.bytes.size())) == ssize_t(bytes.bytes.size());
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    const int linked = written ? ::link(temp.constData(), QFile::encodeName(path).constData()) : -1;
    const int linkError = errno;
    ::unlink(temp.constData());
    if (linked == 0) {
        *key = bytes.bytes;
        qCInfo(lcSecure) << "made a new secure-store key";
        return KeyRead::ok;
    }
    if (written && linkError == EEXIST)
        return readKey(path, key); // another process made one first
    return KeyRead::blocked;
}
} // namespace

FileSecureStore::FileSecureStore()
    : FileSecureStore(AppPaths::documents() + QStringLiteral("/secure_store.json"),
                      AppPaths::applicationSupport() + QStringLiteral("/secure_store.key"),
                      AppPaths::applicationSupport() + QStringLiteral("/secure_store.json"))
{
}

FileSecureStore::FileSecureStore(const QString& path) : FileSecureStore(path, path + QStringLiteral(".key")) {}

FileSecureStore::FileSecureStore(const QString& path, const QString& keyPath, const QString& legacyPath)
    : _path(path), _keyPath(keyPath), _legacyPath(legacyPath)
{
    load();
}

void FileSecureStore::setAside(const QString& path, const char* why)
{
    const QString aside = path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (QFile::rename(path, aside)) {
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName() << why << "; moved aside to" << aside;
    } else {
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName() << why
                            << "; it cannot be moved aside either, so it is left untouched";
        _blocked = true;
    }
}

void FileSecureStore::load()
{
    removeLeftovers(_path);
    removeLeftovers(_keyPath);
    if (!_legacyPath.isEmpty())
        removeLeftovers(_legacyPath);
    QString from = _path;
    if (!QFile::exists(_path)) {
        if (_legacyPath.isEmpty() || !QFile::exists(_legacyPath))
            return;
        from = _legacyPath;
    }
    // Only the older place may hold plain text, and only while nothing was ever sealed here: once the
    // home has a sealed key, or the sealed file's folder the mark of a first seal, a plain file there
    // was put in by hand (the sealed file and its key removed, or the older folder replaced whole).
    const bool sealedBefore = entryExists(_keyPath) || entryExists(sealedMarkPath());
    const Loaded loaded = loadFile(from, from == _legacyPath && !sealedBefore);
    // A home sealed by a build that made no mark gets it now, not at its next write: until then a
    // plain file planted in the older folder, the sealed one and its key removed, would be taken in.
    if (loaded == Loaded::sealed)
        markSealed();
    if (loaded == Loaded::sealed && !_legacyPath.isEmpty() && QFile::exists(_legacyPath)) {
        // Left by a run stopped between sealing and removing it: its secrets are sealed already.
        if (QFile::remove(_legacyPath))
            qCInfo(lcSecure) << "removed the older plain secure-store file";
    }
    if (loaded != Loaded::plain || _blocked)
        return;
    // A plain file of an older build: read this once, then keep only the sealed form.
    if (!save(_values)) {
        qCWarning(lcSecure) << "the plain secure-store file could not be sealed yet; it is kept until it can be";
        return;
    }
    if (from != _path && !QFile::remove(from))
        qCWarning(lcSecure) << "cannot remove the older plain secure-store file" << from;
    qCInfo(lcSecure) << "sealed the plain secure-store file of an older build";
}

void FileSecureStore::markSealed()
{
    // The mark that this home has sealed, kept in the sealed file's own folder: a plain file planted in
    // the older folder, or that folder replaced, cannot undo it.
    if (!entryExists(sealedMarkPath()) && !ensureOwnerOnlyFile(sealedMarkPath()))
        qCWarning(lcSecure) << "cannot mark the secure-store folder as sealed";
}

FileSecureStore::Loaded FileSecureStore::loadFile(const QString& path, bool plainAllowed)
{
    // The type first, from the name: a socket cannot be opened at all, and a FIFO would block the open.
    struct stat named{};
    if (::lstat(QFile::encodeName(path).constData(), &named) == 0 && !S_ISREG(named.st_mode) && !S_ISLNK(named.st_mode)
        && named.st_uid == ::geteuid()) {
        setAside(path, "is not a plain file");
        return Loaded::nothing;
    }
    restrictToOwner(path);
    // Non-blocking, so a FIFO in the file's place opens at once and is told apart by fstat below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The next write would replace secrets nobody could read: keep the file aside instead.
        qCWarning(lcSecure) << "cannot read the secure-store file:" << std::strerror(errno);
        setAside(path, "is unreadable");
        return Loaded::nothing;
    }
    struct stat st{};
    const bool statted = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!statted || st.st_uid != ::geteuid()) {
        // Put there by someone else: neither read nor overwritten.
        qCWarning(lcSecure) << "secure-store file" << QFileInfo(path).fileName() << "belongs to another user; it is not read";
        _blocked = true;
        return Loaded::nothing;
    }
    if (!S_ISREG(st.st_mode)) {
        // This user's directory, FIFO, socket or device in the file's place: out of the way, and the
        // store goes on.
        setAside(path, "is not a plain file");
        return Loaded::nothing;
    }
    const std::optional<QByteArray> read = readOwnedFile(path);
    if (!read) {
        _blocked = true;
        return Loaded::nothing;
    }
    const QByteArray& bytes = *read;
    if (bytes.trimmed().isEmpty())
        return Loaded::nothing; // created, never written
    QJsonParseError error;
    const QJsonDocument doc = parseJsonDocument(bytes, &error);
    const QJsonObject root = doc.object();
    if (error.error == QJsonParseError::NoError && root.value(kSealedKey).isString()) {
        std::optional<QHash<QString, QString>> values = unseal(path, root);
        if (!values)
            return Loaded::nothing;
        _values = std::move(*values);
        return Loaded::sealed;
    }
    const QJsonValue values = root.value(kValuesKey);
    if (error.error == QJsonParseError::NoError && values.isObject() && !plainAllowed) {
        // Sealed files only where the sealed one goes: plain values there were put in by hand,
        // and taking them would sign in whoever wrote them.
        setAside(path, "holds values that are not sealed; they are refused");
        return Loaded::nothing;
    }
    if (error.error != QJsonParseError::NoError || !values.isObject()) {
        // Keep the damaged file aside instead of overwriting it at the next write.
        const QString aside = path + QStringLiteral(".bad");
        QFile::remove(aside);
        QFile::rename(path, aside);
        qCWarning(lcSecure) << "secure-store file is damaged; moved aside to" << aside;
        return Loaded::nothing;
    }
    const QJsonObject obj = values.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.value().isString())
            _values.insert(it.key(), it.value().toString());
    }
    return Loaded::plain;
}

std::optional<QHash<QString, QString>> FileSecureStore::unseal(const QString& path, const QJsonObject& file)
{
    if (!store_cipher::available()) {
        // Nothing is wrong with the file: leave it for a run that can open it.
        qCWarning(lcSecure) << "libcrypto is missing; the sealed secure-store file is left untouched";
        _blocked = true;
        return std::nullopt;
    }
    store_cipher::SecretBytes key;
    const KeyRead read = readKey(_keyPath, &key.bytes);
    if (read == KeyRead::blocked) {
        _blocked = true;
        return std::nullopt;
    }
    if (read == KeyRead::damaged) {
        setAside(_keyPath, "is not a key");
        if (_blocked)
            return std::nullopt;
    }
    if (read != KeyRead::ok) {
        // Without its key the file can never be read again (a copy or backup without the key).
        setAside(path, "has no key");
        return std::nullopt;
    }
    const QByteArray sealed = QByteArray::fromBase64(file.value(kSealedKey).toString().toLatin1());
    std::optional<QByteArray> plain = store_cipher::open(key.bytes, sealed, kAssociated);
    if (!plain) {
        setAside(path, "does not open with its key");
        return std::nullopt;
    }
    store_cipher::SecretBytes text(std::move(*plain));
    const QJsonValue values = parseJsonDocument(text.bytes).object().value(kValuesKey);
    if (!values.isObject()) {
        setAside(path, "holds no values");
        return std::nullopt;
    }
    QHash<QString, QString> out;
    const QJsonObject obj = values.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    }
    return out;
}

bool FileSecureStore::save(const QHash<QString, QString>& values)
{
    if (_blocked) {
        qCWarning(lcSecure) << "the secure-store file could not be read; it is not overwritten";
        return false;
    }
    if (!store_cipher::available()) {
        qCWarning(lcSecure) << "libcrypto is missing; secrets are not written unsealed";
        return false;
    }
    const QFileInfo info(_path);
    if (!QDir().mkpath(info.absolutePath()) || !ensureOwnerOnlyFile(_path)) {
        qCWarning(lcSecure) << "cannot create the secure-store file" << _path;
        return false;
    }
    store_cipher::SecretBytes key;
    KeyRead read = readKey(_keyPath, &key.bytes);
    if (read == KeyRead::damaged) {
        // What the file holds was sealed under that key; it is all in memory and sealed anew.
        setAside(_keyPath, "is not a key");
        read = _blocked ? KeyRead::blocked : KeyRead::missing;
    }
    if (read == KeyRead::missing)
        read = createKey(_keyPath, &key.bytes);
    if (read != KeyRead::ok) {
        qCWarning(lcSecure) << "no secure-store key could be read or made at" << _keyPath;
        return false;
    }

    QJsonObject obj;
    for (auto it = values.begin(); it != values.end(); ++it)
        obj.insert(it.key(), it.value());
    store_cipher::SecretBytes plain(QJsonDocument(QJsonObject{{kValuesKey, obj}}).toJson(QJsonDocument::Compact));
    const std::optional<QByteArray> sealed = store_cipher::seal(key.bytes, plain.bytes, kAssociated);
    if (!sealed) {
        qCWarning(lcSecure) << "cannot seal the secure-store file";
        return false;
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("version"), kSealedVersion},
                                                       {QStringLiteral("cipher"), QStringLiteral("AES-256-GCM")},
                                                       {kSealedKey, QString::fromLatin1(sealed->toBase64())}})
                                 .toJson(QJsonDocument::Compact);

    markSealed();

    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSecure) << "cannot write the secure-store file:" << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcSecure) << "cannot write the secure-store file:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QString> FileSecureStore::read(const QString& key)
{
    return valueOf(_values, key);
}

bool FileSecureStore::write(const QString& key, const QString& value)
{
    QHash<QString, QString> next = _values;
    next.insert(key, value);
    if (!save(next)) {
        qCWarning(lcSecure) << "not stored:" << key;
        return false;
    }
    _values = std::move(next);
    return true;
}

bool FileSecureStore::remove(const QString& key)
{
    if (!_values.contains(key))
        return true;
    QHash<QString, QString> next = _values;
    next.remove(key);
    if (!save(next)) {
        qCWarning(lcSecure) << "not removed:" << key;
        return false;
    }
    _values = std::move(next);
    return true;
}

// ---- SecretServiceStore -----------------------------------------------------------------------

namespace {
const SecretSchema* schema()
{
    static const SecretSchema s = [] {
        SecretSchema out{};
        out.name = "app.ravu.SecureStore";
        out.flags = SECRET_SCHEMA_NONE;
        out.attributes[0] = {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING};
        out.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return out;
    }();
    return &s;
}

void logError(const char* what, const QString& key, GError* error)
{
    qCWarning(lcSecure) << what << key << ":" << (error ? error->message : "unknown error");
    if (error)
        g_error_free(error);
}
} // namespace

SecretServiceStore::SecretServiceStore() : _scope(AppPaths::root()) {}

std::optional<QString> SecretServiceStore::read(const QString& key)
{
    const QByteArray scope = _scope.toUtf8();
    const QByteArray k = key.toUtf8();
    GError* error = nullptr;
    const Secret& lib = secret();
    if (!lib.ok())
        return std::nullopt;
    gchar* secret = lib.secret_password_lookup_sync(schema(), nullptr, &error, "scope", scope.constData(), "key",
                                                k.constData(), nullptr);
    if (error) {
        logError("cannot read", key, error);
        return std::nullopt;
    }
    if (!secret)
        return std::nullopt;
    QString value = QString::fromUtf8(secret);
    lib.secret_password_free(secret);
    return value;
}

bool SecretServiceStore::write(const QString& key, const QString& value)
{
    const QByteArray scope = _scope.toUtf8();
    const QByteArray k = key.toUtf8();
    const QByteArray label = QStringLiteral("Ravu: %1").arg(key).toUtf8();
    const Secret& lib = secret();
    if (!lib.ok())
        return false;
    QByteArray v = value.toUtf8();
    GError* error = nullptr;
    const gboolean ok = lib.secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), v.constData(),
                                                   nullptr, &error, "scope", scope.constData(), "key", k.constData(),
                                                   nullptr);
    // Leave no copy of the secret behind in freed memory.
    std::memset(v.data(), 0, size_t(v.size()));
    if (!ok || error) {
        logError("cannot store", key, error);
        return false;
    }
    return true;
}

bool SecretServiceStore::remove(const QString& key)
{
    const QByteArray scope = _scope.toUtf8();
    const QByteArray k = key.toUtf8();
    const Secret& lib = secret();
    if (!lib.ok())
        return false;
    GError* error = nullptr;
    lib.secret_password_clear_sync(schema(), nullptr, &error, "scope", scope.constData(), "key", k.constData(), nullptr);
    if (error) {
        logError("cannot remove", key, error);
        return false;
    }
    return true;
}
