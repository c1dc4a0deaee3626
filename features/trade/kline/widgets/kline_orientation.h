#pragma once
// The allowed screen orientations of the K-line screens. A phone turns when the allowed set changes;
// on the desktop the window's width and height swap instead, so the wrapper sees the same change of
// shape a rotation gives.
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
// The invokables' parameter: the meta-object code needs the whole type.
Q_MOC_INCLUDE(<QtQuick/QQuickItem>)

class KlineOrientation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Allowed { portraitUp, portraitBoth, landscapeRight };
    Q_ENUM(Allowed)

    using QObject::QObject;
    static KlineOrientation& instance();
    static KlineOrientation* create(QQmlEngine*, QJSEngine*);

    /// Landscape-right alone (the full-screen button) or portrait-up alone (the close button);
    /// false when the item has no window to turn.
    Q_INVOKABLE bool forceLandscape(QQuickItem* item) { return apply(item, Allowed::landscapeRight); }
    Q_INVOKABLE bool forcePortraitUp(QQuickItem* item) { return apply(item, Allowed::portraitUp); }
    /// Back to the app's portrait-only setting (the landscape page going away); no turn of its own.
    Q_INVOKABLE void forcePortrait() { _allowed = Allowed::portraitBoth; }
    Allowed allowed() const { return _allowed; }

private:
    bool apply(QQuickItem* item, Allowed allowed);
    Allowed _allowed = Allowed::portraitBoth;
};
