/*
 * Works out which message key a refused envelope names, looks it up in the current language and
 * fills in the arguments. The shape of msgInfo decides where the key comes from: a bare list takes
 * it from msg, a record from its own code. Any step that finds no usable key or text ends with no
 * result, leaving the caller to fall back on another message.
 */
#include "common/network/error_message_text.h"

#include "common/utils/safe_convert.h"
#include "l10n/intl/intl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

QString plainText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return ::toString(v); // a figure as the digits sent: 0.1, not 0.10000000000000001
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    // Null and Undefined both end here, so a null argument shows as the word "null".
    default:
        return QStringLiteral("null");
    }
}

qint64 envelopeCode(const QJsonValue& v)
{
    if (v.isString())
        return v.toString().trimmed().toLongLong();
    // Truncated inside the 64-bit range only (converting beyond it is undefined); NaN or a huge
    // number is no code the server sends, so it reads as a failure code, not as success.
    const double d = v.toDouble();
    // Written as a negated "less than" because every comparison with NaN is false: this form
    // catches NaN, while "d >= 9.0e18" would let it through to the cast.
    if (!(std::abs(d) < 9.0e18))
        return -1;
    return qint64(d);
}

} // namespace

std::optional<QString> localizedErrorMessage(const QJsonObject& envelope)
{
    if (envelopeCode(envelope.value(QStringLiteral("code"))) == 0)
        return std::nullopt;
    const QJsonValue msg = envelope.value(QStringLiteral("msg"));
    const QJsonValue info = envelope.value(QStringLiteral("msgInfo"));

    QString key;
    QJsonArray values;
    if (info.isArray()) {
        if (!msg.isString())
            return std::nullopt;
        key = msg.toString();
        values = info.toArray();
    } else if (info.isObject()) {
        const QJsonObject record = info.toObject();
        const QJsonValue args = record.value(QStringLiteral("args"));
        const QJsonValue code = record.value(QStringLiteral("code"));
        // Named arguments cannot fill numbered marks, so this case returns early: the envelope's
        // own msg wins, and the record's code is looked up only when msg is empty.
        if (args.isObject()) {
            if (!msg.toString().isEmpty())
                return msg.toString();
            if (code.toString().isEmpty())
                return std::nullopt;
            const auto text = Intl::message(code.toString(), code.toString());
            return text ? *text : msg.toString();
        }
        key = code.toString();
        if (args.isArray())
            values = args.toArray();
    } else {
        return std::nullopt;
    }

    if (key.isEmpty())
        return std::nullopt;
    std::optional<QString> text = Intl::message(key, key);
    if (!text)
        return std::nullopt;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString mark = u'{' + QString::number(i) + u'}';
        const qsizetype at = text->indexOf(mark);
        // Replaces the first occurrence only. An argument without a mark is skipped and a mark
        // without an argument stays: "Need {0} of {1}" with ["5"] gives "Need 5 of {1}".
        if (at >= 0)
            text->replace(at, mark.size(), plainText(values.at(i)));
    }
    return text;
}
