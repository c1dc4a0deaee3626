#pragma once
// The app's one persistent key-value store.
//
// Primary copy: the box "ravuex_kv", an SQLite file in the documents folder holding
// (key, type, value) rows; the value is text, and lists and maps are kept as their JSON text, so
// objects and lists come back whole after a restart. Second copy: the platform preferences, for the
// values a writer marks critical (isCritical), so the sign-in language, theme, line choice and
// device id are still read when the box cannot be opened or lacks a usable value.
//
// Token-bearing keys (the stored authorisation and the saved-accounts list, see isSecretKey) live
// only in SecureStore: never in the box and never mirrored into the preferences, whatever the caller
// asks. Their reads and writes otherwise behave like any other key.
//
// The store never throws: a failure of a back end is logged on the console (without the value) and
// read as "no value". A read of another type than the one stored answers the default. Calls are
// synchronous and run on the UI thread; writes are done when they return.
//
// A box that cannot take a write (read-only folder, full disk, no box at all) does not lose it for
// the session: the value is kept in memory and answers later reads, the failure is logged, and the
// lost-write handler hears of the first such write once per run. The box is tried again at the next
// start. A box with damaged pages is set aside at start; every entry that can still be read moves
// into a fresh box (or, when none can be made, into memory).
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

class SqliteDatabase;
class Preferences;

class KeyValueStorage
{
public:
    static KeyValueStorage& instance();

    /// Opens the box and obtains the preferences; each failure is logged and leaves that back end
    /// absent for the rest of the process. Calls before it act as if the box could not be opened.
    void initialize();

    void putString(const QString& key, const QString& value, bool isCritical = false);
    QString getString(const QString& key, const QString& defaultValue = QString(), bool isCritical = false);

    void putBool(const QString& key, bool value, bool isCritical = false);
    bool getBool(const QString& key, bool defaultValue = false, bool isCritical = false);

    void putInt(const QString& key, qint64 value, bool isCritical = false);
    qint64 getInt(const QString& key, qint64 defaultValue = 0, bool isCritical = false);

    /// Box only; never mirrored.
    void putStringList(const QString& key, const QStringList& value);
    /// The stored list when every element is a text; an empty list otherwise.
    QStringList getStringList(const QString& key);

    /// The map; with isCritical its JSON text is mirrored.
    void putObj(const QString& key, const QJsonObject& value, bool isCritical = false);
    /// The same, keeping the object's key order in the stored text (a record whose order is its form).
    void putOrderedObj(const QString& key, const nlohmann::ordered_json& value, bool isCritical = false);

    /// The stored map passed through converter (a model's fromJson); nothing when absent, of
    /// another type, or when the converter throws (logged). With isCritical, a box that gives
    /// nothing usable is backed by the preferences' JSON text.
    template<class Fn>
        requires std::invocable<Fn, const QJsonObject&>
    auto getObj(const QString& key, Fn&& converter, bool isCritical = false)
        -> std::optional<std::decay_t<std::invoke_result_t<Fn, const QJsonObject&>>>
    {
        using R = std::decay_t<std::invoke_result_t<Fn, const QJsonObject&>>;
        std::optional<R> out;
        if (auto obj = boxObject(key))
            out = convert<R>(key, *obj, converter);
        if (!out && isCritical) {
            if (auto obj = preferenceObject(key))
                out = convert<R>(key, *obj, converter);
        }
        return out;
    }

    /// Box only; never mirrored.
    void putObjList(const QString& key, const QList<QJsonObject>& value);
    void putObjList(const QString& key, const QJsonArray& value);
    /// The same, keeping each entry's key order in the stored text; a value that is not a list of
    /// objects is not stored (logged).
    void putOrderedObjList(const QString& key, const nlohmann::ordered_json& value);

    /// Each stored map passed through converter; defaultValue when absent, when any element is not
    /// a map or the converter throws. With isCritical the fallback reads the preferences' text list,
    /// one JSON object per entry (written by nobody here, kept for values stored that way).
    template<class Fn>
        requires std::invocable<Fn, const QJsonObject&>
    auto getObjList(const QString& key, Fn&& converter,
                    QList<std::decay_t<std::invoke_result_t<Fn, const QJsonObject&>>> defaultValue = {},
                    bool isCritical = false) -> QList<std::decay_t<std::invoke_result_t<Fn, const QJsonObject&>>>
    {
        using R = std::decay_t<std::invoke_result_t<Fn, const QJsonObject&>>;
        std::optional<QList<R>> out;
        if (auto list = boxObjectList(key))
            out = convertAll<R>(key, *list, converter);
        if (!out && isCritical) {
            if (auto list = preferenceObjectList(key))
                out = convertAll<R>(key, *list, converter);
        }
        return out ? std::move(*out) : std::move(defaultValue);
    }

    /// The raw forms of getObj / getObjList, without a converter.
    std::optional<QJsonObject> getJson(const QString& key, bool isCritical = false);
    std::optional<QList<QJsonObject>> getJsonList(const QString& key, bool isCritical = false);

    /// The box's answer whenever the box is open; the preferences' only when it is not (or failed).
    bool containsKey(const QString& key);
    /// Deletes the key from the box and from the preferences (critical or not).
    void remove(const QString& key);

    /// Keys whose values carry tokens: kept in SecureStore only.
    static bool isSecretKey(const QString& key);
    static const QStringList& secretKeys();

    bool isBoxOpen() const { return _box != nullptr; }
    bool hasPreferences() const { return prefs() != nullptr; }
    /// <folder>/ravuex_kv.db, where folder is the documents folder (or the test root).
    static QString boxPath();

    /// Told once per run, with the key, when a write could not reach the disk (the value is kept in
    /// memory until the app ends). The app's start-up installs a notice to the user.
    static void setLostWriteHandler(std::function<void(const QString& key)> handler);

    /// Test hook: the folder the box opens in, in place of the documents folder; empty restores it.
    static void setRootForTest(const QString& folder);
    /// Test hook: makes initialize() fail to open the box.
    static void setBoxFailsToOpenForTest(bool fails);
    /// Test hook: the box cannot be opened for writing, as on a read-only folder (for a test run by a
    /// user whom the file system lets write anywhere).
    static void setBoxReadOnlyForTest(bool readOnly);
    /// Test hook: the box may not grow past its size at start, as on a full disk.
    static void setBoxFullForTest(bool full);
    /// Test hook: closes the box and forgets both back ends (the next instance() starts afresh).
    static void resetForTest();

    ~KeyValueStorage();

private:
    KeyValueStorage();

    struct Stored
    {
        QString type;
        QString value;
    };

    std::optional<Stored> readStored(const QString& key);
    /// False when the value did not reach the box (it is then held in memory).
    bool writeStored(const QString& key, const QString& type, const QString& value);
    /// After a write that reached the disk nowhere: logged, and the handler told once per run.
    void lostWrite(const QString& key, bool mirrored);
    void openBox();
    /// Moves what can still be read out of a damaged box into a fresh one.
    void recoverDamagedBox(const QString& path);

    std::optional<QJsonObject> boxObject(const QString& key);
    std::optional<QJsonObject> preferenceObject(const QString& key);
    std::optional<QJsonArray> boxObjectList(const QString& key);
    std::optional<QJsonArray> preferenceObjectList(const QString& key);

    /// The preferences once obtained by initialize(); nothing before or after a failed lookup.
    Preferences* prefs() const;
    /// The same, and nothing for a secret key (never mirrored).
    Preferences* mirror(const QString& key) const;
    static void logFailure(const QString& what, const QString& key, const QString& reason);

    template<class R, class Fn>
    static std::optional<R> convert(const QString& key, const QJsonObject& obj, Fn& converter)
    {
        try {
            return std::optional<R>(converter(obj));
        } catch (const std::exception& e) {
            logFailure(QStringLiteral("converter failed"), key, QString::fromUtf8(e.what()));
        } catch (...) {
            logFailure(QStringLiteral("converter failed"), key, QStringLiteral("unknown error"));
        }
        return std::nullopt;
    }

    template<class R, class Fn>
    static std::optional<QList<R>> convertAll(const QString& key, const QJsonArray& list, Fn& converter)
    {
        QList<R> out;
        out.reserve(list.size());
        for (const QJsonValue& v : list) {
            if (!v.isObject()) {
                logFailure(QStringLiteral("list element is not a map"), key, QString());
                return std::nullopt;
            }
            std::optional<R> item = convert<R>(key, v.toObject(), converter);
            if (!item)
                return std::nullopt;
            out.push_back(std::move(*item));
        }
        return out;
    }

    std::unique_ptr<SqliteDatabase> _box;
    bool _prefsObtained = false;
    /// Writes the box did not take, by key (nothing: removed), answered before the box.
    std::map<QString, std::optional<Stored>> _unsaved;
    bool _lostWriteTold = false;
};
