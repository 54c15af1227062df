/*
 * Builds an empty, read-only table with one column per heading, in which one whole row at a time
 * is selected; a given `parent` owns and deletes it.
 */
#include "masters/row_grid.h"
#include <QHeaderView>
#include <QTableWidget>

namespace lm::masters
{

QTableWidget* RowGrid_Make(const QStringList& heads, QWidget* parent, const QString& name)
{
    auto* g = new QTableWidget(0, int(heads.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(heads);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

} // namespace lm::masters
