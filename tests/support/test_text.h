#pragma once
// Short forms for the texts and JSON objects a test writes its fixtures with.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace test_text {

inline QString q(const char* text)
{
    return QString::fromUtf8(text);
}

/// The object a JSON text holds; an empty one when the text is not an object.
inline QJsonObject obj(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace test_text
