import QtQuick
import App

// A label with a dotted underline that explains itself on tap.
Item {
    id: root
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property int maximumLineCount: 1
    signal tapped()
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 3
    StyledText { id: label; width: root.width > 0 ? Math.min(root.width, implicitWidth) : implicitWidth; wrapMode: Text.Wrap; maximumLineCount: root.maximumLineCount; elide: Text.ElideRight; color: AppTheme.colors.textPrimary; pixelSize: ScreenUtil.sp(12) }
    DashedUnderlinePainter { y: label.height + 1; width: label.width; dashWidth: 3; dashSpace: 2; thickness: 0.5; color: AppTheme.colors.textSecondary }
    TapHandler { onTapped: root.tapped() }
}
