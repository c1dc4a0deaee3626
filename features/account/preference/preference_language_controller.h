#pragma once
// The language page ("/preference/language"): the app's languages with the current one ticked, and
// the choice, which either switches the app's language (stored, told to the back end as the
// notification language, applied to every open screen) or only the notifications' language.
#include "common/base/base_controller.h"
#include "common/utils/language_model.h"
#include "l10n/app_locale.h"

#include <QVariantList>
#include <QVariantMap>

class PreferenceLanguageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY listChanged)
    Q_PROPERTY(QVariantList languageList READ languageListForQml NOTIFY listChanged)

public:
    /// The event code other screens reload their language-dependent data on.
    static constexpr int languageChangedEvent = 228;

    explicit PreferenceLanguageController(QObject* parent = nullptr) : BaseController(parent) {}

    /// "title", "isNotificationLanguage" and, for the latter, "curNotificationLanguage".
    Q_INVOKABLE void setArguments(const QVariantMap& arguments);

    QString title() const { return _title; }
    const QList<LanguageModel>& languageList() const { return _languageList; }
    QVariantList languageListForQml() const;
    bool isNotificationLanguage() const { return _isNotificationLanguage; }

    /// A back-end language code as a locale ("tw" Traditional Chinese, "cn" Simplified); English
    /// for codes the app does not offer.
    static AppLocale localeOfBackendCode(const QString& code);
    /// The back end's code of a choice: "cn", "tw", "pt_pt", "pt_br", else its language code.
    static QString backendCode(const LanguageModel& model);

    /// Applies the row's choice and closes the page with {"refreshLanguage": true}.
    Q_INVOKABLE void choose(int index);

    /// Opens the page on a fresh controller with arguments as setArguments reads them; true when it
    /// closed through a choice.
    static QCoro::Task<bool> open(QVariantMap arguments);
    QCoro::Task<> changeLocale(LanguageModel model);

Q_SIGNALS:
    void listChanged();

private:
    void _initData();
    QCoro::Task<> _getShareLink();

    QString _title;
    QList<LanguageModel> _languageList;
    bool _isNotificationLanguage = false;
    QString _curNotificationLanguage;
};
