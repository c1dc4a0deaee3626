#pragma once
// One notification switch of the user as the back end keeps it: a delivery channel ("EMAIL",
// "PUSH"), a kind ("SPREAD", "SYSTEM") and whether it is on.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "platform/core/ordered_json.h"

struct NoticeConfigDTO
{
    std::optional<QString> channel;
    std::optional<QString> type;
    bool enabled = false;

    /// Nothing when "enabled" is not a boolean or "channel"/"type" are present but not texts.
    static std::optional<NoticeConfigDTO> fromJson(const QJsonObject& json);
    /// Nothing when any entry is unreadable: the whole answer is refused.
    static std::optional<QList<NoticeConfigDTO>> listFromJson(const QJsonArray& list);
    QJsonObject toJson() const;
    /// The same keys in the back end's order: "channel", "type", "enabled".
    OrderedJson toOrderedJson() const;
};
