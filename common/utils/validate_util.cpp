#include "common/utils/validate_util.h"

#include "common/utils/password_text_input_formatter.h"

#include <QRegularExpression>

namespace {

// A "$" at the end of a pattern must not accept a trailing line feed, as it would in PCRE.
bool matchesWhole(const QRegularExpression& re, const QString& text)
{
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && m.capturedEnd(0) == text.size();
}

const QRegularExpression& passwordPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(^(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])[0-9a-zA-Z!?@#$%^&*,\\._]{8,20}$)"));
    return re;
}

const QRegularExpression& emailPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,63}|_[a-zA-Z0-9][a-zA-Z0-9._%+-]{0,62})@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)"));
    return re;
}

const QRegularExpression& mobilePattern()
{
    static const QRegularExpression re(QStringLiteral(R"(^\d{4,15}$)"));
    return re;
}

const QRegularExpression& cardPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(^(\d{4})(\d+)(\d{4})$)"));
    return re;
}

} // namespace

bool ValidateUtil::isValidPassword(const QString& text)
{
    return matchesWhole(passwordPattern(), text);
}

bool ValidateUtil::isValidEmail(const QString& text)
{
    return matchesWhole(emailPattern(), text);
}

bool ValidateUtil::isValidMobile(const QString& text)
{
    return !text.isEmpty() && matchesWhole(mobilePattern(), text);
}

std::unique_ptr<PasswordTextInputFormatter> ValidateUtil::getPasswordFormatter()
{
    return std::make_unique<PasswordTextInputFormatter>();
}

QString ValidateUtil::hideUserName(const QString& text)
{
    if (isValidMobile(text))
        return hidePhoneNumber(text);
    if (isValidEmail(text))
        return hideEmail(text);
    return text;
}

QString ValidateUtil::hideEmail(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(([^\s@]{2})[^\s@]*(@))"));
    QString out = text;
    return out.replace(re, QStringLiteral("\\1***\\2"));
}

QString ValidateUtil::hidePhoneNumber(const QString& text)
{
    if (text.size() < 5)
        return QStringLiteral("***") + text;
    if (text.size() < 8)
        return text.left(3) + QStringLiteral("***");
    static const QRegularExpression re(QStringLiteral(R"((\+?\d{3})?(\d+)(\d{4}))"));
    QString out = text;
    return out.replace(re, QStringLiteral("\\1***\\3"));
}

QString ValidateUtil::hideravuCardNumber(const QString& text)
{
    if (text.size() < 9)
        return text;
    const QRegularExpressionMatch m = cardPattern().match(text);
    if (!m.hasMatch() || m.capturedEnd(0) != text.size())
        return text;
    QString middle;
    const qsizetype digits = m.capturedLength(2);
    for (qsizetype i = 1; i <= digits; ++i) {
        middle.append(QLatin1Char('*'));
        if (i % 4 == 0)
            middle.append(QLatin1Char(' '));
    }
    return m.captured(1) + QLatin1Char(' ') + middle.trimmed() + QLatin1Char(' ') + m.captured(3);
}

QString ValidateUtil::cardNumberFormat(const QString& text)
{
    const QRegularExpressionMatch m = cardPattern().match(text);
    if (!m.hasMatch() || m.capturedEnd(0) != text.size())
        return text;
    return m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') + m.captured(3);
}

bool RegexUtils::matches(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)"));
    return !text.isEmpty() && matchesWhole(re, text);
}
