#pragma once
// The notice for tokens whose supply is rebased daily ("auscm", "xfr"): which notices a symbol
// switch shows, and the opener. "Do Not Show Again Today" keeps the notice away until the device
// clock reaches another day.
#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>

namespace coin_tips {
/// The keys with their own notice, in the order they are checked.
const QStringList& keys();
/// The stored "not today" flag and its date of a key, through the spot trade preferences.
bool todayNotShow(const QString& key);
void setTodayNotShow(const QString& key, bool on);
QString showTime(const QString& key);
void setShowTime(const QString& key, const QString& date);
/// The notices a switch to symbol shows, in order. A flag stored on another day than today is
/// cleared (and its notice shown); one stored today hides it.
QStringList keysToShow(const QString& symbol, const QDate& today);
/// Today on the app's clock, as the stored dates are written ("yyyy-MM-dd").
QDate today();
} // namespace coin_tips

/// Opens the notice for a key as a centred dialog that a tap outside does not close.
QCoro::Task<> showCoinTips(QString key);
/// Opens the notice for a key without waiting for it.
void showTips(const QString& key);
/// Checks the symbol and opens each notice due.
void showTipPopup(const QString& symbol);
