import QtQuick
import App
import App.features.account

// "/security/infoVerificationPendingReview": a reset is already being reviewed.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})

    objectName: "infoVerificationPendingReviewPage"

    appBar: Component { InfoVerificationAppBar { titleKey: "reset_security_item_title" } }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: parent.width - 48
        spacing: 16
        Image {
            objectName: "pendingPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 100
            sourceSize: Qt.size(240, 200)
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/account/ic_security_info_submitted.png"
        }
        StyledText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("info_verification_pending_review_title")
            weight: "semiBold"
            pixelSize: 18
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("info_verification_pending_review_desc")
            pixelSize: 14
            color: AppTheme.colors.textSecondary
        }
    }

    AuthButton {
        objectName: "pendingOk"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("i_know")
        onPressed: Router.back()
    }
}
