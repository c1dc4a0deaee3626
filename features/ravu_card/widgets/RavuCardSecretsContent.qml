import QtQuick
import App

// The card-number dialog's body: the warning, then the grouped number, the CVV and the expiry.
Column {
    id: root
    property string cardNo
    property string cvv
    property string expiry

    objectName: "ravuSecretsContent"
    width: parent ? parent.width : ScreenUtil.w(300)
    spacing: ScreenUtil.w(8)

    component SecretRow: Rectangle {
        property string label
        property string value
        width: root.width
        height: Math.max(labelText.height, valueText.height) + ScreenUtil.w(20)
        radius: ScreenUtil.r(6)
        color: AppTheme.colors.inputBg
        StyledText { id: labelText; x: ScreenUtil.w(12); width: parent.width * 0.35; anchors.verticalCenter: parent.verticalCenter; text: parent.label; wrapMode: Text.Wrap; maximumLineCount: 2; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        StyledText { id: valueText; anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; text: parent.value; maximumLineCount: 1; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
    }

    StyledText { width: root.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("ravu_display_bank_num_hint"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
    SecretRow { objectName: "ravuSecretsNumber"; label: Lt.text("ravu_bank_num"); value: root.cardNo }
    SecretRow { objectName: "ravuSecretsCvv"; label: "cvv"; value: root.cvv }
    SecretRow { objectName: "ravuSecretsExpiry"; label: Lt.text("ravu_card_expiry_date"); value: root.expiry }
}
