#pragma once
// What counts as an acceptable password, e-mail address and mobile number, and how account names
// and card numbers are masked for display. Lengths count UTF-16 code units.
#include <QString>
#include <memory>

class PasswordTextInputFormatter;

class ValidateUtil
{
public:
    /// 8 to 20 of: ASCII letters, digits and ! ? @ # $ % ^ & * , \ . _ with at least one digit, one
    /// upper-case and one lower-case letter.
    static bool isValidPassword(const QString& text);
    static bool isValidEmail(const QString& text);
    /// 4 to 15 digits, nothing else.
    static bool isValidMobile(const QString& text);
    static std::unique_ptr<PasswordTextInputFormatter> getPasswordFormatter();

    /// A mobile number masked as a phone number, else an e-mail address as an e-mail, else unchanged.
    static QString hideUserName(const QString& text);
    /// "abcdef@x.io" -> "ab***@x.io"; a one-character local part stays.
    static QString hideEmail(const QString& text);
    /// "1234" -> "***1234", "1234567" -> "123***", "12345678901" -> "123***8901".
    static QString hidePhoneNumber(const QString& text);
    /// "1234567890123456" -> "1234 **** **** 3456"; shorter than 9 or not all digits: unchanged.
    static QString hideravuCardNumber(const QString& text);
    /// "1234567890123456" -> "1234 56789012 3456"; not all digits: unchanged.
    static QString cardNumberFormat(const QString& text);
};

class RegexUtils
{
public:
    /// The payee e-mail check of the card screens.
    static bool matches(const QString& text);
};
