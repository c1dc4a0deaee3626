/*
 * Wraps one static hash, made on first use and used without a lock.
 */
#include "features/message/utils/friend_remark_cache.h"

#include <QHash>

namespace {

QHash<QString, QString>& remarks()
{
    static QHash<QString, QString> map;
    return map;
}

} // namespace

void FriendRemarkCache::updateRemark(const QString& userID, const QString& remark)
{
    // An empty remark is stored too, and reads back like an unknown friend.
    if (!userID.isEmpty())
        remarks().insert(userID, remark);
}

QString FriendRemarkCache::getRemark(const QString& userID)
{
    return remarks().value(userID);
}

void FriendRemarkCache::clear()
{
    remarks().clear();
}
