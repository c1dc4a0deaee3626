#include "common/utils/date_picker_utils.h"

#include "common/utils/scoped_time_zone_test.h"

#include <gtest/gtest.h>

TEST(DatePickerUtilsTest, Tokens)
{
    ScopedTimeZone zone("UTC");
    const QDateTime newYear(QDate(2024, 1, 1), QTime(0, 15, 7, 89), Qt::LocalTime); // a Monday
    const QDateTime noon(QDate(2024, 3, 14), QTime(12, 0, 0), Qt::LocalTime);      // a Thursday
    const std::tuple<QDateTime, const char*, const char*> cases[] = {
        {newYear, "yyyy", "2024"}, {newYear, "yy", "24"},     {newYear, "mm", "01"},    {newYear, "m", "1"},
        {newYear, "MM", "January"}, {newYear, "M", "Jan"},    {newYear, "dd", "01"},    {newYear, "d", "1"},
        {newYear, "w", "1"},       {newYear, "W", "1"},       {newYear, "WW", "01"},    {newYear, "DD", "Monday"},
        {newYear, "D", "Mon"},     {newYear, "HH", "00"},     {newYear, "H", "0"},      {newYear, "hh", "12"},
        {newYear, "h", "12"},      {newYear, "am", "AM"},     {newYear, "nn", "15"},    {newYear, "n", "15"},
        {newYear, "ss", "07"},     {newYear, "s", "7"},       {newYear, "SSS", "089"},  {newYear, "S", "7"},
        {newYear, "uuu", "00"},    {newYear, "u", "0"},       {newYear, "T", "T"},      {newYear, " - ", " - "},
        {noon, "am", "PM"},        {noon, "hh", "12"},        {noon, "D", "Thur"},      {noon, "DD", "Thursday"},
        {noon, "w", "3"},          {noon, "W", "11"},         {noon, "MM", "March"},    {noon, "z", "Z"},
        {QDateTime(QDate(987, 5, 6), QTime(13, 0), Qt::LocalTime), "yyyy", "0987"},
        {QDateTime(QDate(2024, 5, 6), QTime(13, 0), Qt::LocalTime), "h", "1"},
    };
    for (const auto& [t, token, expected] : cases)
        EXPECT_EQ(DatePickerUtils::dateFormat(t, {QString::fromUtf8(token)}), expected) << token;

    EXPECT_EQ(DatePickerUtils::dateFormat(noon, {"yyyy", "-", "mm", "-", "dd", " ", "HH", ":", "nn"}),
              "2024-03-14 12:00");
    EXPECT_EQ(DatePickerUtils::dateFormat(QDateTime(), {"yyyy", "MM"}), "");
}

TEST(DatePickerUtilsTest, Zones)
{
    const QDateTime utc(QDate(2024, 3, 14), QTime(12, 0), Qt::UTC);
    {
        ScopedTimeZone zone("Asia/Kolkata");
        EXPECT_EQ(DatePickerUtils::dateFormat(utc, {"z", " ", "Z"}), "Z UTC");
        EXPECT_EQ(DatePickerUtils::dateFormat(utc.toLocalTime(), {"z", " ", "Z", " ", "HH", ":", "nn"}), "+0530 IST 17:30");
    }
    {
        ScopedTimeZone zone("America/Sao_Paulo");
        EXPECT_EQ(DatePickerUtils::dateFormat(utc.toLocalTime(), {"z"}), "-0300");
    }
}
