import QtQuick
import App

// "/redPackage": create a packet, claim one by its code, the first five sent packets, the rules.
BasePage {
    id: page
    property string routeName
    objectName: "redPackagePage"
    controllerType: "RedPackageController"
    readonly property QtObject ctl: page.safeController
    readonly property color accent: AppTheme.colors.brand

    appBar: Component {
        CommonAppBar {
            objectName: "redPackageAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("red_package")
            backCallback: function() { Router.back() }
            action: Component {
                ThemedImage {
                    objectName: "redPackageHistoryIcon"
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    tint: AppTheme.colors.textPrimary
                    source: "assets/image/svg/icon_red_package_history.svg"
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(8); onClicked: if (page.ctl) page.ctl.openHistory() }
                }
            }
        }
    }

    PullToRefresh {
        anchors.fill: parent
        controller: page.ctl ? page.ctl.refreshController : null
        onRefresh: if (page.ctl) page.ctl.refresh()
        Flickable {
            id: scroll
            objectName: "redPackageScroll"
            anchors.fill: parent
            contentHeight: body.implicitHeight + ScreenUtil.h(32)
            boundsBehavior: Flickable.DragOverBounds
            Column {
                id: body
                width: scroll.width
                spacing: ScreenUtil.w(16)

                // The header: its picture (the light one in both themes) under the two lines, Create and the code row.
                Item {
                    objectName: "redPackageHeader"
                    width: Math.min(parent.width, page.ctl && page.ctl.foldable ? 380 : parent.width)
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 522
                    Image {
                        objectName: "redPackageTopImage"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        source: "qrc:/assets/image/light/icon_red_package_top.png"
                    }
                    Column {
                        y: ScreenUtil.h(36)
                        width: parent.width
                        spacing: ScreenUtil.w(8)
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: Lt.text("red_package_send_to_friends")
                            color: AppTheme.colors.staticWhite
                            font.pointSize: ScreenUtil.spFont(22)
                            font.weight: Font.Bold
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: Lt.text("red_package_support_multiple_crypto")
                            color: AppTheme.colors.staticWhite
                            opacity: 0.85
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                    }
                    Column {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: ScreenUtil.h(20)
                        x: ScreenUtil.w(16)
                        width: parent.width - ScreenUtil.w(32)
                        spacing: ScreenUtil.w(12)
                        Rectangle {
                            objectName: "redPackageCreateButton"
                            width: parent.width
                            height: ScreenUtil.h(48)
                            radius: ScreenUtil.r(24)
                            color: AppTheme.colors.staticWhite
                            Text {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: Lt.text("red_package_create")
                                color: AppTheme.colors.paletteRed
                                font.pointSize: ScreenUtil.spFont(16)
                                font.weight: Font.Bold
                            }
                            MouseArea { anchors.fill: parent; onClicked: if (page.ctl) page.ctl.openCreate() }
                        }
                        Rectangle {
                            width: parent.width
                            height: ScreenUtil.h(48)
                            radius: ScreenUtil.r(24)
                            color: AppTheme.colors.bgCommonPrimary
                            TextInput {
                                id: codeField
                                objectName: "redPackageCodeField"
                                x: ScreenUtil.w(16)
                                width: parent.width - confirm.width - ScreenUtil.w(32)
                                anchors.verticalCenter: parent.verticalCenter
                                clip: true
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(14)
                                text: page.ctl ? page.ctl.codeText : ""
                                onTextEdited: if (page.ctl) page.ctl.codeText = text
                                Text {
                                    textFormat: Text.PlainText
                                    visible: !codeField.text
                                    text: Lt.text("red_package_input_password")
                                    color: AppTheme.colors.textTertiary
                                    font: codeField.font
                                }
                            }
                            Rectangle {
                                id: confirm
                                objectName: "redPackageConfirmButton"
                                readonly property bool active: page.ctl ? page.ctl.isCodeValid && !page.ctl.claiming : false
                                anchors.right: parent.right
                                anchors.rightMargin: ScreenUtil.w(4)
                                anchors.verticalCenter: parent.verticalCenter
                                width: confirmText.implicitWidth + ScreenUtil.w(32)
                                height: ScreenUtil.h(40)
                                radius: ScreenUtil.r(20)
                                color: active ? "#FF00D9FF" : "#8000D9FF"
                                Text {
                                    textFormat: Text.PlainText
                                    id: confirmText
                                    anchors.centerIn: parent
                                    text: Lt.text("red_package_confirm")
                                    color: AppTheme.colors.textBlackFixed
                                    font.pointSize: ScreenUtil.spFont(14)
                                    font.weight: Font.Medium
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: confirm.active
                                    onClicked: page.ctl.confirmTapped()
                                }
                            }
                        }
                    }
                }

                // Send history: its header row, then up to five rows or "No Data".
                Column {
                    id: historyColumn
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(4)
                    Item {
                        objectName: "redPackageSendHistoryHeader"
                        width: parent.width
                        height: ScreenUtil.h(32)
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("red_package_send_history")
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Bold
                        }
                        ThemedImage {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(16)
                            height: ScreenUtil.w(16)
                            tint: AppTheme.colors.textSecondary
                            source: "assets/image/svg/icon_red_package_next.svg"
                        }
                        MouseArea { anchors.fill: parent; onClicked: if (page.ctl) page.ctl.openHistory() }
                    }
                    Repeater {
                        objectName: "redPackageRows"
                        model: page.ctl ? page.ctl.sendRecords : []
                        delegate: RedPackageItemRow {
                            objectName: "redPackageRow" + index
                            width: historyColumn.width
                            item: modelData
                            onTapped: page.ctl.openRow(index)
                        }
                    }
                    EmptyDataWidget {
                        objectName: "redPackageEmpty"
                        visible: !page.ctl || page.ctl.sendRecords.length === 0
                        width: parent.width
                        topSpace: 0
                        bottomSpace: 0
                        message: Lt.text("red_package_no_data")
                    }
                }

                // The rules.
                Column {
                    id: rulesColumn
                    objectName: "redPackageRules"
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(12)
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text("red_package_rules")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: [
                            ["red_package_what_is", "red_package_what_is_desc"],
                            ["red_package_how_to_send", "red_package_how_to_send_desc"],
                            ["red_package_how_to_receive", "red_package_how_to_receive_desc"]
                        ]
                        delegate: Column {
                            width: rulesColumn.width
                            spacing: ScreenUtil.w(4)
                            Row {
                                spacing: ScreenUtil.w(8)
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(6)
                                    height: ScreenUtil.w(6)
                                    radius: ScreenUtil.r(3)
                                    color: AppTheme.colors.textPrimary
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: Lt.text(modelData[0])
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(14)
                                    font.weight: Font.Medium
                                }
                            }
                            Text {
                                x: ScreenUtil.w(14)
                                width: parent.width - ScreenUtil.w(14)
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: Lt.text(modelData[1])
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                    }
                    Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        wrapMode: Text.Wrap
                        objectName: "redPackageDisclaimer"
                        text: Lt.text("red_package_disclaimer")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                }
            }
        }
    }
}
