#pragma once
// The route the root window opens first. The design opens the splash page ("/splash"); until a
// splash route is in the table the app opens its start page instead: the app's name and the
// network line it talks to.
#include "common/constant/router_name.h"
#include "platform/get/subscription.h"
#include "platform/router/router.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

inline const QString kStartRoute = QStringLiteral("/start");

/// The start page's route definition.
GetPage startRoutePage();
/// "/splash" when the table has it and its page is built; otherwise the start page's route, added to the table if missing.
QString initialRoute(Router& router);

/// What the start page shows; follows the current network line and the sign-in state.
class StartPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString lineName READ lineName NOTIFY changed)
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)

public:
    static StartPageState& instance();
    static StartPageState* create(QQmlEngine*, QJSEngine*);

    QString lineName() const { return _lineName; }
    QString baseUrl() const { return _baseUrl; }
    bool signedIn() const { return _signedIn; }

    /// Reads the current line and the user service again and listens to their changes.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();

private:
    StartPageState() = default;

    QString _lineName;
    QString _baseUrl;
    bool _signedIn = false;
    Subscription _line;
    Subscription _user;
};
