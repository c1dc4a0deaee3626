#pragma once
// Small app-wide settings the first screens need: the captcha identifier, the rise/fall colour
// scheme and where the order panels sit on the trade pages. Registered by the initial binding.
#include "common/utils/setting_types.h"
#include "platform/get/get.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

class InitService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    static inline const QString captchaApplyPath = QStringLiteral("/v1/app/public/captcha/apply");
    static inline const QString spotOrderLayoutKey = QStringLiteral("spotOrderLayout");

    explicit InitService(QObject* parent = nullptr);
    ~InitService() override;

    /// The registered service, or a process-wide one where none is registered (screens under test).
    static InitService& instance();
    /// Forgets the process-wide stand-in (tests).
    static void resetForTest();

    void onInit() override;

    QString captchaKey() const { return _captchaKey; }
    void setCaptchaKey(const QString& key);
    /// The build's identifier, which stands in until the back end has answered.
    static QString defaultCaptchaKey();
    bool isDefaultCaptchaKey(const QString& key) const { return key.isEmpty() || key == defaultCaptchaKey(); }
    std::optional<KlineColorType> klineColorType() const { return _klineColorType; }
    std::optional<OrderLayoutType> spotOrderLayoutType() const { return _spotLayout; }
    std::optional<OrderLayoutType> futureOrderLayoutType() const { return _futureLayout; }

    /// Asks the back end for the captcha identifier; its "sdkKey", or the built-in one without it.
    QCoro::Task<> applyCaptcha();
    QCoro::Task<> setKlineColorType(KlineColorType type);
    void setSpotOrderLayoutType(OrderLayoutType layout);
    void setFutureOrderLayoutType(OrderLayoutType layout);

    QString positivePath() const;
    QString negativePath() const;

Q_SIGNALS:
    void changed();

private:
    QString _captchaKey;
    std::optional<KlineColorType> _klineColorType = KlineColorType::greenUpRedDown;
    std::optional<OrderLayoutType> _spotLayout = OrderLayoutType::right;
    std::optional<OrderLayoutType> _futureLayout = OrderLayoutType::right;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
