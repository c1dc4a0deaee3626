#pragma once
// Test fixture: the app's folders, the key-value store, the preferences and the secret store under a
// fresh temporary root, torn down afterwards. The secret store is a real owner-only file, so tests
// can look at what reached the disk and where.
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/app_paths.h"
#include "platform/preferences/preferences.h"
#include "platform/secure_store/secure_store.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

class TempStorage
{
public:
    TempStorage()
    {
        AppPaths::setRootForTest(_dir.path());
        KeyValueStorage::setRootForTest({});
        KeyValueStorage::setBoxFailsToOpenForTest(false);
        KeyValueStorage::resetForTest();
        _secure = std::make_unique<FileSecureStore>(secureStorePath());
        SecureStore::setInstance(_secure.get());
    }
    ~TempStorage()
    {
        KeyValueStorage::resetForTest();
        KeyValueStorage::setBoxFailsToOpenForTest(false);
        KeyValueStorage::setBoxReadOnlyForTest(false);
        KeyValueStorage::setBoxFullForTest(false);
        KeyValueStorage::setLostWriteHandler({});
        SecureStore::setInstance(nullptr);
        AppPaths::setRootForTest({});
    }
    TempStorage(const TempStorage&) = delete;
    TempStorage& operator=(const TempStorage&) = delete;

    QString root() const { return _dir.path(); }
    QString secureStorePath() const { return _dir.path() + QStringLiteral("/support/secure_store.json"); }

    /// The store, initialised.
    KeyValueStorage& open()
    {
        KeyValueStorage::instance().initialize();
        return KeyValueStorage::instance();
    }
    /// As after a restart: everything in memory is dropped, the files stay.
    KeyValueStorage& reopen()
    {
        KeyValueStorage::resetForTest();
        _secure = std::make_unique<FileSecureStore>(secureStorePath());
        SecureStore::setInstance(_secure.get());
        return open();
    }

    /// Every byte of every file under the root except the secret store's own file.
    QByteArray plainFileBytes() const
    {
        QByteArray all;
        QDirIterator it(_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == secureStorePath())
                continue;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
    QByteArray secureStoreBytes() const
    {
        QFile f(secureStorePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir _dir;
    std::unique_ptr<FileSecureStore> _secure;
};
