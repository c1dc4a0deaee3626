/*
 * Checks the text helpers with small literal cases: positional filling, fallbacks, break points
 * between characters, percent values and the joining of words. Where two helpers do the same job,
 * both get the same input and must agree.
 */
#include "common/extensions/string_ext.h"
#include "l10n/default_string_extension.h"
#include "l10n/lt_text.h"

#include <gtest/gtest.h>

TEST(StringExtensionTest, PositionalFormat)
{
    const QString tpl = QStringLiteral("%1$s of %2$s, %1$s again");
    EXPECT_EQ(DefaultStringExtension::format(tpl, {"3", "10"}), "3 of 10, 3 again");
    EXPECT_EQ(StringExt::format(tpl, {"3", "10"}), "3 of 10, 3 again");
    // One argument: the second placeholder stays.
    EXPECT_EQ(StringExt::format(tpl, {"3"}), "3 of %2$s, 3 again");
    // A filled-in argument holding a later placeholder is filled by the later step.
    EXPECT_EQ(DefaultStringExtension::format("%1$s", {"<%2$s>", "x"}), "<x>");
    // "%1$s" does not match inside "%10$s", because a 0 follows the 1 there. With one argument,
    // number 10 is never filled.
    EXPECT_EQ(DefaultStringExtension::format("%10$s %1$s", {"a"}), "%10$s a");
    EXPECT_EQ(DefaultStringExtension::format(QString(), {"a"}), "");
    EXPECT_EQ(StringExt::format(QString(), {"a"}), "");
}

TEST(StringExtensionTest, Fallbacks)
{
    EXPECT_EQ(DefaultStringExtension::ifNullOrEmpty(QString(), "x"), "x");
    EXPECT_EQ(DefaultStringExtension::ifNullOrEmpty("", "x"), "x");
    EXPECT_EQ(DefaultStringExtension::ifNullOrEmpty("a", "x"), "a");
    EXPECT_EQ(StringNullExtension::ifNullOrEmpty(QString()), "--");
    EXPECT_EQ(StringNullExtension::ifNullOrEmpty(""), "--");
    // A lone blank counts as text, so it is not replaced by dashes.
    EXPECT_EQ(StringNullExtension::ifNullOrEmpty(" "), " ");
    EXPECT_EQ(StringNullExtension::ifNull(std::nullopt), "--");
    // A present empty text is kept: only ifNullOrEmpty() dashes it.
    EXPECT_EQ(StringNullExtension::ifNull(std::optional<QString>(QString())), "");
}

TEST(StringExtensionTest, FixAutoLines)
{
    // The zero-width space is invisible but lets a line break at that point.
    const QChar zw(0x200B);
    EXPECT_EQ(StringExt::fixAutoLines(""), "");
    // The mark goes between characters only, with none after the last.
    EXPECT_EQ(StringExt::fixAutoLines("ab"), QString("a") + zw + "b");
    // A flag and an accented letter written with a combining mark each stay whole.
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5");
    const QString accented = QString::fromUtf8("e\xCC\x81");
    // Five code points form three visible characters, so exactly two marks are expected.
    EXPECT_EQ(StringExt::fixAutoLines(flag + accented + "x"), flag + zw + accented + zw + "x");
}

TEST(StringExtensionTest, PercentValue)
{
    // Values are multiplied by 100, rounded to two decimals and grouped: 0.123456 gives 12.3456
    // and then 12.35. -0.00004 gives -0.004, which rounds to zero and must lose its minus sign.
    const std::pair<const char*, const char*> cases[] = {
        {"0.1234", "12.34"}, {"0.5", "50.00"}, {"1234.5", "123,450.00"}, {"0.123456", "12.35"},
        {"-0.00004", "0.00"}, {"-0.5", "-50.00"}, {"0", "0.00"}, {"1e-2", "1.00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringExt::getPercentValue(text), expected) << text;
    EXPECT_THROW(StringExt::getPercentValue("abc"), std::invalid_argument);
    // Grouping commas appear in results but are refused in input.
    EXPECT_THROW(StringExt::getPercentValue("1,000"), std::invalid_argument);
    EXPECT_THROW(StringExt::getPercentValue(QString()), std::invalid_argument);
}

TEST(StringExtensionTest, WordsOfALineKeepOneBlankBetweenThem)
{
    // An empty part adds no second blank, a part that brings its own blank gets no other, and none
    // is put next to a Chinese character.
    const struct {
        QStringList parts;
        QString line;
    } cases[] = {
        {{"About", "Morventa"}, "About Morventa"},
        {{"Will", "USDT", "Deposit to", "Morventa"}, "Will USDT Deposit to Morventa"},
        {{"Remaining", "", "30", "Days"}, "Remaining 30 Days"},
        {{"up to ", "75%~90%", " Rebate Ratio"}, "up to 75%~90% Rebate Ratio"},
        {{"415", QString::fromUtf8("回")}, QString::fromUtf8("415回")},
        {{QString::fromUtf8("关于"), "Morventa"}, QString::fromUtf8("关于Morventa")},
        {{"", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ltWords(c.parts), c.line) << c.parts.join('|').toStdString();
}
