#pragma once
// The AI home page: banners, the recommendation carousel, the flexible and fixed-term product cards,
// the advantages, the AI-account gate in front of a product, and the event a page opened from the
// card application sends when it goes. Card texts are computed here; none of them throws: a missing
// or unreadable figure is "--".
#include "features/ai/widgets/load_state.h"
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ai/models/ai_records.h"
#include "platform/core/clock.h"

#include <QVariantList>
#include <QVariantMap>
#include <optional>

class AiHomePageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    /// The pull-down of the product list; told after each product load that the refresh ended.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(QVariantList bannerList READ bannerRows NOTIFY bannersChanged)
    Q_PROPERTY(int bannerIndex READ bannerIndex WRITE setBannerIndex NOTIFY bannerIndexChanged)
    Q_PROPERTY(bool bannerHeld READ bannerHeld WRITE setBannerHeld NOTIFY bannerHeldChanged)
    /// Bound by the page: the banners turn only while it is the visible top route.
    Q_PROPERTY(bool pageOnScreen READ pageOnScreen WRITE setPageOnScreen NOTIFY pageOnScreenChanged)
    Q_PROPERTY(QVariantList recommendCards READ recommendCards NOTIFY recommendCardsChanged)
    Q_PROPERTY(int recommendIndex READ recommendIndexClamped WRITE setRecommendIndex NOTIFY recommendIndexChanged)
    Q_PROPERTY(double recommendHeight READ recommendHeight NOTIFY recommendHeightChanged)
    Q_PROPERTY(QVariantList flexibleCards READ flexibleCards NOTIFY flexibleCardsChanged)
    Q_PROPERTY(QVariantList fixedCards READ fixedCards NOTIFY fixedCardsChanged)
    Q_PROPERTY(QVariantList advantageList READ advantageRows NOTIFY advantageListChanged)
    Q_PROPERTY(QString aiTipText READ aiTipText NOTIFY aiTipTextChanged)
    Q_PROPERTY(bool fromVisa READ fromVisa NOTIFY fromVisaChanged)

public:
    explicit AiHomePageController(QObject* parent = nullptr);
    ~AiHomePageController() override;
    void onInit() override;
    void onClose() override;
    void readArguments(const QVariant& arguments);

    int loadState() const { return _loadState; }
    bool refreshing() const { return _refreshController.isRefreshing(); }
    RefreshController* refreshController() { return &_refreshController; }
    /// The product lists by kind: fixed-term (productType 1) and all others, in the server's order.
    const QList<ProductListItems>& flexibleProducts() const { return _flexible; }
    const QList<ProductListItems>& fixedProducts() const { return _fixed; }
    const QList<ProductListItems>& flexibleProductList() const { return _flexible; }
    const QList<ProductListItems>& fixedProductList() const { return _fixed; }
    QVariantList bannerRows() const;
    /// The banners as the page shows them: day and night picture, title.
    QVariantList banners() const { return bannerRows(); }
    int bannerCount() const { return int(_banners.size()); }
    int bannerIndex() const { return _bannerIndex; }
    void setBannerIndex(int index);
    bool bannerHeld() const { return _bannerHeld; }
    /// A finger on the banner pauses its auto-play.
    void setBannerHeld(bool held);
    bool pageOnScreen() const { return _pageOnScreen; }
    void setPageOnScreen(bool shown);
    QVariantList recommendCards() const;
    int recommendIndexClamped() const;
    void setRecommendIndex(int index);
    double recommendHeight() const { return _recommendHeight; }
    double recommendCardHeight() const { return _recommendHeight; }
    /// The "Advantages" entries (text configuration of type "1").
    const QList<AiTextCfgAiTextCfgDetailDTOList>& featureTexts() const { return _advantages; }
    /// A measured card height: taken when positive and 0.5 or more away from the current one.
    Q_INVOKABLE void reportRecommendHeight(double height);
    QVariantList flexibleCards() const;
    QVariantList fixedCards() const;
    QVariantList advantageRows() const;
    QString aiTipText() const { return _aiTipText; }
    bool fromVisa() const { return _fromVisa; }
    /// Platform statistics and their icons (the `icon` text split at ","): held empty, for no load
    /// of this page asks for them.
    const AiProductStatisticsInfoEntity& statisticsInfo() const { return _statisticsInfo; }
    QStringList iconList() const { return _iconList; }
    bool hasAiAccount() const { return _hasAiAccount; }
    bool aiAccountOpened() const { return _hasAiAccount; }

    /// Benchmark and test seam: the lists a product answer would give, shown as loaded.
    void setProductsForTest(const QList<ProductListItems>& flexible, const QList<ProductListItems>& fixed);

    Q_INVOKABLE void refresh();
    QCoro::Task<> getAiProductList();
    QCoro::Task<> getAiAdList();
    QCoro::Task<> aicfgtypeyoushi();
    QCoro::Task<> getAiAccountInfo(bool silent);
    QCoro::Task<> openAiAccount();
    Q_INVOKABLE void pullRefresh();
    /// A tap on a card (flexible, fixed or recommended list) or its "Deposit".
    Q_INVOKABLE void openProduct(const QString& list, int index);
    Q_INVOKABLE void openOrderHistory();
    Q_INVOKABLE void tapBanner(int index);
    Q_INVOKABLE void share();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void showExplanation(const QString& title, const QString& content);

    // ---- figures shared with the tests ----
    /// 2 decimals of a number text, rounded to nearest; "--" when the text is not a number.
    static QString convertToPercentageTx(const QString& text);
    /// The daily yields without the first day (keys sorted as numbers), summed, × 100.
    static double sumDailyYieldRatesExcludingFirst(const QJsonValue& dailyYieldRates);
    /// Recommended products by id, largest first (all products when none is), at most 5.
    static QList<ProductListItems> recommended(const QList<ProductListItems>& flexible, const QList<ProductListItems>& fixed);
    /// The texts of one card.
    static QVariantMap cardOf(const ProductListItems& p);

Q_SIGNALS:
    void loadStateChanged();
    void refreshingChanged();
    void bannersChanged();
    void bannerIndexChanged();
    void bannerHeldChanged();
    void pageOnScreenChanged();
    void productsChanged();
    void recommendCardsChanged();
    void flexibleCardsChanged();
    void fixedCardsChanged();
    void recommendIndexChanged();
    void recommendHeightChanged();
    void advantagesChanged();
    void advantageListChanged();
    void aiTipTextChanged();
    void fromVisaChanged();

private:
    void setLoadState(int s);
    void restartBannerTimer();
    QCoro::Task<> openProductTask(QString productId);

    int _loadState = LoadState::State_Loading;
    RefreshController _refreshController;
    bool _fromVisa = false;
    bool _argumentsRead = false;
    bool _hasAiAccount = true;
    QList<ProductListItems> _flexible, _fixed;
    struct Banner
    {
        qint64 id = 0;
        bool hasId = false;
        QString templateCode, title, dayBanner, nightBanner, link;
    };
    QList<Banner> _banners;
    int _bannerIndex = 0;
    bool _bannerHeld = false;
    bool _pageOnScreen = true;
    Clock::TimerId _bannerTimer = 0;
    int _recommendIndex = 0;
    double _recommendHeight = 280;
    QList<AiTextCfgAiTextCfgDetailDTOList> _advantages;
    QString _aiTipText;
    AiProductStatisticsInfoEntity _statisticsInfo;
    QStringList _iconList;

    /// Announces each shown value that moved on its own signal, then advantagesChanged().
    void publishAdvantages();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedAdvantages
    {
        std::optional<QVariantList> advantageList;
        std::optional<QString> aiTipText;
    } _announcedAdvantages;

    /// Announces each shown value that moved on its own signal, then bannerIndexChanged().
    void publishBannerIndex();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBannerIndex
    {
        std::optional<bool> bannerHeld;
    } _announcedBannerIndex;

    /// Announces each shown value that moved on its own signal, then loadStateChanged().
    void publishLoadState();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedLoadState
    {
        std::optional<bool> refreshing;
    } _announcedLoadState;

    /// Announces each shown value that moved on its own signal, then productsChanged().
    void publishProducts();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedProducts
    {
        std::optional<QVariantList> recommendCards;
        std::optional<QVariantList> flexibleCards;
        std::optional<QVariantList> fixedCards;
    } _announcedProducts;
};
