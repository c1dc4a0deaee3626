/*
 * Reads and writes the open-card record by expanding the header's field table, so no key is
 * spelled out here. The member's type picks the Text or Int overload of the two helpers.
 */
#include "features/ravu_card/models/open_card_req.h"

#include "common/utils/safe_convert.h"

#include <QStringList>

namespace {

void read(const QJsonObject& j, const char* key, OpenCardReq::Text& out)
{
    // Leaving the member untouched on null or a missing key keeps it unset, while an empty text is
    // stored as set.
    const QJsonValue v = j.value(QLatin1String(key));
    if (!v.isNull() && !v.isUndefined())
        out = toString(v);
}

void read(const QJsonObject& j, const char* key, OpenCardReq::Int& out)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (!v.isNull() && !v.isUndefined())
        out = toInt(v);
}

OrderedJson write(const OpenCardReq::Text& v, bool emptyText)
{
    if (v)
        return v->toStdString();
    return emptyText ? OrderedJson("") : OrderedJson(nullptr);
}

// The unnamed flag only matches the Text overload's signature, so one macro serves both kinds; an
// unset integer goes out as null.
OrderedJson write(const OpenCardReq::Int& v, bool)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

} // namespace

OpenCardReq OpenCardReq::fromJson(const QJsonObject& json)
{
    OpenCardReq r;
#define RAVU_OPEN_CARD_READ(name, kind, emptyText) read(json, #name, r.name);
    RAVU_OPEN_CARD_REQ_FIELDS(RAVU_OPEN_CARD_READ)
#undef RAVU_OPEN_CARD_READ
    return r;
}

OrderedJson OpenCardReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
#define RAVU_OPEN_CARD_WRITE(name, kind, emptyText) o[#name] = write(name, emptyText);
    RAVU_OPEN_CARD_REQ_FIELDS(RAVU_OPEN_CARD_WRITE)
#undef RAVU_OPEN_CARD_WRITE
    return o;
}

const QStringList& OpenCardReq::keys()
{
    // Uses the same table as toJson(), so both give the same order.
    static const QStringList all = {
#define RAVU_OPEN_CARD_KEY(name, kind, emptyText) QStringLiteral(#name),
        RAVU_OPEN_CARD_REQ_FIELDS(RAVU_OPEN_CARD_KEY)
#undef RAVU_OPEN_CARD_KEY
    };
    return all;
}
