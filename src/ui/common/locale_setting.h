#pragma once

#include <memory>
#include <optional>

#include <QLocale>
#include <QString>

#include "core/base/shared_notifier.h"

class QThreadPool;
class QTranslator;

// The interface language, English or Chinese, chosen on the about page. Choosing installs or
// removes the Chinese translations; every open screen then re-sets its texts on the
// language-change event. The choice is kept in the user's settings for the next run.
class LocaleSetting : public SharedNotifier<LocaleSetting> {
public:
    ~LocaleSetting() override;

    static QString languageCode() { return _languageCode; }
    static QString countryCode() { return _countryCode; }
    // No locale until a language was chosen.
    static std::optional<QLocale> locale();
    static bool isChinese();

    static void choose(const QString& languageCode, const QString& countryCode);
    static void chooseChinese() { choose(QStringLiteral("zh"), QStringLiteral("CN")); }
    static void chooseEnglish() { choose(QStringLiteral("en"), QStringLiteral("US")); }
    // Before any choice: Chinese for a Chinese system locale, English otherwise.
    static void followSystem();
    // The language the user chose in an earlier run, or the system's when there was no choice.
    static void restoreChoice();
    // Returns once every choice made is in the settings file.
    static void waitUntilSaved();

private:
    friend class SharedNotifier<LocaleSetting>;
    LocaleSetting();

    void _install(bool chinese);
    void _save(const QString& languageCode);

    static inline QString _languageCode;
    static inline QString _countryCode;
    std::unique_ptr<QTranslator> _application;
    std::unique_ptr<QTranslator> _toolkit;
    // One thread, so that the choices reach the file in the order they were made.
    std::unique_ptr<QThreadPool> _saving;
    bool _chinese = false;
};
