#pragma once
// The image cache keeps its index in an SQLite file in the application-support folder
// ("libCachedImageData.db") and its files in the folder "libCachedImageData" beside it. A damaged
// index makes every later image load fail, so it is checked at start and thrown away when damaged;
// the cache then starts empty.
#include <QCoro/QCoroTask>
#include <QString>

/// <application support>/libCachedImageData.db
QString imageCacheDatabasePath();
/// <application support>/libCachedImageData
QString imageCacheFolderPath();

/// Runs SQLite's quick check on the cache's database, read-only; unless it answers a single "ok"
/// row, deletes the database with its "-journal", "-wal" and "-shm" companions and the cache
/// folder. A missing database is left alone. Never fails: every error inside is ignored.
QCoro::Task<> recoverDefaultImageCacheDatabaseIfCorrupted();
