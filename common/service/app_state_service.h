#pragma once
// Where the user left the app: each time the app goes to the background, RouteListenerService hands
// the current route (with its query parameters and arguments) to AppStateService, which keeps a page
// stack and the current route name and stores both. Nothing navigates from them; they are a record.
//
// The stored stack keeps the last kMaxEntries entries, and arguments under secret-bearing keys
// (passwords, codes, tokens, keys) are never kept.
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QObject>
#include <QVariantMap>
#include <optional>

class AppStateService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    static inline const QString pageStackKey = QStringLiteral("page_stack");
    static inline const QString currentRouteKey = QStringLiteral("current_route");
    static constexpr int kMaxEntries = 50;

    explicit AppStateService(QObject* parent = nullptr) : QObject(parent) {}

    void onInit() override { _loadPageStack(); }

    /// Updates the last entry when it is the same route, else appends one; then stores both keys.
    void savePageToStack(const QString& route, const std::optional<QVariantMap>& arguments,
                         const std::optional<QVariantMap>& parameters);

    /// Entries {"route", "params", "arguments", "timestamp"}, oldest first.
    const QJsonArray& pageStack() const { return _pageStack; }
    QString currentRoute() const { return _currentRoute; }

    /// The arguments without secret-bearing keys, at any depth, as JSON.
    static QJsonObject safeArguments(const QVariantMap& arguments);

    void _savePageStack();
    void _loadPageStack();

Q_SIGNALS:
    void changed();

private:
    QJsonArray _pageStack;
    QString _currentRoute;
};

class RouteListenerService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    explicit RouteListenerService(QObject* parent = nullptr) : QObject(parent) {}

    void onInit() override;
    void onClose() override;
    void didChangeAppLifecycleState(AppLifecycleState state);
    void _saveCurrentRoute(const QString& route);

private:
    QMetaObject::Connection _lifecycle;
};
