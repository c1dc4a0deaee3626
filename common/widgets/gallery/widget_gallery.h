#pragma once
// The debug-only gallery of the shared components, as a route. Modules above common add their own
// sections (QML files) through WidgetGallery, which the app's start-up fills.
#include "platform/router/router.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

inline const QString kWidgetGalleryRoute = QStringLiteral("/debug/widgetGallery");

GetPage widgetGalleryPage();
/// Adds the gallery's route in debug builds; does nothing in release builds.
void addWidgetGalleryRoute(Router& router);

/// The sections of other modules, shown after the shared ones: `WidgetGallery.sections` in QML.
class WidgetGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> sections READ sections CONSTANT)

public:
    using QObject::QObject;

    /// Each a QML file whose root item is one section; shown in this order.
    static void setSections(QList<QUrl> sections);
    static QList<QUrl> sections();
};
