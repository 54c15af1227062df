/*
 * Edits pairs of source and converted names for the kind chosen in Combo1. Form_Load shows the
 * screen and queues Form_Activate, whose first run selects kind 0 and so starts the first load.
 * NameCorrect_Load works on nc, showRows copies nc.ConvRows to the grid, and each cell edit is
 * written back to the row with the same index, so grid and rows must stay in step. Registering
 * hands nc to NameCorrectFlow_Register. Once closed_ is set, later activations and kind changes
 * load nothing.
 */
#include "masters/ui/NameCorrectForm.h"

#include "settings/registration.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

// Column 1 in the kinds 車名 and 車体形状: the master's names to choose from, or a name typed.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    ChoiceDelegate(const QStringList& choices, QObject* parent)
        : QStyledItemDelegate(parent), choices_(choices)
    {
    }
    // With no choices the cell gets the default editor; otherwise it gets an editable combo box
    // that offers the list and still takes free text.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The names go into the e-JIBAI name-conversion file and the conversion tables (CP932).
        if (choices_.isEmpty()) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                Cp932Entry_Guard(line);
            return editor;
        }
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        Cp932Entry_Guard(box->lineEdit());
        box->addItems(choices_);
        box->setMaxVisibleItems(16);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // In an editable box setCurrentText also shows a name that is not in the list, so a stored
        // name missing from the master stays visible.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Taking the text and not the index keeps a typed name. The setData call then raises
        // itemChanged, which carries the name into nc.ConvRows.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // Held by reference, so each editor offers the choices as they stand when it opens and a new
    // load needs no new delegate. The list must outlive the delegate's use of it.
    const QStringList& choices_;
};

} // namespace

NameCorrectForm::NameCorrectForm() : Screen(ScreenId::NameCorrectForm)
{
    setWindowTitle(QStringLiteral("車名・車体形状自動変換名称の修正"));
    auto* box = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* v = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("修正項目"), frame));
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("車名"), QStringLiteral("車体形状")});
    // Filling an empty combo selects its first item. Going back to -1 makes the later
    // setCurrentIndex(0) a real change that fires the signal.
    Combo1->setCurrentIndex(-1);
    Combo1->setMinimumWidth(200);
    top->addWidget(Combo1);
    top->addStretch(1);
    auto* focus = new ButtonFocusColour(this);
    const char16_t* captions[2] = {u" 登録", u" 終了"};
    const char16_t* tips[2] = {u"【修正項目】で選ばれた項目の自動変換名称を表示されている内容に変更します。",
                               u"自動変換名称の修正処理を終了します。"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        focus->watch(b);
        SSCommand1[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    top->addWidget(SSCommand1[0]);
    v->addLayout(top);
    TDBGrid1 = new QTableWidget(0, 2, frame);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setHorizontalHeaderLabels({QStringLiteral("変換元の名称"), QStringLiteral("変換後の名称")});
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setColumnWidth(0, 280);
    TDBGrid1->setItemDelegateForColumn(1, new ChoiceDelegate(nc.choices, TDBGrid1));
    v->addWidget(TDBGrid1);
    box->addWidget(frame, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(SSCommand1[1]);
    box->addLayout(foot);
    // Every edit of a cell goes into the rows at once.
    connect(TDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const int r = item->row();
        // An item outside the table reports row -1, and a row beyond nc.ConvRows has nothing to
        // write to.
        if (r < 0 || r >= nc.ConvRows.size())
            return;
        (item->column() == 0 ? nc.ConvRows[r].source : nc.ConvRows[r].converted) = item->text();
    });
    // Connected after the combo is filled, so building the form starts no load.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    setMinimumSize(540, 480);
}

void NameCorrectForm::Form_Load()
{
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("登録.gif")))));
    SSCommand1[1]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("終了.gif")))));
    nc.eJibai = settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] == 1;
    show();
    // The zero timer lets Form_Load return to the event loop before the first activation loads
    // data.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void NameCorrectForm::Form_Activate()
{
    // Placement is repeated on every activation; the steps below the check run once.
    placeInArea(4);
    if (!nc.FirstActivate || closed_)
        return;
    nc.FirstActivate = false;
    // The e-JIBAI kind is appended last, so it gets index 2 and the first two kinds keep 0 and 1.
    if (nc.eJibai)
        Combo1->addItem(QStringLiteral("車名(e-JIBAI)"));
    nc.ShownKind = -1;
    runState().WorkAbort = false;
    // Setting an index that is already current emits no signal, so in that case the load is called
    // directly.
    if (Combo1->currentIndex() == 0)
        Combo1_Click();
    else
        Combo1->setCurrentIndex(0);
}

void NameCorrectForm::Combo1_Click()
{
    const int kind = Combo1->currentIndex();
    // Choosing the kind already shown does not reload, which would replace edited rows. An index
    // of -1 means nothing is selected.
    if (kind < 0 || kind == nc.ShownKind || closed_)
        return;
    if (applyOutcome(NameCorrect_Load(nc, kind)))
        return;
    showRows();
    if (TDBGrid1->rowCount() > 0)
        TDBGrid1->setCurrentCell(0, 1);
    TDBGrid1->setFocus();
}

bool NameCorrectForm::hasUnsavedEntries() const
{
    // Compares contents, so a cell changed from A to B and back to A counts as unedited.
    return nc.ConvRows != nc.loadedRows;
}

void NameCorrectForm::showRows()
{
    // setItem raises itemChanged, whose handler would write into the rows being read here. Only
    // the widget's signals are blocked; its model still tells the view to redraw.
    QSignalBlocker block(TDBGrid1);
    TDBGrid1->clearContents();
    TDBGrid1->setRowCount(int(nc.ConvRows.size()));
    for (int r = 0; r < nc.ConvRows.size(); ++r) {
        TDBGrid1->setItem(r, 0, new QTableWidgetItem(nc.ConvRows[r].source));
        TDBGrid1->setItem(r, 1, new QTableWidgetItem(nc.ConvRows[r].converted));
    }
}

void NameCorrectForm::SSCommand1_Click(int index)
{
    if (index == 1) {
        // This check comes before the question about unsaved edits; when it refuses, the focus
        // moves to the 登録 button and the screen stays open.
        if (!NameCorrect_MayClose(nc)) {
            SSCommand1[0]->setFocus();
            return;
        }
        // Edited cells are dropped only when the clerk says so; a refused close keeps the screen working.
        if (!mayDropEntries())
            return;
        // Set before the close begins, so a queued activation or a kind change during it does
        // nothing.
        closed_ = true;
        Screen_Close(this);
        return;
    }
    // The caption follows the kind in ShownKind, not the combo's current index, since the two can
    // differ when a load did not go through. With -1 it is empty.
    const QString caption = nc.ShownKind >= 0 ? Combo1->itemText(nc.ShownKind) : QString();
    applyOutcome(NameCorrectFlow_Register(nc, caption));
}

void NameCorrectForm::closeByOutcome()
{
    closed_ = true;
    // The close waits for the event loop, so the handler that applied the outcome can return
    // first.
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
