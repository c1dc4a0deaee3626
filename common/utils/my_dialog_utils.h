#pragma once
// Sheets, dialogs and toasts of the team and performance pages. Each opens a route on the app's
// navigator (or an overlay entry) around a content component given by URL and initial properties;
// the tasks complete with the route's result when it closes, however it closes.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MyDialogUtils
{
public:
    static constexpr double kDefaultSheetHeight = 200;
    static constexpr double kDateFilterSheetHeight = 330;

    static QUrl bottomSheetUrl();
    static QUrl commonDialogUrl();
    static QUrl dateFilterSheetUrl();

    /// A dismissible sheet (tap outside or drag) whose content, with a 16-point margin, is at most
    /// mDefaultHeight high and scrolls inside it.
    static QCoro::Task<QVariant> showBottomSheet(QUrl content, QVariantMap contentProperties = {},
                                                 double mDefaultHeight = kDefaultSheetHeight);
    /// A centred dialog holding the content in a white box that scrolls when the screen is too short.
    static QCoro::Task<QVariant> myShowCommonDialog(QUrl content, QVariantMap contentProperties = {});
    /// A sheet of the date-filter view under a header row with the title.
    static QCoro::Task<QVariant> showJCModalBottomSheet(QString title, QUrl filterView, QVariantMap filterViewProperties = {});
};

class MyToastUtils
{
public:
    static constexpr qint64 kToastDurationMs = 2000;

    static QUrl toastUrl();
    /// Shows the content in a card over the screen and removes it 2 s later; gives the overlay
    /// entry's id. Toasts started together stack, each going 2 s after its own start.
    static int showCustomToast(QUrl content, QVariantMap contentProperties = {});
};

/// The same for QML: MyDialogs.showBottomSheet(Qt.resolvedUrl("Rules.qml"), {}, 300).
class MyDialogUtilsQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MyDialogs)
    QML_SINGLETON

public:
    explicit MyDialogUtilsQml(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void showBottomSheet(const QUrl& content, const QVariantMap& contentProperties = {},
                                     double mDefaultHeight = MyDialogUtils::kDefaultSheetHeight);
    Q_INVOKABLE void myShowCommonDialog(const QUrl& content, const QVariantMap& contentProperties = {});
    Q_INVOKABLE void showJCModalBottomSheet(const QString& title, const QUrl& filterView,
                                            const QVariantMap& filterViewProperties = {});
    Q_INVOKABLE int showCustomToast(const QUrl& content, const QVariantMap& contentProperties = {});
};
