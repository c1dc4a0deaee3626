#pragma once
// Visibility of a component on screen, for screens that load when shown and stop when hidden.
//
// VisibilityDetector reports, under its key, the fraction of its own rectangle that is on screen:
// inside the window and inside every clipping ancestor, 0 while it or an ancestor is hidden or
// fully transparent. The fraction is measured whenever the item's visibility changes, and after
// the frame that follows a change which can move it on screen: its own or an ancestor's geometry,
// visibility, opacity, clip, scale, rotation or parent (a flickable's scroll moves its content
// item), or the window's size. An animation elsewhere costs no measurement; only an ancestor with a
// transform list (whose changes nothing announces) keeps it measuring after every frame. The
// fraction is reported only when it changes, and a fraction that is within 0.001 of 0 or 1 is
// reported as exactly 0 or 1.
//
// LifecycleWrapper adds the app's foreground state: it counts as visible while fully on screen
// with the app in front and as invisible when fully hidden or the app is not in front (fractions
// in between change nothing). It announces its creation at once (createdOrVisible), then every
// return from invisible to visible (the first change to visible after creation is not repeated),
// every change to invisible, and an invisible when it goes while not already invisible. An
// observer object may take the calls as methods onCreatedOrVisible() / onInvisible().
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

class VisibilityDetector : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(double visibleFraction READ visibleFraction NOTIFY visibleFractionChanged)

public:
    explicit VisibilityDetector(QQuickItem* parent = nullptr);
    ~VisibilityDetector() override;

    QString key() const { return _key; }
    void setKey(const QString& key);
    double visibleFraction() const { return _fraction; }

    /// Measures now and reports a change.
    Q_INVOKABLE void measure();
    /// The fraction of item's rectangle on screen (the rule above).
    static double fractionOnScreen(const QQuickItem* item);
    /// How many times it has measured, for counting what a frame costs.
    int measureCount() const { return _measures; }

Q_SIGNALS:
    void keyChanged();
    void visibleFractionChanged();
    void visibilityChanged(const QString& key, double fraction);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    virtual void onFraction(double) {}

private:
    void watchWindow(QQuickWindow* window);
    /// Follows the window and every ancestor for the changes that can move the item on screen.
    void watchAncestors();
    /// Measures after the next frame's layout, once however many changes come before it.
    void measureAfterFrame();

    QString _key;
    double _fraction = -1;
    int _measures = 0;
    bool _everyFrame = false;
    bool _pending = false;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _frame;
    std::vector<QMetaObject::Connection> _watches;
};

class LifecycleWrapper : public VisibilityDetector
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* observer READ observer WRITE setObserver NOTIFY observerChanged)
    /// "created", "visible" or "invisible".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit LifecycleWrapper(QQuickItem* parent = nullptr);
    ~LifecycleWrapper() override;

    QObject* observer() const { return _observer; }
    void setObserver(QObject* observer);
    QString state() const;

    /// The rule, fed by the fraction and the foreground flag (tests drive it directly).
    void report(double fraction, bool foreground);

Q_SIGNALS:
    void observerChanged();
    void stateChanged();
    void createdOrVisible();
    /// Entirely on screen with the app in front: the first time and after each return.
    void becameVisible();
    void invisible();

protected:
    void componentComplete() override;
    void onFraction(double fraction) override;

private:
    enum class State { created, visible, invisible };
    void announceVisible();
    void announceInvisible();

    State _state = State::created;
    bool _announced = false;
    QPointer<QObject> _observer;
    QMetaObject::Connection _lifecycle;
};
