import QtQuick
import App

// "/ravuCard/applyDetail": where one card application stands, with the settlement of an issued
// card, the delivery address of a physical one and, after a rejection, the new identity check.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property var view: page.ctl ? page.ctl.view : ({})

    objectName: "ravuCardApplyDetailPage"
    controllerType: "ravuCardApplyDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_apply_progress_title") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})
    Connections {
        target: page.ctl
        function onCloseRequested() { Router.back() }
    }

    component Heading: StyledText { weight: "semiBold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary; topPadding: ScreenUtil.w(8) }

    Flickable {
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.w(40)
        clip: true
        Column {
            id: body
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(8)

            Column {
                objectName: "ravuApplyStatus"
                width: parent.width
                spacing: ScreenUtil.w(8)
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ScreenUtil.w(48); height: ScreenUtil.w(48)
                    visible: !!page.view.loaded
                    source: page.view.icon || ""
                }
                StyledText { objectName: "ravuApplyStatusText"; anchors.horizontalCenter: parent.horizontalCenter; text: page.view.statusText || ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            }
            Repeater {
                model: page.ctl ? page.ctl.rows : []
                delegate: LeftTitleRightValueWidget {
                    required property var modelData
                    required property int index
                    objectName: "ravuApplyRow" + index
                    width: body.width
                    title: modelData.title
                    value: modelData.value
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            Heading { visible: !!page.view.showSettlement; text: Lt.text("ravu_apply_progress_transfer_info") }
            LeftTitleRightValueWidget { objectName: "ravuApplySettlement"; visible: !!page.view.showSettlement; width: parent.width; title: Lt.text("ravu_apply_progress_settlement_amount"); value: page.view.settlement || "" }
            Heading { visible: !!page.view.showAddress; text: Lt.text("ravu_apply_progress_receive_addr") }
            Rectangle {
                objectName: "ravuApplyAddress"
                visible: !!page.view.showAddress
                width: parent.width
                height: visible ? addressText.height + ScreenUtil.w(20) : 0
                radius: ScreenUtil.r(6)
                color: AppTheme.colors.inputBg
                StyledText { id: addressText; x: ScreenUtil.w(10); y: ScreenUtil.w(10); width: parent.width - ScreenUtil.w(20); wrapMode: Text.Wrap; text: page.view.address || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            }
            Rectangle {
                objectName: "ravuApplyShippingTip"
                visible: !!page.view.showShippingTip
                width: parent.width
                height: visible ? shipText.height + ScreenUtil.w(20) : 0
                radius: ScreenUtil.r(6)
                color: Qt.rgba(0xFF / 255, 0xA2 / 255, 0x16 / 255, 0.1)
                ThemedImage { x: ScreenUtil.w(10); y: ScreenUtil.w(10); width: ScreenUtil.w(16); height: ScreenUtil.w(16); source: "assets/images/common/ic_tips_info.svg"; tint: "#F8872B" }
                StyledText { id: shipText; x: ScreenUtil.w(32); y: ScreenUtil.w(10); width: parent.width - ScreenUtil.w(42); wrapMode: Text.Wrap; text: Lt.text("ravu_apply_progress_receive_hint"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            }
            Heading { text: Lt.text("ravu_apply_progress_other_info") }
            LeftTitleRightValueWidget { objectName: "ravuApplyOrder"; width: parent.width; title: Lt.text("ravu_apply_progress_platform_order_num"); value: page.view.merOrderNo || "" }
            TipsMessage {
                objectName: "ravuApplyFailHint"
                visible: !!page.view.failHintKey
                width: parent.width
                level: "warn"
                message: page.view.failHintKey ? Lt.text(page.view.failHintKey) : ""
            }
            Rectangle {
                objectName: "ravuApplyReVerify"
                visible: !!page.view.showReVerify
                width: parent.width
                height: visible ? 44 : 0
                radius: ScreenUtil.r(6)
                color: AppTheme.colors.navigationTabSelectedColor
                StyledText { anchors.centerIn: parent; text: Lt.text("ravu_card_kyc_re_certification"); weight: "medium"; color: AppTheme.colors.bgCommonPrimary }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.kycReCertification() }
            }
        }
    }
}
