#include "host/journey_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QMutex>
#include <QQuickItem>
#include <QStyleHints>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Every answer line starts with this, so the app's own output on stdout never reads as one.
constexpr char kPrefix[] = "journey> ";

QMutex& warningsLock()
{
    static QMutex m;
    return m;
}

QStringList& warnings()
{
    static QStringList w;
    return w;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler h = nullptr;
    return h;
}

bool isQmlMessage(const QMessageLogContext& context, const QString& text)
{
    const QLatin1String category(context.category ? context.category : "");
    return category == QLatin1String("qml") || category == QLatin1String("js")
        || category.startsWith(QLatin1String("qt.qml")) || text.contains(QLatin1String(".qml:"));
}

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlMessage(context, text)) {
        QMutexLocker lock(&warningsLock());
        warnings() << text;
    }
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, text);
}

// Children in the order they are drawn: by z, then as declared.
QList<QQuickItem*> paintOrder(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Shown: visible all the way up, not transparent, and at least partly inside the window (a swipe
// view's other pages stay visible beside it).
bool drawn(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    if (item->width() <= 0 || item->height() <= 0 || !item->window())
        return false;
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return scene.intersects(QRectF(QPointF(0, 0), item->window()->size()));
}

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->objectName() == name && drawn(item))
        out << item;
    for (QQuickItem* child : paintOrder(item))
        collect(child, name, out);
}

void collectNames(QQuickItem* item, QStringList& out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (!item->objectName().isEmpty() && drawn(item))
        out << item->objectName();
    for (QQuickItem* child : paintOrder(item))
        collectNames(child, out);
}

void collectTexts(QQuickItem* item, QStringList& out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        out << text.toString();
    for (QQuickItem* child : paintOrder(item))
        collectTexts(child, out);
}

void collectAll(QQuickItem* item, QList<QQuickItem*>& out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    out << item;
    for (QQuickItem* child : paintOrder(item))
        collectAll(child, out);
}

/// As collectAll, hidden items too.
void collectEvery(QQuickItem* item, QList<QQuickItem*>& out)
{
    out << item;
    for (QQuickItem* child : paintOrder(item))
        collectEvery(child, out);
}

int depth(const QQuickItem* item)
{
    int d = 0;
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem())
        ++d;
    return d;
}

const QQuickItem* commonAncestor(const QQuickItem* a, const QQuickItem* b)
{
    for (const QQuickItem* i = a; i; i = i->parentItem())
        if (i == b || i->isAncestorOf(b))
            return i;
    return nullptr;
}

// What takes a tap at the point before item does: something drawn later, in another layer of the
// window (a dialog's scrim, a tour's blocker), that takes mouse buttons. Items of the same screen
// (a mouse area laid over a label) are where the user's tap lands too, so they do not count.
QQuickItem* coveredBy(QQuickItem* root, QQuickItem* item, const QPointF& at)
{
    QList<QQuickItem*> all;
    collectAll(root, all);
    const qsizetype self = all.indexOf(item);
    for (qsizetype i = all.size() - 1; i > self && self >= 0; --i) {
        QQuickItem* other = all.at(i);
        // A MouseArea has an "enabled" of its own beside the item's.
        if (item->isAncestorOf(other) || !other->isEnabled() || !other->property("enabled").toBool()
            || !(other->acceptedMouseButtons() & Qt::LeftButton) || other->property("passesTouches").toBool())
            continue;
        if (!other->contains(other->mapFromScene(at)) || !drawn(other))
            continue;
        // A dialog that is still coming up takes no taps yet (its tap guard); a user waits for it.
        if (other->objectName() == QLatin1String("routeOverlayTapGuard"))
            return other;
        const QQuickItem* shared = commonAncestor(item, other);
        if (!shared || depth(shared) <= 2)
            return other;
    }
    return nullptr;
}

QElapsedTimer& eventClock()
{
    static QElapsedTimer c = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return c;
}

} // namespace

JourneyDriver::JourneyDriver(QQuickWindow* window, QObject* parent) : QObject(parent), _window(window)
{
    _stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(_stdin, &QSocketNotifier::activated, this, &JourneyDriver::readCommands);
    std::fprintf(stdout, "%s{\"ok\":true,\"ready\":true}\n", kPrefix);
    std::fflush(stdout);
}

JourneyDriver::~JourneyDriver() = default;

void JourneyDriver::keepQmlWarnings()
{
    previousHandler() = qInstallMessageHandler(keepWarning);
}

QList<QQuickItem*> JourneyDriver::shown(const QString& name) const
{
    QList<QQuickItem*> out;
    if (!_window)
        return out;
    QQuickItem* root = _window->contentItem();
    while (root && root->parentItem())
        root = root->parentItem();
    if (root)
        collect(root, name, out);
    return out;
}

void JourneyDriver::readCommands()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // The test went away: so does the app.
        _stdin->setEnabled(false);
        QCoreApplication::exit(0);
        return;
    }
    _pending.append(buffer, int(n));
    for (qsizetype end = _pending.indexOf('\n'); end >= 0; end = _pending.indexOf('\n')) {
        const QByteArray line = _pending.left(end).trimmed();
        _pending.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        const QJsonObject answer = doc.isObject()
            ? handle(doc.object())
            : QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("not a JSON object")}};
        std::fprintf(stdout, "%s%s\n", kPrefix, QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
}

QJsonObject JourneyDriver::handle(const QJsonObject& command)
{
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    const QString name = command.value(QStringLiteral("name")).toString();
    const auto fail = [](const QString& why) {
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), why}};
    };
    if (cmd == QLatin1String("warnings")) {
        QMutexLocker lock(&warningsLock());
        return {{QStringLiteral("ok"), true}, {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings())}};
    }
    if (cmd == QLatin1String("quit")) {
        QCoreApplication::exit(0);
        return {{QStringLiteral("ok"), true}};
    }
    if (cmd == QLatin1String("names")) {
        QStringList names;
        QQuickItem* root = _window ? _window->contentItem() : nullptr;
        while (root && root->parentItem())
            root = root->parentItem();
        if (root)
            collectNames(root, names);
        return {{QStringLiteral("ok"), true}, {QStringLiteral("names"), QJsonArray::fromStringList(names)}};
    }
    QList<QQuickItem*> items = shown(name);
    // With an index: the index-th of them as they read, top to bottom and left to right (list rows).
    if (command.contains(QStringLiteral("index"))) {
        std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = a->mapToScene(QPointF(0, 0));
            const QPointF pb = b->mapToScene(QPointF(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        const int index = command.value(QStringLiteral("index")).toInt();
        if (cmd != QLatin1String("find"))
            items = index >= 0 && index < items.size() ? QList<QQuickItem*>{items.at(index)} : QList<QQuickItem*>{};
    }
    if (cmd == QLatin1String("find")) {
        QJsonObject out{{QStringLiteral("ok"), true}, {QStringLiteral("visible"), !items.isEmpty()},
                        {QStringLiteral("count"), int(items.size())}};
        if (!items.isEmpty()) {
            out.insert(QStringLiteral("text"), items.last()->property("text").toString());
            out.insert(QStringLiteral("enabled"), items.last()->isEnabled());
        }
        return out;
    }
    if (cmd == QLatin1String("prop")) {
        if (items.isEmpty())
            return fail(QStringLiteral("nothing named %1 is shown").arg(name));
        const QVariant v = items.last()->property(command.value(QStringLiteral("prop")).toString().toUtf8().constData());
        return {{QStringLiteral("ok"), v.isValid()}, {QStringLiteral("value"), QJsonValue::fromVariant(v)}};
    }
    if (cmd == QLatin1String("texts")) {
        QStringList texts;
        for (QQuickItem* item : items)
            collectTexts(item, texts);
        return {{QStringLiteral("ok"), !items.isEmpty()}, {QStringLiteral("texts"), QJsonArray::fromStringList(texts)}};
    }
    if (cmd == QLatin1String("reveal")) {
        // Scrolls the flickables holding the first item of that name (inner first) until it is in the
        // window, as a user scrolls down to it.
        if (!items.isEmpty())
            return {{QStringLiteral("ok"), true}};
        QQuickItem* root = _window ? _window->contentItem() : nullptr;
        while (root && root->parentItem())
            root = root->parentItem();
        QList<QQuickItem*> all;
        if (root)
            collectAll(root, all);
        auto it = std::find_if(all.begin(), all.end(), [&](QQuickItem* i) { return i->objectName() == name; });
        if (it == all.end() && root) {
            // A list may leave what is out of view undrawn (hidden) until it scrolls in, as a user's scroll brings it.
            all.clear();
            collectEvery(root, all);
            it = std::find_if(all.begin(), all.end(), [&](QQuickItem* i) { return i->objectName() == name; });
        }
        if (it == all.end())
            return fail(QStringLiteral("nothing named %1 is visible").arg(name));
        for (QQuickItem* f = (*it)->parentItem(); f; f = f->parentItem()) {
            const double room = f->property("contentHeight").toDouble() - f->height();
            if (!f->inherits("QQuickFlickable") || room <= 0)
                continue;
            const QRectF r = (*it)->mapRectToItem(f, QRectF(0, 0, (*it)->width(), (*it)->height()));
            const double y = f->property("contentY").toDouble() + r.top() - std::max(0.0, (f->height() - r.height()) / 2);
            f->setProperty("contentY", std::clamp(y, 0.0, room));
        }
        return {{QStringLiteral("ok"), !shown(name).isEmpty()}};
    }
    if (items.isEmpty())
        return fail(QStringLiteral("nothing named %1 is shown").arg(name));
    QQuickItem* item = items.last();
    if (cmd == QLatin1String("tap")) {
        auto enabled = std::find_if(items.rbegin(), items.rend(), [](QQuickItem* i) { return i->isEnabled(); });
        if (enabled == items.rend())
            return fail(QStringLiteral("%1 is shown but takes no taps").arg(name));
        QQuickItem* root = _window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        const QPointF at = (*enabled)->mapToScene(QPointF((*enabled)->width() / 2, (*enabled)->height() / 2));
        if (QQuickItem* cover = coveredBy(root, *enabled, at))
            return fail(QStringLiteral("%1 is covered by %2").arg(name, cover->objectName().isEmpty()
                                                                          ? QString::fromLatin1(cover->metaObject()->className())
                                                                          : cover->objectName()));
        return tap(*enabled) ? QJsonObject{{QStringLiteral("ok"), true}} : fail(QStringLiteral("the tap went nowhere"));
    }
    if (cmd == QLatin1String("type"))
        return type(item, command.value(QStringLiteral("text")).toString()) ? QJsonObject{{QStringLiteral("ok"), true}}
                                                                             : fail(QStringLiteral("%1 takes no text").arg(name));
    if (cmd == QLatin1String("swipe")) {
        const double dx = command.value(QStringLiteral("dx")).toDouble();
        // Started half the way off centre, so the finger ends as far on the other side.
        const QPointF from = item->mapToScene(QPointF(item->width() / 2 - dx / 2, item->height() / 2));
        return swipeAt(from, dx) ? QJsonObject{{QStringLiteral("ok"), true}} : fail(QStringLiteral("the swipe went nowhere"));
    }
    if (cmd == QLatin1String("doubleTap")) {
        // Two taps at one point as a finger double-taps: the second lands on whatever is there by then
        // (what the first one opened), sooner once an item named "until" shows.
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!tapAt(at))
            return fail(QStringLiteral("the tap went nowhere"));
        const QString until = command.value(QStringLiteral("until")).toString();
        const int gapMs = command.value(QStringLiteral("gapMs")).toInt(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2);
        const bool arrived = waitFor([&] { return !until.isEmpty() && !shown(until).isEmpty(); }, gapMs);
        return tapAt(at, true) ? QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("untilShown"), arrived}}
                         : fail(QStringLiteral("the second tap went nowhere"));
    }
    return fail(QStringLiteral("unknown command %1").arg(cmd));
}

bool JourneyDriver::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    // The next command waits for this one's answer.
    _stdin->setEnabled(false);
    QElapsedTimer clock;
    clock.start();
    bool met = done();
    while (!met && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!(met = done()))
            QThread::msleep(2);
    }
    _stdin->setEnabled(true);
    return met;
}

bool JourneyDriver::tap(QQuickItem* item)
{
    return tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

bool JourneyDriver::tapAt(const QPointF& at, bool second)
{
    if (!_window)
        return false;
    if (!QRectF(QPointF(0, 0), _window->size()).contains(at))
        return false;
    const QPointF global = _window->mapToGlobal(at);
    // The second press of a double tap comes with the double click, as the window system sends it.
    QList<QEvent::Type> events{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (second)
        events.insert(1, QEvent::MouseButtonDblClick);
    for (const QEvent::Type type : events) {
        QMouseEvent event(type, at, at, global, Qt::LeftButton,
                          type != QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(ulong(eventClock().elapsed()) + ++_timestamp);
        QCoreApplication::sendEvent(_window, &event);
    }
    return true;
}

bool JourneyDriver::swipeAt(const QPointF& from, double dx)
{
    if (!_window || !QRectF(QPointF(0, 0), _window->size()).contains(from))
        return false;
    // A finger's pace: a move every 8 ms over 24 steps, the scene handling each before the next.
    constexpr int steps = 24;
    const auto send = [&](QEvent::Type type, const QPointF& at) {
        // A move names no button of its own (one that did would read as another press), only the held one.
        QMouseEvent event(type, at, at, _window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type != QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(ulong(eventClock().elapsed()) + ++_timestamp);
        QCoreApplication::sendEvent(_window, &event);
        waitFor([] { return false; }, 8);
    };
    send(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, from + QPointF(dx * i / steps, 0));
    send(QEvent::MouseButtonRelease, from + QPointF(dx, 0));
    return true;
}

bool JourneyDriver::type(QQuickItem* item, const QString& text)
{
    if (!_window || !item->property("text").isValid())
        return false;
    item->forceActiveFocus(Qt::MouseFocusReason);
    if (_window->activeFocusItem() != item) {
        // Without window focus (offscreen, no window manager) the keys have nowhere to go: the text is
        // set as a user's edit would leave it.
        item->setProperty("text", text);
        const int edited = item->metaObject()->indexOfSignal("textEdited()");
        if (edited >= 0)
            item->metaObject()->method(edited).invoke(item);
        return true;
    }
    QMetaObject::invokeMethod(item, "selectAll");
    for (const QChar c : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const int key = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
            QKeyEvent event(type, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(_window, &event);
        }
    }
    return true;
}
