#include "estimates/ui/MitsumoriForm.h"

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

constexpr int kTwipsPerPixel = 15;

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

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& tip = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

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

void setButtonColour(QPushButton* b, int colour)
{
    if (colour == kButtonFace) {
        b->setPalette(QPalette());
        b->setAutoFillBackground(false);
        return;
    }
    QPalette p = b->palette();
    p.setColor(QPalette::Button, vbColor(quint32(colour)));
    p.setColor(QPalette::ButtonText, colour == kRed || colour == kDarkBlue ? Qt::white : Qt::black);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

} // namespace

// The rows of the pick list: 非課税 (hidden), 項目名, 金額 or 技術料, 数量 and 単価 (other maintenance).
class MitsumoriForm::PickModel : public QAbstractTableModel
{
public:
    PickModel(const EstScreen& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
    int rowCount(const QModelIndex& p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : int(s_.pickRows.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | (i.column() == 1 ? Qt::AlignLeft : Qt::AlignRight));
        if (role != Qt::DisplayRole)
            return {};
        const QVariant& v = s_.pickRows[i.row()][size_t(i.column())];
        if (i.column() == 1 || v.isNull())
            return v.toString();
        return vb::Format(v.toDouble(), i.column() == 3 ? QString() : QStringLiteral("#,##0"));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const bool other = s_.curGroup == GrpOther;
        static const QStringList kFee{QStringLiteral("非課税"), QStringLiteral("項目名"),
                                      QStringLiteral("金額")};
        static const QStringList kOther{QStringLiteral("非課税"), QStringLiteral("項目名"),
                                        QStringLiteral("技術料"), QStringLiteral("数量"),
                                        QStringLiteral("単価")};
        return (other ? kOther : kFee).value(section);
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const EstScreen& s_;
};

// The vehicle's issued estimates: 発行年月日 and 見積No.
class MitsumoriForm::IssuedModel : public QAbstractTableModel
{
public:
    IssuedModel(const EstScreen& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
    int rowCount(const QModelIndex& p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : int(s_.issued.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const EstimateHeader& h = s_.issued[i.row()];
        if (i.column() == 0)
            return vb::FormatDate(h.発行年月日, QStringLiteral("yyyy年 mm月 dd日"));
        return EstScreen_NumberText(s_, h.見積No);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("発行年月日") : QStringLiteral("見積No.");
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const EstScreen& s_;
};

MitsumoriForm::VehiclePicker& MitsumoriForm::vehiclePicker()
{
    static VehiclePicker picker = [](QWidget* parent, QString& stored, QString& shown) {
        VehicleSearchDialog dialog(parent, SearchFromEstimate);
        dialog.setScheduleSwitch(true);
        dialog.setSindanLimit(settings::prtIni().SindanLimit());
        dialog.setScheduleVariant(settings::prtIni().SindanLimit());
        dialog.exec();
        if (dialog.resultCode() == 1)
            return false;
        stored = dialog.searchCarId();
        shown = dialog.carIdDisp();
        return true;
    };
    return picker;
}

std::array<MitsumoriForm::WindowHook, kWindows>& MitsumoriForm::windowHooks()
{
    static std::array<WindowHook, kWindows> hooks;
    return hooks;
}

MitsumoriForm::MitsumoriForm() : Screen(ScreenId::MitsumoriForm)
{
    guardsEntries = true;
    focusColour_ = new ButtonFocusColour(this);
    build();
}

MitsumoriForm::~MitsumoriForm() = default;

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
    for (QPushButton* b : SSCommand2)
        if (b)
            focusColour_->watch(b);
    for (QPushButton* b : SSCommand3)
        if (b)
            focusColour_->watch(b);
}

QWidget* MitsumoriForm::buildHeader()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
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
    Combo1[0]->addItems({QStringLiteral("車検整備"), QStringLiteral("一般整備")});
    Combo1[2]->addItems({QStringLiteral("見積書"), QStringLiteral("納品書"), QStringLiteral("請求書")});
    lg->addWidget(new QLabel(QStringLiteral("整備分類"), lists), 0, 0);
    lg->addWidget(Combo1[0], 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("担当"), lists), 1, 0);
    lg->addWidget(Combo1[1], 1, 1);
    lg->addWidget(Combo1[2], 2, 1);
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
    plate_ = plate;
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)] = panel(vehicle, QStringLiteral("imText1_%1").arg(i), i == 0 ? 60 : 34);
        plate->addWidget(imText1[size_t(i)]);
    }
    vg->addLayout(plate, 1, 2);
    const std::array<std::pair<int, const char16_t*>, 7> fields{
        std::pair{10, u"型式"},         std::pair{11, u"車名"},     std::pair{12, u"初度登録"},
        std::pair{13, u"原動機の型式"}, std::pair{14, u"車台番号"}, std::pair{15, u"型式指定・類別区分"},
        std::pair{16, u"走行距離"}};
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
    for (int i : {3, 5, 2, 4, 6})
        commands->addWidget(SSCommand1[size_t(i)]);
    commands->addStretch();
    g->addLayout(commands, 2, 0, 1, 4);
    for (int i = 0; i < 7; ++i)
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    return w;
}

QWidget* MitsumoriForm::buildTotals()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    const auto row = [&](QGridLayout* g, int r, int captionIndex, const QString& text, QWidget* value) {
        Label1[size_t(captionIndex)] = new QLabel(text, g->parentWidget());
        g->addWidget(Label1[size_t(captionIndex)], r, 0);
        g->addWidget(value, r, 1);
    };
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
    QFont big = Label2[9]->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Label2[9]->setFont(big);
    v->addWidget(grand);
    v->addStretch();
    return w;
}

QWidget* MitsumoriForm::groupBlock(int g)
{
    static const std::array<const char16_t*, 5> kCaptions{
        u"■  基 本 料 金", u"■  諸  費  用", u"■  整 備 料 金", u"■  その他の整備", u"■  値  引  き"};
    static const std::array<const char16_t*, 5> kTips{
        u"基本料金項目の選択窓が表示されます。", u"諸費用項目の選択窓が表示されます。",
        u"整備料金直接入力窓が表示されます。", u"その他の整備項目の選択窓が表示されます。",
        u"値引き項目の選択窓が表示されます。"};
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
    for (int k : {g, g + 6}) {
        TDBGrid1[size_t(k)] = grid(w, QStringLiteral("TDBGrid1_%1").arg(k));
        grids_[size_t(k)] = new EstGridModel(s_.model, k, this);
        TDBGrid1[size_t(k)]->setModel(grids_[size_t(k)]);
        for (int c : grids_[size_t(k)]->hiddenColumns())
            TDBGrid1[size_t(k)]->setColumnHidden(c, true);
        TDBGrid1[size_t(k)]->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        v->addWidget(TDBGrid1[size_t(k)], k == g ? 1 : 0);
        if (k == GrpOther)
            connect(TDBGrid1[size_t(k)], &QTableView::clicked, this,
                    [this](const QModelIndex& i) { TDBGrid1_3_Click(i); });
    }
    // The three groups of a tab share its height: a line grid asks for its header and two lines, not for
    // a view's usual size, so that the screen fits the main window; a taller window gives them the rest.
    TDBGrid1[size_t(g)]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    TDBGrid1[size_t(g)]->setMinimumHeight(66);
    // The summary grid is one row under the line grid's columns: no header of its own.
    TDBGrid1[size_t(g + 6)]->horizontalHeader()->hide();
    TDBGrid1[size_t(g + 6)]->setFixedHeight(TDBGrid1[size_t(g + 6)]->verticalHeader()->defaultSectionSize() +
                                            2 * TDBGrid1[size_t(g + 6)]->frameWidth());
    TDBGrid1[size_t(g + 6)]->setFocusPolicy(Qt::NoFocus);
    connect(TDBGrid1[size_t(g)], &QTableView::doubleClicked, this, [this, g] { TDBGrid1_DblClick(g); });
    return w;
}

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
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    for (int i = 0; i < 17; ++i)
        if (SSCommand2[size_t(i)])
            connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    return SSTab1;
}

QFrame* MitsumoriForm::windowFrame(int n)
{
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Picture1_%1").arg(n));
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setLineWidth(3);
    f->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(f);
    SSPanel3[size_t(n)] = new QLabel(EstWindow_DesignCaption(n), f);
    SSPanel3[size_t(n)]->setObjectName(QStringLiteral("SSPanel3_%1").arg(n));
    QPalette p = SSPanel3[size_t(n)]->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    SSPanel3[size_t(n)]->setPalette(p);
    SSPanel3[size_t(n)]->setAutoFillBackground(true);
    v->addWidget(SSPanel3[size_t(n)]);
    f->hide();
    Picture1[size_t(n)] = f;
    return f;
}

void MitsumoriForm::buildWindows()
{
    for (int n = 0; n < kWindows; ++n)
        windowFrame(n);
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
        auto* v = static_cast<QVBoxLayout*>(Picture1[0]->layout());
        TDBGrid3 = grid(Picture1[0], QStringLiteral("TDBGrid3"));
        TDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
        pick_ = new PickModel(s_, this);
        TDBGrid3->setModel(pick_);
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
        auto* modes = new QWidget(Picture1[4]);
        auto* numbers = new QWidget(Picture1[4]);
        auto* mh = new QHBoxLayout(modes);
        auto* nh = new QHBoxLayout(numbers);
        for (int i = 0; i < 4; ++i) {
            SSOption1[size_t(i)] =
                new QRadioButton(QString::fromUtf16(captions[size_t(i)]), i < 2 ? modes : numbers);
            SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
            (i < 2 ? mh : nh)->addWidget(SSOption1[size_t(i)]);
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
            connect(CSComboBox7[size_t(i)], &QComboBox::currentIndexChanged, this,
                    [this, i] { CSComboBox7_Change(i); });
        }
        v->addLayout(lists);
        v->addWidget(new QLabel(
            QStringLiteral("難易度、車格を選択後、該当する部品の左端のチェックマークをクリックします。"),
            Picture1[7]));
        TDBGrid1[5] = grid(Picture1[7], QStringLiteral("TDBGrid1_5"));
        grids_[5] = new EstGridModel(s_.model, 5, this);
        TDBGrid1[5]->setModel(grids_[5]);
        TDBGrid1[5]->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        TDBGrid1[5]->setColumnWidth(0, 28);
        v->addWidget(TDBGrid1[5], 1);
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

void MitsumoriForm::Form_Load()
{
    Form_LockDropDowns(this);
    EstScreen_Load(s_);
    Button_SetPicture(SSCommand1[2], QStringLiteral("印刷.gif"));
    Button_SetPicture(SSCommand1[3], QStringLiteral("登録.gif"));
    Button_SetPicture(SSCommand1[4], QStringLiteral("中断.gif"));
    Button_SetPicture(SSCommand1[5], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    Button_SetPicture(SSCommand3[1], QStringLiteral("終了.gif"));
    for (int i : {9, 11, 13})
        Button_SetPicture(SSCommand3[size_t(i)], QStringLiteral("中断.gif"));
    SSCommand1[5]->setEnabled(!s_.hasLayout);
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

void MitsumoriForm::Form_Activate()
{
    if (closed_ || opening_)
        return;
    placeInArea(16);
    if (!firstActivate_)
        return;
    opening_ = true;
    runState().WorkAbort = false;
    if (!preview_) {
        preview_ = std::make_unique<Preview>();
        connect(preview_.get(), &Preview::PrevBtnClick, this, &MitsumoriForm::Preview_PrevBtnClick);
    }
    print::usePrinterTarget();
    // The tax display decides which tax rows the totals show.
    const bool included = s_.model.taxMode == 0;
    Label1[16]->setVisible(!included);
    ImNumber1[4]->setVisible(!included);
    Label1[19]->setVisible(!included);
    Label2[7]->setVisible(!included);
    Label1[24]->setVisible(included);
    ImNumber1[10]->setVisible(included);
    for (QFrame* f : Picture1)
        f->hide();
    QString stored, shown;
    if (!vehiclePicker()(this, stored, shown)) {
        opening_ = false;
        closeScreen();
        return;
    }
    const QFontMetrics metrics(SSPanel1[3]->font());
    const int width = SSPanel1[3]->width() > 100 ? SSPanel1[3]->width() - 8 : 252;
    const bool opened = EstScreen_Open(
        s_, stored, shown, [&](const QString& t) { return metrics.horizontalAdvance(t) <= width; });
    opening_ = false;
    if (!opened) {
        closeScreen();
        return;
    }
    applying_ = true;
    Combo1[1]->clear();
    Combo1[1]->addItems(s_.persons);
    CSComboBox7[0]->clear();
    CSComboBox7[0]->addItems(EstService_Names(s_.svc.difficulties));
    CSComboBox7[1]->clear();
    CSComboBox7[1]->addItems(EstService_Names(s_.svc.classes));
    applying_ = false;
    apply();
    SSTab1->setCurrentIndex(0);
    Combo1[1]->setFocus();
    firstActivate_ = false;
}

void MitsumoriForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (preview_)
        preview_->Close();
    print::usePrinterTarget();
    AllDB_Close();
}

void MitsumoriForm::apply()
{
    applying_ = true;
    for (int i = 0; i < 17; ++i)
        if (SSPanel1[size_t(i)])
            SSPanel1[size_t(i)]->setText(s_.panel[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(s_.v.boxes[size_t(i)]);
    // An old-style plate shows its class-number box in front of the office-name box.
    plate_->removeWidget(imText1[0]);
    plate_->insertWidget(s_.v.classFirst ? 1 : 0, imText1[0]);
    Combo1[0]->setCurrentIndex(s_.category);
    Combo1[1]->setCurrentIndex(s_.person);
    Combo1[2]->setCurrentIndex(s_.docKind);
    Combo1[0]->setEnabled(s_.listsEnabled);
    Combo1[1]->setEnabled(s_.listsEnabled);
    setButtonColour(SSCommand1[0], s_.modeColor[0]);
    setButtonColour(SSCommand1[1], s_.modeColor[1]);
    SSCommand1[3]->setVisible(s_.registerShown);
    for (int i = 0; i < 17; ++i) {
        QPushButton* b = SSCommand2[size_t(i)];
        if (!b)
            continue;
        setButtonColour(b, s_.groupColor[size_t(i)]);
        if (i >= 5)
            b->setVisible(s_.editingShown);
    }
    SSPanel2_1->setVisible(s_.editingShown);
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        Label2[size_t(i)]->setText(s_.model.shown.label[size_t(i)]);
    ImNumber1[4]->setValue(s_.model.shown.maintTaxField);
    ImNumber1[10]->setValue(s_.model.shown.includedTaxField);
    applyGrids();
    applyWindows();
    applying_ = false;
}

void MitsumoriForm::applyGrids()
{
    for (int k = 0; k <= 10; ++k)
        if (grids_[size_t(k)])
            grids_[size_t(k)]->refresh();
}

void MitsumoriForm::applyWindows()
{
    const bool anyOpen = EstWindow_Open(s_.windows) >= 0;
    for (int n = 0; n < kWindows; ++n) {
        SSPanel3[size_t(n)]->setText(s_.windows.caption[size_t(n)]);
        Picture1[size_t(n)]->setVisible(s_.windows.open[size_t(n)]);
        if (s_.windows.open[size_t(n)])
            Picture1[size_t(n)]->raise();
    }
    // The amount input opens over the maintenance-fee window that waits for it.
    if (s_.windows.open[WinAmount])
        Picture1[WinAmount]->raise();
    Picture1[7]->setEnabled(s_.windows.serviceEnabled);
    for (int g = 0; g < kGroups; ++g)
        TDBGrid1[size_t(g)]->setEnabled(!anyOpen);
}

void MitsumoriForm::refreshGrid(int k)
{
    grids_[size_t(k)]->refresh();
}

int MitsumoriForm::currentRow(int k) const
{
    const QTableView* t = k == 5 ? TDBGrid1[5] : TDBGrid1[size_t(k)];
    return t->currentIndex().isValid() ? t->currentIndex().row() : 0;
}

int MitsumoriForm::currentColumn(int k) const
{
    return TDBGrid1[size_t(k)]->currentIndex().column();
}

void MitsumoriForm::SubWindow_Show(int n, int left, int top)
{
    EstWindow_Show(s_.windows, n, s_.windows.caption[size_t(n)]);
    Picture1[size_t(n)]->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
    apply();
}

void MitsumoriForm::SubWindow_Hide(int n)
{
    EstWindow_Hide(s_.windows, n);
    apply();
}

void MitsumoriForm::SSCommand1_Click(int index)
{
    if (closed_ || EstWindow_Refuse(s_.windows))
        return;
    switch (index) {
    case 0:
        EstCmd_Reference(s_);
        issued_->refresh();
        if (s_.windows.open[WinIssued]) {
            Picture1[WinIssued]->move(8940 / kTwipsPerPixel, 2790 / kTwipsPerPixel);
            SSOption1[0]->setChecked(true);
            SSOption1[2]->setChecked(false);
            SSOption1[3]->setChecked(false);
            SSOption1[2]->setEnabled(false);
            SSOption1[3]->setEnabled(false);
            TDBGrid4->selectRow(0);
        }
        apply();
        if (s_.windows.open[WinIssued])
            TDBGrid4->setFocus();
        break;
    case 1:
        EstCmd_New(s_);
        apply();
        break;
    case 2:
        end(EstCmd_Print(s_, nullptr));
        if (!closed_ && s_.mode == 0 && s_.person < 0)
            Combo1[1]->setFocus();
        break;
    case 3:
        end(EstCmd_Register(s_));
        break;
    case 4:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        break;
    case 5:
        preview_->PreviewType = 2;
        preview_->setFormWidth(12540);
        preview_->setFormHeight(10120);
        preview_->setZoom(100);
        end(EstCmd_Print(s_, preview_.get()));
        break;
    case 6:
        EstCmd_New(s_);
        for (QString& p : s_.panel)
            p.clear();
        s_.v.boxes = {};
        apply();
        firstActivate_ = true;
        Form_Activate();
        break;
    default:
        break;
    }
}

void MitsumoriForm::end(EstEnd e)
{
    if (e == EstEnd::Close)
        closeScreen();
    else if (!closed_)
        apply();
}

void MitsumoriForm::SSCommand2_Click(int index)
{
    if (closed_)
        return;
    const int group = index >= 5 && index <= 9 ? index - 5 : -1;
    const int row = group >= 0 ? currentRow(group) : 0;
    switch (EstGroup_Click(s_, index, row)) {
    case EstGroupOpen::PickList:
        pick_->refresh();
        SubWindow_Show(WinPick, 2910, 420);
        TDBGrid3->selectRow(0);
        TDBGrid3->setFocus();
        break;
    case EstGroupOpen::ServiceWindow:
        applying_ = true;
        CSComboBox7[0]->setCurrentIndex(s_.svc.pick[0]);
        CSComboBox7[1]->setCurrentIndex(s_.svc.pick[1]);
        applying_ = false;
        SubWindow_Show(WinService, 2640, 90);
        break;
    case EstGroupOpen::ItemWindow:
        openByHook(WinItem, -1);
        break;
    default:
        apply();
        if (group >= 0 && s_.model.lineCount[size_t(group)] > 0)
            TDBGrid1[size_t(group)]->setCurrentIndex(
                grids_[size_t(group)]->index(std::min(row, s_.model.lineCount[size_t(group)] - 1), 1));
        break;
    }
}

void MitsumoriForm::openByHook(int window, int row)
{
    WindowHook& hook = windowHooks()[size_t(window)];
    if (!hook || !hook(*this, row)) {
        if (!hook)
            EstWindow_NotBuilt(window);
        // The button that asked for the window is at rest again.
        if (s_.groupBtn >= 10)
            s_.groupColor[size_t(s_.groupBtn)] = kButtonFace;
        if (s_.groupBtn >= 10)
            s_.groupBtn = -1;
    }
    apply();
}

void MitsumoriForm::SSCommand3_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0: {
        const int n = EstPick_Choose(s_, TDBGrid3->currentIndex().row());
        if (n >= 0) {
            refreshGrid(s_.curGroup);
            TDBGrid1[size_t(s_.curGroup)]->setCurrentIndex(grids_[size_t(s_.curGroup)]->index(n, 1));
        }
        break;
    }
    case 1:
        EstPick_End(s_);
        break;
    case 8:
        EstIssued_Select(s_, TDBGrid4->currentIndex().row());
        break;
    case 9:
        EstIssued_Cancel(s_);
        break;
    case 11:
        EstWindow_Hide(s_.windows, WinAmount);
        if (s_.amount.group == GrpMaint)
            s_.windows.serviceEnabled = true;
        break;
    case 12:
        EstService_RegisterWindow(s_, CSComboBox7[0]->currentIndex(), CSComboBox7[1]->currentIndex());
        break;
    case 13:
        EstService_CancelWindow(s_);
        break;
    default:
        break;
    }
    apply();
}

void MitsumoriForm::SSTab1_Click()
{
    for (int n : {int(WinPick), int(WinItem)})
        if (s_.windows.open[size_t(n)]) {
            EstWindow_Hide(s_.windows, n);
            if (s_.groupBtn >= 0)
                s_.groupColor[size_t(s_.groupBtn)] = s_.groupBtn >= 10 ? kButtonFace : kLightBlue;
            s_.groupBtn = -1;
        }
    for (int n : {2, 3, 5, 6, 7})
        EstWindow_Hide(s_.windows, n);
    s_.windows.serviceEnabled = true;
    apply();
}

void MitsumoriForm::SSOption1_Click(int index)
{
    EstIssued_Option(s_, index);
    SSOption1[2]->setEnabled(s_.optModify);
    SSOption1[3]->setEnabled(s_.optModify);
    SSOption1[2]->setChecked(s_.optModify && !s_.optNewNo);
    SSOption1[3]->setChecked(s_.optModify && s_.optNewNo);
    SSOption1[1]->setChecked(s_.optModify);
    SSOption1[0]->setChecked(!s_.optModify);
}

void MitsumoriForm::openAmountInput(int group, int row, int column, int left, int top)
{
    s_.curGroup = group;
    s_.amount = EstAmount_Prepare(s_.model, group, row, column);
    s_.windows.caption[WinAmount] = s_.amount.caption;
    Label3_15->setText(s_.amount.prompt);
    Label3_16->setText(s_.amount.lineName);
    if (s_.amount.quantity) {
        ImNumber3_6->setDisplayFormat(QStringLiteral("#0.0"));
        ImNumber3_6->setRange(0, 99.9);
        ImNumber3_6->setInputDecimals(1);
        ImNumber3_6->setCaption(QString());
    } else {
        ImNumber3_6->setDisplayFormat(QStringLiteral("###,##0"));
        ImNumber3_6->setRange(-999999, 999999);
        ImNumber3_6->setInputDecimals(0);
        ImNumber3_6->setCaption(QStringLiteral("円"));
    }
    ImNumber3_6->setValue(0);
    if (group == GrpMaint) {
        // The maintenance-fee window waits under the amount input.
        const bool wasOpen = s_.windows.open[WinService];
        SubWindow_Show(WinAmount, left, top);
        s_.windows.open[WinService] = wasOpen;
        s_.windows.serviceEnabled = false;
        apply();
    } else {
        SubWindow_Show(WinAmount, left, top);
    }
    ImNumber3_6->setFocus();
    ImNumber3_6->selectAll();
}

void MitsumoriForm::TDBGrid1_DblClick(int k)
{
    if (closed_)
        return;
    const bool anyOpen = EstWindow_Open(s_.windows) >= 0;
    const int row = currentRow(k);
    const int column = currentColumn(k);
    // The maintenance-fee list is open under its window: only the amount input's own window counts.
    const bool blocking = k == 5 ? s_.windows.open[WinAmount] : anyOpen;
    if (k == 5 && blocking)
        return;
    const EstDblClick d = EstDblClick_Dispatch(s_.model, s_.mode, blocking, k, row, column);
    switch (d.action) {
    case EstDblAction::Amount:
        openAmountInput(d.group, row, column, d.left, d.top);
        break;
    case EstDblAction::WeightTax:
        s_.curGroup = GrpExpense;
        openByHook(WinWeightTax, row);
        break;
    case EstDblAction::Insurance:
        s_.curGroup = GrpExpense;
        openByHook(WinInsurance, row);
        break;
    case EstDblAction::DiscountCalc:
        openByHook(WinDiscount, row);
        break;
    default:
        break;
    }
}

void MitsumoriForm::TDBGrid1_5_CellChanged(int row, int column)
{
    if (!s_.windows.serviceEnabled)
        return;
    const int next = EstSvcWindow_CellChanged(s_.model, s_.svc, column, row, CSComboBox7[0]->currentIndex(),
                                              CSComboBox7[1]->currentIndex());
    // Only a mark changes the list: re-reading it otherwise would drop the current cell (and the press
    // of a double-click on it) that the quantity, fee and price inputs need.
    if (next < 0)
        return;
    refreshGrid(5);
    TDBGrid1[5]->setCurrentIndex(grids_[5]->index(row, next));
}

void MitsumoriForm::TDBGrid1_3_Click(const QModelIndex& index)
{
    if (closed_ || index.column() != col::OKind || index.row() >= s_.model.lineCount[GrpOther] ||
        EstWindow_Open(s_.windows) >= 0 || s_.mode == 1)
        return;
    auto* list = new QMenu(TDBGrid1[GrpOther]);
    list->setObjectName(QStringLiteral("TDBGrid1_3_DropDown"));
    list->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList& names = OtherLine_KindNames();
    for (int i = 0; i < names.size(); ++i)
        connect(list->addAction(names[i]), &QAction::triggered, this, [this, row = index.row(), i] {
            OtherLine_SetKind(s_.model, row, i);
            refreshGrid(GrpOther);
        });
    const QRect cell = TDBGrid1[GrpOther]->visualRect(index);
    list->popup(TDBGrid1[GrpOther]->viewport()->mapToGlobal(cell.bottomLeft()));
}

void MitsumoriForm::CSComboBox7_Change(int index)
{
    if (applying_ || !s_.windows.open[WinService])
        return;
    EstSvcWindow_ListChanged(s_.model, s_.svc, index, CSComboBox7[size_t(index)]->currentIndex());
    refreshGrid(5);
}

void MitsumoriForm::ImNumber3_6_Enter()
{
    const QVariant v = ImNumber3_6->Value();
    if (!EstAmount_Enter(s_.model, s_.amount, v.isNull() ? 0.0 : v.toDouble())) {
        ImNumber3_6->setFocus();
        return;
    }
    EstWindow_Hide(s_.windows, WinAmount);
    if (s_.amount.group == GrpMaint)
        s_.windows.serviceEnabled = true;
    GrandTotal_Calc(s_.model);
    apply();
}

void MitsumoriForm::ImNumber1_Enter(int field)
{
    const QVariant v = ImNumber1[size_t(field)]->Value();
    if (TaxField_Enter(s_.model, field, v.isNull() ? 0 : vb::CLng(v.toDouble())))
        SSCommand1[2]->setFocus();
    apply();
}

void MitsumoriForm::Preview_PrevBtnClick(int btnNo)
{
    if (btnNo == 2 || btnNo == 3)
        preview_->Close();
    end(EstPreview_Button(s_, *preview_, btnNo));
}

bool MitsumoriForm::eventFilter(QObject* watched, QEvent* event)
{
    for (int field : {4, 10}) {
        if (watched != ImNumber1[size_t(field)])
            continue;
        if (event->type() == QEvent::FocusIn)
            TaxField_GotFocus(s_.model, field);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ImNumber1[size_t(field)]->clearFocus();
                QTimer::singleShot(0, this, [this, field] { ImNumber1_Enter(field); });
                return true;
            }
        }
    }
    if (watched == ImNumber3_6 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The typed text becomes the value when the field is left; then Enter acts on it.
            ImNumber3_6->clearFocus();
            QTimer::singleShot(0, this, [this] { ImNumber3_6_Enter(); });
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void MitsumoriForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    Screen_Close(this);
}

} // namespace lm::estimates
