/*
 * Works out, from plain calendar dates, the values a year, month and day wheel can show, plus
 * month labels and row lookups. Nothing here keeps state apart from a constant label table, so
 * results depend on the arguments alone. The month list depends on the selected year and the day
 * list on the selected year and month, so a caller rebuilds both when the selection moves, while
 * the years change only with the limits.
 */
#include "common/widgets/date_scroll_view/date_picker_lists.h"

#include <QHash>

namespace DatePickerLists {

QString toString(DatePickerViewType type)
{
    switch (type) {
    case DatePickerViewType::year: return QStringLiteral("DatePickerViewType.year");
    case DatePickerViewType::month: return QStringLiteral("DatePickerViewType.month");
    case DatePickerViewType::day: return QStringLiteral("DatePickerViewType.day");
    }
    return {};
}

int daysInMonth(int year, int month)
{
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: {
        // Century years are leap years only when 400 divides them: 2000 gives 29 days, 1900 gives
        // 28.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default: return 31;
    }
}

// Both ends are included, and a from greater than to gives an empty list.
static QList<int> range(int from, int to)
{
    QList<int> out;
    for (int v = from; v <= to; ++v)
        out.append(v);
    return out;
}

QList<int> years(const QDate& min, const QDate& max)
{
    return range(min.year(), max.year());
}

QList<int> months(const QDate& s, const QDate& min, const QDate& max)
{
    const bool inMin = s.year() == min.year();
    const bool inMax = s.year() == max.year();
    // Tested first because either branch below would drop one of the limits: with a minimum and
    // maximum both in June 2026 the list is just 6, not 1 to 6.
    if (inMin && inMax)
        return range(min.month(), max.month());
    if (inMax)
        return range(1, max.month());
    if (inMin)
        return range(min.month(), 12);
    return range(1, 12);
}

QList<int> days(const QDate& s, const QDate& min, const QDate& max)
{
    const int length = daysInMonth(s.year(), s.month());
    // The month must match as well as the year, since a limit cuts days only in its own month:
    // with a minimum of 25 June 2025, June offers 25 to 30 and July 1 to 31.
    const bool inMin = s.year() == min.year() && s.month() == min.month();
    const bool inMax = s.year() == max.year() && s.month() == max.month();
    if (inMin && inMax)
        return range(min.day(), max.day());
    if (inMax)
        return range(1, max.day());
    if (inMin)
        return range(min.day(), length);
    return range(1, length);
}

int indexOf(const QList<int>& list, int value)
{
    const auto i = list.indexOf(value);
    // Row 0 stands in for a missing value, so callers can use the result as a row without testing
    // for -1.
    return i < 0 ? 0 : int(i);
}

namespace LocaleExtension {
QStringList months(const QString& languageCode)
{
    static const QHash<QString, QStringList> table = {
        {"en", {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"}},
        {"fr", {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre", "Décembre"}},
        {"de", {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"}},
        {"vi", {"Tháng 1", "Tháng 2", "Tháng 3", "Tháng 4", "Tháng 5", "Tháng 6", "Tháng 7", "Tháng 8", "Tháng 9", "Tháng 10", "Tháng 11", "Tháng 12"}},
        {"id", {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"}},
        {"it", {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"}},
        {"th", {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"}},
        {"es", {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"}},
        {"nl", {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "Oktober", "November", "December"}},
        {"ar", {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"}},
        {"pt", {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"}},
        {"tr", {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"}},
    };
    // Deprecated codes the platform still reports under their old names.
    QString code = languageCode.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    // The table is keyed by id, so the old code has to be mapped before the lookup. The region is
    // already cut off: in_ID arrives here as in.
    if (code == QLatin1String("in"))
        code = QStringLiteral("id");
    const auto it = table.constFind(code);
    if (it != table.cend())
        return *it;
    // Twelve entries, like each row of the table, so month m is at index m − 1 in either case;
    // March becomes 03.
    QStringList numbers;
    for (int m = 1; m <= 12; ++m)
        numbers.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    return numbers;
}
} // namespace LocaleExtension

} // namespace DatePickerLists
