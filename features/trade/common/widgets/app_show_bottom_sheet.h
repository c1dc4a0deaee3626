#pragma once
// Sheets of the trade kit: any content in a 400-high sheet with a title and a close icon
// (showAppModalBottomSheet), and the drop list's sheet of choice cards (showDropListDialog).
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// One choice of a drop list: its text, an optional icon shown in the collapsed selector and an
/// optional description shown under the text in the sheet.
struct DropListModel
{
    QString text;
    QString icon;
    QString description;
    QVariantMap toMap() const;
};

/// Completes with what the content closes the sheet with; nothing on a tap outside or the close icon.
QCoro::Task<QVariant> showAppModalBottomSheet(QString title, RoutePage child);
/// A card tap calls onSelected with its position, then closes the sheet: completes with the chosen
/// position, {"explain": true} after the title's information icon, or nothing when dismissed.
QCoro::Task<QVariant> showDropListDialog(QString title, QList<DropListModel> items, int index, QJSValue onSelected = {});

/// The openers for QML; the result reaches onResult (undefined when dismissed).
class TradeSheets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE void showAppModalBottomSheet(const QString& title, const QUrl& content, const QVariantMap& properties,
                                             const QJSValue& onResult = {});
    /// items: [{text, icon, description}]; onSelected(position) runs before the sheet closes.
    Q_INVOKABLE void showDropListDialog(const QString& title, const QVariantList& items, int index,
                                        const QJSValue& onSelected = {}, const QJSValue& onResult = {});
};
