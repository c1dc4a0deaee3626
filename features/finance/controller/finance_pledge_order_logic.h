#pragma once
// The stake forms ("/finance/pledge/order" and "/finance/pledge/order2"): product, coin and amount,
// the summary the back end computes 1,200 ms after typing, the earn balances with the transfer
// shortcut, the invite-code gate and the order checks before our stake request. The first form stakes
// the coin together with RAVU and checks the RAVU quantity; the second, which the rest of the app
// opens, stakes the coin alone, shows its spot balance and checks the minimum stake.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/controller/finance_order_views.h"
#include "features/finance/models/finance_order_summery.h"
#include "platform/core/clock.h"

#include <QVariantMap>
#include <optional>

struct FinanceOrderSymbolBalance
{
    QString coinBalance = QStringLiteral("0.00"), ravuBalance = QStringLiteral("0.00");
};

namespace finance_order {
/// The auto-balance sheet's rows and explanation for a summary and the chosen coin.
QVariantMap autoBalanceView(const FinanceOrderSummery& summary, const QString& coin);
/// The RAVU part of a first-form stake: the summary's, but never more than the RAVU held.
QString shownQvAmount(const FinanceOrderSummery& summary, const QString& ravuBalance);
/// The first overview's title and labels (ratio, quantity, value, daily, total), each with its own
/// default text for a catalogue that lacks the key.
QStringList summaryLabels();
} // namespace finance_order

/// The order's options: automatic re-staking when it ends, and the chosen coin.
struct FinanceOrderConfig
{
    bool autoReorder = true;
    QString symbol;
};

class FinancePledgeOrderLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QObject* validation READ validation CONSTANT)
    Q_PROPERTY(QObject* shakeController READ shakeController CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(bool autoReorder READ autoReorder WRITE setAutoReorder NOTIFY autoReorderChanged)
    Q_PROPERTY(QString inviteCode READ inviteCode WRITE setInviteCode NOTIFY inviteCodeChanged)
    Q_PROPERTY(bool showInviteBox READ showInviteBox NOTIFY userLevelChanged)
    Q_PROPERTY(FinanceOrderProductView productView READ productView NOTIFY productViewChanged)
    Q_PROPERTY(QString kvrtTip READ kvrtTip NOTIFY productChanged)
    Q_PROPERTY(FinanceOrderBalanceView balanceView READ balanceView NOTIFY balanceChanged)
    Q_PROPERTY(FinanceOrderSummaryView summaryView READ summaryView NOTIFY summaryChanged)
    Q_PROPERTY(int amountDecimals READ amountDecimals NOTIFY symbolChanged)
    Q_PROPERTY(bool isOrdering READ isOrdering NOTIFY orderingChanged)
    Q_PROPERTY(bool secondForm READ secondForm CONSTANT)

public:
    static constexpr qint64 summaryDelayMs = 1200;
    enum class Form { first, second };

    explicit FinancePledgeOrderLogic(QObject* parent = nullptr) : FinancePledgeOrderLogic(Form::first, parent) {}
    explicit FinancePledgeOrderLogic(Form form, QObject* parent = nullptr);
    ~FinancePledgeOrderLogic() override;
    void onInit() override;
    void onClose() override;
    /// Route arguments: optional texts productId and coin.
    void readArguments(const QVariant& arguments);

    QObject* validation() { return _validation; }
    ValidationController* validationController() { return _validation; }
    QObject* shakeController() { return &_shake; }
    ShakeController& shake() { return _shake; }
    QString symbol() const { return _orderConfig.symbol; }
    QString productId() const { return _productId; }
    bool autoReorder() const { return _orderConfig.autoReorder; }
    void setAutoReorder(bool on);
    QString inviteCode() const { return _inviteCode; }
    void setInviteCode(const QString& code);
    bool showInviteBox() const { return !_userLevel || !_userLevel->hasParent; }
    const std::optional<FinanceProductItemModel>& product() const { return _product; }
    const std::optional<FinanceProductConfigModel>& productConfig() const { return _productConfig; }
    const std::optional<ResponseUserLevel>& userLevel() const { return _userLevel; }
    const FinanceOrderConfig& orderConfig() const { return _orderConfig; }
    const std::optional<FinanceOrderSummery>& orderSummery() const { return _orderSummery; }
    const std::optional<FinanceOrderSymbolBalance>& symbolBalance() const { return _symbolBalance; }
    QString spotAvailable() const { return _spotAvailable; }
    bool isOrdering() const { return _submit.busy(); }
    bool secondForm() const { return _form == Form::second; }
    /// The route of this form, the one the account check and a missing product close.
    QString routeName() const;
    int amountDecimals() const;

    FinanceOrderProductView productView() const;
    QString kvrtTip() const;
    FinanceOrderBalanceView balanceView() const;
    FinanceOrderSummaryView summaryView() const;

    QCoro::Task<> lookupProduct();
    QCoro::Task<> fetchUserInfo();
    QCoro::Task<> fetchSymbolBalance(QString coin);
    QCoro::Task<> fetchOrderSummery();
    QCoro::Task<> orderAfterBindInviteCode(QString code);
    /// The order checks in their order: the message of the first that fails, none when the stake may go.
    std::optional<QString> orderRefusal() const;
    QCoro::Task<> orderNow();
    QCoro::Task<> submit();
    QCoro::Task<> toTransferPage(bool useCoin);

    /// The order button: the invite-code gate, then the order checks.
    Q_INVOKABLE void order();
    Q_INVOKABLE void chooseCoin(const QString& coin);
    Q_INVOKABLE void openCoinSheet();
    Q_INVOKABLE void transfer(bool useCoin);
    Q_INVOKABLE void fillAll();
    Q_INVOKABLE void openFlow();
    Q_INVOKABLE void openAutoBalance();
    Q_INVOKABLE void showAutoReorderTip();
    /// The screen's own texts (title, button, invite hint): the first form looks them up with their
    /// Simplified-Chinese default, the second through Lt.
    Q_INVOKABLE QString formText(const QString& key) const;

Q_SIGNALS:
    void symbolChanged();
    void autoReorderChanged();
    void inviteCodeChanged();
    void userLevelChanged();
    /// The product: its card tells first when it moved.
    void productChanged();
    void productViewChanged();
    void balanceChanged();
    void summaryChanged();
    void orderingChanged();
    /// A stake was accepted (the order id of our answer).
    void ordered(const QString& orderId);

private:
    void refreshProduct();
    void amountChanged();
    /// An amount above the product's maximum is cut to it; nothing without an amount, a summary, a
    /// number or a maximum.
    void checkValue();
    void setSummary(std::optional<FinanceOrderSummery> summary);

    const Form _form;
    ValidationController* _validation = nullptr;
    ShakeController _shake;
    std::optional<FinanceProductItemModel> _product;
    std::optional<FinanceProductConfigModel> _productConfig;
    std::optional<FinanceOrderSummery> _orderSummery;
    std::optional<FinanceOrderSymbolBalance> _symbolBalance;
    std::optional<ResponseUserLevel> _userLevel;
    QString _spotAvailable = QStringLiteral("0.00");
    QString _productId, _inviteCode;
    FinanceOrderConfig _orderConfig;
    bool _argumentsRead = false;
    SubmitGuard _submit{[this] { Q_EMIT orderingChanged(); }};
    Timer _summeryTimer;
    QMetaObject::Connection _productWatch;
    FinanceOrderProductView _announcedProduct;
};

/// The form the rest of the app opens.
class FinancePledgeOrderLogic2 : public FinancePledgeOrderLogic
{
    Q_OBJECT

public:
    explicit FinancePledgeOrderLogic2(QObject* parent = nullptr) : FinancePledgeOrderLogic(Form::second, parent) {}
};
