import QtQuick
import App

// The address-proof kinds in the app's bottom dialog: one 56-high row each, the chosen one in the
// accent with a check; a tap closes the dialog with the row's index.
ListView {
    id: root

    property string routeName
    property var kinds: []
    property int chosen: -1

    objectName: "kycAddressKindSheet"
    width: parent ? parent.width : 375
    implicitHeight: contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.kinds
    delegate: Item {
        required property var modelData
        required property int index
        readonly property bool chosen: root.chosen === index
        objectName: "kycAddressKind" + index
        width: ListView.view.width
        height: 56
        StyledText {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text(parent.modelData)
            objectName: "kycAddressKindLabel" + parent.index
            color: parent.chosen ? "#00ADCB" : AppTheme.colors.textPrimary
        }
        ThemedImage {
            objectName: "kycAddressKindCheck" + parent.index
            visible: parent.chosen
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "assets/image/svg/icon_sheet_select.svg"
            tint: AppTheme.colors.white78
        }
        MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet(parent.index) }
    }
}
