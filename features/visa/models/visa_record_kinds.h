#pragma once
// Field kinds the card records add to the shared record kinds (features/ai/models/ai_record_kinds.h):
// card money that arrives as a JSON number but is handled as an exact decimal, and the defaults the
// card check applies to an absent or null key. Records are written as field tables:
//
//   #define VISA_FIELDS_Foo(F) F(ak::Text, cardId) F(vk::Money, amount)
//   struct Foo { AI_RECORD(Foo, VISA_FIELDS_Foo) };   // header
//   AI_RECORD_DEFINE(Foo, VISA_FIELDS_Foo)             // source
#include "features/ai/models/ai_record_kinds.h"

namespace visa_kind {

/// A JSON number kept as the decimal of its shortest text, so amount minus frozen is exact.
struct Money
{
    using type = std::optional<Decimal>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
    static QJsonValue write(const type& t);
};

/// A flag that is false when absent or null.
struct FlagOrFalse
{
    using type = bool;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return ai_kind::Flag::read(v, mode, key).value_or(false);
    }
    static QJsonValue write(const type& t) { return t; }
};

/// A text that is empty when absent or null.
struct TextOrEmpty
{
    using type = QString;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return ai_kind::Text::read(v, mode, key).value_or(QString());
    }
    static QJsonValue write(const type& t) { return t; }
};

/// The physical application status: "UNALLOCATED" when absent or null.
struct ApplyStatus
{
    using type = QString;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return ai_kind::Text::read(v, mode, key).value_or(QStringLiteral("UNALLOCATED"));
    }
    static QJsonValue write(const type& t) { return t; }
};

/// A list of records that is empty when absent or null.
template<class R>
struct ListOrEmpty
{
    using type = QList<R>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return ai_kind::ListOf<R>::read(v, mode, key).value_or(QList<R>());
    }
    static QJsonValue write(const type& t) { return ai_kind::ListOf<R>::write(t); }
};

} // namespace visa_kind

namespace vk = visa_kind;
