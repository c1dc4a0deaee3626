#include "common/utils/date_util.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/scoped_time_zone_test.h"
#include "l10n/intl/intl.h"
#include "tests/support/virtual_time.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

qint64 localMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime).toMSecsSinceEpoch();
}

QString localText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace

TEST(DateRangeTest, PresetsFromTheAppClock)
{
    ScopedTimeZone zone("Europe/Berlin");
    ScopedVirtualClock time(QDateTime(QDate(2024, 3, 10), QTime(15, 0), Qt::LocalTime));

    struct Case
    {
        const char* name;
        DateRange (*preset)();
        const char* start;
    };
    const Case cases[] = {
        {"lastSevenDays", &lastSevenDays, "2024-03-03 00:00:00.000"},
        {"lastThirtyDays", &lastThirtyDays, "2024-02-09 00:00:00.000"},
        {"last60Days", &last60Days, "2024-01-10 00:00:00.000"},
        {"lastNinetyDays", &lastNinetyDays, "2023-12-11 00:00:00.000"},
        {"last180Days", &last180Days, "2023-09-12 00:00:00.000"},
        {"last360Days", &last360Days, "2023-03-16 00:00:00.000"},
    };
    for (const Case& c : cases) {
        const DateRange range = c.preset();
        EXPECT_EQ(localText(range.startTime), c.start) << c.name;
        EXPECT_EQ(localText(range.endTime), "2024-03-10 23:59:59.999") << c.name;
    }
    EXPECT_EQ(yesterday(), (DateRange{localMs(2024, 3, 9), localMs(2024, 3, 9, 23, 59, 59, 999)}));

    time.clock().setNow(QDateTime(QDate(2024, 3, 1), QTime(0, 30), Qt::LocalTime));
    EXPECT_EQ(yesterday(), (DateRange{localMs(2024, 2, 29), localMs(2024, 2, 29, 23, 59, 59, 999)}));
}

TEST(DateRangeTest, DayBoundsAcrossClockChanges)
{
    {
        ScopedTimeZone zone("Europe/Berlin");
        // 31 March 2024 has 23 hours and 27 October 25: every range still ends with the day it names.
        const QDateTime springEve(QDate(2024, 3, 30), QTime(23, 30), Qt::LocalTime);
        EXPECT_EQ(localText(DateTimeExt::dayStartTimestamp(springEve)), "2024-03-30 00:00:00.000");
        EXPECT_EQ(localText(DateTimeExt::dayEndTimestamp(springEve)), "2024-03-30 23:59:59.999");
        const QDateTime shortDay(QDate(2024, 3, 31), QTime(12, 0), Qt::LocalTime);
        EXPECT_EQ(DateTimeExt::dayEndTimestamp(shortDay) - DateTimeExt::dayStartTimestamp(shortDay), 23 * 3600000 - 1);
        const QDateTime longDay(QDate(2024, 10, 27), QTime(0, 30), Qt::LocalTime);
        EXPECT_EQ(DateTimeExt::dayEndTimestamp(longDay) - DateTimeExt::dayStartTimestamp(longDay), 25 * 3600000 - 1);

        const QDateTime longDayLate(QDate(2024, 10, 27), QTime(23, 30), Qt::LocalTime);
        EXPECT_EQ(yesterday(longDayLate), (DateRange{localMs(2024, 10, 26), localMs(2024, 10, 26, 23, 59, 59, 999)}));
        const DateRange week = lastSevenDays(QDateTime(QDate(2024, 4, 2), QTime(0, 30), Qt::LocalTime));
        EXPECT_EQ(localText(week.startTime), "2024-03-26 00:00:00.000");
        EXPECT_EQ(localText(week.endTime), "2024-04-02 23:59:59.999");
    }
    {
        // Santiago skips midnight on 8 September 2024: the day starts at 01:00 (-03).
        ScopedTimeZone zone("America/Santiago");
        const QDateTime t(QDate(2024, 9, 8), QTime(12, 0), Qt::LocalTime);
        EXPECT_EQ(DateTimeExt::dayStartTimestamp(t),
                  QDateTime(QDate(2024, 9, 8), QTime(4, 0), Qt::UTC).toMSecsSinceEpoch());
    }
    {
        // A UTC time is read on its UTC date, then local midnight of that date is taken.
        ScopedTimeZone zone("Asia/Kolkata");
        const QDateTime utc(QDate(2024, 3, 10), QTime(23, 30), Qt::UTC); // already 11 March in Kolkata
        EXPECT_EQ(localText(DateTimeExt::dayStartTimestamp(utc)), "2024-03-10 00:00:00.000");
        EXPECT_EQ(localText(DateTimeExt::dayStartTimestamp(utc.toLocalTime())), "2024-03-11 00:00:00.000");
        // Before the epoch.
        EXPECT_EQ(DateTimeExt::dayStartTimestamp(QDateTime(QDate(1969, 12, 31), QTime(20, 0), Qt::UTC)),
                  QDateTime(QDate(1969, 12, 30), QTime(18, 30), Qt::UTC).toMSecsSinceEpoch());
    }
}

TEST(DateRangeTest, ValueSemantics)
{
    const DateRange a{1, 2};
    EXPECT_EQ(a.copyWith(), a);
    EXPECT_EQ(a.copyWith(5), (DateRange{5, 2}));
    EXPECT_NE(a, (DateRange{2, 1}));
    const QSet<DateRange> set{a, DateRange{1, 2}, DateRange{3, 4}};
    EXPECT_EQ(set.size(), 2);
}

TEST(DateFormatTest, SharedPatterns)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 45), Qt::UTC);
    const std::pair<const DateFormat*, const char*> cases[] = {
        {&dateTimeFormat, "2024/03/05 07:08:09"}, {&dateFormat, "2024/03/05"},
        {&mdhmFormat, "03/05 07:08"},            {&dateFormatWithoutXYear, "03-05"},
        {&dateFormatWithoutYear, "03/05"},        {&timeFormat, "07:08"},
        {&dateFormatEnMonthDay, "Mar 5"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(format->format(t), expected) << format->pattern().toStdString();
    EXPECT_EQ(formateDateTimeToString(t), "2024-03-05");
    EXPECT_EQ(dateTimeFormat.format(QDateTime()), "");
}

TEST(DateFormatTest, PatternLetters)
{
    const QDateTime afternoon(QDate(2024, 3, 3), QTime(15, 5, 9, 7), Qt::UTC);
    const QDateTime midnight(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC);
    const std::tuple<QDateTime, const char*, const char*> cases[] = {
        {afternoon, "EEE, d MMM yyyy h:mm a", "Sun, 3 Mar 2024 3:05 PM"},
        {afternoon, "EEEE d MMMM yy", "Sunday 3 March 24"},
        {afternoon, "HH:mm:ss.SSS S SS", "15:05:09.007 0 00"},
        {afternoon, "y D Q K k", "2024 63 1 3 15"},
        {midnight, "h K k H D QQQ", "12 0 24 0 366 Q4"},
        {afternoon, "'at' HH 'o''clock' ''", "at 15 o'clock '"},
        {afternoon, "HH'h' T-x Z", "15h T-x +0000"},
        {afternoon, "'unterminated", "unterminated"},
    };
    for (const auto& [t, pattern, expected] : cases)
        EXPECT_EQ(DateFormat(QString::fromUtf8(pattern), QStringLiteral("en_US")).format(t), expected) << pattern;
}

TEST(DateFormatTest, FollowsTheAppLanguage)
{
    const QString previous = Intl::defaultLocale();
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8), Qt::UTC);
    Intl::setDefaultLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(DateFormat(QStringLiteral("d MMMM")).format(t), QString::fromUtf8("5 März"));
    // The English month-day pattern stays English.
    EXPECT_EQ(dateFormatEnMonthDay.format(t), "Mar 5");
    Intl::setDefaultLocale(QString());
    EXPECT_EQ(DateFormat(QStringLiteral("d MMMM")).format(t), "5 March");
    Intl::setDefaultLocale(previous);
}

TEST(DateFormatTest, EpochTexts)
{
    EXPECT_EQ(long2dateYmd(std::nullopt), "");
    {
        ScopedTimeZone zone("Asia/Kolkata");
        EXPECT_EQ(long2dateYmd(0), "1970-01-01");
        EXPECT_EQ(long2dateMd(0), "01-01");
        EXPECT_EQ(IntExtension::formatDate(0), "1970/01/01 05:30:00");
    }
    {
        ScopedTimeZone zone("America/Sao_Paulo");
        EXPECT_EQ(long2dateYmd(0), "1969-12-31");
        EXPECT_EQ(long2dateMd(localMs(2024, 7, 9, 23, 59)), "07-09");
        EXPECT_EQ(IntExtension::formatDate(localMs(2024, 7, 9, 23, 59, 1)), "2024/07/09 23:59:01");
    }
}

TEST(DateFormatTest, ZoneHoursReplaceTT)
{
    const std::tuple<const char*, const char*> cases[] = {
        {"Asia/Kolkata", "2024-03-10 20:30 UTC+05"},
        {"America/Sao_Paulo", "2024-03-10 12:00 UTC-03"},
        {"UTC", "2024-03-10 15:00 UTC+00"},
    };
    const QDateTime utc(QDate(2024, 3, 10), QTime(15, 0), Qt::UTC);
    for (const auto& [zoneName, expected] : cases) {
        ScopedTimeZone zone(zoneName);
        EXPECT_EQ(DateTimeExt::format(utc.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm 'UTC'TT")), expected)
            << zoneName;
    }
    ScopedTimeZone zone("Asia/Kolkata");
    EXPECT_EQ(DateTimeExt::format(utc, QStringLiteral("HH:mm TT|TT")), "15:00 +00|+00");
}
