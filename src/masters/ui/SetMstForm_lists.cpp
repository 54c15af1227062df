// The set-pattern screen's work and parts lists beside their masters, and the drag between them.
#include "masters/ui/SetMstForm.h"
#include "masters/ui/set_mst_form_parts.h"

#include "controls/CSComboBox.h"
#include "controls/ImText.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>

namespace lm::masters
{

// ---- work and parts lists ----------------------------------------------------------------------------

void SetMstForm::showList(int kind, int current)
{
    // Rebuilds the whole grid from the snapshot. Grid row i always shows rows[i], which lets the
    // other methods use the grid's current row as an index into snap_.rows. A current of -1
    // selects nothing.
    QTableWidget* g = TDBGrid1[size_t(kind)];
    const QVector<SetItemRow>& rows = snap_.rows[size_t(kind)];
    QSignalBlocker block(g);
    g->clearContents();
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        g->setItem(i, 1, new QTableWidgetItem(rows[i].code));
        g->setItem(i, 2, new QTableWidgetItem(rows[i].name));
        // A negative quantity means none was given and shows as blank; 2 shows as 2.0.
        if (kind == 1)
            g->setItem(i, 3,
                       new QTableWidgetItem(rows[i].qty < 0 ? QString()
                                                            : QString::number(double(rows[i].qty), 'f', 1)));
    }
    if (current >= 0 && current < rows.size())
        g->setCurrentCell(current, 0);
}

// Shows one master table, whole when nameContains is empty, otherwise only the names found. With
// no table chosen both the rows and the grid are emptied.
void SetMstForm::loadMaster(int kind, const QString& nameContains)
{
    const QString table = CSComboBox3[size_t(kind)]->codeValue();
    if (table.isEmpty()) {
        snap_.master[size_t(kind)].clear();
        TDBGrid2[size_t(kind)]->setRowCount(0);
        return;
    }
    if (!SetFlow_LoadMaster(snap_, kind, table, nameContains)) {
        // After a failed load the grid still shows the earlier rows, so the chooser goes back to
        // the table they came from. The signal is blocked to avoid loading again, and -1 means
        // there is no table to go back to.
        if (!snap_.firstActivate && snap_.masterTablePos[size_t(kind)] >= 0) {
            QSignalBlocker block(CSComboBox3[size_t(kind)]);
            CSComboBox3[size_t(kind)]->setCurrentIndex(snap_.masterTablePos[size_t(kind)]);
        }
        return;
    }
    const QVector<MasterRow>& rows = snap_.master[size_t(kind)];
    QTableWidget* g = TDBGrid2[size_t(kind)];
    QSignalBlocker block(g);
    g->clearContents();
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(rows[i].code));
        g->setItem(i, 1, new QTableWidgetItem(rows[i].name));
    }
    // With the first row current, the add button has a row to work on without a click.
    if (!rows.isEmpty())
        g->setCurrentCell(0, 0);
    // Only an unfiltered load is remembered as the table on show; a search result leaves the
    // remembered position alone.
    if (nameContains.isEmpty())
        snap_.masterTablePos[size_t(kind)] = CSComboBox3[size_t(kind)]->currentIndex();
}

void SetMstForm::CSComboBox3_Click(int kind)
{
    const int pos = CSComboBox3[size_t(kind)]->currentIndex();
    // The same table is not read twice; a caller who wants a fresh read sets the remembered
    // position to -1 first.
    if (pos < 0 || pos == snap_.masterTablePos[size_t(kind)])
        return;
    loadMaster(kind, QString());
    TDBGrid1[size_t(kind)]->setFocus();
}

void SetMstForm::SSCommand4_Click(int index)
{
    // Even numbers open or close the search row, odd ones run the search: 3 searches the parts.
    const int kind = index / 2;
    if (index % 2 == 0) {
        snap_.searchOpen[size_t(kind)] = !snap_.searchOpen[size_t(kind)];
        searchBox[size_t(kind)]->setVisible(snap_.searchOpen[size_t(kind)]);
        setmst::paint(SSCommand4[size_t(index)], snap_.searchOpen[size_t(kind)]
                                                     ? QColor(255, 128, 128)
                                                     : palette().color(QPalette::Button));
        if (snap_.searchOpen[size_t(kind)]) {
            searchText[size_t(kind)]->clear();
            searchText[size_t(kind)]->setFocus();
        } else {
            // Closing the row brings the whole table back. With the position forgotten, a failed
            // read leaves the chooser where it is.
            snap_.masterTablePos[size_t(kind)] = -1;
            loadMaster(kind, QString());
        }
        return;
    }
    // An empty text is no search; the whole table returns by closing the row.
    if (searchText[size_t(kind)]->text().isEmpty())
        return;
    loadMaster(kind, searchText[size_t(kind)]->text());
}

void SetMstForm::SSCommand3_Click(int index)
{
    const int kind = index / 2;
    QVector<SetItemRow>& rows = snap_.rows[size_t(kind)];
    if (index % 2 == 0) {
        const int row = TDBGrid1[size_t(kind)]->currentRow();
        if (rows.isEmpty() || row < 0 || row >= rows.size())
            return;
        // Taken before the row is removed, as the text would be gone afterwards. The first two
        // characters are cut off before the link is looked up, so "AB123 " is searched as "123".
        const QString code = rows[row].code.mid(2).trimmed();
        const int current = SetList_Remove(rows, row);
        showList(kind, current);
        if (kind == 1)
            if (const PartLink* link = SetLink_OfPart(snap_.links, code)) {
                // Removing a part that is linked to an acceptance mark sets that mark back to ﾚ,
                // in the snapshot first and then on its label, if the position has one.
                SetMarks_Put(snap_.marks[GroupAccept], link->position, u'ﾚ');
                if (QLabel* l = hotspot(GroupAccept, link->position))
                    l->setText(SetMark_Text(u'ﾚ', wordMode()).trimmed());
            }
        TDBGrid1[size_t(kind)]->setFocus();
        return;
    }
    QTableWidget* master = TDBGrid2[size_t(kind)];
    // The add works from snap_, so the category and name are brought up to date first.
    toSnap();
    const SetAdded out = SetFlow_AddItem(
        snap_, kind, master->currentRow(), CSComboBox3[size_t(kind)]->codeValue(),
        CSComboBox3[size_t(kind)]->column(CSComboBox3[size_t(kind)]->currentIndex(), 1), askQuantity);
    if (out.listRow)
        showList(kind, *out.listRow);
    if (out.markPosition)
        if (QLabel* l = hotspot(GroupAccept, *out.markPosition))
            l->setText(SetMark_Text(snap_.marks[GroupAccept].at(*out.markPosition), wordMode()).trimmed());
    // Applied last, once the list and the mark are redrawn, because an outcome may close the
    // screen.
    applyOutcome(out.outcome);
}

void SetMstForm::quantityClick(int row)
{
    if (row < 0 || row >= snap_.rows[1].size())
        return;
    // A part without a quantity starts the dialog at 0. A cancel leaves the old value, including
    // "none", untouched.
    const std::optional<double> qty =
        askQuantity(snap_.rows[1][row].name, snap_.rows[1][row].qty < 0 ? 0 : snap_.rows[1][row].qty);
    if (!qty)
        return;
    snap_.rows[1][row].qty = float(*qty);
    showList(1, row);
}

bool SetMstForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The position of the pressed label in spots_ gives its group and number. Any mouse button
        // counts, and the press goes no further.
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < spots_[size_t(g)].size(); ++k)
                if (watched == spots_[size_t(g)][k]) {
                    hotspotClick(g, k);
                    return true;
                }
        // The right button drags a row between a master list and its selected list.
        for (int kind = 0; kind < 2; ++kind)
            for (int side = 0; side < 2; ++side) {
                QTableWidget* grid = side == 0 ? TDBGrid1[size_t(kind)] : TDBGrid2[size_t(kind)];
                if (watched == grid->viewport() && press->button() == Qt::RightButton) {
                    auto* drag = new QDrag(grid);
                    auto* data = new QMimeData;
                    // The drag carries only its source: side 1 is a master, side 0 a selected
                    // list. The parts master sends 1 * 2 + 1 = 3, which the drop takes apart again
                    // with / 2 and % 2.
                    data->setData(QString::fromLatin1(setmst::kDragFormat),
                                  QByteArray::number(side * 2 + kind));
                    drag->setMimeData(data);
                    // exec returns only when the drag has ended, so the drop is handled further
                    // down in this same method before the press is finished.
                    drag->exec(Qt::CopyAction);
                    return true;
                }
            }
    } else if (event->type() == QEvent::DragEnter) {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (e->mimeData()->hasFormat(QString::fromLatin1(setmst::kDragFormat)))
            e->acceptProposedAction();
    } else if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        const int from = e->mimeData()->data(QString::fromLatin1(setmst::kDragFormat)).toInt();
        // Only the opposite list of the same kind takes the row: a work dropped on a parts list,
        // or back on its own, changes nothing.
        const int side = from / 2, kind = from % 2;
        // A drop acts on the current row of the list of the target's kind.
        if (watched == TDBGrid1[size_t(kind)]->viewport() && side == 1)
            SSCommand3_Click(2 * kind + 1);
        else if (watched == TDBGrid2[size_t(kind)]->viewport() && side == 0)
            SSCommand3_Click(2 * kind);
        e->acceptProposedAction();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::masters
