#include "ui/planner/project_item_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/planner/project_table_model.h"

QWidget* ProjectItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
  const QString header = index.model()->headerData(index.column(), Qt::Horizontal).toString();
  const QVariant choices = index.data(ProjectTableModel::kChoicesRole);
  if (choices.isValid()) {
    auto* list = new QComboBox(parent);
    list->addItems(choices.toStringList());
    list->setAccessibleName(header);
    // A pick is the edit: it is committed at once rather than when the focus leaves.
    connect(list, &QComboBox::activated, this, [this, list] {
      emit const_cast<ProjectItemDelegate*>(this)->commitData(list);
      emit const_cast<ProjectItemDelegate*>(this)->closeEditor(list);
    });
    return list;
  }
  auto* box = new QLineEdit(parent);
  box->setAccessibleName(header);
  return box;
}

void ProjectItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    list->setCurrentIndex(list->findText(text));
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setText(text);
    box->selectAll();
  }
}

void ProjectItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    if (list->currentIndex() >= 0) {
      model->setData(index, list->currentText(), Qt::EditRole);
    }
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, box->text(), Qt::EditRole);
  }
}
