// The estimate screen's controls, built once by the constructor: the header with the vehicle and the
// customer, the groups' tabs and lists, the totals and the registration windows.
#include "estimates/ui/MitsumoriForm.h"
#include "estimates/ui/MitsumoriForm_models.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/form_helpers.h"
#include "estimates/est_grid_model.h"
#include "estimates/ui/EstSubWindows.h"
#include "estimates/ui/MitsumoriDelForm.h"
#include "estimates/ui/MitsumoriSetForm.h"
#include "estimates/ui/est_widget_helpers.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::estimates
{

namespace
{

// The label belongs to `parent`, and a later addWidget into another box's layout hands it over to
// that box. The default `minWidth` of 0 sets no lower bound, while the height of 22 keeps an empty
// panel visible as a field.
QLabel* panel(QWidget* parent, const QString& name, int minWidth = 0)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    l->setMinimumHeight(22);
    return l;
}

// The caller stores the result in its control array and connects the click itself. With the
// default empty `tip`, no tooltip appears.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& tip = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

// Makes a bare view with no model, so anything that depends on columns has to wait until the
// caller has called setModel. Qt's own cell editing is off, so input reaches the lines through the
// click and double-click handlers of the form. Cells are selected singly here; the two pick lists
// switch to whole rows afterwards.
QTableView* grid(QWidget* parent, const QString& name)
{
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    return t;
}

} // namespace

// The order counts. The build functions fill the button arrays that the loops at the end walk, and
// `focusColour_` must already exist when those loops run. The sub-windows come last and stay out
// of `top`, so they lie above the header, groups and totals instead of taking room beside them.
void MitsumoriForm::build()
{
    setWindowTitle(QStringLiteral("概算見積書"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(buildHeader());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildGroups(), 3);
    middle->addWidget(buildTotals(), 1);
    top->addLayout(middle, 1);
    buildWindows();
    for (QPushButton* b : SSCommand1)
        focusColour_->watch(b);
    // Slots 7 and 12 are null, because group 2 has no delete or add button (2 + 5 and 2 + 10). The
    // check has to stay.
    for (QPushButton* b : SSCommand2)
        if (b)
            focusColour_->watch(b);
    // buildWindows fills slots 0, 1, 8, 9, 11, 12 and 13; the rest are still null here.
    for (QPushButton* b : SSCommand3)
        if (b)
            focusColour_->watch(b);
}

// Lays the header out on a four-column grid: number, customer, lists and modes in row 0, the
// vehicle across row 1, the command buttons across row 2. The panels are made first with `w` as
// parent and move to their group box when that box's layout takes them.
QWidget* MitsumoriForm::buildHeader()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // Slots 7 to 9 stay null, so code that walks SSPanel1 has to skip them. Panels 3 and 4 get 260
    // pixels, panel 1 gets 120 and the others 90.
    for (int i = 0; i < 17; ++i)
        if (i < 7 || i >= 10)
            SSPanel1[size_t(i)] = panel(w, QStringLiteral("SSPanel1_%1").arg(i),
                                        i == 3 || i == 4 ? 260
                                        : i == 1         ? 120
                                                         : 90);
    auto* number = new QGroupBox(w);
    auto* ng = new QGridLayout(number);
    ng->addWidget(new QLabel(QStringLiteral("見積No."), number), 0, 0);
    ng->addWidget(SSPanel1[0], 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("発行年月日"), number), 1, 0);
    ng->addWidget(SSPanel1[1], 1, 1);
    g->addWidget(number, 0, 0);

    auto* customer = new QGroupBox(w);
    auto* cg = new QVBoxLayout(customer);
    for (int i : {2, 3, 4})
        cg->addWidget(SSPanel1[size_t(i)]);
    g->addWidget(customer, 0, 1);

    auto* lists = new QGroupBox(w);
    auto* lg = new QGridLayout(lists);
    for (int i = 0; i < 3; ++i) {
        Combo1[size_t(i)] = new QComboBox(lists);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[size_t(i)]->setMinimumWidth(110);
    }
    // The position of an entry is what the handlers below store in `s_`, so reordering these texts
    // changes what a stored index means. The entries go in before the connections are made:
    // filling an empty combo box moves its index from -1 to 0 and emits the change signal, which
    // would otherwise write to `s_` during the build.
    Combo1[0]->addItems({QStringLiteral("車検整備"), QStringLiteral("一般整備")});
    Combo1[2]->addItems({QStringLiteral("見積書"), QStringLiteral("納品書"), QStringLiteral("請求書")});
    lg->addWidget(new QLabel(QStringLiteral("整備分類"), lists), 0, 0);
    lg->addWidget(Combo1[0], 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("担当"), lists), 1, 0);
    lg->addWidget(Combo1[1], 1, 1);
    lg->addWidget(Combo1[2], 2, 1);
    // The signal also fires when code sets the index. The `applying_` check keeps such a change
    // from being written back as if the user had chosen it. Clearing the list reports -1, which
    // would be stored as it is if the flag were not set.
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!applying_)
            s_.category = i;
    });
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!applying_)
            s_.person = i;
    });
    connect(Combo1[2], &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!applying_)
            s_.docKind = i;
    });
    g->addWidget(lists, 0, 2);

    auto* modes = new QGroupBox(w);
    auto* mg = new QGridLayout(modes);
    // Only buttons 0 and 1 sit in this box. The other five are made in the command row, and the
    // clicks of all seven are connected there, once the last one exists.
    SSCommand1[0] = button(modes, QStringLiteral("SSCommand1_0"), QStringLiteral("参照"),
                           QStringLiteral("発行済み見積書を参照する場合、クリックします。"));
    SSCommand1[1] = button(modes, QStringLiteral("SSCommand1_1"), QStringLiteral("新規"),
                           QStringLiteral("新規見積書作成時クリックします。"));
    mg->addWidget(SSCommand1[0], 0, 0);
    mg->addWidget(SSCommand1[1], 0, 1);
    Label1[0] = new QLabel(QStringLiteral("ボタン色赤色が現在の処理モードです。"), modes);
    mg->addWidget(Label1[0], 1, 0, 1, 2);
    g->addWidget(modes, 0, 3);

    auto* vehicle = new QGroupBox(w);
    auto* vg = new QGridLayout(vehicle);
    const auto caption = [&](const QString& text, int row, int column) {
        vg->addWidget(new QLabel(text, vehicle), row, column);
    };
    caption(QStringLiteral("受付年月日"), 0, 0);
    vg->addWidget(SSPanel1[5], 1, 0);
    caption(QStringLiteral("完了年月日"), 0, 1);
    vg->addWidget(SSPanel1[6], 1, 1);
    caption(QStringLiteral("車両登録番号"), 0, 2);
    auto* plate = new QHBoxLayout;
    // Kept as a member so that the layout of the four plate parts can still be reached after the
    // build.
    plate_ = plate;
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)] = panel(vehicle, QStringLiteral("imText1_%1").arg(i), i == 0 ? 60 : 34);
        plate->addWidget(imText1[size_t(i)]);
    }
    vg->addLayout(plate, 1, 2);
    // Pairs an SSPanel1 index with its caption. The position in this table, not the panel index,
    // decides the cell in the loop below, so a new entry moves those after it.
    const std::array<std::pair<int, const char16_t*>, 7> fields{
        std::pair{10, u"型式"},         std::pair{11, u"車名"},     std::pair{12, u"初度登録"},
        std::pair{13, u"原動機の型式"}, std::pair{14, u"車台番号"}, std::pair{15, u"型式指定・類別区分"},
        std::pair{16, u"走行距離"}};
    // The first three entries continue row 0 to the right of the plate, in columns 3 to 5; the
    // other four start again at column 0 of row 2. The value goes one row below its caption. Entry
    // 4, panel 14, gets row 2 and column 4 - 3 = 1, with its value in row 3.
    for (size_t i = 0; i < fields.size(); ++i) {
        const int row = i < 3 ? 0 : 2;
        const int column = i < 3 ? int(3 + i) : int(i - 3);
        caption(QString::fromUtf16(fields[i].second), row, column);
        vg->addWidget(SSPanel1[size_t(fields[i].first)], row + 1, column);
    }
    g->addWidget(vehicle, 1, 0, 1, 4);

    auto* commands = new QHBoxLayout;
    SSCommand1[3] = button(w, QStringLiteral("SSCommand1_3"), QStringLiteral(" 登録"));
    SSCommand1[5] =
        button(w, QStringLiteral("SSCommand1_5"), QString(), QStringLiteral("概算見積書印刷プレビュー"));
    SSCommand1[2] = button(w, QStringLiteral("SSCommand1_2"), QStringLiteral(" 印字"),
                           QStringLiteral("概算見積書を印字します。"));
    SSCommand1[4] = button(w, QStringLiteral("SSCommand1_4"), QStringLiteral(" 中断"),
                           QStringLiteral("概算見積書印字処理を中断します。"));
    SSCommand1[6] =
        button(w, QStringLiteral("SSCommand1_6"), QStringLiteral("車両選択"),
               QStringLiteral("続けて他の車両の概算見積書を作成する場合、車両選択画面を表示します。"));
    SSCommand1[5]->setText(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    // This is the order on screen, which differs from the index order. The index is what
    // SSCommand1_Click receives, so buttons can be moved here without touching the handler.
    for (int i : {3, 5, 2, 4, 6})
        commands->addWidget(SSCommand1[size_t(i)]);
    commands->addStretch();
    g->addLayout(commands, 2, 0, 1, 4);
    for (int i = 0; i < 7; ++i)
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    return w;
}

// Builds three boxes of caption and value rows. Label2 and ImNumber1 share one numbering from 0 to
// 10: the typed tax fields take 4 and 10, the plain labels the rest. Label2[4] is therefore null,
// as is every ImNumber1 slot except 4 and 10.
QWidget* MitsumoriForm::buildTotals()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    // `g->parentWidget()` is the group box the grid was created on, so the grid must be installed
    // on its box before a row is added. Caption indexes are separate from value indexes: caption
    // 12 stands beside value 0. The calls below fill Label1 slots 12 to 21 and 24.
    const auto row = [&](QGridLayout* g, int r, int captionIndex, const QString& text, QWidget* value) {
        Label1[size_t(captionIndex)] = new QLabel(text, g->parentWidget());
        g->addWidget(Label1[size_t(captionIndex)], r, 0);
        g->addWidget(value, r, 1);
    };
    // The two trailing spaces keep the right-aligned figure off the frame.
    const auto value = [&](int index, QWidget* parent) {
        Label2[size_t(index)] = new QLabel(QStringLiteral("0  "), parent);
        Label2[size_t(index)]->setObjectName(QStringLiteral("Label2_%1").arg(index));
        Label2[size_t(index)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label2[size_t(index)]->setFrameShape(QFrame::Panel);
        Label2[size_t(index)]->setFrameShadow(QFrame::Sunken);
        Label2[size_t(index)]->setMinimumWidth(110);
        return Label2[size_t(index)];
    };
    const auto taxField = [&](int index, QWidget* parent) {
        ImNumber1[size_t(index)] = new ImNumber(parent);
        ImNumber1[size_t(index)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(index));
        ImNumber1[size_t(index)]->setDisplayFormat(QStringLiteral("#,###,##0"));
        ImNumber1[size_t(index)]->setRange(-9999999, 99999999);
        ImNumber1[size_t(index)]->setToolTip(
            QStringLiteral("値引き額計算により概算見積金額に１円の誤差が生じた場合、消費税額を１円の範囲で修"
                           "正入力できます。"));
        // The form's eventFilter sees the events of this field before the field does. That is what
        // lets the form treat Enter and leaving the field as one entry.
        ImNumber1[size_t(index)]->installEventFilter(this);
        return ImNumber1[size_t(index)];
    };
    auto* maint = new QGroupBox(w);
    auto* mg = new QGridLayout(maint);
    row(mg, 0, 12, QStringLiteral("基本料金"), value(0, maint));
    row(mg, 1, 13, QStringLiteral("整備技術料"), value(1, maint));
    row(mg, 2, 14, QStringLiteral("整備部品代"), value(2, maint));
    row(mg, 3, 15, QStringLiteral("値引き"), value(3, maint));
    row(mg, 4, 16, QStringLiteral("消費税"), taxField(4, maint));
    row(mg, 5, 17, QStringLiteral("整備合計金額"), value(5, maint));
    v->addWidget(maint);
    auto* expense = new QGroupBox(w);
    auto* eg = new QGridLayout(expense);
    row(eg, 0, 18, QStringLiteral("諸費用"), value(6, expense));
    row(eg, 1, 19, QStringLiteral("消費税"), value(7, expense));
    row(eg, 2, 20, QStringLiteral("諸費用合計金額"), value(8, expense));
    v->addWidget(expense);
    auto* grand = new QGroupBox(w);
    auto* gg = new QGridLayout(grand);
    row(gg, 0, 21, QStringLiteral("概算見積金額"), value(9, grand));
    row(gg, 1, 24, QStringLiteral("（内消費税）"), taxField(10, grand));
    // The grand total is enlarged relative to the font it already has, so it follows the
    // application's font: 10 points become 14. Label2[9] exists only after its row has been added
    // above.
    QFont big = Label2[9]->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Label2[9]->setFont(big);
    v->addWidget(grand);
    v->addStretch();
    return w;
}

// Builds one group for `g` from 0 to 4: a button row, the line grid `g` and the summary grid `g +
// 6`. For `g` = 3 that means buttons 3, 8 and 13 and grids 3 and 9. Clicks of the buttons are not
// connected here; buildGroups does that once after all five blocks exist.
QWidget* MitsumoriForm::groupBlock(int g)
{
    static const std::array<const char16_t*, 5> kCaptions{
        u"■  基 本 料 金", u"■  諸  費  用", u"■  整 備 料 金", u"■  その他の整備", u"■  値  引  き"};
    static const std::array<const char16_t*, 5> kTips{
        u"基本料金項目の選択窓が表示されます。", u"諸費用項目の選択窓が表示されます。",
        u"整備料金直接入力窓が表示されます。", u"その他の整備項目の選択窓が表示されます。",
        u"値引き項目の選択窓が表示されます。"};
    // The null entry is more than a missing text: it marks the group without delete and add
    // buttons and selects the other branch below. The add table must have its null at the same
    // position.
    static const std::array<const char16_t*, 5> kDeleteTips{
        u"下表で選ばれた基本料金項目を削除します。", u"下表で選ばれた諸費用項目を削除します。", nullptr,
        u"下表で選ばれたその他の整備項目を削除します。", u"下表で選ばれた値引き項目を削除します。"};
    static const std::array<const char16_t*, 5> kAddTips{
        u"あらかじめ登録されている項目以外の基本料金項目を追加します。",
        u"あらかじめ登録されている項目以外の諸費用項目を追加します。", nullptr,
        u"あらかじめ登録されている項目以外のその他の整備項目を追加します。",
        u"あらかじめ登録されている項目以外の値引き項目を追加します。"};
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    SSCommand2[size_t(g)] =
        button(w, QStringLiteral("SSCommand2_%1").arg(g), QString::fromUtf16(kCaptions[size_t(g)]),
               QString::fromUtf16(kTips[size_t(g)]));
    buttons->addWidget(SSCommand2[size_t(g)]);
    buttons->addStretch();
    // Delete and add buttons are numbered at a fixed distance from the group, so a handler can get
    // the group back by subtracting 5 or 10. Group 2 gets buttons 15 and 16 instead, which follow
    // the highest add button, 4 + 10 = 14.
    if (kDeleteTips[size_t(g)]) {
        const int del = g + 5, add = g + 10;
        SSCommand2[size_t(del)] = button(w, QStringLiteral("SSCommand2_%1").arg(del), QStringLiteral("削除"),
                                         QString::fromUtf16(kDeleteTips[size_t(g)]));
        SSCommand2[size_t(add)] = button(w, QStringLiteral("SSCommand2_%1").arg(add), QStringLiteral("追加"),
                                         QString::fromUtf16(kAddTips[size_t(g)]));
        buttons->addWidget(SSCommand2[size_t(del)]);
        buttons->addWidget(SSCommand2[size_t(add)]);
    } else {
        SSCommand2[15] = button(w, QStringLiteral("SSCommand2_15"), QStringLiteral("今回整備"),
                                QStringLiteral("今回整備の整備料金を表示します。"));
        SSCommand2[16] = button(w, QStringLiteral("SSCommand2_16"), QStringLiteral("後日整備"),
                                QStringLiteral("後日整備の整備料金を表示します。"));
        buttons->addWidget(SSCommand2[15]);
        buttons->addWidget(SSCommand2[16]);
    }
    v->addLayout(buttons);
    // Both grids of the group read the same `s_.model` through a grid model of their own. Index 5
    // is never reached by either value; that grid is built in buildWindows.
    for (int k : {g, g + 6}) {
        TDBGrid1[size_t(k)] = grid(w, QStringLiteral("TDBGrid1_%1").arg(k));
        grids_[size_t(k)] = new EstGridModel(s_.model, k, this);
        // The model has to be set before the columns are hidden, since the header has no sections
        // to hide until a model supplies them.
        TDBGrid1[size_t(k)]->setModel(grids_[size_t(k)]);
        for (int c : grids_[size_t(k)]->hiddenColumns())
            TDBGrid1[size_t(k)]->setColumnHidden(c, true);
        TDBGrid1[size_t(k)]->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Only the line grid stretches; the summary grid keeps the fixed height it gets below.
        v->addWidget(TDBGrid1[size_t(k)], k == g ? 1 : 0);
        if (k == GrpOther)
            connect(TDBGrid1[size_t(k)], &QTableView::clicked, this,
                    [this](const QModelIndex& i) { TDBGrid1_3_Click(i); });
    }
    // The three groups of a tab share its height: a line grid asks for its header and two lines, not for
    // a view's usual size, so that the screen fits the main window; a taller window gives them the rest.
    TDBGrid1[size_t(g)]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Two lines of 20 pixels, the row height set in `grid`, take 40 of the 66; the other 26 are
    // left for the header and the frame.
    TDBGrid1[size_t(g)]->setMinimumHeight(66);
    // The summary grid is one row under the line grid's columns: no header of its own.
    TDBGrid1[size_t(g + 6)]->horizontalHeader()->hide();
    // One row plus the frame above and below: with a frame width of 1 this is 20 + 2 = 22. The
    // hidden vertical header still reports the row height, so a change in `grid` carries through
    // to here.
    TDBGrid1[size_t(g + 6)]->setFixedHeight(TDBGrid1[size_t(g + 6)]->verticalHeader()->defaultSectionSize() +
                                            2 * TDBGrid1[size_t(g + 6)]->frameWidth());
    // Neither a click nor the Tab key moves the focus to the summary row, so focus stays with the
    // line grids and the buttons.
    TDBGrid1[size_t(g + 6)]->setFocusPolicy(Qt::NoFocus);
    connect(TDBGrid1[size_t(g)], &QTableView::doubleClicked, this, [this, g] { TDBGrid1_DblClick(g); });
    return w;
}

// Places groups 0 to 2 on the first tab and 3 and 4 on the second, sharing the height of the tab
// equally.
QWidget* MitsumoriForm::buildGroups()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int t = 0; t < 2; ++t) {
        SSFrame2[size_t(t)] = new QWidget(SSTab1);
        auto* v = new QVBoxLayout(SSFrame2[size_t(t)]);
        v->setContentsMargins(6, 4, 6, 4);
        v->setSpacing(4);
        for (int g : t == 0 ? std::vector<int>{0, 1, 2} : std::vector<int>{3, 4})
            v->addWidget(groupBlock(g), 1);
        if (t == 1) {
            SSPanel2_1 = new QLabel(QStringLiteral("値引き額の欄をダブルクリックすると金額を入力できます。"
                                                   "項目名の欄では最終金額から値引き額を計算します。"),
                                    SSFrame2[1]);
            SSPanel2_1->setWordWrap(true);
            v->addWidget(SSPanel2_1);
        }
    }
    SSTab1->addTab(SSFrame2[0], QStringLiteral("基本料金 / 諸費用 / 整備料金"));
    SSTab1->addTab(SSFrame2[1], QStringLiteral("その他の整備 / 値引き"));
    // Connected after both tabs are in. Adding the first tab moves the current index from -1 to 0
    // and emits this signal, which would call SSTab1_Click in the middle of the build.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    // Runs after all blocks are built, so one loop covers main, delete and add buttons as well as
    // 15 and 16. Slots 7 and 12 are null and are skipped.
    for (int i = 0; i < 17; ++i)
        if (SSCommand2[size_t(i)])
            connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    return SSTab1;
}

// Makes an empty sub-window with its caption bar and stores it in `Picture1[n]`. The frame is a
// child of the form but in no layout, so it can be moved and sized freely over the grids.
// buildWindows adds the contents to the vertical layout made here, below the caption.
QFrame* MitsumoriForm::windowFrame(int n)
{
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Picture1_%1").arg(n));
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setLineWidth(3);
    // Without its own background the frame would let the grids underneath show through.
    f->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(f);
    SSPanel3[size_t(n)] = new QLabel(EstWindow_DesignCaption(n), f);
    SSPanel3[size_t(n)]->setObjectName(QStringLiteral("SSPanel3_%1").arg(n));
    QPalette p = SSPanel3[size_t(n)]->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    SSPanel3[size_t(n)]->setPalette(p);
    // A label does not paint its Window colour by itself; without this the white caption would
    // have no dark bar behind it.
    SSPanel3[size_t(n)]->setAutoFillBackground(true);
    v->addWidget(SSPanel3[size_t(n)]);
    // An explicit hide is needed: a child that was never hidden would appear together with the
    // form when that is first shown.
    f->hide();
    Picture1[size_t(n)] = f;
    return f;
}

// All frames are made first, since the blocks below fetch them and their layouts by number.
// Windows 0, 4, 6 and 7 get their contents here; 1, 2, 3 and 5 only get a size.
void MitsumoriForm::buildWindows()
{
    for (int n = 0; n < kWindows; ++n)
        windowFrame(n);
    // `n` is the window and `index` the SSCommand3 slot; the two numberings are independent, so
    // window 4 holds buttons 8 and 9. The slot is also what SSCommand3_Click receives.
    const auto addButton = [this](int n, int index, const QString& caption, const QString& tip,
                                  QBoxLayout* row) {
        SSCommand3[size_t(index)] =
            button(Picture1[size_t(n)], QStringLiteral("SSCommand3_%1").arg(index), caption, tip);
        row->addWidget(SSCommand3[size_t(index)]);
        connect(SSCommand3[size_t(index)], &QPushButton::clicked, this,
                [this, index] { SSCommand3_Click(index); });
    };
    // 0: the pick list.
    {
        // The cast is valid because windowFrame installs a QVBoxLayout on the frame. Another
        // layout type there would break all four blocks here.
        auto* v = static_cast<QVBoxLayout*>(Picture1[0]->layout());
        TDBGrid3 = grid(Picture1[0], QStringLiteral("TDBGrid3"));
        TDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
        pick_ = new PickModel(s_, this);
        TDBGrid3->setModel(pick_);
        // Column 0 stays in the model but is not shown. This line and the next address single
        // columns, so they must follow setModel.
        TDBGrid3->setColumnHidden(0, true);
        TDBGrid3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        v->addWidget(TDBGrid3, 1);
        v->addWidget(new QLabel(QStringLiteral("項目名をダブルクリックするか選択ボタンをクリックします。"),
                                Picture1[0]));
        auto* row = new QHBoxLayout;
        addButton(0, 0, QStringLiteral("選択"),
                  QStringLiteral("上表で選択された項目を該当する項目の見積に登録します。"), row);
        addButton(0, 1, QStringLiteral(" 終了"), QStringLiteral("項目選択処理を終了します。"), row);
        v->addLayout(row);
        // A double click takes the same path as the select button, so both ways of choosing stay
        // alike.
        connect(TDBGrid3, &QTableView::doubleClicked, this, [this] { SSCommand3_Click(0); });
        Picture1[0]->resize(520, 360);
    }
    // 4: the issued estimates.
    {
        auto* v = static_cast<QVBoxLayout*>(Picture1[4]->layout());
        TDBGrid4 = grid(Picture1[4], QStringLiteral("TDBGrid4"));
        TDBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
        issued_ = new IssuedModel(s_, this);
        TDBGrid4->setModel(issued_);
        TDBGrid4->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        v->addWidget(TDBGrid4, 1);
        auto* options = new QGridLayout;
        const std::array<const char16_t*, 4> captions{u"参照のみ", u"参照後、修正", u"旧見積No.",
                                                      u"新見積No."};
        // Radio buttons exclude one another within the same parent widget. The two parents make
        // two independent pairs, 0 with 1 and 2 with 3; under a single parent, choosing a number
        // option would clear the mode option.
        auto* modes = new QWidget(Picture1[4]);
        auto* numbers = new QWidget(Picture1[4]);
        auto* mh = new QHBoxLayout(modes);
        auto* nh = new QHBoxLayout(numbers);
        for (int i = 0; i < 4; ++i) {
            SSOption1[size_t(i)] =
                new QRadioButton(QString::fromUtf16(captions[size_t(i)]), i < 2 ? modes : numbers);
            SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
            (i < 2 ? mh : nh)->addWidget(SSOption1[size_t(i)]);
            // `clicked` comes from the user's action and not from setChecked, so showing a stored
            // choice does not run SSOption1_Click.
            connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
        }
        options->addWidget(modes, 0, 0);
        options->addWidget(numbers, 1, 0);
        v->addLayout(options);
        auto* row = new QHBoxLayout;
        addButton(4, 8, QStringLiteral("選択"), QStringLiteral("上表で選択された見積書の内容を表示します。"),
                  row);
        addButton(4, 9, QStringLiteral(" 中断"), QStringLiteral("発行済み見積書の選択を中断します。"), row);
        v->addLayout(row);
        connect(TDBGrid4, &QTableView::doubleClicked, this, [this] { SSCommand3_Click(8); });
        Picture1[4]->resize(360, 330);
    }
    // 6: the amount input.
    {
        auto* v = static_cast<QVBoxLayout*>(Picture1[6]->layout());
        Label3_16 = new QLabel(Picture1[6]);
        Label3_16->setObjectName(QStringLiteral("Label3_16"));
        Label3_15 = new QLabel(Picture1[6]);
        Label3_15->setObjectName(QStringLiteral("Label3_15"));
        Label3_15->setWordWrap(true);
        ImNumber3_6 = new ImNumber(Picture1[6]);
        ImNumber3_6->setObjectName(QStringLiteral("ImNumber3_6"));
        // This window has a cancel button but no confirm button, so the amount is taken from the
        // field itself, whose events the form watches through this filter.
        ImNumber3_6->installEventFilter(this);
        v->addWidget(Label3_16);
        v->addWidget(Label3_15);
        v->addWidget(ImNumber3_6);
        auto* row = new QHBoxLayout;
        addButton(6, 11, QStringLiteral(" 中断"), QString(), row);
        v->addLayout(row);
        Picture1[6]->resize(380, 170);
    }
    // 7: the maintenance-fee list.
    {
        auto* v = static_cast<QVBoxLayout*>(Picture1[7]->layout());
        auto* lists = new QHBoxLayout;
        for (int i = 0; i < 2; ++i) {
            CSComboBox7[size_t(i)] = new CSComboBox(Picture1[7]);
            CSComboBox7[size_t(i)]->setObjectName(QStringLiteral("CSComboBox7_%1").arg(i));
            CSComboBox7[size_t(i)]->setOpenOnEntry(true);
            lists->addWidget(
                new QLabel(i == 0 ? QStringLiteral("難易度") : QStringLiteral("車格"), Picture1[7]));
            lists->addWidget(CSComboBox7[size_t(i)]);
            // This signal also fires when code fills the list or sets its index. Unlike the
            // header's combo boxes, nothing is checked before CSComboBox7_Change is called.
            connect(CSComboBox7[size_t(i)], &QComboBox::currentIndexChanged, this,
                    [this, i] { CSComboBox7_Change(i); });
        }
        v->addLayout(lists);
        v->addWidget(new QLabel(
            QStringLiteral("難易度、車格を選択後、該当する部品の左端のチェックマークをクリックします。"),
            Picture1[7]));
        // This is the one TDBGrid1 slot that groupBlock leaves open. It has no summary grid, and
        // its double click is connected here because groupBlock does that only for grids 0 to 4.
        TDBGrid1[5] = grid(Picture1[7], QStringLiteral("TDBGrid1_5"));
        grids_[5] = new EstGridModel(s_.model, 5, this);
        TDBGrid1[5]->setModel(grids_[5]);
        TDBGrid1[5]->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        TDBGrid1[5]->setColumnWidth(0, 28);
        v->addWidget(TDBGrid1[5], 1);
        // The view does not edit cells itself, so a click is passed on with its row and column,
        // and the handler decides what it changes, such as the check mark in the narrow column 0.
        connect(TDBGrid1[5], &QTableView::clicked, this,
                [this](const QModelIndex& i) { TDBGrid1_5_CellChanged(i.row(), i.column()); });
        connect(TDBGrid1[5], &QTableView::doubleClicked, this, [this] { TDBGrid1_DblClick(5); });
        auto* row = new QHBoxLayout;
        addButton(7, 12, QStringLiteral(" 登録"), QStringLiteral("上記整備料金を見積書に登録します。"), row);
        addButton(7, 13, QStringLiteral(" 中断"), QStringLiteral("整備料金入力処理を中断します。"), row);
        v->addLayout(row);
        Picture1[7]->resize(640, 480);
    }
    for (int n : {1, 2, 3, 5})
        Picture1[size_t(n)]->resize(420, 220);
}

} // namespace lm::estimates
