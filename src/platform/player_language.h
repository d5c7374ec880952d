// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the game speaks to the player: chosen at start from the
// system's UI languages, with the game's catalogue and Qt's own (the Yes and
// No of the joystick question) installed for it.

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace mazewend {

// The first of the player's UI languages (as QLocale lists them: "de-AT",
// "pt-BR", "en") that the game can speak, as a catalogue's language ("de",
// "pt_BR"), trying a language with its territory and script before the
// language alone. Empty for the texts as written: under the C locale, when
// English comes first, or when no language on the list has a catalogue.
QString ChooseLanguage(bool cLocale, const QStringList& uiLanguages,
                       const std::function<bool(const QString& language)>& hasCatalogue);

class PlayerLanguage {
 public:
  // Looks for the game's catalogues in translations/ under each of `folders`
  // in turn, and for Qt's in Qt's own translations folder.
  explicit PlayerLanguage(QStringList folders);
  ~PlayerLanguage();
  PlayerLanguage(const PlayerLanguage&) = delete;
  PlayerLanguage& operator=(const PlayerLanguage&) = delete;

  // Chooses from the system's locale and installs the catalogues into `app`
  // for as long as this object lives. Returns the language, empty for none.
  QString Install(QCoreApplication& app);

  // The game's catalogue for `language`, or empty when there is none.
  QString CatalogueFile(const QString& language) const;

 private:
  QStringList folders_;
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace mazewend
