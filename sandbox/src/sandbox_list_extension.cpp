/*
 * Wraps a GET route that is already registered, so the new handler calls the earlier one and edits
 * its JSON reply before it goes out. The wrapped route must exist first, and wrapping twice nests,
 * each layer stripping and adding its own suffix.
 */
#include "sandbox/src/sandbox_list_extension.h"

#include "sandbox/src/coin_logos/sandbox_coin_logos.h"
#include "sandbox/src/sandbox_server.h"

using json = nlohmann::ordered_json;

void sandboxExtendList(SandboxServer& server, const QString& path, const std::string& suffix, const char* listKey,
                       json extra)
{
    // This copy must be taken before addRoute, which removes the route under the same method and
    // path.
    const SandboxHandler earlier = server.route("GET", path);
    if (!earlier)
        return;
    const SandboxServer* s = &server;
    // listKey is captured as a bare pointer, so it has to outlive the route; a string literal
    // does.
    server.addRoute("GET", path, [earlier, suffix, listKey, extra, s](const SandboxRequest& r) {
        SandboxRequest inner = r;
        const QString asked = r.query.queryItemValue(QStringLiteral("version"));
        inner.query.removeAllQueryItems(QStringLiteral("version"));
        // With suffix "-x", a client asking for "12-x" reaches the earlier route as "12".
        if (asked.endsWith(QString::fromStdString(suffix)))
            inner.query.addQueryItem(QStringLiteral("version"), asked.chopped(int(suffix.size())));
        SandboxReply reply = earlier(inner);
        if (!reply.json || !reply.envelope)
            return reply;
        json& data = (*reply.json)["data"];
        if (!data.is_object())
            return reply;
        if (data.contains("version")) {
            const json& v = data["version"];
            // A numeric version is dumped to text first, so 12 becomes "12-x".
            data["version"] = (v.is_string() ? v.get<std::string>() : v.dump()) + suffix;
        }
        if (data.contains(listKey) && data[listKey].is_array()) {
            // The added coins' logos are the sandbox's, as the earlier entries' are.
            json added = extra;
            sandboxPointLogosAt(*s, added);
            for (const auto& e : added)
                data[listKey].push_back(e);
        }
        return reply;
    });
}

json sandboxCurrencyEntry(int id, const char* code, const char* name, const char* fullName, int weight, int maxPrecision)
{
    json c = json::object();
    c["id"] = id;
    c["currency"] = code;
    c["displayName"] = name;
    c["fullName"] = fullName;
    c["logo"] = std::string("https://static.example-ravu.com/coin/") + QString::fromLatin1(code).toLower().toStdString() + ".png";
    c["weight"] = weight;
    c["maxPrecision"] = maxPrecision;
    c["depositStatus"] = 1;
    c["withdrawStatus"] = 1;
    c["convertEnabled"] = 0;
    c["transferEnabled"] = 1;
    c["isChainExist"] = 0;
    c["qvcardEnabled"] = 0;
    c["plates"] = json::array();
    return c;
}
