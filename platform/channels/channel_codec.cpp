/*
 * Turns a QVariant tree into tagged big-endian bytes and back. encode() runs a Writer, which
 * switches on the type id, writes a one-byte tag and then a fixed-size or length-prefixed payload,
 * and calls itself for nested lists and maps. decode() runs a Reader that mirrors this layout with
 * a cursor over the input. Both report failure through fail(), so a caller gets a
 * ChannelValueError and no partial result.
 */
#include "platform/channels/channel_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace {

// These numbers are the wire bytes shared by Writer and Reader. A new kind needs a case on both
// sides, and renumbering makes bytes encoded earlier unreadable.
enum Tag : quint8 { Null = 0, True = 1, False = 2, Int = 3, Double = 4, Text = 5, Bytes = 6, List = 7, Map = 8 };

// Deep enough for any real payload, shallow enough that a hostile blob cannot blow the stack.
constexpr int kMaxDepth = 256;

[[noreturn]] void fail(const QString& what)
{
    throw ChannelValueError(what.toStdString());
}

class Writer
{
public:
    QByteArray out;

    void tag(Tag t) { out.append(char(t)); }
    void u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        out.append(b, 4);
    }
    void i64(qint64 v)
    {
        char b[8];
        qToBigEndian(v, b);
        out.append(b, 8);
    }
    void f64(double v)
    {
        // Copying the bit pattern keeps infinities, NaN and the sign of -0.0 intact.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToBigEndian(bits, b);
        out.append(b, 8);
    }
    void blob(const QByteArray& b)
    {
        // The prefix counts bytes, not characters: a check mark takes 3 in UTF-8. A size over
        // 4294967295 would wrap in the cast below and misplace everything after it.
        if (b.size() > qsizetype(std::numeric_limits<quint32>::max()))
            fail(QStringLiteral("value too large"));
        u32(quint32(b.size()));
        out.append(b);
    }
    void text(const QString& s) { blob(s.toUtf8()); }

    // `path` serves only the error messages; `depth` counts the containers around this value.
    // Depths 0 to 256 are accepted, so a value inside 256 nested lists passes and one level more
    // fails.
    void value(const QVariant& v, const QString& path, int depth)
    {
        if (depth > kMaxDepth)
            fail(QStringLiteral("value nested too deeply at %1").arg(path));
        switch (v.typeId()) {
        // JSON null converts to a Nullptr variant, so both forms share one tag and decode to an
        // invalid QVariant.
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            tag(Null);
            return;
        case QMetaType::Bool:
            tag(v.toBool() ? True : False);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
            tag(Int);
            i64(v.toLongLong());
            return;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const quint64 u = v.toULongLong();
            // 9223372036854775807 still passes; one more would turn negative in the cast below.
            if (u > quint64(std::numeric_limits<qint64>::max()))
                fail(QStringLiteral("unsigned value %1 does not fit a 64-bit signed integer at %2").arg(u).arg(path));
            tag(Int);
            i64(qint64(u));
            return;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            tag(Double);
            f64(v.toDouble());
            return;
        // The type decides, not the content: a null QString goes out as Text of length 0, not as
        // Null.
        case QMetaType::QString:
        case QMetaType::QChar:
            tag(Text);
            text(v.toString());
            return;
        case QMetaType::QByteArray:
            tag(Bytes);
            blob(v.toByteArray());
            return;
        // Gives the same bytes as a QVariantList of strings, which is why it decodes as a
        // QVariantList.
        case QMetaType::QStringList: {
            const QStringList list = v.toStringList();
            tag(List);
            u32(quint32(list.size()));
            for (const QString& s : list) {
                tag(Text);
                text(s);
            }
            return;
        }
        case QMetaType::QVariantList: {
            const QVariantList list = v.toList();
            tag(List);
            u32(quint32(list.size()));
            for (qsizetype i = 0; i < list.size(); ++i)
                value(list.at(i), path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), depth + 1);
            return;
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            // A hash is written in key order too, so equal maps give equal bytes.
            const QVariantMap map = v.typeId() == QMetaType::QVariantMap ? v.toMap() : [&] {
                QVariantMap m;
                const QVariantHash h = v.toHash();
                for (auto it = h.begin(); it != h.end(); ++it)
                    m.insert(it.key(), it.value());
                return m;
            }();
            tag(Map);
            u32(quint32(map.size()));
            for (auto it = map.begin(); it != map.end(); ++it) {
                // Keys carry no tag because they can only be strings; Reader relies on this and
                // reads them with blob().
                text(it.key());
                value(it.value(), path + QLatin1Char('.') + it.key(), depth + 1);
            }
            return;
        }
        // The JSON cases unwrap to plain variants and re-enter value() with the same path and
        // depth, so the wrapper itself does not count as a level.
        case QMetaType::QJsonValue: {
            const QJsonValue j = v.toJsonValue();
            value(j.isUndefined() ? QVariant() : j.toVariant(), path, depth);
            return;
        }
        case QMetaType::QJsonObject:
            value(v.toJsonObject().toVariantMap(), path, depth);
            return;
        case QMetaType::QJsonArray:
            value(v.toJsonArray().toVariantList(), path, depth);
            return;
        case QMetaType::QJsonDocument: {
            const QJsonDocument d = v.toJsonDocument();
            // A document that holds neither an array nor an object is written as null.
            value(d.isArray() ? QVariant(d.array().toVariantList())
                              : d.isObject() ? QVariant(d.object().toVariantMap()) : QVariant(),
                  path, depth);
            return;
        }
        default:
            fail(QStringLiteral("unsupported value of type %1 at %2")
                     .arg(QString::fromLatin1(v.typeName() ? v.typeName() : "unknown"), path));
        }
    }
};

class Reader
{
public:
    // Borrows the buffer without copying it, so `in` must outlive the Reader. Decoded strings and
    // byte arrays are copies and do not depend on it.
    explicit Reader(const QByteArray& in) : _p(in.constData()), _end(in.constData() + in.size()) {}

    bool atEnd() const { return _p == _end; }

    QVariant value(int depth)
    {
        if (depth > kMaxDepth)
            fail(QStringLiteral("encoded value nested too deeply"));
        switch (byte()) {
        case Null:
            return {};
        case True:
            return true;
        case False:
            return false;
        case Int:
            // Read as unsigned and then cast, so negative numbers come back: eight 0xFF bytes give
            // -1.
            return qint64(qFromBigEndian<quint64>(take(8)));
        case Double: {
            const quint64 bits = qFromBigEndian<quint64>(take(8));
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        case Text:
            return QString::fromUtf8(blob());
        case Bytes:
            return blob();
        case List: {
            const quint32 n = u32();
            QVariantList list;
            // The count is unverified input. An element takes at least its tag byte, so the bytes
            // left bound the reservation: a count of 4294967295 with 3 bytes left reserves 3, and
            // the loop then fails as truncated.
            list.reserve(qsizetype(std::min<quint32>(n, quint32(_end - _p))));
            for (quint32 i = 0; i < n; ++i)
                list.append(value(depth + 1));
            return list;
        }
        case Map: {
            const quint32 n = u32();
            QVariantMap map;
            for (quint32 i = 0; i < n; ++i) {
                // The key is read in its own statement because argument order is unspecified;
                // inside the insert() call the value could be read first.
                const QString key = QString::fromUtf8(blob());
                map.insert(key, value(depth + 1));
            }
            return map;
        }
        default:
            fail(QStringLiteral("unknown type tag in encoded value"));
        }
    }

private:
    const char* take(qsizetype n)
    {
        // Compares with the bytes left before moving, so _p never passes _end. Every read goes
        // through here.
        if (_end - _p < n)
            fail(QStringLiteral("truncated encoded value"));
        const char* at = _p;
        _p += n;
        return at;
    }
    quint8 byte() { return quint8(*take(1)); }
    quint32 u32() { return qFromBigEndian<quint32>(take(4)); }
    QByteArray blob()
    {
        const quint32 n = u32();
        // take() checks the length before the QByteArray is built, so an oversized length throws
        // without allocating.
        return QByteArray(take(qsizetype(n)), qsizetype(n));
    }

    const char* _p;
    const char* _end;
};

} // namespace

namespace ChannelCodec {

QByteArray encode(const QVariant& value, const QString& root)
{
    Writer w;
    w.value(value, root, 0);
    return w.out;
}

QVariant decode(const QByteArray& bytes)
{
    Reader r(bytes);
    QVariant v = r.value(0);
    // The input must hold exactly one value.
    if (!r.atEnd())
        fail(QStringLiteral("trailing bytes after encoded value"));
    return v;
}

QVariant normalize(const QVariant& value)
{
    return decode(encode(value));
}

} // namespace ChannelCodec
