#pragma once
// A tab bar over pages that only the tabs (or TabControl from outside) switch. Tabs without a page
// call the owner (onExtraTab) and the selection stays where it was.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// One index a page sets from outside to switch its AppTabController.
class TabControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    using QObject::QObject;
    int index() const { return _index; }
    /// Stores the index and tells the listeners, also when it is unchanged.
    Q_INVOKABLE void animateTo(int index);
    /// Takes up a selection the tabs made themselves, without asking them to switch.
    void follow(int index);

Q_SIGNALS:
    void indexChanged();
    void animateRequested(int index);

private:
    int _index = 0;
};

/// The selection of AppTabController.qml.
class AppTabControllerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tabCount READ tabCount WRITE setTabCount NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount WRITE setPageCount NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(TabControl* tabControl READ tabControl WRITE setTabControl NOTIFY changed)

public:
    using QObject::QObject;
    int tabCount() const { return _tabs; }
    void setTabCount(int n);
    int pageCount() const { return _pages; }
    void setPageCount(int n);
    int currentIndex() const { return _current; }
    TabControl* tabControl() const { return _control; }
    void setTabControl(TabControl* control);

    /// A tab was chosen: a tab with a page becomes the selection; one without asks extraTab.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void changed();
    void extraTab(int index);

private:
    int _tabs = 0, _pages = 0, _current = 0;
    QPointer<TabControl> _control;
    QMetaObject::Connection _follow;
};
