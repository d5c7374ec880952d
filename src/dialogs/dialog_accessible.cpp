// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMenu>

#include "dialogs/clickable_label.h"

namespace mazewend {

namespace {

constexpr const char* DecorativeProperty = "mazewendDecorative";
constexpr const char* HidesDecorationProperty = "mazewendHidesDecoration";
constexpr const char* LinkAddressProperty = "mazewendLinkAddress";
constexpr const char* LinkShortcutProperty = "mazewendLinkShortcut";

bool Listed(const QWidget* widget) {
  return !widget->isWindow() && qobject_cast<const QMenu*>(widget) == nullptr &&
         !widget->property(DecorativeProperty).toBool();
}

// The children a dialog shows a screen reader: Qt's own list (child widgets
// that are not windows or menus) without the decorative pictures.
QList<QWidget*> ListedChildren(const QWidget* parent) {
  QList<QWidget*> listed;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && Listed(widget)) listed << widget;
  }
  return listed;
}

class DialogAccessible final : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override { return static_cast<int>(ListedChildren(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = ListedChildren(widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object()) return -1;
    return static_cast<int>(ListedChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
  }
};

class LinkAccessible final : public QAccessibleWidget {
 public:
  explicit LinkAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->property(LinkAddressProperty).toString();
    if (kind == QAccessible::Accelerator) return Shortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) Q_EMIT static_cast<ClickableLabel*>(widget())->clicked();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || Shortcut().isEmpty()) return {};
    return {Shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  QKeySequence Shortcut() const { return widget()->property(LinkShortcutProperty).value<QKeySequence>(); }
};

QAccessibleInterface* MakeDialogAccessible(const QString&, QObject* object) {
  if (auto* label = qobject_cast<ClickableLabel*>(object);
      label != nullptr && label->property(LinkAddressProperty).isValid()) {
    return new LinkAccessible(label);
  }
  // Only the dialogs that have decorations to hide; a message box stays as
  // Qt reads it.
  if (auto* dialog = qobject_cast<QDialog*>(object);
      dialog != nullptr && dialog->property(HidesDecorationProperty).toBool()) {
    return new DialogAccessible(dialog);
  }
  return nullptr;
}

void InstallFactory() { QAccessible::installFactory(MakeDialogAccessible); }  // Qt keeps one of each

// Qt keeps the interface it made for an object (setting a label's text can
// make one); the next question makes it anew through the factory. Nobody
// holds it yet while a dialog is being built.
void Renew(QObject* object) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace

void MarkDecorative(QWidget* picture) {
  InstallFactory();
  picture->setProperty(DecorativeProperty, true);
  Renew(picture);
  if (!picture->window()->property(HidesDecorationProperty).toBool()) {
    picture->window()->setProperty(HidesDecorationProperty, true);
    Renew(picture->window());
  }
}

void MarkLink(ClickableLabel* label, const QString& address, const QKeySequence& shortcut) {
  InstallFactory();
  label->setProperty(LinkAddressProperty, address);
  label->setProperty(LinkShortcutProperty, shortcut);
  Renew(label);
}

}  // namespace mazewend
