#pragma once
// The Info tab of a coin: its name line and one of three views by where the data came from — the
// platform's own currency information (native), the aggregator's market figures, or an ETF token's
// figures. Two request chains run at once; the last answer that brings data wins.
#include "features/trade/common/models/coin_introduction_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// Raised by the K-line page when the ETF figures change; the tab only rebuilds on it.
class EtfNetAssetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void notify() { Q_EMIT changed(); }
Q_SIGNALS:
    void changed();
};

class CoinIntroductionPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The coin to describe; on an ETF page the trading symbol instead.
    Q_PROPERTY(QString coin READ coin WRITE setCoin NOTIFY inputsChanged)
    Q_PROPERTY(bool isEtf READ isEtf WRITE setIsEtf NOTIFY inputsChanged)
    Q_PROPERTY(EtfNetAssetController* etfNetAssetController READ etfNetAssetController WRITE setEtfNetAssetController
                   NOTIFY inputsChanged)
    Q_PROPERTY(CoinInfoType infoType READ infoType NOTIFY changed)
    Q_PROPERTY(bool aggregatorView READ aggregatorView NOTIFY changed)
    Q_PROPERTY(bool hasModel READ hasModel NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    /// {caption, value, link} of the shown view.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// The server's introduction as it came (the page shows it through SafeMarkup); "" hides the block.
    Q_PROPERTY(QString introduction READ introduction NOTIFY changed)
public:
    enum class CoinInfoType { byNative, byCoingecko, byEtf };
    Q_ENUM(CoinInfoType)

    explicit CoinIntroductionPageState(QObject* parent = nullptr);

    QString coin() const { return _coin; }
    void setCoin(const QString& coin);
    bool isEtf() const { return _isEtf; }
    void setIsEtf(bool on);
    EtfNetAssetController* etfNetAssetController() const { return _etf; }
    void setEtfNetAssetController(EtfNetAssetController* c);

    /// Resolves the currency, starts both request chains and looks up the logo. Once.
    Q_INVOKABLE void start();

    CoinInfoType infoType() const { return _infoType; }
    bool aggregatorView() const { return _infoType == CoinInfoType::byCoingecko; }
    bool hasModel() const { return _model.has_value(); }
    QString logo() const { return _logo; }
    QString currencyName() const { return _currencyName; }
    QString currencyCode() const { return _currency; }
    QString subtitle() const;
    QVariantList rows() const;
    QString introduction() const;

    /// "----" while loading, "--" when absent, cut to 36 characters and "..." when longer.
    static QString rowValue(bool loading, const std::optional<QString>& value);
    /// The "Issue Date" value: local time, "yyyy-MM-dd HH:mm".
    static std::optional<QString> issueDate(const std::optional<qint64>& ms);

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void apply(std::optional<CoinIntroductionModel> model, CoinInfoType type);
    QCoro::Task<> loadSupportChain();
    QCoro::Task<> loadDetailChain();
    QCoro::Task<> loadInfo();
    QString displayName(const std::optional<QString>& currency) const;

    QString _coin;
    bool _isEtf = false;
    QPointer<EtfNetAssetController> _etf;
    QMetaObject::Connection _etfLink;
    bool _started = false;
    CoinInfoType _infoType = CoinInfoType::byNative;
    std::optional<CoinIntroductionModel> _model;
    QString _logo;
    QString _currency;
    QString _currencyName;
};
