/*
 * Keeps one master table at a time on screen: a category list picks the table, a grid lists its
 * rows, and the boxes above show the current row. Form_Load reads the settings and queues
 * Form_Activate, which loads the categories and preselects one; that index change runs
 * CSComboBox1_Click, and the rows it gets reach the grid through showRows and the boxes through
 * RowColChange. The flow functions and the handlers share the state bs, which the boxes write into
 * as they change. Its busy flags keep the boxes still while the entry dialog runs.
 */
#include "masters/ui/BSMstForm.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/form_helpers.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/ui/row_grid.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace lm::masters
{

namespace
{
// Element i belongs to LvCheck1[i] and to flags[i] of a row, and the hidden grid columns 3 to 7
// follow the same order, so a caption moved here must move there too.
const char16_t* kFlagCaptions[5] = {u"車検証記載事項と同時に記録簿へ印字", u"乗用", u"貨物", u"事業用",
                                    u"トレーラー"};
} // namespace

BSMstForm::BSMstForm() : Screen(ScreenId::BSMstForm)
{
    setWindowTitle(QStringLiteral("作業マスター&部品マスター保守"));
    build();
    // The dialog is built at the first change, delete or add and reused after that. A caller that
    // replaces this function gets the same request and must return an answer runDialog can place
    // the grid by.
    runEntryDialog = [this](const MasterEntryDialog::Request& r) {
        if (!dialog_)
            dialog_ = new MasterEntryDialog(this);
        return dialog_->run(r);
    };
}

BSMstForm::~BSMstForm() = default;

void BSMstForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("部位"), this));
    CSComboBox1 = new CSComboBox(this);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    // Wide enough for the longest description, "記録簿目視連動作業 自家用貨物(2007・2018年様式)".
    CSComboBox1->setColumnWidths({0, 60});
    CSComboBox1->setMinimumWidth(320);
    top->addWidget(CSComboBox1);
    top->addStretch(1);
    box->addLayout(top);

    // The frames in use are elements 1 and 2; SSFrame1[0] stays null.
    SSFrame1[1] = new QGroupBox(QStringLiteral("【 マスター内容 】"), this);
    auto* g = new QGridLayout(SSFrame1[1]);
    for (int i = 0; i < 3; ++i)
        Label1[size_t(i)] = new QLabel(SSFrame1[1]);
    for (int i = 0; i < 2; ++i) {
        ImText1[size_t(i)] = new ImText(SSFrame1[1]);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
    }
    // The code is the key that changeMarkWork writes by, so it comes from the current row and is
    // not typed here.
    Ctl_SetReadOnly(ImText1[0], true);
    ImNumber1 = new ImNumber(SSFrame1[1]);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1->setRange(0, 9999999);
    ImNumber1->setInputDecimals(0);
    ImNumber1->setDisplayFormat(QStringLiteral("#,##0"));
    ImNumber1->setCaption(QStringLiteral(" 円"));
    g->addWidget(Label1[0], 0, 0);
    g->addWidget(ImText1[0], 0, 1);
    g->addWidget(Label1[1], 1, 0);
    g->addWidget(ImText1[1], 1, 1, 1, 3);
    g->addWidget(Label1[2], 2, 0);
    g->addWidget(ImNumber1, 2, 1);
    auto* checks = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        LvCheck1[size_t(i)] = new LvChoice(SSFrame1[1]);
        LvCheck1[size_t(i)]->setObjectName(QStringLiteral("LvCheck1_%1").arg(i));
        // The choice carries the value 1, which RowColChange sets for a raised flag and the follow
        // further down reads back as 1; any other value counts as 0.
        LvCheck1[size_t(i)]->setContents(QStringLiteral("1;") + QString::fromUtf16(kFlagCaptions[i]));
        LvCheck1[size_t(i)]->setVisible(false);
        checks->addWidget(LvCheck1[size_t(i)]);
    }
    checks->addStretch(1);
    g->addLayout(checks, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    const char16_t* captions[3] = {u"変更", u"削除", u"追加"};
    const char16_t* tips[3] = {u"表示中データの名称を変更します(コード変更不可)",
                               u"表示中データをマスターから削除します", u"新しいデータを追加します"};
    auto* focus = new ButtonFocusColour(this);
    // The button's position is its meaning: SSCommand1_Click maps 0, 1 and 2 to change, delete and
    // add through a table in this same order.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), SSFrame1[1]);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    buttons->addStretch(1);
    g->addLayout(buttons, 4, 0, 1, 4);
    box->addWidget(SSFrame1[1]);

    SSFrame1[2] = new QGroupBox(this);
    auto* lb = new QVBoxLayout(SSFrame1[2]);
    QStringList heads{QStringLiteral("コード"), QString(), QString()};
    for (const char16_t* f : {u"印字", u"乗用", u"貨物", u"事業用", u"ﾄﾚｰﾗｰ"})
        heads << QString::fromUtf16(f);
    TDBGrid1 = RowGrid_Make(heads, SSFrame1[2], QStringLiteral("TDBGrid1"));
    // The five flags are still written to these columns by showRows; the clerk sees the current
    // row's flags in the choices instead.
    for (int c = 3; c < 8; ++c)
        TDBGrid1->setColumnHidden(c, true);
    TDBGrid1->setColumnWidth(0, 140);
    TDBGrid1->setColumnWidth(1, 360);
    lb->addWidget(TDBGrid1);
    SSPanel1 = new QLabel(SSFrame1[2]);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    lb->addWidget(SSPanel1);
    box->addWidget(SSFrame1[2], 1);

    auto* foot = new QHBoxLayout;
    SSPanel2 = new QLabel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    foot->addWidget(SSPanel2, 1);
    const char16_t* endCaptions[3] = {u" 終了", u"取込", u"引渡"};
    const char16_t* endTips[3] = {u"マスター保守を終了します", u"他社システムが出力したデータを取り込みます",
                                  u"他社システムへデータを引き渡します"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(endCaptions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setToolTip(QString::fromUtf16(endTips[i]));
        // The hand-over to and from other systems has no action: its two buttons stay hidden.
        b->setVisible(i == 0);
        SSCommand2[size_t(i)] = b;
        focus->watch(b);
        foot->addWidget(b);
    }
    box->addLayout(foot);
    // 終了 drops a typed name or fee only when the clerk says so.
    connect(SSCommand2[0], &QPushButton::clicked, this, [this] {
        if (mayDropEntries())
            applyOutcome(ScreenOutcome<>::close());
    });
    // This signal also fires when code moves the index. Form_Activate and runDialog rely on that
    // to load rows, while showCategories blocks it.
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    // The signal fires for a move between columns too. Without the row test, a step sideways would
    // refill the boxes from the list and lose a typed name or fee.
    connect(TDBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            RowColChange();
    });
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { HeadClick(c); });
    // The boxes hand what they show into the state as it changes: the commands and rules read the state.
    Value_Follow(this, ImText1[0], bs.boxes.code);
    Value_Follow(this, ImText1[1], bs.boxes.name);
    // An emptied fee box has a null value and is kept as 0.
    Value_Follow(this, ImNumber1, bs.boxes.price,
                 [](const ImNumber& n) { return qint64(n.Value().isNull() ? 0 : n.Value().toDouble()); });
    for (size_t i = 0; i < LvCheck1.size(); ++i)
        Value_Follow(this, LvCheck1[i], bs.boxes.flags[i],
                     [](const LvChoice& c) { return c.Value() == QStringLiteral("1") ? 1 : 0; });
    // boxChanged compares bs.boxes and not the widgets, so these connections come after the
    // follows above: Qt runs the slots of one signal in the order they were connected.
    connect(ImText1[1], &ImText::Change, this, [this] { boxChanged(); });
    connect(ImNumber1, &ImNumber::Change, this, [this] { boxChanged(); });
    setMinimumSize(760, 620);
}

// Worked out anew at each call from bs.set, so it has a meaning only after Form_Load has filled
// that.
QString BSMstForm::masterPath() const
{
    return cfgpath::join(settings::paths().DataBaseDir, BsMst_MasterFile(bs.set));
}

void BSMstForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto icon = [&](QPushButton* b, const char16_t* file) {
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file)))));
    };
    icon(SSCommand1[0], u"登録.gif");
    icon(SSCommand1[2], u"登録.gif");
    icon(SSCommand1[1], u"削除.gif");
    icon(SSCommand2[0], u"終了.gif");
    // An open mode outside 0 to 3 is pulled to the nearest end, so 7 opens as 3 and -1 as 0. The
    // mode and the sort field are both derived from bs.set and must follow this line.
    bs.set = BsSettings::current(std::clamp(bs.openMode, 0, 3));
    bs.mode = BsMst_Mode(bs.set.formMode);
    bs.SortField = BsMst_SortField(bs.set);
    SSFrame1[2]->setTitle(BsMst_ListCaption(bs.SortField));
    bs.FirstActivate = true;
    show();
    // Activation waits for the event loop, so it runs after this method has returned and the
    // window has been shown.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// The first activation sets up labels, columns and categories; a later one just places the window.
// FirstActivate is lowered near the end, after the categories have been read.
void BSMstForm::Form_Activate()
{
    placeInArea(4);
    if (!bs.FirstActivate || closed_)
        return;
    runState().WorkAbort = false;
    bs.AddBusy = bs.ChangeBusy = bs.DeleteBusy = false;
    setWindowTitle(bs.mode.caption);
    Label1[0]->setText(bs.mode.codeLabel);
    Label1[1]->setText(bs.mode.nameLabel);
    Label1[2]->setText(bs.mode.priceLabel);
    ImText1[0]->setMaxLength(bs.mode.parts ? bs.set.partsCodeDigits : bs.set.workCodeDigits);
    // The name prints (a work line's at the request lines, a part's at the parts lines): the box takes what
    // those items hold.
    BoxEntry_Take(ImText1[1], bs.mode.parts ? print::Box::PartName : print::Box::WorkName);
    // An empty price label is the sign of a mode without prices. Label, box and grid column 2 then
    // disappear together and the name column grows from 360 to 460. changeMarkWork uses the same
    // test.
    const bool priced = !bs.mode.priceLabel.isEmpty();
    Label1[2]->setVisible(priced);
    ImNumber1->setVisible(priced);
    TDBGrid1->horizontalHeaderItem(1)->setText(bs.mode.gridNameCaption);
    TDBGrid1->setHorizontalHeaderItem(
        2, new QTableWidgetItem(bs.mode.parts ? QStringLiteral("単価") : QStringLiteral("工賃")));
    TDBGrid1->setColumnHidden(2, !priced);
    TDBGrid1->setColumnWidth(1, priced ? 360 : 460);
    SSPanel2->setText(QStringLiteral("       一覧タイトルのクリックで表示順序を変更できます "));
    const std::optional<QStringList> categories = BsMstFlow_Categories(bs, masterPath());
    // A master that cannot be read was told: the screen ends.
    if (applyOutcome(ScreenOutcome<>::closeWhen(!categories)))
        return;
    bs.categories = *categories;
    // The list is first shown with nothing chosen. Qt reports a change only when the index really
    // moves, so the preselection below must start from -1 to bring CSComboBox1_Click, and with it
    // the rows, into play.
    bs.listIndex = -1;
    showCategories();
    bs.ShownListIndex = -1;
    CSComboBox1->setCurrentIndex(BsMst_Preselect(bs.set, bs.categories));
    bs.FirstActivate = false;
    // With no categories the index stays at -1 and no signal comes, so the boxes are emptied by a
    // direct call.
    if (bs.categories.isEmpty())
        RowColChange();
}

void BSMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The pointer is cleared along with the deferred deletion, so the default runEntryDialog would
    // build a new dialog instead of using the old one.
    if (dialog_)
        dialog_->deleteLater();
    dialog_ = nullptr;
}

// Brings the combo into step with bs without raising its change signal. CSComboBox1_Click calls
// this itself and would otherwise be entered again. The entries are rebuilt only when they differ
// from the state's.
void BSMstForm::showCategories()
{
    QSignalBlocker block(CSComboBox1);
    QStringList listed;
    for (int i = 0; i < CSComboBox1->count(); ++i)
        listed << CSComboBox1->entry(i);
    if (listed != bs.categories) {
        CSComboBox1->clear();
        CSComboBox1->addEntries(bs.categories);
    }
    CSComboBox1->setCurrentIndex(bs.listIndex);
}

void BSMstForm::showRows()
{
    for (LvChoice* c : LvCheck1)
        c->setVisible(bs.flagsShown);
    {
        // Filling and choosing the first row would each report a cell change. The signals are held
        // back, and the single RowColChange at the end fills the boxes once, or empties them when
        // there are no rows.
        QSignalBlocker block(TDBGrid1);
        TDBGrid1->clearContents();
        TDBGrid1->setRowCount(int(bs.rows.size()));
        for (int i = 0; i < bs.rows.size(); ++i) {
            const MasterRow& r = bs.rows[i];
            // The cells follow the heading order of build: code, name, price, then the five flags.
            // A price of 12345 is shown as 12,345, while bs.rows keeps the number.
            QStringList cells{r.code, r.name, vb::Format(double(r.price), QStringLiteral("#,##0"))};
            for (int f : r.flags)
                cells << QString::number(f);
            for (int c = 0; c < cells.size(); ++c)
                TDBGrid1->setItem(i, c, new QTableWidgetItem(cells[c]));
        }
        if (!bs.rows.isEmpty())
            TDBGrid1->setCurrentCell(0, 0);
    }
    SSPanel1->setText(BsMst_CountText(bs.count));
    RowColChange();
}

void BSMstForm::CSComboBox1_Click()
{
    const int index = CSComboBox1->currentIndex();
    // Stored before the early return, so that the state also follows a list with nothing chosen.
    // An entry already shown is not read again; runDialog sets ShownListIndex to -1 to force a
    // reading.
    bs.listIndex = index;
    if (index < 0 || index == bs.ShownListIndex || closed_)
        return;
    bs.AddBusy = bs.ChangeBusy = bs.DeleteBusy = false;
    bs.CurTable = CSComboBox1->column(index, 0);
    const BsButtons b = BsMst_CategoryButtons(bs.set.formMode, bs.CurTable);
    if (bs.mode.parts) {
        SSCommand1[1]->setEnabled(b.remove);
    } else {
        SSCommand1[0]->setEnabled(b.change);
        SSCommand1[1]->setEnabled(b.remove);
        SSCommand1[2]->setEnabled(b.add);
        // Boxes this category does not take edits for look so.
        Ctl_SetReadOnly(ImText1[1], !b.boxesEditable);
        Ctl_SetReadOnly(ImNumber1, !b.boxesEditable);
    }
    const ScreenOutcome<BsControl> out = BsMstFlow_Switch(bs, masterPath(), BsMst_WaitFree);
    // The flow may leave another list or index in bs, so the combo is matched to it before the
    // outcome is applied.
    showCategories();
    applyOutcome(out);
}

// Copies the current row into the boxes. No row, an index beyond bs.rows or a null code empties
// them. While a busy flag is up nothing happens, so the boxes keep their row when runDialog clears
// the grid.
void BSMstForm::RowColChange()
{
    if (bs.AddBusy || bs.ChangeBusy || bs.DeleteBusy)
        return;
    const int row = TDBGrid1->currentRow();
    const bool none = row < 0 || row >= bs.rows.size() || bs.rows[row].code.isNull();
    const MasterRow r = none ? MasterRow{} : bs.rows[row];
    ImText1[0]->setText(none ? QString() : r.code);
    ImText1[1]->setText(none ? QString() : r.name.trimmed());
    ImNumber1->setValue(none ? 0 : qlonglong(r.price));
    if (none || bs.mode.parts)
        return;
    // Filling the boxes above has already run boxChanged against the former row's kept values, so
    // the buttons are switched off afterwards. The new baseline is taken from the boxes, not from
    // the row, because the name was trimmed on its way in and would otherwise differ without any
    // typing.
    if (markTable()) {
        for (QPushButton* b : SSCommand1)
            b->setEnabled(false);
        bs.keptName = bs.boxes.name;
        bs.keptPrice = double(bs.boxes.price);
        return;
    }
    for (QPushButton* b : SSCommand1)
        b->setEnabled(true);
    if (bs.flagsShown)
        for (int i = 0; i < 5; ++i)
            LvCheck1[size_t(i)]->setValue(r.flags[size_t(i)] != 0 ? QStringLiteral("1")
                                                                  : QStringLiteral("0"));
}

// On a mark work table RowColChange leaves the change button off; typing reaches this method,
// which decides from the kept and present values whether to turn it on.
void BSMstForm::boxChanged()
{
    if (bs.mode.parts || !markTable() || bs.AddBusy || bs.ChangeBusy || bs.DeleteBusy)
        return;
    SSCommand1[0]->setEnabled(
        BsMst_MarkChangeEnabled(bs.boxes.name, double(bs.boxes.price), bs.keptName, bs.keptPrice));
}

// Compares the boxes with the values kept by RowColChange: with a kept fee of 5000, typing 5500
// counts as unsaved and typing 5000 again does not. An empty code means that no row is shown.
bool BSMstForm::hasUnsavedEntries() const
{
    if (closed_ || bs.mode.parts || !markTable() || bs.boxes.code.isEmpty())
        return false;
    return bs.boxes.name != bs.keptName || double(bs.boxes.price) != bs.keptPrice;
}

void BSMstForm::HeadClick(int column)
{
    const std::optional<BsSort> sort = BsMst_HeaderClick(bs.set.formMode, column);
    if (!sort || bs.listIndex < 0 || bs.listIndex >= bs.categories.size())
        return;
    // The field is set before the reading because the flow takes the order from bs. The table name
    // is the part of the entry before the first semicolon. The list title changes only if the
    // outcome did not end the handler.
    bs.SortField = sort->field;
    bs.CurTable = bs.categories[bs.listIndex].section(u';', 0, 0);
    if (applyOutcome(BsMstFlow_Read(bs, masterPath())))
        return;
    SSFrame1[2]->setTitle(BsMst_ListCaption(sort->word));
}

// The grid takes the focus in any case. A code that is missing, or not found among the rows,
// leaves the current row as it is.
void BSMstForm::selectCode(const std::optional<QString>& code)
{
    TDBGrid1->setFocus();
    if (!code)
        return;
    for (int i = 0; i < bs.rows.size(); ++i)
        if (bs.rows[i].code == *code) {
            TDBGrid1->setCurrentCell(i, 0);
            return;
        }
}

void BSMstForm::SSCommand1_Click(int index)
{
    if (closed_ || bs.CurTable.isEmpty())
        return;
    // A mark work table is changed straight from the boxes; its delete and add, and all three
    // operations elsewhere, go through the dialog.
    if (index == 0 && !bs.mode.parts && markTable()) {
        changeMarkWork();
        return;
    }
    const int ops[3] = {MasterEntryDialog::Change, MasterEntryDialog::Delete, MasterEntryDialog::Add};
    if (index >= 0 && index < 3)
        runDialog(ops[index]);
}

// Runs one operation in the dialog and reloads the category afterwards. The busy flag goes up
// first, since emptying the grid would otherwise empty the boxes through RowColChange. The row is
// copied by value before bs.rows is cleared, as the listed pointer would not outlast that.
void BSMstForm::runDialog(int operation)
{
    (operation == MasterEntryDialog::Add      ? bs.AddBusy
     : operation == MasterEntryDialog::Change ? bs.ChangeBusy
                                              : bs.DeleteBusy) = true;
    MasterRow current = bs.boxes;
    // The dialog changes the row as the list read it from the table.
    if (const MasterRow* listed = BsMst_ListedRow(bs, current.code))
        current = *listed;
    const int kept = CSComboBox1->currentIndex();
    {
        // The screen lets go of the category while the dialog writes the master.
        QSignalBlocker block(CSComboBox1);
        CSComboBox1->setCurrentIndex(-1);
        bs.listIndex = -1;
        TDBGrid1->setRowCount(0);
        bs.rows.clear();
    }
    const MasterEntryDialog::Request request =
        BsMst_EntryRequest(bs.set, bs.CurTable, operation, current, bs.flagsShown);
    const MasterEntryDialog::Answer answer = runEntryDialog(request);
    const std::optional<QString> position = BsMst_Position(operation, answer, current.code);
    bs.AddBusy = bs.ChangeBusy = bs.DeleteBusy = false;
    // Without this reset CSComboBox1_Click would take the category as already shown and skip the
    // reading. The combo stands at -1 by now, so going back to the kept index raises the signal
    // and the rows are loaded before the next line runs.
    bs.ShownListIndex = -1;
    CSComboBox1->setCurrentIndex(kept);
    if (closed_)
        return;
    // If the flow ended on a different category, the code does not belong to the rows shown and is
    // not looked up.
    if (bs.ShownListIndex == kept)
        selectCode(position);
}

void BSMstForm::changeMarkWork()
{
    // A mode without a price box writes no price.
    const qint64 price = bs.mode.priceLabel.isEmpty() ? 0 : bs.boxes.price;
    applyOutcome(BsMstFlow_ChangeMarkWork(bs, masterPath(), bs.boxes.code, BsMst_NameToWrite(bs), price));
}

void BSMstForm::reloadShown()
{
    // The code is taken out of the state, so a later reload does not jump to it again. showRows
    // stands on the first row; moving on from there raises the cell signal, which refills the
    // boxes.
    const std::optional<QString> code = std::exchange(bs.standOn, std::nullopt);
    showRows();
    if (code)
        for (int i = 0; i < bs.rows.size(); ++i)
            if (bs.rows[i].code == *code) {
                TDBGrid1->setCurrentCell(i, 0);
                return;
            }
}

void BSMstForm::closeByOutcome()
{
    closeScreen();
}

// closed_ is set at once, so a second call does nothing and the handlers that test it return
// early, while the closing itself waits until the running handler has gone back to the event loop.
void BSMstForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
