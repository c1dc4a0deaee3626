#pragma once
// The openers of the chart settings screens: the settings sheet and panel, the list pages and their
// dispatcher, the indicator pages, the zoom sheet, the colour picker, the tip dialog and the explanation
// alerts.
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KlineSettingsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The bottom sheet of the portrait chart; isSpot hides the Position switch.
    Q_INVOKABLE static void showChartSettingDialog(bool isSpot);
    /// The panel over the right side of the landscape chart.
    Q_INVOKABLE static void showFullScreenSettingDialog(bool isSpot);
    /// Closes the sheet, then opens the indicator list or the chart settings list.
    Q_INVOKABLE static void openIndicatorSettings();
    Q_INVOKABLE static void openChartsSetting();
    /// Opens what a settings-list key names; false for a key nothing answers.
    Q_INVOKABLE static bool routerSettingItem(const QString& key);
    Q_INVOKABLE static void showCrossScaleDialog(const QString& type);
    /// The palette next to a swatch whose top edge is at top (negative: unknown); onPicked(colour).
    Q_INVOKABLE static void showColorSelectDialog(qint64 currentColor, double top, const QJSValue& onPicked);
    Q_INVOKABLE static void showKlineTipDialog(const QString& content, const QString& title);
    /// The explanation of a switch: two buttons ("Cancel", "OK") or the single-button alert.
    Q_INVOKABLE static void showExplanation(const QString& title, const QString& content, bool twoButtons);
    /// The ten palette colours.
    Q_INVOKABLE static QVariantList palette();
    /// Stores the chart height without touching the holder (the slider's drag start and end).
    Q_INVOKABLE static void storeChartHeight(double height);
};
