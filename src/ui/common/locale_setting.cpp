#include "ui/common/locale_setting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThreadPool>
#include <QTranslator>

#include "ui/common/user_settings.h"

LocaleSetting::LocaleSetting()
    : _application(std::make_unique<QTranslator>()),
      _toolkit(std::make_unique<QTranslator>()),
      _saving(std::make_unique<QThreadPool>()) {
    _saving->setMaxThreadCount(1);
}

LocaleSetting::~LocaleSetting() = default;

std::optional<QLocale> LocaleSetting::locale() {
    if (_languageCode.isEmpty()) {
        return std::nullopt;
    }
    return QLocale(_languageCode + QLatin1Char('_') + _countryCode);
}

bool LocaleSetting::isChinese() {
    return instance()._chinese;
}

void LocaleSetting::choose(const QString& languageCode, const QString& countryCode) {
    _languageCode = languageCode;
    _countryCode = countryCode;
    instance()._install(languageCode == QLatin1String("zh"));
    instance()._save(languageCode);
    notify();
}

void LocaleSetting::waitUntilSaved() {
    instance()._saving->waitForDone();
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
    if (chinese == _chinese) {
        return;
    }
    _chinese = chinese;
    if (!chinese) {
        QCoreApplication::removeTranslator(_application.get());
        QCoreApplication::removeTranslator(_toolkit.get());
        return;
    }
    // Read once: reading the files again at every switch would hold up the switch.
    if (_application->isEmpty()) {
        (void)_application->load(QStringLiteral(":/i18n/kestovar_zh_CN.qm"));
    }
    if (_toolkit->isEmpty()) {
        (void)_toolkit->load(QStringLiteral("qtbase_zh_CN"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    for (auto* translator : {_application.get(), _toolkit.get()}) {
        if (!translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
        }
    }
}

// The user's choice outlasts the run and overrides the system's language next time. Writing the
// file waits for the disk, which the switch on screen must not.
void LocaleSetting::_save(const QString& languageCode) {
    _saving->start([file = UserSettings::file(), languageCode] {
        UserSettings::setLanguageIn(file, languageCode);
    });
}
