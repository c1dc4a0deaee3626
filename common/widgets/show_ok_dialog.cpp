/*
 * Fills in missing button labels, then hands the request to the single process-wide presenter and
 * waits until it closes. The presenter pointer is stored as given and is not deleted here.
 */
#include "common/widgets/show_ok_dialog.h"

#include "common/log/logger.h"
#include "l10n/lt.h"
#include "platform/core/injection_points.h"

namespace {
OkDialogPresenter*& presenter()
{
    static OkDialogPresenter* p = nullptr;
    return p;
}
} // namespace

QVariant DialogWidget::toQml() const
{
    // The QPointer reads as null once its component is destroyed, so a widget without a source
    // then counts as unset.
    if (!isSet())
        return {};
    return QVariantMap{{QStringLiteral("component"), QVariant::fromValue(static_cast<QObject*>(component.data()))},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("properties"), properties}};
}

void setOkDialogPresenter(OkDialogPresenter* p)
{
    presenter() = p;
    InjectionPoints::report(QStringLiteral("setOkDialogPresenter"), presenter() != nullptr);
}

QCoro::Task<> showOkDialog(const QObject* context, OkDialogOptions options)
{
    // Only an absent label is replaced; one set to an empty string is kept.
    if (!options.okText)
        options.okText = Lt::of(context).ok();
    if (!options.cancelText)
        options.cancelText = Lt::of(context).cancel();
    OkDialogPresenter* p = presenter();
    if (!p) {
        logger.w(QStringLiteral("showOkDialog: no dialog presenter; not shown: ") + options.title);
        co_return;
    }
    co_await p->present(context, std::move(options));
}
