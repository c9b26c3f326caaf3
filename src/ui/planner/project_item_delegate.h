// The editors of the rooms and lines tables: a list of the model's choices where a cell has them,
// a text box for names and numbers otherwise. What the user typed goes to the model as it is; the
// model and the core decide whether it is taken.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

class ProjectItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  void CommitOnPick(QComboBox* list) const;
};
