#pragma once
// A request body's fields as one query, whether the body was sent as JSON or as a form.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

inline QUrlQuery requestFieldsForTest(const QByteArray& body)
{
    const QJsonDocument d = QJsonDocument::fromJson(body);
    if (!d.isObject())
        return QUrlQuery(QString::fromUtf8(body));
    QUrlQuery q;
    const QJsonObject o = d.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        q.addQueryItem(it.key(), it.value().toVariant().toString());
    return q;
}
