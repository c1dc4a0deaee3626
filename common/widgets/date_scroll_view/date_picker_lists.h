#pragma once
// What each wheel of the scroll date picker offers for a selected day between a minimum and a
// maximum (only calendar years, months and days count).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace DatePickerLists {

enum class DatePickerViewType { year, month, day };
/// "DatePickerViewType.year".
QString toString(DatePickerViewType type);

int daysInMonth(int year, int month);
QList<int> years(const QDate& min, const QDate& max);
QList<int> months(const QDate& selected, const QDate& min, const QDate& max);
QList<int> days(const QDate& selected, const QDate& min, const QDate& max);
/// The value's position in the list; 0 when it is not there.
int indexOf(const QList<int>& list, int value);

/// Month labels January to December for a language code ("en", "fr", ...); "01".."12" for any
/// other language, Chinese included.
namespace LocaleExtension {
QStringList months(const QString& languageCode);
} // namespace LocaleExtension

} // namespace DatePickerLists
