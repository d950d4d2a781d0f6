/*
 * Keeps the chosen interface language in static codes and, through the shared instance, installs
 * or removes two translators: the application's Chinese texts from resources and the toolkit's
 * from its translations folder. An explicit choice stores the language in the user settings and
 * notifies listeners. Following the system only switches the translators.
 */
#include "ui/shell/locale_setting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/shell/user_settings.h"

LocaleSetting::LocaleSetting()
    : _application(std::make_unique<QTranslator>()), _toolkit(std::make_unique<QTranslator>()) {}

LocaleSetting::~LocaleSetting() = default;

std::optional<QLocale> LocaleSetting::locale() {
    if (_languageCode.isEmpty()) {
        return std::nullopt;
    }
    // With "zh" and "CN" this builds QLocale("zh_CN"); followSystem sets no codes, so after it the
    // result stays empty.
    return QLocale(_languageCode + QLatin1Char('_') + _countryCode);
}

bool LocaleSetting::isChinese() {
    return instance()._chinese;
}

void LocaleSetting::choose(const QString& languageCode, const QString& countryCode) {
    _languageCode = languageCode;
    _countryCode = countryCode;
    // The user's choice outlasts the run and overrides the system's language next time.
    UserSettings::setLanguage(languageCode);
    instance()._install(languageCode == QLatin1String("zh"));
    notify();
}

void LocaleSetting::followSystem() {
    instance()._install(QLocale::system().language() == QLocale::Chinese);
}

void LocaleSetting::restoreChoice() {
    const auto saved = UserSettings::language();
    if (saved == QLatin1String("zh")) {
        chooseChinese();
    } else if (saved == QLatin1String("en")) {
        chooseEnglish();
    } else {
        followSystem();
    }
}

// The application's own texts first, then the toolkit's standard ones.
void LocaleSetting::_install(bool chinese) {
    // Switching to the state already in effect does nothing, so repeated choices do not reinstall
    // the translators.
    if (chinese == _chinese) {
        return;
    }
    _chinese = chinese;
    if (!chinese) {
        QCoreApplication::removeTranslator(_application.get());
        QCoreApplication::removeTranslator(_toolkit.get());
        return;
    }
    // A translator that fails to load is not installed, and its texts stay in English.
    if (_application->load(QStringLiteral(":/i18n/kestovar_zh_CN.qm"))) {
        QCoreApplication::installTranslator(_application.get());
    }
    if (_toolkit->load(QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(_toolkit.get());
    }
}
