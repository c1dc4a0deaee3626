#pragma once

#include "sandbox/src/sandbox_server.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpSocket>

// QAbstractHttpServer rather than QHttpServer: routes change at run time, faults need to hold or drop a
// request, and the WebSocket upgrade on the same port comes with it.
class SandboxHttpFrontend : public QAbstractHttpServer
{
public:
    explicit SandboxHttpFrontend(SandboxServer* owner) : _owner(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        _owner->handleHttp(request, socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    SandboxServer* _owner;
};
