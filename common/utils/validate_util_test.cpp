#include "common/utils/validate_util.h"

#include "common/utils/password_text_input_formatter.h"
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"

#include <gtest/gtest.h>

namespace {

template<class Fn>
void expectTable(const char* what, Fn fn, std::initializer_list<std::pair<QString, bool>> cases)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fn(text), expected) << what << ": \"" << text.toStdString() << '"';
}

template<class Fn>
void expectTexts(const char* what, Fn fn, std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fn(text), expected) << what << ": \"" << text.toStdString() << '"';
}

} // namespace

TEST(ValidateUtilTest, Passwords)
{
    expectTable("password", &ValidateUtil::isValidPassword,
                {
                    {"Abcdefg1", true},
                    {"Abcdef1", false},
                    {"abcdefg1", false},
                    {"ABCDEFG1", false},
                    {"Abcdefgh", false},
                    {"Abcdef-1", false},
                    {"Abc def1", false},
                    {"Abcdef\\1", true},
                    {"Aa1!?@#$%^&*,._xyzw", true},
                    {"Abcdefghij1234567890", true},
                    {"Abcdefghij12345678901", false},
                    {"Abcdefg1\n", false},
                    {QString::fromUtf8("Ábcdefg1"), false},
                    {"", false},
                });
}

TEST(ValidateUtilTest, EmailsAndMobiles)
{
    const QString local64 = QString(64, QLatin1Char('a'));
    expectTable("email", &ValidateUtil::isValidEmail,
                {
                    {"a@b.co", true},
                    {"7@b.co", true},
                    {"_a@b.co", true},
                    {"__a@b.co", false},
                    {".a@b.co", false},
                    {"a@b.c", false},
                    {"first.last+tag@mail.example.org", true},
                    {local64 + "@b.co", true},
                    {local64 + "a@b.co", false},
                    {"_" + QString(63, QLatin1Char('a')) + "@b.co", true},
                    {"_" + local64 + "@b.co", false},
                    {"a@b.co\n", false},
                    {"a@@b.co", false},
                    {"a@b", false},
                });
    expectTable("mobile", &ValidateUtil::isValidMobile,
                {
                    {"", false},
                    {"123", false},
                    {"1234", true},
                    {"123456789012345", true},
                    {"1234567890123456", false},
                    {"+8613800000000", false},
                    {"138 0000", false},
                    {"1234\n", false},
                    {QString::fromUtf8("١٢٣٤"), false},
                });
    expectTable("payee email", &RegexUtils::matches,
                {
                    {"john.smith@x.com", true},
                    {"a-b+c@x-y.co.uk", true},
                    {"john..smith@x.com", false},
                    {"john@localhost", false},
                    {"", false},
                    {" john@x.com", false},
                });
}

TEST(ValidateUtilTest, Masking)
{
    expectTexts("phone", &ValidateUtil::hidePhoneNumber,
                {
                    {"", "***"},
                    {"1234", "***1234"},
                    {"1234567", "123***"},
                    {"12345678", "123***5678"},
                    {"12345678901", "123***8901"},
                    {"+4412345678901", "+441***8901"},
                    {"abcdefgh", "abcdefgh"},
                });
    expectTexts("email", &ValidateUtil::hideEmail,
                {
                    {"abcdef@x.io", "ab***@x.io"},
                    {"ab@x.io", "ab***@x.io"},
                    {"a@x.io", "a@x.io"},
                    {"aa1@x.io, bb2@y.io", "aa***@x.io, bb***@y.io"},
                    {"no address", "no address"},
                });
    expectTexts("user name", &ValidateUtil::hideUserName,
                {
                    {"13800001234", "138***1234"},
                    {"abcdef@x.io", "ab***@x.io"},
                    {"john", "john"},
                });
    expectTexts("card", &ValidateUtil::hideravuCardNumber,
                {
                    {"1234567890123456", "1234 **** **** 3456"},
                    {"123456789", "1234 * 6789"},
                    {"1234567890123", "1234 **** * 0123"},
                    {"12345678", "12345678"},
                    {"1234-5678-9012-3456", "1234-5678-9012-3456"},
                    {"1234567890123456\n", "1234567890123456\n"},
                });
    expectTexts("card format", &ValidateUtil::cardNumberFormat,
                {
                    {"1234567890123456", "1234 56789012 3456"},
                    {"123456789", "1234 5 6789"},
                    {"12345678", "12345678"},
                    {"1234 5678 9012", "1234 5678 9012"},
                });
}

TEST(ValidateUtilTest, PasswordInputFilter)
{
    const auto formatter = ValidateUtil::getPasswordFormatter();
    ASSERT_TRUE(formatter);
    expectTable("password filter", &PasswordTextInputFormatter::isAllowed,
                {
                    {"", true},
                    {"aZ9!@#$%^&*()_+-=[]{};:,./<>?|~`", true},
                    {"ab c", false},
                    {"ab'c", false},
                    {"ab\"c", false},
                    {"ab\\c", false},
                    {QString::fromUtf8("密码"), false},
                    {"abc\n", false},
                });

    // A refused edit leaves text and selection as they were.
    const TextEditingValue before{"ab", 1, 2};
    EXPECT_EQ(formatter->formatEditUpdate(before, {"ab ", 3, 3}), before);
    EXPECT_EQ(formatter->formatEditUpdate(before, {"ab[", 3, 3}), (TextEditingValue{"ab[", 3, 3}));

    QString input = QStringLiteral("pass word");
    int pos = 5;
    EXPECT_EQ(formatter->validate(input, pos), QValidator::Invalid);
    input = QStringLiteral("pass~word");
    EXPECT_EQ(formatter->validate(input, pos), QValidator::Acceptable);
}

TEST(ValidateUtilTest, PasswordFieldRefusesUnsupportedCharacters)
{
    QmlFiles files;
    ASSERT_TRUE(files.isValid());
    const QUrl url = files.write(QStringLiteral("PasswordField.qml"), R"(import QtQuick
import QtQuick.Controls
import App
TextField {
    objectName: "passwordField"
    width: 300; height: 60
    echoMode: TextInput.Password
    validator: PasswordTextInputFormatter {}
})");

    PageHarness page;
    ASSERT_NE(page.load(url, {}, PageLoadOptions{QSize(300, 60), false}), nullptr);
    page.typeText("passwordField", "Ab 1'\\[~");
    EXPECT_EQ(page.text("passwordField"), "Ab1[~");
}
