#pragma once
// The card's transaction history ("/ravuCard/transaction/records"): the user's issued cards (a
// physical one preferred), a date range, the chosen card's figures for it and its transactions
// page by page with a chip above the first row of each day; and the detail of one transaction.
//
// Each card or date choice starts a load of the figures and then the list. A later choice wins:
// the answers of an earlier load that arrive afterwards are dropped (the figures by the load's
// number, the list pages by the list's own refresh number).
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/ravu_card/controller/ravu_card_record_detail_logic.h"
#include "features/ravu_card/models/ravu_card_transaction_detail.h"
#include "features/ravu_card/models/ravu_card_transaction_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class ravuCardTransactionController : public pulltorefresh::PagingController<ravuCardTransactionRecord>
{
    Q_OBJECT

public:
    explicit ravuCardTransactionController(QObject* parent = nullptr);

    /// The card and range of every page from now on; reloads from page 1.
    QCoro::Task<> loadWithParams(qint64 id, DateRange range);
    QCoro::Task<std::optional<pulltorefresh::PagingData<ravuCardTransactionRecord>>> loadData(pulltorefresh::PagingParams params) override;

    qint64 id() const { return _id; }
    DateRange dateRange() const { return _dateRange; }
    Q_INVOKABLE void tapRecord(int index);

protected:
    QVariant toQml(const ravuCardTransactionRecord& item) const override { return item.toVariant(); }

private:
    qint64 _id = 0;
    DateRange _dateRange = lastThirtyDays();
};

class ravuCardTransactionRecordLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateRangeChanged)
    /// Empty while no card is chosen (the chip then reads "Bank card").
    Q_PROPERTY(QString cardName READ cardName NOTIFY cardChanged)
    Q_PROPERTY(QString cardDigits READ cardDigits NOTIFY cardChanged)
    Q_PROPERTY(int currentBankCardIndex READ currentBankCardIndex NOTIFY cardChanged)
    /// {name, selected} per issued card.
    Q_PROPERTY(QVariantList bankCards READ bankCardsValue NOTIFY cardChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY overviewChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY overviewChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY overviewChanged)

public:
    explicit ravuCardTransactionRecordLogic(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    /// Loads the cards and chooses one, under the loading overlay.
    QCoro::Task<> onRefresh();
    /// The chosen card's figures, then its first page.
    QCoro::Task<> loadData();
    Q_INVOKABLE void setCurrentBankCardIndex(int index);
    Q_INVOKABLE void showDateTimeSelector();
    Q_INVOKABLE void showBankCardFilter();
    /// A new range from the date sheet: stored, then a load.
    void chooseDateRange(DateRange range);

    ravuCardTransactionController* recordsController();
    DateRange dateRange() const { return _dateRange; }
    const QList<RavuCardCardItem>& bankCards() const { return _bankCards; }
    const std::optional<RavuCardCardItem>& currentBankCard() const { return _currentBankCard; }
    const std::optional<CardOverview>& cardOverview() const { return _cardOverview; }
    int currentBankCardIndex() const { return _currentBankCardIndex; }

    QString dateText() const { return ravu_card_transactions::dateChipText(_dateRange); }
    QString cardName() const;
    QString cardDigits() const;
    QVariantList bankCardsValue() const;
    QString balanceText() const { return _cardOverview ? _cardOverview->balanceDisplay() : QStringLiteral("--"); }
    QString incomeText() const { return _cardOverview ? _cardOverview->incomeDisplay() : QStringLiteral("--"); }
    QString expenseText() const { return _cardOverview ? _cardOverview->expenditureDisplay() : QStringLiteral("--"); }

Q_SIGNALS:
    void dateRangeChanged();
    void cardChanged();
    void overviewChanged();
    /// A load ended, whether its answers were shown or dropped.
    void loadFinished();

private:
    DateRange _dateRange = lastThirtyDays();
    QList<RavuCardCardItem> _bankCards;
    int _currentBankCardIndex = -1;
    std::optional<RavuCardCardItem> _currentBankCard;
    std::optional<CardOverview> _cardOverview;
    quint64 _loadNumber = 0;
    QPointer<ravuCardTransactionController> _records;
    bool _ownsRecords = false;
};

/// One transaction's detail ("/ravuCard/transaction/record/detail"); loaded once.
class ravuCardTransactionRecordDetailLogic : public RavuCardRecordDetailLogic
{
    Q_OBJECT

public:
    /// Its arguments add "from".
    explicit ravuCardTransactionRecordDetailLogic(QObject* parent = nullptr) : RavuCardRecordDetailLogic(parent) {}

    QString from() const { return _from; }
    const std::optional<ravuCardTransactionDetail>& transactionDetail() const { return _detail; }
    DetailView detailView() const override { return ravu_card_detail::transactionDetailView(_detail, _from); }

protected:
    void readArguments(const QJsonObject& arguments) override;

private:
    QString _from = QStringLiteral("transaction");
};
