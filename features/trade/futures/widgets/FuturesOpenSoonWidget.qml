import QtQuick
import QtQuick.Layouts
import App

// "Opening Soon" in place of the order book: the contract and the time left until trading starts.
Rectangle {
    id: root
    objectName: "futuresOpenSoon"
    color: AppTheme.colors.bgCommonPrimary
    property string symbol
    property real nowMs: 0
    property real openMs: 0
    signal finished()
    readonly property real box: Math.max(0, (width - 52) / 3)
    implicitHeight: column.implicitHeight
    FuturesOpenSoonState {
        id: countdown
        onFinished: root.finished()
    }
    Component.onCompleted: countdown.start(root.symbol, root.nowMs, root.openMs)
    // Another contract that has not opened yet counts from its own times.
    onSymbolChanged: countdown.start(root.symbol, root.nowMs, root.openMs)
    onOpenMsChanged: countdown.start(root.symbol, root.nowMs, root.openMs)

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32
        // The two 20-high rows and the time row follow each other without gaps.
        spacing: 0
        Text {
            objectName: "futuresOpenSoonSymbol"
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            textFormat: Text.PlainText
            text: countdown.symbolText
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 12
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Bold
            color: AppTheme.colors.textPrimary
        }
        Text {
            Layout.preferredHeight: 20
            text: Lt.text("futures_open_soon")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
        }
        RowLayout {
            spacing: 0
            Repeater {
                model: countdown.boxes
                delegate: RowLayout {
                    required property int index
                    required property string modelData
                    spacing: 0
                    Text {
                        visible: index > 0
                        Layout.preferredWidth: 10
                        horizontalAlignment: Text.AlignHCenter
                        text: ":"
                        color: AppTheme.colors.textPrimary
                    }
                    Rectangle {
                        objectName: "futuresOpenSoonBox_" + index
                        Layout.preferredWidth: root.box
                        Layout.preferredHeight: root.box
                        radius: 4
                        color: AppTheme.colors.bgCommonSecondary
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Bold
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
            Text {
                visible: countdown.showsDays
                leftPadding: 6
                text: Lt.text("k_line_countdown_day")
                font.pointSize: ScreenUtil.spFont(14)
                color: AppTheme.colors.textPrimary
            }
        }
    }
}
