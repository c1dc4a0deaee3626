#pragma once
// What the trade kit's QML reads from the app: the buy/sell backgrounds of the user's colour
// preference, and an item's rectangle on screen.
#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <optional>
#include <QtQml/qqmlregistration.h>

class TradeKit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString positivePath READ positivePath NOTIFY pathsChanged)
    Q_PROPERTY(QString negativePath READ negativePath NOTIFY pathsChanged)
    /// Whether a user is signed in (title/value rows show "--" otherwise).
    Q_PROPERTY(bool isLogin READ isLogin NOTIFY isLoginChanged)

public:
    explicit TradeKit(QObject* parent = nullptr);
    QString positivePath() const;
    QString negativePath() const;
    bool isLogin() const;

    /// The item's box moved to the window (rotation and scale ignored); undefined without an item
    /// on screen.
    Q_INVOKABLE QVariant globalPaintBounds(QQuickItem* item) const;

    /// Sample states for the widget gallery: an alert of `form` ("basic", "v2", "bottom") or the
    /// item choose sheet's rows. Owned by this object.
    Q_INVOKABLE QObject* gallerySample(const QString& kind);

Q_SIGNALS:
    void pathsChanged();
    void isLoginChanged();
};

/// The same for C++ callers; nothing when the item is not in a window.
std::optional<QRectF> globalPaintBounds(const QQuickItem* item);
