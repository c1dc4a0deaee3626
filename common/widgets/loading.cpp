/*
 * Keeps the app-wide loading overlay in one process-long state object, which the Loading functions
 * log to and forward to. A show stores mask and status and puts the overlay in the host's layer; a
 * dismiss hides it at once but leaves the entry there until a timer fires. Changes reach QML
 * through the changed signal.
 */
#include "common/widgets/loading.h"

#include "common/base/qml_singleton.h"
#include "common/log/logger.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"

#include <QUrl>

namespace {

const QUrl kOverlayComponent(QStringLiteral("qrc:/App/common/widgets/LoadingOverlay.qml"));

QString currentRoute()
{
    return Router::instance().currentRoute();
}

} // namespace

LoadingState& LoadingState::instance()
{
    static LoadingState* state = new LoadingState(); // lives as long as the process
    return *state;
}

LoadingState* LoadingState::create(QQmlEngine*, QJSEngine*)
{
    return sharedWithQml(instance());
}

QString LoadingState::maskTypeName() const
{
    // Without a mask the name is empty, which QML can tell apart from "none".
    if (!_mask)
        return {};
    switch (*_mask) {
    case LoadingMaskType::none: return QStringLiteral("none");
    case LoadingMaskType::clear: return QStringLiteral("clear");
    case LoadingMaskType::black: return QStringLiteral("black");
    }
    return {};
}

QColor LoadingState::maskColor() const
{
    // An absent mask type takes the configured default: an invisible mask that blocks touches.
    return _mask == LoadingMaskType::black ? QColor::fromRgba(0x80000000) : QColor(Qt::transparent);
}

void LoadingState::configure()
{
    _configured = true;
    _indicatorSize = 42;
    _boxRadius = 10;
    Q_EMIT changed();
}

void LoadingState::show(std::optional<LoadingMaskType> mask, const QString& status)
{
    ++_shows;
    _visible = true;
    _mask = mask;
    _status = status;
    // A show during the closing fade must stop the pending removal. With a dismiss at 0 ms and a
    // show at 150 ms, the timer would otherwise take the visible overlay away at 200 ms.
    _removal.cancel();
    // An entry still in the layer is reused, so repeated shows don't stack overlays.
    if (_entryId == 0 || !OverlayHost::instance().contains(_entryId))
        _entryId = OverlayHost::instance().show(kOverlayComponent);
    Q_EMIT changed();
}

void LoadingState::dismiss()
{
    // Counted even when nothing is showing.
    ++_dismisses;
    if (!_visible)
        return;
    _visible = false;
    Q_EMIT changed();
    _removal = Timer::singleShot(closingMs, [this]() {
        if (_entryId != 0)
            OverlayHost::instance().dismiss(_entryId);
        _entryId = 0;
    });
}

void LoadingState::resetForTest()
{
    // The look set by configure stays as it is.
    _removal.cancel();
    if (_entryId != 0)
        OverlayHost::instance().dismiss(_entryId);
    _entryId = 0;
    _visible = false;
    _mask.reset();
    _status.clear();
    _shows = 0;
    _dismisses = 0;
    Q_EMIT changed();
}

void Loading::config()
{
    LoadingState::instance().configure();
}

void Loading::show(std::optional<LoadingMaskType> maskType, const QString& status)
{
    logger.d(QStringLiteral("Loading.show [") + currentRoute() + QLatin1Char(']'));
    LoadingState::instance().show(maskType, status);
}

void Loading::dismiss()
{
    logger.d(QStringLiteral("Loading.dismiss [") + currentRoute() + QLatin1Char(']'));
    LoadingState::instance().dismiss();
}
