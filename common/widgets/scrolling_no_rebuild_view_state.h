#pragma once
// Holds back new items while the user scrolls, so live data does not rebuild a list under the
// finger: items set during a scroll are shown once, when the scroll ends.
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ScrollingNoRebuildViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QVariant shownItems READ shownItems NOTIFY shownItemsChanged)
    Q_PROPERTY(bool scrolling READ scrolling NOTIFY scrollingChanged)
    Q_PROPERTY(int buildCount READ buildCount NOTIFY shownItemsChanged)

public:
    explicit ScrollingNoRebuildViewState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant items() const { return _items; }
    void setItems(const QVariant& items);
    QVariant shownItems() const { return _shown; }
    bool scrolling() const { return _scrolling; }
    /// Builds of the child so far (the first included).
    int buildCount() const { return _builds; }

    Q_INVOKABLE void scrollStarted();
    Q_INVOKABLE void scrollEnded();

Q_SIGNALS:
    void itemsChanged();
    void shownItemsChanged();
    void scrollingChanged();

private:
    void rebuild();

    QVariant _items;
    QVariant _shown;
    bool _scrolling = false;
    bool _rebuildSkipped = false;
    bool _built = false;
    int _builds = 0;
};
