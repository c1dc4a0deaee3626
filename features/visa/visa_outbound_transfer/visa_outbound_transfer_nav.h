#pragma once
// Opens the outbound transfer: one flow at a time, a second tap within 500 ms opens nothing, and
// nothing while an outbound screen is already on top.
#include <QCoro/QCoroTask>
#include <QString>

class VisaOutboundTransferNav
{
public:
    static inline const QString startRoute = QStringLiteral("/ravu/visa/outbound/start");
    static bool isOpening();
    /// Pushes the start page (with "cardId" when given) and completes when it closes.
    static QCoro::Task<> open(QString cardId);
    static bool isOutboundRoute(const QString& route);
    static void resetForTest();
};
