#pragma once
// Opens, rewinds and leaves the outbound transfer. One flow at a time: a second tap within 500 ms
// opens nothing, nor does a tap while an outbound screen is on top; each opening starts a fresh
// flow controller.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

class VisaOutboundTransferNav
{
public:
    static inline const QString startRoute = QStringLiteral("/ravu/visa/outbound/start");
    static inline const QString recipientRoute = QStringLiteral("/ravu/visa/outbound/recipient");
    static inline const QString amountRoute = QStringLiteral("/ravu/visa/outbound/amount");
    static inline const QString confirmRoute = QStringLiteral("/ravu/visa/outbound/confirm");
    static inline const QString verificationRoute = QStringLiteral("/ravu/visa/outbound/verification");
    static inline const QString statusRoute = QStringLiteral("/ravu/visa/outbound/status");
    static const QStringList& routes();

    static bool isOpening();
    /// Pushes the start page (with "cardId" when given) and completes when it closes.
    static QCoro::Task<> open(QString cardId);
    /// Pops back to the start page (at most 8 routes), pushing it when it was not found.
    static void backToStart();
    /// Drops the flow controller and pops every outbound screen.
    static void exitFlow();
    /// The name or the name followed by a "?" query.
    static bool _routeIs(const std::optional<QString>& route, const QString& target);
    static bool _isOutboundTransferRoute(const std::optional<QString>& route);
    /// The start page is on top.
    static bool _isCurrentRoute();
    static bool isOutboundRoute(const QString& route) { return _isOutboundTransferRoute(route); }
    static void resetForTest();
};
