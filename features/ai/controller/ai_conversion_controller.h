#pragma once
// The exchange tab of the investment list hub and its detail: conversions of the AI account for a
// date window, and one block per conversion line (what was given, what came, the rate, then the
// fee of an exchange or the time of a minting).
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "features/ai/models/ai_records.h"

#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QVariantList>
#include <QVariantMap>

namespace ai_conversion {

/// A line that turns MVT into USDQ, whatever the letter case the codes come in.
bool isMinting(const QString& fromCurrency, const QString& toCurrency);
/// The texts of one line: title, type, consume, gain, rate, rateExplanation, fee (exchange only),
/// time (minting only), minting.
QVariantMap lineTexts(const AiConvertItemsDetails& line);
/// The list row of a record: from, to, time.
QVariantMap rowTexts(const AiConvertItems& record);

} // namespace ai_conversion

class AIConvertmentListPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int loadsEnded READ loadsEnded NOTIFY rowsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit AIConvertmentListPageController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    QVariantList rows() const;
    int count() const { return int(_records.size()); }
    const QList<AiConvertItems>& records() const { return _records; }
    const DateRange& range() const { return _range; }
    int loadsEnded() const { return _loadsEnded; }
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> aiConvertList();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openDateSheet();
    void changeFilterTime(const DateRange& range);
    Q_INVOKABLE void openRecord(int index);

Q_SIGNALS:
    void rowsChanged();

private:
    QList<AiConvertItems> _records;
    DateRange _range;
    int _loadsEnded = 0;
    RefreshController _refresh;
    quint64 _generation = 0;
    Subscription _events;
};

class AIExchangeDetailPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString totalText READ totalText CONSTANT)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)

public:
    explicit AIExchangeDetailPageController(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    QString totalText() const;
    QString currency() const { return _record.toCurrency.value_or(QString()).toUpper(); }
    QVariantList lines() const;
    Q_INVOKABLE void explainRate(int line);
    Q_INVOKABLE void openHelp();

private:
    AiConvertItems _record;
    bool _read = false;
};
