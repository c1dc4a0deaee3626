#pragma once
// The token exchange page: USDQ of the AI account into MVT at the market price, no fee. The
// estimate, the warning and the button follow the amount; the exchange goes out after the
// confirmation sheet, one at a time.
#include "common/base/base_controller.h"
#include "common/repository/token_repository.h"
#include "features/ai/models/ai_records.h"

#include <QVariantList>

class AIExchangePageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString amountText READ amountText WRITE amountChange NOTIFY changed)
    Q_PROPERTY(QString estimateText READ estimateText NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString rateText READ rateText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QVariantList faqList READ faqList NOTIFY changed)
    Q_PROPERTY(bool converting READ converting NOTIFY changed)

public:
    explicit AIExchangePageController(QObject* parent = nullptr);
    void onInit() override;

    QString amountText() const { return _amountText; }
    QString estimateText() const { return _estimateText; }
    bool canSubmit() const { return _canSubmit && !_converting; }
    QString balanceText() const { return _balanceText; }
    QString rateText() const { return _rateText; }
    QString receiveAmount() const { return _receiveAmount; }
    QString errorText() const { return _errorText; }
    QVariantList faqList() const;
    bool converting() const { return _converting; }

    QCoro::Task<> getAiAssets();
    QCoro::Task<> _fetchCovertMapData();
    QCoro::Task<> aicfgtype();
    Q_INVOKABLE void amountChange(const QString& text);
    Q_INVOKABLE void fillMax();
    /// Exchange Now: the keyboard away, the confirmation sheet, then the exchange.
    Q_INVOKABLE void exchangeNow();
    /// The help icon: the keyboard away, then the questions and answers in a sheet.
    Q_INVOKABLE void showFaq();
    /// Waits 50 ms, then while the keyboard is up up to 12 times 50 ms more, then 50 ms.
    static QCoro::Task<> _waitForKeyboardToHide();
    QCoro::Task<bool> convert();
    Q_INVOKABLE void openHistory();
    /// Test seam: the price table as loaded.
    void setConvertMapForTest(const ConvertMap& map) { _convertMap = map; }
    void setBalanceTextForTest(const QString& text) { _balanceText = text; }

    /// The MVT estimate of amount at price: exact when finite, else cut at 2 decimals.
    static QString estimate(const Decimal& amount, const Decimal& price);

Q_SIGNALS:
    void changed();

private:
    QString _amountText;
    QString _estimateText;
    bool _canSubmit = false;
    ConvertMap _convertMap;
    QString _balanceText = QStringLiteral("0.00");
    QString _rateText = QStringLiteral("0.00");
    QString _receiveAmount = QStringLiteral("0.00");
    QList<AiTextCfgAiTextCfgDetailDTOList> _faqList;
    QString _errorText;
    bool _converting = false;
};
