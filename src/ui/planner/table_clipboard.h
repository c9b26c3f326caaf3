// Cells between the window's tables and a spreadsheet: tab-separated text, a row a line, the
// cells as the table shows them (figures with the window's decimal separator). A cell holding a
// tab, a line break or a quote is quoted as spreadsheets quote it, so that it reads back whole.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemView;

// The selected cells of `view` as the rectangle around them; cells inside it that are not
// selected are empty. Empty text for no selection.
QString CopiedCells(const QAbstractItemView& view);

// The rows of cells of tab-separated text; the line break after the last row closes it.
QList<QStringList> PastedCells(const QString& text);
