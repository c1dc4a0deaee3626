#pragma once
// The chat's text translation: texts go to the cloud machine-translation service (requests signed
// with TC3-HMAC-SHA256 under the secret of the build's settings) and the answer is kept per target
// language and text until the cache is cleared (after a language change). One request per key at a
// time; the chat page shows the result under the message.
//
// The secret belongs behind the back end; until the back end offers translation, the settings stay
// empty in the repository and translation answers "translate config missing".
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class QNetworkAccessManager;

class MyTextTranslatePlugin : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList kSupportedTargets = {"zh", "zh-TW", "en", "ja", "ko", "fr", "es", "it", "de",
                                                        "tr", "ru", "pt", "vi", "id", "th", "ms", "ar", "hi"};

    explicit MyTextTranslatePlugin(QObject* parent = nullptr);
    ~MyTextTranslatePlugin() override;

    /// The plug-in for the signed-in chat (a new one at each sign-in).
    static MyTextTranslatePlugin* current();
    static void setCurrent(MyTextTranslatePlugin* plugin);

    /// The configuration as JSON text ("SecretId", "SecretKey", "Region", "Target", "AppID"); the
    /// decoded object, or an empty map when the text is not a JSON object.
    QVariantMap init(const QString& configText);
    /// "setTranslateBoxStyle", "checkTranslateEnable" ("checkTransiateEnable"), "clearTranslateCache".
    QVariantMap callMethodSync(const QString& methodName, const QString& data = {}, const QVariant& methodValue = {});

    /// The translation box as the kit set it ("setTranslateBoxStyle"), each part falling back to its
    /// default: "paddingH" 10, "paddingV" 8, "radius" 5, "color" black at 12 %, "textColor" black at 87 %,
    /// "fontSize" 14. "styled" tells whether the kit set any part.
    QVariantMap translateBoxStyle() const;

    /// The app language's target: "zh" becomes "zh-TW" for a Taiwan, Hong Kong or Macau locale.
    static QString mapAppLanguageToTencentTarget(const QString& language, const QString& localeName);
    static bool isSupported(const QString& target) { return kSupportedTargets.contains(target); }

    /// The translation of a text: from the cache, a request in flight, or a new request. Fails with
    /// "translate error: …".
    QCoro::Task<QString> translate(QString text, QString target);
    int requestsSent() const { return _requestsSent; }
    int cacheSize() const { return int(_cache.size()); }

    struct Signed
    {
        QByteArray body;
        QString authorization;
        QString timestamp;
    };
    /// The signed request for a body at a time (seconds since the epoch).
    static Signed sign(const QString& secretId, const QString& secretKey, const QString& host, const QByteArray& body, qint64 timestamp);
    static QByteArray requestBody(const QString& text, const QString& target, qint64 projectId);

private:
    QCoro::Task<QString> _translateText(QString text, QString target);

    QString _secretId;
    QString _secretKey;
    QString _region = QStringLiteral("ap-singapore");
    QString _defaultTarget = QStringLiteral("en");
    qint64 _projectId = 0;
    // The three parts of the box's look the kit may set; empty means the default.
    QVariantMap _boxPadding;
    QVariantMap _boxDecoration;
    QVariantMap _translateTextStyle;
    QHash<QString, QString> _cache;
    struct Waiters;
    QHash<QString, std::shared_ptr<Waiters>> _inFlight;
    QSet<QString> _reported;
    QNetworkAccessManager* _http = nullptr;
    int _requestsSent = 0;
};
