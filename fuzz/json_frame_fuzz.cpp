// Socket frames from outside text through the on-demand reader, every way the sockets read them:
// the whole object, the routing pass with its "data" read into tickers, and the direct readers of
// order-book updates and all-tickers frames. The routing pass must accept every object the whole
// reader accepts, and build the same object from it.
#include "common/network/websocket/json_frame.h"
#include "common/network/websocket/tickers_reader.h"
#include "features/trade/common/web_socket/depth_frame_scanner.h"
#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    json_frame::Verdict verdict = json_frame::Verdict::malformed;
    const std::optional<QJsonObject> whole = json_frame::readObject(bytes, &error, &verdict);
    if (whole.has_value() != (verdict == json_frame::Verdict::object))
        __builtin_trap();

    const std::optional<json_frame::Frame> frame = json_frame::Frame::read(bytes);
    if (whole && !frame)
        __builtin_trap();
    if (frame) {
        try {
            const QJsonObject& object = frame->object();
            if (whole && object != *whole)
                __builtin_trap();
        } catch (const std::exception&) {
            if (whole)
                __builtin_trap();
        }
        try {
            (void)tickers_reader::readSpotTickers(*frame);
        } catch (const std::exception&) {
        }
        try {
            (void)tickers_reader::readFutureTickers(*frame);
        } catch (const std::exception&) {
        }
    }
    (void)web_socket::scanDepthFrame(bytes, false);
    (void)web_socket::scanDepthFrame(bytes, true);
    (void)web_socket::scanSpotTickersFrame(bytes);
    return 0;
}
