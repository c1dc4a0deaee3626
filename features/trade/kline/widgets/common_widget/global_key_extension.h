#pragma once
// Where an item is drawn on screen, for pieces that open something beside it (the colour palette
// next to its swatch). Nothing when the item is not laid out in a window.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class GlobalKeyExtension : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static GlobalKeyExtension* create(QQmlEngine*, QJSEngine*) { return new GlobalKeyExtension(); }

    /// The item's rectangle in scene coordinates, or an unset value.
    Q_INVOKABLE static QVariant globalPaintBounds(QQuickItem* item);
};
