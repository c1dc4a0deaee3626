/*
 * Picks the process's performance agent and runs its start sequence. startPerformanceAgent sets
 * the options, fills the shared channel string, then starts the agent with that same string. The
 * recording agent logs the calls and sets its started flag from what it has logged so far.
 */
#include "host/performance_agent.h"

#include "platform/core/build_settings.h"

namespace {

// Not owned: nothing here deletes it, so an installed agent must outlive its use. Null selects the
// local recording agent.
PerformanceAgent* g_agent = nullptr;

QString& channelSlot()
{
    static QString channel;
    return channel;
}

} // namespace

PerformanceAgent& PerformanceAgent::instance()
{
    static RecordingPerformanceAgent local;
    return g_agent ? *g_agent : local;
}

// Returns the previous pointer so that a caller can put it back; null brings back the local agent.
PerformanceAgent* PerformanceAgent::setInstance(PerformanceAgent* agent)
{
    return std::exchange(g_agent, agent);
}

void RecordingPerformanceAgent::setStartOption(int option)
{
    record(QStringLiteral("setStartOption"), {{QStringLiteral("option"), option}});
}

void RecordingPerformanceAgent::setCollectorAddress(const QString& address)
{
    record(QStringLiteral("setCollectorAddress"), {{QStringLiteral("address"), address}});
}

void RecordingPerformanceAgent::setCustomLaunchEnd(bool on)
{
    record(QStringLiteral("setCustomLaunchEnd"), {{QStringLiteral("on"), on}});
}

void RecordingPerformanceAgent::startWithAppKey(const QString& appKey, const QString& channel)
{
    // The key is held for the agent only; the record keeps whether there was one.
    _appKey = appKey;
    record(QStringLiteral("startWithAppKey"),
           {{QStringLiteral("hasAppKey"), !appKey.isEmpty()}, {QStringLiteral("channel"), channel}});
    // Order matters: the address call must already be in the record, and setting it afterwards
    // does not flip the flag.
    _started = !appKey.isEmpty() && count(QStringLiteral("setCollectorAddress")) > 0;
}

QString performanceAgentChannelLabel(const QJsonValue& entry)
{
    // A number such as 5 gives "Unknown", but an empty string is still text and stays empty.
    return entry.isString() ? entry.toString() : QStringLiteral("Unknown");
}

const QString& performanceAgentChannel()
{
    return channelSlot();
}

void startPerformanceAgent(PerformanceAgent& agent)
{
    agent.setStartOption(kPerformanceAgentStartOption);
    agent.setCollectorAddress(BuildSettings::perfCollectorAddress());
    agent.setCustomLaunchEnd(true);
    channelSlot() = performanceAgentChannelLabel(BuildSettings::value(QStringLiteral("perfChannel")));
    agent.startWithAppKey(BuildSettings::perfAppKey(), channelSlot());
}
