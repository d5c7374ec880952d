// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_menu_item.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace mazewend {

namespace {

// Gives a menu item a separate name for screen readers by keeping it as a dynamic property on the
// QAction and answering Qt's accessibility queries from it. SetSpokenName registers the factory
// and writes the property; when Qt asks for an item's interface, MakeSpokenMenuItem looks for the
// property and a QMenu parent and wraps the two in a SpokenMenuItem. That object holds no copy of
// the name or the states, so each query reads the current ones.
constexpr const char* SpokenNameProperty = "mazewendSpokenName";

// A menu item as Qt's own reads it (role, states, place, the press action),
// named by the spoken name instead of the caption. Qt asks the factories for
// a menu's items before it makes its own.
class SpokenMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  SpokenMenuItem(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

  // Both are QPointers, which turn null when their object is deleted, as SizeMenu does with
  // surplus items; an interface still held then reports itself invalid.
  bool isValid() const override { return menu_ && item_; }
  QObject* object() const override { return item_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!item_) return {};
    if (kind == QAccessible::Name) return item_->property(SpokenNameProperty).toString();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // The geometry is in the menu's own coordinates; moving the top left corner to its screen
    // position keeps the size.
    QRect place = menu_->actionGeometry(item_);
    place.moveTopLeft(menu_->mapToGlobal(place.topLeft()));
    return place;
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !menu_->isVisible() || !item_->isVisible();
    state.focusable = true;
    state.focused = menu_->activeAction() == item_;
    state.checkable = item_->isCheckable();
    state.checked = item_->isChecked();
    state.disabled = !item_->isEnabled();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The action interface is a second base class, so the cast must adjust the pointer before it
    // becomes void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && item_ && item_->isEnabled()) item_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> item_;
};

QAccessibleInterface* MakeSpokenMenuItem(const QString&, QObject* object) {
  auto* item = qobject_cast<QAction*>(object);
  // Null leaves the item to Qt's other factories. An empty name still counts as set.
  if (item == nullptr || !item->property(SpokenNameProperty).isValid()) return nullptr;
  auto* menu = qobject_cast<QMenu*>(item->parent());
  return menu != nullptr ? new SpokenMenuItem(menu, item) : nullptr;
}

}  // namespace

void SetSpokenName(QAction* item, const QString& name) {
  QAccessible::installFactory(MakeSpokenMenuItem);  // Qt keeps one of each
  item->setProperty(SpokenNameProperty, name);
}

}  // namespace mazewend
