#pragma once
// What the invite share sheets do: capture a poster (a PosterBoundary registered under its key) at
// three pixels per point as PNG, save it to the gallery, share it as a file of the temp folder,
// share the link to a social app, copy a text. Each run ends with its own toast.
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariantList>

/// A screen region a poster key names, so a sheet can turn it into a picture.
class PosterBoundary : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString posterKey READ posterKey WRITE setPosterKey NOTIFY posterKeyChanged)
public:
    explicit PosterBoundary(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~PosterBoundary() override;

    QString posterKey() const { return _key; }
    void setPosterKey(const QString& key);
    /// The boundary registered under the key, or null.
    static QQuickItem* find(const QString& key);
    /// The region at three pixels per point as PNG (encoded off the UI thread); empty when it is
    /// not on screen. Every poster save and share goes through this one capture.
    static QCoro::Task<QByteArray> capturePng(QString key);

Q_SIGNALS:
    void posterKeyChanged();

private:
    QString _key;
};

class SimpleShareDialog;

class InviteShareActions : public QObject
{
    Q_OBJECT
public:
    explicit InviteShareActions(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void save(const QString& posterKey);
    /// The poster to the system share sheet, with text (the invite link) when given; target is the
    /// tapped "More" cell, when the sheet passes it.
    Q_INVOKABLE void saveShare(const QString& posterKey, const QString& text = QString(), QQuickItem* target = nullptr);
    /// "x", "telegram" or "whatsapp": the link (X with the poster when its app is there).
    Q_INVOKABLE void saveShareOther(const QString& posterKey, const QString& platform, const QString& link);
    /// Puts the text on the clipboard and shows the success toast of the key.
    Q_INVOKABLE void copy(const QString& text, const QString& toastKey = QStringLiteral("copy_success"));
    /// The explanation of a tips label: a Cancel/Confirm dialog titled "Reminder" when no title is
    /// given, with the tip and, below it, the second tip.
    Q_INVOKABLE void showTips(const QString& title, const QString& tip, const QString& secondTip = {});
    /// A poster title in runs [{text, highlight}]: every "90%" is highlighted, nothing else.
    Q_INVOKABLE static QVariantList highlightedTitle(const QString& title);
    Q_INVOKABLE static QString shortLink(const QString& link);

    /// The poster as PNG bytes; empty after a "Save Failed" toast (an error when it is not on screen).
    static QCoro::Task<QByteArray> capture(QString posterKey);
    static QCoro::Task<> _save(QString posterKey);
    /// Where the system sheet's popover points: the target's rectangle on screen while it is shown
    /// with a size, else a 24 × 24 square in the screen's middle.
    static QRectF _sharePopoverAnchor(QQuickItem* target);
    /// The sheet closes first, unless the target has gone already (then it was closed another way).
    static QCoro::Task<> _saveShare(QPointer<QQuickItem> target, QString posterKey, QRectF anchor, QString text = QString());
    static QCoro::Task<> _saveShareOther(QString posterKey, QString platform, QString link);
    /// Writes the bytes to "<prefix><ms><suffix>" in the temp folder; the path, or "" on failure.
    static QString writeTempPng(const QByteArray& png, const QString& prefix = QString(),
                                const QString& suffix = QStringLiteral(".png"));
};

/// The plain link sheet: X, Telegram, WhatsApp, the system share sheet and copy.
class SimpleShareDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(QString shortLink READ shortLink NOTIFY linkChanged)
public:
    explicit SimpleShareDialog(QObject* parent = nullptr) : QObject(parent) {}

    QString link() const { return _link; }
    void setLink(const QString& link);
    QString shortLink() const { return _shortenLink(_link); }

    /// Links of 30 code units or more show their first 20, "..." and their last 6.
    static QString _shortenLink(const QString& link);

    Q_INVOKABLE void copy();
    Q_INVOKABLE void shareToSocial(const QString& platform);
    /// anchor: the sheet's rectangle on screen (empty: a 24 × 24 square in the middle).
    Q_INVOKABLE void shareWithSystemMore(const QRectF& anchor);

    QCoro::Task<> _shareToSocial(QString platform);
    QCoro::Task<> _shareWithSystemMore(QRectF anchor);

    /// Opens the sheet over the current screen; completes when it closes.
    static QCoro::Task<> show(QString link);

Q_SIGNALS:
    void linkChanged();

private:
    QString _link;
};
