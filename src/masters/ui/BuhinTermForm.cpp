/*
 * Edits the replacement intervals of consumable parts, a month and a distance figure for each of
 * three conditions, and six wear thicknesses, and holds an inner editor for putting together a new
 * set of part names. The screen's state lives in st_: Form_Activate has TermFlow_Open fill it, the
 * list and fields are drawn from it, and intervalChanged writes accepted interval figures back to
 * the current row. Thicknesses are read from their fields only on OK, while names typed in the
 * editor go to st_.slots at once. The TermFlow functions do the work behind OK, naming and 反映; OK
 * and 反映 hand their result to applyOutcome. Until the first fill is done, st_.firstActivate keeps
 * field changes out of the rows.
 */
#include "masters/ui/BuhinTermForm.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/LvGauge.h"
#include "controls/button_focus.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/term_apply.h"
#include "masters/ui/row_grid.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "settings/wear_limits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

const QColor kPanelGrey(224, 224, 224);
const QColor kCyan(0, 255, 255);

// Both roles are set because a label draws its background with Window and a text box with Base.
// The auto-fill is needed for labels, which otherwise let the parent's colour show through.
void paintPanel(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// These widths also place the condition titles above the main list: the first title starts after
// 200 pixels and each is 2 * 64 = 128 wide, so it covers its month and distance columns.
constexpr int kNameColumnWidth = 200;
constexpr int kIntervalColumnWidth = 64;

// Both lists get the same columns: the name in 0, then month and distance for each condition in
// turn. Interval i therefore stands in column i + 1; the distance for ハード, interval 5, is in
// column 6.
QTableWidget* intervalGrid(QWidget* parent, const QString& name)
{
    QStringList heads{QStringLiteral("部品名称")};
    for (int i = 0; i < 3; ++i)
        heads << QStringLiteral("月数") << QStringLiteral("距離");
    QTableWidget* g = RowGrid_Make(heads, parent, name);
    g->setColumnWidth(0, kNameColumnWidth);
    for (int c = 1; c < 7; ++c)
        g->setColumnWidth(c, kIntervalColumnWidth);
    return g;
}

} // namespace

BuhinTermForm::BuhinTermForm() : Screen(ScreenId::BuhinTermForm)
{
    setWindowTitle(QStringLiteral("消耗部品交換時期"));
    build();
    guardsEntries = true;
    // The condition only chooses which two intervals the fields show.
    leaveUnwatched(LvChoice1);
    askName = [this](const QString& prompt, const QString& title,
                     const QString& start) -> std::optional<QString> {
        ValueInputDialog d(this);
        ValueInputDialog::Request r;
        r.title = title;
        r.prompt = prompt;
        r.text = true;
        r.start = start;
        r.maxBytes = 50;
        const QVariant v = d.ask(r);
        // A result that is not a string counts as no answer, so the caller can tell it from an
        // empty text.
        if (v.typeId() != QMetaType::QString)
            return std::nullopt;
        return v.toString();
    };
}

// Builds the normal view and the editor into one column, with the editor hidden; openEditor later
// shows one and hides the other. Widget indexes carry meaning throughout, since the handlers
// compute conditions, columns and state entries from them.
void BuhinTermForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* focus = new ButtonFocusColour(this);
    SSFrame1[1] = new QGroupBox(QStringLiteral("設定内容"), this);
    auto* g = new QGridLayout(SSFrame1[1]);
    imText1 = new ImText(SSFrame1[1]);
    imText1->setObjectName(QStringLiteral("imText1"));
    imText1->setReadOnly(true);
    paintPanel(imText1, kPanelGrey);
    g->addWidget(imText1, 0, 0, 1, 2);
    // The five labels are made together but placed apart: 3 is the hint in this group, 0 to 2
    // become the condition titles over the list, and 4 is the editor's warning in the foot row.
    for (int i = 0; i < 5; ++i) {
        SSPanel1[size_t(i)] = new QLabel(this);
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[size_t(i)]->setAlignment(Qt::AlignCenter);
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
    }
    SSPanel1[3]->setText(QStringLiteral("任意の月数と距離へ変更できます｡"));
    g->addWidget(SSPanel1[3], 1, 0, 1, 2);
    LvChoice1 = new LvChoice(SSFrame1[1]);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    LvChoice1->setContents(QStringLiteral("0;ソフト\r\n1;ノーマル\r\n2;ハード"));
    g->addWidget(
        new QLabel(QStringLiteral("使用条件         月数                         距離"), SSFrame1[1]), 2, 0,
        1, 3);
    g->addWidget(LvChoice1, 3, 0, 3, 1);
    // In index i, i / 2 is the condition and i % 2 tells months (0) from distance (1). Field 5
    // thus lands in grid row 5, column 2: the distance for ハード. The choice spans the same three
    // rows, so its options stand beside their fields.
    for (int i = 0; i < 6; ++i) {
        auto* n = new ImNumber(SSFrame1[1]);
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // A number of months or kilometres has no sign: a minus is refused with the box's note.
        n->setRange(0, 99999999);
        n->setInputDecimals(0);
        n->setDisplayFormat(QStringLiteral("#####0"));
        n->setCaption(i % 2 == 0 ? QStringLiteral("ヶ月  または") : QStringLiteral("km"));
        ImNumber1[size_t(i)] = n;
        g->addWidget(n, 3 + i / 2, 1 + i % 2);
        // The filter sees the field gain focus and selects the condition it belongs to.
        n->installEventFilter(this);
        connect(n, &ImNumber::Change, this, [this, i] { intervalChanged(i); });
    }
    box->addWidget(SSFrame1[1]);

    SSFrame1[2] = new QGroupBox(QStringLiteral("一覧"), this);
    auto* lg = new QVBoxLayout(SSFrame1[2]);
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    heads->addSpacing(kNameColumnWidth);
    const char16_t* conditions[3] = {u"ソフト", u"ノーマル", u"ハード"};
    for (int i = 0; i < 3; ++i) {
        SSPanel1[size_t(i)]->setText(QString::fromUtf16(conditions[i]));
        SSPanel1[size_t(i)]->installEventFilter(this);
        // Each condition's title stands over its two columns (months and distance) of the list.
        SSPanel1[size_t(i)]->setFixedWidth(2 * kIntervalColumnWidth);
        heads->addWidget(SSPanel1[size_t(i)]);
    }
    heads->addStretch(1);
    lg->addLayout(heads);
    TDBGrid1 = intervalGrid(SSFrame1[2], QStringLiteral("TDBGrid1"));
    lg->addWidget(TDBGrid1, 1);
    box->addWidget(SSFrame1[2], 1);

    auto* wear = new QHBoxLayout;
    for (int f = 0; f < 3; ++f) {
        SSFrame1[size_t(3 + f)] = new QGroupBox(settings::WearPart_Name(f), this);
        auto* row = new QHBoxLayout(SSFrame1[size_t(3 + f)]);
        for (int k = 0; k < 2; ++k) {
            // Each wear part takes two neighbouring indexes, new thickness first and limit second;
            // part 2's limit is 2 * 2 + 1 = 5. Form_Activate and okCommand rely on this order
            // matching st_.thickness and the array given to TermFlow_Ok.
            const int i = 2 * f + k;
            row->addWidget(new QLabel(k == 0 ? QStringLiteral("新品") : QStringLiteral("使用限界"), this));
            auto* n = new ImNumber(this);
            n->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
            n->setRange(0, 99.9); // a thickness has no sign
            n->setInputDecimals(1);
            n->setDisplayFormat(QStringLiteral("#0.0"));
            n->setCaption(QStringLiteral("㎜"));
            n->setMaximumWidth(100); // the three wear frames side by side fit the work area
            imNumber2[size_t(i)] = n;
            row->addWidget(n);
            connect(n, &ImNumber::Change, this, [n] {
                // An empty field gives a null value and is left empty here.
                const QVariant v = n->Value();
                if (!v.isNull() && v.toDouble() < 0)
                    n->setValue(TermThickness_Check(v.toDouble()));
            });
        }
        wear->addWidget(SSFrame1[size_t(3 + f)]);
    }
    box->addLayout(wear);

    SSFrame2[0] = new QGroupBox(this);
    SSFrame2[0]->setVisible(false);
    auto* editor = new QHBoxLayout(SSFrame2[0]);
    SSFrame2[1] = new QGroupBox(QStringLiteral("現在の設定"), SSFrame2[0]);
    auto* cur = new QVBoxLayout(SSFrame2[1]);
    TDBGrid2 = intervalGrid(SSFrame2[1], QStringLiteral("TDBGrid2"));
    cur->addWidget(TDBGrid2);
    editor->addWidget(SSFrame2[1], 3);
    auto* middle = new QVBoxLayout;
    const char16_t* editCaptions[8] = {u"新規", u"複写",   u"追加", u"全追加",
                                       u"削除", u"全削除", u"反映", u"中断"};
    const char16_t* editTips[8] = {
        u"新しい部品を登録します｡",
        u"登録済み部品の名称を変えて別の部品として追加します｡",
        u"登録済み部品を新しい設定へ追加します｡登録済み部品のWクリックでも追加できます｡",
        u"全ての登録済み部品を新しい設定へ追加します｡",
        u"新しい設定から部品を削除します｡",
        u"新しい設定から全ての部品を削除します｡",
        u"蓄積されているデータベースへ新しい設定を反映させます｡",
        u"処理を中断します｡新しい設定は反映されません｡"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(editCaptions[i]), SSFrame2[0]);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setToolTip(QString::fromUtf16(editTips[i]));
        SSCommand2[size_t(i)] = b;
        focus->watch(b);
        middle->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    middle->addStretch(1);
    editor->addLayout(middle);
    SSFrame2[2] = new QGroupBox(QStringLiteral("新しい設定(反映⇒OKの操作で有効)"), SSFrame2[0]);
    auto* boxes = new QGridLayout(SSFrame2[2]);
    for (int i = 0; i < TermCustomRows; ++i) {
        auto* t = new ImText(SSFrame2[2]);
        t->setObjectName(QStringLiteral("imText2_%1").arg(i));
        t->setMaxLength(50);
        imText2[size_t(i)] = t;
        // The boxes fill downwards, twelve to a column: box 13 stands in row 1 of column 1.
        boxes->addWidget(t, i % 12, i / 12);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { st_.slots[size_t(i)].name = text; });
    }
    editor->addWidget(SSFrame2[2], 3);
    box->addWidget(SSFrame2[0], 1);
    auto* foot = new QHBoxLayout;
    SSPanel1[4]->setText(QStringLiteral("【反映】させずに【中断】すると編集した内容は無効になります！"));
    SSPanel1[4]->setVisible(false);
    foot->addWidget(SSPanel1[4], 1);
    LvGauge1 = new LvGauge(this);
    LvGauge1->setObjectName(QStringLiteral("LvGauge1"));
    LvGauge1->setMax(100);
    LvGauge1->setBarColor(0xFF8000);
    LvGauge1->setMinimumWidth(240);
    LvGauge1->setVisible(false);
    meterText = new QLabel(this);
    meterText->setVisible(false);
    foot->addWidget(LvGauge1);
    foot->addWidget(meterText);
    const char16_t* captions[4] = {u"OK", u"ｷｬﾝｾﾙ", u"ﾍﾙﾌﾟ", u"部品名称と表示順序の設定"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)] = b;
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSCommand1[2]->setVisible(false);
    foot->addWidget(SSCommand1[3]);
    foot->addWidget(SSCommand1[0]);
    foot->addWidget(SSCommand1[1]);
    box->addLayout(foot);
    // The signal also comes when code moves the current cell, so setCurrentCell is enough to bring
    // the fields along, except where the grid's signals are blocked.
    connect(TDBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { rowChanged(row, column); });
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { headerClick(c); });
    // A double-click acts as 追加; the clicked row is already the current one, which is the row that
    // command reads.
    connect(TDBGrid2, &QTableWidget::cellDoubleClicked, this, [this] { SSCommand2_Click(2); });
    connect(LvChoice1, &LvChoice::Change, this, [this] { conditionChanged(); });
    // The filter goes on the option buttons themselves, because they receive the key presses when
    // the choice has the focus.
    for (int i = 0; i < 3; ++i)
        if (QAbstractButton* b = LvChoice1->button(i))
            b->installEventFilter(this);
    setMinimumSize(800, 600);
}

void BuhinTermForm::Form_Load()
{
    Form_LockDropDowns(this);
    // Set before the window is shown, so that no change signal can write into rows that are not
    // loaded yet.
    st_.firstActivate = true;
    show();
    // The zero timer runs the fill from the event loop, after Form_Load has returned.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// The placing is repeated on each call; the loading below it runs only while firstActivate is set
// and the screen is not closing.
void BuhinTermForm::Form_Activate()
{
    placeInArea(4);
    if (!st_.firstActivate || closed_)
        return;
    runState().WorkAbort = false;
    if (applyOutcome(TermFlow_Open(st_, settings::prtIni().SindanLimit()).outcome))
        return;
    // This button opens the name editor, so the editor can be reached only when the loaded table
    // is TermCustomTable.
    SSCommand1[3]->setVisible(st_.table == TermCustomTable);
    showRows(TDBGrid1);
    for (int i = 0; i < 6; ++i)
        imNumber2[size_t(i)]->setValue(st_.thickness[size_t(i)]);
    // The fields take the first row before the condition is set: choosing ノーマル checks its two
    // fields into the row, which must then hold the row's own values, never empty fields.
    if (!st_.rows.isEmpty())
        TDBGrid1->setCurrentCell(0, 0);
    // Needed besides setCurrentCell: rowChanged skips a row equal to st_.current, which could
    // leave the fields unfilled. With no rows it returns at once.
    showRow(0);
    // Must be cleared before the choice is set, or conditionChanged would skip its check. Value 1
    // then checks fields 2 and 3.
    st_.firstActivate = false;
    LvChoice1->setValue(QStringLiteral("1"));
}

// Redraws a whole grid from st_.rows and puts the current row back if it still exists. The grid's
// signals are blocked meanwhile, so neither the refill nor the restored row reaches rowChanged.
void BuhinTermForm::showRows(QTableWidget* grid)
{
    QSignalBlocker block(grid);
    const int keep = grid->currentRow();
    grid->clearContents();
    grid->setRowCount(int(st_.rows.size()));
    for (int r = 0; r < st_.rows.size(); ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(st_.rows[r].部品名));
        for (int c = 0; c < TermIntervals; ++c)
            grid->setItem(r, 1 + c, new QTableWidgetItem(QString::number(st_.rows[r].intervals[size_t(c)])));
    }
    if (keep >= 0 && keep < st_.rows.size())
        grid->setCurrentCell(keep, 0);
}

// Makes a row current and copies it to the fields. loading_ keeps intervalChanged from treating
// each setValue as typing, so showing a row neither checks nor rewrites it. A row out of range,
// such as -1 when nothing is current, leaves fields and st_.current as they were.
void BuhinTermForm::showRow(int row)
{
    if (row < 0 || row >= st_.rows.size())
        return;
    st_.current = row;
    loading_ = true;
    imText1->setText(st_.rows[row].部品名);
    for (int i = 0; i < TermIntervals; ++i)
        ImNumber1[size_t(i)]->setValue(st_.rows[row].intervals[size_t(i)]);
    loading_ = false;
}

void BuhinTermForm::rowChanged(int row, int column)
{
    if (row != st_.current)
        showRow(row);
    // A row without a part is never shown as chosen.
    if (row >= 0 && row < st_.rows.size() && st_.rows[row].部品名.isEmpty())
        TDBGrid1->clearSelection();
    // Column 0 leaves the focus alone. Column 4 goes to field 3, whose focus event then selects
    // condition 3 / 2 = 1, ノーマル.
    if (column >= 1 && column <= 6)
        ImNumber1[size_t(column - 1)]->setFocus();
}

void BuhinTermForm::headerClick(int column)
{
    if (column >= 1 && column <= 6)
        ImNumber1[size_t(column - 1)]->setFocus();
}

void BuhinTermForm::conditionChanged()
{
    const int c = LvChoice1->Value().toInt();
    for (int i = 0; i < 3; ++i)
        paintPanel(SSPanel1[size_t(i)], i == c ? kCyan : kPanelGrey);
    // Both fields of the chosen condition are checked again and stored: for ハード, c = 2, these are
    // 4 and 5. The first fill skips this.
    if (!st_.firstActivate)
        for (int i : {2 * c, 2 * c + 1})
            intervalChanged(i);
}

// Takes one field's change into the current row and its list cell. It writes only the single cell,
// so the list keeps its position and needs no redraw.
void BuhinTermForm::intervalChanged(int index)
{
    if (loading_ || st_.firstActivate || st_.current < 0 || st_.current >= st_.rows.size())
        return;
    ImNumber* field = ImNumber1[size_t(index)];
    // An empty field is checked as 0 and the result goes into the row and the list, while the
    // field itself stays empty.
    const double typed = field->Value().isNull() ? 0 : field->Value().toDouble();
    const int32_t value = TermField_Check(typed, st_.rows[st_.current].部品名);
    // The nested run does the storing, hence the return. This ends only because a value that
    // passed the check is expected to pass again unchanged.
    if (double(value) != typed && !field->Value().isNull()) {
        field->setValue(value); // runs this check again with the checked value
        return;
    }
    st_.rows[st_.current].intervals[size_t(index)] = value;
    if (QTableWidgetItem* cell = TDBGrid1->item(st_.current, 1 + index))
        cell->setText(QString::number(value));
}

void BuhinTermForm::selectSlot(int box)
{
    // A number outside the boxes moves no focus but is still remembered; a negative one means that
    // no box is chosen.
    if (box >= 0 && box < TermCustomRows)
        imText2[size_t(box)]->setFocus();
    st_.selectedSlot = box;
}

// Shows the stored names in the boxes. setText does not raise textEdited, so nothing is written
// back to the slots.
void BuhinTermForm::showSlots()
{
    for (int i = 0; i < TermCustomRows; ++i)
        imText2[size_t(i)]->setText(st_.slots[size_t(i)].name);
}

// Swaps the normal view and the editor. OK, ｷｬﾝｾﾙ and the editor's own button are disabled while
// it is open, so the screen's commands cannot run on a half-made set of names.
void BuhinTermForm::openEditor(bool open)
{
    SSFrame2[0]->setVisible(open);
    SSPanel1[4]->setVisible(open);
    for (int f = 1; f <= 5; ++f)
        SSFrame1[size_t(f)]->setVisible(!open);
    for (int i : {0, 1, 3})
        SSCommand1[size_t(i)]->setEnabled(!open);
    if (open) {
        // The editor's list is refilled at each opening, so it shows the intervals as last edited
        // in the main view.
        showRows(TDBGrid2);
        TDBGrid2->setCurrentCell(0, 0);
        TDBGrid2->setFocus();
        return;
    }
    // The main list stands on the row the current settings stood on.
    const int row = std::max(0, TDBGrid2->currentRow());
    // Leaving the editor empties the slots; otherwise their names would go on counting as unsaved
    // entries.
    Term_DeleteAll(st_.slots);
    showSlots();
    st_.selectedSlot = -1;
    if (row < st_.rows.size())
        TDBGrid1->setCurrentCell(row, 0);
}

void BuhinTermForm::SSCommand1_Click(int index)
{
    // closeScreen only queues the closing, so a click can still arrive before the window goes.
    if (closed_)
        return;
    switch (index) {
    case 0:
        okCommand();
        break;
    case 1:
        if (mayDropEntries())
            closeScreen();
        break;
    case 3:
        openEditor(true);
        break;
    default:
        break;
    }
}

void BuhinTermForm::okCommand()
{
    std::array<QVariant, 6> typed;
    for (int i = 0; i < 6; ++i)
        typed[size_t(i)] = imNumber2[size_t(i)]->Value();
    // The raw field values are passed on, nulls included. If the flow names a thickness field, the
    // focus goes there: index 3 would be the second part's 使用限界.
    const TermOutcome o = TermFlow_Ok(st_, typed);
    if (o.thicknessFocus)
        imNumber2[size_t(*o.thicknessFocus)]->setFocus();
    applyOutcome(o.outcome);
}

// The commands change st_.slots first and then redraw the boxes from it, so the slots stay the one
// source of the names. 反映 and 中断 are handed to apply and openEditor.
void BuhinTermForm::SSCommand2_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0:
    case 1:
        TermFlow_Name(st_, index == 1, TDBGrid2->currentRow(), askName);
        showSlots();
        break;
    case 2:
        Term_Add(st_.slots, st_.rows, TDBGrid2->currentRow());
        showSlots();
        break;
    case 3: {
        // The row is put back afterwards so the list stands where the user left it.
        const int keep = TDBGrid2->currentRow();
        Term_AddAll(st_.slots, st_.rows);
        showSlots();
        TDBGrid2->setCurrentCell(keep, 0);
        break;
    }
    case 4:
        // selectedSlot outlives the box's loss of focus, so the box last entered is still known
        // once the button has taken the focus.
        if (st_.selectedSlot < 0)
            return;
        Term_Delete(st_.slots, st_.selectedSlot);
        // Forgotten after the deletion, so a second press does nothing until a box is entered
        // again.
        st_.selectedSlot = -1;
        showSlots();
        break;
    case 5:
        Term_DeleteAll(st_.slots);
        showSlots();
        break;
    case 6:
        apply();
        break;
    case 7:
        openEditor(false);
        break;
    default:
        break;
    }
}

// TermFlow_Apply gets two callbacks: one for the percentage, one to show or hide the meter. Its
// outcome is applied only after it has returned.
void BuhinTermForm::apply()
{
    const TermOutcome o = TermFlow_Apply(
        st_,
        [this](int percent) {
            LvGauge1->setValue(percent);
            meterText->setText(QString::number(percent) + QStringLiteral("％終了"));
            // repaint draws the bar at once; an ordinary update would wait for the event loop,
            // which does not run while the flow holds this thread.
            LvGauge1->repaint();
        },
        [this](bool shown) {
            LvGauge1->setVisible(shown);
            meterText->setVisible(shown);
        });
    applyOutcome(o.outcome);
}

// One filter serves the interval fields, name boxes, condition titles and option buttons, told
// apart by event type and by the watched object. Only the handled Enter key is swallowed; the rest
// goes on to Screen.
bool BuhinTermForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Entering field 5 selects condition 5 / 2 = 2, which recolours the titles through
        // conditionChanged.
        for (int i = 0; i < 6; ++i)
            if (watched == ImNumber1[size_t(i)])
                LvChoice1->setValue(QString::number(i / 2));
        for (int i = 0; i < TermCustomRows; ++i)
            if (watched == imText2[size_t(i)]) {
                paintPanel(imText2[size_t(i)], QColor(192, 255, 255));
                st_.selectedSlot = i;
            }
    } else if (event->type() == QEvent::FocusOut) {
        for (ImText* t : imText2)
            if (watched == t)
                paintPanel(t, Qt::white);
    } else if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i)
            if (watched == SSPanel1[size_t(i)]) {
                LvChoice1->setValue(QString::number(i));
                LvChoice1->setFocus();
            }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on an option moves to that condition's months field: ハード, 2, goes to field 4.
        // Returning true keeps the key from the button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QAbstractButton*>(watched) &&
            watched->parent() == LvChoice1) {
            ImNumber1[size_t(2 * LvChoice1->Value().toInt())]->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

// Names waiting in the editor count as entries too, even if no other field was touched. Once the
// screen is closing, nothing counts any more.
bool BuhinTermForm::hasUnsavedEntries() const
{
    return !closed_ && (Screen::hasUnsavedEntries() || !TermSlots_AllEmpty(st_.slots));
}

// The flag is set first, so repeated calls queue only one closing. The zero timer lets the handler
// that asked for it return before Screen_Close runs.
void BuhinTermForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
