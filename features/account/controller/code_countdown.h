#pragma once
// The wait before a verification code can be sent again: 60 s on the app clock, shown once a second,
// then sending is allowed again. The seconds come from the clock, not from counting ticks: the user
// often leaves for the mail or SMS app, and ticks are lost while the app sleeps.
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/time_units.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

/// The owner's fields that show one countdown.
struct CodeCountdown
{
    int& seconds;
    bool& resendEnabled;
    bool& counting;
    Timer& timer;
};

/// (Re)starts the countdown; changed() runs after every step. The owner (context) outlives the timer.
inline void startCodeCountdown(CodeCountdown c, QObject* context, std::function<void()> changed)
{
    c.timer.cancel();
    c.resendEnabled = false;
    c.seconds = 60;
    c.counting = true;
    changed();
    // The clock runs a copy of the callback, so the countdown lives outside it.
    auto countdown = std::make_shared<SecondsCountdown>(60, Clock::instance().nowMs());
    c.timer = Timer::periodic(1000, [c, changed, countdown]() {
        const qint64 left = countdown->tick(Clock::instance().nowMs());
        if (left >= 0) {
            c.counting = true;
            c.resendEnabled = false;
            c.seconds = int(left);
        } else {
            c.timer.cancel();
            c.resendEnabled = true;
            c.seconds = 60;
            c.counting = false;
        }
        changed();
    }, context);
}

/// The send button's text: "resend" once sending is allowed again, the seconds left while counting,
/// else the screen's own text for a first send (idleKey).
inline QString codeSendLabel(bool resendEnabled, bool counting, int seconds, const char* idleKey)
{
    if (resendEnabled)
        return lt(QStringLiteral("resend"));
    if (counting)
        return QString::number(seconds) + QLatin1Char('s');
    return lt(idleKey);
}
