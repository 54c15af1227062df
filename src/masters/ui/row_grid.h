#pragma once
// The read-only lists of the master screens: whole rows are chosen one at a time and nothing is edited
// in place; the rows carry no numbers at their side.

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

namespace lm::masters
{

QTableWidget* RowGrid_Make(const QStringList& heads, QWidget* parent, const QString& name);
// The same kind of list over a model of the screen's own.
QTableView* RowView_Make(QAbstractItemModel* model, QWidget* parent);

} // namespace lm::masters
