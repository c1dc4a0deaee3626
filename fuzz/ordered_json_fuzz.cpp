// The order-keeping JSON reader on outside text (frames, stored texts): what it accepts survives a
// write and a re-read unchanged, and the Qt conversion never recurses past the depth bound.
#include "platform/core/ordered_json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const OrderedJson parsed = parseOrderedJson(text, &error);
    const QJsonValue qt = parseJsonValue(text);
    if (parsed.is_discarded() != qt.isUndefined())
        std::abort();
    (void)parseJsonDocument(text);
    if (parsed.is_discarded())
        return 0;

    const QByteArray written = dumpCompact(parsed);
    const OrderedJson again = parseOrderedJson(written);
    if (again.is_discarded() || dumpCompact(again) != written)
        std::abort();
    (void)toOrderedJson(qt);
    return 0;
}
