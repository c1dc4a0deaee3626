#pragma once
// The exchange tab of the investment list hub and its detail: conversions of the AI account for a
// date window, and one block per conversion line (what was given, what came, the rate, then the
// fee of an exchange or the time of a minting).
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_dated_list.h"
#include "features/ai/models/ai_records.h"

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

class AIConvertmentListPageController : public AiDatedListController
{
    Q_OBJECT

public:
    explicit AIConvertmentListPageController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    QVariantList rows() const override;
    int count() const override { return int(_records.size()); }
    const QList<AiConvertItems>& records() const { return _records; }

    QCoro::Task<> aiConvertList();
    void reload() override;
    Q_INVOKABLE void openDateSheet();
    Q_INVOKABLE void openRecord(int index);

private:
    QList<AiConvertItems> _records;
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
