/*
 * Parses a page of swap records and formats one record's time, rate and fee. A value of the wrong
 * type in a checked field throws and ends the parsing of the whole page, while absent optional
 * values are kept as absent and get their substitute text in the format methods.
 */
#include "features/finance/models/finance_swap_history_model.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"

#include <QJsonArray>

using namespace FinanceJson;

FinanceSwapHistoryModel FinanceSwapHistoryModel::fromJson(const QJsonObject& o)
{
    FinanceSwapHistoryModel m;
    m.coin = toString(o.value(QLatin1String("coin")));
    m.amount = toString(o.value(QLatin1String("amount")));
    m.swapCoin = toString(o.value(QLatin1String("swapCoin")));
    m.toAmount = toString(o.value(QLatin1String("toAmount")));
    m.fee = json_record::scalarTextValue(o.value(QLatin1String("fee")));
    m.swapRatio = json_record::scalarTextValue(o.value(QLatin1String("swapRatio")));
    // The result is dropped because the record keeps no status; the call is made for its type
    // check, which throws on a value that is not a boolean.
    strictBool(o, "status", false);
    const QJsonValue t = o.value(QLatin1String("createTime"));
    if (!t.isNull() && !t.isUndefined()) {
        if (!t.isString())
            throw FinanceFormatError("createTime is not a text");
        m.createTime = t.toString();
    }
    return m;
}

QString FinanceSwapHistoryModel::formatCreateTime() const
{
    return createTime ? LocalizedString::toLocalTime(*createTime, LocalizedString::kSecondsFormat) : QStringLiteral("-");
}

QString FinanceSwapHistoryModel::formatSwapRatio() const
{
    // An absent ratio is shown as 0.
    QString ratio = swapRatio.value_or(QStringLiteral("0"));
    if (ratio.contains(QLatin1Char('.'))) {
        const qsizetype point = ratio.indexOf(QLatin1Char('.'));
        const QString fraction = ratio.mid(point + 1);
        // A fraction of zeros only, beyond one, is kept as the server wrote it.
        const bool allZeros = !fraction.isEmpty() && fraction.count(QLatin1Char('0')) == fraction.size();
        // "0.500" becomes "0.5" and "1.0" becomes "1", while "2.00" skips the trimming and stays
        // "2.00".
        if (!(allZeros && fraction.size() > 1)) {
            // The length check stops the loop at the point, so zeros of the whole part survive:
            // "10.0" shrinks to "10." and then to "10".
            while (ratio.endsWith(QLatin1Char('0')) && ratio.size() > point + 1)
                ratio.chop(1);
            if (ratio.endsWith(QLatin1Char('.')))
                ratio.chop(1);
            if (ratio.endsWith(QStringLiteral(".0")))
                ratio.chop(2);
        } else if (fraction == QLatin1String("0")) {
            ratio.chop(2);
        }
    }
    return QStringLiteral("1 ") + coin + QStringLiteral(" = ") + ratio + QLatin1Char(' ') + swapCoin;
}

QString FinanceSwapHistoryModel::formatFee() const
{
    // The Decimal serves only the zero test; a fee that is shown keeps the text it came with.
    if (!fee || DecimalNumberFormatExtension::isZero(StringDecimalExtension::toDecimalOrZero(*fee)))
        return QStringLiteral("-");
    return *fee + QLatin1Char(' ') + swapCoin;
}

FinanceSwapHistoryListModel FinanceSwapHistoryListModel::fromJson(const QJsonObject& o)
{
    FinanceSwapHistoryListModel m;
    m.total = strictInt(o, "total", 0);
    const QJsonValue records = o.value(QLatin1String("records"));
    if (!records.isNull() && !records.isUndefined()) {
        if (!records.isArray())
            throw FinanceFormatError("records is not a list");
        // An entry that is not an object turns into an empty object and still yields a record, so
        // the list keeps one item per entry.
        for (const QJsonValue& v : records.toArray())
            m.records.append(FinanceSwapHistoryModel::fromJson(v.toObject()));
    }
    return m;
}
