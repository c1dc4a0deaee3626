#pragma once
// The C++ half of RouterStackView.qml: it keeps the view's pages in step with the navigator.
// plan() compares the pages the view shows with the router's stack and returns the one
// stack operation that brings them in line; it creates the page items it hands over
// (inside the route's scope of the service locator, so controllers a page registers end with
// its route) and shows dialog and bottom-sheet routes in the dialog layer itself. collect()
// deletes the pages the view let go and tells the router, which then ends their scopes.
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

struct RouteInfo;

class RouterStackBinder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialogLayer READ dialogLayer WRITE setDialogLayer NOTIFY dialogLayerChanged)
    Q_PROPERTY(QQmlComponent* overlayFrame READ overlayFrame WRITE setOverlayFrame NOTIFY overlayFrameChanged)

public:
    explicit RouterStackBinder(QObject* parent = nullptr);
    ~RouterStackBinder() override;

    QQuickItem* dialogLayer() const { return _dialogLayer; }
    void setDialogLayer(QQuickItem* layer);
    QQmlComponent* overlayFrame() const { return _overlayFrame; }
    void setOverlayFrame(QQmlComponent* frame);

    /// The next operation: {op: "none" | "push" | "pop" | "replace" | "rebuild" | "clear",
    /// items: [Item], target: Item (pop: the new top; replace: the lowest item replaced),
    /// fade: bool, immediate: bool}.
    Q_INVOKABLE QVariantMap plan();
    /// Deletes the pages the view let go; call when the page stack is not busy.
    Q_INVOKABLE void collect();

    /// How long a dialog or sheet takes no taps after it shows, and the window none after one
    /// closes, so the second tap of a double tap does not press what came up (or lay) under the
    /// finger. The app sets the platform's double-tap interval; 0 (tests) lets taps through at once.
    static void setOpenTapGuardMs(int ms);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void dialogLayerChanged();
    void overlayFrameChanged();

private:
    QQuickItem* pageItem(const RouteInfo& route);
    QQuickItem* createContent(const RouteInfo& route);
    void syncOverlays(const QList<RouteInfo>& stack);
    void drop(quint64 key);

    QPointer<QQuickItem> _dialogLayer;
    QPointer<QQmlComponent> _overlayFrame;
    bool _attached = false;
    std::vector<quint64> _shown;                   // page routes in the page stack, bottom first
    QHash<quint64, QPointer<QQuickItem>> _pages;   // their items
    QHash<quint64, int> _transitions;              // their transitions, for popping them
    QHash<quint64, QPointer<QQuickItem>> _overlays; // dialog and sheet frames
    std::vector<QPointer<QQuickItem>> _dropped;    // let go, to delete when the view is idle
};
