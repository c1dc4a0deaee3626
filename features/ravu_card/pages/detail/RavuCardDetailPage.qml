import QtQuick
import App

// "/ravuCard/detail": one card's type, status, face, balance and masked number, refreshed at each
// full view; "Details" reveals the secrets after the two-factor page.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property var view: page.ctl ? page.ctl.view : ({})

    objectName: "ravuCardDetailPage"
    controllerType: "ravuCardDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_card_detail_title") || "RAVU卡" } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments)
    Connections {
        target: page.ctl
        function onCloseRequested() { Router.back() }
    }

    VisibilityDetector {
        key: "ravu_card_detail"
        anchors.fill: parent
        onVisibilityChanged: function(key, fraction) { if (fraction === 1 && page.ctl) page.ctl.refresh() }

        Rectangle {
            objectName: "ravuDetailBox"
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(32)
            height: box.height + ScreenUtil.w(24)
            radius: ScreenUtil.r(8)
            color: "transparent"
            border.width: 0.5
            border.color: AppTheme.colors.dividerColor
            Column {
                id: box
                x: ScreenUtil.w(12); y: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(12)
                Item {
                    width: parent.width
                    height: ScreenUtil.w(22)
                    StyledText { objectName: "ravuDetailType"; anchors.verticalCenter: parent.verticalCenter; text: page.view.typeText || ""; weight: "medium"; color: AppTheme.colors.textPrimary }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property color tone: page.view.statusColor ? page.view.statusColor : AppTheme.colors.textPrimary
                        width: statusText.implicitWidth + ScreenUtil.w(12); height: ScreenUtil.w(20); radius: ScreenUtil.r(2)
                        color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
                        StyledText { id: statusText; objectName: "ravuDetailStatus"; anchors.centerIn: parent; text: page.view.statusText || ""; pixelSize: ScreenUtil.sp(12); color: parent.tone }
                    }
                }
                Loader {
                    width: parent.width
                    sourceComponent: page.view.physical ? pFace : vFace
                    Component { id: pFace; RAVUPhysicalCardWidget { width: box.width; cardNumber: page.view.faceNumber } }
                    Component { id: vFace; RAVUVirtualCardWidget { width: box.width; cardNumber: page.view.faceNumber } }
                }
                LeftTitleRightValueWidget { objectName: "ravuDetailBalance"; width: parent.width; title: Lt.text("available_balance"); value: page.view.balance || "" }
                Item {
                    width: parent.width
                    height: numberColumn.height
                    StyledText { text: Lt.text("ravu_bank_number"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Column {
                        id: numberColumn
                        anchors.right: parent.right
                        spacing: ScreenUtil.w(4)
                        StyledText { objectName: "ravuDetailNumber"; anchors.right: parent.right; text: page.view.number || "-"; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                        StyledText {
                            objectName: "ravuDetailReveal"
                            anchors.right: parent.right
                            visible: !!page.view.showLink
                            text: Lt.text("ravu_display_bank_number")
                            pixelSize: ScreenUtil.sp(12)
                            color: "#00ADCB"
                            MouseArea { anchors.fill: parent; onClicked: page.ctl.reveal() }
                        }
                    }
                }
            }
        }

        Row {
            x: ScreenUtil.w(16)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ScreenUtil.w(20)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)
            Repeater {
                model: [{ "name": "ravuDetailApply", "key": "ravu_card_apply_detail" }, { "name": "ravuDetailRecords", "key": "ravu_transfer_record" }]
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    width: (parent.width - ScreenUtil.w(12)) / 2; height: ScreenUtil.w(44); radius: ScreenUtil.r(6)
                    color: AppTheme.colors.inputBg
                    StyledText { anchors.centerIn: parent; text: Lt.text(modelData.key); weight: "medium"; color: AppTheme.colors.textPrimary }
                    MouseArea { anchors.fill: parent; onClicked: index === 0 ? page.ctl.openApplyDetail() : page.ctl.openRecords() }
                }
            }
        }
    }
}
