#pragma once
// The futures account gate: asks the back end whether the user's account may trade and, when it
// may not, offers to open it. Rapid calls run once (the last within a second). A caller on a page
// gives an object of that page: the dialog and the futures tour then wait until the page is on
// screen, and never come once the page has gone.
#include "common/market/kline_market_type.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <functional>

class LifecycleWrapper;
class QObject;

inline const QString kFuturesValidIsOpenTag = QStringLiteral("Futures-validIsOpen");

void validIsOpenFutures(KlineMarketType marketType);
/// context: an item of the calling page, or an object owned by one (its QObject parents are followed).
void validIsOpenFutures(KlineMarketType marketType, QObject* context);
/// The opening dialog alone; completes once it has closed (and the opening, if asked, answered).
QCoro::Task<> showOpenFuturesAlert(KlineMarketType marketType);

/// The nearest page-visibility watcher above context (or a child of an item above it), if any.
LifecycleWrapper* futuresVisibilityOwner(QObject* context);
/// Whether the watcher's page is wholly on screen with the app in front.
bool futuresOwnerShown(const LifecycleWrapper* owner);
/// Runs fn once the owner's page is shown (at once when it is); never when the owner goes first.
void whenFuturesOwnerShown(LifecycleWrapper* owner, std::function<void()> fn);
