#pragma once
// The add-code sheet and the edit-remark sheet of the invite-code list. The friend's share f is
// held by the input's text; the slider follows it and writes it; the split card reads 100 − f and f.
#include <QObject>
#include <QString>
#include <optional>

class AddInviteCodeSheetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int selfMaxRate READ selfMaxRate WRITE setSelfMaxRate NOTIFY selfMaxRateChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY shareTextChanged)
    Q_PROPERTY(int friendShare READ friendShare NOTIFY friendShareChanged)
    Q_PROPERTY(QString remark READ remark NOTIFY remarkChanged)
    Q_PROPERTY(int remarkLength READ remarkLength NOTIFY remarkLengthChanged)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY isDefaultChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY remainingTextChanged)
    Q_PROPERTY(QString myRateText READ myRateText NOTIFY myRateTextChanged)
    Q_PROPERTY(QString friendRateText READ friendRateText NOTIFY friendRateTextChanged)

public:
    static constexpr int kMaxRemark = 20;
    explicit AddInviteCodeSheetState(QObject* parent = nullptr) : QObject(parent) {}

    int count() const { return _count; }
    void setCount(int count);
    int selfMaxRate() const { return _selfMaxRate; }
    void setSelfMaxRate(int rate);
    QString shareText() const { return _shareText; }
    int friendShare() const { return _friendShare; }
    QString remark() const { return _remark; }
    int remarkLength() const { return int(_remark.size()); }
    bool isDefault() const { return _isDefault; }
    /// "Remaining Invitations Available: 17/20".
    QString remainingText() const;
    QString myRateText() const { return QString::number(100 - _friendShare) + QLatin1Char('%'); }
    QString friendRateText() const { return QString::number(_friendShare) + QLatin1Char('%'); }

    /// What the user typed: digits only, at most three, 100 or more reads 100; the text kept.
    Q_INVOKABLE QString typed(const QString& text);
    /// The slider's whole percent at the end of a drag or after a tap.
    Q_INVOKABLE void slid(int percent);
    Q_INVOKABLE void clearShare() { setShareText(QString()); }
    /// At most 20 characters are kept.
    Q_INVOKABLE QString setRemark(const QString& text);
    Q_INVOKABLE void toggleDefault();
    /// Starts the request through the list's controller, empties the inputs and closes the sheet.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void countChanged();
    void selfMaxRateChanged();
    void shareTextChanged();
    void friendShareChanged();
    void remarkChanged();
    void remarkLengthChanged();
    void isDefaultChanged();
    void remainingTextChanged();
    void myRateTextChanged();
    void friendRateTextChanged();
    /// The thumb goes to this fraction of the track (no report back).
    void sliderMoveTo(double fraction);

private:
    void setShareText(const QString& text);

    int _count = 0;
    int _selfMaxRate = 0;
    QString _shareText = QStringLiteral("0");
    int _friendShare = 0;
    QString _remark;
    bool _isDefault = false;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<int> count;
        std::optional<int> selfMaxRate;
        std::optional<QString> shareText;
        std::optional<int> friendShare;
        std::optional<QString> remark;
        std::optional<int> remarkLength;
        std::optional<bool> isDefault;
        std::optional<QString> remainingText;
        std::optional<QString> myRateText;
        std::optional<QString> friendRateText;
    } _announced;
};

class EditRemarkSheetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int codeIndex READ codeIndex WRITE setCodeIndex NOTIFY codeIndexChanged)
    Q_PROPERTY(QString remark READ remark NOTIFY remarkChanged)
    Q_PROPERTY(int remarkLength READ remarkLength NOTIFY remarkLengthChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY canConfirmChanged)

public:
    explicit EditRemarkSheetState(QObject* parent = nullptr) : QObject(parent) {}

    int codeIndex() const { return _index; }
    void setCodeIndex(int index);
    QString remark() const { return _remark; }
    int remarkLength() const { return int(_remark.size()); }
    /// A remark cannot be emptied through this sheet.
    bool canConfirm() const { return !_remark.isEmpty(); }

    Q_INVOKABLE QString setRemark(const QString& text);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    void codeIndexChanged();
    void remarkChanged();
    void remarkLengthChanged();
    void canConfirmChanged();

private:
    int _index = -1;
    QString _remark;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<int> codeIndex;
        std::optional<QString> remark;
        std::optional<int> remarkLength;
        std::optional<bool> canConfirm;
    } _announced;
};
