#include "app/app_entry.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    appMain(engine);
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
