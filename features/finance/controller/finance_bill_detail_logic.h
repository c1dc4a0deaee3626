#pragma once
// "/finance/billDetail": one earn bill by id, its header amount, the rows of its kind and, for
// income bills, one group per income entry. A bill of a kind, account or status the app does not
// know is still shown (as a fee, without an account title or status icon).
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/finance/models/finance_bill_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The bill's header: its amount, its coin and the status icon.
struct FinanceBillHeader
{
    Q_GADGET
    QML_VALUE_TYPE(financeBillHeader)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString amount, coin, icon;
    bool operator==(const FinanceBillHeader&) const = default;
};

/// One row of the bill's information or details: title and value, the optional tips that make
/// them tappable, a second line under the value, the text its copy icon copies and sub-rows.
struct FinanceBillInfo
{
    QString title, value;
    std::optional<QString> titleTips, subValue, valueTips, copy;
    QList<std::pair<QString, QString>> items;
    /// The row as the page reads it: only the fields that are set.
    QVariantMap toMap() const;
};

/// One header line: the signed, formatted amount and its coin.
struct FinanceBillHeaderAmount
{
    QString amount, coin;
};

namespace finance_bill {
/// The one header line.
FinanceBillHeaderAmount headerAmount(const FinanceBillDetailModel& bill);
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
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(FinanceBillHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(QVariantList infos READ infos NOTIFY billChanged)
    Q_PROPERTY(QVariantList details READ details NOTIFY billChanged)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)

public:
    explicit FinanceBillDetailLogic(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    bool held() const { return _bill.has_value(); }
    /// "Earn Details", with its Simplified-Chinese default.
    QString title() const;
    const std::optional<FinanceBillDetailModel>& bill() const { return _bill; }
    FinanceBillHeader header() const;
    QVariantList infos() const { return _infos; }
    QVariantList details() const { return _details; }
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> onRefresh();
    Q_INVOKABLE void copy(const QString& text);
    Q_INVOKABLE void showTip(const QString& title, const QString& text);

Q_SIGNALS:
    /// The bill: its header has told first when it moved.
    void billChanged();
    void headerChanged();

private:
    std::optional<QString> _id;
    bool _argumentsRead = false;
    std::optional<FinanceBillDetailModel> _bill;
    QVariantList _infos, _details;
    FinanceBillHeader _announcedHeader;
    RefreshController _refresh;
};
