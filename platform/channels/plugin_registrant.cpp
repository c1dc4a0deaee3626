#include "platform/channels/plugin_registrant.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPlugins, "ravu.plugins")
}

PluginRegistrant& PluginRegistrant::add(QString name, Registration registration)
{
    _plugins.append(Plugin{std::move(name), std::move(registration)});
    return *this;
}

QStringList PluginRegistrant::names() const
{
    QStringList out;
    for (const Plugin& p : _plugins)
        out.append(p.name);
    return out;
}

PluginRegistrant::Result PluginRegistrant::registerAll(MethodChannelRegistry& registry) const
{
    Result result;
    for (const Plugin& p : _plugins) {
        QString error;
        try {
            if (p.registration)
                p.registration(registry);
            result.registered.append(p.name);
            continue;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        qCWarning(lcPlugins).noquote() << QStringLiteral("Plugin %1 failed to register: %2").arg(p.name, error);
        result.failed.append(p.name);
    }
    return result;
}
