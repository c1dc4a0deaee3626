#pragma once
// The coupon chooser of an AI-bot order: the user's coupons for the product, from which at most one
// that fits the product is chosen, and the activity coupons still to be claimed, claimed one by one
// or all at once. The sheet completes with the chosen id, 0 for none, or nothing when dismissed.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/activity/models/activity_models.h"
#include "features/ai/models/ai_records.h"

#include <QVariantList>
#include <functional>
#include <optional>
#include <QtQml/qqmlregistration.h>

class ChooseCouponsController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by ChooseCouponsSheet::show")
    Q_PROPERTY(int currentTabIndex READ currentTabIndex WRITE setCurrentTabIndex NOTIFY currentTabIndexChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qint64 selectedCouponId READ selectedCouponId NOTIFY selectedCouponIdChanged)
    Q_PROPERTY(QString availableTabText READ availableTabText NOTIFY listsChanged)
    Q_PROPERTY(QString claimableTabText READ claimableTabText NOTIFY listsChanged)
    Q_PROPERTY(int availableCount READ availableCount NOTIFY listsChanged)
    Q_PROPERTY(int claimableCount READ claimableCount NOTIFY listsChanged)
    /// One map per coupon: couponId, taskId, value, currency, name, lines (texts), expiry, expiring,
    /// expiringText, selectable, selected, unavailable.
    Q_PROPERTY(QVariantList availableCards READ availableCards NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList claimableCards READ claimableCards NOTIFY cardsChanged)

public:
    explicit ChooseCouponsController(QObject* parent = nullptr);

    void onInit() override;

    int currentTabIndex() const { return _currentTabIndex; }
    void setCurrentTabIndex(int index);
    bool isLoading() const { return _isLoading; }
    qint64 selectedCouponId() const { return _selectedCouponId; }
    const QString& productId() const { return _productId; }
    const QList<CouponItemEntity>& availableCoupons() const { return _available; }
    const QList<ActivityAwaitCouponItem>& claimableCoupons() const { return _claimable; }
    int availableCount() const { return int(availableCoupons().size()); }
    int claimableCount() const { return int(_claimable.size()); }
    QString availableTabText() const;
    QString claimableTabText() const;
    QVariantList availableCards() const { return _availableCards; }
    QVariantList claimableCards() const { return _claimableCards; }

    void setProductId(const QString& productId, qint64 couponId);
    bool _isSelectableCoupon(const CouponItemEntity& coupon) const;
    void _syncSelectedCoupon();
    Q_INVOKABLE void selectCoupon(qint64 couponId);
    /// Closes the sheet with the choice (0 for none).
    Q_INVOKABLE void confirmSelection();
    Q_INVOKABLE void claimCoupon(qint64 taskId) { runClaim(claimCouponTask(taskId)); }
    Q_INVOKABLE void claimAllCoupons() { runClaim(claimAllCouponsTask()); }
    /// "Take a Look" and "View All Rewards >": the sheet closes and the order page gives way.
    Q_INVOKABLE void openActivityCenter();
    Q_INVOKABLE void openAllRewards();

    QCoro::Task<> _loadData();
    QCoro::Task<> _loadAvailableCoupons();
    QCoro::Task<> _loadClaimableCoupons();
    QCoro::Task<> claimCouponTask(qint64 taskId);
    QCoro::Task<> claimAllCouponsTask();
    QCoro::Task<> _refreshDataWithRetry();
    static QCoro::Task<bool> _checkNetworkConnection();

    /// The product's name among the home page's AI-bot products, "--" when unknown.
    static QString _getApplicableProductName(const std::optional<qint64>& productId);
    /// The AI product names the cards show, by product id: the home tab's product list, which sits
    /// above the coupons. While it is empty (or names none) a card shows "--".
    static void setProductNameSource(std::function<std::optional<QString>(qint64 productId)> source);

Q_SIGNALS:
    void currentTabIndexChanged();
    void isLoadingChanged();
    void selectedCouponIdChanged();
    void listsChanged();
    void cardsChanged();

private:
    void setLoading(bool loading);
    void setSelected(qint64 id);
    void rebuildCards();
    void runClaim(QCoro::Task<> task);
    void leaveFor(const QString& webPath, const QString& title, const QString& route);

    int _currentTabIndex = 0;
    QList<CouponItemEntity> _available;
    QList<ActivityAwaitCouponItem> _claimable;
    qint64 _selectedCouponId = 0;
    bool _isLoading = false;
    QString _productId;
    QVariantList _availableCards, _claimableCards;
    // One claim (or claim-all) at a time: a second tap while one is on its way sends nothing.
    SubmitGuard _claim;
};

class ChooseCouponsSheet
{
public:
    ChooseCouponsSheet() = delete;
    static inline const QString sheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/ChooseCouponsSheet.qml");
    /// Opens the chooser for the product with the order's coupon (0 for none): the chosen id, 0, or
    /// nothing when the sheet was dismissed.
    static QCoro::Task<std::optional<qint64>> show(QString productId, qint64 selectedCouponId);
};
