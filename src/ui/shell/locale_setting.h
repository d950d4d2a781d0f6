#pragma once

#include <memory>
#include <optional>

#include <QLocale>
#include <QString>

#include "core/shared_notifier.h"

class QTranslator;

// The interface language, English or Chinese, chosen on the about page. Choosing installs or
// removes the Chinese translations; every open screen then re-sets its texts on the
// language-change event. Nothing is stored between runs.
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

private:
    friend class SharedNotifier<LocaleSetting>;
    LocaleSetting();

    void _install(bool chinese);

    static inline QString _languageCode;
    static inline QString _countryCode;
    std::unique_ptr<QTranslator> _application;
    std::unique_ptr<QTranslator> _toolkit;
    bool _chinese = false;
};
