/*
 * Each getter and setter passes a Preferences member function and its key to one of two templates,
 * which fetch the Preferences instance afresh on every call. The coroutine bodies await nothing
 * themselves.
 */
#include "common/utils/local_data_store.h"

#include "platform/preferences/preferences.h"

namespace {

// Without the preferences (not made yet, or torn down) nothing is read and nothing is written.
template <class T>
std::optional<T> readLocalData(std::optional<T> (Preferences::*read)(const QString&) const, const QString& key)
{
    const Preferences* prefs = Preferences::instance();
    return prefs ? (prefs->*read)(key) : std::nullopt;
}

// T is the setter's parameter type and Value the caller's. Were they one type, a setter taking
// const QString& would deduce it two ways and not compile.
template <class T, class Value>
bool writeLocalData(bool (Preferences::*write)(const QString&, T), const QString& key, const Value& value)
{
    // False means either that there are no preferences or that the write itself reported failure.
    Preferences* prefs = Preferences::instance();
    return prefs != nullptr && (prefs->*write)(key, value);
}

} // namespace

QCoro::Task<std::optional<qint64>> LocalDataStore::getInt(QString key)
{
    co_return readLocalData(&Preferences::getInt, key);
}

QCoro::Task<bool> LocalDataStore::setInt(QString key, qint64 value)
{
    co_return writeLocalData(&Preferences::setInt, key, value);
}

QCoro::Task<std::optional<bool>> LocalDataStore::getBool(QString key)
{
    co_return readLocalData(&Preferences::getBool, key);
}

QCoro::Task<bool> LocalDataStore::setBool(QString key, bool value)
{
    co_return writeLocalData(&Preferences::setBool, key, value);
}

QCoro::Task<std::optional<QString>> LocalDataStore::getString(QString key)
{
    co_return readLocalData(&Preferences::getString, key);
}

QCoro::Task<bool> LocalDataStore::setString(QString key, QString value)
{
    co_return writeLocalData(&Preferences::setString, key, value);
}
