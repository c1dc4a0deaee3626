import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The content of "Select Softnote" (the sheet carries the title): the user's notes; a tap on an
// available note closes the sheet with it. The list scrolls and ends 10 above the bottom bar.
Item {
    id: root
    objectName: "softnoteSelectSoftnoteWidget"
    property var notes: undefined
    property bool picked: false
    // Without notes: four placeholders for the first frame, then the empty state.
    property bool firstFrame: notes === undefined
    implicitWidth: 375
    implicitHeight: Math.min(column.implicitHeight + 16 + 10, 520)
    Component.onCompleted: Qt.callLater(() => root.firstFrame = false)

    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 16 + 10 + ScreenUtil.bottomSafeInset
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            x: ScreenUtil.w(16)
            width: parent.width - 32
            spacing: ScreenUtil.h(8)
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
                        onClicked: if (modelData.available && !root.picked) { root.picked = true; Router.closeBottomSheet(modelData) }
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
}
