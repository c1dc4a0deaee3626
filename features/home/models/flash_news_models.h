#pragma once
// Flash-news records: one timeline item and one page of the list. Every field is optional; a
// value of an unexpected type leaves its field empty.
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct FlashNewsModel
{
    std::optional<QString> id; ///< "-1" marks a placeholder drawn as a skeleton
    std::optional<QString> title, content;
    std::optional<qint64> timestamp; ///< ms since the epoch ("timestamp", else "publishTime")
    std::optional<QString> date, time, coinSymbol, coinChangePercent, coinChangeValue;
    std::optional<QStringList> currencies;

    static FlashNewsModel fromJson(const QJsonObject& json);
    /// The ten keys in their order, nulls included; reading it back gives an equal item.
    OrderedJson toJson() const;
    bool operator==(const FlashNewsModel&) const = default;
};

struct FlashNewsListModel
{
    std::optional<QList<FlashNewsModel>> list;
    std::optional<qint64> total;
    std::optional<bool> hasMore;
    /// An element of the list that is not an object fails the page (std::runtime_error).
    static FlashNewsListModel fromJson(const QJsonObject& json);
    /// "list", "total", "hasMore".
    OrderedJson toJson() const;
};

/// One item on the detail page.
struct FlashNewsDetailsModel
{
    std::optional<QString> id, title, url;
    std::optional<qint64> publishTime; ///< ms since the epoch
    std::optional<QString> content, thumb;
    std::optional<QStringList> categoryNames;

    static FlashNewsDetailsModel fromJson(const QJsonObject& json);
    /// The seven keys in their order, nulls included.
    OrderedJson toJson() const;
    bool operator==(const FlashNewsDetailsModel&) const = default;
};
