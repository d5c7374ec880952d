// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_settings_store.h"

#include <QSettings>
#include <QString>

namespace mazewend {

namespace {

// Reads and writes text settings through a QSettings opened anew for each call, with the
// application name as both organization and file name. Loading and saving build the same key path,
// so what one writes the other finds.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// QSettings splits groups at the slash: section "Game" and key "Size" give "Game/Size", stored as
// Size under [Game].
QString KeyPath(std::string_view section, std::string_view key) { return ToQString(section) + '/' + ToQString(key); }

}  // namespace

std::string QtSettingsStore::GetSetting(std::string_view application, std::string_view section, std::string_view key,
                                        std::string_view defaultText) {
  QSettings settings(ToQString(application), ToQString(application));
  const QVariant value = settings.value(KeyPath(section, key));
  // Anything that is not plain text (a list written by hand, say) reads as absent.
  if (!value.isValid() || !value.canConvert<QString>() || value.typeId() == QMetaType::QStringList) {
    return std::string(defaultText);
  }
  return value.toString().toStdString();
}

void QtSettingsStore::SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                                  std::string_view text) {
  QSettings settings(ToQString(application), ToQString(application));
  settings.setValue(KeyPath(section, key), ToQString(text));
  // Writes the change out before returning.
  settings.sync();
}

}  // namespace mazewend
