/*
 * Runs a three-tab editor in which each tab's list of parts feeds ten numbered inputs. Form_Load
 * shows the window and leaves reading to Form_Activate, which fills data_, the name panels and the
 * lists, then opens the tab asked for. Choosing a row brings its values from data_ into the inputs
 * through RowChange; 変更 hands the inputs to the change flow and redraws the list, and 登録 registers
 * data_ with the labour rate. The tabs share one set of widget arrays, so the index arithmetic in
 * buildTab, inputIndex and the click handlers must agree.
 */
#include "service/masters/ui/SKRMst2Form.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

const char16_t* kTabs[3] = {u"交換時期", u"部品代金", u"作業時間"};
// The band over each list's ten value columns: what the columns are numbered by.
const char16_t* kHeaderBands[3] = {u"運 転 条 件", u"車　　格", u"難 易 度"};
const char16_t* kKinds[3] = {u"運転条件", u"車格", u"難易度"};
const char16_t* kNumbers[10] = {u"①", u"②", u"③", u"④", u"⑤", u"⑥", u"⑦", u"⑧", u"⑨", u"⑩"};
// Formats of the list cells, not of the inputs: 12000 reads 12000 on tab 0 and 12,000 on tab 1.
const char16_t* kFormats[3] = {u"######", u"###,###", u"####"};

// The input of number k (1 to 10) of a tab; tab 0 has two (months, km).
int inputIndex(int tab, int k, int which)
{
    // Tab 0 takes 0 to 19 in pairs, tab 1 takes 20 to 29 and tab 2 takes 30 to 39. Number 3 gives
    // 4 (months) and 5 (km) on tab 0, 22 on tab 1 and 32 on tab 2; which has no effect outside tab
    // 0.
    return tab == 0 ? 2 * (k - 1) + which : 10 * (tab + 1) + k - 1;
}

} // namespace

SKRMst2Form::SKRMst2Form() : Screen(ScreenId::SKRMst2Form)
{
    setWindowTitle(QStringLiteral("サクレム部品別各種情報保守"));
    build();
}

// Stores the page's widgets in the shared arrays under indexes derived from tab. Tab 0 alone makes
// SSFrame2 and ImNumber3, tab 2 alone imNumber2, so these stay null until their page is built.
QWidget* SKRMst2Form::buildTab(int tab)
{
    auto* page = new QWidget(SSTab1);
    auto* box = new QHBoxLayout(page);
    auto* entry = new QGroupBox(QString::fromUtf16(kTabs[tab]) + QStringLiteral("の登録"), page);
    auto* g = new QGridLayout(entry);
    g->addWidget(new QLabel(QStringLiteral("部品名"), entry), 0, 0);
    SSPanel1[size_t(tab)] = new QLabel(entry);
    SSPanel1[size_t(tab)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(tab));
    SSPanel1[size_t(tab)]->setFrameShape(QFrame::Panel);
    SSPanel1[size_t(tab)]->setFrameShadow(QFrame::Sunken);
    g->addWidget(SSPanel1[size_t(tab)], 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("番号"), entry), 1, 0);
    g->addWidget(new QLabel(QString::fromUtf16(kKinds[tab]), entry), 1, 1);
    const QString heads[3][2] = {{QStringLiteral("期間(月数)"), QStringLiteral("距離 (km)")},
                                 {QStringLiteral("部品代金 (円)"), QString()},
                                 {QStringLiteral("作業時間(分)"), QString()}};
    g->addWidget(new QLabel(heads[tab][0], entry), 1, 2);
    if (tab == 0)
        g->addWidget(new QLabel(heads[tab][1], entry), 1, 3);
    // Upper limits by tab and input. The zeros are not read, as the loop below makes a single
    // input per number on tabs 1 and 2.
    const double upper[3][2] = {{999, 999999}, {999999, 0}, {9999, 0}};
    for (int k = 1; k <= 10; ++k) {
        g->addWidget(new QLabel(QString::fromUtf16(kNumbers[k - 1]), entry), 1 + k, 0);
        auto* name = new QLabel(entry);
        name->setObjectName(QStringLiteral("SSPanel2_%1").arg(10 * tab + k - 1));
        name->setFrameShape(QFrame::Panel);
        name->setMinimumWidth(120);
        SSPanel2[size_t(10 * tab + k - 1)] = name;
        g->addWidget(name, 1 + k, 1);
        for (int which = 0; which < (tab == 0 ? 2 : 1); ++which) {
            auto* n = new ImNumber(entry);
            const int idx = inputIndex(tab, k, which);
            n->setObjectName(QStringLiteral("ImNumber1_%1").arg(idx));
            n->setRange(0, upper[tab][which]);
            n->setInputDecimals(0);
            n->setDisplayFormat(tab == 1 ? QStringLiteral("###,##0") : QStringLiteral("#####0"));
            ImNumber1[size_t(idx)] = n;
            g->addWidget(n, 1 + k, 2 + which);
        }
    }
    auto* buttons = new QHBoxLayout;
    const char16_t* clearTips[3] = {u"【交換時期の登録】の設定データの表示をクリアします。",
                                    u"【部品代金の登録】の設定データの表示をクリアします。",
                                    u"【作業時間の登録】の設定データの表示をクリアします。"};
    for (int j = 0; j < 2; ++j) {
        // Even indexes are 変更 and odd ones 消去, so tab 1 owns 2 and 3; SSCommand1_Click splits the
        // index the same way.
        const int i = 2 * tab + j;
        auto* b = new QPushButton(j == 0 ? QStringLiteral("変更") : QStringLiteral(" 消去"), entry);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(j == 0 ? QStringLiteral("表示されている部品の設定データを変更します。")
                             : QString::fromUtf16(clearTips[tab]));
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Rows 0 and 1 hold the part name and headings and rows 2 to 11 the ten numbers, so 12 is the
    // first free row.
    g->addLayout(buttons, 12, 0, 1, 4);
    if (tab == 0) {
        SSFrame2 = new QGroupBox(entry);
        auto* t = new QGridLayout(SSFrame2);
        t->addWidget(new QLabel(QStringLiteral("新品"), SSFrame2), 0, 0);
        t->addWidget(new QLabel(QStringLiteral("使用限界"), SSFrame2), 0, 1);
        for (int i = 0; i < 2; ++i) {
            ImNumber3[size_t(i)] = new ImNumber(SSFrame2);
            ImNumber3[size_t(i)]->setObjectName(QStringLiteral("ImNumber3_%1").arg(i));
            ImNumber3[size_t(i)]->setRange(0, 99.9);
            ImNumber3[size_t(i)]->setInputDecimals(1);
            ImNumber3[size_t(i)]->setDisplayFormat(QStringLiteral("#0.0 mm"));
            t->addWidget(ImNumber3[size_t(i)], 1, i);
            connect(ImNumber3[size_t(i)], &ImNumber::Change, this, [this, i] { ImNumber3_Change(i); });
        }
        g->addWidget(SSFrame2, 13, 0, 1, 4);
        SSFrame2->hide();
    }
    if (tab == 2) {
        g->addWidget(new QLabel(QStringLiteral("時間あたりの工賃単価"), entry), 13, 0, 1, 2);
        imNumber2 = new ImNumber(entry);
        imNumber2->setObjectName(QStringLiteral("imNumber2"));
        imNumber2->setRange(0, 99999);
        imNumber2->setInputDecimals(0);
        imNumber2->setDisplayFormat(QStringLiteral("##,##0 円"));
        g->addWidget(imNumber2, 13, 2, 1, 2);
    }
    box->addWidget(entry);
    auto* listFrame = new QGroupBox(QString::fromUtf16(kTabs[tab]) + QStringLiteral("一覧表"), page);
    auto* lb = new QVBoxLayout(listFrame);
    // The header band stands over the value columns, right of the name columns.
    auto* bandRow = new QHBoxLayout;
    SSPanel3[size_t(tab)] = new QLabel(QString::fromUtf16(kHeaderBands[tab]), listFrame);
    SSPanel3[size_t(tab)]->setObjectName(QStringLiteral("SSPanel3_%1").arg(tab));
    SSPanel3[size_t(tab)]->setFrameShape(QFrame::Panel);
    SSPanel3[size_t(tab)]->setFrameShadow(QFrame::Raised);
    SSPanel3[size_t(tab)]->setAlignment(Qt::AlignCenter);
    bandRow->addSpacing(tab == 0 ? 260 : 200);
    bandRow->addWidget(SSPanel3[size_t(tab)], 1);
    lb->addLayout(bandRow);
    // Two name columns and ten value columns: number k stands in column k + 1, so ⑩ is column 11.
    auto* list = new QTableWidget(0, 12, listFrame);
    list->setObjectName(QStringLiteral("TDBGrid1_%1").arg(tab));
    QStringList heads12{tab == 0 ? QStringLiteral("      部品名") : QStringLiteral("部品名"), QString()};
    for (int k = 1; k <= 10; ++k)
        heads12 << QString::fromUtf16(kNumbers[k - 1]);
    list->setHorizontalHeaderLabels(heads12);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->setColumnWidth(0, 200);
    list->setColumnHidden(1, tab != 0);
    for (int c = 2; c < 12; ++c)
        list->setColumnWidth(c, 60);
    TDBGrid1[size_t(tab)] = list;
    lb->addWidget(list);
    box->addWidget(listFrame, 1);
    // While fillList runs, changes of the current cell are ignored; otherwise a mere redraw would
    // load the inputs again.
    connect(list, &QTableWidget::currentCellChanged, this, [this, tab] {
        if (!filling_)
            RowChange(tab);
    });
    return page;
}

void SKRMst2Form::build()
{
    auto* box = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int t = 0; t < 3; ++t)
        SSTab1->addTab(buildTab(t), QString::fromUtf16(kTabs[t]));
    box->addWidget(SSTab1, 1);
    auto* foot = new QHBoxLayout;
    auto* note = new QLabel(
        QStringLiteral(
            "データを変更した場合、必ず｢変更｣ボタンをクリックして下さい。｢変更｣ボタンをクリックする前に"
            "部品を変えたり各種項目の選択を切り替えると変更した内容は失われます。"),
        this);
    note->setWordWrap(true);
    foot->addWidget(note, 1);
    const char16_t* captions[2] = {u" 登録", u" 中断"};
    const char16_t* tips[2] = {u"サクレム部品別各種情報データを登録します。",
                               u"サクレム部品別各種情報保守を中断します。"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand2[size_t(i)] = b;
        foot->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    box->addLayout(foot);
    // Connected after the pages are added, because adding the first page makes it current and
    // would call SSTab1_Click before anything is loaded.
    connect(SSTab1, &QTabWidget::currentChanged, this, &SKRMst2Form::SSTab1_Click);
    setMinimumSize(1000, 620);
}

void SKRMst2Form::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    for (int t = 0; t < 3; ++t)
        SSCommand1[size_t(2 * t + 1)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("消去.gif")))));
    SSCommand2[0]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("登録.gif")))));
    SSCommand2[1]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("中断.gif")))));
    loadPending_ = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void SKRMst2Form::Form_Unload(int& cancel)
{
    (void)cancel;
}

// Once closeScreen has set closed_, the deferred close no longer finds unsaved changes.
bool SKRMst2Form::hasUnsavedEntries() const
{
    return data_.changed && !closed_;
}

// Can run many times: placing the window and dropping wait cursors happen on each run, the load
// only until it has succeeded once. A failed load leaves loadPending_ set, so the next activation
// tries again unless the screen is closing.
void SKRMst2Form::Form_Activate()
{
    if (firstFit_) {
        firstFit_ = false;
        fitWindow();
    }
    placeInArea(4);
    // Override cursors stack in Qt, so a single restore could still leave a wait cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!loadPending_ || closed_)
        return;
    const Mst2LoadFinish r = Mst2_Load(data_);
    if (applyOutcome(r.outcome) || !r.loaded)
        return;
    for (int i = 0; i < 30; ++i)
        SSPanel2[size_t(i)]->setText(data_.panels[size_t(i)]);
    for (int t = 0; t < 3; ++t)
        fillList(t);
    imNumber2->setValue(data_.labourRate);
    loadPending_ = false;
    // A handed-over mode outside the tabs goes to the nearest one: 5 opens tab 2, -1 opens tab 0.
    const int mode = std::clamp(int(open_.mode), 0, 2);
    // setCurrentIndex emits currentChanged only when the index differs, so for the tab already in
    // front the handler is called directly; otherwise its inputs would not be filled.
    if (SSTab1->currentIndex() == mode)
        SSTab1_Click(mode);
    else
        SSTab1->setCurrentIndex(mode);
    TDBGrid1[size_t(mode)]->setFocus();
}

// Puts the earlier current row back if it still exists. filling_ stays on over that step too, so
// the inputs are left alone and a caller that wants them renewed must do it itself.
void SKRMst2Form::fillList(int tab)
{
    filling_ = true;
    QTableWidget* list = TDBGrid1[size_t(tab)];
    const QVector<MstCells>& rows = data_.rows(tab);
    const int current = list->currentRow();
    list->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 12; ++c) {
            const QVariant& v = rows[r][size_t(c)];
            // An invalid variant gives an empty cell instead of being converted to 0.
            const QString text = c < 2 ? v.toString()
                                 : v.isValid()
                                     ? vb::Format(double(v.toLongLong()), QString::fromUtf16(kFormats[tab]))
                                     : QString();
            list->setItem(r, c, new QTableWidgetItem(text));
        }
    if (current >= 0 && current < rows.size())
        list->setCurrentCell(current, 0);
    filling_ = false;
}

// Chooses the topmost visible row of the tab, not the row chosen there before, and loads its
// inputs anew; values typed without 変更 are lost.
void SKRMst2Form::SSTab1_Click(int tab)
{
    if (tab < 0 || tab > 2)
        return;
    // rowAt gives -1 for an empty list. Row 0 does not exist there either, so the current row
    // stays -1 and RowChange only empties the part name.
    TDBGrid1[size_t(tab)]->setCurrentCell(std::max(0, TDBGrid1[size_t(tab)]->rowAt(0)), 0);
    // Needed although setCurrentCell may have triggered it: no signal comes when that cell was
    // already current.
    RowChange(tab);
    TDBGrid1[size_t(tab)]->setFocus();
}

// Tab 0 lays its values out in pairs, the others in the first ten places. Number 4 on tab 0 takes
// values 6 and 7 into inputs 6 and 7; on tab 2 it takes value 3 into input 33.
void SKRMst2Form::showInputs(int tab, const std::array<double, 20>& values)
{
    for (int k = 1; k <= 10; ++k)
        for (int which = 0; which < (tab == 0 ? 2 : 1); ++which)
            ImNumber1[size_t(inputIndex(tab, k, which))]->setValue(
                values[size_t(tab == 0 ? 2 * (k - 1) + which : k - 1)]);
}

// The inverse of showInputs, with the same layout. On tabs 1 and 2 the last ten places stay 0.
std::array<double, 20> SKRMst2Form::inputsOf(int tab) const
{
    std::array<double, 20> v{};
    for (int k = 1; k <= 10; ++k)
        for (int which = 0; which < (tab == 0 ? 2 : 1); ++which)
            v[size_t(tab == 0 ? 2 * (k - 1) + which : k - 1)] =
                ImNumber1[size_t(inputIndex(tab, k, which))]->Value().toDouble();
    return v;
}

void SKRMst2Form::RowChange(int tab)
{
    const int row = TDBGrid1[size_t(tab)]->currentRow();
    if (row < 0) {
        SSPanel1[size_t(tab)]->clear();
        return;
    }
    const Mst2Inputs in = Mst2_RowInputs(data_, tab, row);
    SSPanel1[size_t(tab)]->setText(in.part);
    showInputs(tab, in.values);
    if (tab != 0)
        return;
    const std::optional<std::array<float, 2>> pair = Mst2_ThicknessShown(in.part);
    SSFrame2->setVisible(pair.has_value());
    if (pair) {
        for (int i = 0; i < 2; ++i) {
            // Without the block, showing a stored value could pass through ImNumber3_Change as if
            // it had been typed.
            QSignalBlocker block(ImNumber3[size_t(i)]);
            ImNumber3[size_t(i)]->setValue(double((*pair)[size_t(i)]));
        }
    }
}

// Goes by the part name shown on tab 0, which is why RowChange sets that name before the
// thicknesses. Each change reaches the rules at once, without waiting for 変更.
void SKRMst2Form::ImNumber3_Change(int index)
{
    Mst2_ThicknessTyped(SSPanel1[0]->text(), index, ImNumber3[size_t(index)]->Value());
}

void SKRMst2Form::SSCommand1_Click(int index)
{
    const int tab = index / 2;
    if (index % 2 == 1) {
        // Only the inputs go to 0; data_ and the list keep their values until 変更 is pressed.
        showInputs(tab, {});
        ImNumber1[size_t(inputIndex(tab, 1, 0))]->setFocus();
        return;
    }
    std::array<double, 20> inputs = inputsOf(tab);
    if (applyOutcome(Mst2Flow_Change(data_, tab, TDBGrid1[size_t(tab)]->currentRow(),
                                     SSPanel1[size_t(tab)]->text(),
                                     {ImNumber3[0]->Value(), ImNumber3[1]->Value()}, inputs)))
        return;
    // fillList does not touch the inputs, so they are shown separately.
    showInputs(tab, inputs);
    fillList(tab);
    TDBGrid1[size_t(tab)]->setFocus();
}

void SKRMst2Form::SSCommand2_Click(int index)
{
    if (index == 0) {
        // 変更 does not take the labour rate; it is read from its field at this point.
        const int32_t rate = vb::CLng(imNumber2->Value().toDouble());
        applyOutcome(Mst2_Register(data_, rate));
        return;
    }
    if (Mst2_Cancel(data_))
        closeScreen();
}

// closed_ is set first, so a second call does nothing and Form_Activate loads no more. The zero
// timer lets the running handler return before the screen goes, and is dropped if the form is
// destroyed earlier.
void SKRMst2Form::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::service
