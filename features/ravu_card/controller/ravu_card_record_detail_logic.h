#pragma once
// What the fund and the transaction detail pages share: the record their arguments name, loaded once,
// and the pre-authorisation fee notice.
#include "common/base/base_controller.h"
#include "features/ravu_card/models/ravu_card_transaction_detail.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QVariantMap>
#include <optional>

class RavuCardRecordDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(DetailView view READ detailView NOTIFY detailChanged)

public:
    /// Reads "transactionType" and "id" (0 when missing) and the page's own arguments, then loads once.
    Q_INVOKABLE void start(const QVariantMap& arguments);

    virtual DetailView detailView() const = 0;
    /// The pre-authorisation fee notice.
    Q_INVOKABLE void showFeeNotice();
    /// Asks for the record once more; the answer replaces the shown detail (none when the call fails).
    QCoro::Task<> loadData();
    qint64 transactionType() const { return _transactionType; }
    qint64 id() const { return _id; }

Q_SIGNALS:
    void detailChanged();

protected:
    explicit RavuCardRecordDetailLogic(QObject* parent);
    virtual void readArguments(const QJsonObject& arguments) = 0;
    /// The currency kind the detail is asked in.
    virtual int currencyType() const { return 0; }

    std::optional<ravuCardTransactionDetail> _detail;

private:
    qint64 _transactionType = 0;
    qint64 _id = 0;
    bool _started = false;
};
