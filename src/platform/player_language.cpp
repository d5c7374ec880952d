// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mazewend {

namespace {

const QString CatalogueFolder = QStringLiteral("translations");
const QString CataloguePrefix = QStringLiteral("mazewend_");

bool IsEnglish(const QString& language) { return language == QLatin1String("en") || language == QLatin1String("C"); }

}  // namespace

QString ChooseLanguage(bool cLocale, const QStringList& uiLanguages,
                       const std::function<bool(const QString& language)>& hasCatalogue) {
  // The C locale asks for no translation, whatever LANGUAGE lists, as
  // gettext programs do.
  if (cLocale) return {};
  for (const QString& uiLanguage : uiLanguages) {
    QStringList parts = uiLanguage.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    // The texts are written in English: a player who puts English before
    // another language gets them as written.
    if (IsEnglish(parts.first())) return {};
    for (; !parts.isEmpty(); parts.removeLast()) {
      const QString candidate = parts.join(QLatin1Char('_'));
      if (hasCatalogue(candidate)) return candidate;
    }
  }
  return {};
}

PlayerLanguage::PlayerLanguage(QStringList folders) : folders_(std::move(folders)) {}

PlayerLanguage::~PlayerLanguage() = default;

QString PlayerLanguage::CatalogueFile(const QString& language) const {
  const QString name = CataloguePrefix + language + QStringLiteral(".qm");
  for (const QString& folder : folders_) {
    const QFileInfo candidate(QDir(folder).filePath(CatalogueFolder), name);
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

QString PlayerLanguage::Install(QCoreApplication& app) {
  const QLocale system = QLocale::system();
  const QString language =
      ChooseLanguage(system.language() == QLocale::C, system.uiLanguages(),
                     [this](const QString& candidate) { return !CatalogueFile(candidate).isEmpty(); });
  if (language.isEmpty()) return {};

  game_ = std::make_unique<QTranslator>();
  if (!game_->load(CatalogueFile(language))) {
    game_.reset();
    return {};
  }
  app.installTranslator(game_.get());
  // Qt's buttons in the same language as the game's texts, or as Qt has them
  // where the system lacks Qt's catalogue for it.
  qt_ = std::make_unique<QTranslator>();
  if (qt_->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt_.get());
  } else {
    qt_.reset();
  }
  return language;
}

}  // namespace mazewend
