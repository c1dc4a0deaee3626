#pragma once
// One flash-news item on its own page: loaded once when the page opens and again on retry.
#include "common/base/base_controller.h"
#include "features/home/models/flash_news_models.h"

#include <QtQml/qqmlregistration.h>

class FlashNewsDetailController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the flash-news detail page")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)

public:
    explicit FlashNewsDetailController(QObject* parent = nullptr);

    void onInit() override;
    /// The id from the route's arguments: a map's "id", or the plain text.
    static std::optional<QString> newsIdFrom(const QVariant& arguments);
    /// "MM-dd HH:mm" local.
    static QString _formatTime(qint64 ms);

    Q_INVOKABLE void retry();
    QCoro::Task<> loadDetails();

    bool isLoading() const { return _isLoading; }
    bool hasDetails() const { return _newsDetails.has_value(); }
    const std::optional<FlashNewsDetailsModel>& newsDetails() const { return _newsDetails; }
    const std::optional<QString>& newsId() const { return _newsId; }
    QString title() const;
    QString timeText() const;
    QString content() const;

Q_SIGNALS:
    void changed();

private:
    bool _isLoading = true;
    std::optional<FlashNewsDetailsModel> _newsDetails;
    std::optional<QString> _newsId;
};
