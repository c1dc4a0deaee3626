#pragma once
// The share sheet of an invite link or a captured picture. While one is open the screenshot offer
// stays quiet (ScreenshotController::isShareSheetOpen); the flag is cleared however it ends.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class ShareInviteController : public QObject
{
    Q_OBJECT
public:
    explicit ShareInviteController(QString link, QString imagePath = {}, QObject* parent = nullptr);
    ~ShareInviteController() override;

    QString link() const { return _link; }
    QString imagePath() const { return _imagePath; }
    /// Hands the link (and the picture, when there is one) to the platform's share sheet.
    QCoro::Task<> share();

    /// The invite link's sheet; ends when the sheet closes.
    static QCoro::Task<> shareLink(QString link);
    /// A PNG file's sheet (the screenshot offer); ends when the sheet closes.
    static QCoro::Task<> shareImage(QString path);

private:
    QString _link;
    QString _imagePath;
};
