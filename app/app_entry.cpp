#include "app/app_entry.h"

#include <QQmlApplicationEngine>
#include <QUrl>

void appMain(QQmlApplicationEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/App/app/Main.qml")));
}
