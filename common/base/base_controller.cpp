/*
 * Ties requests, subscriptions and picture uploads to the life of a controller. The token is made
 * with the controller and cancelled in onClose before the kept subscriptions are. Uploads go
 * through one replaceable function shared by all controllers, and the overlay is hidden on both
 * the normal and the throwing way out.
 */
#include "common/base/base_controller.h"

#include "common/service/upload_repository.h"
#include "common/widgets/loading.h"

#include <QJsonArray>
#include <stdexcept>

namespace {

QCoro::Task<std::optional<QJsonObject>> uploadThroughApi(QString path, int accessType, BaseController::SendProgress progress)
{
    co_return co_await UploadRepository::uploadFile(std::move(path), accessType, false, std::move(progress));
}

BaseController::ImageUploader& uploader()
{
    static BaseController::ImageUploader u;
    return u;
}

/// The first address of the answer's "data" list; "" when there is none.
QString firstAddress(const std::optional<QJsonObject>& answer)
{
    if (!answer)
        return {};
    const QJsonValue data = answer->value(QStringLiteral("data"));
    // A missing or null list counts as no address, while data of another shape, such as a plain
    // text, throws below.
    if (data.isUndefined() || data.isNull())
        return {};
    if (!data.isArray())
        throw std::runtime_error("upload answer: data is not a list");
    const QJsonArray list = data.toArray();
    if (list.isEmpty())
        return {};
    if (!list.first().isString())
        throw std::runtime_error("upload answer: the address is not a text");
    return list.first().toString();
}

} // namespace

BaseController::BaseController(QObject* parent) : QObject(parent), _cancelToken(CancelToken::create()) {}

BaseController::~BaseController() = default;

void BaseController::addStremSub(Subscription subscription)
{
    // The list appears with the first call, even when that subscription is inactive and the list
    // stays empty.
    if (!_streamSubs)
        _streamSubs.emplace();
    if (subscription.isActive())
        _streamSubs->push_back(std::move(subscription));
}

void BaseController::onClose()
{
    _cancelToken->cancel();
    if (_streamSubs) {
        for (Subscription& s : *_streamSubs)
            s.cancel();
    }
}

void BaseController::setImageUploader(ImageUploader u)
{
    uploader() = std::move(u);
}

QCoro::Task<QString> BaseController::baseUploadImage(QString path, int accessType, SendProgress onSendProgress)
{
    if (path.isEmpty())
        co_return QString();
    Loading::show(LoadingMaskType::clear);
    QString address;
    try {
        // The copy keeps the function and its captures alive across the co_await, even if
        // setImageUploader replaces the shared one meanwhile.
        const ImageUploader upload = uploader() ? uploader() : ImageUploader(&uploadThroughApi);
        const std::optional<QJsonObject> answer = co_await upload(path, accessType, std::move(onSendProgress));
        // Read inside the try, so that an unreadable answer also hides the overlay.
        address = firstAddress(answer);
    } catch (...) {
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
    co_return address;
}
