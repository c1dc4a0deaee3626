#pragma once
// One entry of a selection sheet (DropdownContainer, DropdownItemDialog, DialogItemWidget): the title a
// row shows and the key that names the choice. Two entries are the same choice when their keys are equal.
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

struct DialogItem
{
    QString title;
    QString key;

    bool operator==(const DialogItem& other) const { return key == other.key; }

    /// The map the sheet's rows read: {"title", "key"}.
    QVariantMap toVariant() const { return {{QStringLiteral("title"), title}, {QStringLiteral("key"), key}}; }
    /// The entry a sheet answered with; nothing for anything without a key.
    static std::optional<DialogItem> fromVariant(const QVariant& value)
    {
        const QVariantMap map = value.toMap();
        if (!map.contains(QStringLiteral("key")))
            return std::nullopt;
        return DialogItem{map.value(QStringLiteral("title")).toString(), map.value(QStringLiteral("key")).toString()};
    }
    static QVariantList toVariantList(const QList<DialogItem>& items)
    {
        QVariantList out;
        for (const DialogItem& item : items)
            out.append(item.toVariant());
        return out;
    }
};
