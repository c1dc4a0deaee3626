import QtQuick
import App

// "/ravuCard/kyc/submitted": the card application's identity data is in; Got It returns to the
// page the flow started from ("kyc.backTo"), closing every application page above it.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property string backTo: (page.routeParameters && page.routeParameters["kyc.backTo"]) || ""

    objectName: "ravuCardKycSubmittedPage"

    appBar: Component { CommonAppBar { title: Lt.text("identity_verification"); showLeading: false } }

    Column {
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(110)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(8)
        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(82); height: ScreenUtil.w(82); source: "assets/images/kyc/kyc_submitted.svg" }
        Item { width: 1; height: 0 } // with the column's spacing: ScreenUtil.w(16) under the picture
        StyledText { objectName: "ravuKycSubmittedTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("kyc_verify_submit"); weight: "semiBold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
        StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("ravu_card_kyc_submit_text"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
    }
    Rectangle {
        objectName: "ravuKycSubmittedGotIt"
        x: ScreenUtil.w(16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.w(44)
        radius: ScreenUtil.r(6)
        color: AppTheme.colors.navigationTabSelectedColor
        StyledText { anchors.centerIn: parent; text: Lt.text("i_see"); weight: "medium"; color: AppTheme.colors.bgCommonPrimary }
        MouseArea {
            anchors.fill: parent
            onClicked: page.backTo !== "" ? Router.popUntil(page.backTo) : Router.back(true)
        }
    }
}
