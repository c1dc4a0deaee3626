#include "features/visa/models/visa_card_detail_entity.h"


#include <QJsonDocument>
#include <QStringDecoder>

AI_RECORD_DEFINE(VisaCardDetailData, VISA_FIELDS_VisaCardDetailData)

namespace visa_card_detail {

std::optional<VisaCardDetailData> decode(const QString& data, QString* error)
{
    const auto fail = [error](const QString& why) -> std::optional<VisaCardDetailData> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const auto bytes = QByteArray::fromBase64Encoding(data.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty())
        return fail(QStringLiteral("not Base64"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        return fail(QStringLiteral("not UTF-8"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object"));
    try {
        return VisaCardDetailData::fromJson(doc.object());
    } catch (const RecordParseError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

} // namespace visa_card_detail
