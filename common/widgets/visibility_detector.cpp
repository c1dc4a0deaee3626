/*
 * Measures how much of an item is on screen and turns that into visible and invisible
 * announcements. Changes to the window or an ancestor queue one measurement after the next frame,
 * and measure passes a changed fraction to the signals and then to the onFraction hook.
 * LifecycleWrapper overrides that hook and combines the fraction with the app's state in report.
 * The connections describe one particular chain of ancestors, so they are rebuilt whenever the
 * window or a parent in the chain changes.
 */
#include "common/widgets/visibility_detector.h"

#include "platform/core/app_lifecycle.h"
#include "platform/core/property_update.h"

#include <QQuickWindow>
#include <optional>

namespace {
bool inFront()
{
    return AppLifecycle::instance().state() == AppLifecycle::State::resumed;
}

// LifecycleWrapper compares against exactly 0 and 1, so rounding errors must not leave a full item
// at 0.9995, which becomes 1 here.
double roundedFraction(double f)
{
    return f > 0.999 ? 1 : f < 0.001 ? 0 : f;
}

bool onlyMoves(const QQuickItem* item)
{
    if (item->scale() != 1 || item->rotation() != 0)
        return false;
    QQmlListProperty<QQuickTransform> transforms = const_cast<QQuickItem*>(item)->transform();
    return !transforms.count || transforms.count(&transforms) == 0;
}

// The part of item's rectangle on screen, in scene coordinates, found in one walk up the parents
// while each only moves its children (as nearly always); nothing when one scales, rotates or
// transforms them. This runs after every frame that moves an ancestor (each step of a scroll), so
// it must not map each clip anew.
std::optional<QRectF> seenByTranslation(const QQuickItem* item)
{
    // The rectangle starts in the item's own coordinates and each step moves it into the parent's,
    // where the parent's clip applies. A 40 by 40 item at y 50 in content scrolled by 70 lands at
    // -20, so a clip at 0 leaves 20 of its 40, a fraction of 0.5.
    QRectF seen(0, 0, item->width(), item->height());
    for (const QQuickItem* p = item; p; p = p->parentItem()) {
        // An empty rectangle is a final answer of nothing seen, while nullopt sends the caller to
        // the slower mapping.
        if (p->opacity() <= 0)
            return QRectF();
        if (!onlyMoves(p))
            return std::nullopt;
        seen.translate(p->x(), p->y());
        const QQuickItem* parent = p->parentItem();
        if (parent && parent->clip())
            seen = seen.intersected(QRectF(0, 0, parent->width(), parent->height()));
        if (seen.isEmpty())
            return QRectF();
    }
    return seen.intersected(QRectF(QPointF(0, 0), item->window()->size()));
}
} // namespace

VisibilityDetector::VisibilityDetector(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &VisibilityDetector::measure);
    connect(this, &QQuickItem::opacityChanged, this, &VisibilityDetector::measure);
}

VisibilityDetector::~VisibilityDetector()
{
    // QObject drops connections only in its own destructor, after this class's members are gone,
    // so the callbacks that use them are cut here.
    disconnect(_frame);
    for (const QMetaObject::Connection& c : _watches)
        disconnect(c);
}

void VisibilityDetector::setKey(const QString& key)
{
    updateProperty(this, _key, key, &VisibilityDetector::keyChanged);
}

double VisibilityDetector::fractionOnScreen(const QQuickItem* item)
{
    // Also guards the divisions below and the window that seenByTranslation dereferences.
    if (!item || !item->window() || item->width() <= 0 || item->height() <= 0 || !item->isVisible())
        return 0;
    if (const std::optional<QRectF> seen = seenByTranslation(item))
        return roundedFraction(seen->width() * seen->height() / (item->width() * item->height()));
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (p->opacity() <= 0)
            return 0;
    // These are bounding rectangles in the scene, so for a turned item the fraction is that of its
    // bounding box. A 40 by 40 item at (0, 50) scaled by 2 about its centre covers (-20, 30) to
    // (60, 110). A 200 by 100 clip leaves 60 by 70 of 80 by 80, about 0.66.
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF seen = own.intersected(QRectF(QPointF(0, 0), item->window()->size()));
    for (const QQuickItem* p = item->parentItem(); p && !seen.isEmpty(); p = p->parentItem())
        if (p->clip())
            seen = seen.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    const double area = own.width() * own.height();
    if (area <= 0 || seen.isEmpty())
        return 0;
    return roundedFraction((seen.width() * seen.height()) / area);
}

void VisibilityDetector::measure()
{
    // Nothing to tell before the item is in a window.
    if (!window())
        return;
    ++_measures;
    const double f = fractionOnScreen(this);
    // The fraction starts at -1, so the first measurement is reported even when it is 0.
    if (!updateProperty(this, _fraction, f, &VisibilityDetector::visibleFractionChanged))
        return;
    Q_EMIT visibilityChanged(_key, f);
    onFraction(f);
}

void VisibilityDetector::watchWindow(QQuickWindow* window)
{
    _window = window;
    watchAncestors();
}

void VisibilityDetector::watchAncestors()
{
    for (const QMetaObject::Connection& c : _watches)
        disconnect(c);
    _watches.clear();
    disconnect(_frame);
    // Must be cleared together with the frame connection, or measureAfterFrame would go on waiting
    // for a measurement that no longer comes.
    _pending = false;
    _everyFrame = false;
    if (!_window)
        return;
    const auto later = [this] { measureAfterFrame(); };
    const auto hasTransforms = [](QQuickItem* item) {
        QQmlListProperty<QQuickTransform> transforms = item->transform();
        return transforms.count && transforms.count(&transforms) > 0;
    };
    _watches.push_back(connect(_window, &QWindow::widthChanged, this, later));
    _watches.push_back(connect(_window, &QWindow::heightChanged, this, later));
    // Only scale and rotation are needed for the item itself: its geometry arrives through
    // geometryChange, its visibility and opacity through the constructor's connections.
    _watches.push_back(connect(this, &QQuickItem::scaleChanged, this, later));
    _watches.push_back(connect(this, &QQuickItem::rotationChanged, this, later));
    _everyFrame = hasTransforms(this);
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged, &QQuickItem::visibleChanged, &QQuickItem::opacityChanged,
                             &QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
            _watches.push_back(connect(p, changed, this, later));
        _watches.push_back(connect(p, &QQuickItem::clipChanged, this, later));
        // A moved ancestor brings a different chain above it, so the connections are rebuilt
        // rather than the item just measured.
        _watches.push_back(connect(p, &QQuickItem::parentChanged, this, [this] { watchAncestors(); }));
        _everyFrame = _everyFrame || hasTransforms(p);
    }
    // Nothing tells when a transform's own properties move, so below one every frame is measured.
    if (_everyFrame)
        _frame = connect(_window, &QQuickWindow::afterAnimating, this, &VisibilityDetector::measure);
    // New ancestors may not be laid out yet: their settled place is measured after the next frame.
    measureAfterFrame();
}

void VisibilityDetector::measureAfterFrame()
{
    // The change schedules a frame; measuring after its layout sees where everything settled.
    if (_everyFrame || _pending || !_window)
        return;
    _pending = true;
    _frame = connect(_window, &QQuickWindow::afterAnimating, this, [this] {
        // Makes the connection one-shot. Both it and the flag are cleared before measuring, so a
        // handler that moves something can queue the next measurement.
        disconnect(_frame);
        _pending = false;
        measure();
    });
}

void VisibilityDetector::componentComplete()
{
    QQuickItem::componentComplete();
    // The ancestors' transform lists are filled by now.
    if (_window)
        watchAncestors();
}

void VisibilityDetector::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The window is null when the item leaves its scene, and then the old connections are only
        // dropped.
        watchWindow(data.window);
        measure();
    } else if (change == ItemParentHasChanged) {
        watchAncestors();
        measure();
    } else if (change == ItemVisibleHasChanged) {
        measure();
    }
}

void VisibilityDetector::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    measureAfterFrame();
}

LifecycleWrapper::LifecycleWrapper(QQuickItem* parent) : VisibilityDetector(parent)
{
    // A change of app state reuses the last fraction without measuring again. The -1 from before
    // any measurement counts as 0.
    _lifecycle = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
                         [this]() { report(visibleFraction() < 0 ? 0 : visibleFraction(), inFront()); });
}

LifecycleWrapper::~LifecycleWrapper()
{
    disconnect(_lifecycle);
    // Going while not invisible ends the cycle; only the observer hears it (no QML runs now).
    if (_announced && _state != State::invisible && _observer)
        QMetaObject::invokeMethod(_observer, "onInvisible");
}

void LifecycleWrapper::setObserver(QObject* observer)
{
    updateProperty(this, _observer, observer, &LifecycleWrapper::observerChanged);
}

QString LifecycleWrapper::state() const
{
    switch (_state) {
    case State::created: return QStringLiteral("created");
    case State::visible: return QStringLiteral("visible");
    case State::invisible: return QStringLiteral("invisible");
    }
    return {};
}

void LifecycleWrapper::componentComplete()
{
    VisibilityDetector::componentComplete();
    // Until this is set report ignores everything, so no visible or invisible announcement comes
    // before the creation one.
    _announced = true;
    Q_EMIT createdOrVisible();
    if (_observer)
        QMetaObject::invokeMethod(_observer, "onCreatedOrVisible");
}

void LifecycleWrapper::onFraction(double fraction)
{
    report(fraction, inFront());
}

// With the app in front, a fraction of 0.5 matches neither branch and keeps the current state, so
// a half-scrolled item does not flicker between the two. In the background the same 0.5 means
// invisible.
void LifecycleWrapper::report(double fraction, bool foreground)
{
    if (!_announced)
        return;
    if (fraction >= 1 && foreground) {
        if (_state == State::invisible)
            announceVisible();
        else if (_state == State::created) {
            // createdOrVisible was already sent on completion, so the first time visible sends
            // only becameVisible.
            _state = State::visible;
            Q_EMIT stateChanged();
            Q_EMIT becameVisible();
        }
    } else if (fraction <= 0 || !foreground) {
        if (_state != State::invisible)
            announceInvisible();
    }
}

void LifecycleWrapper::announceVisible()
{
    // Set before the signals, so a handler reading the state sees the new one.
    _state = State::visible;
    Q_EMIT stateChanged();
    Q_EMIT becameVisible();
    Q_EMIT createdOrVisible();
    if (_observer)
        QMetaObject::invokeMethod(_observer, "onCreatedOrVisible");
}

// Does not check for a repeat itself; report calls it only when the state is not yet invisible.
void LifecycleWrapper::announceInvisible()
{
    _state = State::invisible;
    Q_EMIT stateChanged();
    Q_EMIT invisible();
    if (_observer)
        QMetaObject::invokeMethod(_observer, "onInvisible");
}
