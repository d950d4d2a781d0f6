/*
 * Reads and writes the application's entries in an INI file in the user's scope. Each accessor
 * opens its own QSettings, reads or sets one value and lets it go, so no settings object outlives
 * a call. The recent presets form a newest-first list with no duplicates, cut to recentCount
 * entries. The takes folder lives under the application's data location rather than in the
 * settings file.
 */
#include "ui/common/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const auto geometryKey = QStringLiteral("window/geometry");
const auto languageKey = QStringLiteral("language");
const auto folderKey = QStringLiteral("presets/folder");
const auto recentKey = QStringLiteral("presets/recent");

}  // namespace

std::unique_ptr<QSettings> UserSettings::open() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("KESTOVAR"), QStringLiteral("KESTOVAR"));
}

QString UserSettings::file() {
    return open()->fileName();
}

QByteArray UserSettings::windowGeometry() {
    return open()->value(geometryKey).toByteArray();
}

void UserSettings::setWindowGeometry(const QByteArray& geometry) {
    open()->setValue(geometryKey, geometry);
}

QString UserSettings::language() {
    return open()->value(languageKey).toString();
}

void UserSettings::setLanguage(const QString& code) {
    open()->setValue(languageKey, code);
}

void UserSettings::setLanguageIn(const QString& file, const QString& code) {
    // Opens the file by path instead of through open(), so a path fetched earlier can be written
    // from another thread. The temporary QSettings writes the value out when it is destroyed.
    QSettings(file, QSettings::IniFormat).setValue(languageKey, code);
}

QString UserSettings::presetFolder() {
    // Until a preset was read or saved, the user's documents, not the folder the program runs in.
    return open()
        ->value(folderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .toString();
}

QStringList UserSettings::recentPresets() {
    return open()->value(recentKey).toStringList();
}

void UserSettings::usedPreset(const QString& path) {
    // Made absolute, so one file reached by a relative path and by an absolute one counts once.
    const auto absolute = QFileInfo(path).absoluteFilePath();
    auto recent = recentPresets();
    // Removing before prepending keeps each path once. Example: [a, b, c] with b used gives [b, a,
    // c]; a ninth new path pushes the oldest off the end.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > recentCount) {
        recent.removeLast();
    }
    // One settings object writes both values.
    const auto settings = open();
    settings->setValue(recentKey, recent);
    settings->setValue(folderKey, QFileInfo(absolute).absolutePath());
}

QString UserSettings::takesFolder() {
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/takes");
    // mkpath also makes missing parent folders and does nothing when the folder already exists.
    QDir().mkpath(folder);
    return folder;
}
