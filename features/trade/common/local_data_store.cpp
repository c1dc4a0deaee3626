/*
 * Reads and writes 64-bit integers in the preferences as coroutines, answering nullopt or false
 * when there is no preferences instance.
 */
#include "features/trade/common/local_data_store.h"

#include "platform/preferences/preferences.h"

QCoro::Task<std::optional<qint64>> LocalDataStore::getInt(QString key)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs ? prefs->getInt(key) : std::nullopt;
}

QCoro::Task<bool> LocalDataStore::setInt(QString key, qint64 value)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs != nullptr && prefs->setInt(key, value);
}
