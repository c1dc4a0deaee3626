/*
 * Defines the open-card request once, as a table of rows, and lets macros turn those rows into
 * struct members here and into the reader, the writer and the key list in the source file. A row's
 * name serves as both the C++ member and the JSON key, so renaming it changes what is read and
 * sent, and moving it changes the order on the wire. A new field needs just a new row. Each
 * expansion defines its own X macro and undefines it straight afterwards.
 */
#pragma once
// The physical card's identity and address request, read back from the stored card-KYC record and
// sent to open the card. Every field is optional; the field table below is the one source of the
// keys, their order on the wire and which of them go out as "" instead of null when unset.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// X(member, kind, empty text when unset); kind is Text or Int.
#define RAVU_OPEN_CARD_REQ_FIELDS(X)                                                                                   \
    X(cardArea, Text, false)                                                                                           \
    X(businessScene, Text, false)                                                                                      \
    X(userId, Int, false)                                                                                              \
    X(birthday, Text, false)                                                                                           \
    X(appKey, Text, false)                                                                                             \
    X(nonce, Text, false)                                                                                              \
    X(sign, Text, false)                                                                                               \
    X(timestamp, Int, false)                                                                                           \
    X(merOrderNo, Text, false)                                                                                         \
    X(notifyUrl, Text, false)                                                                                          \
    X(firstName, Text, true)                                                                                           \
    X(lastName, Text, true)                                                                                            \
    X(countryCode, Text, false)                                                                                        \
    X(phone, Text, false)                                                                                              \
    X(email, Text, false)                                                                                              \
    X(line1, Text, true)                                                                                               \
    X(line2, Text, true)                                                                                               \
    X(line3, Text, true)                                                                                               \
    X(postalCode, Text, true)                                                                                          \
    X(city, Text, true)                                                                                                \
    X(addressCountry, Text, false)                                                                                     \
    X(deliveryLine1, Text, true)                                                                                       \
    X(deliveryLine2, Text, true)                                                                                       \
    X(deliveryLine3, Text, true)                                                                                       \
    X(deliveryPostalCode, Text, true)                                                                                  \
    X(deliveryCity, Text, true)                                                                                        \
    X(deliveryCountry, Text, false)                                                                                    \
    X(fullAddress, Text, false)                                                                                        \
    X(certType, Text, false)                                                                                           \
    X(country, Text, false)                                                                                            \
    X(idNumber, Text, true)                                                                                            \
    X(idIssuanceDate, Text, false)                                                                                     \
    X(idExpiryDate, Text, false)                                                                                       \
    X(faceImage, Text, false)                                                                                          \
    X(backImage, Text, false)                                                                                          \
    X(passImage, Text, false)                                                                                          \
    X(faceImageUrl, Text, false)                                                                                       \
    X(backImageUrl, Text, false)                                                                                       \
    X(passImageUrl, Text, false)

// An unset member and an empty text are different states in memory, but not always on the wire. A
// Text row flagged true writes "" for both, so an unset firstName comes back from a round trip as
// a set, empty text. A row flagged false, such as phone, writes null when unset and reads back as
// unset. The two aliases must stand before the table is expanded, because the kind column names
// them directly.
struct OpenCardReq
{
    using Text = std::optional<QString>;
    using Int = std::optional<qint64>;

// Turns X(userId, Int, false) into "Int userId;", which is a std::optional<qint64> that starts
// unset. The third column is not used here; it matters only to toJson(). A kind other than Text or
// Int would need its own alias here and its own read and write overloads in the source file.
#define RAVU_OPEN_CARD_MEMBER(name, kind, emptyText) kind name;
    // Members are declared in table order, so reordering the rows also changes the order in which
    // a positional initializer would fill the struct.
    RAVU_OPEN_CARD_REQ_FIELDS(RAVU_OPEN_CARD_MEMBER)
#undef RAVU_OPEN_CARD_MEMBER

    /// Texts as text (numbers in their digits); integers from numbers or numeric text; null or a
    /// missing key stays unset.
    static OpenCardReq fromJson(const QJsonObject& json);
    /// Every key, in the table's order.
    OrderedJson toJson() const;
    // The bytes are built anew from the current members on each call, so set the fields before
    // calling it. Unset fields are not dropped: a record with nothing set still sends its full set
    // of keys, starting with cardArea and businessScene as null.
    QByteArray toBody() const { return dumpCompact(toJson()); }

    /// The keys in order, for callers that walk the record.
    static const QStringList& keys();
};
