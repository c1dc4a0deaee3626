#pragma once
// Joins a path that a web page hands over to the web base URL. The page's text is outside input:
// glued on as it came, "@other.host/x" or ":8443/x" would name another site.
#include <QString>
#include <optional>

/// base + the path's segments (each percent-encoded on its own, empty ones dropped), then the
/// path's query and fragment. Nothing when the base is not a web address, or when the text, put
/// straight after the base, would name another scheme, user, host or port.
std::optional<QString> joinWebPath(const QString& base, const QString& path);
