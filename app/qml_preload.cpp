/*
 * Each valid URL becomes an asynchronous component parented to the engine and remembered in one
 * static list, which release() deletes and empties.
 */
#include "app/qml_preload.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {
QList<QPointer<QQmlComponent>>& held()
{
    static QList<QPointer<QQmlComponent>> components;
    return components;
}
} // namespace

void QmlPreload::start(QQmlEngine& engine, const QList<QUrl>& files)
{
    for (const QUrl& file : files) {
        if (file.isValid() && !file.isEmpty())
            held().append(new QQmlComponent(&engine, file, QQmlComponent::Asynchronous, &engine));
    }
}

void QmlPreload::release()
{
    // Components that went with their engine read as null here, and deleting null does nothing.
    for (const QPointer<QQmlComponent>& component : std::as_const(held()))
        delete component.data();
    held().clear();
}
