// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader gets of the dialogs: links it can find and follow,
// and no decorative pictures.

#include <QKeySequence>
#include <QString>

class QWidget;

namespace mazewend {

class ClickableLabel;

// Hides a picture that only decorates, or repeats what a text beside it
// says, from screen readers: its dialog does not list it.
void MarkDecorative(QWidget* picture);

// Makes a clickable label a link to a screen reader: role link, named by
// `address`, with a press action that clicks it and `shortcut` as the key
// that does the same without a pointer.
void MarkLink(ClickableLabel* label, const QString& address, const QKeySequence& shortcut);

}  // namespace mazewend
