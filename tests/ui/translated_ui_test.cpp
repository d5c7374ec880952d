// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each language it ships, with the catalogues loaded as the
// program loads them: the window's menus and panels, Settings, About and the
// joystick question leave no English text behind, keep one access key per
// item within each menu and dialog, and show every text whole, inside its
// window and clear of the other controls.

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include "core/program_name.h"
#include "dialogs/about_dialog.h"
#include "dialogs/settings_dialog.h"
#include "platform/player_language.h"
#include "platform/qt_message_box.h"
#include "steering/steering.h"
#include "support/dialog_checks.h"
#include "support/main_window_fixture.h"
#include "ui/status_panel.h"

using namespace mazewend;

namespace {

const QStringList Languages = {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru"};

// Words a language shares with English, which stay as they are there.
bool SameWordInLanguage(const QString& language, const QString& english) {
  static const QMap<QString, QStringList> shared = {
      {"&OK", {"de", "fr", "it", "nl", "pl", "pt_BR"}},
      {"&File", {"it"}},
      {"&Help", {"nl"}},
      {"&No", {"es", "it"}},
  };
  return shared.value(english).contains(language);
}

// Texts that are not words of any language: the program's name and version,
// sizes, counts, the contact address and the home page.
bool IsName(const QString& text) {
  static const QRegularExpression noLetters("^[^\\p{L}]*$");
  static const QRegularExpression size("^ ?\\d+ x  ?\\d+$");
  return noLetters.match(text).hasMatch() || size.match(text).hasMatch() || text == "Mazewend" ||
         text.startsWith("Mazewend ") || text == MAZEWEND_CONTACT_EMAIL || text == MAZEWEND_HOMEPAGE;
}

// The game's catalogue and Qt's for one language, installed while it lives.
class Speaking {
 public:
  explicit Speaking(const QString& language) {
    if (language.isEmpty()) return;
    const QString file = PlayerLanguage({MAZEWEND_BINARY_DIR}).CatalogueFile(language);
    if (file.isEmpty() || !game_.load(file)) qFatal("no catalogue for %s in the build", qPrintable(language));
    if (!qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qFatal("no Qt catalogue for %s", qPrintable(language));
    }
    QCoreApplication::installTranslator(&game_);
    QCoreApplication::installTranslator(&qt_);
  }
  ~Speaking() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
  }

 private:
  QTranslator game_;
  QTranslator qt_;
};

// Texts by where they are shown, and the groups in which access keys must
// differ.
struct Seen {
  QMap<QString, QString> texts;
  QMap<QString, QStringList> keyGroups;
};

void SeeMenus(const QMenuBar& bar, Seen& seen) {
  QStringList titles;
  for (const QAction* title : bar.actions()) {
    if (title->menu() == nullptr) continue;
    const QString where = QString("menu %1").arg(titles.size());
    seen.texts[where] = title->text();
    titles << title->text();
    QStringList items;
    int index = 0;
    for (const QAction* item : title->menu()->actions()) {
      if (item->isSeparator()) continue;
      seen.texts[QString("%1 item %2").arg(where).arg(index++)] = item->text();
      items << item->text();
    }
    seen.keyGroups[where] = items;
  }
  seen.keyGroups["menu bar"] = titles;
}

void SeeDialog(const QString& name, const QWidget& dialog, Seen& seen) {
  seen.texts[name + " title"] = dialog.windowTitle();
  QStringList keys;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    seen.texts[name + " " + button->objectName()] = button->text();
    keys << button->text();
  }
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) seen.texts[name + " " + label->objectName()] = label->text();
  }
  seen.keyGroups[name] = keys;
}

// Asks the joystick question and notes what the box shows, answering No.
void SeeQuestion(QWidget& owner, Seen& seen) {
  QtMessageBox questions(&owner);
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.texts["question title"] = box->windowTitle();
    seen.texts["question text"] = box->text();
    QStringList keys;
    for (QAbstractButton* button : box->buttons()) {
      seen.texts["question button " + QString::number(box->standardButton(button))] = button->text();
      keys << button->text();
    }
    seen.keyGroups["question"] = keys;
    box->button(QMessageBox::No)->click();
  });
  questions.AskYesNo(JoystickErrorText, ProgramName);
}

// Everything the player can read in the game's window, its two dialogs and
// the joystick question, in whatever language is installed.
Seen SeeEverything() {
  test::MainWindowFixture fixture;
  MainWindow window(fixture.Services());
  Seen seen;
  SeeMenus(*window.menuBar(), seen);
  int panel = 0;
  for (const StatusPanel* shown : window.findChildren<StatusPanel*>()) {
    seen.texts[QString("status panel %1").arg(panel++)] = shown->Text();
  }
  SettingsDialog settings(window, &window);
  SeeDialog("Settings", settings, seen);
  AboutDialog about(fixture.links, &window);
  SeeDialog("About", about, seen);
  window.show();
  SeeQuestion(window, seen);
  return seen;
}

// The letter after a single "&", or a null character.
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

}  // namespace

class TranslatedUiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void noEnglishTextIsLeft_data();
  void noEnglishTextIsLeft();
  void accessKeysStayOnePerItem_data();
  void accessKeysStayOnePerItem();
  void dialogsHoldTheirTextsAtEveryFont_data();
  void dialogsHoldTheirTextsAtEveryFont();
  void menuTitlesFitTheSmallestWindow_data() { accessKeysStayOnePerItem_data(); }
  void menuTitlesFitTheSmallestWindow();

 private:
  Seen english_;
};

void TranslatedUiTest::initTestCase() {
  english_ = SeeEverything();
  // Guards the comparison below: the English texts were read.
  QCOMPARE(english_.texts.value("Settings extraCheeseCheck"), QString("multiple pieces of cheese"));
  QCOMPARE(english_.texts.value("question button " + QString::number(QMessageBox::Yes)), QString("&Yes"));
}

void TranslatedUiTest::noEnglishTextIsLeft_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : Languages) QTest::newRow(qPrintable(language)) << language;
}

void TranslatedUiTest::noEnglishTextIsLeft() {
  QFETCH(QString, language);
  Speaking speaking(language);
  const Seen seen = SeeEverything();
  QCOMPARE(seen.texts.keys(), english_.texts.keys());
  QStringList untranslated;
  for (auto [where, english] : english_.texts.asKeyValueRange()) {
    const QString shown = seen.texts.value(where);
    if (IsName(english)) {
      if (shown != english) untranslated << where + ": a name changed to \"" + shown + "\"";
    } else if (shown == english && !SameWordInLanguage(language, english)) {
      untranslated << where + ": \"" + english + "\"";
    }
  }
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
}

void TranslatedUiTest::accessKeysStayOnePerItem_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QString();
  for (const QString& language : Languages) QTest::newRow(qPrintable(language)) << language;
}

// An item keeps its access key in every language, and no two items of one
// menu, of the menu bar or of one dialog share a key.
void TranslatedUiTest::accessKeysStayOnePerItem() {
  QFETCH(QString, language);
  Speaking speaking(language);
  const Seen seen = SeeEverything();
  QStringList faults;
  for (auto [where, english] : english_.texts.asKeyValueRange()) {
    if (AccessKey(english).isNull() != AccessKey(seen.texts.value(where)).isNull()) {
      faults << where + ": \"" + seen.texts.value(where) + "\" for \"" + english + "\"";
    }
  }
  for (auto [group, texts] : seen.keyGroups.asKeyValueRange()) {
    QMap<QChar, QString> taken;
    for (const QString& text : texts) {
      const QChar key = AccessKey(text);
      if (key.isNull()) continue;
      if (taken.contains(key)) faults << group + ": \"" + taken[key] + "\" and \"" + text + "\" share a key";
      taken[key] = text;
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TranslatedUiTest::dialogsHoldTheirTextsAtEveryFont_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("points");
  for (const int points : {9, 12}) {
    QTest::addRow("en_%dpt", points) << QString() << points;
    for (const QString& language : Languages) {
      QTest::addRow("%s_%dpt", qPrintable(language), points) << language << points;
    }
  }
}

// A translation is longer than the English as often as not: Settings and
// About grow around it as around a larger font, every text whole, nothing
// over anything else, the buttons in their column.
void TranslatedUiTest::dialogsHoldTheirTextsAtEveryFont() {
  QFETCH(QString, language);
  QFETCH(int, points);
  Speaking speaking(language);
  const test::AppFontAt font(points);
  test::MainWindowFixture fixture;
  MainWindow window(fixture.Services());
  // Every preview shown, and the "+" with a steering device.
  window.State().MultiCheese = True;
  window.State().FakeStones = True;
  window.State().Navigation = NavJoystick;
  SettingsDialog settings(window, &window);
  QString fault = test::LayoutFault(settings, {{"cheesePicture", "extraCheesePreview"},
                                               {"stonePicture", "fakeStonePreview"},
                                               {"fakeStonePreview", "mousePicture"}});
  QVERIFY2(fault.isEmpty(), qPrintable("Settings: " + fault));
  AboutDialog about(fixture.links, &window);
  fault = test::LayoutFault(about);
  QVERIFY2(fault.isEmpty(), qPrintable("About: " + fault));
}

// Every menu's title has room in the menu bar of the smallest window.
void TranslatedUiTest::menuTitlesFitTheSmallestWindow() {
  QFETCH(QString, language);
  Speaking speaking(language);
  test::MainWindowFixture fixture;
  MainWindow window(fixture.Services());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QMenuBar& bar = *window.menuBar();
  for (QAction* title : bar.actions()) {
    const QRect place = bar.actionGeometry(title);
    QVERIFY2(!place.isEmpty() && bar.rect().contains(place), qPrintable("no room for " + title->text()));
  }
}

QTEST_MAIN(TranslatedUiTest)
#include "translated_ui_test.moc"
