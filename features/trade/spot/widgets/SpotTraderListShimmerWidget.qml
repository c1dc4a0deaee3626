import QtQuick
import App
import App.features.trade

// The loading placeholder of the order lists: ten order-shaped skeleton rows.
Column {
    id: root
    objectName: "spotTraderListShimmer"
    width: parent ? parent.width : 375

    // Each bar and the row's line go through the shared shimmer.
    component Bar: IntoShimmer {
        Rectangle { width: parent.width; height: parent.height; radius: Math.min(2, height / 2); color: AppTheme.colors.blackWhiteA8 }
    }

    Repeater {
        model: 10
        delegate: Item {
            width: root.width
            height: ScreenUtil.h(106)
            Column {
                x: ScreenUtil.w(16); y: ScreenUtil.h(12)
                spacing: ScreenUtil.h(10)
                Bar { objectName: "shimmerLeftBar"; width: ScreenUtil.w(200); height: ScreenUtil.h(18) }
                Bar { width: ScreenUtil.w(200); height: ScreenUtil.h(18) }
                Bar { width: ScreenUtil.w(200); height: ScreenUtil.h(18) }
            }
            Bar { objectName: "shimmerTopRightBar"; x: parent.width - ScreenUtil.w(116); y: ScreenUtil.h(12); width: ScreenUtil.w(100); height: ScreenUtil.h(18) }
            Bar { objectName: "shimmerBottomRightBar"; x: parent.width - ScreenUtil.w(66); y: ScreenUtil.h(70); width: ScreenUtil.w(50); height: ScreenUtil.h(18) }
            Bar { x: ScreenUtil.w(16); y: parent.height - height; width: parent.width - ScreenUtil.w(32); height: ScreenUtil.h(1) }
        }
    }
}
