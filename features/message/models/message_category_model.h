#pragma once
// The notice kinds with their unread counts.
#include "features/message/models/category_tab_base.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct MessageCategory : CategoryTabBase
{
    std::optional<QString> name;
    std::optional<int> type; ///< 1 system, 2 activity, 4 announcement
    std::optional<int> unreadNum;

    static MessageCategory fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct MessageCategoryModel : pulltorefresh::PagingData<MessageCategory>
{
    /// Reads the paging keys, then the "data" array (a bare array arrives wrapped as {"data": [...]}).
    static MessageCategoryModel fromJson(const QJsonObject& json);
};
