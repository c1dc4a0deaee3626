#pragma once
// Tests: the ready-made alert the navigator shows on top, to read its texts or press its buttons.
#include "common/widgets/alert.h"
#include "platform/router/router.h"

#include <QObject>

/// The alert dialog on top of the navigator; null when the top route is no alert dialog.
inline AlertBasicController* alertOnTop()
{
    const auto& stack = Router::instance().stack();
    if (stack.isEmpty() || stack.last().kind != RouteKind::Dialog)
        return nullptr;
    return qobject_cast<AlertBasicController*>(stack.last().page.properties.value(QStringLiteral("alert")).value<QObject*>());
}
