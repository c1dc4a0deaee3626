#pragma once
// The card account's fund flows ("/daRara/fundRecord"): a crypto and a fiat tab, each a paged list
// with a filter of its own kept while the page is open; the filter sheet edits a copy and hands a
// new filter back only on Confirm; and the detail of one record ("/ravuCard/fund/detail").
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/ravu_card/controller/ravu_card_record_detail_logic.h"
#include "features/ravu_card/models/ravu_card_fund_records.h"
#include "features/ravu_card/models/ravu_card_transaction_detail.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

/// One tab of the fund flows: the paged records under the tab's own filter.
template <class Filter>
class RavuCardFundRecordTab : public pulltorefresh::PagingController<ravuCardFundRecord>
{
public:
    QCoro::Task<std::optional<pulltorefresh::PagingData<ravuCardFundRecord>>> loadData(pulltorefresh::PagingParams params) override
    {
        const Filter filter = _filter;
        const auto page = co_await fetchPage(filter, params.pageIndex > 0 ? params.pageIndex : 1,
                                             params.pageSize > 0 ? params.pageSize : 20);
        if (!page)
            co_return std::nullopt;
        co_return page->toPagingData();
    }
    const Filter& filterParams() const { return _filter; }
    /// Stores the filter and reloads from page 1 through the pull-down animation.
    void setFilterParams(Filter filter)
    {
        _filter = filter;
        refreshWithAnim();
    }

protected:
    RavuCardFundRecordTab(Filter filter, QObject* parent) : PagingController(true, parent), _filter(filter) {}
    virtual QCoro::Task<std::optional<ravuCardFundRecordLists>> fetchPage(Filter filter, int pageNum, int pageSize) = 0;
    QVariant toQml(const ravuCardFundRecord& item) const override { return item.toVariant(); }

private:
    Filter _filter;
};

class RavuCardCryptoCurrencyFundRecordTabController : public RavuCardFundRecordTab<ravuCardCryptoCurrencyFilterParams>
{
    Q_OBJECT

public:
    explicit RavuCardCryptoCurrencyFundRecordTabController(QObject* parent = nullptr);
    Q_INVOKABLE void tapRecord(int index);

protected:
    QCoro::Task<std::optional<ravuCardFundRecordLists>> fetchPage(ravuCardCryptoCurrencyFilterParams filter, int pageNum,
                                                                   int pageSize) override;
};

class RavuCardFiatCurrencyFundRecordTabController : public RavuCardFundRecordTab<ravuCardFiatCurrencyFilterParams>
{
    Q_OBJECT

public:
    explicit RavuCardFiatCurrencyFundRecordTabController(QObject* parent = nullptr);
    Q_INVOKABLE void tapRecord(int index);

protected:
    QCoro::Task<std::optional<ravuCardFundRecordLists>> fetchPage(ravuCardFiatCurrencyFilterParams filter, int pageNum,
                                                                   int pageSize) override;
};

class RavuCardFundRecordController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentTabIndex READ currentTabIndex WRITE setCurrentTabIndex NOTIFY currentTabIndexChanged)
    Q_PROPERTY(bool isFiatCurrency READ isFiatCurrency NOTIFY currentTabIndexChanged)

public:
    explicit RavuCardFundRecordController(QObject* parent = nullptr);

    int currentTabIndex() const { return _currentTabIndex; }
    /// A change reloads the tab now shown (nothing while its list is not on screen).
    void setCurrentTabIndex(int index);
    bool isFiatCurrency() const { return _currentTabIndex == 1; }
    /// The shown tab's filter sheet; a confirmed filter reloads that tab.
    Q_INVOKABLE void openFilter();
    QCoro::Task<> filter();

Q_SIGNALS:
    void currentTabIndexChanged();

private:
    int _currentTabIndex = 1;
};

/// The filter sheet's editable copy. Reset changes the sheet only; Confirm closes it with a new
/// filter of the sheet's kind, also when nothing changed.
class ravuCardFundRecordFilterBottomDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFiat READ isFiat CONSTANT)
    Q_PROPERTY(QDateTime now READ now CONSTANT)
    /// {name, selected} per option, "All" first.
    Q_PROPERTY(QVariantList billOptions READ billOptions NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList cardOptions READ cardOptions NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selectedDateRange READ selectedDateRangeMap NOTIFY selectionChanged)

public:
    ravuCardFundRecordFilterBottomDialog(bool isFiat, std::optional<ravuCardCryptoCurrencyBillType> cryptoBillType,
                                         std::optional<ravuCardFiatCurrencyBillType> fiatBillType,
                                         std::optional<RavuCardVisaCardType> cardType, DateRange dateRange,
                                         QDateTime now = {}, QObject* parent = nullptr);

    static QCoro::Task<std::optional<ravuCardCryptoCurrencyFilterParams>> showCryptoFilter(
        std::optional<ravuCardCryptoCurrencyBillType> billType, DateRange dateRange);
    static QCoro::Task<std::optional<ravuCardFiatCurrencyFilterParams>> showFiatFilter(
        std::optional<ravuCardFiatCurrencyBillType> billType, std::optional<RavuCardVisaCardType> cardType, DateRange dateRange);

    bool isFiat() const { return _isFiat; }
    QDateTime now() const { return _now; }
    QVariantList billOptions() const;
    QVariantList cardOptions() const;
    QVariantMap selectedDateRangeMap() const;
    DateRange selectedDateRange() const { return _selectedDateRange; }

    /// index 0 is "All".
    Q_INVOKABLE void tapBill(int index);
    Q_INVOKABLE void tapCard(int index);
    /// What the date filter reports.
    Q_INVOKABLE void setDateRange(qint64 startTime, qint64 endTime);
    Q_INVOKABLE void resetFilter();
    /// Closes the sheet with the filter.
    Q_INVOKABLE void selectFilter();

    ravuCardCryptoCurrencyFilterParams cryptoFilter() const { return {_crypto, _selectedDateRange}; }
    ravuCardFiatCurrencyFilterParams fiatFilter() const { return {_fiat, _card, _selectedDateRange}; }

Q_SIGNALS:
    void selectionChanged();

private:
    bool _isFiat;
    QDateTime _now;
    std::optional<ravuCardCryptoCurrencyBillType> _crypto;
    std::optional<ravuCardFiatCurrencyBillType> _fiat;
    std::optional<RavuCardVisaCardType> _card;
    DateRange _selectedDateRange;
};

class ravuCardFundDetailLogic : public RavuCardRecordDetailLogic
{
    Q_OBJECT

public:
    /// Its arguments add "currencyType" (0 when missing).
    explicit ravuCardFundDetailLogic(QObject* parent = nullptr) : RavuCardRecordDetailLogic(parent) {}

    const std::optional<ravuCardTransactionDetail>& detail() const { return _detail; }
    DetailView detailView() const override { return ravu_card_detail::fundDetailView(_detail, _currencyType); }
    using RavuCardRecordDetailLogic::loadData;
    /// Asks for the record in the given currency kind (1 crypto, 2 fiat).
    QCoro::Task<> loadData(int currencyType)
    {
        _currencyType = currencyType;
        return RavuCardRecordDetailLogic::loadData();
    }

protected:
    void readArguments(const QJsonObject& arguments) override;
    int currencyType() const override { return _currencyType; }

private:
    int _currencyType = 0;
};
