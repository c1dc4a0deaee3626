#pragma once
// The remarks the user gave friends, by user ID, for the whole process: the chat screens show a
// friend's remark from here without asking the chat service.
#include <QString>

namespace FriendRemarkCache {
void updateRemark(const QString& userID, const QString& remark);
/// The remark, or "" when none is known.
QString getRemark(const QString& userID);
void clear();
} // namespace FriendRemarkCache
