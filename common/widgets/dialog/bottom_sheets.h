#pragma once
// Bottom sheets and dialogs are routes of the app navigator: each opener returns the value the
// content closes its route with, or a null QVariant when the user dismisses it.
//
// The content is a QML component with its initial properties (RoutePage). It closes the sheet with
// Router.closeBottomSheet(value) (QML) or Router::instance().closeBottomSheet(value) (C++).
#include "platform/router/router.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct AppBottomSheetSettings
{
    QColor backgroundColor;
    QColor barrierColor;
    bool enableDrag = true;
    bool isDismissible = true;
    bool isScrollControlled = false;
    bool useRootNavigator = false;
    bool useSafeArea = false;
};

struct BottomDialogOptions
{
    /// A component drawn in place of the title text.
    QUrl titleWidget;
    /// The title component's initial properties.
    QVariantMap titleProperties;
    std::optional<double> fixedHeight;
    /// A fixed height as a fraction of the screen height (sh), when fixedHeight is not given.
    std::optional<double> fixedHeightFraction;
    std::optional<double> minHeight;
    bool isScrollControlled = false;
    bool enableDrag = true;
};

/// The frame of every framed sheet.
inline const QUrl bottomDialogFrameUrl{QStringLiteral("qrc:/App/common/widgets/dialog/BottomDialogFrame.qml")};

/// Opens the frame page as a modal sheet with exactly these settings.
QCoro::Task<QVariant> showAppBottomSheet(RoutePage page, AppBottomSheetSettings settings = {});
/// The framed sheet: drag handle, optional title, content; height capped at the screen less 76h.
QCoro::Task<QVariant> showBottomDialog(RoutePage content, QString title, BottomDialogOptions options = {});
/// A sheet with a title row, a close button and a divider; always scroll-controlled and draggable.
QCoro::Task<QVariant> showBottomDialogWithPadding(RoutePage content, QString title, std::optional<double> fixedHeight = {});
/// A sheet with a wide handle and a divider, no title.
QCoro::Task<QVariant> showBottomDialogWithCustom(RoutePage content);

/// The openers for QML, which cannot await: the result reaches onResult (undefined when dismissed).
///   BottomSheets.showBottomDialog(url, {items: ...}, "Title", {isScrollControlled: true}, r => ...)
class BottomSheets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BottomSheets(QObject* parent = nullptr);

    /// options: titleWidget (url), titleProperties (map), fixedHeight, minHeight, isScrollControlled, enableDrag.
    Q_INVOKABLE void showBottomDialog(const QUrl& content, const QVariantMap& properties, const QString& title,
                                      const QVariantMap& options = {}, const QJSValue& onResult = {});
    Q_INVOKABLE void showBottomDialogWithPadding(const QUrl& content, const QVariantMap& properties, const QString& title,
                                                 const QVariant& fixedHeight = {}, const QJSValue& onResult = {});
    Q_INVOKABLE void showBottomDialogWithCustom(const QUrl& content, const QVariantMap& properties,
                                                const QJSValue& onResult = {});
};
