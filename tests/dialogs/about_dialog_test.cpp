// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the version line, the two links through a recording link
// opener, the look of the links, and what a screen reader finds of them.

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "art.h"
#include "dialogs/about_dialog.h"
#include "support/dialog_checks.h"
#include "support/qt_fakes.h"

using namespace mazewend;

namespace {

// The screens the test runs on, the first one primary; each one where the
// box's middle must fall exactly on the screen's, or as near as whole pixels
// allow. The box with its 2-pixel frame is 348 x 188.
struct TestScreen {
  const char* name;
  const char* row;
  QRect geometry;
};
const TestScreen TestScreens[] = {
    {"S1", "at the origin", {0, 0, 800, 800}},
    {"S2", "left of and above the origin, even size", {-1024, -768, 1024, 768}},
    {"S3", "left of the origin, odd width", {-1025, 0, 1025, 739}},
    {"S4", "above the origin, odd height", {0, -769, 640, 769}},
    {"S5", "right of the origin, odd size", {800, 0, 801, 741}},
    {"S6", "smaller than the box", {1601, 0, 120, 90}},
    {"S7", "smaller than the box, odd size", {1601, 100, 121, 91}},
};

template <typename T>
T* Control(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheVersionOnceAtEveryOpening();
  void linksOpenTheirTargetsAndTheBoxStaysOpen_data();
  void linksOpenTheirTargetsAndTheBoxStaysOpen();
  void doubleClickOpensOnce_data() { linksOpenTheirTargetsAndTheBoxStaysOpen_data(); }
  void doubleClickOpensOnce();
  void linksLookLikeLinks();
  void enterAndEscapeClose_data();
  void enterAndEscapeClose();
  void windowAndControls_data();
  void windowAndControls();
  void centredOnTheScreenWithItsFrame_data();
  void centredOnTheScreenWithItsFrame();
  void growsAroundItsTextsAtEveryFont_data();
  void growsAroundItsTextsAtEveryFont();
  void readersFindAndFollowTheLinks();

 private:
  QWidget owner_;
};

// The version is appended to the design text at load: "Mazewend 3.2", and a
// second box does not repeat it. The line must follow the project's version,
// the one the build and the package carry.
void AboutDialogTest::showsTheVersionOnceAtEveryOpening() {
  test::FakeLinkOpener links;
  for (int opening = 0; opening < 2; ++opening) {
    AboutDialog dialog(links, &owner_);
    dialog.show();
    QCOMPARE(Control<QLabel>(dialog, "versionLabel")->text(), QString("Mazewend 3.2"));
    QCOMPARE(Control<QLabel>(dialog, "versionLabel")->text(), QString("Mazewend ") + MAZEWEND_PROJECT_VERSION);
    dialog.close();
  }
}

// An icon does what its label does; "mailto:" directly precedes the address,
// and the web address goes out unchanged. A second click opens it again.
void AboutDialogTest::linksOpenTheirTargetsAndTheBoxStaysOpen_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("target");
  const QString mail = QString("mailto:") + MAZEWEND_CONTACT_EMAIL;
  QTest::newRow("e-mail address") << "mailLink" << mail;
  QTest::newRow("mail icon") << "mailIcon" << mail;
  QTest::newRow("web address") << "webLink" << QString(MAZEWEND_HOMEPAGE);
  QTest::newRow("web-browser icon") << "webBrowserIcon" << QString(MAZEWEND_HOMEPAGE);
}

void AboutDialogTest::linksOpenTheirTargetsAndTheBoxStaysOpen() {
  QFETCH(QString, control);
  QFETCH(QString, target);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* clicked = Control<QLabel>(dialog, control.toUtf8().constData());
  QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(links.opened, QStringList({target, target}));
  QVERIFY(dialog.isVisible());
  QCOMPARE(Control<QLabel>(dialog, "mailLink")->text(), QString(MAZEWEND_CONTACT_EMAIL));
  QCOMPARE(Control<QLabel>(dialog, "webLink")->text(), QString(MAZEWEND_HOMEPAGE));

  // Pressing elsewhere and letting go over the link is no click.
  QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(links.opened.size(), 2);
}

// A double-click is one click: one mail draft, one browser tab. It goes in
// through the window as the window system delivers it (press, release, press,
// release), so the label gets what Qt makes of that: press, release,
// double-click, release. A later single click opens the link again.
void AboutDialogTest::doubleClickOpensOnce() {
  QFETCH(QString, control);
  QFETCH(QString, target);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* clicked = Control<QLabel>(dialog, control.toUtf8().constData());
  const QPoint inside = clicked->mapTo(&dialog, QPoint(4, 4));
  QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, inside);
  QCOMPARE(links.opened, QStringList({target}));
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, inside);
  QCOMPARE(links.opened, QStringList({target, target}));
}

// Blue text, no underline, and the hand over both links and their icons.
void AboutDialogTest::linksLookLikeLinks() {
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  for (const char* name : {"mailLink", "webLink"}) {
    auto* label = Control<QLabel>(dialog, name);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!label->font().underline());
  }
  QVERIFY(Control<QLabel>(dialog, "versionLabel")->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
  const QCursor hand = art::HandCursor();
  for (const char* name : {"mailLink", "webLink", "mailIcon", "webBrowserIcon"}) {
    auto* control = Control<QWidget>(dialog, name);
    QVERIFY2(control->testAttribute(Qt::WA_SetCursor), name);
    QCOMPARE(control->cursor().shape(), hand.shape());
    QCOMPARE(control->cursor().hotSpot(), hand.hotSpot());
  }
  QVERIFY(!Control<QWidget>(dialog, "noticeLabel")->testAttribute(Qt::WA_SetCursor));
}

// OK is the default and the cancel button; nothing else takes the focus.
void AboutDialogTest::enterAndEscapeClose_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void AboutDialogTest::enterAndEscapeClose() {
  QFETCH(int, key);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* ok = Control<QPushButton>(dialog, "okButton");
  QCOMPARE(QApplication::focusWidget(), ok);
  QVERIFY(ok->isDefault());
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    if (child != ok) QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QVERIFY(!dialog.isVisible());
  QVERIFY(links.opened.isEmpty());
}

// Design places in pixels (twips / 15); text boxes may only have grown to fit.
void AboutDialogTest::windowAndControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("design");
  QTest::addColumn<bool>("text");
  QTest::newRow("okButton") << "okButton" << QRect(248, 8, 81, 25) << true;
  QTest::newRow("versionLabel") << "versionLabel" << QRect(24, 24, 161, 17) << true;
  QTest::newRow("stoneTileByVersion") << "stoneTileByVersion" << QRect(192, 24, 16, 16) << false;
  QTest::newRow("noticeLabel") << "noticeLabel" << QRect(24, 56, 241, 17) << true;
  QTest::newRow("freeSoftwareEmblem") << "freeSoftwareEmblem" << QRect(280, 48, 32, 32) << false;
  QTest::newRow("mailIcon") << "mailIcon" << QRect(32, 88, 32, 32) << false;
  QTest::newRow("mailLink") << "mailLink" << QRect(72, 96, 129, 17) << true;
  QTest::newRow("stoneTileBelowEmblem") << "stoneTileBelowEmblem" << QRect(280, 104, 16, 16) << false;
  QTest::newRow("webBrowserIcon") << "webBrowserIcon" << QRect(32, 128, 32, 32) << false;
  QTest::newRow("webLink") << "webLink" << QRect(72, 136, 273, 17) << true;
}

void AboutDialogTest::windowAndControls() {
  QFETCH(QString, name);
  QFETCH(QRect, design);
  QFETCH(bool, text);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  QCOMPARE(dialog.windowTitle(), QString("About"));
  QCOMPARE(dialog.windowType(), Qt::Dialog);
  QCOMPARE(dialog.parentWidget(), &owner_);
  QCOMPARE(dialog.minimumSize(), QSize(344, 184));
  QCOMPARE(dialog.maximumSize(), QSize(344, 184));
  QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

  auto* control = Control<QWidget>(dialog, name.toUtf8().constData());
  if (!text) {
    QCOMPARE(control->geometry(), design);
    return;
  }
  QCOMPARE(control->geometry().topLeft(), design.topLeft());
  QVERIFY(control->width() >= design.width() && control->height() >= design.height());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
    // The notice is one line that stops short of the emblem beside it.
    if (name == "noticeLabel") QVERIFY(label->geometry().right() < Control<QWidget>(dialog, "freeSoftwareEmblem")->x());
  }
}

// The whole box, title bar included, sits in the middle of its owner's screen,
// not over the owner: equal room left and right, above and below. Where the
// room left over is odd, the spare pixel is on the right or below.
void AboutDialogTest::centredOnTheScreenWithItsFrame_data() {
  QTest::addColumn<QString>("screen");
  for (const TestScreen& screen : TestScreens) QTest::newRow(screen.row) << QString(screen.name);
}

void AboutDialogTest::centredOnTheScreenWithItsFrame() {
  QFETCH(QString, screen);
  QScreen* ownerScreen = nullptr;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (candidate->name() == screen) ownerScreen = candidate;
  }
  QVERIFY2(ownerScreen != nullptr, qPrintable(screen));
  const QRect area = ownerScreen->geometry();
  QWidget owner;
  owner.setScreen(ownerScreen);
  owner.setGeometry(area.x() + 20, area.y() + 30, 200, 100);
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  QCOMPARE(owner.screen(), ownerScreen);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));

  const QRect box = dialog.frameGeometry();
  QCOMPARE(box.size(), dialog.size() + (owner.frameGeometry().size() - owner.size()));
  const int left = box.left() - area.left();
  const int right = (area.x() + area.width()) - (box.x() + box.width());
  const int top = box.top() - area.top();
  const int bottom = (area.y() + area.height()) - (box.y() + box.height());
  QCOMPARE(right - left, (area.width() - box.width()) % 2 != 0 ? 1 : 0);
  QCOMPARE(bottom - top, (area.height() - box.height()) % 2 != 0 ? 1 : 0);
}

// At a larger desktop font each text grows to its width, the emblem and the
// stone tiles move along beside it, the rows below move down, and the box
// grows around them; at the default font nothing moves.
void AboutDialogTest::growsAroundItsTextsAtEveryFont_data() {
  QTest::addColumn<int>("points");
  for (const int points : {9, 10, 11, 12, 14}) QTest::addRow("%dpt", points) << points;
}

void AboutDialogTest::growsAroundItsTextsAtEveryFont() {
  QFETCH(int, points);
  const test::AppFontAt font(points);
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  const QString fault = test::LayoutFault(dialog);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  // The notice is one line, and its emblem beside it.
  auto* notice = Control<QLabel>(dialog, "noticeLabel");
  const QRect emblem = Control<QWidget>(dialog, "freeSoftwareEmblem")->geometry();
  QVERIFY(notice->geometry().right() < emblem.left());
  QVERIFY(emblem.top() <= notice->geometry().bottom() && notice->geometry().top() <= emblem.bottom());
}

// A reader finds two links named by their addresses, whose action opens them,
// and no decorative picture; without a pointer Alt+M and Alt+W open them,
// while OK keeps the focus.
void AboutDialogTest::readersFindAndFollowTheLinks() {
  test::FakeLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dialog);
  QStringList linkNames;
  QList<QAccessibleInterface*> linkItems;
  for (int i = 0; i < box->childCount(); ++i) {
    QAccessibleInterface* child = box->child(i);
    QVERIFY2(child->role() != QAccessible::Graphic, qPrintable(child->object()->objectName()));
    if (child->role() == QAccessible::Link) {
      linkNames << child->text(QAccessible::Name);
      linkItems << child;
    }
  }
  QCOMPARE(linkNames, QStringList({MAZEWEND_CONTACT_EMAIL, MAZEWEND_HOMEPAGE}));
  for (QAccessibleInterface* link : linkItems) {
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  const QStringList viaReader = {QString("mailto:") + MAZEWEND_CONTACT_EMAIL, MAZEWEND_HOMEPAGE};
  QCOMPARE(links.opened, viaReader);
  QCOMPARE(linkItems[0]->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
           QStringList(QKeySequence(Qt::ALT | Qt::Key_M).toString(QKeySequence::NativeText)));

  QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
  QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
  QCOMPARE(links.opened, viaReader + viaReader);
  QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(dialog, "okButton"));
  QVERIFY(dialog.isVisible());
}

int main(int argc, char** argv) {
  // Screens on every side of the origin, in one offscreen layout with the
  // fake 2-pixel window frame.
  QStringList screens;
  for (const TestScreen& screen : TestScreens) {
    const QRect& g = screen.geometry;
    screens << QString(R"({"name":"%1","x":%2,"y":%3,"width":%4,"height":%5,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0})")
                   .arg(screen.name)
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height());
  }
  QTemporaryDir folder;
  const QString config = folder.filePath("screens.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(QString(R"({"windowFrameMargins":true,"screens":[%1]})").arg(screens.join(',')).toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  AboutDialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "about_dialog_test.moc"
