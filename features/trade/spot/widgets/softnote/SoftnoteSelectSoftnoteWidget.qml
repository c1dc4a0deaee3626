import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Select Softnote": the user's notes; a tap on an available note closes the sheet with it.
Rectangle {
    id: root
    objectName: "softnoteSelectSoftnoteWidget"
    property var notes: undefined
    property bool picked: false
    // Without notes: four placeholders for the first frame, then the empty state.
    property bool firstFrame: notes === undefined
    implicitWidth: 375
    implicitHeight: Math.min(column.implicitHeight + 40, 520)
    color: AppTheme.colors.pageSecondary
    radius: 12
    Component.onCompleted: Qt.callLater(() => root.firstFrame = false)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Text {
            text: Lt.text("select_softnote")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: root.firstFrame ? 4 : 0
            delegate: SoftnoteItemShimmerWidget { Layout.fillWidth: true }
        }
        Repeater {
            model: !root.firstFrame && root.notes ? root.notes : []
            delegate: SoftnoteItemWidget {
                required property var modelData
                objectName: "softnoteItem"
                Layout.fillWidth: true
                note: modelData
                MouseArea {
                    anchors.fill: parent
                    // Only an available note can be sold; repeated taps act once.
                    onClicked: if (modelData.available && !root.picked) { root.picked = true; Router.back(modelData) }
                }
            }
        }
        // No notes: the app's empty placeholder.
        EmptyDataWidget {
            objectName: "softnoteEmpty"
            visible: !root.firstFrame && (!root.notes || root.notes.length === 0)
            Layout.fillWidth: true
        }
    }
}
