/*
 * Loads one flash-news item by the id found in the route's arguments and offers it to QML as plain
 * strings. onInit stores the id and starts loadDetails, and retry starts it again with the same
 * id. The result lands in one optional, which the getters turn into text, or into an empty string
 * when it or the field is missing.
 */
#include "features/home/controller/flash_news_detail_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "features/home/apis/flash_news_repository.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

static const bool kFlashNewsDetailControllerRegistered =
    PageControllerRegistry::add<FlashNewsDetailController>([] { return new FlashNewsDetailController; });

FlashNewsDetailController::FlashNewsDetailController(QObject* parent) : BaseController(parent) {}

std::optional<QString> FlashNewsDetailController::newsIdFrom(const QVariant& arguments)
{
    // The type is tested, not converted: {"id": "42"} gives "42", while a numeric 42 gives
    // nullopt.
    if (arguments.typeId() == QMetaType::QString)
        return arguments.toString();
    const QVariant id = arguments.toMap().value(QStringLiteral("id"));
    if (id.typeId() == QMetaType::QString)
        return id.toString();
    return std::nullopt;
}

void FlashNewsDetailController::onInit()
{
    BaseController::onInit();
    _newsId = newsIdFrom(Router::instance().arguments());
    if (_newsId && !_newsId->isEmpty())
        AppErrorZone::run(loadDetails());
}

void FlashNewsDetailController::retry()
{
    AppErrorZone::run(loadDetails());
}

QCoro::Task<> FlashNewsDetailController::loadDetails()
{
    if (!_newsId || _newsId->isEmpty())
        co_return;
    QPointer<FlashNewsDetailController> self(this);
    _isLoading = true;
    Q_EMIT changed();
    std::optional<FlashNewsDetailsModel> details;
    try {
        details = co_await FlashNewsRepository::getFlashNewsDetails(*_newsId);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: the detail failed: ") + QString::fromUtf8(e.what()));
    }
    // The page may have closed during the request, so no member may be touched before this test.
    if (!self)
        co_return;
    // A failed request leaves details empty, so a failed retry also drops the item shown before.
    _newsDetails = details;
    _isLoading = false;
    Q_EMIT changed();
}

QString FlashNewsDetailController::_formatTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("MM-dd HH:mm"));
}

QString FlashNewsDetailController::title() const
{
    return _newsDetails ? _newsDetails->title.value_or(QString()) : QString();
}

QString FlashNewsDetailController::timeText() const
{
    // A missing time gives empty text instead of a date in 1970.
    return _newsDetails && _newsDetails->publishTime ? _formatTime(*_newsDetails->publishTime) : QString();
}

QString FlashNewsDetailController::content() const
{
    return _newsDetails ? _newsDetails->content.value_or(QString()) : QString();
}
