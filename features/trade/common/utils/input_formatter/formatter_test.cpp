/*
 * Checks the formatter through its public calls: which characters survive, where the caret lands,
 * and how validate rewrites its arguments in place. The first two tests are tables, so a new case
 * is a new row, and a failed row prints its input.
 */
#include "features/trade/common/utils/input_formatter/formatter.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    std::optional<int> decimals;
    std::optional<QString> maxValue;
    const char* in;
    const char* out;
};

TEST(NumberTextInputFormatter, KeepsOnlyWhatFits)
{
    const std::nullopt_t none = std::nullopt;
    const QString m999 = QStringLiteral("999"), m1 = QStringLiteral("1"), m99999 = QStringLiteral("999.99");
    // "1000" under 999 loses its fourth digit to the length limit, while "5" under 1 is dropped
    // for its value and a 0 takes its place. A maximum of "0.5" has no non-zero integer part, so
    // "123" passes whole.
    const FormatCase cases[] = {
        {none, none, "0.5", "0.5"},    {none, none, ".5", "0.5"},      {none, none, ".", "0."},
        {none, none, "007", "7"},      {none, none, "000", "0"},       {none, none, "00.5", "0.5"},
        {none, none, "0a.5", "0.5"},   {none, none, "1.2.3", "1.23"},  {none, none, "1,234.5", "1234.5"},
        {none, none, "-12", "12"},     {none, none, "1e5", "15"},      {none, none, "1 2", "12"},
        {none, none, "abc", ""},       {2, none, "123.456", "123.45"}, {2, none, "0012.30", "12.30"},
        {0, none, "12.5", "125"},      {0, none, "1.", "1"},           {0, none, ".5", "5"},
        {0, m999, "998", "998"},       {0, m999, "1000", "100"},       {none, m1, "1.5", "1.5"},
        {none, m1, "15", "1"},         {none, m1, "10", "1"},          {none, m1, "5", "0"},
        {none, m1, "2", "0"},          {2, m99999, "999.999", "999.99"},
        {none, QStringLiteral("0.5"), "123", "123"},
    };
    for (const auto& c : cases) {
        NumberTextInputFormatter f(c.decimals, c.maxValue);
        const auto out = f.formatEditUpdate({}, TextEditingValue::atEnd(QString::fromUtf8(c.in)));
        EXPECT_EQ(out.text, QString::fromUtf8(c.out)) << c.in << " max " << c.maxValue.value_or("-").toStdString();
    }
}

TEST(NumberTextInputFormatter, CaretStaysWhereTheUserExpects)
{
    NumberTextInputFormatter any(std::nullopt, std::nullopt);
    NumberTextInputFormatter two(2, std::nullopt);
    // Caret offsets before and after the edit: in "12a3" the removed letter lies before the caret,
    // so 3 becomes 2; in ".5" the added 0 moves it from 1 to 2.
    struct C
    {
        NumberTextInputFormatter* f;
        const char* in;
        int caret;
        const char* out;
        int expected;
    } cases[] = {
        {&any, "12a3", 3, "123", 2},
        {&any, ".5", 1, "0.5", 2},
        {&any, "0.5", 1, "0.5", 1},
        {&two, "12.345", 6, "12.34", 5},
    };
    for (const auto& c : cases) {
        const auto out = c.f->formatEditUpdate({}, TextEditingValue{QString::fromUtf8(c.in), c.caret, c.caret});
        EXPECT_EQ(out.text, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(out.selectionBase, c.expected) << c.in;
        EXPECT_EQ(out.selectionExtent, c.expected) << c.in;
    }
}

TEST(NumberTextInputFormatter, AsAFieldValidatorItRewritesTheText)
{
    NumberTextInputFormatter f;
    f.setDecimalDigits(2);
    QString text = QStringLiteral("-1,234.567");
    int pos = int(text.size());
    EXPECT_EQ(f.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, QStringLiteral("1234.56"));
    // The minus, the comma and the last decimal go, so the caret at 10 moves back to 7.
    EXPECT_EQ(pos, 7);
    QString empty;
    int zero = 0;
    // An empty field must stay empty and not turn into "0".
    EXPECT_EQ(f.validate(empty, zero), QValidator::Acceptable);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
