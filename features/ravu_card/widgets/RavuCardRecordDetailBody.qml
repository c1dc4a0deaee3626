import QtQuick
import App

// The body of both record details: the header (status icon or a placeholder circle, the signed
// amount and the currency), the common rows, then the groups of the record's kind. The rows come
// ready from the controller's view; a row with feeHint shows the fee notice on a tap.
Flickable {
    id: root

    property var view: ({})
    property string prefix: "ravuDetail"
    // The transaction detail draws its labels medium, its group titles and sign bold.
    property string labelWeight: "regular"
    property string groupWeight: "medium"
    property string signWeight: "semiBold"
    signal feeHintTapped()

    contentHeight: body.height + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    component Divider: Item {
        width: parent ? parent.width : 0
        height: 20.5
        Rectangle { y: 10; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    }

    component Field: Item {
        id: field
        property var row: ({})
        property string prefix
        signal hintTapped()
        width: parent ? parent.width : 0
        height: Math.max(label.implicitHeight, value.height, hint.height) + 12
        StyledText {
            id: label
            objectName: field.prefix + "Label_" + (field.row.label || "")
            y: 6
            // The row less what its value actually takes, 12 apart.
            width: Math.max(0, field.width - (value.visible ? value.width : hint.width) - 12)
            elide: Text.ElideRight
            maximumLineCount: 1
            text: field.row.label || ""
            weight: root.labelWeight
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
        StyledText {
            id: value
            objectName: field.prefix + "Value_" + (field.row.label || "")
            visible: !field.row.feeHint
            y: 6
            anchors.right: parent.right
            width: Math.min(implicitWidth, 180)
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: field.row.value || ""
            weight: "medium"
            pixelSize: 12
            color: AppTheme.colors.textPrimary
        }
        Row {
            id: hint
            objectName: field.prefix + "FeeHint"
            visible: !!field.row.feeHint
            y: 6
            anchors.right: parent.right
            spacing: 2
            height: visible ? 18 : 0
            StyledText { anchors.verticalCenter: parent.verticalCenter; text: field.row.value || ""; weight: "medium"; pixelSize: 12; color: AppTheme.colors.textPrimary }
            ThemedImage { width: 18; height: 18; source: "assets/images/ravu_card/ic_warning.svg" }
            TapHandler { onTapped: field.hintTapped() }
        }
    }

    Column {
        id: body
        x: 16
        y: 16
        width: root.width - 32

        Item { width: 1; height: 8 }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 45; height: 45
            ThemedImage {
                objectName: root.prefix + "StatusIcon"
                anchors.fill: parent
                visible: !!root.view.loaded
                source: root.view.statusIcon || ""
            }
            Rectangle {
                anchors.fill: parent
                visible: !root.view.loaded
                radius: width / 2
                color: AppTheme.colors.bgCommonSecondary
            }
        }
        Item { width: 1; height: 4 }
        Row {
            objectName: root.prefix + "Header"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0
            StyledText { anchors.baseline: amount.baseline; text: root.view.sign || ""; weight: root.signWeight; pixelSize: 18; color: AppTheme.colors.textPrimary }
            StyledText { id: amount; objectName: root.prefix + "Amount"; text: root.view.amount || ""; weight: "bold"; pixelSize: 18; color: AppTheme.colors.textPrimary }
            Item { width: 4; height: 1 }
            StyledText { anchors.baseline: amount.baseline; text: root.view.currency || "-"; weight: "medium"; pixelSize: 14; color: AppTheme.colors.textSecondary }
        }
        Item { width: 1; height: 6 }
        Divider {}
        Item { width: 1; height: 6 }
        Repeater {
            model: root.view.base || []
            delegate: Field { required property var modelData; row: modelData; prefix: root.prefix; onHintTapped: root.feeHintTapped() }
        }
        Item { width: 1; height: 6 }
        Divider { objectName: root.prefix + "BaseDivider" }
        Item { width: 1; height: 6 }
        Repeater {
            model: root.view.groups || []
            delegate: Column {
                id: group
                required property var modelData
                required property int index
                objectName: root.prefix + "Group" + group.index
                width: body.width
                Divider { visible: group.index > 0 }
                StyledText {
                    topPadding: 4
                    bottomPadding: 4
                    objectName: root.prefix + "GroupTitle" + group.index
                    text: group.modelData.title
                    weight: root.groupWeight
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
                Repeater {
                    model: group.modelData.rows
                    delegate: Field { required property var modelData; row: modelData; prefix: root.prefix; onHintTapped: root.feeHintTapped() }
                }
            }
        }
    }
}
