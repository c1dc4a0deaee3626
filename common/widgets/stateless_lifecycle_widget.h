#pragma once
// An item with a hook when it is created and one when it leaves the tree for good. Pages and
// components that register a controller in the service locator for as long as they are shown
// derive from it (C++: override onInit / onClose) or use it from QML (onInit / onClose handlers).
//
// onInit runs once, before the item's children and bindings exist (C++ hook), and init() is
// emitted once the component is complete. onClose runs once when the item is destroyed by the
// engine (a Loader or a view releasing it); moving the item elsewhere calls nothing.
#include <QQuickItem>

class StatelessLifecycleWidget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StatelessLifecycleWidget(QQuickItem* parent = nullptr);
    ~StatelessLifecycleWidget() override;

    bool isClosed() const { return _closed; }

Q_SIGNALS:
    void init();
    void close();

protected:
    virtual void onInit() {}
    virtual void onClose() {}

    void classBegin() override;
    void componentComplete() override;
    bool event(QEvent* event) override;

private:
    void runClose();

    bool _inited = false;
    bool _closed = false;
};
