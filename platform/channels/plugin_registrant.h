#pragma once
// The host's list of plug-ins, registered one by one at start. Each registration is isolated: one
// that throws is reported on the console under its plug-in's name and the rest still register.
#include "platform/channels/method_channel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class PluginRegistrant
{
public:
    using Registration = std::function<void(MethodChannelRegistry&)>;

    struct Result
    {
        QStringList registered;
        QStringList failed;
    };

    /// Adds a plug-in; plug-ins register in the order they were added.
    PluginRegistrant& add(QString name, Registration registration);

    QStringList names() const;

    /// Registers every plug-in on `registry` (the process registry by default).
    Result registerAll(MethodChannelRegistry& registry = MethodChannelRegistry::instance()) const;

private:
    struct Plugin
    {
        QString name;
        Registration registration;
    };
    QList<Plugin> _plugins;
};
