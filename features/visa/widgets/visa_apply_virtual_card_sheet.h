#pragma once
// The card application sheet and its controller: products of the device's platform first, the
// opening fee with its first-card and custody waivers, the spot USDT it is paid from, the AI
// custody promotion, and the application itself. After the identity sheet the card tab's prefetch
// has the data, so the sheet then opens without requests of its own.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/asset/models/account_balance_models.h"
#include "features/visa/models/visa_account_models.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <memory>
#include <optional>

class VisaApplyVirtualCardController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isPhysical READ isPhysical CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool hasSelectedProduct READ hasSelectedProduct NOTIFY hasSelectedProductChanged)
    /// [{"system", "android", "productCode"}] in the sorted order.
    Q_PROPERTY(QVariantList products READ products NOTIFY productsChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY feeTextChanged)
    Q_PROPERTY(bool legacyFeeWaived READ legacyFeeWaived NOTIFY legacyFeeWaivedChanged)
    Q_PROPERTY(QString legacyFullFeeText READ legacyFullFeeText NOTIFY legacyFullFeeTextChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY availableTextChanged)
    Q_PROPERTY(bool insufficient READ insufficient NOTIFY insufficientChanged)
    Q_PROPERTY(QString promoValue READ promoValue NOTIFY promoValueChanged)
    Q_PROPERTY(QString holdingsText READ holdingsText NOTIFY holdingsTextChanged)
    Q_PROPERTY(QString thresholdText READ thresholdText NOTIFY thresholdTextChanged)
    /// An application is on its way: the confirm button is off.
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)

public:
    explicit VisaApplyVirtualCardController(bool isPhysical, QObject* parent = nullptr);
    ~VisaApplyVirtualCardController() override;
    void onInit() override;

    bool isPhysical() const { return _isPhysical; }
    int selectedIndex() const { return _selectedIndex; }
    bool hasSelectedProduct() const { return _selectedIndex >= 0; }
    QList<ProductMappingData> sortedMappings() const;
    std::optional<ProductMappingData> selectedMapping() const;
    QVariantList products() const;
    bool isFirstCardForOpenFee() const;
    Decimal getSelectedOpenFee() const;
    /// The fee the analytics events carry, for either kind.
    QString getCurrentFeeAmountStr() const;
    QString getUsdtAvailableAmount() const;
    /// The fee row: the virtual fee, or the physical main line.
    QString feeText() const;
    bool legacyFeeWaived() const;
    QString legacyFullFeeText() const;
    QString availableText() const;
    bool insufficient() const;
    QString promoValue() const;
    QString holdingsText() const;
    QString thresholdText() const;
    bool applying() const { return _apply.busy(); }

    const std::optional<VisaAccountConfigData>& openParams() const { return _openParams; }
    const VisaInvestPositionData& investPosition() const { return _investPosition; }
    const SpotAssets& spotAssets() const { return _spotAssets; }
    const QList<VisaAccountCardData>& visaCards() const { return _visaCards; }
    void setVisaCards(QList<VisaAccountCardData> cards) { _visaCards = std::move(cards); publishState(); }

    /// The data load; one run however often it is asked for.
    QCoro::Task<> _ensureSheetDataReady();
    Q_INVOKABLE void selectProduct(int index);
    Q_INVOKABLE void onConfirm();
    Q_INVOKABLE void onTopUp();
    Q_INVOKABLE void onGoToSmartInvestment();
    QCoro::Task<> _proceedWithCardApply();
    QCoro::Task<bool> postCardApplies();
    QCoro::Task<bool> visaCardEntityApplies();
    /// Bus event 232 for a physical flow, 231 for a virtual one.
    void sendMessage() const;

Q_SIGNALS:
    void stateChanged();
    void selectedIndexChanged();
    void hasSelectedProductChanged();
    void productsChanged();
    void feeTextChanged();
    void legacyFeeWaivedChanged();
    void legacyFullFeeTextChanged();
    void availableTextChanged();
    void insufficientChanged();
    void promoValueChanged();
    void holdingsTextChanged();
    void thresholdTextChanged();
    void applyingChanged();
    /// The data load has ended.
    void loaded();

private:
    QCoro::Task<> _load();
    QCoro::Task<> visaGetOpenParams();
    QCoro::Task<> getVisaBalances();
    QCoro::Task<> getAiAccountInfo();
    QCoro::Task<> visaGetAiBalance();
    QCoro::Task<> aiProductAiAssessment();
    void _applyOpenParams(const VisaAccountConfigData& config);
    bool _syncOpenParamsFromCache();
    void _syncVisaCards();
    QList<VisaAccountCardData> _visaCardsForOpenFee() const;
    QString _getProductCode() const;
    /// One application at a time, either kind: the guard, the unknown-outcome path and the success page.
    QCoro::Task<bool> _submitApplication(bool physical);
    void _showRecordsAfterUnknownOutcome();

    bool _isPhysical = false;
    int _selectedIndex = -1;
    std::optional<VisaAccountConfigData> _openParams;
    VisaInvestPositionData _investPosition;
    SpotAssets _spotAssets;
    QList<VisaAccountCardData> _visaCards;
    bool _loadStarted = false, _loaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _apply{[this] { publishState(); }};

    /// Announces each shown value that moved on its own signal, then stateChanged().
    void publishState();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedState
    {
        std::optional<int> selectedIndex;
        std::optional<bool> hasSelectedProduct;
        std::optional<QVariantList> products;
        std::optional<QString> feeText;
        std::optional<bool> legacyFeeWaived;
        std::optional<QString> legacyFullFeeText;
        std::optional<QString> availableText;
        std::optional<bool> insufficient;
        std::optional<QString> promoValue;
        std::optional<QString> holdingsText;
        std::optional<QString> thresholdText;
        std::optional<bool> applying;
    } _announcedState;
};

class VisaApplyVirtualCardSheet
{
public:
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaApplyVirtualCardSheet.qml");
    /// Opens the sheet with a fresh controller; completes when it closes.
    static QCoro::Task<> show(bool isPhysical);
};
