#pragma once
// "/finance/coupon/order": stake with a staking bonus. The coupon names the product and the
// amount; the user picks the coin; the same invite-code gate as the stake forms.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/controller/finance_order_views.h"
#include "features/finance/models/finance_bonus_model.h"
#include "features/finance/models/finance_order_summery.h"

#include <QVariantMap>
#include <optional>

class FinanceCouponOrderLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QObject* shakeController READ shakeController CONSTANT)
    Q_PROPERTY(QString coin READ coin NOTIFY coinChanged)
    Q_PROPERTY(QString inviteCode READ inviteCode WRITE setInviteCode NOTIFY inviteCodeChanged)
    Q_PROPERTY(bool showInviteBox READ showInviteBox NOTIFY userLevelChanged)
    Q_PROPERTY(FinanceOrderProductView productView READ productView CONSTANT)
    Q_PROPERTY(FinanceOrderSummaryView summaryView READ summaryView NOTIFY summaryViewChanged)
    Q_PROPERTY(QString price READ price CONSTANT)
    Q_PROPERTY(FinanceCouponAmountView amountView READ amountView NOTIFY amountViewChanged)
    Q_PROPERTY(bool isOrdering READ isOrdering NOTIFY orderingChanged)

public:
    using BaseController::BaseController;
    void onInit() override;
    void readArguments(const QVariant& arguments);

    QObject* shakeController() { return &_shake; }
    ShakeController& shake() { return _shake; }
    QString coin() const { return _coin; }
    QString inviteCode() const { return _inviteCode; }
    void setInviteCode(const QString& code);
    bool showInviteBox() const { return !_userLevel || !_userLevel->hasParent; }
    const FinanceBonusModel& coupon() const { return _coupon; }
    const FinanceOrderSummery& orderSummery() const { return _orderSummery; }
    QString price() const;
    bool isOrdering() const { return _submit.busy(); }
    FinanceOrderProductView productView() const;
    FinanceOrderSummaryView summaryView() const;
    FinanceCouponAmountView amountView() const;

    QCoro::Task<> fetchUserInfo();
    QCoro::Task<> fetchCouponOrderSummery(QString coin = QStringLiteral("USDT"));
    QCoro::Task<> orderAfterBindInviteCode(QString code);
    QCoro::Task<> orderNow();

    Q_INVOKABLE void order();
    Q_INVOKABLE void chooseCoin(const QString& coin);
    Q_INVOKABLE void openFlow();
    Q_INVOKABLE void openCoinSheet();
    Q_INVOKABLE void showAutoReorderTip();
    /// The screen's title, button and invite hint, with their Simplified-Chinese default.
    Q_INVOKABLE QString formText(const QString& key) const { return stakeFormText(key); }

Q_SIGNALS:
    void inviteCodeChanged();
    void userLevelChanged();
    /// The coin or the summary: each shown value that moved has told of it first.
    void summaryChanged();
    void coinChanged();
    void summaryViewChanged();
    void amountViewChanged();
    void orderingChanged();
    void ordered();

private:
    /// Tells of each shown value the coin or the summary moved, then of the summary.
    void publishSummary();

    struct Announced
    {
        QString coin;
        FinanceOrderSummaryView summary;
        FinanceCouponAmountView amount;
    };
    Announced _announced;
    ShakeController _shake;
    FinanceBonusModel _coupon;
    FinanceOrderSummery _orderSummery = FinanceOrderSummery::fromJson(std::nullopt);
    std::optional<ResponseUserLevel> _userLevel;
    QString _coin = QStringLiteral("USDT"), _inviteCode;
    bool _argumentsRead = false;
    SubmitGuard _submit{[this] { Q_EMIT orderingChanged(); }};
};
