#pragma once
// One promotion or open-screen card.
#include <QJsonObject>
#include <QMetaType>
#include "platform/core/ordered_json.h"
#include <QString>
#include <optional>

struct OpenScreenListItem
{
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString title MEMBER title)

public:
    /// "No limit" for timeInterval and maxImpressions.
    static constexpr int unlimited = 9999;

    std::optional<int> id;
    QString type;
    std::optional<int> priority;
    QString lang;
    QString url;
    QString link;
    QString title;
    QString content;
    QString button;
    std::optional<int> timeInterval;
    std::optional<int> maxImpressions;
    /// The slot the card was offered under; not part of the JSON.
    QString adcodeId;

    static OpenScreenListItem fromJson(const QJsonObject& json);
    /// Its eleven keys in their own order (not the slot code).
    OrderedJson toJson() const;

    friend bool operator==(const OpenScreenListItem&, const OpenScreenListItem&) = default;
};

Q_DECLARE_METATYPE(OpenScreenListItem)
