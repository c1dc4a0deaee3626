/*
 * Loads a QML page into a window, drives it with input and turns QML warnings, wrong fonts and
 * page-audit findings into test failures. A message sink shared by the live harnesses queues
 * warnings as they come in, and the harness compares them with the expected patterns at set
 * points, such as after a load, a tap or a wait. Loading first tears down the page before it, so
 * fonts and audit are checked once more while that page still exists. The last screenshot's name
 * and the findings already reported belong to one page and are cleared with it. The themed test
 * fixture at the end applies a theme before a test loads its page, and destroys the harness inside
 * the test.
 */
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include "app/app_wiring.h"
#include "common/theme/app_colors.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

// Every object of the page once, breadth first from the root and the window's content: visual children
// (delegates, popups in the overlay) are not always object children, so both are followed. Stops when
// visit returns false.
void walkPage(QObject* root, QQuickWindow* window, const std::function<bool(QObject*)>& visit)
{
    // An item is often reachable both as a visual child and as an object child, and the root may
    // lie under the window's content as well; without this set it would be visited more than once.
    QSet<QObject*> seen;
    // Holds raw pointers, so visit must neither delete objects of the page nor run an event loop
    // that could.
    std::deque<QObject*> queue;
    auto push = [&](QObject* o) {
        if (o && !seen.contains(o)) {
            seen.insert(o);
            queue.push_back(o);
        }
    };
    push(root);
    if (window)
        push(window->contentItem());
    while (!queue.empty()) {
        QObject* o = queue.front();
        queue.pop_front();
        if (!visit(o))
            return;
        if (auto* it = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* child : it->childItems())
                push(child);
        for (QObject* child : o->children())
            push(child);
    }
}

} // namespace

// ---- message capture -------------------------------------------------------------------------
// One process-wide handler, installed while at least one harness lives, hands QML messages to every
// live harness and passes everything on to the handler that was there before.

struct PageHarnessMessageSink
{
    // Guards the harness list and the previous handler, since messages can arrive from other
    // threads. It is not recursive: nothing called while it is held may lock it again.
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<PageHarness*>& active()
    {
        static std::vector<PageHarness*> list;
        return list;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void add(PageHarness* h)
    {
        // The lock is held across the installation, so a message arriving on another thread at
        // that moment waits in forward() until the previous handler has been stored.
        std::lock_guard lock(mutex());
        if (active().empty())
            previous() = qInstallMessageHandler(&PageHarnessMessageSink::handle);
        active().push_back(h);
    }

    static void remove(PageHarness* h)
    {
        std::lock_guard lock(mutex());
        auto& list = active();
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
        // The last harness to leave restores the handler that the first one replaced; those in
        // between only change the list.
        if (list.empty()) {
            qInstallMessageHandler(previous());
            previous() = nullptr;
        }
    }

    static bool isQmlMessage(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        // Debug and info output, such as console.log from a page, is passed on but never counts as
        // a warning.
        if (type == QtDebugMsg || type == QtInfoMsg)
            return false;
        // The category pointer may be null, and such a message is treated like one of the default
        // category.
        const QByteArray category(ctx.category ? ctx.category : "default");
        if (category == "qml" || category == "js" || category.startsWith("qt.qml") || category.startsWith("qt.quick"))
            return true;
        // Qt Quick and the QML engine also warn through the default category.
        if (category == "default")
            return msg.startsWith(u"QQml") || msg.startsWith(u"QQuick") || msg.startsWith(u"qrc:")
                || msg.startsWith(u"file:");
        return false;
    }

    static void forward(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        // The pointer is copied under the lock and called after releasing it, so a slow handler,
        // or one that comes back to the sink, does not block on the mutex.
        QtMessageHandler prev;
        {
            std::lock_guard lock(mutex());
            prev = previous();
        }
        if (prev)
            prev(type, ctx, msg);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
    }

    static void handle(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (isQmlMessage(type, ctx, msg)) {
            QString text = msg;
            if (ctx.file && *ctx.file && !msg.startsWith(QLatin1String(ctx.file)))
                text = QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(ctx.file)).arg(ctx.line).arg(msg);
            // This scope ends before forward() is called, because forward() takes the same mutex.
            std::lock_guard lock(mutex());
            for (PageHarness* h : active())
                h->capture(text);
        }
        forward(type, ctx, msg);
    }
};

// ---- PageHarness -----------------------------------------------------------------------------

PageHarness::PageHarness() : _engine(std::make_unique<QQmlEngine>())
{
    PageHarnessMessageSink::add(this);
    // The engine's own warnings arrive through the signal only, so each is counted once.
    _engine->setOutputWarningsToStandardError(false);
    // The errors go straight to forward() and not through Qt's logging, which would lead back into
    // handle() and capture them a second time. The engine is also the connection's context, so the
    // connection ends with it.
    QObject::connect(_engine.get(), &QQmlEngine::warnings, _engine.get(), [this](const QList<QQmlError>& errors) {
        for (const QQmlError& e : errors) {
            capture(e.toString());
            PageHarnessMessageSink::forward(e.messageType(), QMessageLogContext(nullptr, 0, nullptr, "qml"),
                                            e.toString());
        }
    });
    _engine->addImportPath(QStringLiteral("qrc:/"));
    // Before any text exists: a text made earlier keeps the default font it resolved then.
    (void)appFontFamilies();
}

PageHarness::~PageHarness()
{
    // The order matters: page and engine go while the sink still listens, so warnings raised by
    // their destruction are captured. Only then does the harness leave the sink and make its last
    // check.
    destroyPage();
    _engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PageHarnessMessageSink::remove(this);
    checkWarnings();
    // This has to follow the last checkWarnings(), which is what marks an expectation as seen.
    for (const Expectation& e : _expected) {
        if (!e.seen)
            ADD_FAILURE() << "expected QML warning matching /" << e.pattern.pattern().toStdString()
                          << "/ never appeared";
    }
}

// Safe to call with nothing loaded, as the first load does; each step tests what it needs. The
// font and audit checks come first because they read the live items and the window's picture.
void PageHarness::destroyPage()
{
    if (_root)
        checkFonts();
    // A window that was never exposed has drawn nothing to judge, so it is not audited.
    if (_root && _window && _window->isExposed())
        checkAudit();
    // Cleared only after the audit, which uses the shot's name to look up exceptions and the set
    // to avoid repeating findings.
    _lastShot.clear();
    _audited.clear();
    if (_root) {
        // Noted before the delete: when the page is itself a window, both pointers name the same
        // object, and it must not be touched again below.
        const bool rootIsWindow = _root.data() == _window.data();
        delete _root.data();
        if (rootIsWindow)
            _window = nullptr;
    }
    // Only an item root gets a window made by load(). The item is deleted before it, since being
    // placed in the window by setParentItem does not make the window its owner.
    if (_ownWindow && _window)
        delete _window.data();
    _root = nullptr;
    _window = nullptr;
    _ownWindow = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PageHarness::setContextProperty(const QString& name, const QVariant& value)
{
    _engine->rootContext()->setContextProperty(name, value);
}

// The functions are kept and run again before each later load, on the same engine, so they should
// bear being repeated.
void PageHarness::beforeLoad(std::function<void(QQmlEngine&)> fn)
{
    _beforeLoad.push_back(std::move(fn));
}

// Returns null after adding a failure when the component cannot be loaded, created or completed. A
// window that is never exposed also adds a failure, but the root is still returned.
QObject* PageHarness::load(const QUrl& url, const QVariantMap& initialProperties, const LoadOptions& options)
{
    destroyPage();
    _url = url;
    for (auto& fn : _beforeLoad)
        fn(*_engine);

    auto errorText = [](const QList<QQmlError>& errors) {
        QString out;
        for (const QQmlError& e : errors)
            out += QStringLiteral("\n  ") + e.toString();
        return out.toStdString();
    };

    QQmlComponent component(_engine.get(), url, QQmlComponent::PreferSynchronous);
    // Synchronous loading is only a preference, and a component fetched otherwise may still be
    // pending; it gets up to five seconds.
    if (component.isLoading())
        (void)QTest::qWaitFor([&] { return !component.isLoading(); }, 5000);
    if (!component.isReady()) {
        ADD_FAILURE() << "QML component " << url.toString().toStdString() << " did not load:"
                      << errorText(component.errors());
        return nullptr;
    }

    // Creation is split in two so that initial properties and the window are in place before
    // bindings are evaluated and Component.onCompleted runs.
    QObject* obj = component.beginCreate(_engine->rootContext());
    if (!obj) {
        ADD_FAILURE() << "QML component " << url.toString().toStdString() << " was not created:"
                      << errorText(component.errors());
        return nullptr;
    }
    for (const QVariant& v : initialProperties) {
        // QML would otherwise adopt a parentless controller and collect it.
        if (v.metaType().flags().testFlag(QMetaType::PointerToQObject))
            if (QObject* o = v.value<QObject*>())
                QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    }
    component.setInitialProperties(obj, initialProperties);

    auto* item = qobject_cast<QQuickItem*>(obj);
    if (item) {
        // Parent before completion so that bindings to parent and Window resolve at once.
        _window = new QQuickWindow();
        _ownWindow = true;
        // A widget without a background of its own is seen on the page colour of the theme in force.
        _window->setColor(_windowColor.isValid() ? _windowColor
                                                 : AppThemeData::instance().currentColors()->bgCommonPrimary());
        _window->resize(options.windowSize);
        item->setParentItem(_window->contentItem());
    }
    component.completeCreate();
    // Stored before the error check so that destroyPage() can also clean up a page that failed to
    // complete.
    _root = obj;
    if (component.isError()) {
        ADD_FAILURE() << "QML component " << url.toString().toStdString() << " failed to complete:"
                      << errorText(component.errors());
        destroyPage();
        return nullptr;
    }

    // A root that is neither an item nor a window leaves the window null: showing and auditing are
    // then skipped, and grabbing or tapping throws.
    if (!item)
        _window = qobject_cast<QQuickWindow*>(obj);
    // Done after completion, so it overrides the size the page gave itself; without fillWindow a
    // component keeps its own size.
    if (item && options.fillWindow)
        item->setSize(QSizeF(options.windowSize));
    if (_window) {
        if (!_window->isVisible())
            _window->show();
        _window->requestActivate();
        if (!QTest::qWaitForWindowExposed(_window))
            ADD_FAILURE() << "window of " << url.toString().toStdString() << " was never exposed";
        // Activation only matters for text cursors; offscreen grants it quickly.
        (void)QTest::qWaitForWindowActive(_window, 1000);
    }
    settle();
    checkWarnings();
    checkFonts();
    return _root;
}

// Includes hidden items and objects that are not items, in breadth-first order; with no page
// loaded the list is empty.
QList<QObject*> PageHarness::findAll(const QString& objectName)
{
    QList<QObject*> found;
    walkPage(_root, _window, [&](QObject* o) {
        if (o->objectName() == objectName)
            found.append(o);
        return true;
    });
    return found;
}

// Prefers the first match that is visible, or is no item at all, since several delegates or pages
// may share a name. If each match is hidden the first is still returned, so a caller can tell
// "hidden" from "missing".
QObject* PageHarness::findObject(const QString& objectName)
{
    const QList<QObject*> all = findAll(objectName);
    for (QObject* o : all) {
        auto* it = qobject_cast<QQuickItem*>(o);
        if (!it || it->isVisible())
            return o;
    }
    return all.isEmpty() ? nullptr : all.first();
}

QString PageHarness::missingMessage(const QString& objectName)
{
    if (!_root)
        return QStringLiteral("PageHarness: no page loaded (looking for '%1')").arg(objectName);
    QStringList names;
    walkPage(_root, _window, [&](QObject* o) {
        if (!o->objectName().isEmpty() && !names.contains(o->objectName()))
            names.append(o->objectName());
        // Ends the walk once 40 distinct names are collected, which keeps the message readable on
        // a large page.
        return names.size() < 40;
    });
    return QStringLiteral("PageHarness: no object named '%1' in %2 (named objects: %3)")
        .arg(objectName, _url.toString(), names.isEmpty() ? QStringLiteral("none") : names.join(u", "));
}

QString PageHarness::wrongTypeMessage(const QString& objectName, QObject* obj, const char* wanted)
{
    return QStringLiteral("PageHarness: '%1' is a %2, not a %3")
        .arg(objectName, QString::fromLatin1(obj->metaObject()->className()), QString::fromLatin1(wanted));
}

QQuickItem* PageHarness::tappableItem(const QString& objectName)
{
    QQuickItem* it = item(objectName);
    if (!_window)
        throw PageHarnessError("PageHarness: the page has no window to deliver input to");
    if (!it->isVisible())
        throw PageHarnessError(QStringLiteral("PageHarness: '%1' is not visible").arg(objectName));
    return it;
}

namespace {
// Still growing in (a dialog's entry scales up): waits until the item is drawn at its own size; one
// kept at a smaller scale is tapped where it is after a while.
void waitUntilDrawnAtOwnSize(PageHarness& harness, const QPointer<QQuickItem>& item)
{
    // Compares the width on the scene with the item's own: 100 wide at scale 0.9 is drawn 90 wide,
    // below 99.5, and counts as small. The half pixel of slack absorbs rounding at the end of an
    // animation.
    const auto small = [&] {
        return item && item->width() > 0
            && item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width() < item->width() - 0.5;
    };
    // The result is ignored on purpose, as an item meant to stay small simply uses up the two
    // seconds.
    if (small())
        harness.waitFor([&] { return !small(); }, 2000);
}
} // namespace

// Clicks at the item's centre through the window, so whatever lies on top there receives it, as
// with a real pointer. Throws if the item is hidden, vanishes while waited for, or stays outside
// the window.
void PageHarness::tap(const QString& objectName)
{
    QQuickItem* it = tappableItem(objectName);
    const auto centreOf = [&] { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)); };
    const auto inside = [&](QPointF c) {
        return it->width() > 0 && it->height() > 0 && c.x() >= 0 && c.y() >= 0 && c.x() < _window->width()
            && c.y() < _window->height();
    };
    // Waiting runs the event loop, in which the page may delete the item; the raw pointer is used
    // again only after this guard has been tested.
    QPointer<QQuickItem> grown(it);
    waitUntilDrawnAtOwnSize(*this, grown);
    if (!grown)
        throw PageHarnessError(QStringLiteral("PageHarness: '%1' went away before it could be tapped").arg(objectName));
    QPointF centre = centreOf();
    if (!inside(centre)) {
        // Still sliding in (a tab or page animation under load): wait for it to come to rest inside.
        QPointer<QQuickItem> guard(it);
        // A starting point no item has, so the first poll can never pass for rest; two successive
        // polls must agree.
        QPointF last(-1e9, -1e9);
        waitFor([&] {
            if (!guard)
                return true;
            const QPointF now = centreOf();
            const bool rest = inside(now) && now == last;
            last = now;
            return rest;
        }, 5000);
        if (!guard)
            throw PageHarnessError(QStringLiteral("PageHarness: '%1' went away before it could be tapped").arg(objectName));
        // Measured again because the wait may have timed out with the item somewhere else; the
        // check below then decides. In a window 400 wide, a centre at x 400 is already outside.
        centre = centreOf();
    }
    if (it->width() <= 0 || it->height() <= 0 || centre.x() < 0 || centre.y() < 0
        || centre.x() >= _window->width() || centre.y() >= _window->height())
        throw PageHarnessError(QStringLiteral("PageHarness: '%1' cannot be tapped: its centre (%2, %3) of a %4x%5 "
                                              "item lies outside the %6x%7 window")
                                   .arg(objectName)
                                   .arg(centre.x())
                                   .arg(centre.y())
                                   .arg(it->width())
                                   .arg(it->height())
                                   .arg(_window->width())
                                   .arg(_window->height()));
    QTest::mouseClick(_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
    checkWarnings();
}

// Stricter than findObject(): a hidden or zero-width match is skipped and never used as a
// fallback, so the result is null when nothing is shown.
QQuickItem* PageHarness::shown(const QString& objectName)
{
    for (QObject* o : findAll(objectName))
        if (auto* item = qobject_cast<QQuickItem*>(o); item && item->isVisible() && item->width() > 0)
            return item;
    return nullptr;
}

// Reports an item that is absent or vanishes by returning false, where tap() throws. True means
// only that the click was sent. Nothing is settled afterwards, so the caller has to wait for the
// effect.
bool PageHarness::tapShown(const QString& objectName)
{
    // A delegate may be remade while it settles: then the tap goes to no item.
    QPointer<QQuickItem> item = shown(objectName);
    if (!item || !_window)
        return false;
    QPointF last(-1, -1);
    int still = 0;
    waitFor([&] {
        if (!item)
            return true;
        const QPointF now = item->mapToScene(QPointF());
        // Three polls in a row must find the item where the poll before left it; any movement
        // starts the count again. If it never rests, the click goes to wherever it is when the
        // wait runs out.
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 3;
    });
    waitUntilDrawnAtOwnSize(*this, item);
    if (!item)
        return false;
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(_window, Qt::LeftButton, {}, c.toPoint());
    return true;
}

// Sends one key click per character to the window, not to the item: if a character such as a tab
// moves the focus, the rest of the text goes to the newly focused item.
void PageHarness::typeText(const QString& objectName, const QString& text)
{
    QQuickItem* it = tappableItem(objectName);
    it->forceActiveFocus(Qt::MouseFocusReason);
    if (!it->hasActiveFocus())
        throw PageHarnessError(
            QStringLiteral("PageHarness: '%1' does not take keyboard focus").arg(objectName));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString chunk = text.mid(i, 1);
        // A character outside the basic plane takes two code units and must go in one event, as
        // half of it is no valid text. For "a", an emoji and "b", i is 0, then 1 with the pair
        // taken and i moved on to 2, then 3.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            chunk = text.mid(i++, 2);
        const char16_t c = chunk.at(0).unicode();
        // Stays unknown for characters beyond ASCII, which reach the field through the event's
        // text alone.
        Qt::Key key = Qt::Key_unknown;
        if (c == u'\n' || c == u'\r') {
            key = Qt::Key_Return;
            chunk = QStringLiteral("\r");
        } else if (c == u'\t') {
            key = Qt::Key_Tab;
        } else if (c == u'\b') {
            key = Qt::Key_Backspace;
            // Backspace acts by its key; with text attached, a field could take it as a character
            // to insert.
            chunk.clear();
        } else if (c >= 0x20 && c < 0x7f) {
            // Qt's key codes for printable ASCII are the upper-case characters themselves.
            key = Qt::Key(QChar(c).toUpper().unicode());
        }
        QTest::sendKeyEvent(QTest::Click, _window.data(), key, chunk, Qt::NoModifier);
    }
    settle();
    checkWarnings();
}

void PageHarness::setText(const QString& objectName, const QString& text)
{
    QObject* obj = find<QObject>(objectName);
    // The property is looked up first because setProperty() on an undeclared name would quietly
    // add a dynamic property to the object.
    if (obj->metaObject()->indexOfProperty("text") < 0 || !obj->setProperty("text", text))
        throw PageHarnessError(
            QStringLiteral("PageHarness: '%1' has no writable text property").arg(objectName));
    settle();
    checkWarnings();
}

QString PageHarness::text(const QString& objectName)
{
    QObject* obj = find<QObject>(objectName);
    const QVariant v = obj->property("text");
    if (!v.isValid())
        throw PageHarnessError(QStringLiteral("PageHarness: '%1' (a %2) has no text property")
                                   .arg(objectName, QString::fromLatin1(obj->metaObject()->className())));
    return v.toString();
}

// Returns false on time-out and adds no failure for it, so the caller decides what that means.
// Warnings raised during the wait are checked either way.
bool PageHarness::waitFor(const std::function<bool()>& predicate, int ms)
{
    const bool ok = QTest::qWaitFor(predicate, ms);
    checkWarnings();
    return ok;
}

// Handling an event often posts others, such as a polish or a deferred binding update, so a few
// rounds are run. It does not wait for time to pass: animations may still be running afterwards.
void PageHarness::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A page without a router stack is idle at once, and so is one whose stack is destroyed during the
// wait.
bool PageHarness::waitForStackIdle(int ms)
{
    const QPointer<QObject> stack = findObject(QStringLiteral("routerStack"));
    if (!stack)
        return true;
    return waitFor([&] { return !stack || !stack->property("busy").toBool(); }, ms);
}

// Waits first for the stack and then for the layout, each with its own limit of ms, so the whole
// call can take up to twice that.
bool PageHarness::waitForRest(int ms)
{
    if (!waitForStackIdle(ms))
        return false;
    const auto layout = [this] {
        QList<qreal> shape;
        walkPage(_root, _window, [&](QObject* o) {
            auto* it = qobject_cast<QQuickItem*>(o);
            if (!it || !it->isVisible())
                return true;
            // A focused field's cursor blinks for as long as it has focus.
            if (QQuickItem* parent = it->parentItem(); parent && (parent->inherits("QQuickTextInput") || parent->inherits("QQuickTextEdit")))
                return true;
            const QPointF at = it->mapToScene(QPointF());
            // Five numbers for each visible item. An item that appears or disappears changes the
            // list's length and so counts as movement too; a change of colour alone does not.
            shape << at.x() << at.y() << it->width() << it->height() << it->opacity();
            return true;
        });
        return shape;
    };
    // Still across a few polls spanning several animation ticks; the timer and the polls share this
    // thread, so a starved process delays both alike.
    QList<qreal> last = layout();
    QElapsedTimer still;
    still.start();
    int polls = 0;
    return waitFor([&] {
        const QList<qreal> now = layout();
        if (now != last) {
            last = now;
            still.restart();
            polls = 0;
            return false;
        }
        // Both conditions are needed: 50 ms alone could pass within one slow poll, and three quick
        // polls could fall between two animation ticks.
        return ++polls >= 3 && still.elapsed() >= 50;
    }, ms);
}

QImage PageHarness::grab()
{
    if (!_window)
        throw PageHarnessError("PageHarness: the page has no window to grab");
    return _window->grabWindow();
}

// A relative path lands in "screenshots" beside the test program, and ".png" is added if absent.
// Returns the absolute path even when saving failed, which is reported as a test failure.
QString PageHarness::screenshot(const QString& path)
{
    QString target = path;
    if (QFileInfo(path).isRelative())
        target = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots/") + path);
    if (!target.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        target += QStringLiteral(".png");
    target = QFileInfo(target).absoluteFilePath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QImage image = grab();
    if (image.isNull() || !image.save(target, "PNG"))
        ADD_FAILURE() << "could not save a screenshot to " << target.toStdString();
    checkFonts();
    // Set before the audit so that exceptions naming this shot apply and a failure names it. The
    // audit gets the very image that was saved, so its findings can be looked up in the file.
    _lastShot = QFileInfo(target).fileName();
    checkAudit(image);
    return target;
}

QStringList PageHarness::appFontFamilies()
{
    // Registers the bundled fonts when the test has not, so that every page renders as the app does.
    return loadAppFonts();
}

// Adds one failure listing the distinct faults on the page. An empty font list is itself a
// failure, as otherwise each text would be reported.
void PageHarness::checkFonts()
{
    static const char* const kTextTypes[] = {"QQuickText", "QQuickTextInput", "QQuickTextEdit"};
    const QStringList allowed = appFontFamilies();
    if (allowed.isEmpty()) {
        ADD_FAILURE() << "no app font is bundled: texts cannot be checked";
        return;
    }
    QStringList faults;
    walkPage(_root, _window, [&](QObject* o) {
        if (auto* it = qobject_cast<QQuickItem*>(o)) {
            const bool isText = std::any_of(std::begin(kTextTypes), std::end(kTextTypes),
                                            [&](const char* type) { return it->inherits(type); });
            if (isText) {
                // QFontInfo gives the family really used, while the font property only holds the
                // one asked for; a silent fallback shows up only here.
                const QString family = QFontInfo(it->property("font").value<QFont>()).family();
                if (!allowed.contains(family)) {
                    const QString fault = QStringLiteral("%1 '%2' (text \"%3\") resolves to \"%4\"")
                                              .arg(QString::fromLatin1(it->metaObject()->className()),
                                                   it->objectName(), it->property("text").toString().left(40),
                                                   family);
                    if (!faults.contains(fault))
                        faults.append(fault);
                }
            }
        }
        return true;
    });
    if (!faults.isEmpty())
        ADD_FAILURE() << "texts outside the app's fonts (" << allowed.join(u", ").toStdString() << ") in "
                      << _url.toString().toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

namespace {
// The names an exception may give for the page: the shot without its theme and ".png", and the QML
// file without ".qml".
QStringList screenNames(const QString& shot, const QUrl& url)
{
    QStringList names;
    QString base = shot;
    base.remove(QRegularExpression(QStringLiteral("(_light|_dark)?\\.png$")));
    if (!base.isEmpty())
        names << base;
    names << QFileInfo(url.path()).completeBaseName();
    return names;
}

// Serves both as the text of a failure and as the key in _audited, so a finding with another
// measure counts as a new one.
QString auditLine(const page_audit::Finding& f)
{
    return QStringLiteral("%1: %2: %3").arg(QString::fromLatin1(page_audit::kindName(f.kind)), f.item, f.measure);
}
} // namespace

// Grabs a fresh image and adds no failure itself. Without a window the result is empty.
std::vector<page_audit::Finding> PageHarness::auditFindings()
{
    std::vector<page_audit::Finding> kept;
    if (!_window)
        return kept;
    const QStringList screens = screenNames(_lastShot, _url);
    // A test that reads the findings deals with them: the end of the page does not report them again.
    for (page_audit::Finding& f : page_audit::audit(_window, grab()))
        if (!page_audit::excepted(f, screens)) {
            // The line is built before the move below, which would leave the finding's strings
            // empty.
            _audited.insert(auditLine(f));
            kept.push_back(std::move(f));
        }
    return kept;
}

// Given a null image it grabs the window itself. Findings of failing kinds are gathered into a
// single failure, the others are printed one per line.
void PageHarness::checkAudit(const QImage& image)
{
    const page_audit::Mode mode = page_audit::mode();
    if (mode == page_audit::Mode::Off || !_window)
        return;
    const QStringList screens = screenNames(_lastShot, _url);
    const QString where = _lastShot.isEmpty() ? _url.toString() : _lastShot + QStringLiteral(" (") + _url.fileName() + u')';
    QStringList failing;
    for (const page_audit::Finding& f : page_audit::audit(_window, image.isNull() ? grab() : image)) {
        if (page_audit::excepted(f, screens))
            continue;
        const QString line = auditLine(f);
        // Skips what a test has already read through auditFindings() or an earlier shot of this
        // page has reported, so the same fault does not fail twice.
        if (_audited.contains(line))
            continue;
        _audited.insert(line);
        if (page_audit::fails(f.kind))
            failing << line;
        else
            std::fprintf(stderr, "page-audit: %s\t%s\t%s\t%s\t%s\n", page_audit::kindName(f.kind),
                         qPrintable(screens.first()),
                         qPrintable(where + QStringLiteral(" drawn by ") + f.files.mid(0, 3).join(QStringLiteral(" < "))),
                         qPrintable(f.item), qPrintable(f.measure));
    }
    if (!failing.isEmpty())
        ADD_FAILURE() << "the page audit finds what a user would see as broken on " << where.toStdString() << ":\n  "
                      << failing.join(QStringLiteral("\n  ")).toStdString();
}

// Must be called before the check that reads the warning, because warnings already checked are not
// looked at again. One pattern covers any number of matching warnings, but at least one has to
// appear before the harness is destroyed.
void PageHarness::expectWarning(const QRegularExpression& pattern)
{
    std::lock_guard lock(_mutex);
    _expected.push_back({pattern, false});
}

QStringList PageHarness::warnings() const
{
    std::lock_guard lock(_mutex);
    return _captured;
}

// Only queues the message, as it may be called on another thread in the middle of logging;
// failures are added later by checkWarnings().
void PageHarness::capture(const QString& message)
{
    std::lock_guard lock(_mutex);
    _captured.append(message);
}

void PageHarness::checkWarnings()
{
    // Collected under the lock but reported after it is released, so that adding the failure
    // cannot block on a message logged meanwhile.
    QStringList unexpected;
    {
        std::lock_guard lock(_mutex);
        // The index outlives the call, so each warning is judged once, by the patterns known at
        // that time.
        for (; _checked < _captured.size(); ++_checked) {
            const QString& w = _captured.at(_checked);
            bool covered = false;
            // Runs through all patterns without stopping at the first match, since one warning may
            // fulfil several expectations.
            for (Expectation& e : _expected) {
                if (e.pattern.match(w).hasMatch()) {
                    e.seen = true;
                    covered = true;
                }
            }
            if (!covered)
                unexpected.append(w);
        }
    }
    if (!unexpected.isEmpty())
        ADD_FAILURE() << "QML warnings while testing " << _url.toString().toStdString() << ":\n  "
                      << unexpected.join(QStringLiteral("\n  ")).toStdString();
}

// ---- ThemedPageTest --------------------------------------------------------------------------

namespace {
ThemedPageTest::ThemeHook& themeHook()
{
    // Created on first use, so a hook can be set even from another file's static initialisation.
    static ThemedPageTest::ThemeHook hook;
    return hook;
}
} // namespace

QString pageThemeName(PageTheme theme)
{
    return theme == PageTheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// Has to run before load(), which takes the window's background from the theme in force at that
// moment.
void usePageTheme(PageTheme theme)
{
    loadAppFonts();
    updateTheme(theme == PageTheme::Dark ? Brightness::dark : Brightness::light);
}

// The hook is shared by all themed tests in the process and stays until it is replaced; an empty
// one brings back the default.
void ThemedPageTest::setThemeHook(ThemeHook hook)
{
    themeHook() = std::move(hook);
}

void ThemedPageTest::SetUp()
{
    installCommonServices(); // as the app entry does first: common/ reaches the sign-in feature through them
    _page = std::make_unique<PageHarness>();
    // A hook takes the place of usePageTheme() entirely, so it has to apply the theme it is given
    // itself.
    if (themeHook()) {
        themeHook()(*_page, theme());
        return;
    }
    usePageTheme(theme());
}

void ThemedPageTest::TearDown()
{
    // Destroyed here, inside the test, so that late warnings still count against it.
    _page.reset();
}

// "login" in the dark theme becomes "login_dark.png"; screenNames() strips that ending again, so
// one exception covers both themes.
QString ThemedPageTest::shotName(const QString& name) const
{
    return name + QLatin1Char('_') + pageThemeName(theme()) + QStringLiteral(".png");
}
