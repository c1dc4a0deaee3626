// The REST envelope from outside bytes: decoding either gives a response or throws the format
// error, and the localised error text is built without undefined conversions.
#include "common/network/api_response.h"
#include "common/network/error_message_text.h"
#include "platform/core/ordered_json.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ApiResponse response = ApiResponse::fromBody(body);
        (void)response.toJson();
    } catch (const ApiFormatError&) {
    }
    const QJsonDocument doc = parseJsonDocument(body);
    if (doc.isObject())
        (void)localizedErrorMessage(doc.object());
    return 0;
}
