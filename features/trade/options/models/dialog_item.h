#pragma once
// A selectable entry of a selection sheet. Two entries are the same choice when their keys match.
#include <QString>
#include <QVariantMap>

struct DialogItem
{
    QString title;
    QString key;

    bool sameChoice(const DialogItem& other) const { return key == other.key; }
    /// {title, key}, as QML lists take it.
    QVariantMap toMap() const { return {{QStringLiteral("title"), title}, {QStringLiteral("key"), key}}; }
    static DialogItem fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("title")).toString(), m.value(QStringLiteral("key")).toString()};
    }
};
