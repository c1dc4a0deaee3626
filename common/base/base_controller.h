#pragma once
// Base of every screen controller. A controller lives in the service locator (Get) while its page
// is shown; when the locator lets it go, onClose() cancels the requests that carry its cancel token
// and stops every stream subscription it kept, so nothing calls into a closed controller.
//
//   class FooController : public BaseController {
//       Q_OBJECT
//   public:
//       void onInit() override { BaseController::onInit(); load(); }
//       QCoro::Task<> load() { co_await repo.fetch(cancelToken()); }
//   };
#include "common/network/http/http_types.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BaseController : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    using SendProgress = std::function<void(qint64 sent, qint64 total)>;
    /// Uploads a file; gives the envelope's data (nothing after a failure the client handled).
    using ImageUploader =
        std::function<QCoro::Task<std::optional<QJsonObject>>(QString path, int accessType, SendProgress onSendProgress)>;

    explicit BaseController(QObject* parent = nullptr);
    ~BaseController() override;

    /// Passed with this controller's requests; cancelled when the controller closes.
    const std::shared_ptr<CancelToken>& cancelToken() const { return _cancelToken; }

    /// Keeps a subscription until the controller closes. An inactive one is not kept.
    void addStremSub(Subscription subscription);
    /// The subscriptions kept so far (absent before the first one).
    const std::optional<std::vector<Subscription>>& streamSubscriptions() const { return _streamSubs; }

    /// Cancels the token, then every kept subscription, in the order they were added.
    void onClose() override;

    /// Uploads the picture at path behind the loading overlay and gives its address; "" for an
    /// empty path or an answer without one. A failed upload or an unreadable answer reaches the
    /// caller, with the overlay hidden.
    QCoro::Task<QString> baseUploadImage(QString path, int accessType = 0, SendProgress onSendProgress = {});

    /// The uploader baseUploadImage uses; the default posts to the upload endpoint through the
    /// app's HTTP client. An empty function restores it.
    static void setImageUploader(ImageUploader uploader);

private:
    std::shared_ptr<CancelToken> _cancelToken;
    std::optional<std::vector<Subscription>> _streamSubs;
};
