// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One status bar panel: a small picture before its text.

#include <functional>

#include <QLayoutItem>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace mazewend {

// A 16 x 16 picture before a text, painted by the panel itself. It measures,
// looks and squeezes as a picture label and a text label in a row would
// (margins 2, 1, 2, 1; 3 between them). A text longer than the panel ends in
// "…", and the panel's tool tip then holds all of it. Screen readers read the
// whole text as the panel's name; a new text is announced while the panel is
// on the screen.
class StatusPanel final : public QWidget {
  Q_OBJECT
 public:
  // Makes the picture for a device pixel ratio.
  using PictureMaker = std::function<QPixmap(qreal devicePixelRatio)>;

  StatusPanel(const QPixmap& picture, const QString& text, QWidget* parent = nullptr);
  // The picture is made when the panel is first painted, at the pixel ratio
  // it is painted at, and again when that changes, so it is crisp on every
  // scaled screen.
  StatusPanel(PictureMaker makePicture, const QString& text, QWidget* parent = nullptr);

  void SetText(const QString& text);
  QString Text() const { return text_; }
  // What a screen reader reads as the panel's name, in words; empty: the text.
  void SetSpokenText(const QString& spoken);
  QString SpokenText() const { return spokenText_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The text's measure, as a label takes it; kept until the text or the font
  // changes.
  QSize TextSize() const;
  void TextSizeChanged();
  // The width the text has, and the text as it fits there: whole, or cut
  // short with an ellipsis.
  int TextRoom() const;
  QString ShownText() const;
  void UpdateToolTip();
  QPixmap PictureFor(qreal devicePixelRatio) const;

  PictureMaker makePicture_;
  mutable qreal madeFor_ = 0;  // the pixel ratio the picture was last made for
  mutable QPixmap picture_;
  mutable QPixmap scaledPicture_;  // the picture at this screen's pixel ratio, where it was made for another
  QString text_;
  QString spokenText_;
  mutable QSize textSize_;
  QLayoutItem* pictureItem_;  // owned by the layout
  QLayoutItem* textItem_;
};

}  // namespace mazewend
