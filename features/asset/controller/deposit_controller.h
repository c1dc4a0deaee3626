#pragma once
// The deposit page's state, shared through the service locator with the network choice and the
// deposit currency list: the currency, its networks (usable ones first), the chosen network with
// its own address and memo, and the account deposits are credited to. A network load for a
// currency the user has left, or an address of a network chosen before the last, is dropped.
// A network that needs a memo is only offered with one.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/models/token_model.h"
#include "common/repository/token_repository.h"
#include "features/asset/models/deposit/deposit_models.h"
#include "features/asset/models/deposit/token_relation_network_ext.h"
#include "features/asset/models/transfer/account_type.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class QQuickItem;
// saveImage's parameter: the meta-object code needs the whole type.
Q_MOC_INCLUDE(<QtQuick/QQuickItem>)

class DepositController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("shared through the service locator")
    /// {id, displayName (capitals), logo, depositStatus}; empty without a currency.
    Q_PROPERTY(QVariantMap token READ tokenMap NOTIFY selectedTokenChanged)
    Q_PROPERTY(bool networksLoaded READ networksLoaded NOTIFY networkListChanged)
    /// Rows {index, name, usable, selected, confirmText, minText, pageMinText, dividerBefore}.
    Q_PROPERTY(QVariantList networks READ networkRows NOTIFY networkRowsChanged)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY selectedNetworkChanged)
    /// {name, address, memo, showMemo, posterMemo, contract, contractTail, minText, confirmText, warning, posterTitle}.
    Q_PROPERTY(QVariantMap network READ networkMap NOTIFY selectedNetworkChanged)
    Q_PROPERTY(QString toAccountName READ toAccountName NOTIFY toAccountChanged)

public:
    explicit DepositController(QObject* parent = nullptr);
    ~DepositController() override;

    /// The registered controller, or a new one registered and started.
    static DepositController& ensure();

    void onInit() override;
    QCoro::Task<> setCurrencyId(qint64 id);
    Q_INVOKABLE void selectCurrencyId(qint64 id);
    Q_INVOKABLE void refreshNetworkList();
    /// The page is up: it opens the network sheet whenever a list arrives without a choice, then
    /// reads its route argument.
    Q_INVOKABLE void pageStarted(const QVariant& arguments);
    Q_INVOKABLE void pageClosed();
    /// The switch icon and the empty card: the sheet when the list is there, else a reload.
    Q_INVOKABLE void switchNetwork();
    /// A network row tapped in the sheet (fromSheet) or on the selection page.
    Q_INVOKABLE void chooseNetwork(int index, bool fromSheet, const QVariantMap& params);
    QCoro::Task<bool> tryGetNetworkAddress(int index, bool fromSheet, RavuSelectDepositNetParams params);

    Q_INVOKABLE void copyText(const QString& text) const;
    Q_INVOKABLE void openCurrencyList();
    Q_INVOKABLE void openHelp(bool addressHelp) const;
    Q_INVOKABLE void openRecords() const;
    Q_INVOKABLE void showMinAmountTip() const;
    Q_INVOKABLE void showContractSheet() const;
    /// Captures the poster and saves it through the gallery layer.
    Q_INVOKABLE void saveImage(QQuickItem* poster);
    QCoro::Task<bool> saveImageTask(QPointer<QQuickItem> poster);

    /// Whether an address reply makes the network usable: an address, and a memo where one is needed.
    static bool addressUsable(const std::optional<DepositAddress>& address, const TokenRelationNetwork& network);
    /// "*****" and the last 5 characters, or the whole contract when it is that short.
    static QString contractTail(const QString& contract);

    const std::optional<TokenModel>& selectedToken() const { return _token; }
    const std::optional<QList<TokenRelationNetwork>>& networkList() const { return _networks; }
    const std::optional<TokenRelationNetwork>& selectedNetwork() const { return _selected; }
    AccountType toAccount() const { return _toAccount; }
    void setSelectedToken(const std::optional<TokenModel>& token);
    void setSelectedNetwork(const std::optional<TokenRelationNetwork>& network);

    QVariantMap tokenMap() const;
    bool networksLoaded() const { return _networks.has_value(); }
    QVariantList networkRows() const;
    bool hasNetwork() const { return _selected.has_value(); }
    QVariantMap networkMap() const;
    QString toAccountName() const { return account_type::getDisplayAccountName(_toAccount); }

Q_SIGNALS:
    void selectedTokenChanged();
    void networkListChanged();
    void networkRowsChanged();
    void selectedNetworkChanged();
    void toAccountChanged();
    /// The save finished (true when the picture is in the gallery).
    void imageSaved(bool ok);

private:
    QCoro::Task<> _initToAccount();
    QCoro::Task<> _getNetworkList(qint64 id);
    void setNetworkList(const std::optional<QList<TokenRelationNetwork>>& list);
    void maybeOpenSheet();

    std::optional<TokenModel> _token;
    std::optional<QList<TokenRelationNetwork>> _networks;
    std::optional<TokenRelationNetwork> _selected;
    // Each choice of a network drops the address an earlier one still waits for.
    ReloadGuard _choices;
    AccountType _toAccount = AccountType::spot;
    bool _pageOpen = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Shows the network sheet over the current screen; completes when it closes.
QCoro::Task<> showSelectDepositNetworkBottomDialog(RavuSelectDepositNetParams params);
