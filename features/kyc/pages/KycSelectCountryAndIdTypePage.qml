import QtQuick
import App

// "/kyc/selectCountryAndIdTypePage": the flow's first step, country or region and document kind.
// Creates the flow's controller; the later pages share it.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool advanced: (page.routeParameters || {})["fromAdvanced"] === "true"

    objectName: "kycSelectCountryPage"
    controllerType: "KycController"

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: {
        if (!page.ctl) return
        const p = page.routeParameters || {}
        page.ctl.start(p)
        page.ctl.setEntry(p["fromVisa"] || "", p["fromOTC"] || "")
    }

    // The shared country sheet; a closed sheet keeps the country.
    function _handleSelectCountry() {
        if (page.ctl) page.ctl.pickCountry()
    }

    function _getIdTypeIcon(index) {
        return ["icon_select_dialog_id", "icon_select_dialog_post", "icon_select_dialog_dr"][index] || ""
    }

    Column {
        id: top
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 20
        KycStepHeader {
            width: parent.width
            total: page.advanced ? 4 : 3
            done: 1
            step: 1
            title: Lt.text("kyc_select_country_and_id_type")
        }
        StyledText {
            text: Lt.text("choose_id_type")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(22)
            color: AppTheme.colors.textPrimary
        }
    }

    Flickable {
        id: middle
        objectName: "kycCountryMiddle"
        anchors.top: top.bottom
        anchors.topMargin: 20
        anchors.bottom: bottomPart.top
        anchors.bottomMargin: 12
        x: 16
        width: parent.width - 32
        contentHeight: middleColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: middleColumn
            width: middle.width
            spacing: 20
            StyledText { text: Lt.text("country_or_region"); color: AppTheme.colors.textSecondary }
            Rectangle {
                objectName: "kycCountryBox"
                width: parent.width
                height: 48
                radius: 8
                color: AppTheme.colors.cardBg1
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    NetWorkImage {
                        id: flag
                        objectName: "kycCountryFlag"
                        width: 24
                        height: 16
                        radius: 2
                        anchors.verticalCenter: parent.verticalCenter
                        url: page.ctl && page.ctl.country.nationalFlagIcon ? page.ctl.country.nationalFlagIcon : ""
                        placeholder: Component { Rectangle { width: 24; height: 16; radius: 2; color: ImageLoader.emptyCountry(flag).color } }
                    }
                    StyledText {
                        objectName: "kycCountryName"
                        text: page.ctl ? page.ctl.country.displayName : ""
                        color: AppTheme.colors.textPrimary
                    }
                }
                ExImage {
                    objectName: "kycCountryArrow"
                    name: "icon_down_arrow"
                    width: 20
                    height: 20
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page._handleSelectCountry()
                }
            }
            StyledText { text: Lt.text("kyc_veirfy_type"); color: AppTheme.colors.textSecondary }
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: page.ctl ? page.ctl.idList : []
                    Rectangle {
                        objectName: "kycIdType" + index
                        width: parent ? parent.width : 0
                        height: 56
                        radius: 8
                        color: AppTheme.colors.cardBg1
                        Row {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            ExImage {
                                name: page._getIdTypeIcon(index)
                                visible: name !== ""
                                width: 24
                                height: 24
                            }
                            StyledText { text: Lt.text(modelData); color: AppTheme.colors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                        }
                        ExImage {
                            objectName: "kycIdTypeMark" + index
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            name: page.ctl && page.ctl.selectIdIndex === index ? "icon_kyc_redio_button" : "icon_kyc_redio_button_unselect"
                        }
                        MouseArea { anchors.fill: parent; onClicked: page.ctl.chooseIdType(index) }
                    }
                }
            }
        }
    }

    Column {
        id: bottomPart
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        spacing: 12
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: "*" + Lt.text("ravu_info_used_for_authentication")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        KycPillButton {
            objectName: "kycCountryNext"
            width: parent.width
            enabled: page.ctl ? page.ctl.hasCountry && page.ctl.selectIdIndex >= 0 : false
            label: Lt.text("next")
            onPressed: page.ctl.nextFromCountryPage((page.routeParameters || {})["fromAdvanced"] || "false")
        }
    }

}
