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

    objectName: "ravuCardPayeePage"
    controllerType: "ravuCardPayeeLogic"

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    appBar: Component { AppToolbar { title: Lt.text("ravu_payee_management") } }

    Item {
        id: titleRow
        x: 16
        width: parent.width - 32
        height: 48
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_payee_profile"); weight: "medium"; pixelSize: 15; color: AppTheme.colors.textPrimary }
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
                StyledText { text: Lt.text("ravu_payee_add"); pixelSize: 12; color: AppTheme.colors.textPrimary }
            }
            TapHandler { onTapped: page.ctl.addPayee() }
        }
    }

    PullToRefresh {
        id: refresher
        objectName: "ravuPayeeRefresher"
        anchors.top: titleRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: page.ctl ? page.ctl.refreshController : null
        enablePullDown: true
        enablePullUp: false
        onRefresh: page.ctl.refresh()

    ListView {
        id: list
        objectName: "ravuPayeeList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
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
                    StyledText { objectName: "ravuPayeeName"; text: row.modelData.name; weight: "medium"; pixelSize: 15; color: AppTheme.colors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        objectName: "ravuPayeeDefault"
                        visible: row.modelData.isDefault
                        width: badge.width + 8
                        height: 18
                        radius: 3
                        color: AppTheme.colors.warningBg
                        anchors.verticalCenter: parent.verticalCenter
                        StyledText { id: badge; anchors.centerIn: parent; text: Lt.text("default_text"); pixelSize: 10; color: AppTheme.colors.warningDefault }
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
                    TapHandler { onTapped: { row.contentX = 0; page.ctl.confirmDeletePayee(row.index) } }
                }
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
}
