#pragma once
// The one way app code opens a route. A route that cannot open (not in the table, refused by a
// guard, a page that fails to build) is the app's fault, not the tap's: it is logged and reported
// through the app's error zone (AppErrorZone, which drops noise), and the caller goes on as if the
// route had closed without a result. So no controller catches around the router itself.
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

namespace Navigation {

/// Pushes the route and waits until it closes: its result, or null when it could not open.
QCoro::Task<QVariant> to(QString name, QVariant arguments = {}, RouteParameters parameters = {},
                         bool preventDuplicates = true);
/// Replaces the top route with it and waits until it closes.
QCoro::Task<QVariant> off(QString name, QVariant arguments = {}, RouteParameters parameters = {});
/// Any other router call (offAllNamed, offNamedUntil, a dialog) awaited the same way.
QCoro::Task<QVariant> await(QString name, QCoro::Task<QVariant> navigation);

/// As to(), not awaited: for a tap that opens a page.
void open(QString name, QVariant arguments = {}, RouteParameters parameters = {}, bool preventDuplicates = true);
/// As off(), not awaited.
void replace(QString name, QVariant arguments = {}, RouteParameters parameters = {});
/// As await(), not awaited.
void run(QString name, QCoro::Task<QVariant> navigation);

} // namespace Navigation
