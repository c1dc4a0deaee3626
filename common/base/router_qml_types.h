#pragma once
// Makes the platform's navigator, overlay and observable values reachable from QML:
//   Router.push("/login"), Router.back(), Router.currentRoute, OverlayHost (a list model),
//   RxValue (the type of a controller's observable: `ctl.total.value`), and
//   RouterName.pageUrl("Name") (a page of a module above, for a Loader, without naming its type).
#include "common/base/qml_singleton.h"
#include "common/constant/router_name.h"
#include "platform/get/rx_hub.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

struct RouterForeign
{
    Q_GADGET
    QML_FOREIGN(Router)
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON

public:
    // Every engine shares the app's one navigator; none may delete it.
    static Router* create(QQmlEngine*, QJSEngine*)
    {
        return sharedWithQml(Router::instance());
    }
};

struct OverlayHostForeign
{
    Q_GADGET
    QML_FOREIGN(OverlayHost)
    QML_NAMED_ELEMENT(OverlayHost)
    QML_SINGLETON

public:
    static OverlayHost* create(QQmlEngine*, QJSEngine*)
    {
        return sharedWithQml(OverlayHost::instance());
    }
};

struct RxHubForeign
{
    Q_GADGET
    QML_FOREIGN(RxHub)
    QML_NAMED_ELEMENT(RxValue)
    QML_UNCREATABLE("An RxValue belongs to a controller's observable")
};

class RouterNameQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RouterName)
    QML_SINGLETON

public:
    explicit RouterNameQml(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QUrl pageUrl(const QString& page) const { return RouterName::pageUrl(page); }
};
