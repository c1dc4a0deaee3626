#pragma once
// The platform preferences: a small typed persistent map (text, bool, integer, real number, text
// list) in an INI file in the application-support folder.
//
// Each entry is stored with its type, so a read of another type answers "no value" (or the
// caller's default) instead of a converted guess: a preference written as an integer is never
// read back as a text. Values are written to disk at once.
//
// Not for secrets: tokens and keys belong in SecureStore. Everything runs on the UI thread.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Preferences
{
public:
    enum class Type { none, string, boolean, integer, real, stringList };

    /// The process-wide preferences, opened at first use under the current app root;
    /// nullptr when they cannot be obtained (the reason is logged).
    static Preferences* instance();

    /// Opens (or creates) the preferences file at path.
    explicit Preferences(const QString& path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Reads: no value when the key is absent or holds another type.
    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    QString getString(const QString& key, const QString& defaultValue) const { return getString(key).value_or(defaultValue); }
    bool getBool(const QString& key, bool defaultValue) const { return getBool(key).value_or(defaultValue); }
    qint64 getInt(const QString& key, qint64 defaultValue) const { return getInt(key).value_or(defaultValue); }
    double getDouble(const QString& key, double defaultValue) const { return getDouble(key).value_or(defaultValue); }
    QStringList getStringList(const QString& key, const QStringList& defaultValue) const
    {
        return getStringList(key).value_or(defaultValue);
    }

    // Writes replace whatever the key held, of any type. False when the file could not be written.
    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setStringList(const QString& key, const QStringList& value);

    /// True when the key is gone afterwards (also when it was never there).
    bool remove(const QString& key);
    bool containsKey(const QString& key) const;
    /// The stored type of the key; none when absent or unreadable.
    Type typeOf(const QString& key) const;
    QStringList keys() const;
    bool clear();

    QString filePath() const;

    /// The file of the process-wide instance: <application support>/preferences.ini.
    static QString defaultFilePath();

    /// Test hook: makes instance() answer nullptr, as when the platform cannot provide them.
    static void setUnavailableForTest(bool unavailable);
    /// Test hook: drops the process-wide instance, so the next instance() reopens it (for
    /// example under a new app root).
    static void resetForTest();

private:
    struct Entry
    {
        Type type = Type::none;
        QString text;        // string
        bool flag = false;   // boolean
        qint64 integer = 0;  // integer
        double real = 0;     // real
        QStringList list;    // stringList
    };
    Entry read(const QString& key) const;
    bool write(const QString& key, const QString& encoded);
    /// Writes pending changes to disk; false when that failed.
    bool sync();

    std::unique_ptr<QSettings> _settings;
    bool _unsaved = false; // the last write did not reach the file
};
