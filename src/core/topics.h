/*
 * Gives each in-process event topic one shared compile-time name; being inline constexpr, every
 * file that includes this header uses the same definition without a separate source file.
 */
#pragma once

#include <string_view>

// The in-process event topics; each carries one integer.
inline constexpr std::string_view topicConnection = "velk-topic-connection";
inline constexpr std::string_view topicAuthenticate = "velk-topic-authenticate";
inline constexpr std::string_view topicInitStarted = "velk-topic-init-started";
inline constexpr std::string_view topicInitFinished = "velk-topic-init-finished";
inline constexpr std::string_view topicImport = "velk-topic-import";
inline constexpr std::string_view topicDataUpdated = "velk-topic-data-updated";
