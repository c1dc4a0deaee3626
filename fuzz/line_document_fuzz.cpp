// The remote line-list document from outside bytes: lines, their derived addresses and the
// polling interval, without undefined conversions.
#include "common/network/smart_domain/network_line_document.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<NetworkLineDocument> document = parseNetworkLineDocument(body);
    if (!document || !document->lines)
        return 0;
    for (const NetworkLine& line : *document->lines) {
        (void)line.appBaseUrl();
        (void)line.appHost();
        (void)line.spotWssUrl();
        (void)line.futureWsUrl();
        (void)line.eventContractWssUrl();
        (void)NetworkLine::fromJson(line.toJson());
    }
    return 0;
}
