#pragma once
// Values placed in a URL path. Every id, code, symbol or name that goes into a request path goes through
// url_path::segment, so no value can change which endpoint a request names.
#include <QString>
#include <optional>

namespace url_path {

/// `value` as exactly one path segment: everything but ASCII letters, digits, '-', '.', '_' and '~' is
/// percent-encoded (UTF-8), so "/", "?", "#" and "%" stay inside the segment. Nothing for "", "." and "..":
/// an empty segment names the parent endpoint, and the URL parser turns "%2E%2E" back into "..", which a
/// server resolves to the parent path.
std::optional<QString> segment(const QString& value);

} // namespace url_path
