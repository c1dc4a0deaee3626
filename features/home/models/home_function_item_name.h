#pragma once
#include <QJsonObject>
#include <QString>

/// The name of a home function-grid entry: the text of its name key from the server when there
/// is one, else its name for the app's language from the server's name map, else its English name.
QString homeFunctionItemName(const QString& nameKey, const QJsonObject& names, const QString& languageCode,
                             const QString& englishName);
