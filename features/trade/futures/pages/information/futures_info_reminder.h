#pragma once
// The explanation the contract information screens show when a figure's title is tapped.
#include <QCoro/QCoroTask>
#include <QString>

namespace futures_infors {
/// A one-button dialog titled "hint"; it completes once closed, at once when it cannot open (logged
/// and reported as a route that did not open).
QCoro::Task<> showReminder(QString text);
} // namespace futures_infors
