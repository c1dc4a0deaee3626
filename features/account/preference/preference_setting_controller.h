#pragma once
// The preference hub ("/preference/home"): language, displayed currency, theme, notifications and
// rise/fall colours, with the theme switch and the colour sheet run on the hub itself.
#include "common/base/base_controller.h"
#include "common/utils/language_model.h"
#include "common/utils/setting_types.h"

class PreferenceSettingController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString languageName READ languageName NOTIFY currentLanguageChanged)
    Q_PROPERTY(bool isDarkTheme READ isDarkTheme NOTIFY isDarkThemeChanged)
    Q_PROPERTY(bool isGreenUpRedDown READ isGreenUpRedDown NOTIFY klineColorTypeChanged)
    /// The colour entry's arrow turns over when rises are red.
    Q_PROPERTY(int colorIconRotation READ colorIconRotation NOTIFY klineColorTypeChanged)
    /// InitService's KlineColorType as its index: 0 redUpGreenDown, 1 greenUpRedDown (also when unset).
    Q_PROPERTY(int klineColorType READ klineColorType NOTIFY klineColorTypeIndexChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencyChanged)
    Q_PROPERTY(bool isLogin READ isLogin NOTIFY loginChanged)

public:
    explicit PreferenceSettingController(QObject* parent = nullptr);

    void onInit() override;

    const std::optional<LanguageModel>& currentLanguage() const { return _currentLanguage; }
    /// The language's "displayName"; "English" without a language or a name.
    QString languageName() const;
    bool isDarkTheme() const { return _isDarkTheme; }
    bool isGreenUpRedDown() const;
    int colorIconRotation() const { return isGreenUpRedDown() ? 0 : 180; }
    int klineColorType() const { return int(isGreenUpRedDown() ? KlineColorType::greenUpRedDown : KlineColorType::redUpGreenDown); }
    QString currencySymbol() const;
    bool isLogin() const;

    Q_INVOKABLE void refreshLanguage();
    Q_INVOKABLE void openLanguage();
    Q_INVOKABLE void openCurrency();
    Q_INVOKABLE void openNotification();
    /// The confirmation, then the other theme for every open screen.
    Q_INVOKABLE void switchTheme();
    Q_INVOKABLE void openColorSheet();
    /// From the colour sheet: 0 red up, 1 green up; closes the sheet when applied.
    Q_INVOKABLE void chooseKlineColor(int type);

    void changeThemeMode(bool dark);
    QCoro::Task<> changeKlineColorType(KlineColorType type);

Q_SIGNALS:
    void currentLanguageChanged();
    void isDarkThemeChanged();
    void klineColorTypeChanged();
    void klineColorTypeIndexChanged();
    void currencyChanged();
    void loginChanged();

private:
    QCoro::Task<> _openLanguage();

    std::optional<LanguageModel> _currentLanguage;
    bool _isDarkTheme = false;
};
