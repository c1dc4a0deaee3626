#pragma once
// The app's named-route navigator: a headless model of the route stack that unit tests drive
// and that a QML page stack follows (app/router/RouterStackView.qml).
//
// A route is opened by name ("/login", "/webView?x=1"): the name's query joins the route
// parameters (explicit parameters win), the route's middlewares may redirect it, its binding
// runs and its page is built inside a route scope of the service locator, so controllers
// registered there end when the route leaves the stack. Every navigation that opens a route
// returns a task of the result that route is popped with (a null QVariant when it leaves
// without one). Dialogs and bottom sheets are routes too.
//
// Unknown route names: nothing is pushed, a warning is logged and the returned task fails
// with RouteNotFoundError (a caller that does not await it loses nothing else).
//
// The bottom route is never popped: back() and popUntil() stop at it.
//
// When a view is attached, a leaving route's scope ends once the view has let its page go
// (after the pop animation), so a page never outlives its controllers; headless, it ends at once.
#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

enum class RouteTransition { Slide, Fade, None };
enum class RouteKind { Page, Dialog, BottomSheet };

using RouteParameters = QMap<QString, QString>;

/// What a view instantiates for a route: a QML component and its initial properties.
struct RoutePage
{
    QUrl component;
    QVariantMap properties;
};

struct RouteSettings
{
    QString name;
    QVariant arguments;
    RouteParameters parameters;
};

/// One route of the stack, as observers and views see it.
struct RouteInfo
{
    quint64 key = 0; // unique for the life of the process
    QString name;    // the path, without its query; may be empty for a dialog
    QVariant arguments;
    RouteParameters parameters;
    RouteKind kind = RouteKind::Page;
    RouteTransition transition = RouteTransition::Slide;
    RoutePage page;
    bool dismissible = true; // dialogs and sheets: a tap outside closes them
};

struct GetPage;

/// Hooks run when a named route is opened, in ascending priority.
class GetMiddleware
{
public:
    explicit GetMiddleware(int priority = 0) : _priority(priority) {}
    virtual ~GetMiddleware() = default;
    int priority() const { return _priority; }

    /// Settings to open instead of the route (checked before anything is built), or none.
    virtual std::optional<RouteSettings> redirect(const QString& route);
    /// May change the definition about to be used.
    virtual GetPage onPageCalled(const GetPage& page);
    /// May wrap or change the built page.
    virtual RoutePage onPageBuilt(const RoutePage& page);
    /// The route has left the stack and its scope ended.
    virtual void onPageDispose() {}

private:
    int _priority;
};

/// One entry of the route table.
struct GetPage
{
    GetPage() = default;
    GetPage(QString name, QUrl page, RouteTransition transition = RouteTransition::Slide,
            std::vector<std::shared_ptr<GetMiddleware>> middlewares = {}, std::function<void()> binding = {})
        : name(std::move(name)), page(std::move(page)), binding(std::move(binding)), transition(transition),
          middlewares(std::move(middlewares))
    {
    }

    QString name;
    QUrl page;                  // the QML component of the page
    QVariantMap pageProperties; // its fixed settings
    /// Builds the page instead of {page, pageProperties} when set.
    std::function<RoutePage(const RouteInfo&)> builder;
    /// Registers what the page needs (controllers), in the route's scope.
    std::function<void()> binding;
    RouteTransition transition = RouteTransition::Slide;
    std::vector<std::shared_ptr<GetMiddleware>> middlewares;
};

class RouteObserver
{
public:
    virtual ~RouteObserver() = default;
    virtual void didPush(const RouteInfo& route, const RouteInfo* previousRoute) { Q_UNUSED(route); Q_UNUSED(previousRoute); }
    /// previousRoute: the route now on top.
    virtual void didPop(const RouteInfo& route, const RouteInfo* previousRoute) { Q_UNUSED(route); Q_UNUSED(previousRoute); }
    virtual void didReplace(const RouteInfo* newRoute, const RouteInfo* oldRoute) { Q_UNUSED(newRoute); Q_UNUSED(oldRoute); }
    /// previousRoute: the nearest route below the removed one that stays on the stack.
    virtual void didRemove(const RouteInfo& route, const RouteInfo* previousRoute) { Q_UNUSED(route); Q_UNUSED(previousRoute); }
};

class RouteNotFoundError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct DialogOptions
{
    QString name;
    QVariant arguments;
    bool dismissible = true;
};

class Router : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY stackChanged)
    Q_PROPERTY(QString previousRoute READ previousRoute NOTIFY stackChanged)
    Q_PROPERTY(QVariant arguments READ arguments NOTIFY stackChanged)
    Q_PROPERTY(QVariantMap parameters READ parametersMap NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(bool isDialogOpen READ isDialogOpen NOTIFY stackChanged)
    Q_PROPERTY(bool isBottomSheetOpen READ isBottomSheetOpen NOTIFY stackChanged)
    Q_PROPERTY(bool hasContext READ hasContext NOTIFY hasContextChanged)

public:
    using Predicate = std::function<bool(const RouteInfo&)>;

    explicit Router(QObject* parent = nullptr);
    ~Router() override;

    /// The app's navigator.
    static Router& instance();

    // ---- route table ---------------------------------------------------------------------
    void setRoutes(std::vector<GetPage> routes);
    void addRoute(GetPage route);
    bool hasRoute(const QString& name) const;
    /// The table's paths, in table order.
    QStringList routeNames() const;
    /// The page component of the route of that name; empty when there is none.
    QUrl routePage(const QString& name) const;

    // ---- navigation ----------------------------------------------------------------------
    /// Pushes the route. With preventDuplicates, a name equal to the current route pushes
    /// nothing and the task completes with null at once.
    QCoro::Task<QVariant> toNamed(const QString& name, const QVariant& arguments = {}, const RouteParameters& parameters = {},
                                  bool preventDuplicates = true);
    /// Replaces the top route.
    QCoro::Task<QVariant> offNamed(const QString& name, const QVariant& arguments = {}, const RouteParameters& parameters = {});
    /// Pushes the route and removes every other.
    QCoro::Task<QVariant> offAllNamed(const QString& name, const QVariant& arguments = {}, const RouteParameters& parameters = {});
    /// Pushes the route after removing routes from the top until one passes until().
    QCoro::Task<QVariant> offNamedUntil(const QString& name, const Predicate& until, const QVariant& arguments = {},
                                        const RouteParameters& parameters = {});
    /// Pushes a page that is not in the table under a name; no middleware runs.
    QCoro::Task<QVariant> to(const RoutePage& page, const QString& name, const QVariant& arguments = {},
                             RouteTransition transition = RouteTransition::Slide);
    /// Pops the top route with a result; false when only the bottom route is left.
    Q_INVOKABLE bool back(const QVariant& result = {});
    void popUntil(const Predicate& predicate);
    /// Pops until the route of that name is on top ("/" for the root).
    Q_INVOKABLE void popUntil(const QString& name);
    Q_INVOKABLE void popUntilFirst();
    /// Removes the topmost route of that name, wherever it is; the bottom route stays.
    Q_INVOKABLE bool removeRoute(const QString& name);
    bool removeRouteByKey(quint64 key);
    static Predicate withName(const QString& name);

    // ---- dialogs and bottom sheets -------------------------------------------------------
    QCoro::Task<QVariant> dialog(const RoutePage& page, const DialogOptions& options = {});
    QCoro::Task<QVariant> bottomSheet(const RoutePage& page, const DialogOptions& options = {});
    /// Closes the top route when it is a dialog.
    Q_INVOKABLE bool closeDialog(const QVariant& result = {});
    Q_INVOKABLE bool closeBottomSheet(const QVariant& result = {});
    /// A tap outside a dismissible dialog or sheet: pops it when it is on top.
    Q_INVOKABLE bool dismiss(qint64 key);

    // ---- state ---------------------------------------------------------------------------
    /// The topmost page route's name (dialogs and sheets are skipped); empty when none.
    QString currentRoute() const;
    /// The page route below the current one.
    QString previousRoute() const;
    QVariant arguments() const;
    RouteParameters parameters() const;
    QVariantMap parametersMap() const;
    int depth() const;
    /// Whether back() would pop anything.
    Q_INVOKABLE bool canPop() const { return depth() > 1; }
    bool isDialogOpen() const;
    bool isBottomSheetOpen() const;
    /// True while a view shows the stack.
    bool hasContext() const;
    /// The top route of any kind.
    std::optional<RouteInfo> top() const;
    /// Bottom first.
    QList<RouteInfo> stack() const;
    /// The names of the stack's routes, bottom first.
    QStringList stackNames() const;

    void addObserver(RouteObserver* observer);
    void removeObserver(RouteObserver* observer);

    // ---- views ---------------------------------------------------------------------------
    void attachView();
    void detachView();
    /// Ends the scopes of left routes whose pages the view no longer holds.
    void releaseRouteViews(const QList<quint64>& stillShown);
    void setHasContextForTesting(bool hasContext);

    /// Empties the stack (ending every route scope), the table and the observers (tests).
    void reset();

    // ---- for QML: fire-and-forget forms ---------------------------------------------------
    Q_INVOKABLE void push(const QString& name, const QVariant& arguments = {}, const QVariantMap& parameters = {});
    Q_INVOKABLE void replace(const QString& name, const QVariant& arguments = {}, const QVariantMap& parameters = {});
    Q_INVOKABLE void replaceAll(const QString& name, const QVariant& arguments = {}, const QVariantMap& parameters = {});

Q_SIGNALS:
    void stackChanged();
    void hasContextChanged();

private:
    struct Impl;
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr buildNamed(RouteSettings settings, QString* error);
    EntryPtr buildPage(const QString& name, const QVariant& arguments, RouteKind kind, const RoutePage& page,
                       RouteTransition transition, bool dismissible);
    QCoro::Task<QVariant> pushEntry(const EntryPtr& entry);
    void popTop(const QVariant& result);
    void finish(const EntryPtr& entry, const QVariant& result);
    void dispose(const EntryPtr& entry);
    void notify(const std::function<void(RouteObserver*)>& call);
    void setContext(bool before);

    std::unique_ptr<Impl> d;
};
