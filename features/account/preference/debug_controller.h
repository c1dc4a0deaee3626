#pragma once
// The test build's proxy page ("/preference/debug"): the address and port of an HTTP proxy the
// HTTP client uses from the next start. Production builds never read them.
#include "common/base/base_controller.h"

class DebugController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isQaFlavor READ isQaFlavor CONSTANT)
    // The texts of the two inputs.
    Q_PROPERTY(QString ipController READ ipController WRITE setIpController NOTIFY changed)
    Q_PROPERTY(QString portController READ portController WRITE setPortController NOTIFY changed)

public:
    static inline const QString proxyIpKey = QStringLiteral("proxyIp");
    static inline const QString proxyPortKey = QStringLiteral("proxyPort");

    explicit DebugController(QObject* parent = nullptr) : BaseController(parent) {}

    void onInit() override;

    QString ipController() const { return _ip; }
    QString portController() const { return _port; }
    void setIpController(const QString& ip);
    void setPortController(const QString& port);

    Q_INVOKABLE void setProxy();
    Q_INVOKABLE void closeProxy();

    /// The page works in the test build only.
    bool isQaFlavor() const;

Q_SIGNALS:
    void changed();

private:
    void _initData();
    QString _ip;
    QString _port;
};
