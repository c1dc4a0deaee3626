#pragma once
// Storage for secrets (tokens, keys). Three back ends:
//   SecretServiceStore  the desktop's Secret Service (libsecret), when one is running;
//   FileSecureStore     otherwise: an owner-only (0600) file in AppPaths::documents(), sealed with
//                       AES-256-GCM under a random key kept in its own owner-only file in
//                       AppPaths::applicationSupport(), so a copy of the data folder alone reveals
//                       nothing; replaced atomically on every write so a crash never loses what
//                       was stored;
//   MemorySecureStore   for tests.
// SecureStore::instance() picks once per process. Values never reach a log line; keys may.
// Everything runs on the UI thread.
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

class SecureStore
{
public:
    virtual ~SecureStore() = default;

    virtual std::optional<QString> read(const QString& key) = 0;
    /// False when the value could not be stored (the reason is logged, without the value).
    virtual bool write(const QString& key, const QString& value) = 0;
    /// True when the key is gone afterwards (also when it was never there).
    virtual bool remove(const QString& key) = 0;
    virtual bool contains(const QString& key) { return read(key).has_value(); }
    /// "secret-service", "file" or "memory".
    virtual QString backendName() const = 0;

    /// The process-wide store: the installed test store, else the back end picked at first use.
    static SecureStore& instance();
    /// Test hook: installs a store (the caller keeps ownership); nullptr restores the picked one.
    /// Returns the one it replaces.
    static SecureStore* setInstance(SecureStore* store);

    /// Picks a back end: the Secret Service when its bus name is owned on the session bus,
    /// else the file in the application-support folder.
    static std::unique_ptr<SecureStore> createDefault();
    /// Whether a Secret Service is running. Never blocks longer than timeoutMs, and asks nothing
    /// when no session bus is configured.
    static bool secretServiceAvailable(int timeoutMs = 800);
};

class MemorySecureStore : public SecureStore
{
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    QString backendName() const override { return QStringLiteral("memory"); }

private:
    QHash<QString, QString> _values;
};

class FileSecureStore : public SecureStore
{
public:
    /// Default file: AppPaths::documents() + "/secure_store.json", its key
    /// AppPaths::applicationSupport() + "/secure_store.key"; the plain file of older builds
    /// (AppPaths::applicationSupport() + "/secure_store.json") is read once and replaced, only
    /// while nothing was ever sealed in this home. A plain file at the sealed place is set aside unread; a file
    /// of another user, or a link, is neither read nor overwritten.
    FileSecureStore();
    /// A file whose key lies beside it ("<path>.key").
    explicit FileSecureStore(const QString& path);
    /// legacyPath: an older plain file read when path does not exist yet, removed once rewritten.
    FileSecureStore(const QString& path, const QString& keyPath, const QString& legacyPath = {});

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    QString backendName() const override { return QStringLiteral("file"); }
    QString path() const { return _path; }
    QString keyPath() const { return _keyPath; }
    /// Made beside the sealed file at its first seal: from then on no plain file is taken as an older
    /// build's, even with the sealed file and its key gone.
    QString sealedMarkPath() const { return _path + QStringLiteral(".sealed-once"); }

private:
    enum class Loaded { nothing, plain, sealed };
    void load();
    Loaded loadFile(const QString& path, bool plainAllowed);
    /// The sealed file's values, or nothing (the file is then set aside or the store blocked).
    std::optional<QHash<QString, QString>> unseal(const QString& path, const QJsonObject& file);
    void setAside(const QString& path, const char* why);
    /// Marks the sealed file's folder as sealed once.
    void markSealed();
    bool save(const QHash<QString, QString>& values);

    QString _path;
    QString _keyPath;
    QString _legacyPath;
    QHash<QString, QString> _values;
    /// The file exists but could neither be read nor set aside: never overwrite it.
    bool _blocked = false;
};

class SecretServiceStore : public SecureStore
{
public:
    /// Items are labelled per app root, so two instances with different RAVU_HOME stay apart.
    SecretServiceStore();

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    QString backendName() const override { return QStringLiteral("secret-service"); }

private:
    QString _scope;
};
