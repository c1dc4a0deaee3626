#pragma once
// The create-red-packet screen's state: recipients, total amount and greeting as typed, the coin
// with its logo, the per-coin limits and the USDT estimate, and the steps from Continue through the
// confirmation and two-factor sheets to the creation request.
//
// A coin the user picks wins over the default choice, which may answer later; the request carries
// the coin and the trimmed amount that the confirmation sheet showed.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <functional>
#include <optional>

class CreateRedPackageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString countText READ countText WRITE setCountText NOTIFY inputsChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY inputsChanged)
    Q_PROPERTY(QString blessingText READ blessingText WRITE setBlessingText NOTIFY inputsChanged)
    Q_PROPERTY(QString selectedCurrency READ selectedCurrency NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyLogo READ currencyLogoText NOTIFY currencyChanged)
    Q_PROPERTY(QString usdtEstimate READ usdtEstimate NOTIFY estimateChanged)
    Q_PROPERTY(QString summaryAmount READ summaryAmount NOTIFY inputsChanged)
    Q_PROPERTY(bool showEstimate READ showEstimate NOTIFY estimateChanged)
    Q_PROPERTY(bool isLoadingCurrencies READ isLoadingCurrencies NOTIFY configsChanged)
    Q_PROPERTY(QString selectedPacketType READ selectedPacketType CONSTANT)

public:
    explicit CreateRedPackageController(QObject* parent = nullptr);
    ~CreateRedPackageController() override;

    void onInit() override;
    void onClose() override;

    QString countText() const { return _count; }
    void setCountText(const QString& text);
    QString amountText() const { return _amount; }
    void setAmountText(const QString& text);
    QString blessingText() const { return _blessing; }
    void setBlessingText(const QString& text);
    QString selectedCurrency() const { return _currency; }
    const std::optional<QString>& currencyLogo() const { return _logo; }
    QString currencyLogoText() const { return _logo.value_or(QString()); }
    QString usdtEstimate() const { return _estimate; }
    QString summaryAmount() const { return _amount.isEmpty() ? QStringLiteral("0") : _amount; }
    bool showEstimate() const { return _estimate != QLatin1String("0") && _currency.toUpper() != QLatin1String("USDT"); }
    bool isLoadingCurrencies() const { return _loadingConfigs; }
    const QList<RedPacketCurrencyItem>& currencyConfigs() const { return _configs; }
    QString selectedPacketType() const { return _packetType; }
    /// The last packet this screen created, once the server has answered.
    const std::optional<CreateRedPacketResponse>& createdPacket() const { return _created; }

    QCoro::Task<> loadCurrencyList();
    /// Waits for the token list, then picks MVT or USDT by spot value (a user's pick wins).
    QCoro::Task<> chooseDefaultCurrency();
    std::optional<RedPacketCurrencyItem> getCurrentCurrencyConfig() const;
    /// The user's choice of coin.
    void selectCurrency(const QString& currency, const std::optional<QString>& logo = std::nullopt);
    /// The first failing check's message key, or nothing.
    std::optional<QString> continueCheck() const;
    /// Sends the creation request for the confirmed coin and amount.
    QCoro::Task<std::optional<CreateRedPacketResponse>> createRedPackage(QString faResult);

    // The screen's actions.
    Q_INVOKABLE void openCurrencyPicker();
    Q_INVOKABLE void continueTapped();

    /// Continue, then the confirmation sheet and what it leads to.
    QCoro::Task<> runContinue();
    /// Applies a picker result (a map with "currency" and "logo", or a plain text); false for
    /// anything else.
    bool applyPickerResult(const QVariant& result);
    QCoro::Task<> onConfirm();
    /// The confirmation sheet's fiat line: "≈ <sign><value>".
    QString fiatLine(const QString& amount) const;

Q_SIGNALS:
    void inputsChanged();
    void currencyChanged();
    void estimateChanged();
    void configsChanged();
    void createdPacketChanged();

private:
    void recomputeEstimate();
    void setCurrency(const QString& currency, const std::optional<QString>& logo);
    void lookUpLogo(const QString& currency);

    QString _count, _amount, _blessing;
    QString _currency;
    std::optional<QString> _logo;
    QString _packetType = QStringLiteral("RANDOM");
    std::optional<CreateRedPacketResponse> _created;
    QString _estimate = QStringLiteral("0");
    QList<RedPacketCurrencyItem> _configs;
    bool _loadingConfigs = false;
    bool _userPicked = false;
    // What the confirmation sheet showed; the request carries these.
    QString _confirmedCurrency, _confirmedAmount;
    QMetaObject::Connection _tokens, _rates;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;
};
