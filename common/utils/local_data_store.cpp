#include "common/utils/local_data_store.h"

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

QCoro::Task<std::optional<bool>> LocalDataStore::getBool(QString key)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs ? prefs->getBool(key) : std::nullopt;
}

QCoro::Task<bool> LocalDataStore::setBool(QString key, bool value)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs != nullptr && prefs->setBool(key, value);
}

QCoro::Task<std::optional<QString>> LocalDataStore::getString(QString key)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs ? prefs->getString(key) : std::nullopt;
}

QCoro::Task<bool> LocalDataStore::setString(QString key, QString value)
{
    Preferences* prefs = Preferences::instance();
    co_return prefs != nullptr && prefs->setString(key, value);
}
