#pragma once
// Loads one QML component into an offscreen window and drives it the way a user would: tap and type
// by objectName, read texts, save screenshots. Any QML warning or error seen while the harness lives
// fails the test, unless the test announced it with expectWarning(). Messages are captured
// process-wide, so two harnesses alive at once each see the other's.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/page_audit.h"

/// Thrown when a test asks for something the page does not have (an absent objectName, a hidden item
/// to tap). gtest reports it as a failure of the test and stops the test there.
class PageHarnessError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit PageHarnessError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct PageLoadOptions
{
    /// Window size for a root that is an Item; the design's phone size by default.
    QSize windowSize{375, 812};
    /// Stretch an Item root to the window (pages). Off keeps the root's own size (small widgets).
    bool fillWindow = true;
};

class PageHarness
{
public:
    using LoadOptions = PageLoadOptions;

    PageHarness();
    ~PageHarness();
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    QQmlEngine& engine() { return *_engine; }

    /// Hooks applied before the component is created (theme, locale, a global object). Call before load().
    void setContextProperty(const QString& name, const QVariant& value);
    void beforeLoad(std::function<void(QQmlEngine&)> fn);
    /// The colour behind a root that is an Item (a widget that stands on its page's background).
    void setWindowColor(const QColor& color) { _windowColor = color; }

    /// Creates the component at url ("qrc:/App/..." or a file URL) with initial properties, for example
    /// {{"controller", QVariant::fromValue(controllerPtr)}}. QObject values stay owned by the caller.
    /// Returns the root object, or nullptr after reporting the component's errors as a test failure.
    QObject* load(const QUrl& url, const QVariantMap& initialProperties = {}, const LoadOptions& options = {});
    QObject* load(const QString& url, const QVariantMap& initialProperties = {}, const LoadOptions& options = {})
    {
        return load(QUrl(url), initialProperties, options);
    }

    QObject* root() const { return _root; }
    QQuickWindow* window() const { return _window; }

    /// The object named objectName (the first visible one when several share it). Throws PageHarnessError
    /// when there is none or when it is not a T.
    template <class T = QQuickItem>
    T* find(const QString& objectName)
    {
        QObject* obj = findObject(objectName);
        if (!obj)
            throw PageHarnessError(missingMessage(objectName));
        T* typed = qobject_cast<T*>(obj);
        if (!typed)
            throw PageHarnessError(wrongTypeMessage(objectName, obj, T::staticMetaObject.className()));
        return typed;
    }
    QQuickItem* item(const QString& objectName) { return find<QQuickItem>(objectName); }
    /// Whether an object named objectName exists; for checks that something is absent.
    bool exists(const QString& objectName) { return findObject(objectName) != nullptr; }
    /// Every object named objectName (list delegates), in tree order.
    QList<QObject*> findAll(const QString& objectName);

    /// The first visible object named objectName with a width (lists keep hidden copies), or nullptr.
    QQuickItem* shown(const QString& objectName);
    /// Clicks the first shown item named objectName once it has come to rest (a sheet may still be
    /// sliding in). False when none is shown.
    bool tapShown(const QString& objectName);
    /// Clicks at the centre of the item; it must be visible, enabled and inside the window.
    void tap(const QString& objectName);
    /// Gives the item active focus and types text as key presses, so validators, maximum lengths and key
    /// handlers apply as they would for a user.
    void typeText(const QString& objectName, const QString& text);
    /// Sets the "text" property directly (no key events), for starting a field from a known content.
    void setText(const QString& objectName, const QString& text);
    /// The "text" property of the item; throws when it has none.
    QString text(const QString& objectName);

    /// Runs the event loop until predicate holds or ms pass (real time; app timers under a VirtualClock
    /// only move with advance()).
    bool waitFor(const std::function<bool()>& predicate, int ms = 8000);
    /// Lets queued events and rendering run.
    void settle();
    /// Waits until the router's page stack has no push or pop running (true at once without one): a
    /// tap during a slide lands on the page still leaving.
    bool waitForStackIdle(int ms = 8000);
    /// Waits until the stack is idle and no shown item has moved, resized, faded or appeared for a few
    /// frames: a sheet done sliding, a highlight in place, a list laid out. False while something keeps
    /// moving (a marquee), so pages with one wait on their own condition.
    bool waitForRest(int ms = 8000);

    QImage grab();
    /// Saves a PNG. A relative path lands in "screenshots/" beside the test executable (in the build
    /// directory). Returns the absolute path written.
    QString screenshot(const QString& path);

    /// Warnings matching pattern are expected: they do not fail the test, but at least one must appear
    /// before the harness is destroyed. Call before the action that causes it.
    void expectWarning(const QRegularExpression& pattern);
    void expectWarning(const QString& substring) { expectWarning(QRegularExpression(QRegularExpression::escape(substring))); }
    /// Every QML warning and error captured so far, expected ones included.
    QStringList warnings() const;
    /// Reports, as one test failure, the warnings captured since the last check that no expectation
    /// covers. Load, tap, typing, waitFor and the destructor call it.
    void checkWarnings();
    /// Reports, as one test failure, every text item (Text, TextInput, TextEdit and what derives from
    /// them: labels, fields, the texts inside controls) whose font resolves to a family other than the
    /// app's. Load, screenshots and the end of the page call it.
    void checkFonts();
    /// The families texts may resolve to: the app's bundled fonts.
    static QStringList appFontFamilies();
    /// What the page audit finds on the window as drawn now, less the exceptions it allows.
    std::vector<page_audit::Finding> auditFindings();
    /// Reports, as one test failure naming the page, what the audit finds that was not reported yet on
    /// this page (kinds that only report go to stderr). Screenshots and the end of the page call it.
    void checkAudit(const QImage& image = {});

private:
    friend struct PageHarnessMessageSink;
    void capture(const QString& message);
    QObject* findObject(const QString& objectName);
    QString missingMessage(const QString& objectName);
    static QString wrongTypeMessage(const QString& objectName, QObject* obj, const char* wanted);
    QQuickItem* tappableItem(const QString& objectName);
    void destroyPage();

    std::unique_ptr<QQmlEngine> _engine;
    QPointer<QObject> _root;
    QPointer<QQuickWindow> _window;
    bool _ownWindow = false;
    QColor _windowColor;
    QUrl _url;
    QString _lastShot;
    QSet<QString> _audited;
    std::vector<std::function<void(QQmlEngine&)>> _beforeLoad;

    mutable std::mutex _mutex;
    QStringList _captured;
    qsizetype _checked = 0;
    struct Expectation
    {
        QRegularExpression pattern;
        bool seen = false;
    };
    std::vector<Expectation> _expected;
};

enum class PageTheme { Light, Dark };
QString pageThemeName(PageTheme theme);

/// Runs a page test once per theme:
///   class LoginPageTest : public ThemedPageTest {};
///   TEST_P(LoginPageTest, Shows) { page().load(...); page().screenshot(shotName("login")); }
///   INSTANTIATE_PAGE_THEMES(LoginPageTest);
class ThemedPageTest : public ::testing::TestWithParam<PageTheme>
{
public:
    /// Pages render in the app's own theme (its colours and font) unless a test installs a hook of its own.
    using ThemeHook = std::function<void(PageHarness&, PageTheme)>;
    static void setThemeHook(ThemeHook hook);

protected:
    void SetUp() override;
    void TearDown() override;
    PageTheme theme() const { return GetParam(); }
    PageHarness& page() { return *_page; }
    /// "name_light.png" / "name_dark.png".
    QString shotName(const QString& name) const;

private:
    std::unique_ptr<PageHarness> _page;
};

#define INSTANTIATE_PAGE_THEMES(Fixture)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Themes, Fixture, ::testing::Values(PageTheme::Light, PageTheme::Dark),              \
                             [](const ::testing::TestParamInfo<PageTheme>& info) {                               \
                                 return pageThemeName(info.param).toStdString();                                 \
                             })
