/*
 * Thin adapters over the shared ordered-JSON helpers: conversion and dumping pass straight
 * through, while a parse result marked as discarded becomes an empty optional.
 */
#include "sandbox/src/sandbox_json.h"

#include "platform/core/ordered_json.h"

nlohmann::ordered_json sandboxToOrderedJson(const QJsonValue& value)
{
    return toOrderedJson(value);
}

QByteArray sandboxDump(const nlohmann::ordered_json& value)
{
    return dumpCompact(value);
}

std::optional<nlohmann::ordered_json> sandboxParse(const QByteArray& text)
{
    auto parsed = parseOrderedJson(text);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}
