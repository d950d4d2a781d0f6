#pragma once

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSettings;

// What the application keeps between runs in the user's settings
// (~/.config/KESTOVAR/KESTOVAR.ini on Linux): the window's place and size, the language the user
// chose, the folder and the recent files of the preset dialogs.
class UserSettings {
public:
    static constexpr int recentCount = 8;

    UserSettings() = delete;

    // The settings file itself, for the pages that keep their own entries in it.
    static std::unique_ptr<QSettings> open();

    static QByteArray windowGeometry();
    static void setWindowGeometry(const QByteArray& geometry);
    // The settings file's path, for writing it away from the window's thread.
    static QString file();
    // "en" or "zh" once the user chose, empty before.
    static QString language();
    static void setLanguage(const QString& code);
    // The same, into the settings file at `file`; safe on any thread.
    static void setLanguageIn(const QString& file, const QString& code);
    // Where the preset dialogs open: the folder of the last preset read or written.
    static QString presetFolder();
    // The presets last read or written, the newest first, each once.
    static QStringList recentPresets();
    // Records `path` as the newest recent preset and its folder as the preset folder.
    static void usedPreset(const QString& path);
    // Where the takes of the microphone are written, made when missing.
    static QString takesFolder();
};
