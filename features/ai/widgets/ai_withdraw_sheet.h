#pragma once
// The earnings withdrawal sheet: moves ordinary ("other") or trial-fund ("coupon") earnings from the
// profit pool into the AI account balance, less a fee whose rate is the tier of the user's
// fixed-term principal. The back end's pre-check may ask for identity verification and one real
// fixed-term order first; the sheet lists them with their shortcuts.
#include "platform/core/build_settings.h"
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/ai/models/ai_records.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// The withdrawal kind of the current route: its "type" argument, "other" when absent or empty.
QString _aiWithdrawTypeFromRoute();
QString aiWithdrawTypeFromArguments(const QVariant& arguments);

class AiWithdrawController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered by the sheet's opener or its page")
    Q_PROPERTY(QString routeType READ routeType NOTIFY routeTypeChanged)
    /// The USDQ coin picture's address, a setting of the build (empty: the local picture alone).
    Q_PROPERTY(QString usdqIconUrl READ usdqIconUrl CONSTANT)
    Q_PROPERTY(QString poolAmount READ poolAmount NOTIFY poolAmountChanged)
    Q_PROPERTY(QString poolAmountText READ poolAmountText NOTIFY poolAmountTextChanged)
    Q_PROPERTY(QString receivedAmount READ receivedAmount NOTIFY receivedAmountChanged)
    Q_PROPERTY(QString principalText READ principalText NOTIFY principalTextChanged)
    Q_PROPERTY(QString feeRateText READ feeRateText NOTIFY feeRateTextChanged)
    Q_PROPERTY(QVariantList feeRows READ feeRows NOTIFY feeRowsChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE amountChange NOTIFY amountTextChanged)
    Q_PROPERTY(bool kycUnmet READ kycUnmet NOTIFY kycUnmetChanged)
    Q_PROPERTY(bool orderUnmet READ orderUnmet NOTIFY orderUnmetChanged)
    Q_PROPERTY(bool showConditions READ showConditions NOTIFY showConditionsChanged)
    Q_PROPERTY(bool showKycRow READ showKycRow NOTIFY showKycRowChanged)
    Q_PROPERTY(bool canWithdraw READ canWithdraw NOTIFY canWithdrawChanged)
    Q_PROPERTY(bool withdrawing READ withdrawing NOTIFY withdrawingChanged)

public:
    using Action = std::function<void()>;
    explicit AiWithdrawController(Action onSuccess = {}, QObject* parent = nullptr);

    void onInit() override;
    /// The route's kind, set before onInit (tests and the page).
    void setRouteType(const QString& type) { _routeType = type; }

    QString routeType() const { return _routeType; }
    static QString usdqIconUrl() { return BuildSettings::usdqIconUrl(); }
    QString poolAmount() const { return _poolAmount; }
    QString poolAmountText() const;
    QString receivedAmount() const { return _receivedAmount; }
    QString frozenAmount() const { return _frozenAmount; }
    QString principalAmount() const { return _principalAmount; }
    QString principalText() const;
    QString feeRateText() const { return _feeRateText; }
    const QList<AiWithdrawFeeRate>& feeTiers() const { return _feeTiers; }
    int tierIndex() const { return _tierIndex; }
    QVariantList feeRows() const;
    QString amountText() const { return _amountText; }
    bool kycUnmet() const { return _unmetConditions.contains(QStringLiteral("KYC")); }
    bool orderUnmet() const { return _unmetConditions.contains(QStringLiteral("ORDER")); }
    bool showConditions() const { return _showGuide && (kycUnmet() || orderUnmet()); }
    bool showKycRow() const { return _routeType != QLatin1String("other") || kycUnmet(); }
    /// No unmet condition and no withdrawal in flight.
    bool canWithdraw() const { return !kycUnmet() && !orderUnmet() && !_withdraw.busy(); }
    bool withdrawing() const { return _withdraw.busy(); }
    int withdrawType() const { return _routeType == QLatin1String("coupon") ? 2 : 1; }

    QCoro::Task<> getAiAssets();
    QCoro::Task<> getAiWithdrawFee();
    QCoro::Task<> preCheck();
    /// Recomputes the received estimate for the amount text.
    Q_INVOKABLE void amountChange(const QString& text);
    Q_INVOKABLE void fillMax();
    /// Withdraw Now: the confirmation, then the withdrawal (or "Keep").
    Q_INVOKABLE void withdrawNow();
    /// The checks and the request; true when the withdrawal went through.
    QCoro::Task<bool> onWithdraw();
    Q_INVOKABLE void openKyc();
    Q_INVOKABLE void openFixedOrder();

    /// A tier's rate for display: the percentage with two significant digits ("5.0%", "0.50%", "10%").
    static QString rateDisplay(const QString& feeRate);
    /// The amount that arrives after the fee, cut at 2 decimals; "0.00" for an empty amount.
    static QString received(const QString& amount, const QString& feeRate);
    /// The message key of the first check the amount fails, "" when it may be sent.
    static QString amountError(const QString& amount, const QString& pool);

Q_SIGNALS:
    void changed();
    void routeTypeChanged();
    void poolAmountChanged();
    void poolAmountTextChanged();
    void receivedAmountChanged();
    void principalTextChanged();
    void feeRateTextChanged();
    void feeRowsChanged();
    void amountTextChanged();
    void kycUnmetChanged();
    void orderUnmetChanged();
    void showConditionsChanged();
    void showKycRowChanged();
    void canWithdrawChanged();
    void withdrawingChanged();
    /// The page closes after a withdrawal went through.
    void closeRequested();

private:
    void _applyTiers();
    void _setFeeRate(const QString& rate, const QString& text);

    Action _onSuccess;
    QString _routeType;
    QString _poolAmount = QStringLiteral("0.00");
    QString _receivedAmount = QStringLiteral("0.00");
    QString _frozenAmount = QStringLiteral("0.00");
    QString _principalAmount = QStringLiteral("0.00");
    QString _feeRateText = QStringLiteral("0%");
    QString _currentFeeRate = QStringLiteral("0");
    QList<AiWithdrawFeeRate> _feeTiers;
    int _tierIndex = 0;
    QStringList _unmetConditions;
    bool _showGuide = false;
    QString _amountText;
    // One withdrawal in flight; a repeat of the same amount and kind after an unbooked one keeps its
    // bizId, also after a restart.
    SubmitGuard _withdraw{[this] { publish(); }, QStringLiteral("ai_earnings_withdraw")};
    /// The withdrawal an earlier run left unanswered: found among the withdrawal bills, it is said and
    /// its key ends. The sheet takes no withdrawal meanwhile.
    QCoro::Task<> settleCarriedWithdrawal();

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> routeType;
        std::optional<QString> poolAmount;
        std::optional<QString> poolAmountText;
        std::optional<QString> receivedAmount;
        std::optional<QString> principalText;
        std::optional<QString> feeRateText;
        std::optional<QVariantList> feeRows;
        std::optional<QString> amountText;
        std::optional<bool> kycUnmet;
        std::optional<bool> orderUnmet;
        std::optional<bool> showConditions;
        std::optional<bool> showKycRow;
        std::optional<bool> canWithdraw;
        std::optional<bool> withdrawing;
    } _announced;
};
