// The core's UTF-8 texts as Qt strings, and a list's items as a QStringList.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList ToQStringList(std::span<const std::string_view> items) {
  QStringList list;
  for (const std::string_view item : items) {
    list << ToQString(item);
  }
  return list;
}
