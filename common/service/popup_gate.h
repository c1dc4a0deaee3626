#pragma once
// Pop-ups (promotions, back-end announcements) never cover the outcome of a money flow: while the
// result page of a withdrawal, transfer, deposit, purchase or conversion, or the fund records and a
// record's detail that its "Details" opens, is the top page, a pop-up waits, and opens once the
// user has left them.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace PopupGate {

/// The result pages that hold pop-ups back.
const QStringList& resultRoutes();
/// Whether such a page is the top page of the navigator (a dialog over it still counts).
bool held();
/// Completes at once when nothing holds pop-ups back, otherwise once the result page has closed.
QCoro::Task<> waitUntilClear();

} // namespace PopupGate
