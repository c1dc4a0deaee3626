#pragma once
// Small trade-screen values kept in the platform preferences (not in the key-value store).
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class LocalDataStore
{
public:
    /// The integer under key; nothing when absent, of another type, or when the preferences are
    /// unavailable.
    static QCoro::Task<std::optional<qint64>> getInt(QString key);
    /// Whether the value was written.
    static QCoro::Task<bool> setInt(QString key, qint64 value);
    static QCoro::Task<std::optional<bool>> getBool(QString key);
    static QCoro::Task<bool> setBool(QString key, bool value);
    static QCoro::Task<std::optional<QString>> getString(QString key);
    static QCoro::Task<bool> setString(QString key, QString value);
};
