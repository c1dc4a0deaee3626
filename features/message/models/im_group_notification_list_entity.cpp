/*
 * Maps a group announcement to and from JSON through one shared field table, so reading and
 * writing cannot drift apart in their keys.
 */
#include "features/message/models/im_group_notification_list_entity.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"

namespace {

using Notice = ImGroupNotificationListEntity;
// An entry here covers both directions; createTime goes through its own integer reader, the others
// through the plain text one.
const json_record::Fields<Notice> noticeFields{
    json_record::string("changeHeadImg", &Notice::changeHeadImg),
    json_record::string("changeNickname", &Notice::changeNickname),
    json_record::custom("createTime", &Notice::createTime, &record::integerIf),
    json_record::string("groupId", &Notice::groupId), json_record::string("notification", &Notice::notification)};

} // namespace

ImGroupNotificationListEntity ImGroupNotificationListEntity::fromJson(const QJsonObject& json)
{
    return noticeFields.read(json);
}

QJsonObject ImGroupNotificationListEntity::toJson() const
{
    return noticeFields.write(*this);
}
