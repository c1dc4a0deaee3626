#pragma once
// The capital-flow tab of the investment list hub and its detail page: the AI account's bills for a
// date window and one kind, each row signed by its side; a tap opens the flow detail for the kinds
// it knows and the team reward detail for every other kind.
#include <QColor>
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_dated_list.h"
#include "features/ai/models/ai_records.h"

#include <QVariantList>
#include <QVariantMap>

namespace ai_capital_flow {

struct BillKind
{
    int id;
    const char* labelKey;
    const char* bizType;
};
/// The kind choices in sheet order, "All" first.
const QList<BillKind>& billKinds();
/// "+" for a missing side or side 1, "-" otherwise.
QString listSign(const AiBillsItems& bill);
/// Sign and amount of a list row ("+0.00500000").
QString listAmount(const AiBillsItems& bill);
/// Whether a tap opens the flow detail (otherwise the team reward detail).
bool opensFlowDetail(const AiBillsItems& bill);
/// The detail header's sign and its colour role ("positive", "negative" or "textPrimary").
QString detailSign(const AiBillsItems& bill);
QString detailColorRole(const AiBillsItems& bill);
/// The account label of a transfer side ("" for earn and card).
QString transferAccountLabel(const std::optional<QString>& bizType);
/// The detail rows: {label, value, copy}.
QVariantList detailRows(const AiBillsItems& bill);
/// The bill's type code, -1 when it has none.
int typeOf(const AiBillsItems& bill);

} // namespace ai_capital_flow

class AICapitalFlowListPageController : public AiDatedListController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList kindRows READ kindRows NOTIFY filterChanged)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY filterChanged)

public:
    explicit AICapitalFlowListPageController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    QVariantList rows() const override;
    int count() const override { return int(_bills.size()); }
    const QList<AiBillsItems>& bills() const { return _bills; }
    QVariantList kindRows() const;
    QString kindLabel() const;
    int kindIndex() const { return _kind; }

    QCoro::Task<> aiBills();
    void reload() override;
    Q_INVOKABLE void chooseKind(int index);
    Q_INVOKABLE void openKindSheet();
    Q_INVOKABLE void openDateSheet();
    Q_INVOKABLE void openBill(int index);
    /// Test seam: the rows as if loaded.
    void setBillsForTest(const QList<AiBillsItems>& bills);

Q_SIGNALS:
    void filterChanged();

private:
    QList<AiBillsItems> _bills;
    int _kind = 0;
};

class AICapitalfolowDetailPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString colorRole READ colorRole CONSTANT)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(QVariantList detailRows READ detailRows CONSTANT)

public:
    explicit AICapitalfolowDetailPageController(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    QString getAmountPh() const { return ai_capital_flow::detailSign(_bill); }
    QString amountText() const;
    QString colorRole() const { return ai_capital_flow::detailColorRole(_bill); }
    /// The header amount's colour in the current theme: rise, fall or the primary text colour.
    Q_INVOKABLE QColor getAmountColor() const;
    QString currency() const { return _bill.currency.value_or(QString()).toUpper(); }
    QVariantList detailRows() const { return ai_capital_flow::detailRows(_bill); }
    QString fromAccount() const { return _fromAccount; }
    QString toAccount() const { return _toAccount; }
    Q_INVOKABLE void copy(const QString& text);
    Q_INVOKABLE void openHelp();

private:
    AiBillsItems _bill;
    bool _read = false;
    QString _fromAccount, _toAccount;
};
