#pragma once
// The notice records: one in-app letter, one page of letters with the unread count.
#include "common/widgets/pulltorefresh/page_number_paging.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

struct MessageItem
{
    std::optional<QString> id; ///< only a JSON string is read
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<int> linkType;
    std::optional<QString> linkUrl;
    std::optional<QString> webClickUrl;
    std::optional<QString> appClickUrl;
    std::optional<QString> hotActivityImageUrl;
    std::optional<qint64> createTime;
    std::optional<int> isRead;
    std::optional<int> type;

    static MessageItem fromJson(const QJsonObject& json);
    /// All eleven keys in order, nulls included.
    OrderedJson toJson() const;
    /// createTime in local time as "yyyy/MM/dd HH:mm:ss"; empty without one.
    QString getDate() const;
    QVariantMap toVariant() const;
};

struct MessageModel : pulltorefresh::PagingData<MessageItem>
{
    std::optional<int> unreadNum;

    /// Reads only "unreadNum" and "list".
    static MessageModel fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};
