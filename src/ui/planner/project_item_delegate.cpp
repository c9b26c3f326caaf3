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
    CommitOnPick(list);
    return list;
  }
  const QVariant suggestions = index.data(ProjectTableModel::kSuggestionsRole);
  if (suggestions.isValid()) {
    // The first page's list for the value: its items to pick, any number to type. What is typed
    // stays as typed: no completion, no new items.
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->addItems(suggestions.toStringList());
    list->setAccessibleName(header);
    CommitOnPick(list);
    return list;
  }
  auto* box = new QLineEdit(parent);
  box->setAccessibleName(header);
  return box;
}

void ProjectItemDelegate::CommitOnPick(QComboBox* list) const {
  // A pick is the edit: it is committed at once rather than when the focus leaves.
  auto* self = const_cast<ProjectItemDelegate*>(this);  // the editor's signals are the view's
  connect(list, &QComboBox::activated, self, [self, list] {
    emit self->commitData(list);
    emit self->closeEditor(list);
  });
}

void ProjectItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    list->setCurrentIndex(list->findText(text));
    if (list->isEditable()) {
      list->setEditText(text);
      list->lineEdit()->selectAll();
    }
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
    if (list->isEditable()) {
      model->setData(index, list->currentText(), Qt::EditRole);
    } else if (list->currentIndex() >= 0) {
      model->setData(index, list->currentText(), Qt::EditRole);
    }
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, box->text(), Qt::EditRole);
  }
}
