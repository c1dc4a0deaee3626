#pragma once
// The event-contract page's bottom sheets. Each opens on the app's navigator with the page's
// controller; the switch-account sheet also gets a state object of its own, made for each opening
// and living as long as the sheet (both balances loaded once, the choice applied on "Confirm").
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>
#include <memory>

class EventContractController;

class EventContractSwitchAccountSheetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedAccount READ selectedAccount WRITE selectAccount NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString spotAvailableText READ spotAvailableText NOTIFY changed)
    Q_PROPERTY(QString contractAvailableText READ contractAvailableText NOTIFY changed)

public:
    explicit EventContractSwitchAccountSheetState(EventContractController* controller, QObject* parent = nullptr);
    ~EventContractSwitchAccountSheetState() override;

    int selectedAccount() const { return _selectedAccount; }
    /// A tap on a row: 0 the spot account, 1 the contract account.
    Q_INVOKABLE void selectAccount(int account);
    bool loading() const { return _loading; }
    double spotAvailable() const { return _spotAvailable; }
    QString spotAvailableText() const;
    QString contractAvailableText() const;
    /// Spot first, then the contract account; a failure leaves both at 0.
    QCoro::Task<> _fetchBalances();
    /// Applies the chosen account to the controller (also when unchanged), reloads its balance and logs.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();

private:
    QPointer<EventContractController> _controller;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _selectedAccount = 0;
    bool _loading = true;
    double _spotAvailable = 0;
    double _contractAvailable = 0;
};

QCoro::Task<> showEventContractSwitchAccountSheet(EventContractController* controller);
QCoro::Task<> showEventContractSettingsSheet(EventContractController* controller);
/// The confirmation sheet; it answers through the controller's confirmOrder.
QCoro::Task<> showEventContractOrderConfirmSheet(EventContractController* controller, bool isHigher);
QCoro::Task<> showEventContractSymbolSidePanel(EventContractController* controller);
QCoro::Task<> showEventContractPredictionPeriodSheet(EventContractController* controller);
