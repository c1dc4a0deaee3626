import QtQuick
import App
import App.features.trade

// A claimed coupon: its face value and kind on the stub, its use, validity and state on the body.
CouponCard {
    id: root
    property var coupon: ({})

    // The usage line with each amount (used, remaining) in medium primary text; the translated
    // sentence decides where they stand. The longer amount is tried first, so "15 USDT" is not
    // split by a "5 USDT" inside it.
    readonly property string usedMarkup: {
        const esc = s => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        const line = root.coupon.usedLine || ""
        const amounts = [root.coupon.usedText || "", root.coupon.remainText || ""].filter(a => a.length > 0)
                        .sort((a, b) => b.length - a.length)
        if (amounts.length === 0)
            return esc(line)
        const pattern = new RegExp(amounts.map(a => a.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|"), "g")
        const open = "<font color=\"" + AppTheme.colors.textPrimary + "\"><span style=\"font-weight:500\">"
        let out = ""
        let last = 0
        let m
        while ((m = pattern.exec(line)) !== null) {
            out += esc(line.slice(last, m.index)) + open + esc(m[0]) + "</span></font>"
            last = m.index + m[0].length
        }
        return out + esc(line.slice(last))
    }

    readonly property color typeColor: root.coupon.kind === "BONUS" ? "#FFFFA216"
                                       : root.coupon.kind === "COUPON" ? "#00D98D" : "transparent"

    stub: Item {
        Item {
            x: ScreenUtil.w(0)
            y: ScreenUtil.w(10)
            width: parent.width
            height: parent.height - ScreenUtil.w(20)
            Rectangle {
                objectName: "couponTypeBar"
                x: root.rightToLeft ? parent.width - width : 0
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(4)
                height: ScreenUtil.w(48)
                color: root.typeColor
            }
            // Centred in what the type bar leaves.
            Column {
                objectName: "couponFace"
                anchors.verticalCenter: parent.verticalCenter
                x: (root.rightToLeft ? 0 : ScreenUtil.w(4)) + (parent.width - ScreenUtil.w(4) - width) / 2
                StyledText {
                    objectName: "couponFaceValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.coupon.faceValue || "-"
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(24)
                    color: AppTheme.colors.textPrimary
                }
                StyledText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.coupon.unit || ""
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
    body: usageBody

    component Tag: Rectangle {
        objectName: "couponDeductTag"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.rightMargin: 1
        height: ScreenUtil.w(24)
        width: tagLabel.implicitWidth + ScreenUtil.w(16)
        color: "transparent"
        // Rounded 12 on the left, square on the right: two opaque pieces in one layer that takes the
        // fill's alpha as a whole, so the overlap is not tinted twice.
        Item {
            anchors.fill: parent
            opacity: AppTheme.colors.errorColor.a
            layer.enabled: true
            Rectangle { width: parent.width; height: parent.height; radius: ScreenUtil.w(12); color: Qt.rgba(AppTheme.colors.errorColor.r, AppTheme.colors.errorColor.g, AppTheme.colors.errorColor.b, 1) }
            Rectangle { anchors.right: parent.right; width: parent.width / 2; height: parent.height; color: Qt.rgba(AppTheme.colors.errorColor.r, AppTheme.colors.errorColor.g, AppTheme.colors.errorColor.b, 1) }
        }
        StyledText { id: tagLabel; anchors.centerIn: parent; text: root.coupon.deductText || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.accentError }
    }

    Component {
        id: usageBody
        Item {
            Column {
                x: ScreenUtil.w(18)
                width: parent.width - ScreenUtil.w(36)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                StyledText { width: parent.width - ScreenUtil.w(40); text: root.coupon.title || ""; weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary; elide: Text.ElideRight }
                Item { width: 1; height: ScreenUtil.w(4) }
                Rectangle {
                    objectName: "couponUsageBar"
                    width: Math.min(parent.width, ScreenUtil.screenWidth * 0.45)
                    height: ScreenUtil.w(4)
                    radius: ScreenUtil.w(4)
                    color: AppTheme.colors.progressGrey
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(1, root.coupon.usedPercent || 0))
                        height: parent.height
                        radius: parent.radius
                        color: AppTheme.colors.textPrimary
                    }
                }
                Item { width: 1; height: ScreenUtil.w(3) }
                // Rich text cannot elide: a line too long for two lines is drawn plain and cut
                // with an ellipsis; otherwise the line with its two amounts standing out.
                StyledText {
                    id: usedPlain
                    objectName: "couponUsedLinePlain"
                    visible: truncated
                    width: parent.width
                    text: root.coupon.usedLine || ""
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "couponUsedLine"
                    visible: !usedPlain.truncated
                    width: parent.width
                    textFormat: Text.RichText
                    text: SafeMarkup.styled(root.usedMarkup)
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textSecondary
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: ScreenUtil.w(6) }
                StyledText {
                    objectName: "couponValidity"
                    width: parent.width
                    text: root.coupon.validity || ""
                    pixelSize: ScreenUtil.sp(10)
                    color: AppTheme.colors.textSecondary
                    elide: Text.ElideRight
                }
            }
            SafeSvgAsset {
                objectName: "couponStamp"
                visible: root.coupon.badge === "used" || root.coupon.badge === "expired"
                anchors.right: parent.right
                anchors.top: parent.top
                width: ScreenUtil.w(52)
                height: ScreenUtil.w(52)
                path: root.coupon.badge === "used" ? "assets/images/trade/ic_state_used.svg" : "assets/images/trade/ic_state_expired.svg"
                colorFilter: AppTheme.colors.textSecondary
            }
            Tag { visible: root.coupon.badge === "deduct" }
        }
    }
}
