/*
 * Shows the codes of one kind in a modal list and hands back the entry taken. The public input
 * members must be set before Show, which fills the list, waits for the user and leaves the choice
 * in Chosen, CodeText and Name; CodeListDialog_Open runs this sequence for one request. List rows
 * and entries_ share their index, so neither may be sorted or filtered alone.
 */
#include "lmstool/ui/CodeListDialog.h"

#include "controls/twips.h"
#include "lmstool/code_list.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace lm
{

CodeListDialog::CodeListDialog(QWidget* parent) : QDialog(parent), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("CodeListDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
}

void CodeListDialog::fill()
{
    entries_ = CodeList_Entries(Kind, NoPriority != 0);
    list_->clear();
    int current = -1;
    for (int i = 0; i < entries_.size(); ++i) {
        list_->addItem(entries_[i].name);
        // The stored code text pads a number with zeros ("00002"): compared as the field holds it.
        QVariant code;
        int number = 0;
        CodeText_Cut(Kind, entries_[i].codeText, CodeList_WorkCodeDigits(), code, number);
        // The first match wins. The name is compared only when CurrentCode is not empty and the
        // field has text; an empty CurrentCode therefore matches nothing.
        if (current < 0 && !CurrentCode.isEmpty() &&
            (code.toString() == CurrentCode || (FieldHasText && entries_[i].name == InitialText)))
            current = i;
    }
    // Without a match the first row is selected. An empty list has no row 0, so its current row
    // stays -1.
    list_->setCurrentRow(current < 0 ? 0 : current);
}

void CodeListDialog::Show(int positioned)
{
    setWindowTitle(positioned == 1 && !Caption.isEmpty() ? Caption : Kind);
    fill();
    if (positioned == 1)
        Twips_Move(this, Left, Top);
    // OK can be pressed on an empty list; the row check then leaves Chosen false and keeps the
    // index below within entries_.
    Chosen = exec() == QDialog::Accepted && list_->currentRow() >= 0 && list_->currentRow() < entries_.size();
    if (Chosen) {
        CodeText = entries_[list_->currentRow()].codeText;
        Name = entries_[list_->currentRow()].name;
    }
}

std::optional<CodeEntry> CodeListDialog_Open(const CodeListRequest& r)
{
    CodeListDialog d(QApplication::activeWindow());
    if (QWidget* main = QApplication::activeWindow()) {
        d.MainWidth = Twips_FromPixels(main->width());
        d.MainHeight = Twips_FromPixels(main->height());
    }
    d.Kind = r.opening.kind;
    d.CurrentCode = r.opening.currentCode;
    d.InitialText = r.initialText;
    d.FieldHasText = r.fieldHasText;
    d.Filters = r.filters;
    d.NoPriority = r.noPriority;
    d.Left = r.opening.left;
    d.Top = r.opening.top;
    d.Caption = r.opening.caption;
    d.Show(r.positioned ? 1 : 0);
    if (!d.Chosen)
        return std::nullopt;
    return CodeEntry{d.CodeText, d.Name};
}

} // namespace lm
