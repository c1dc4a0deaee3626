/*
 * Turns vCard text into contacts in two passes: folded lines are joined first, then a walk over
 * the whole lines collects one card between each BEGIN and its END. The helpers work on pieces of
 * a joined line, so the joining has to come first. getContacts reads the file anew at each call
 * and keeps nothing, so an edited address book shows at the next request. File problems are
 * thrown, while lines that make no sense are skipped.
 */
#include "platform/vendors/permissions/vcard_phone_contacts.h"

#include <QFile>
#include <QStringList>

namespace {

// The check is strict, so a file of exactly 8388608 bytes is still read.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

// Undoes the text escapes of vCard values: "\n", "\,", "\;" and "\\".
QString unescape(const QString& value)
{
    // Each backslash is consumed together with the character after it, so an escaped backslash
    // followed by "n" stays a backslash and an "n". Unknown escapes lose their backslash, and a
    // lone one at the end is kept.
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            out.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : n);
        } else {
            out.append(c);
        }
    }
    return out;
}

// "N:Family;Given;Additional;Prefix;Suffix" as "Given Family".
QString structuredName(const QString& value)
{
    // The family name is part 0 and the given name part 1, so part 1 is added first:
    // "Rossi;Maria;;;" gives "Maria Rossi". Blank parts add no stray space.
    const QStringList parts = value.split(QLatin1Char(';'));
    QStringList words;
    if (parts.size() > 1 && !parts[1].trimmed().isEmpty())
        words << unescape(parts[1].trimmed());
    if (!parts.isEmpty() && !parts[0].trimmed().isEmpty())
        words << unescape(parts[0].trimmed());
    return words.join(QLatin1Char(' '));
}

// The first TYPE of the parameters ("TEL;TYPE=CELL,VOICE" and the old "TEL;CELL" both give "CELL").
QString typeLabel(const QStringList& params)
{
    for (const QString& p : params) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : p.left(eq).trimmed().toUpper();
        // A parameter without "=" is the old bare form and is itself the type. With "=", names
        // other than TYPE are passed over, so VALUE=uri never becomes a label.
        QString value = eq < 0 ? p.trimmed() : p.mid(eq + 1).trimmed();
        if (eq >= 0 && name != QLatin1String("TYPE"))
            continue;
        value.remove(QLatin1Char('"'));
        const QString first = value.split(QLatin1Char(',')).value(0).trimmed();
        if (!first.isEmpty())
            return first.toLower();
    }
    return {};
}

} // namespace

QList<PhoneContact> parseVCards(const QByteArray& text)
{
    // Unfold: a line starting with a space or tab continues the one before.
    QStringList lines;
    for (QString line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) && !lines.isEmpty())
            lines.last().append(line.mid(1));
        else
            lines.append(line);
    }
    QList<PhoneContact> out;
    bool inCard = false;
    PhoneContact card;
    QString fallbackName;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Skips lines without a colon (-1) and lines with nothing before it (0).
        if (colon <= 0)
            continue;
        QStringList head = line.left(colon).split(QLatin1Char(';'));
        // Grouped properties ("item1.TEL") count as the property itself.
        QString name = head.takeFirst().trimmed().toUpper();
        if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot >= 0)
            name = name.mid(dot + 1);
        const QString value = line.mid(colon + 1);
        if (name == QLatin1String("BEGIN") && value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // A BEGIN inside an open card starts afresh, and what the unfinished card had gathered
            // is dropped.
            inCard = true;
            card = PhoneContact();
            fallbackName.clear();
        } else if (!inCard) {
            continue;
        } else if (name == QLatin1String("END")) {
            // N is held back until here, so FN wins whichever of the two comes first.
            if (card.displayName.isEmpty())
                card.displayName = fallbackName;
            out.append(card);
            inCard = false;
        } else if (name == QLatin1String("FN")) {
            card.displayName = unescape(value).trimmed();
        } else if (name == QLatin1String("N")) {
            fallbackName = structuredName(value);
        } else if (name == QLatin1String("TEL")) {
            QString number = unescape(value).trimmed();
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            if (!number.isEmpty())
                card.phones.append({number, typeLabel(head)});
        }
    }
    return out;
}

QCoro::Task<QList<PhoneContact>> VCardPhoneContacts::getContacts()
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("the address book cannot be read"));
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxFileBytes)
        throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("the address book is too large"));
    co_return parseVCards(file.readAll());
}
