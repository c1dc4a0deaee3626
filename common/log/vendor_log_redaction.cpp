// Vendor recordings go through the same redaction as the logs. Installed when App is loaded, so
// every recorder (the performance monitor's request URLs above all) writes masked files from the
// first call on.
#include "common/log/redact.h"
#include "platform/vendors/recording/recording_vendor.h"

namespace {
[[maybe_unused]] const bool installed = [] {
    RecordingVendor::setRedactor(&redactJson);
    return true;
}();
} // namespace
