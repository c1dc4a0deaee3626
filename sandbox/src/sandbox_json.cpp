#include "sandbox/src/sandbox_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

nlohmann::ordered_json sandboxToOrderedJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return nullptr;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9007199254740992.0)
            return value.toInteger();
        return d;
    }
    case QJsonValue::String:
        return value.toString().toStdString();
    case QJsonValue::Array: {
        auto out = nlohmann::ordered_json::array();
        for (const auto& v : value.toArray())
            out.push_back(sandboxToOrderedJson(v));
        return out;
    }
    case QJsonValue::Object: {
        auto out = nlohmann::ordered_json::object();
        const auto obj = value.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            out[it.key().toStdString()] = sandboxToOrderedJson(it.value());
        return out;
    }
    }
    return nullptr;
}

QByteArray sandboxDump(const nlohmann::ordered_json& value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<nlohmann::ordered_json> sandboxParse(const QByteArray& text)
{
    auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}
