#include "platform/get/reactive.h"
#include "platform/get/subject.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcRx, "ravu.rx")

RxHub::~RxHub() = default;

namespace rx_detail {

void postToUiThread(std::function<void()> fn)
{
    if (auto* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
        return;
    }
    fn();
}

void guardedCall(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        qCWarning(lcRx) << "stream listener threw:" << e.what();
    } catch (...) {
        qCWarning(lcRx) << "stream listener threw an unknown exception";
    }
}

} // namespace rx_detail
