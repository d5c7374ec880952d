#pragma once

#include <functional>

#include <QLayoutItem>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace mazewend {

// One panel of the status bar: a 16 x 16 picture before its text, painted by
// the panel itself instead of by two labels. It looks and measures as a
// 16 x 16 picture label and a plain text label in a row would (margins
// 2, 1, 2, 1; 3 between them), and a layout places the two as it would place
// the labels, so a narrow panel squeezes the same way. Screen readers read the
// text as the panel's name. Unlike a label, the panel tells Qt's accessibility
// of a new text only while it is on the screen (a screen reader reads the
// text when it appears): the window's build is spared a call per text, the
// first of which would set up Qt's accessibility bridge on the session bus.
class StatusPanel final : public QWidget {
  Q_OBJECT
 public:
  // Makes the picture for a device pixel ratio.
  using PictureMaker = std::function<QPixmap(qreal devicePixelRatio)>;

  StatusPanel(const QPixmap& picture, const QString& text, QWidget* parent = nullptr);
  // The picture is made when the panel is first painted, at the ratio of the
  // screen it is painted on: the panels of steering modes not chosen never
  // need theirs, and the others' wait until the window is on the screen.
  StatusPanel(PictureMaker makePicture, const QString& text, QWidget* parent = nullptr);

  void SetText(const QString& text);
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The text's measure, as a label takes it; kept until the text or the font
  // changes.
  QSize TextSize() const;
  void TextSizeChanged();
  QPixmap PictureForScreen() const;

  mutable PictureMaker makePicture_;  // until the picture is made
  mutable QPixmap picture_;
  mutable QPixmap scaledPicture_;  // the picture at this screen's pixel ratio, where it was made for another
  QString text_;
  mutable QSize textSize_;
  QLayoutItem* pictureItem_;  // owned by the layout
  QLayoutItem* textItem_;
};

}  // namespace mazewend
