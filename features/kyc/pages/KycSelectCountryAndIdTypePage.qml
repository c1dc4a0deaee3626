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
                Image {
                    width: 24
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    source: page.ctl && page.ctl.country.nationalFlagIcon ? page.ctl.country.nationalFlagIcon : ""
                }
                StyledText {
                    objectName: "kycCountryName"
                    text: page.ctl ? page.ctl.country.displayName : ""
                    color: AppTheme.colors.textPrimary
                }
            }
            StyledText { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: "▾"; color: AppTheme.colors.textSecondary }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.ctl) page.ctl.pickCountry()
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
                    // The radio pictures differ little: the chosen row is outlined too.
                    border.width: page.ctl && page.ctl.selectIdIndex === index ? 1 : 0
                    border.color: AppTheme.colors.textPrimary
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        ExImage {
                            name: ["icon_select_dialog_id", "icon_select_dialog_post", "icon_select_dialog_dr"][index]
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

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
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
