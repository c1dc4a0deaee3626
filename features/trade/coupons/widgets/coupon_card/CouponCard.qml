import QtQuick
import App
import App.features.trade

// The ticket frame of a coupon: a 110-wide stub beside the body, the notched outline drawn round
// both. Right to left puts the stub on the right.
Item {
    id: root
    objectName: "couponCard"
    property Component stub
    property Component body
    property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    readonly property real stubWidth: 110

    width: parent ? parent.width : 343
    height: ScreenUtil.w(120)

    CouponDecorationPainter {
        anchors.fill: parent
        fillColor: AppTheme.colors.bgCommonPrimary
        borderColor: AppTheme.colors.couponBorder
        dashColor: AppTheme.colors.textTertiary
        cornerRadius: ScreenUtil.w(10)
        stubWidth: root.stubWidth
        rightToLeft: root.rightToLeft
    }
    Loader {
        objectName: "couponCardStub"
        x: root.rightToLeft ? root.width - root.stubWidth : 0
        width: root.stubWidth
        height: root.height
        sourceComponent: root.stub
    }
    Loader {
        objectName: "couponCardBody"
        x: root.rightToLeft ? 0 : root.stubWidth
        width: root.width - root.stubWidth
        height: root.height
        sourceComponent: root.body
    }
}
