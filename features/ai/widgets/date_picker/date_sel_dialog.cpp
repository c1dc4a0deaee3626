/*
 * Runs the custom range sheet, from opening it to handing the chosen range back. show() creates a
 * controller for one opening and waits in a coroutine until the sheet's route ends, then disposes
 * of it. Meanwhile the picker state reports each new range by signal, the controller remembers the
 * latest, and confirm() checks that one before calling the opener. Reset throws the picker state
 * away and builds a fresh one from the opening range.
 */
#include "features/ai/widgets/date_picker/date_sel_dialog.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <QCoreApplication>

DateSelDialogController::DateSelDialogController(QDateTime initialStart, QDateTime initialEnd, QDateTime now, QObject* parent)
    : QObject(parent), _initialStart(std::move(initialStart)), _initialEnd(std::move(initialEnd)), _now(std::move(now))
{
    build();
}

// Serves both the constructor and reset(), so a reset sheet starts exactly like a newly opened
// one.
void DateSelDialogController::build()
{
    _pickedStart = _shownStart = _initialStart;
    _pickedEnd = _shownEnd = _initialEnd;
    // The old state is kept until the change signals are out, so that bindings have moved to the
    // new one before it is deleted.
    DatePickerState* old = _state;
    // The wheels reach back 180 days (to the second) from now and no further than now.
    _state = new DatePickerState(_now, _now.addSecs(-180LL * 24 * 3600), _now, _initialStart, _initialEnd, this);
    // A refusal signalled during the state's construction would reach nobody, since the
    // connections are made only below; it is asked for directly instead.
    if (const std::optional<QString> refused = _state->openingRefusal())
        CommonSnackBar::showError(*refused);
    connect(_state, &DatePickerState::rangeChanged, this, [this](const QDateTime& start, const QDateTime& end) {
        _pickedStart = start;
        _pickedEnd = end;
    });
    connect(_state, &DatePickerState::rangeRefused, this, [](const QString& message) { CommonSnackBar::showError(message); });
    Q_EMIT pickerStateChanged();
    Q_EMIT shownStartChanged();
    Q_EMIT shownEndChanged();
    if (old)
        old->deleteLater();
}

void DateSelDialogController::reset()
{
    // _now is not read again, so the wheels keep the reach they had at opening.
    build();
}

bool DateSelDialogController::confirm()
{
    // Checks the last range the picker reported, not what was shown at the start. Both refusals
    // return before the callback, so the opener only ever receives a range that passed.
    switch (ai_income::checkRange(_pickedStart, _pickedEnd)) {
    case ai_income::RangeCheck::inverted:
        CommonSnackBar::showError(LtRuntime::textByKey(kInvertedKey));
        return false;
    case ai_income::RangeCheck::tooShort:
        CommonSnackBar::showError(LtRuntime::textByKey(kTooShortKey));
        return false;
    case ai_income::RangeCheck::ok:
        break;
    }
    if (_onRangeConfirmed)
        _onRangeConfirmed(_pickedStart, _pickedEnd);
    return true;
}

void DateSelDialog::show(const QDateTime& start, const QDateTime& end, DateSelDialogController::Confirmed onRangeConfirmed)
{
    // The sheet owns its controller: a new one per opening, from the opener's current period.
    auto* ctrl = new DateSelDialogController(start, end, Clock::instance().now().toLocalTime(), QCoreApplication::instance());
    ctrl->setOnRangeConfirmed(std::move(onRangeConfirmed));
    // The pointer is a parameter and not a capture, because the lambda object is gone after this
    // statement while the coroutine frame, which holds the parameters, lives on. QPointer turns
    // null if the application object deletes the controller, its child, during the wait; hence the
    // test before deleteLater().
    AppErrorZone::run([](QPointer<DateSelDialogController> ctrl) -> QCoro::Task<> {
        RoutePage page;
        page.component = DateSelDialog::url;
        page.properties.insert(QStringLiteral("ctrl"), QVariant::fromValue<QObject*>(ctrl.data()));
        (void)co_await Navigation::await(QStringLiteral("DateSelDialog"), Router::instance().bottomSheet(page));
        if (ctrl)
            ctrl->deleteLater();
    }(ctrl));
}
