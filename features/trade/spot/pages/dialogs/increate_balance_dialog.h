#pragma once
// "Increase Available Balance": deposit (the deposit module's method sheet) or transfer into the
// spot account, for one currency.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class IncreaseBalanceDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 currencyId READ currencyId WRITE setCurrencyId NOTIFY changed)
    Q_PROPERTY(QString coin READ coin WRITE setCoin NOTIFY changed)
    /// The sheet's rows in order: {kind, title, icon, name}, one per increase-balance type.
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)

public:
    using QObject::QObject;
    qint64 currencyId() const { return _currencyId; }
    void setCurrencyId(qint64 id);
    QString coin() const { return _coin; }
    void setCoin(const QString& coin);

    QVariantList choices() const;
    /// Runs the row of that type (deposit or transfer).
    Q_INVOKABLE void choose(int kind);
    /// Logs the tap, closes the sheet, then opens the deposit method sheet.
    Q_INVOKABLE void deposit();
    /// Closes the sheet, then opens "/transfer" into the spot account for the coin.
    Q_INVOKABLE void transfer();

Q_SIGNALS:
    void changed();

private:
    qint64 _currencyId = 0;
    QString _coin;
};

/// Opens the titled bottom sheet with the two choices.
/// title replaces "Increase Available Balance" and heightFraction fixes the sheet's height (a
/// fraction of the screen), for the binary-options screen.
QCoro::Task<> showIncreaseBalanceDialog(qint64 currencyId, QString coin, QString title = {},
                                        std::optional<double> heightFraction = std::nullopt);
