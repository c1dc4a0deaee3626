#include "features/finance/utils/localized_string.h"

#include "common/utils/safe_convert.h"
#include "l10n/intl/intl.h"
#include "l10n/intl/message_lookup.h"

#include <QRegularExpression>

namespace LocalizedString {

QString local(const QString& defaultText, const QString& key, const std::optional<QVariantList>& values)
{
    if (key.isEmpty())
        return defaultText;
    const QString text = Intl::messageOrDefault(defaultText, key, values ? &*values : nullptr);
    if (text != defaultText || !values || values->isEmpty())
        return text;
    static const QRegularExpression mark(QStringLiteral("\\{[A-Za-z_]+\\}"));
    QString out;
    qsizetype pos = 0;
    qsizetype next = 0;
    auto it = mark.globalMatch(defaultText);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(defaultText).mid(pos, m.capturedStart() - pos);
        out += next < values->size() ? messageArgumentText(values->at(next++)) : m.captured(0);
        pos = m.capturedEnd();
    }
    out += QStringView(defaultText).mid(pos);
    return out;
}

} // namespace LocalizedString

QString financeErrorMsg(const QJsonObject& envelope)
{
    const QString msg = envelope.value(QStringLiteral("msg")).toString();
    const QJsonValue code = envelope.value(QStringLiteral("code"));
    // A code no 64-bit integer holds (1e300, NaN) names no message; converting it is undefined.
    const std::optional<qint64> number = code.isString() ? code.toString().toLongLong() : exactInt64(code.toDouble());
    if (!number)
        return msg;
    const QString key = QStringLiteral("ERROR_MSG_") + QString::number(*number);
    return Intl::message(msg, key).value_or(msg);
}
