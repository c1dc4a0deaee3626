/*
 * Puts the caller's content component inside a shared QML frame and opens it, sheets and dialogs
 * through Router and toasts through OverlayHost. The frame receives the content's URL and
 * properties as its own initial properties. The MyDialogUtils tasks carry the route's result back,
 * while the QML-facing class forwards to them and drops it.
 */
#include "common/utils/my_dialog_utils.h"

#include "platform/router/overlay_host.h"
#include "platform/router/router.h"

QUrl MyDialogUtils::bottomSheetUrl()
{
    return QUrl(QStringLiteral("qrc:/App/common/utils/DynamicHeightBottomSheet.qml"));
}

QUrl MyDialogUtils::commonDialogUrl()
{
    // Resource paths are plain text resolved at run time, so moving or renaming a frame's QML file
    // means changing its path here too.
    return QUrl(QStringLiteral("qrc:/App/features/my_team/widget/AdaptiveDialog.qml"));
}

QUrl MyDialogUtils::dateFilterSheetUrl()
{
    return QUrl(QStringLiteral("qrc:/App/features/my_team/widget/ShowJCModalBottomSheetDialog.qml"));
}

// The arguments are taken by value so that the coroutine owns them while it is suspended;
// references could outlive the caller's objects.
QCoro::Task<QVariant> MyDialogUtils::showBottomSheet(QUrl content, QVariantMap contentProperties, double mDefaultHeight)
{
    // The keys have to match property names in the frame's QML, and the C++ compiler cannot check
    // that.
    RoutePage page{bottomSheetUrl(),
                   {{QStringLiteral("contentUrl"), content},
                    {QStringLiteral("contentProperties"), contentProperties},
                    {QStringLiteral("maxHeight"), mDefaultHeight}}};
    co_return co_await Router::instance().bottomSheet(page);
}

QCoro::Task<QVariant> MyDialogUtils::myShowCommonDialog(QUrl content, QVariantMap contentProperties)
{
    RoutePage page{commonDialogUrl(),
                   {{QStringLiteral("contentUrl"), content}, {QStringLiteral("contentProperties"), contentProperties}}};
    co_return co_await Router::instance().dialog(page);
}

// The height is not the caller's choice here: the sheet is always given kDateFilterSheetHeight.
QCoro::Task<QVariant> MyDialogUtils::showJCModalBottomSheet(QString title, QUrl filterView, QVariantMap filterViewProperties)
{
    RoutePage page{dateFilterSheetUrl(),
                   {{QStringLiteral("title"), title},
                    {QStringLiteral("filterViewUrl"), filterView},
                    {QStringLiteral("filterViewProperties"), filterViewProperties},
                    {QStringLiteral("sheetHeight"), kDateFilterSheetHeight}}};
    co_return co_await Router::instance().bottomSheet(page);
}

QUrl MyToastUtils::toastUrl()
{
    return QUrl(QStringLiteral("qrc:/App/common/utils/MyCustomToast.qml"));
}

// Unlike the sheets and dialogs this is no coroutine: it returns the entry's id without waiting
// for the toast to go.
int MyToastUtils::showCustomToast(QUrl content, QVariantMap contentProperties)
{
    return OverlayHost::instance().show(
        toastUrl(), {{QStringLiteral("contentUrl"), content}, {QStringLiteral("contentProperties"), contentProperties}},
        kToastDurationMs);
}

// The returned task is dropped on purpose. A QCoro task starts at once and runs on without its
// handle, so the sheet still opens, but QML is not told how it closed.
void MyDialogUtilsQml::showBottomSheet(const QUrl& content, const QVariantMap& contentProperties, double mDefaultHeight)
{
    MyDialogUtils::showBottomSheet(content, contentProperties, mDefaultHeight);
}

void MyDialogUtilsQml::myShowCommonDialog(const QUrl& content, const QVariantMap& contentProperties)
{
    MyDialogUtils::myShowCommonDialog(content, contentProperties);
}

void MyDialogUtilsQml::showJCModalBottomSheet(const QString& title, const QUrl& filterView,
                                              const QVariantMap& filterViewProperties)
{
    MyDialogUtils::showJCModalBottomSheet(title, filterView, filterViewProperties);
}

int MyDialogUtilsQml::showCustomToast(const QUrl& content, const QVariantMap& contentProperties)
{
    return MyToastUtils::showCustomToast(content, contentProperties);
}
