// Picks an item of a list the way a user does: opens its popup and chooses the item there.
#pragma once

#include <QAbstractItemView>
#include <QTest>

#include "ui/widgets.h"

inline void PickItem(ListBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  view->setCurrentIndex(list->model()->index(index, 0));
  QTest::keyClick(view, Qt::Key_Return);
}
