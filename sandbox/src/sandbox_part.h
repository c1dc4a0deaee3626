#pragma once
// An area's state lives as one object per server, a direct child found by its name: made on first use,
// gone with the server it serves.
#include <QObject>
#include <QString>

/// The server's Part named name, made (Part(server) names itself) when there is none yet.
template <class Part, class Server>
Part& sandboxPart(Server& server, const QString& name)
{
    if (auto* part = server.template findChild<Part*>(name, Qt::FindDirectChildrenOnly))
        return *part;
    return *new Part(server);
}
