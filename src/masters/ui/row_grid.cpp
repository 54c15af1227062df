/*
 * Builds the master screens' lists, either as a table widget that holds its own items or as a view
 * over a given model; both take their behaviour from rowsOnly, so a change there reaches both
 * kinds.
 */
#include "masters/ui/row_grid.h"
#include <QHeaderView>
#include <QTableWidget>

namespace lm::masters
{

namespace
{
void rowsOnly(QTableView* g)
{
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
}
} // namespace

QTableWidget* RowGrid_Make(const QStringList& heads, QWidget* parent, const QString& name)
{
    auto* g = new QTableWidget(0, int(heads.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(heads);
    rowsOnly(g);
    return g;
}

QTableView* RowView_Make(QAbstractItemModel* model, QWidget* parent)
{
    auto* g = new QTableView(parent);
    // The view does not take ownership of the model, so the caller keeps it alive.
    g->setModel(model);
    rowsOnly(g);
    return g;
}

} // namespace lm::masters
