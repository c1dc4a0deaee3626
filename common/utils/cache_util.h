#pragma once
// The app's cache as the user centre shows it: the size of the app's temporary folder, and clearing
// it together with the cached open-screen files. Only the app's own folders are touched: links are
// deleted as links and never followed. The walks run on a worker; the caller resumes on its own thread.
#include <QCoro/QCoroTask>
#include <QString>

class CacheUtil
{
public:
    /// Bytes of every file under the temporary folder, at every level; links and unreadable
    /// entries count 0.
    static QCoro::Task<qint64> total();
    /// "0.50KB", "1024.00KB", "1.00MB", "1.50GB": two decimals, no byte unit, GB at most.
    static QString formatSize(qint64 bytes);
    /// Deletes every file and link under the temporary folder (the folders stay, emptied), then the
    /// cached open-screen files. A file that cannot be deleted is left and the clearing goes on;
    /// gives the number of entries left.
    static QCoro::Task<int> clear();
};
