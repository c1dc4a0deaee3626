#pragma once
// A request body's fields as one query, whether the body was sent as JSON or as a form.
#include "sandbox/src/sandbox_types.h"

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

/// One field of a recorded request: from a JSON body, else from the query, else from a form body.
inline QString requestFieldForTest(const SandboxRecord& r, const char* key)
{
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    if (doc.isObject())
        return doc.object().value(QLatin1String(key)).toVariant().toString();
    const QString fromQuery = r.query.queryItemValue(QLatin1String(key));
    return fromQuery.isEmpty() ? QUrlQuery(QString::fromUtf8(r.body)).queryItemValue(QLatin1String(key)) : fromQuery;
}
