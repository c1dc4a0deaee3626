#pragma once
// Records the arguments of the last web page pushed on the app's navigator while it lives, so a flow
// test can read what a page that closes at once (the sandbox's plain address) was asked to load.
#include "platform/router/router.h"

#include <QVariantMap>

struct WebPushes : RouteObserver
{
    WebPushes() { Router::instance().addObserver(this); }
    ~WebPushes() override { Router::instance().removeObserver(this); }
    void didPush(const RouteInfo& route, const RouteInfo*) override
    {
        if (route.name == QLatin1String("/webView"))
            web = route.arguments.toMap();
    }
    QVariantMap web;
};
