#pragma once
// "/finance/billDetail": one earn bill by id, its header amount, the rows of its kind and, for
// income bills, one group per income entry. A bill of a kind, account or status the app does not
// know is still shown (as a fee, without an account title or status icon).
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/finance/models/finance_bill_model.h"

#include <QVariantList>
#include <optional>

namespace finance_bill {
/// The one header line: "amount" and "coin".
QVariantMap headerAmount(const FinanceBillDetailModel& bill);
/// Rows of "title", "value" and where they apply "subValue", "titleTips", "valueTips", "copy"
/// (the text the copy icon copies), "items" (title/value maps).
QVariantList infos(const FinanceBillDetailModel& bill);
/// One list of rows per income entry; empty for other kinds or no entries.
QVariantList details(const FinanceBillDetailModel& bill);
} // namespace finance_bill

class FinanceBillDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool held READ held NOTIFY billChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY billChanged)
    Q_PROPERTY(QVariantList infos READ infos NOTIFY billChanged)
    Q_PROPERTY(QVariantList details READ details NOTIFY billChanged)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)

public:
    explicit FinanceBillDetailLogic(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    bool held() const { return _bill.has_value(); }
    const std::optional<FinanceBillDetailModel>& bill() const { return _bill; }
    QVariantMap header() const;
    QVariantList infos() const { return _infos; }
    QVariantList details() const { return _details; }
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> onRefresh();
    Q_INVOKABLE void copy(const QString& text);
    Q_INVOKABLE void showTip(const QString& title, const QString& text);

Q_SIGNALS:
    void billChanged();

private:
    std::optional<QString> _id;
    bool _argumentsRead = false;
    std::optional<FinanceBillDetailModel> _bill;
    QVariantList _infos, _details;
    RefreshController _refresh;
};
