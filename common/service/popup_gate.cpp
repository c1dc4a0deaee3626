#include "common/service/popup_gate.h"

#include "platform/router/router.h"

#include <QCoreApplication>

#include <coroutine>

namespace {

// The next change of the navigator's stack, resumed at the next turn. One change may come as several
// signals (a replacement pops, then pushes): the one-shot connection takes the first only, and the
// posted resume runs after the change has ended.
struct NextStackChange
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> resume) const
    {
        auto* guard = new QObject();
        QObject::connect(&Router::instance(), &Router::stackChanged, guard, [guard, resume] {
            guard->deleteLater();
            QMetaObject::invokeMethod(QCoreApplication::instance(), [resume] { resume.resume(); }, Qt::QueuedConnection);
        }, Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace

namespace PopupGate {

const QStringList& resultRoutes()
{
    // A result's "Details" leads on to the records and a record's detail: the flow is read there too.
    static const QStringList routes{QStringLiteral("/withdraw/result"), QStringLiteral("/ravuCard/transfer/result"),
                                    QStringLiteral("/daRara/deposit/result"), QStringLiteral("/ravu/otc/payment/result/page"),
                                    QStringLiteral("/swap/result"), QStringLiteral("/asset/fundRecord"),
                                    QStringLiteral("/asset/fundRecord/withdrawDetail"),
                                    QStringLiteral("/asset/fundRecord/depositDetail"),
                                    QStringLiteral("/asset/fundRecord/buyCoinDetail")};
    return routes;
}

bool held()
{
    return resultRoutes().contains(Router::instance().currentRoute());
}

QCoro::Task<> waitUntilClear()
{
    while (held())
        co_await NextStackChange{};
}

} // namespace PopupGate
