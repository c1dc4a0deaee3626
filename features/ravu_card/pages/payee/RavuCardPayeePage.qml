import QtQuick
import App

// "/ravuCard/payee": the payee book. With ?selectable=true a tap picks the payee for the
// remittance; slide a row to its start for edit and delete.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property int pendingDelete: -1

    objectName: "ravuCardPayeePage"
    controllerType: "ravuCardPayeeLogic"

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    appBar: Component { CommonAppBar { title: Lt.text("ravu_payee_management") } }

    Item {
        id: titleRow
        x: 16
        width: parent.width - 32
        height: 48
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_payee_profile"); weight: "medium"; pixelSize: ScreenUtil.sp(15); color: AppTheme.colors.textPrimary }
        Rectangle {
            objectName: "ravuPayeeAdd"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: addRow.width + 16
            height: 28
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.dividerColor
            Row {
                id: addRow
                anchors.centerIn: parent
                spacing: 4
                ThemedImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "assets/images/icon_add.svg"; tint: AppTheme.colors.textPrimary }
                StyledText { text: Lt.text("ravu_payee_add"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            }
            TapHandler { onTapped: page.ctl.addPayee() }
        }
    }

    ListView {
        id: list
        objectName: "ravuPayeeList"
        anchors.top: titleRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: page.ctl ? page.ctl.payees : []
        onMovementStarted: list.closeStrips()
        signal closeStrips()

        delegate: Flickable {
            id: row
            required property var modelData
            required property int index
            objectName: "ravuPayeeRow_" + row.modelData.id
            width: list.width
            height: 64
            contentWidth: width * 1.22
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onMovementEnded: contentX = contentX > width * 0.11 ? width * 0.22 : 0
            Connections { target: list; function onCloseStrips() { row.contentX = 0 } }

            Item {
                width: row.width
                height: row.height
                Rectangle { x: 16; width: parent.width - 32; height: 1; anchors.bottom: parent.bottom; color: AppTheme.colors.dividerColor }
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    StyledText { objectName: "ravuPayeeName"; text: row.modelData.name; weight: "medium"; pixelSize: ScreenUtil.sp(15); color: AppTheme.colors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        objectName: "ravuPayeeDefault"
                        visible: row.modelData.isDefault
                        width: badge.width + 8
                        height: 18
                        radius: 3
                        color: AppTheme.colors.warningBg
                        anchors.verticalCenter: parent.verticalCenter
                        StyledText { id: badge; anchors.centerIn: parent; text: Lt.text("default_text"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.warningDefault }
                    }
                }
                TapHandler { onTapped: page.ctl.selectPayee(row.index) }
            }
            Row {
                x: row.width
                width: row.width * 0.22
                height: row.height
                Item {
                    objectName: "ravuPayeeEdit"
                    width: parent.width / 2 - 0.5
                    height: parent.height
                    ThemedImage { anchors.centerIn: parent; width: 20; height: 20; source: "assets/images/ravu_card/ic_ravu_card_payee_edit.svg"; tint: AppTheme.colors.textPrimary }
                    TapHandler { onTapped: { row.contentX = 0; page.ctl.editPayee(row.index) } }
                }
                Rectangle { width: 1; height: parent.height * 0.4; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.dividerColor }
                Item {
                    objectName: "ravuPayeeDelete"
                    width: parent.width / 2 - 0.5
                    height: parent.height
                    ThemedImage { anchors.centerIn: parent; width: 20; height: 20; source: "assets/images/ravu_card/ic_ravu_card_payee_delete.svg"; tint: AppTheme.colors.negative }
                    TapHandler { onTapped: { row.contentX = 0; page.pendingDelete = row.index } }
                }
            }
        }
    }

    EmptyDataWidget {
        objectName: "ravuPayeeEmpty"
        anchors.top: titleRow.bottom
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.ctl ? page.ctl.payees.length === 0 && !page.ctl.refreshing : false
        message: Lt.text("ravu_payee_empty")
    }

    // The delete confirmation.
    Rectangle {
        objectName: "ravuPayeeDeleteDialog"
        anchors.fill: parent
        visible: page.pendingDelete >= 0
        color: Qt.rgba(0, 0, 0, 0.5)
        TapHandler {}
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 64
            height: dialogColumn.height + 40
            radius: 12
            color: AppTheme.colors.bgPopup
            Column {
                id: dialogColumn
                x: 20; y: 20
                width: parent.width - 40
                spacing: 12
                ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 48; height: 48; source: "assets/images/common/ic_delete.svg" }
                StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("ravu_payee_delete_title"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("ravu_payee_delete_content"); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
                Row {
                    width: parent.width
                    spacing: 12
                    XTextButton {
                        objectName: "ravuPayeeDeleteCancel"
                        width: (parent.width - 12) / 2
                        outlined: true
                        onPressed: page.pendingDelete = -1
                        StyledText { text: Lt.text("cancel"); color: AppTheme.colors.textPrimary; pixelSize: ScreenUtil.sp(14) }
                    }
                    XTextButton {
                        objectName: "ravuPayeeDeleteConfirm"
                        width: (parent.width - 12) / 2
                        backgroundColor: AppTheme.colors.btnPrimary
                        onPressed: { const i = page.pendingDelete; page.pendingDelete = -1; page.ctl.deletePayeeAt(i) }
                        StyledText { text: Lt.text("confirm"); color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(14) }
                    }
                }
            }
        }
    }
}
