#pragma once
// An area's state lives as one object per server, a direct child found by its name: made on first use,
// gone with the server it serves.
#include <QObject>
#include <QString>

class SandboxServer;

/// The server as the parent of its parts, for headers that only declare it.
QObject& sandboxPartOwner(SandboxServer& server);

/// The server's Part named Part::kPartName, made (Part(server) names itself) when there is none yet.
template <class Part>
Part& sandboxPartOf(SandboxServer& server)
{
    if (auto* part = sandboxPartOwner(server).findChild<Part*>(Part::kPartName, Qt::FindDirectChildrenOnly))
        return *part;
    return *new Part(server);
}
