/*
 * Decodes the card details answer in stages, each of which can end the work with a reason: Base64,
 * UTF-8, JSON, then the record's fields. The reader and both writers share the key constants, so a
 * key is spelled in one place.
 */
#include "features/visa/models/visa_card_detail_entity.h"


#include <QJsonDocument>
#include <QStringDecoder>

namespace {
constexpr const char* kPan = "pan";
constexpr const char* kExpireYear = "expire_year";
constexpr const char* kExpireMonth = "expire_month";
constexpr const char* kCvv = "cvv";
} // namespace

VisaCardDetailData VisaCardDetailData::fromJson(const QJsonObject& j, AiReadMode mode)
{
    const auto text = [&](const char* key) { return ak::Text::read(j.value(QLatin1String(key)), mode, key); };
    VisaCardDetailData r;
    r.pan = text(kPan);
    r.expireYear = text(kExpireYear);
    r.expireMonth = text(kExpireMonth);
    r.cvv = text(kCvv);
    return r;
}

QJsonObject VisaCardDetailData::toJson() const
{
    QJsonObject o;
    ak::writeField<ak::Text>(o, kPan, pan);
    ak::writeField<ak::Text>(o, kExpireYear, expireYear);
    ak::writeField<ak::Text>(o, kExpireMonth, expireMonth);
    ak::writeField<ak::Text>(o, kCvv, cvv);
    return o;
}

OrderedJson VisaCardDetailData::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    ak::writeOrderedField<ak::Text>(o, kPan, pan);
    ak::writeOrderedField<ak::Text>(o, kExpireYear, expireYear);
    ak::writeOrderedField<ak::Text>(o, kExpireMonth, expireMonth);
    ak::writeOrderedField<ak::Text>(o, kCvv, cvv);
    return o;
}

namespace visa_card_detail {

std::optional<VisaCardDetailData> decode(const QString& data, QString* error)
{
    // The failures below all leave through here, so error is written on failure only and may be
    // nullptr. After a success it still holds its old text.
    const auto fail = [error](const QString& why) -> std::optional<VisaCardDetailData> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const auto bytes = QByteArray::fromBase64Encoding(data.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Empty input decodes without an error, hence the second test.
    if (!bytes || bytes.decoded.isEmpty())
        return fail(QStringLiteral("not Base64"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*bytes);
    // Broken bytes become replacement characters, which could still parse as JSON inside a text,
    // so the decoder is asked before parsing.
    if (utf8.hasError())
        return fail(QStringLiteral("not UTF-8"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object"));
    // Reading is strict by default and throws on a value of the wrong type; here that becomes an
    // ordinary failure, so callers need no handler for it.
    try {
        return VisaCardDetailData::fromJson(doc.object());
    } catch (const RecordParseError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

} // namespace visa_card_detail
