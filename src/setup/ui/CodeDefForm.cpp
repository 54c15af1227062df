/*
 * Shows the code tables of a CodeDefSnapshot in eight grids on three tabs and turns clicks,
 * choices and edits into calls of the CodeDef functions. Data runs in one direction: a handler
 * changes snap_, then refresh() resets the list's model and writes combo, current row and fuel
 * boxes back from the snapshot. The applying_ flag keeps those programmatic changes from being
 * taken for user input. Form_Load() must run first, since it sets the flag that lets the first
 * show event queue Form_Activate(), which reads the regulations and makes the first selections.
 */
#include "setup/ui/CodeDefForm.h"
#include "controls/form_helpers.h"

#include "base/files.h"
#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/button_focus.h"
#include "lmstool/ui/CodeEntryDialog.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"
#include "setup/ui/setup_widgets.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{
// The position in this array is the value stored in the cell, "0" to "2". The model's display text
// and the delegate's combo both rely on this order.
const char16_t* const kJiji[3] = {u"自家用", u"事業用", u"指定なし"};
}

// The rows of one list for its grid: the grid asks for cells by row number, the screen keeps the rows.
class CodeTableModel : public QAbstractTableModel
{
public:
    CodeTableModel(CodeDefForm* form, int list) : QAbstractTableModel(form), form_(form), list_(list) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The tables are flat, so a valid parent, which is a cell, has no rows or columns beneath
        // it.
        return parent.isValid() ? 0 : int(form_->snapshot().tables[size_t(list_)].size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(CodeDef_Columns(list_).size());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return CodeDef_Columns(list_).value(section);
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The rows are looked up in the snapshot on each call and not kept here, so a changed
        // table needs reset() before the grid can be relied on to match it.
        const QVector<QStringList>& rows = form_->snapshot().tables[size_t(list_)];
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        // value() gives an empty string when the row holds fewer cells than the list has columns,
        // so a short row shows blanks.
        const QString cell = rows[index.row()].value(index.column());
        // A check cell answers the check role alone and so shows a box without text. Exactly "1"
        // is ticked; an empty cell or another text is not.
        if (CodeDef_IsCheck(list_, index.column()))
            return role == Qt::CheckStateRole
                       ? QVariant(cell == QStringLiteral("1") ? Qt::Checked : Qt::Unchecked)
                       : QVariant();
        // Column 0 of list 3 stores a digit and shows a word: "1" is displayed as 事業用, while the
        // editor still receives "1". An empty cell stays blank, a number outside 0 to 2 is clamped
        // ("7" shows 指定なし), and text that is no number counts as 0.
        if (list_ == 3 && index.column() == 0) {
            if (role == Qt::EditRole)
                return cell;
            if (role == Qt::DisplayRole)
                return cell.isEmpty() ? QString() : QString::fromUtf16(kJiji[std::clamp(cell.toInt(), 0, 2)]);
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return cell;
        // The texts of list 5 turn grey while the snapshot has the opacity list switched off,
        // matching the disabled frame around them.
        if (role == Qt::ForegroundRole && list_ == 5 && !form_->snapshot().opacityEnabled)
            return QColor(0xC0, 0xC0, 0xC0);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Typing in place is possible in list 3 alone. The texts of the other lists change through
        // the buttons and the entry dialog, their check cells by a click.
        if (CodeDef_IsCheck(list_, index.column()))
            f |= Qt::ItemIsUserCheckable;
        else if (list_ == 3)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // cellToggled() writes the snapshot and then resets this same model, so the index passed
        // in must not be used after the call.
        if (role == Qt::CheckStateRole && CodeDef_IsCheck(list_, index.column())) {
            form_->cellToggled(list_, index.row(), index.column(), value.toInt() == Qt::Checked);
            return true;
        }
        if (role == Qt::EditRole && list_ == 3)
            return form_->cellEdited(list_, index.row(), index.column(), value.toString());
        return false;
    }
    // Nothing stands between the two calls because the snapshot has already changed by then. The
    // reset makes the view drop its current cell, which refresh() sets again from the snapshot's
    // row.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    CodeDefForm* form_;
    int list_;
};

namespace
{
// The 自/事 cell of list 3: a choice of 自家用, 事業用, 指定なし.
class JijiDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // Column 0 alone gets the combo; the other cells of list 3 keep the standard editor.
        if (index.column() != 0)
            return QStyledItemDelegate::createEditor(parent, {}, index);
        auto* c = new QComboBox(parent);
        for (const char16_t* t : kJiji)
            c->addItem(QString::fromUtf16(t));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            const QString v = index.data(Qt::EditRole).toString();
            // An empty cell opens with no entry chosen (-1) instead of the first word, so a cell
            // not yet decided does not look like 自家用.
            c->setCurrentIndex(v.isEmpty() ? -1 : v.toInt());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            // Closing the editor without a choice writes nothing, so an empty cell stays empty.
            // Otherwise the index itself is stored as text: the third entry becomes "2".
            if (c->currentIndex() >= 0)
                model->setData(index, QString::number(c->currentIndex()), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

QTableView* grid(QWidget* parent, int list)
{
    auto* g = new QTableView(parent);
    g->setObjectName(QStringLiteral("TDBGrid1_%1").arg(list));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->horizontalHeader()->setMinimumSectionSize(24);
    g->setMinimumHeight(160);
    return g;
}
} // namespace

CodeDefForm::CodeDefForm() : Screen(ScreenId::CodeDefForm)
{
    setWindowTitle(QStringLiteral("各種コードの関連付け"));
    build();
}

CodeDefForm::~CodeDefForm() = default;

// Builds the frame of one list: combo row, the three edit buttons and the grid, also entering them
// in the form's arrays. An empty label leaves out the combo; lists 4 and 5 use this because
// build() makes the one combo they share.
QGroupBox* CodeDefForm::listFrame(QWidget* parent, int list, const QString& caption, const QString& label)
{
    auto* f = new QGroupBox(caption, parent);
    auto* v = new QVBoxLayout(f);
    if (!label.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label, f));
        Combo1[size_t(list)] = codeCombo(f, QStringLiteral("Combo1"), list);
        Combo1[size_t(list)]->setColumnWidths({});
        Combo1[size_t(list)]->setToolTip(
            QStringLiteral("%1の選択を行ないます。　現在の表示内容に変更が合った場合は"
                           "｢登録｣ボタンをクリックした後に選択してください。")
                .arg(label.simplified().remove(u'　')));
        row->addWidget(Combo1[size_t(list)], 1);
        v->addLayout(row);
    }
    if (list <= 5) {
        auto* buttons = new QHBoxLayout;
        // The button number carries both list and action: list 2 gets 2 for 変更, 8 for 追加 and 14
        // for 削除. SSCommand2_Click() takes it apart again with the remainder by 6, so both places
        // must change together.
        const std::pair<int, const char16_t*> roles[3] = {
            {list, u"変更"}, {list + 6, u"追加"}, {list + 12, u"削除"}};
        const char16_t* tips[3] = {u"下記のリストの選択された行を変更します。", u"新しく行を追加します。",
                                   u"下記のリストの選択された行を削除します。"};
        for (int i = 0; i < 3; ++i) {
            const int index = roles[i].first;
            SSCommand2[size_t(index)] =
                commandButton(f, QStringLiteral("SSCommand2"), index, QString::fromUtf16(roles[i].second));
            SSCommand2[size_t(index)]->setToolTip(QString::fromUtf16(tips[i]));
            SSCommand2[size_t(index)]->setProperty("Tag", CodeDef_RegisterButton(list));
            buttons->addWidget(SSCommand2[size_t(index)]);
        }
        buttons->addStretch(1);
        v->addLayout(buttons);
    }
    TDBGrid1[size_t(list)] = grid(f, list);
    v->addWidget(TDBGrid1[size_t(list)], 1);
    return f;
}

void CodeDefForm::build()
{
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Makes one 登録 button and stores it in SSCommand2, where the loop near the end of build()
    // finds it and connects it. The numbers 20 to 24 belong to these buttons.
    const auto registerButton = [&](QWidget* parent, int index) {
        SSCommand2[size_t(index)] =
            commandButton(parent, QStringLiteral("SSCommand2"), index, QStringLiteral("登録"));
        SSCommand2[size_t(index)]->setToolTip(QStringLiteral("上記表示内容を登録します。"));
        SSCommand2[size_t(index)]->setIcon(
            QIcon(Picture_Path(settings::paths().BmpDir, QStringLiteral("登録.gif"))));
        return SSCommand2[size_t(index)];
    };

    auto* tab0 = new QWidget;
    auto* h0 = new QHBoxLayout(tab0);
    const std::tuple<int, const char16_t*, const char16_t*> first[3] = {
        {0, u"自家用/事業用 ⇔ かな・種別", u"自家用/事業用"},
        {1, u"用途 ⇔ 区分", u"用　途"},
        {2, u"種別 ⇔ 区分", u"種　別"}};
    for (const auto& [list, caption, label] : first) {
        frames[size_t(list)] = listFrame(tab0, list, QString::fromUtf16(caption), QString::fromUtf16(label));
        frames[size_t(list)]->layout()->addWidget(registerButton(frames[size_t(list)], 20 + list));
        h0->addWidget(frames[size_t(list)], list == 0 ? 3 : 1);
    }
    SSTab1->addTab(tab0, QStringLiteral("自/事・用途・種別"));

    auto* tab1 = new QWidget;
    auto* v1 = new QVBoxLayout(tab1);
    frames[3] = listFrame(tab1, 3, QStringLiteral("記録簿 ⇔ 自/事・かな・種別・用途"),
                          QStringLiteral("記録簿の種類"));
    frames[3]->layout()->addWidget(registerButton(frames[3], 23));
    TDBGrid1[3]->setItemDelegate(new JijiDelegate(TDBGrid1[3]));
    // Besides a double click, the edit key or simply typing opens the editor, so list 3 can be
    // filled from the keyboard.
    TDBGrid1[3]->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    v1->addWidget(frames[3]);
    SSTab1->addTab(tab1, QStringLiteral("記録簿"));

    auto* tab2 = new QWidget;
    auto* h2 = new QHBoxLayout(tab2);
    frames[4] = new QGroupBox(QStringLiteral("排気ガス規制/オパシメータ ⇔ 車両型式識別記号"), tab2);
    auto* rg = new QGridLayout(frames[4]);
    rg->addWidget(new QLabel(QStringLiteral("排気ガス規制名"), frames[4]), 0, 0);
    Combo1[4] = codeCombo(frames[4], QStringLiteral("Combo1"), 4);
    Combo1[4]->setColumnWidths({});
    Combo1[4]->setToolTip(
        QStringLiteral("排気ガス規制名の選択を行ないます。　現在の表示内容に変更が合った場合は"
                       "｢登録｣ボタンをクリックした後に選択してください。"));
    rg->addWidget(Combo1[4], 0, 1, 1, 2);
    // From here the frame numbers no longer equal the list numbers: frames[4] is the outer frame
    // of the tab, frames[5] holds list 4 and opacityFrame holds list 5.
    frames[5] = listFrame(frames[4], 4, QStringLiteral("排気ガス規制"), QString());
    opacityFrame = listFrame(frames[4], 5, QStringLiteral("オパシメータ"), QString());
    rg->addWidget(frames[5], 1, 0);
    rg->addWidget(opacityFrame, 1, 1);
    auto* fuel = new QGroupBox(QStringLiteral("燃料の種類"), frames[4]);
    auto* fl = new QGridLayout(fuel);
    const char16_t* fuels[6] = {u"ガソリン", u"軽油", u"ＬＰＧ", u"その他", u"CNG", u"メタノール"};
    for (int k = 0; k < 6; ++k) {
        SSCheck1[size_t(k)] = checkBox(fuel, QStringLiteral("SSCheck1"), k, QString::fromUtf16(fuels[k]));
        fl->addWidget(SSCheck1[size_t(k)], 0, k + 1);
        connect(SSCheck1[size_t(k)], &QCheckBox::clicked, this, [this, k] {
            if (!applying_)
                SSCheck1_Click(k);
        });
    }
    // The priority runs along the boxes: the first fuel a vehicle has decides. The row stands under the
    // two lists, so that the tab fits the window of a 1024x768 screen.
    fl->addWidget(new QLabel(QStringLiteral("優先順位  高"), fuel), 0, 0);
    fl->addWidget(new QLabel(QStringLiteral("低"), fuel), 0, 7);
    rg->addWidget(fuel, 2, 0, 1, 2);
    rg->addWidget(registerButton(frames[4], 24), 2, 2, Qt::AlignBottom);
    h2->addWidget(frames[4], 3);
    auto* now = new QGroupBox(QStringLiteral("現在設定されている排気ガス基準値"), tab2);
    auto* nv = new QVBoxLayout(now);
    // Grids 6 and 7 are made directly, not by listFrame(), so they have neither a combo nor edit
    // buttons.
    TDBGrid1[6] = grid(now, 6);
    nv->addWidget(TDBGrid1[6]);
    nv->addWidget(new QLabel(QStringLiteral("オパシメータ"), now));
    TDBGrid1[7] = grid(now, 7);
    nv->addWidget(TDBGrid1[7]);
    h2->addWidget(now, 2);
    SSTab1->addTab(tab2, QStringLiteral("排気ガス合否基準"));
    outer->addWidget(SSTab1, 1);

    auto* bottom = new QHBoxLayout;
    auto* caution = new QLabel(this);
    caution->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("注意.gif"))));
    bottom->addWidget(caution);
    auto* note = new QLabel(
        QStringLiteral("表示内容を変更した場合、必ず｢登録｣ボタンをクリックして下さい。｢登録｣ボタンを"
                       "クリックする前に項目選択を切り替えると変更した内容は失われます。"),
        this);
    note->setWordWrap(true);
    bottom->addWidget(note, 1);
    SSCommand1[0] = commandButton(this, QStringLiteral("SSCommand1"), 0, QStringLiteral("初期設定"));
    SSCommand1[0]->setToolTip(QStringLiteral("各関連付けデータをデフォルト値に戻します。"));
    SSCommand1[1] = commandButton(this, QStringLiteral("SSCommand1"), 1, QStringLiteral(" 終了"));
    SSCommand1[1]->setToolTip(QStringLiteral("各種コード関連付け処理を終了します。"));
    SSCommand1[1]->setIcon(QIcon(Picture_Path(settings::paths().BmpDir, QStringLiteral("終了.gif"))));
    bottom->addWidget(SSCommand1[0]);
    bottom->addWidget(SSCommand1[1]);
    Escape_Presses(this, SSCommand1[1]);
    outer->addLayout(bottom);

    auto* focus = new ButtonFocusColour(this);
    for (int i = 0; i < 2; ++i) {
        focus->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Numbers 18 and 19 are given to no button, so their entries stay null and have to be skipped.
    for (int i = 0; i < 25; ++i)
        if (SSCommand2[size_t(i)]) {
            focus->watch(SSCommand2[size_t(i)]);
            connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        }
    for (int list = 0; list < kCodeLists; ++list) {
        models_[size_t(list)] = new CodeTableModel(this, list);
        // The model must be set before the connection below, because setModel() gives the view a
        // new selection model and a connection to the earlier one would be lost.
        TDBGrid1[size_t(list)]->setModel(models_[size_t(list)]);
        connect(TDBGrid1[size_t(list)]->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, list](const QModelIndex& current) {
                    // While refresh() runs, the snapshot's row is what the grid is set from, so
                    // changes of the current cell are not written back then.
                    if (!applying_)
                        snap_.currentRow[size_t(list)] = current.isValid() ? current.row() : -1;
                });
    }
    for (int i = 0; i < 5; ++i) {
        Combo1[size_t(i)]->installEventFilter(this);
        // activated comes from the user's choice, not from setCurrentIndex(), and it comes even
        // when the same entry is chosen again.
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] {
            if (!applying_)
                Combo1_Click(i);
        });
    }
    // Connected after the tabs were added, since adding the first tab already makes it current and
    // would send this signal during building.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        if (!applying_)
            SSTab1_Click(-1);
    });
}

// Fills the combos of lists 0 to 3 alone. The regulation names of combo 4 come from
// CodeDef_ReadRegulations() and are entered in Form_Activate().
void CodeDefForm::Form_Load()
{
    for (int list = 0; list < 4; ++list) {
        Combo1[size_t(list)]->clear();
        Combo1[size_t(list)]->addEntries(CodeDef_Selections(list));
    }
    firstActivation_ = true;
}

void CodeDefForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    placeInArea(4);
    // The activation is queued so that it runs from the event loop once this show event is
    // finished.
    if (firstActivation_)
        QTimer::singleShot(0, this, &CodeDefForm::Form_Activate);
}

void CodeDefForm::Form_Activate()
{
    // The flag is tested again because two show events may each have queued a call before the
    // first one ran; the second then does nothing.
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    codeEntry = new CodeEntryDialog(this);
    if (QWidget* main = window()) {
        codeEntry->setParentWidth(main->width() * 15);
        codeEntry->setParentHeight(main->height() * 15);
    }
    // A true result ends the activation: the regulation combo and the grids are not filled, and as
    // the flag is already cleared, a later show does not repeat it unless Form_Load() has run
    // again.
    if (applyOutcome(CodeDef_ReadRegulations(snap_)))
        return;
    applying_ = true;
    Combo1[4]->clear();
    for (const RegulationEntry& r : snap_.regulations)
        Combo1[4]->addEntry(r.name);
    applying_ = false;
    CodeDef_CriteriaLists(snap_);
    // List 5 has no selection of its own; its content goes with the regulation chosen for list 4.
    for (int list = 0; list <= 4; ++list)
        CodeDef_Select(snap_, list, 0);
    refreshAll();
    SSTab1->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the first tab is already in
    // front, and the frames would keep their initial state.
    SSTab1_Click(-1);
    Combo1[0]->setFocus();
}

bool CodeDefForm::hasUnsavedEntries() const
{
    // Until the first activation has begun the user has had nothing to edit, so the screen reports
    // no unsaved entries.
    return !firstActivation_ && (CodeDef_Unsaved(snap_) || typingInField());
}

void CodeDefForm::refresh(int list)
{
    applying_ = true;
    models_[size_t(list)]->reset();
    QTableView* g = TDBGrid1[size_t(list)];
    g->resizeColumnsToContents();
    const int row = snap_.currentRow[size_t(list)];
    // After the reset the grid has no current cell and its column is -1, so the column becomes 0.
    // A row outside the table, such as -1 or one just deleted at the end, leaves the grid without
    // a current cell.
    if (row >= 0 && row < models_[size_t(list)]->rowCount())
        g->setCurrentIndex(models_[size_t(list)]->index(row, std::max(0, g->currentIndex().column())));
    // A selection of -1 leaves the combo as it stands. The lists above 4 have no combo, so the
    // list number is tested before the arrays are indexed.
    if (list <= 4 && snap_.selection[size_t(list)] >= 0)
        Combo1[size_t(list)]->setCurrentIndex(snap_.selection[size_t(list)]);
    if (list == 4 || list == 5) {
        for (int k = 0; k < 6; ++k)
            SSCheck1[size_t(k)]->setChecked(snap_.fuel[size_t(k)] == 1);
        opacityFrame->setEnabled(snap_.opacityEnabled);
    }
    applying_ = false;
}

void CodeDefForm::refreshAll()
{
    for (int list = 0; list < kCodeLists; ++list)
        refresh(list);
}

void CodeDefForm::focusGrid(int list)
{
    TDBGrid1[size_t(list)]->setFocus();
}

void CodeDefForm::Combo1_Click(int index)
{
    CodeDef_Select(snap_, index, Combo1[size_t(index)]->currentIndex());
    refresh(index);
    // The regulation combo governs both lists of its tab, so the opacity grid has to be shown
    // again too.
    if (index == 4)
        refresh(5);
}

// Without a dialog, which exists only from the first activation on, the answer is the same "@" as
// for a cancelled entry.
QString CodeDefForm::askEntry(int kind, const QString& text)
{
    if (!codeEntry)
        return QStringLiteral("@");
    codeEntry->setKind(kind);
    codeEntry->setText(text);
    codeEntry->Show(1);
    return codeEntry->result();
}

void CodeDefForm::SSCommand2_Click(int index)
{
    if (index >= 20 && index <= 24) {
        CodeDef_Register(snap_, index);
        return;
    }
    // The remainder gives the list and the range gives the action: 9 is list 3 in the range 6 to
    // 11, so a row is added to list 3. The registration numbers 20 to 24 do not follow this scheme
    // and are handled before.
    const int list = index % 6;
    if (index >= 6 && index <= 11) { // 追加
        // List 5 asks with the same dialog kind as list 4. The answer goes on as it is, "@"
        // included; this screen does not test for it.
        const QString text = askEntry(list == 5 ? 4 : list, QString());
        CodeDef_Add(snap_, list, text);
    } else if (index >= 12 && index <= 17) { // 削除
        CodeDef_Delete(snap_, list);
    } else if (index >= 0 && index <= 5) { // 変更
        const int row = snap_.currentRow[size_t(list)];
        const int column = std::max(0, TDBGrid1[size_t(list)]->currentIndex().column());
        // In list 3 the text stands in column 1, behind the 自/事 choice; in the other lists it is
        // column 0.
        const int textColumn = list == 3 ? 1 : 0;
        // Lists 0 and 3 accept 変更 only with the current cell on the text column. The others take
        // the whole row, so a click in a further column still changes its text.
        if (row < 0 || row >= snap_.tables[size_t(list)].size() ||
            ((list == 0 || list == 3) && column != textColumn))
            return;
        const QString text = askEntry(list, snap_.tables[size_t(list)][row].value(textColumn));
        CodeDef_Change(snap_, list, textColumn, text);
    }
    refresh(list);
    focusGrid(list);
}

void CodeDefForm::SSCheck1_Click(int index)
{
    snap_.fuel[size_t(index)] = SSCheck1[size_t(index)]->isChecked() ? 1 : 0;
    // The new state has to be in the snapshot before this call. The refresh afterwards sets all
    // six boxes from the snapshot, so the display follows whatever the call left there.
    CodeDef_FuelClick(snap_, index);
    refresh(4);
}

void CodeDefForm::SSCommand1_Click(int index)
{
    if (index == 1) {
        Screen_Close(this);
        return;
    }
    // A false result leaves the grids as they are.
    if (index == 0 && CodeDef_Defaults(snap_))
        refreshAll();
}

// The argument is ignored and the tab is read from the widget, so callers simply pass -1. Only the
// frames of the front tab are enabled; the opacity frame also needs the snapshot's permission.
void CodeDefForm::SSTab1_Click(int)
{
    const int tab = SSTab1->currentIndex();
    for (int i : {0, 1, 2})
        frames[size_t(i)]->setEnabled(tab == 0);
    frames[3]->setEnabled(tab == 1);
    frames[4]->setEnabled(tab == 2);
    frames[5]->setEnabled(tab == 2);
    opacityFrame->setEnabled(tab == 2 && snap_.opacityEnabled);
    // The focus goes to the first combo of the tab: tab 0 to combo 0, tab 1 to combo 3, tab 2 to
    // combo 4.
    const int combo = tab == 0 ? 0 : tab == 1 ? 3 : 4;
    Combo1[size_t(combo)]->setFocus();
}

void CodeDefForm::cellToggled(int list, int row, int column, bool on)
{
    CodeDef_Toggle(snap_, list, row, column, on);
    // The grid shows the table again; the current cell stays.
    const QModelIndex current = TDBGrid1[size_t(list)]->currentIndex();
    refresh(list);
    // refresh() puts the current cell in column 0, so the toggled column is set again here.
    // applying_ is off by now, so the snapshot's current row follows this cell.
    if (current.isValid())
        TDBGrid1[size_t(list)]->setCurrentIndex(
            models_[size_t(list)]->index(current.row(), current.column()));
}

bool CodeDefForm::cellEdited(int list, int row, int column, const QString& value)
{
    // No refresh here: the call arrives while the grid is still committing its cell editor, and a
    // model reset would come in the middle of that.
    return CodeDef_CellEdit(snap_, list, row, column, value);
}

bool CodeDefForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on either key block moves from a combo to the grid with the same number. The event
        // is consumed, so the combo does not act on it as well.
        for (int i = 0; i < 5; ++i)
            if (watched == Combo1[size_t(i)] && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                focusGrid(i);
                return true;
            }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::setup
