import QtQuick
import App
import App.features.trade

// "/priceWarning/create" with symbolId and bizType: a new alert on the symbol with its live price,
// and the symbol's current alerts with single and full deletion.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "priceWarningCreatePage"
    controllerType: "PriceWarningCreateLogic"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        AppToolbar {
            objectName: "priceWarningCreateAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("early_warning_title")
            trailing: Component {
                Item {
                    implicitWidth: allText.implicitWidth + ScreenUtil.w(16)
                    implicitHeight: allText.implicitHeight
                    CustomInkWell {
                        objectName: "priceWarningCreateAll"
                        width: allText.implicitWidth
                        height: allText.implicitHeight
                        onTap: page.ctl.openList()
                        StyledText { id: allText; text: Lt.text("all"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                    }
                }
            }
        }
    }

    Connections {
        target: page.ctl
        function onPriceTextChanged() { if (valueField.text !== page.ctl.priceText) valueField.text = page.ctl.priceText }
    }

    component Label: StyledText {
        topPadding: ScreenUtil.w(16)
        bottomPadding: ScreenUtil.w(8)
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textSecondary
    }

    // The visible part of the page reports its visibility, whatever the scroll.
    LifecycleWrapper {
        key: "price_warning_create_page"
        anchors.fill: parent
        observer: page.ctl
        Flickable {
            id: scroller
            objectName: "priceWarningCreateScroller"
            anchors.fill: parent
            // A tile slid open closes as soon as the page moves.
            onMovementStarted: { for (let i = 0; i < currentTiles.count; ++i) currentTiles.itemAt(i).close() }
            contentHeight: body.height + ScreenUtil.w(24)
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            Column {
                id: body
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)

                PriceWarningPriceView {
                    objectName: "priceWarningCreateHeader"
                    width: parent.width
                    row: page.ctl ? page.ctl.header : ({})
                    tappable: false
                }

                Label { text: Lt.text("trade_pw_type") }
                CustomInkWell {
                    objectName: "priceWarningTypeField"
                    width: parent.width
                    height: ScreenUtil.w(44)
                    onTap: page.ctl.openTypePicker()
                    Rectangle { anchors.fill: parent; radius: ScreenUtil.w(6); color: AppTheme.colors.inputBg }
                    StyledText {
                        objectName: "priceWarningTypeName"
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.ctl ? page.ctl.typeName : ""
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    SafeSvgAsset {
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        path: "assets/images/common/ic_arrow_right.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                }

                Label { text: Lt.text("trade_pw_type") }
                Rectangle {
                    width: parent.width
                    height: ScreenUtil.w(44)
                    radius: ScreenUtil.w(6)
                    color: AppTheme.colors.inputBg
                    TextInput {
                        id: valueField
                        objectName: "priceWarningValueField"
                        x: ScreenUtil.w(12)
                        width: parent.width - suffixText.width - ScreenUtil.w(36)
                        anchors.verticalCenter: parent.verticalCenter
                        clip: true
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(14)
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        onTextEdited: {
                            page.ctl.priceText = text
                            if (text !== page.ctl.priceText)
                                text = page.ctl.priceText
                        }
                        Text {
                            visible: !valueField.text
                            textFormat: Text.PlainText
                            text: page.ctl ? page.ctl.placeholder : ""
                            color: AppTheme.colors.textTertiary
                            font: valueField.font
                        }
                    }
                    StyledText {
                        id: suffixText
                        objectName: "priceWarningSuffix"
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.ctl ? page.ctl.suffix : ""
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                }
                StyledText {
                    objectName: "priceWarningError"
                    visible: text.length > 0
                    topPadding: ScreenUtil.w(6)
                    width: parent.width
                    text: page.ctl ? page.ctl.errorText : ""
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.accentError
                    wrapMode: Text.Wrap
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.w(48)
                    CustomInkWell {
                        objectName: "priceWarningRepeatInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: repeatRow.implicitWidth
                        implicitHeight: repeatRow.implicitHeight
                        onTap: page.ctl.openRepeatDialog()
                        Row {
                            id: repeatRow
                            spacing: ScreenUtil.w(4)
                            StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_pw_tag_repeat"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                            SafeSvgAsset { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); path: "assets/images/common/ic_info_w14.svg" }
                        }
                    }
                    ToggleSwitch {
                        objectName: "priceWarningRepeatSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 42
                        height: 24
                        value: page.ctl ? page.ctl.isRepeat : false
                        onToggle: page.ctl.toggleRepeat()
                    }
                }
                XTextButton {
                    objectName: "priceWarningCreateSubmit"
                    width: parent.width
                    height: ScreenUtil.w(40)
                    radius: ScreenUtil.w(6)
                    enabled: page.ctl ? page.ctl.canSubmit : false
                    opacity: enabled ? 1 : 0.59
                    backgroundColor: AppTheme.colors.btnPrimary
                    disabledColor: AppTheme.colors.btnPrimary
                    onPressed: page.ctl.submit()
                    StyledText { text: Lt.text("trade_pw_new"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnButton }
                }

                Item {
                    width: parent.width
                    height: ScreenUtil.w(48)
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_pw_current"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                    CustomInkWell {
                        objectName: "priceWarningDeleteAll"
                        visible: page.ctl ? page.ctl.alerts.length > 0 : false
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: deleteAllText.implicitWidth
                        implicitHeight: deleteAllText.implicitHeight
                        onTap: page.ctl.deleteAll()
                        StyledText { id: deleteAllText; text: Lt.text("trade_pw_delete_all"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.accentError }
                    }
                }
                Repeater {
                    id: currentTiles
                    model: page.ctl ? page.ctl.alerts : []
                    PriceWarningTypeTile {
                        required property var modelData
                        required property int index
                        objectName: "priceWarningCurrent_" + index
                        width: body.width
                        alert: modelData
                        managing: false
                        onDeleteTapped: (id) => page.ctl.deleteOne(id)
                    }
                }
                EmptyDataWidget {
                    objectName: "priceWarningCurrentEmpty"
                    visible: page.ctl ? page.ctl.alerts.length === 0 : true
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Item { width: 1; height: ScreenUtil.w(16) }
                PriceWarningHint { width: parent.width }
            }
        }
    }
}
