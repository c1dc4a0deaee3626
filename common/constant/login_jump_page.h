#pragma once
// The screen to open after the next successful sign-in: a screen that sends a guest to "/login"
// and wants the guest brought back sets one on the sign-in controller first.
#include <QString>
#include <QVariantMap>
#include <optional>

struct LoginJumpPage
{
    QString routeName;                     // the route to open
    std::optional<QVariantMap> arguments;  // its arguments
    QString untilRouteName;                // the route that stays under the opened one

    // The sign-in flows' name for the same field.
    const QString& untilRouterName() const { return untilRouteName; }

    bool operator==(const LoginJumpPage&) const = default;
};
