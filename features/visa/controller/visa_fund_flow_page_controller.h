#pragma once
// The card's fund records: the user's cards sorted by status group (newest first within one)
// and filtered by status, the bills of the selected card over a time range and of one type, and
// the sheets that change those filters. One answer holds every bill of the range; an answer for
// filters that have changed since it was asked is dropped.
#include "common/base/base_controller.h"
#include "common/models/bottom_sheet_entity.h"
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/visa/models/visa_account_models.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <functional>

/// The bills as the list shows them. Roles: bizType, time, amount (with the currency), amountTone
/// ("muted" for the holds, "negative" with a minus sign, else "positive"), status, index.
class VisaBillListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { BizTypeRole = Qt::UserRole + 1, TimeRole, AmountRole, AmountToneRole, StatusRole };
    explicit VisaBillListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setBills(const QList<VisaAccountCardBillData>& bills);
    const QList<VisaAccountCardBillData>& bills() const { return _bills; }

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        QString bizType, time, amount, tone, status;
    };
    QList<VisaAccountCardBillData> _bills;
    QList<Row> _rows;
};

class VisaFundFlowPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QObject* bills READ billsModel CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY filtersChanged)
    Q_PROPERTY(QString cardLabel READ cardLabel NOTIFY filtersChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit VisaFundFlowPageController(QObject* parent = nullptr);
    ~VisaFundFlowPageController() override;

    void onInit() override;
    void onClose() override;

    /// Options are the shared picker entries: id, name (the title) and bizType (the key, a text).
    using Option = BottomSheetEntity;
    static Option option(int id, const QString& title, const QString& key);
    static QString optionKey(const Option& option) { return option.bizType.toString(); }
    const QList<Option>& bizTypeOptions() const { return _bizTypeOptions; }
    const QList<Option>& cardStatusOptions() const { return _cardStatusOptions; }
    const Option& selectedBizType() const { return _selectedBizType; }
    const Option& selectedCardStatus() const { return _selectedCardStatus; }
    const DateRange& timeRange() const { return _timeRange; }
    const QList<VisaAccountCardData>& cards() const { return _cards; }
    const QList<VisaAccountCardData>& filteredCards() const { return _filteredCards; }
    const std::optional<VisaAccountCardData>& selectedCard() const { return _selectedCard; }
    const QList<VisaAccountCardBillData>& bills() const { return _billModel.bills(); }
    VisaBillListModel* billsModel() { return &_billModel; }
    RefreshController* refreshController() { return &_refresh; }
    QString statusLabel() const;
    QString cardLabel() const;

    QCoro::Task<> getCardsData();
    void _sortAndFilterCards();
    QCoro::Task<> getCardsTransactions();
    static QString getCardDisplayName(const VisaAccountCardData& card);
    void changeFilterTime(const DateRange& range);
    void selectCard(const VisaAccountCardData& card);
    void selectCardStatus(const Option& option);
    void selectBizType(const Option& option);
    /// Status group of the sort: 1 active, 2 frozen, 3 deactivated, 4 anything else.
    static int getStatusOrder(const std::optional<QString>& status);
    /// Whether a status option's key keeps the card.
    static bool keeps(const QString& statusKey, const VisaAccountCardData& card);

    // QML.
    Q_INVOKABLE void pullRefresh();
    Q_INVOKABLE void openStatusSheet();
    Q_INVOKABLE void openCardSheet();
    Q_INVOKABLE void openTypeSheet();
    Q_INVOKABLE void openDateSheet();
    Q_INVOKABLE void openBill(int index);

Q_SIGNALS:
    void filtersChanged();

private:
    void _loadBills();
    QCoro::Task<std::optional<int>> _pick(QString title, QVariantList rows, bool scrollable);
    /// Shows the option sheet and hands the picked row to onPicked, unless the page went meanwhile.
    void _pickThen(QString title, QVariantList rows, bool scrollable, std::function<void(int)> onPicked);
    /// The sheet of options with selected marked; the picked one goes to select.
    void _pickOption(QString title, const QList<Option>& options, const Option& selected, bool scrollable,
                     void (VisaFundFlowPageController::*select)(const Option&));
    RefreshController _refresh;
    DateRange _timeRange;
    QList<Option> _bizTypeOptions, _cardStatusOptions;
    Option _selectedBizType, _selectedCardStatus;
    QList<VisaAccountCardData> _cards, _filteredCards;
    std::optional<VisaAccountCardData> _selectedCard;
    VisaBillListModel _billModel;
    quint64 _billQuery = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
