#pragma once
// The value codec of method channels. Everything that crosses a channel is encoded to bytes and
// decoded again, so both sides only ever see the eight wire types and never share an object:
//   null (invalid QVariant), bool, qint64, double, QString, QByteArray, QVariantList, QVariantMap.
// Other integer and floating types, QStringList, QVariantHash and the QJson* types are converted;
// anything else is refused with ChannelValueError, naming where in the value it sat.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <stdexcept>

class ChannelValueError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

namespace ChannelCodec {

/// Encodes a value; throws ChannelValueError for a value outside the wire types. `root` names the
/// value in that error ("arguments.items[2]").
QByteArray encode(const QVariant& value, const QString& root = QStringLiteral("value"));

/// Decodes bytes made by encode(); throws ChannelValueError on truncated or unknown input.
QVariant decode(const QByteArray& bytes);

/// encode() then decode(): the value as the other side of a channel would see it.
QVariant normalize(const QVariant& value);

} // namespace ChannelCodec
