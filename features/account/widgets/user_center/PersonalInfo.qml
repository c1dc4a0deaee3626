import QtQuick
import App
import App.features.account

// The personal information tab of the profile editor: fee level, verification, nickname, account
// name (masked until tapped), UID and the account switch; each row runs its action on the controller.
TabSliverList {
    id: personal

    // The EditProfileController whose rows it shows and whose row actions it runs is `controller`.
    /// The rows, in their order, as the controller holds them.
    readonly property var dataSource: personal.controller ? personal.controller.personalRows : []

    /// Runs the row's action (the controller dispatches on the index).
    function itemAction(index, row) {
        personal.controller.itemAction(index)
    }

    objectName: "personalInfo"
    model: personal.dataSource
    delegate: Item {
        id: row
        required property var modelData
        required property int index
        readonly property var kycKeys: ["kyc_status_unverified", "kyc_primary_reviewing", "kyc_status_rejected",
                                        "kyc_primary_passed", "kyc_advanced_reviewing", "kyc_status_rejected",
                                        "kyc_advanced_passed"]
        objectName: ["profileFeeLevel", "profileKyc", "profileNickRow", "profileAccount", "profileUidRow",
                     "profileSwitchAccount"][index]
        width: personal.width
        height: Math.max(ScreenUtil.h(44), title.implicitHeight, icon.height)
        StyledText {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text(row.modelData.title)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: ["profileFeeLevelValue", "profileKycValue", "profileNickValue", "profileUserName",
                         "profileUid", "profileSwitchValue"][row.index]
            anchors.left: title.right
            anchors.leftMargin: ScreenUtil.w(10)
            anchors.right: icon.left
            anchors.rightMargin: ScreenUtil.w(10)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            maximumLineCount: 1
            text: row.modelData.subTitleStyle === "kyc" ? Lt.text(row.kycKeys[Math.max(0, row.modelData.kycStatus)]) : row.modelData.subTitle
            weight: row.modelData.subTitleStyle === "vip" ? "semiBold" : "regular"
            color: row.modelData.subTitleStyle === "vip" ? "#FF00BDDE"
                   : row.modelData.subTitleStyle === "kyc" && personal.controller ? personal.controller.kycTextColor(row.modelData.kycStatus)
                   : "#FF808080"
        }
        ThemedImage {
            id: icon
            objectName: "profileRowIcon"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(16)
            height: ScreenUtil.w(16)
            source: row.modelData.icon
            tint: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: personal.itemAction(row.index, row.modelData) }
    }
}
