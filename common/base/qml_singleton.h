#pragma once
// What a QML singleton's create() hands every engine: the app's one instance, which lives as long as
// the process and which no engine may delete.
#include <QJSEngine>

template <class T>
T* sharedWithQml(T& instance)
{
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}
