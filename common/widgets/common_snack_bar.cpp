/*
 * Takes a toast from a call to its removal from the overlay. The CommonSnackBar functions record
 * each call and then post it; post() filters the text and hands the message to the debouncer,
 * which later runs present(). From there one timer, _phaseTimer, carries the toast through
 * entering, shown and exiting to finish(), while a tap on the icon jumps straight to the exit.
 * _entryId is non-zero just while an overlay entry is held, and _serial tells one toast from the
 * next.
 */
#include "common/widgets/common_snack_bar.h"

#include "common/base/qml_singleton.h"
#include "common/log/logger.h"
#include "common/theme/screen_util.h"
#include "common/widgets/tag_debouncer.h"
#include "l10n/lt.h"
#include "platform/router/overlay_host.h"

#include <QUrl>
#include <QVariantMap>

namespace {

const QUrl kToastComponent(QStringLiteral("qrc:/App/common/widgets/TopSnackBar.qml"));

// The texts no toast shows, tested in this order.
bool isDropped(const QString& text)
{
    const Lt& lt = Lt::of();
    if (text == lt.SYMBOL_001())
        return true;
    // This text is looked for anywhere in the message, so a longer sentence around it is dropped
    // too. The empty check matters because contains() is true for an empty string, which would
    // drop every toast.
    if (const QString unknown = lt.OTC_UNKNOWN_ERROR(); !unknown.isEmpty() && text.contains(unknown))
        return true;
    if (text == lt.unknown_error_msg() || text == QStringLiteral("connect timeout") || text == lt.ravu_network_unstable())
        return true;
    return text.isEmpty();
}

SnackBarKind kindOfIcon(const QString& icon)
{
    if (icon == CommonSnackBar::errorIcon)
        return SnackBarKind::error;
    if (icon == CommonSnackBar::warnIcon)
        return SnackBarKind::warn;
    if (icon == CommonSnackBar::successIcon)
        return SnackBarKind::success;
    // Any other path, the empty one included, counts as info.
    return SnackBarKind::info;
}

} // namespace

SnackBarState::SnackBarState()
{
    connect(&ScreenUtil::instance(), &ScreenUtil::changed, this, &SnackBarState::changed); // the side margins
}

SnackBarState& SnackBarState::instance()
{
    static SnackBarState* state = new SnackBarState(); // lives as long as the process
    return *state;
}

SnackBarState* SnackBarState::create(QQmlEngine*, QJSEngine*)
{
    return sharedWithQml(instance());
}

QString SnackBarState::kindName() const
{
    return kindText(_current.kind);
}

QString SnackBarState::kindText(SnackBarKind kind)
{
    switch (kind) {
    case SnackBarKind::error: return QStringLiteral("error");
    case SnackBarKind::success: return QStringLiteral("success");
    case SnackBarKind::warn: return QStringLiteral("warn");
    case SnackBarKind::info: return QStringLiteral("info");
    }
    return {};
}

QString SnackBarState::phaseName() const
{
    switch (_phase) {
    case Phase::hidden: return QStringLiteral("hidden");
    case Phase::entering: return QStringLiteral("entering");
    case Phase::shown: return QStringLiteral("shown");
    case Phase::exiting: return QStringLiteral("exiting");
    }
    return {};
}

double SnackBarState::sideMargin(double screenWidth)
{
    const ScreenUtil& s = ScreenUtil::instance();
    // With w units of one pixel, a screen 800 wide gives (800 - 300) / 2 = 250. At exactly 400
    // both branches give 50, so the margin does not jump there.
    return screenWidth > s.w(400) ? (screenWidth - s.w(300)) / 2 : s.w(50);
}

double SnackBarState::sideMargin() const
{
    return sideMargin(ScreenUtil::instance().screenWidth());
}

void SnackBarState::post(const SnackBarMessage& message)
{
    // A dropped text neither shows nor cancels the toast waiting in the debounce; a titled toast
    // says what its generic text is about.
    if (message.title.isEmpty() ? isDropped(message.text) : message.text.isEmpty())
        return;
    logger.d(QStringLiteral("CommonSnackBar.show [") + kindText(message.kind) + QLatin1Char(']'));
    // All kinds share one tag, so a warning posted 500 ms after an error replaces it and starts a
    // new 800 ms wait. The lambda keeps its own copy of the message.
    TagDebouncer::instance().debounce(QString::fromLatin1(debounceTag), debounceMs, [this, message]() { present(message); });
}

void SnackBarState::present(const SnackBarMessage& message)
{
    OverlayHost& overlay = OverlayHost::instance();
    if (_entryId != 0)
        overlay.dismiss(_entryId); // the old toast goes at once, without its exit
    _current = message;
    // Raised before the overlay entry is made, as the entry carries this number and hands it back
    // with a tap.
    ++_serial;
    _history.append(message);
    QVariantMap properties{{QStringLiteral("toastId"), _serial},
                           {QStringLiteral("message"), message.text},
                           {QStringLiteral("iconPath"), message.icon},
                           {QStringLiteral("title"), message.title}};
    if (message.background.isValid())
        properties.insert(QStringLiteral("backgroundColor"), message.background);
    _entryId = overlay.show(kToastComponent, properties);
    setPhase(Phase::entering);
    // Counted from the end of the entrance: a standard toast starts to leave 900 + 2500 = 3400 ms
    // after it is presented and is gone at 3700.
    const qint64 shownFor = message.shownMs > 0 ? message.shownMs : displayMs;
    _phaseTimer = Timer::singleShot(entranceMs, [this, shownFor]() {
        setPhase(Phase::shown);
        _phaseTimer = Timer::singleShot(shownFor, [this]() { startExit(); });
    });
    Q_EMIT shown(kindName(), message.text);
}

void SnackBarState::startExit()
{
    // A second tap during the exit would otherwise start the 300 ms again and keep the toast
    // longer.
    if (_phase == Phase::hidden || _phase == Phase::exiting)
        return;
    setPhase(Phase::exiting);
    _phaseTimer = Timer::singleShot(exitMs, [this]() { finish(); });
}

void SnackBarState::finish()
{
    // clear() may come here in any phase, so the pending step is stopped first. A toast still
    // waiting in the debounce is not touched and will appear.
    _phaseTimer.cancel();
    if (_entryId != 0)
        OverlayHost::instance().dismiss(_entryId);
    _entryId = 0;
    setPhase(Phase::hidden);
}

void SnackBarState::tapIcon(int toastId)
{
    // A tap that arrives after a newer toast took over carries the old number and is ignored.
    if (toastId == _serial)
        startExit();
}

void SnackBarState::clear()
{
    finish();
}

void SnackBarState::setPhase(Phase phase)
{
    _phase = phase;
    // Emitted even when the phase stays the same: a toast that replaces one still entering changes
    // the text, kind and icon but not the phase.
    Q_EMIT changed();
}

void SnackBarState::recordCall(const SnackBarMessage& message)
{
    _calls.append(message);
    // Blank texts and those showError() suppresses stay in _calls but do not count as an
    // explanation to the user.
    if (!message.text.trimmed().isEmpty() && !CommonSnackBar::isSuppressedError(message.text))
        ++_explained;
}

void SnackBarState::resetForTest()
{
    // A toast still in the debounce would otherwise show up in the next test.
    TagDebouncer::instance().cancel(QString::fromLatin1(debounceTag));
    _phaseTimer.cancel();
    if (_entryId != 0)
        OverlayHost::instance().dismiss(_entryId);
    _entryId = 0;
    _current = {};
    _phase = Phase::hidden;
    _calls.clear();
    _history.clear();
    Q_EMIT changed();
}

// ---- CommonSnackBar ---------------------------------------------------------------------------------

bool CommonSnackBar::isSuppressedError(const QString& text)
{
    const Lt& lt = Lt::of();
    // These must match the whole text, unlike isDropped(), which also finds one of them inside a
    // longer message.
    for (const QString& t : {lt.SYMBOL_001(), lt.OTC_UNKNOWN_ERROR(), lt.unknown_error_msg(), lt.ravu_network_unstable(),
                             lt.network_exception_tip()}) {
        if (text == t)
            return true;
    }
    return false;
}

void CommonSnackBar::showError(const QString& text)
{
    SnackBarState::instance().recordCall({SnackBarKind::error, text, errorIcon});
    // Checked after the call is recorded, so calls() holds suppressed errors too. This check is
    // what stops network_exception_tip(), which isDropped() does not test for.
    if (isSuppressedError(text))
        return;
    SnackBarState::instance().post({SnackBarKind::error, text, errorIcon});
}

void CommonSnackBar::showWarn(const QString& text)
{
    SnackBarState::instance().recordCall({SnackBarKind::warn, text, warnIcon});
    SnackBarState::instance().post({SnackBarKind::warn, text, warnIcon});
}

void CommonSnackBar::showSuccess(const QString& text)
{
    SnackBarState::instance().recordCall({SnackBarKind::success, text, successIcon});
    SnackBarState::instance().post({SnackBarKind::success, text, successIcon});
}

void CommonSnackBar::showInfo(const QString& text)
{
    SnackBarState::instance().recordCall({SnackBarKind::info, text, infoIcon});
    SnackBarState::instance().post({SnackBarKind::info, text, infoIcon});
}

void CommonSnackBar::showTopSnackBar(const QString& text, const QString& iconPath)
{
    const SnackBarMessage m{kindOfIcon(iconPath), text, iconPath};
    SnackBarState::instance().recordCall(m);
    SnackBarState::instance().post(m);
}

void CommonSnackBar::showTitledError(const QString& title, const QString& message)
{
    // The title makes post() accept a generic message; only an empty one is still dropped.
    SnackBarMessage m{SnackBarKind::error, message, QString()};
    m.title = title;
    m.background = QColor::fromRgba(0xFFEF454A);
    m.shownMs = 2000;
    SnackBarState::instance().recordCall(m);
    SnackBarState::instance().post(m);
}
