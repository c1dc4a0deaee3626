#pragma once
// Storage for secrets (tokens, keys). Three back ends:
//   SecretServiceStore  the desktop's Secret Service (libsecret), when one is running;
//   FileSecureStore     otherwise: an owner-only (0600) JSON file in AppPaths::applicationSupport(),
//                       replaced atomically on every write so a crash never loses what was stored;
//   MemorySecureStore   for tests.
// SecureStore::instance() picks once per process. Values never reach a log line; keys may.
// Everything runs on the UI thread.
#include <QHash>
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
    static void setInstance(SecureStore* store);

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
    /// Default file: AppPaths::applicationSupport() + "/secure_store.json".
    FileSecureStore();
    explicit FileSecureStore(const QString& path);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    QString backendName() const override { return QStringLiteral("file"); }
    QString path() const { return _path; }

private:
    void load();
    bool save(const QHash<QString, QString>& values);

    QString _path;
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
