import QtQuick
import App

// The margin-risk dialog's body: the illustration, and under it the warning.
Column {
    objectName: "eventContractMarginRiskContent"
    width: parent ? parent.width : 0
    spacing: ScreenUtil.w(12)
    Image {
        objectName: "eventContractMarginRiskIllustration"
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(120)
        height: ScreenUtil.w(80)
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/image/svg/event_illustration.svg"
    }
    TokenText {
        objectName: "eventContractMarginRiskText"
        width: parent.width
        token: "bold14textPrimary"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Lt.text("event_contract_margin_risk_low")
    }
}
