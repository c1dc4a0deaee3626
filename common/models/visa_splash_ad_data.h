#pragma once
// The open-screen advertisement and the home pop-up, one entry per language and slot: "<lang>_0"
// is the splash advertisement (and the pop-up's title and content), "<lang>_1" the pop-up's
// picture and link.
//
// Parsing is strict: a value of the wrong JSON type throws JsonTypeError; nothing is repaired.
#include "common/models/token_model.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

struct VisaSplashAdLanguageData
{
    std::optional<qint64> id;
    std::optional<qint64> type;
    std::optional<QString> lang;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> link;
    std::optional<QString> url;
    std::optional<QString> templateCode;

    static VisaSplashAdLanguageData fromJson(const QJsonObject& json);
    /// All eight keys in field order, absent values as null.
    OrderedJson toJson() const;
    QString toString() const;

    friend bool operator==(const VisaSplashAdLanguageData&, const VisaSplashAdLanguageData&) = default;
};

struct VisaSplashAdData
{
    /// The 32 keys in member order.
    static const std::array<QString, 32>& keys();

    std::optional<VisaSplashAdLanguageData> az_0, az_1, cn_0, cn_1, en_0, en_1, es_0, es_1, id_0, id_1, ja_0, ja_1,
        kk_0, kk_1, ko_0, ko_1, mn_0, mn_1, ms_0, ms_1, pt_0, pt_1, ru_0, ru_1, th_0, th_1, tw_0, tw_1, vi_0, vi_1,
        pt_br_0, pt_br_1;

    static VisaSplashAdData fromJson(const QJsonObject& json);
    /// All 32 keys in member order, absent entries as null.
    OrderedJson toJson() const;

    /// The entry under a key ("en_0"); none for an unknown key.
    const std::optional<VisaSplashAdLanguageData>* entry(const QString& key) const;
    std::optional<VisaSplashAdLanguageData>* entry(const QString& key);

    /// The language prefix ("cn", "pt_br") a locale tag selects; empty when it selects none.
    static QString languageForTag(const QString& tag);
};
