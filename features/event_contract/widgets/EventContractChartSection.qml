import QtQuick
import App
import App.features.trade

// The chart section: the chart host in its event-contract layout (seven intervals with the settings
// icon at the end of the bar), the candles of the current symbol from the futures K-line feed and one
// entry line per open prediction.
Column {
    id: root

    property QtObject ctl
    // The controller's chart (EventContractChart): intervals, loading and the follow.
    readonly property QtObject klines: root.ctl ? root.ctl.chart : null

    objectName: "ecChartSection"

    KChartMainWidget {
        objectName: "ecChartHost"
        width: parent.width
        intervalBarLayout: "eventContract"
        eventChart: root.klines
        mainChartHeight: ScreenUtil.h(200)
        onSettingTap: if (root.ctl) root.ctl.openSettingsSheet()
    }
}
