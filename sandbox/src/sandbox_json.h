#pragma once
// Bridges between Qt's JSON and the order-keeping writer used for everything the sandbox sends.
#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

/// Undefined becomes null; integral numbers stay integers.
nlohmann::ordered_json sandboxToOrderedJson(const QJsonValue& value);
/// Compact text; invalid UTF-8 is replaced rather than thrown on.
QByteArray sandboxDump(const nlohmann::ordered_json& value);
/// Parses text keeping key order; nullopt when it is not JSON.
std::optional<nlohmann::ordered_json> sandboxParse(const QByteArray& text);
