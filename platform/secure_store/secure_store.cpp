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

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// ---- instance ---------------------------------------------------------------------------------

namespace {
SecureStore* g_override = nullptr;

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

void SecureStore::setInstance(SecureStore* store)
{
    g_override = store;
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
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    return it.value();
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
} // namespace

FileSecureStore::FileSecureStore() : FileSecureStore(AppPaths::applicationSupport() + QStringLiteral("/secure_store.json")) {}

FileSecureStore::FileSecureStore(const QString& path) : _path(path)
{
    load();
}

void FileSecureStore::load()
{
    // A kill during a write can leave the atomic writer's temporary copy ("<file>.XXXXXX"), full
    // of secrets, beside the file: remove such copies before anything else.
    const QFileInfo info(_path);
    const QDir folder = info.absoluteDir();
    static const QRegularExpression leftover(QStringLiteral("^[A-Za-z0-9]{6}$"));
    for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        if (!leftover.match(name.mid(info.fileName().size() + 1)).hasMatch())
            continue;
        if (QFile::remove(folder.filePath(name)))
            qCWarning(lcSecure) << "removed a temporary copy left by an interrupted write:" << name;
    }

    QFile file(_path);
    if (!file.exists())
        return;

    struct stat st{};
    const QByteArray native = QFile::encodeName(_path);
    if (::stat(native.constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Someone loosened the rights of an existing file: take them back before anything else.
        qCWarning(lcSecure) << "secure-store file was readable by others; restricting it to its owner";
        ::chmod(native.constData(), kOwnerOnly);
    }

    if (!file.open(QIODevice::ReadOnly)) {
        // The next write would replace secrets nobody could read: keep the file aside instead.
        const QString aside = _path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (QFile::rename(_path, aside)) {
            qCWarning(lcSecure) << "cannot read the secure-store file:" << file.errorString() << "; moved aside to" << aside;
        } else {
            qCWarning(lcSecure) << "cannot read the secure-store file:" << file.errorString()
                                << "; it cannot be moved aside either, so it is left untouched";
            _blocked = true;
        }
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.trimmed().isEmpty())
        return; // created, never written
    QJsonParseError error;
    const QJsonDocument doc = parseJsonDocument(bytes, &error);
    const QJsonValue values = doc.object().value(kValuesKey);
    if (error.error != QJsonParseError::NoError || !values.isObject()) {
        // Keep the damaged file aside instead of overwriting it at the next write.
        const QString aside = _path + QStringLiteral(".bad");
        QFile::remove(aside);
        QFile::rename(_path, aside);
        qCWarning(lcSecure) << "secure-store file is damaged; moved aside to" << aside;
        return;
    }
    const QJsonObject obj = values.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.value().isString())
            _values.insert(it.key(), it.value().toString());
    }
}

bool FileSecureStore::save(const QHash<QString, QString>& values)
{
    if (_blocked) {
        qCWarning(lcSecure) << "the secure-store file could not be read; it is not overwritten";
        return false;
    }
    const QFileInfo info(_path);
    if (!QDir().mkpath(info.absolutePath()) || !ensureOwnerOnlyFile(_path)) {
        qCWarning(lcSecure) << "cannot create the secure-store file" << _path;
        return false;
    }
    QJsonObject obj;
    for (auto it = values.begin(); it != values.end(); ++it)
        obj.insert(it.key(), it.value());
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {kValuesKey, obj}}).toJson(QJsonDocument::Compact);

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
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    return it.value();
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
