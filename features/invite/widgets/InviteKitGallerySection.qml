import QtQuick
import App

// The widget gallery's section for the invite kit other screens use: the text with tips, the
// page-number row (few and many pages) and the three filter sheets, with sample data.
Rectangle {
    id: root

    objectName: "inviteKitGallerySection"
    width: parent ? parent.width : 375
    height: column.height
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        width: root.width
        spacing: 12

        component Title: StyledText {
            width: root.width
            leftPadding: 16
            topPadding: 12
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textSecondary
        }

        Title { text: "Text with tips" }
        Row {
            x: 16
            spacing: 24
            TextWithTipsWidget {
                objectName: "galleryTextWithTips"
                text: Lt.text("contract_rebate_rate_l1_l2_title")
                tipsTitle: Lt.text("contract_rebate_rate_l1_l2_title")
                tips: "Level 1 and level 2 rates of your referrals."
                tipsText: "45%/9%"
            }
            TextWithTipsWidget {
                text: "Total rebate"
                tips: "All rebates paid to you so far."
                tipsText: "1,234.56"
                isBold: true
            }
        }

        Title { text: "Page numbers" }
        RecordPageNumberRow { objectName: "galleryPageNumbersFew"; width: root.width; pageCount: 8; currentPage: 3 }
        RecordPageNumberRow { objectName: "galleryPageNumbersMany"; width: root.width; pageCount: 20; currentPage: 12 }

        Title { text: "Filter sheets" }
        InviteFilterBottomDialog {
            objectName: "galleryFilterSheet"
            width: root.width
            height: 360
            filters: [
                { "title": "Status", "selectedId": 1, "list": [
                    { "id": -1, "name": "All", "isAll": true }, { "id": 0, "name": "Pending Claim" }, { "id": 1, "name": "Claimed" }, { "id": 2, "name": "Expired" } ] },
                { "title": "Reward type", "list": [
                    { "name": "All", "isAll": true }, { "id": 5, "name": "Trading" }, { "id": 6, "name": "Deposit" } ] }
            ]
        }
        SelectDateDialog { objectName: "gallerySelectDate"; width: root.width; initial: ({ "startTime": 3, "endTime": null }) }
        SelectLevelDialog { objectName: "gallerySelectLevel"; width: root.width; selectedLevel: 2 }
    }
}
