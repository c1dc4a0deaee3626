#pragma once
// One card's balance as total, frozen and available USDT, in the shared bottom dialog.
#include <QString>
#include <QVariantMap>

class VisaAccountBalanceDialog
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaAccountBalanceDialog.qml");
    /// Opens the dialog; empty texts are passed as "--".
    static void show(const QString& availableBalance, bool isHidden, const QString& totalBalance);
    /// {"total", "frozen", "available"}: the row texts ("******" hidden).
    static QVariantMap rows(const QString& availableBalance, bool isHidden, const QString& totalBalance);
    /// total minus available with exactly 2 decimals, "0.00" when it cannot be computed.
    static QString _calculateFrozenBalance(const QString& totalBalance, const QString& availableBalance);
};
