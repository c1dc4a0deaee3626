/*
 * Turns address-book entries into the records of the contacts list and combines them with the
 * registered users the server returns. localRecords passes each contact's first number through
 * stripCountryCode and keeps it if it is plainly 5 to 15 digits; its joined numbers go to the
 * registration check, and merge then puts the answer before the local records it does not cover. A
 * number that cannot be parsed keeps its "+", which is what makes localRecords drop it. The
 * functions keep no state between calls apart from constant tables built on first use.
 */
#include "features/message/controller/message_contacts.h"
#include "common/utils/safe_convert.h"

#include "common/utils/phone_number_module.h"

#include <QRegularExpression>
#include <QSet>

namespace message_contacts {

namespace {

// Country calling codes (ITU-T E.164): no code is the start of another, so the first match wins.
const QSet<QString>& callingCodes()
{
    // Built once, on the first call; later calls share the same set by reference.
    static const QSet<QString> codes = [] {
        QSet<QString> s;
        const char* list[] = {
            "1", "7", "20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41", "43", "44", "45", "46", "47", "48",
            "49", "51", "52", "53", "54", "55", "56", "57", "58", "60", "61", "62", "63", "64", "65", "66", "81", "82", "84",
            "86", "90", "91", "92", "93", "94", "95", "98", "211", "212", "213", "216", "218", "220", "221", "222", "223",
            "224", "225", "226", "227", "228", "229", "230", "231", "232", "233", "234", "235", "236", "237", "238", "239",
            "240", "241", "242", "243", "244", "245", "246", "248", "249", "250", "251", "252", "253", "254", "255", "256",
            "257", "258", "260", "261", "262", "263", "264", "265", "266", "267", "268", "269", "290", "291", "297", "298",
            "299", "350", "351", "352", "353", "354", "355", "356", "357", "358", "359", "370", "371", "372", "373", "374",
            "375", "376", "377", "378", "380", "381", "382", "383", "385", "386", "387", "389", "420", "421", "423", "500",
            "501", "502", "503", "504", "505", "506", "507", "508", "509", "590", "591", "592", "593", "594", "595", "596",
            "597", "598", "599", "670", "672", "673", "674", "675", "676", "677", "678", "679", "680", "681", "682", "683",
            "685", "686", "687", "688", "689", "690", "691", "692", "850", "852", "853", "855", "856", "880", "886", "960",
            "961", "962", "963", "964", "965", "966", "967", "968", "970", "971", "972", "973", "974", "975", "976", "977",
            "992", "993", "994", "995", "996", "998"};
        for (const char* c : list)
            s.insert(QString::fromLatin1(c));
        return s;
    }();
    return codes;
}

// Where the national number keeps its leading zero (it is part of the number, not a trunk prefix).
bool keepsLeadingZero(const QString& code)
{
    return code == QLatin1String("39") || code == QLatin1String("378") || code == QLatin1String("379");
}

// Splits digits written without "+" into calling code and national number, and returns the latter.
// "49012345": "4" is no code, "49" is, and the rest "012345" loses its zero to give "12345".
// "39012345" keeps it and gives "012345". An unknown code gives nullopt.
std::optional<QString> nationalNumber(const QString& digits)
{
    // The second bound leaves at least one digit after the code.
    for (int len = 1; len <= 3 && len < digits.size(); ++len) {
        const QString code = digits.left(len);
        if (!callingCodes().contains(code))
            continue;
        QString national = digits.mid(len);
        if (!keepsLeadingZero(code))
            while (national.startsWith(QLatin1Char('0')))
                national.remove(0, 1);
        // Measured after the zeros are gone. A bad length ends the search, since no longer code
        // can match once this one has.
        if (national.size() < 4 || national.size() > 14)
            return std::nullopt;
        return national;
    }
    return std::nullopt;
}

} // namespace

// A number without a leading "+" comes back as its bare digits, with no attempt to find a country
// code in it.
QString stripCountryCode(const QString& number)
{
    QString cleaned;
    for (const QChar c : number)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
            cleaned.append(c);
    if (!cleaned.startsWith(QLatin1Char('+')))
        return cleaned;
    const QString digits = cleaned.mid(1);
    // A second "+" makes the number unparsable; it is returned with its signs, so the digit
    // pattern in localRecords refuses it.
    if (digits.contains(QLatin1Char('+')))
        return cleaned;
    // When the engine is there its answer is final: a number it cannot parse keeps the "+" and is
    // not tried against the table.
    if (const PhoneNumberEngine* engine = PhoneNumberModule::engine())
        return engine->nationalNumber(cleaned).value_or(cleaned);
    // Without the parsing module: the calling code by the table, the rest as written.
    return nationalNumber(digits).value_or(cleaned);
}

Local localRecords(const QList<PhoneContact>& contacts)
{
    static const QRegularExpression valid(QStringLiteral("^\\d{5,15}$"));
    Local out;
    for (const PhoneContact& c : contacts) {
        if (c.phones.isEmpty())
            continue;
        // Later numbers are not tried: a contact whose first number fails the pattern is left out
        // even if it has others.
        const QString number = stripCountryCode(c.phones.first().number);
        if (!valid.match(number).hasMatch())
            continue;
        // Both lists grow together, so numbers and records have the same length and order. The
        // empty "userId" marks a contact not known to be registered.
        out.numbers.append(number);
        out.records.append(QVariantMap{{QStringLiteral("headImg"), QString()},
                                       {QStringLiteral("mobile"), number},
                                       {QStringLiteral("nickName"), c.displayName.trimmed()},
                                       {QStringLiteral("userId"), QString()}});
    }
    return out;
}

QList<QVariantMap> merge(const QJsonArray& registered, const QList<QVariantMap>& local)
{
    QList<QVariantMap> out;
    QSet<QString> numbers;
    // Ids and numbers may arrive as JSON strings or as JSON numbers: 42 becomes "42". A number
    // without an exact 64-bit integer value, and a value of another kind, becomes an empty string.
    const auto text = [](const QJsonValue& v) {
        if (v.isString())
            return v.toString();
        if (v.isDouble()) {
            const std::optional<qint64> whole = exactInt64(v.toDouble());
            return whole ? QString::number(*whole) : QString();
        }
        return QString();
    };
    for (const QJsonValue& v : registered) {
        const QJsonObject o = v.toObject();
        const QString mobile = text(o.value(QLatin1String("mobile")));
        // Filled from the registered records alone; the loop below compares local numbers with it
        // as exact text, so both sides must be in the same national form to match.
        numbers.insert(mobile);
        out.append(QVariantMap{{QStringLiteral("headImg"), text(o.value(QLatin1String("headImg")))},
                               {QStringLiteral("mobile"), mobile},
                               {QStringLiteral("nickName"), text(o.value(QLatin1String("nickName")))},
                               {QStringLiteral("userId"), text(o.value(QLatin1String("userId")))}});
    }
    for (const QVariantMap& r : local)
        if (!numbers.contains(r.value(QStringLiteral("mobile")).toString()))
            out.append(r);
    return out;
}

} // namespace message_contacts
