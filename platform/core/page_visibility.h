#pragma once
// One answer to "is this on screen", for anything that runs by itself: clocks, countdowns, carousels,
// marquees, periodic refreshes and socket follows. `PageVisibility.shown`, attached to any item, is
// true only while the item is shown and the app is in the foreground. The router's stack shows only
// its top page (a covered page is hidden once the slide ends; a dialog or sheet leaves the page under
// it shown) and the tab bars show only their current tab, so "shown" means: on the top route, in the
// current tab, with the app not paused. It turns true again on return.
//
//   readonly property bool onScreen: PageVisibility.shown     // QML, on an item (a Timer is none)
//   Timer { running: root.onScreen && ... }
//   PageVisibility::of(this)->shown(), shownChanged(bool)      // C++ items (the chart)
//   Binding { target: ctl; property: "pageOnScreen"; value: page.pageOnScreen }  // a controller

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PageVisibility : public QObject
{
    Q_OBJECT
    // QML sees it through common/base/page_visibility_qml.h; the attached type stays declared here,
    // where QML's registration looks for it.
    QML_ATTACHED(PageVisibility)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit PageVisibility(QQuickItem* item);

    static PageVisibility* qmlAttachedProperties(QObject* object);
    /// The item's one instance (the same one QML sees), created on first use.
    static PageVisibility* of(QQuickItem* item);

    bool shown() const { return _shown; }

Q_SIGNALS:
    void shownChanged(bool shown);

private:
    void update();
    void followWindow(QQuickWindow* window);

    QPointer<QQuickItem> _item;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _windowVisible;
    bool _shown = false;
};
