#pragma once
// The copy-trade account being viewed: the signed-in user's id at first; the spot trade page
// writes it again each time it is shown to a signed-in user.
#include <QObject>
#include <QString>
#include <optional>

class CopyTradeAccountState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    std::optional<QString> value() const { return _value; }
    void set(const std::optional<QString>& value);

Q_SIGNALS:
    void changed();

private:
    friend CopyTradeAccountState& copyTradeAccountProvider();
    std::optional<QString> _value;
};

/// The app-wide instance, created on first use with the signed-in user's id.
CopyTradeAccountState& copyTradeAccountProvider();
