// SPDX-License-Identifier: GPL-3.0-or-later
// A status panel paints its picture and text itself. It must look and measure
// exactly as the row of a picture label and a text label it stands for, or the
// status bar's height (and with it the window's) and its look would change,
// and screen readers must still read its text. Unlike a label, it tells Qt's
// accessibility nothing of a new text while it is off the screen: the first
// word to it makes Qt connect its accessibility bridge to the session bus, and
// a start would wait for that before the window maps.
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <vector>

#include "art.h"
#include "ui/status_panel.h"

using mazewend::StatusPanel;

namespace {

// The row the panel stands for.
class LabelRow final : public QWidget {
 public:
  LabelRow(const QPixmap& picture, const QString& text) {
    auto* pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(picture);
    pictureLabel->setFixedSize(16, 16);
    textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setText(text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(3);
    layout->addWidget(pictureLabel);
    layout->addWidget(textLabel, 1);
  }
  QLabel* textLabel;
};

QImage Rendered(QWidget& widget, QSize size) {
  widget.resize(size);
  if (widget.layout() != nullptr) widget.layout()->activate();
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Sees each time Qt's accessibility asks for an object's accessible
// interface, as it does first thing for each update it is told of; makes
// none, so the real ones are still made.
std::vector<QObject*> asked;
QAccessibleInterface* NoteAsked(const QString&, QObject* object) {
  asked.push_back(object);
  return nullptr;
}

int TimesAsked(QObject* object) { return static_cast<int>(std::count(asked.begin(), asked.end(), object)); }

}  // namespace

class StatusPanelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void looksAndMeasuresAsAPictureAndALabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("changedTo");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qreal>("pictureRatio");
    // What the label row shows: the text, or where the panel is narrower,
    // its start and "…", with the whole text in the panel's tool tip.
    QTest::addColumn<QString>("shown");
    const QString cut = QFontMetrics(QApplication::font()).elidedText("Mouse + keyboard", Qt::ElideRight, 60 - 23);
    QTest::newRow("size caption in a fixed panel") << " 8 x  5"
                                                   << "" << 118 << 0 << true << 1.0 << QString(" 8 x  5");
    QTest::newRow("empty, then a count") << ""
                                         << "12" << 118 << 0 << true << 1.0 << QString("12");
    QTest::newRow("mode panel, wide") << "Joystick + keyboard"
                                      << "" << 700 << 0 << true << 1.0 << QString("Joystick + keyboard");
    QTest::newRow("taller than its text") << "Keyboard"
                                          << "" << 169 << 7 << true << 1.0 << QString("Keyboard");
    QTest::newRow("text wider than the panel") << "Mouse + keyboard"
                                               << "" << 60 << 0 << true << 1.0 << cut;
    QTest::newRow("tab in the text") << "a\tb"
                                     << "" << 169 << 0 << true << 1.0 << QString("a\tb");
    QTest::newRow("disabled") << "Mouse + keyboard"
                              << "" << 169 << 0 << false << 1.0 << QString("Mouse + keyboard");
    QTest::newRow("picture for a HiDPI screen") << "Keyboard"
                                                << "" << 169 << 0 << true << 2.0 << QString("Keyboard");
  }
  void looksAndMeasuresAsAPictureAndALabel() {
    QFETCH(QString, text);
    QFETCH(QString, changedTo);
    QFETCH(int, width);
    QFETCH(int, extraHeight);
    QFETCH(bool, enabled);
    QFETCH(qreal, pictureRatio);
    QFETCH(QString, shown);
    const QPixmap picture = mazewend::art::CrispPixmap(mazewend::art::Art::SmallKeyboard, pictureRatio);
    StatusPanel panel(picture, text);
    LabelRow row(picture, text);
    if (!changedTo.isEmpty()) {
      (void)panel.sizeHint();  // a measure taken before the change must not stick
      panel.SetText(changedTo);
      row.textLabel->setText(changedTo);
    }
    const QString whole = panel.Text();
    panel.setEnabled(enabled);
    row.setEnabled(enabled);
    QCOMPARE(panel.sizeHint(), row.sizeHint());
    // As tall as the row at least; narrower, as a label needs its whole text
    // and the panel makes do with an ellipsis.
    QCOMPARE(panel.minimumSizeHint().height(), row.minimumSizeHint().height());
    QVERIFY(panel.minimumSizeHint().width() <= row.minimumSizeHint().width());
    const QSize size(width, row.sizeHint().height() + extraHeight);
    const QImage painted = Rendered(panel, size);
    row.textLabel->setText(shown);
    QVERIFY(painted == Rendered(row, size));
    QCOMPARE(panel.toolTip(), shown == whole ? QString() : whole);
    // Something was drawn: the comparison above cannot pass on two blanks.
    QVERIFY(painted != QImage(size, QImage::Format_ARGB32));
  }

  void makesAPictureOnlyWhenFirstPainted() {
    std::vector<qreal> made;
    StatusPanel lazy(
        [&made](qreal ratio) {
          made.push_back(ratio);
          return mazewend::art::CrispPixmap(mazewend::art::Art::SmallKeyboard, ratio);
        },
        "Keyboard");
    lazy.SetText("Mouse + keyboard");
    (void)lazy.sizeHint();
    QVERIFY(made.empty());  // built and measured, not yet painted

    StatusPanel given(mazewend::art::CrispPixmap(mazewend::art::Art::SmallKeyboard, lazy.devicePixelRatioF()),
                      "Mouse + keyboard");
    const QSize size = given.sizeHint();
    QCOMPARE(Rendered(lazy, size), Rendered(given, size));
    (void)Rendered(lazy, size);
    QCOMPARE(made, std::vector<qreal>{lazy.devicePixelRatioF()});
  }

  // Painted at another scale (the window moved to another screen), the panel
  // makes its picture for that scale, crisp, rather than smoothing the first.
  void makesThePictureAgainForAnotherScale() {
    std::vector<qreal> made;
    StatusPanel panel(
        [&made](qreal ratio) {
          made.push_back(ratio);
          return mazewend::art::CrispPixmap(mazewend::art::Art::SmallKeyboard, ratio);
        },
        "Keyboard");
    panel.resize(panel.sizeHint());
    for (const qreal ratio : {1.0, 1.5, 1.5}) {
      QImage image(panel.size() * ratio, QImage::Format_ARGB32);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::white);
      panel.render(&image);
      if (ratio == 1.5) {
        // The picture made for 150 % lies whole in the panel, pixel for pixel.
        image.setDevicePixelRatio(1);
        QImage crisp = mazewend::art::CrispPixmap(mazewend::art::Art::SmallKeyboard, 1.5).toImage();
        crisp.setDevicePixelRatio(1);
        QImage expected(crisp.size(), QImage::Format_ARGB32);
        expected.fill(image.pixel(0, 0));
        QPainter(&expected).drawImage(0, 0, crisp);
        bool found = false;
        for (int y = 0; !found && y + expected.height() <= image.height(); ++y)
          for (int x = 0; !found && x + expected.width() <= image.width(); ++x)
            found = image.copy(QRect(QPoint(x, y), expected.size())) == expected;
        QVERIFY2(found, "the picture for 150 % is not painted as made");
      }
    }
    QCOMPARE(made, (std::vector<qreal>{1.0, 1.5}));
  }

  void screenReadersReadTheText() {
    StatusPanel panel(QPixmap(16, 16), "Keyboard");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Keyboard"));
    panel.SetText("Mouse + keyboard");
    QCOMPARE(accessible->text(QAccessible::Name), QString("Mouse + keyboard"));
  }

  void tellsAccessibilityOfNewTextOnlyOnTheScreen() {
    QAccessible::installFactory(NoteAsked);
    QWidget window;
    auto* panel = new StatusPanel(QPixmap(16, 16), "", &window);
    auto* label = new QLabel(&window);
    asked.clear();
    panel->SetText(" 8 x  5");
    label->setText(" 8 x  5");
    QCOMPARE(TimesAsked(panel), 0);
    QCOMPARE(TimesAsked(label), 1);  // what the panel spares a start

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt keeps the interface it made at the show: dropped, the next update asks anew.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(panel)));
    asked.clear();
    panel->SetText("12 x  8");
    panel->SetText("12 x  8");  // no change, nothing to tell
    QAccessible::removeFactory(NoteAsked);
    QCOMPARE(TimesAsked(panel), 1);
  }
};

QTEST_MAIN(StatusPanelTest)
#include "status_panel_test.moc"
