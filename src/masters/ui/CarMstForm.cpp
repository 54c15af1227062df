#include "masters/ui/CarMstForm.h"

#include "base/files.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/car_model_bulk.h"
#include "masters/car_model_display.h"
#include "masters/car_model_rules.h"
#include "masters/car_model_save.h"
#include "masters/ui/car_model_env.h"
#include "settings/paths.h"
#include "store/car_model_master.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

// The list grid's rows, read from the list a page at a time as the view asks for them.
class CarListModel : public QAbstractTableModel
{
public:
    CarListModel(const CmList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
    void setShapes(const QHash<int, QString>& shapes) { shapes_ = shapes; }
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : list_.count();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        CmGridRow r;
        try {
            r = list_.gridRow(index.row());
        } catch (const std::exception&) {
            return {}; // a page another workstation holds shows empty until the next read
        }
        switch (index.column()) {
        case 0:
            return r.型式指定;
        case 1:
            return r.類別区分;
        case 2:
            return r.型式;
        case 3:
            return r.原動機型式;
        case 4:
            return r.通称名;
        default:
            // A shape code without a row in M車体形状 (9999: not set) shows nothing.
            return r.形状コード.isNull() ? QVariant() : QVariant(shapes_.value(r.形状コード.toInt()));
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char16_t* heads[6] = {u"型式指定",   u"類別区分", u"車両型式",
                                           u"原動機型式", u"通称名",   u"形状"};
        if (role != Qt::DisplayRole || o != Qt::Horizontal || section < 0 || section > 5)
            return {};
        return QString::fromUtf16(heads[section]);
    }

private:
    const CmList& list_;
    QHash<int, QString> shapes_;
};

namespace
{

// The entries of the range choice.
QStringList rangeEntries()
{
    QStringList out{QStringLiteral("全ての型式指定"), QStringLiteral("00000～04999")};
    for (int n = 2; n <= 16; ++n) {
        const int low = (n + 3) * 1000;
        out << QStringLiteral("%1～%2")
                   .arg(low, 5, 10, QLatin1Char('0'))
                   .arg(low + 999, 5, 10, QLatin1Char('0'));
    }
    return out;
}

quint32 backColourOf(CmBack b)
{
    switch (b) {
    case CmBack::White:
        return 0xFFFFFF;
    case CmBack::ButtonFace:
        return vbColorOf(QApplication::palette().color(QPalette::Button));
    case CmBack::Window:
        return vbColorOf(QApplication::palette().color(QPalette::Base));
    case CmBack::Grey:
        return 0xE0E0E0;
    case CmBack::Focus:
        return 0xFFFF00;
    case CmBack::CarName:
        return 0xC0FFFF;
    }
    return 0xFFFFFF;
}

void paintBack(QWidget* w, CmBack b)
{
    Ctl_ForceColors(w, backColourOf(b), 0x000000);
}

// The key code of a key as the rules take it.
int keyCodeOf(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kCmKeyEnter;
    case Qt::Key_Down:
        return kCmKeyDown;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_F2:
        return 113;
    default:
        return 0;
    }
}

int shiftOf(const QKeyEvent* k)
{
    const auto m = k->modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The index of a control in a control array, -1 when it is not one of them.
template <class Array> int indexOfControl(const Array& array, const QWidget* w)
{
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == w)
            return int(i);
    return -1;
}

// The marker the master holds in number box `index` when it does not know the value: 定員, 積載量, 車両重量,
// 総重量 and the four axle weights. The box shows it empty and keeps it for the save.
std::optional<double> unknownMarker(int index)
{
    switch (index) {
    case 1:
    case 2:
        return kCapacityUnknown;
    case 3:
    case 4:
        return kLoadUnknown;
    case 5:
        return kVehicleWeightUnknown;
    case 6:
    case 7:
        return kGrossWeightUnknown;
    case 12:
    case 13:
    case 14:
    case 15:
        return kAxleWeightUnknown;
    default:
        return std::nullopt;
    }
}

} // namespace

CarMstForm::CarMstForm() : Screen(ScreenId::CarMstForm)
{
    setWindowTitle(QStringLiteral("車種マスター保守"));
    // The screen's code lists, as handed with its host ports before it loads.
    env_ = CmEnv_Program(host().codeLists);
    hooks_.showCurrent = [this](CmSnapshot& s, CmList& l) { Row_Disp(s, env_, l); };
    build();
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    connectEvents();
}

CarMstForm::~CarMstForm() = default;

// ---- the controls
// ---------------------------------------------------------------------------------------------

void CarMstForm::build()
{
    auto* box = new QVBoxLayout(this);
    buildEntryFrame();
    box->addWidget(SSFrame1[1]);
    buildListFrame();
    box->addWidget(SSFrame1[2], 1);
    auto* foot = new QHBoxLayout;
    SSPanel2_1 = new QFrame(this);
    SSPanel2_1->setObjectName(QStringLiteral("SSPanel2_1"));
    SSPanel2_1->setAutoFillBackground(true);
    SSPanel2_1->setPalette(QPalette(QColor(0, 0, 128)));
    auto* st = new QHBoxLayout(SSPanel2_1);
    Label2 = new QLabel(SSPanel2_1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    st->addWidget(Label2);
    SSPanel2_1->setVisible(false);
    foot->addWidget(SSPanel2_1);
    foot->addStretch(1);
    SSCommand2 = new QPushButton(QStringLiteral(" 終了"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setToolTip(QStringLiteral("車種マスター保守を終了します。"));
    foot->addWidget(SSCommand2);
    box->addLayout(foot);
    buildPanel();
    setMinimumSize(940, 660);
}

void CarMstForm::buildEntryFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("【 マスター内容 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame1_1"));
    SSFrame1[1] = frame;
    for (int i = 0; i < 47; ++i) {
        Label1[size_t(i)] = new QLabel(frame);
        Label1[size_t(i)]->setVisible(false);
    }
    for (int i = 1; i <= 14; ++i) {
        auto* t = new ImText(frame);
        t->setObjectName(QStringLiteral("imText1_%1").arg(i));
        const bool upper = i == 3 || i == 6 || i == 7;
        t->setMaxLength(i == 7 ? 6 : (upper ? (i == 6 ? 18 : 20) : (i == 4 ? 36 : 20) * 2));
        // A code field takes its value from its code list only.
        t->setReadOnly(!(i == 2 || i == 3 || i == 6 || i == 7));
        t->setFixedWidth(i == 7 ? 70 : 150);
        imText1[size_t(i)] = t;
    }
    // The common name, the model and the engine model print (record books, chart, estimate, postcards):
    // each box takes what their items hold.
    BoxEntry_Take(imText1[2], print::Box::CommonName);
    BoxEntry_Take(imText1[3], print::Box::CarModelType);
    BoxEntry_Take(imText1[6], print::Box::EngineModel);
    imText1[1]->setToolTip(QStringLiteral(
        "【一覧】で選択された車名(メーカー)が表示されます。　「該当なし」以外は変更できません。"));
    imText2 = new ImText(frame);
    imText2->setObjectName(QStringLiteral("imText2"));
    imText2->setMaxLength(20);
    imText2->setFixedWidth(150);
    struct NumberSpec {
        int index;
        const char* format;
        double max;
    };
    const NumberSpec specs[] = {
        {1, "#0", 99},         {2, "#0", 99},         {0, "#0", 99},          {3, "####0", 99999},
        {4, "####0", 99999},   {25, "####0", 99999},  {5, "####0", 99999},    {26, "####0", 99999},
        {6, "#####0", 999999}, {7, "#####0", 999999}, {27, "#####0", 999999}, {8, "###0", 9999},
        {9, "##0", 999},       {10, "##0", 999},      {18, "###0", 9999},     {19, "###0", 9999},
        {20, "###0", 9999},    {11, "####0", 9999},   {12, "####0", 32767},   {13, "####0", 32767},
        {14, "####0", 32767},  {15, "####0", 32767},  {16, "##0.0", 999.9},   {17, "##0.0", 999.9},
        {21, "#0.0", 99.9},    {22, "#0.0", 99.9},    {23, "#0.0", 99.9},     {24, "#0.0", 99.9},
    };
    for (const NumberSpec& n : specs) {
        auto* w = new ImNumber(frame);
        w->setObjectName(QStringLiteral("ImNumber1_%1").arg(n.index));
        w->setRange(0, n.max);
        w->setInputDecimals(QString::fromLatin1(n.format).contains(u'.') ? 1 : 0);
        w->setDisplayFormat(QString::fromLatin1(n.format));
        w->setFixedWidth(n.max >= 99999 ? 62 : 52);
        ImNumber1[size_t(n.index)] = w;
    }
    for (int i = 2; i <= 3; ++i) {
        auto* c = new CSComboBox(frame);
        c->setObjectName(QStringLiteral("CSComboBox1_%1").arg(i));
        c->setColumnWidths({0, 6});
        c->setFixedWidth(70);
        c->addEntries({QStringLiteral("1;イン"), QStringLiteral("2;アウト")});
        c->setCurrentIndex(-1);
        CSComboBox1[size_t(i)] = c;
    }
    LvChoice1 = new LvChoice(frame);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    LvChoice1->setContents(QStringLiteral("1;L\n2;kw"));
    LvCheck1 = new LvChoice(frame);
    LvCheck1->setObjectName(QStringLiteral("LvCheck1"));
    LvCheck1->setContents(QStringLiteral("1;サイドスリップ特例"));
    LvCheck1->setToolTip(
        QStringLiteral("サイドスリップの計測結果が保安基準に不適合でも適合として扱う場合はチェック"
                       "マークを付けて登録して下さい｡"));
    iCheck2 = new LvChoice(frame);
    iCheck2->setObjectName(QStringLiteral("iCheck2"));
    iCheck2->setContents(QStringLiteral("1;4WS"));
    iCheck2->setToolTip(QStringLiteral("四輪操舵(4WS)車はチェックマークを付けて登録して下さい｡"));
    iCheck2->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        SSPanel1[size_t(i)] = new QLabel(frame);
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        SSPanel1[size_t(i)]->setMinimumWidth(60);
    }

    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    const auto label = [&](int index, const QString& caption) {
        QLabel* l = index >= 0 ? Label1[size_t(index)] : new QLabel(frame);
        l->setText(caption);
        l->setVisible(true);
        return l;
    };
    const auto row = [&](int r, int c, QLabel* l, std::initializer_list<QWidget*> ws, int span = 1) {
        g->addWidget(l, r, c);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, r, c + 1, 1, span);
    };
    auto* dash = new QLabel(QStringLiteral("-"), frame);
    row(0, 0, label(0, QStringLiteral("型式指定-類別")), {SSPanel1[0], dash, SSPanel1[1]});
    row(0, 2, label(2, QStringLiteral("車名")), {imText1[1]});
    row(0, 4, label(3, QStringLiteral("通称名")), {imText1[2]});
    row(1, 0, label(4, QStringLiteral("車両型式")), {imText1[3]});
    row(1, 2, label(7, QStringLiteral("形状")), {imText1[4]});
    row(1, 4, label(21, QStringLiteral("上向き点灯数")), {imText1[5]});
    row(2, 0, label(25, QStringLiteral("原動機型式")), {imText1[6]});
    row(2, 2, label(26, QStringLiteral("排気量")), {imText1[7], LvChoice1});
    row(2, 4, label(29, QStringLiteral("自動車の種別")), {imText1[10]});
    row(3, 0, label(5, QStringLiteral("定員 ※下段優先")), {ImNumber1[1], ImNumber1[2], ImNumber1[0]});
    row(3, 2, label(8, QStringLiteral("積載量")), {ImNumber1[3], ImNumber1[4], ImNumber1[25]});
    row(3, 4, label(9, QStringLiteral("車両重量")), {ImNumber1[5], ImNumber1[26]});
    row(4, 0, label(6, QStringLiteral("定員(式)")), {imText2});
    row(4, 2, label(10, QStringLiteral("総重量")), {ImNumber1[6], ImNumber1[7], ImNumber1[27]});
    row(4, 4, label(15, QStringLiteral("ホイールベース")), {ImNumber1[11]});
    row(5, 0, label(11, QStringLiteral("長さ･幅･高さ")), {ImNumber1[8], ImNumber1[9], ImNumber1[10]});
    row(5, 2, label(19, QStringLiteral("(下段)")), {ImNumber1[18], ImNumber1[19], ImNumber1[20]});
    row(5, 4, label(23, QStringLiteral("左灯高さ")), {ImNumber1[16]});
    row(6, 0, label(14, QStringLiteral("前前･前後軸重")), {ImNumber1[12], ImNumber1[13]});
    row(6, 2, label(17, QStringLiteral("後前･後後軸重")), {ImNumber1[14], ImNumber1[15]});
    row(6, 4, label(24, QStringLiteral("右灯高さ")), {ImNumber1[17]});
    row(7, 0, label(43, QStringLiteral("(保安基準)   ±")), {CSComboBox1[2], ImNumber1[21], ImNumber1[22]});
    row(7, 2, label(46, QStringLiteral("(社内基準)   ±")), {CSComboBox1[3], ImNumber1[23], ImNumber1[24]});
    row(7, 4, label(-1, QString()), {LvCheck1, iCheck2});
    row(8, 0, label(27, QStringLiteral("燃料の種類")), {imText1[8]});
    row(8, 2, label(28, QStringLiteral("排気ガス規制")), {imText1[9]});
    row(8, 4, label(30, QStringLiteral("速度検出輪")), {imText1[11]});
    row(9, 0, label(31, QStringLiteral("駐車ブレーキ位置")), {imText1[12]});
    row(9, 2, label(32, QStringLiteral("サイドスリップ軸数")), {imText1[13]});
    row(9, 4, label(33, QStringLiteral("分離ブレーキ有無")), {imText1[14]});
    Label1[21]->setToolTip(snap_.f.Label1_21ToolTip);

    auto* buttons = new QHBoxLayout;
    const char16_t* captions[6] = {u" 追加", u" 登録", u" 削除", u" 型類検索", u" 検索条件", u" 通称名統一"};
    const char16_t* tips[6] = {u"新しい型式･類別を追加します。",
                               u"表示されている内容を保存します｡",
                               u"【マスター内容】に表示されている車種を削除します。",
                               u"入力された型式指定-類別区分番号を検索します。",
                               u"一覧リストに表示する条件を設定します。",
                               nullptr};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), frame);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        if (tips[i])
            b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    g->addLayout(buttons, 10, 0, 1, 6);
}

void CarMstForm::buildListFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("【 一覧 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame1_2"));
    SSFrame1[2] = frame;
    auto* v = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    Label1[34]->setParent(frame);
    Label1[34]->setText(QStringLiteral("車名"));
    Label1[34]->setVisible(true);
    top->addWidget(Label1[34]);
    for (int i = 0; i < 2; ++i) {
        auto* c = new CSComboBox(frame);
        c->setObjectName(QStringLiteral("CSComboBox1_%1").arg(i));
        c->setMinimumWidth(200);
        CSComboBox1[size_t(i)] = c;
    }
    CSComboBox1[1]->addEntries(rangeEntries());
    top->addWidget(CSComboBox1[0]);
    Label1[37]->setParent(frame);
    Label1[37]->setText(QStringLiteral("型式指定№"));
    Label1[37]->setVisible(true);
    top->addWidget(Label1[37]);
    top->addWidget(CSComboBox1[1]);
    SSCommand4 = new QPushButton(QStringLiteral(" 不要データ削除と自動ナンバーリング"), frame);
    SSCommand4->setObjectName(QStringLiteral("SSCommand4"));
    SSCommand4->setToolTip(QStringLiteral("使われていないデータを削除して自動ナンバーリングします｡"));
    SSCommand4->setVisible(false);
    top->addWidget(SSCommand4);
    top->addStretch(1);
    SSPanel2_0 = new QLabel(frame);
    SSPanel2_0->setObjectName(QStringLiteral("SSPanel2_0"));
    top->addWidget(SSPanel2_0);
    v->addLayout(top);
    TDBGrid1 = new QTableView(frame);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    model_ = new CarListModel(list_, this);
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(22);
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    const int widths[6] = {70, 70, 150, 120, 220, 120};
    for (int c = 0; c < 6; ++c)
        TDBGrid1->setColumnWidth(c, widths[c]);
    v->addWidget(TDBGrid1);
}

void CarMstForm::buildPanel()
{
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    Picture2->setPalette(QPalette(QColor(255, 224, 192)));
    auto* v = new QVBoxLayout(Picture2);
    SSPanel3 = new QLabel(Picture2);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setAlignment(Qt::AlignCenter);
    SSPanel3->setStyleSheet(QStringLiteral("background: #000080; color: white; padding: 3px;"));
    v->addWidget(SSPanel3);
    auto* keys = new QHBoxLayout;
    Label3[0] = new QLabel(Picture2);
    keys->addWidget(Label3[0]);
    for (int i = 0; i < 5; ++i) {
        auto* t = new ImText(Picture2);
        t->setObjectName(QStringLiteral("ImText3_%1").arg(i));
        t->setMaxLength(i < 2 ? (i == 0 ? 5 : 4) : 40);
        ImText3[size_t(i)] = t;
    }
    keys->addWidget(ImText3[0]);
    Label3[1] = new QLabel(QStringLiteral("-"), Picture2);
    keys->addWidget(Label3[1]);
    keys->addWidget(ImText3[1]);
    keys->addStretch(1);
    v->addLayout(keys);
    const char16_t* captions[3] = {u"車両型式", u"原動機", u"通称名"};
    auto* texts = new QHBoxLayout;
    for (int i = 2; i < 5; ++i) {
        auto* l = new QLabel(QString::fromUtf16(captions[i - 2]), Picture2);
        l->setObjectName(QStringLiteral("PanelLabel_%1").arg(i));
        PanelLabel[size_t(i)] = l;
        texts->addWidget(l);
        texts->addWidget(ImText3[size_t(i)]);
    }
    v->addLayout(texts);
    auto* opts = new QHBoxLayout;
    SSOption3[0] = new QRadioButton(QStringLiteral("いずれかを満たすもの"), Picture2);
    SSOption3[1] = new QRadioButton(QStringLiteral("全てを満たすもの"), Picture2);
    for (int i = 0; i < 2; ++i) {
        SSOption3[size_t(i)]->setObjectName(QStringLiteral("SSOption3_%1").arg(i));
        opts->addWidget(SSOption3[size_t(i)]);
    }
    opts->addStretch(1);
    v->addLayout(opts);
    auto* b = new QHBoxLayout;
    const char16_t* bc[3] = {u"追加", u"ｷｬﾝｾﾙ", u"条件ｸﾘｱ"};
    for (int i = 0; i < 3; ++i) {
        SSCommand3[size_t(i)] = new QPushButton(QString::fromUtf16(bc[i]), Picture2);
        SSCommand3[size_t(i)]->setObjectName(QStringLiteral("SSCommand3_%1").arg(i));
    }
    b->addStretch(1);
    b->addWidget(SSCommand3[2]);
    b->addWidget(SSCommand3[0]);
    b->addWidget(SSCommand3[1]);
    b->addStretch(1);
    v->addLayout(b);
    Picture2->setVisible(false);
}

void CarMstForm::connectEvents()
{
    for (int i = 0; i < 6; ++i)
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Screen_Close(this); });
    // The entry fields typed and not stored are asked for before the screen closes; the list's choices
    // and the add and search panel only choose what is shown or which key is added.
    guardsEntries = true;
    leaveUnwatched(SSFrame1[2]);
    leaveUnwatched(Picture2);
    for (int i = 0; i < 3; ++i)
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(SSOption3[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { run([&] { masters::SSOption3_Click(snap_, i); }); });
    for (int i = 0; i < 4; ++i)
        connect(CSComboBox1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            if (!applying_)
                CSComboBox1_Click(i);
        });
    for (int i : {4, 5, 8, 9})
        connect(imText1[size_t(i)], &ImText::Change, this, [this, i] {
            if (!applying_)
                run([&] { imText1_Change(snap_, env_, i); });
        });
    for (int i : {21, 22, 23, 24})
        connect(ImNumber1[size_t(i)], &ImNumber::Change, this, [this, i] {
            if (!applying_)
                run([&] { ImNumber1_Change(snap_, env_, i); });
        });
    for (int i = 0; i < 28; ++i)
        connect(ImNumber1[size_t(i)], &ImNumber::LostFocus, this, [this, i] {
            if (!applying_)
                run([&] { ImNumber1_LostFocus(snap_, i); });
        });
    connect(LvChoice1, &LvChoice::Change, this, [this] {
        if (!applying_)
            run([&] { LvChoice1_Change(snap_, env_); });
    });
    connect(LvCheck1, &LvChoice::Change, this, [this] {
        if (!applying_)
            run([&] { LvCheck1_Change(snap_, env_); });
    });
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (!applying_ && now.row() != before.row())
                    TDBGrid1_RowColChange();
            });
    // The boxes with key rules take a paste by the same rules, a character at a time, and say a refusal;
    // full-width digits are taken narrowed.
    const auto judge = [](ImText* box, CmControl control, int index) {
        box->setCharRule(ImText_NarrowingRule([control, index](const QString& before, QChar c) {
                             return CarText_Take(control, index, before, c);
                         }),
                         CarText_Refusal(control, index));
    };
    for (int i : {3, 6, 7})
        judge(imText1[size_t(i)], CmControl::imText1, i);
    judge(imText2, CmControl::imText2, 0);
    for (int i = 0; i < 4; ++i)
        judge(ImText3[size_t(i)], CmControl::ImText3, i);
    // Focus, keys and mouse of the entry fields and the panel inputs.
    for (int i = 1; i <= 14; ++i)
        imText1[size_t(i)]->installEventFilter(this);
    imText2->installEventFilter(this);
    for (int i = 0; i < 5; ++i)
        ImText3[size_t(i)]->installEventFilter(this);
    for (int i = 0; i < 28; ++i)
        ImNumber1[size_t(i)]->installEventFilter(this);
    LvChoice1->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        LvChoice1->button(i)->installEventFilter(this);
    LvCheck1->button(0)->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        SSOption3[size_t(i)]->installEventFilter(this);
    for (int i = 0; i <= 3; ++i)
        CSComboBox1[size_t(i)]->installEventFilter(this);
}

// ---- snapshot and controls
// ------------------------------------------------------------------------------------

template <class Rule> void CarMstForm::run(Rule&& rule)
{
    if (busy_ || closed_)
        return; // a dialog of the running rule moved the focus: its events are not the user's
    busy_ = true;
    const auto shownModel = [this] {
        const std::optional<CmOpened>& o = snap_.s.Opened;
        return o ? std::optional(std::pair(o->carName, o->rowid)) : std::nullopt;
    };
    const auto before = shownModel();
    rule();
    fromSnap();
    busy_ = false;
    // Another model shown: what was typed over the one before is behind.
    if (shownModel() != before)
        entriesSaved();
    const std::optional<CmField> focus = std::exchange(snap_.v.Focus, std::nullopt);
    if (QWidget* w = focus ? control(*focus) : nullptr; w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

// Each control hands the value it takes into the snapshot as it changes, typed or shown: the rules, the
// commands and the question before the screen closes read the snapshot. The codes behind the boxes
// (their Tag) are the snapshot's own, which the boxes only show.
void CarMstForm::followValues()
{
    CmFields& f = snap_.f;
    for (size_t i = 1; i <= 14; ++i)
        Value_Follow(this, imText1[i], f.imText1[i].Text);
    Value_Follow(this, imText2, f.imText2.Text);
    // A box left empty over a value the master does not hold stores that marker again.
    for (size_t i = 0; i < 28; ++i)
        Value_Follow(this, ImNumber1[i], f.ImNumber1[i].Value, ImNumber_StoredValue);
    for (size_t i = 2; i <= 3; ++i)
        Value_Follow(this, CSComboBox1[i], f.CSComboBox1[i].Code,
                     [](const CSComboBox& c) { return c.codeValue().toInt(); });
    Value_Follow(this, LvChoice1, f.LvChoice1, [](const LvChoice& c) { return c.ListIndex(); });
    const auto ticked = [](const LvChoice& c) { return c.Value() == QStringLiteral("1") ? 1 : 0; };
    Value_Follow(this, LvCheck1, f.LvCheck1, ticked);
    Value_Follow(this, iCheck2, f.iCheck2, ticked);
    for (size_t i = 0; i < 5; ++i)
        Value_Follow(this, ImText3[i], f.ImText3[i]);
    Value_Follow(this, SSOption3[1], f.SSOption3);
    Value_Follow(this, CSComboBox1[0], snap_.s.CarName, [](const CSComboBox& c) { return c.currentText(); });
    Value_Follow(this, CSComboBox1[1], snap_.s.Range,
                 [](const CSComboBox& c) { return std::max(0, c.currentIndex()); });
    // The list's row as the grid moves to one of its rows.
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (now.row() >= 0 && now.row() < list_.count())
                    list_.current = now.row();
            });
}

bool CarMstForm::hasUnsavedEntries() const
{
    return CarModel_Unsaved(snap_, Screen::hasUnsavedEntries());
}

void CarMstForm::fromSnap()
{
    applying_ = true;
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const CmFields f = snap_.f;
    for (int i = 1; i <= 14; ++i) {
        ImText* w = imText1[size_t(i)];
        const CmText& t = f.imText1[size_t(i)];
        if (w->Text() != t.Text)
            w->setText(t.Text);
        w->setTag(t.Tag);
        w->setEnabled(t.Enabled);
        paintBack(w, t.Back);
        if (!t.ToolTip.isEmpty() || i == 5)
            w->setToolTip(t.ToolTip);
    }
    if (imText2->Text() != f.imText2.Text)
        imText2->setText(f.imText2.Text);
    imText2->setEnabled(f.imText2.Enabled);
    paintBack(imText2, f.imText2.Back);
    for (int i = 0; i < 28; ++i) {
        ImNumber* w = ImNumber1[size_t(i)];
        const CmNumber& n = f.ImNumber1[size_t(i)];
        ImNumber_Assign(*w, n.Value, unknownMarker(i));
        w->setEnabled(n.Enabled);
        paintBack(w, n.Back);
    }
    // The wheelbase shows only with one brake tester.
    ImNumber1[11]->setVisible(env_.BrakeUnitCount == 1);
    Label1[15]->setVisible(env_.BrakeUnitCount == 1);
    for (int i = 2; i <= 3; ++i) {
        CSComboBox* c = CSComboBox1[size_t(i)];
        const CmDirection& d = f.CSComboBox1[size_t(i)];
        if (d.Code == 0)
            c->setCurrentIndex(-1);
        else
            c->setCodeValue(QString::number(d.Code));
        c->setEnabled(d.Enabled);
    }
    for (int i = 0; i < 2; ++i)
        SSPanel1[size_t(i)]->setText(f.SSPanel1[size_t(i)]);
    LvChoice1->setListIndex(f.LvChoice1);
    LvChoice1->setEnabled(f.LvChoice1Enabled);
    paintBack(LvChoice1, f.LvChoice1Back);
    LvCheck1->setValue(f.LvCheck1 ? QStringLiteral("1") : QStringLiteral("0"));
    LvCheck1->setTag(f.LvCheck1Tag);
    LvCheck1->setEnabled(f.LvCheck1Enabled);
    LvCheck1->setVisible(f.LvCheck1Visible);
    iCheck2->setValue(f.iCheck2 ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 47; ++i)
        Label1[size_t(i)]->setEnabled(f.Label1Enabled[size_t(i)]);
    Label1[21]->setToolTip(f.Label1_21ToolTip);
    for (int i = 0; i < 5; ++i)
        if (ImText3[size_t(i)]->Text() != f.ImText3[size_t(i)])
            ImText3[size_t(i)]->setText(f.ImText3[size_t(i)]);
    SSOption3[size_t(f.SSOption3 == 1 ? 1 : 0)]->setChecked(true);
    showList();
    showView();
    applying_ = false;
}

void CarMstForm::showList()
{
    // A copy, as the fields are shown: the list of names hands what it shows into the snapshot as it is
    // filled.
    const CmState s = snap_.s;
    CSComboBox* names = CSComboBox1[0];
    if (names->count() != s.CarNames.size()) {
        names->clear();
        names->addEntries(s.CarNames);
    }
    if (names->currentText() != s.CarName)
        names->setCurrentIndex(int(s.CarNames.indexOf(s.CarName)));
    if (CSComboBox1[1]->currentIndex() != s.Range)
        CSComboBox1[1]->setCurrentIndex(s.Range);
    // The grid follows the list when its rows changed.
    if (list_.reads != shownReads_) {
        shownReads_ = list_.reads;
        model_->reload();
    }
    if (list_.current >= 0 && list_.current < list_.count()) {
        const QModelIndex at = model_->index(list_.current, 0);
        if (TDBGrid1->currentIndex().row() != list_.current) {
            TDBGrid1->setCurrentIndex(at);
            TDBGrid1->selectRow(list_.current);
        }
        TDBGrid1->scrollTo(at);
    }
}

void CarMstForm::showView()
{
    const CmView& v = snap_.v;
    SSFrame1[1]->setEnabled(v.Frame1Enabled);
    SSFrame1[2]->setEnabled(v.Frame2Enabled);
    SSFrame1[2]->setTitle(v.ListTitle);
    SSPanel2_0->setText(v.CountText);
    for (int i = 0; i < 6; ++i)
        SSCommand1[size_t(i)]->setEnabled(v.SSCommand1Enabled[size_t(i)]);
    SSCommand4->setVisible(v.SSCommand4Visible);
    Label2->setText(v.Status);
    Label2->setStyleSheet(v.StatusRed ? QStringLiteral("color: white; background: red;")
                                      : QStringLiteral("color: white;"));
    SSPanel2_1->setVisible(!v.Status.isEmpty());
    if (!v.Status.isEmpty())
        SSPanel2_1->repaint();
    // The panel in its mode: add and number search take the key, the condition search the texts.
    const bool condition = v.PanelTag == QStringLiteral("検索") && !snap_.f.ImText3_1Visible;
    SSPanel3->setText(condition
                          ? QStringLiteral("検索条件設定 (指定した文字や数値が含まれるデータを検索します)")
                          : QStringLiteral("型式指定-類別区分を指定して下さい"));
    Label3[0]->setText(condition ? QStringLiteral("型式指定番号") : QStringLiteral("型式指定･類別区分番号"));
    Label3[1]->setVisible(!condition);
    ImText3[1]->setVisible(!condition);
    for (int i = 2; i < 5; ++i) {
        ImText3[size_t(i)]->setVisible(condition);
        PanelLabel[size_t(i)]->setVisible(condition);
    }
    for (int i = 0; i < 2; ++i)
        SSOption3[size_t(i)]->setVisible(condition);
    SSCommand3[0]->setText(v.PanelTag);
    SSCommand3[2]->setVisible(v.PanelTag == QStringLiteral("検索"));
    if (v.PanelVisible != Picture2->isVisible()) {
        Picture2->setVisible(v.PanelVisible);
        if (v.PanelVisible) {
            placePanel();
            Picture2->raise();
        }
    }
}

void CarMstForm::placePanel()
{
    Picture2->adjustSize();
    Picture2->move((width() - Picture2->width()) / 2, height() * 3 / 4 - Picture2->height() / 2);
}

// ---- events
// -------------------------------------------------------------------------------------------------

void CarMstForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto icon = [&](QPushButton* b, const char16_t* file) {
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file)))));
    };
    for (int i : {0, 1, 5})
        icon(SSCommand1[size_t(i)], u"登録.gif");
    icon(SSCommand1[2], u"削除.gif");
    icon(SSCommand1[3], u"検索.gif");
    icon(SSCommand1[4], u"検索.gif");
    icon(SSCommand2, u"終了.gif");
    icon(SSCommand4, u"削除.gif");
    icon(SSCommand3[1], u"終了.gif");
    icon(SSCommand3[2], u"消去.gif");
    snap_.s.FirstActivate = true;
    snap_.s.SearchMode = 0;
    // The third-row values of the record-book editions 2 and later.
    if (env_.KirokuboVersion >= 2)
        for (int third : {0, 25, 26, 27}) {
            snap_.f.ImNumber1[size_t(third)].Enabled = true;
            snap_.f.ImNumber1[size_t(third)].Back = CmBack::White;
        }
    fromSnap();
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void CarMstForm::Form_Activate()
{
    placeInArea(10);
    if (!snap_.s.FirstActivate || closed_)
        return;
    const std::optional<QHash<int, QString>> shapes = CmFlow_Open(snap_);
    // A master that cannot be opened was told: the screen ends.
    if (applyOutcome(ScreenOutcome<>::closeWhen(!shapes)))
        return;
    model_->setShapes(*shapes);
    // The first row is shown as the screen opens: a question about it would come before the master.
    snap_.s.Opening = true;
    applying_ = true;
    showList();
    applying_ = false;
    run([&] { Range_Change(snap_, env_, list_, hooks_, 0); });
    snap_.s.Opening = false;
    if (TDBGrid1->isEnabled())
        TDBGrid1->setFocus();
}

void CarMstForm::closeByOutcome()
{
    // Once the activation that asked for it has returned.
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

void CarMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    closed_ = true;
}

void CarMstForm::SSCommand1_Click(int index)
{
    run([&] { masters::SSCommand1_Click(snap_, env_, list_, hooks_, index); });
}

void CarMstForm::SSCommand2_Click()
{
    Screen_Close(this);
}

void CarMstForm::SSCommand3_Click(int index)
{
    run([&] {
        if (index == 0)
            Panel_Run(snap_, env_, list_, hooks_);
        else if (index == 1)
            Panel_Cancel(snap_);
        else
            Panel_Clear(snap_);
    });
}

void CarMstForm::SSCommand4_Click()
{
    run([&] { masters::SSCommand4_Click(snap_, env_, list_, hooks_); });
}

void CarMstForm::CSComboBox1_Click(int index)
{
    if (index == 0) {
        run([&] {
            snap_.s.CarName = CSComboBox1[0]->currentText();
            CarName_Change(snap_, env_, list_, hooks_);
        });
    } else if (index == 1) {
        const int range = std::max(0, CSComboBox1[1]->currentIndex());
        run([&] { Range_Change(snap_, env_, list_, hooks_, range); });
    } else {
        run([&] { Direction_Change(snap_, env_, index); });
    }
    if (index <= 1 && TDBGrid1->isEnabled())
        TDBGrid1->setFocus();
}

void CarMstForm::TDBGrid1_RowColChange()
{
    run([&] { hooks_.showCurrent(snap_, list_); });
}

bool CarMstForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || applying_)
        return Screen::eventFilter(watched, event);
    const auto indexIn = [w](const auto& array) { return indexOfControl(array, w); };
    const int t1 = indexIn(imText1), t3 = indexIn(ImText3), n1 = indexIn(ImNumber1);
    const bool choice = w == LvChoice1 || w->parentWidget() == LvChoice1;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (t1 > 0)
            run([&] { imText1_GotFocus(snap_, env_, t1); });
        else if (w == imText2)
            run([&] { imText2_GotFocus(snap_); });
        else if (t3 >= 0)
            run([&] { ImText3_GotFocus(snap_, t3); });
        else if (n1 >= 0)
            run([&] { ImNumber1_GotFocus(snap_, n1); });
        else if (choice)
            run([&] { LvChoice1_GotFocus(snap_); });
        break;
    case QEvent::FocusOut:
        if (t1 == 7)
            run([&] { Displacement_LostFocus(snap_); });
        else if (w == imText2)
            run([&] {
                if (!Capacity_LostFocus(snap_))
                    snap_.v.Focus = CmField{CmControl::imText2, 0};
            });
        else if (t3 == 0 || t3 == 1)
            run([&] { ImText3_LostFocus(snap_, t3); });
        break;
    case QEvent::MouseButtonPress:
        if (t1 > 0) {
            run([&] { imText1_MouseDown(snap_, env_, t1); });
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (keyEvent(w, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

bool CarMstForm::keyEvent(QWidget* w, QKeyEvent* k)
{
    const auto indexIn = [w](const auto& array) { return indexOfControl(array, w); };
    const int t1 = indexIn(imText1), t3 = indexIn(ImText3);
    const int code = keyCodeOf(k);
    const bool enter = code == kCmKeyEnter;
    // Enter moves on as Tab does in the four combos and the check box.
    if (enter && (indexIn(CSComboBox1) >= 0 || w->parentWidget() == LvCheck1)) {
        focusNextChild();
        return true;
    }
    if (enter && (w == LvChoice1 || w->parentWidget() == LvChoice1)) {
        run([&] { LvChoice1_Enter(snap_); });
        return true;
    }
    if (enter && (w == SSOption3[0] || w == SSOption3[1])) {
        SSCommand3[0]->setFocus();
        return true;
    }
    if (t1 > 0 && code != 0) {
        bool cancelled = false;
        run([&] {
            snap_.v.KeyCancelled = false;
            imText1_KeyDown(snap_, env_, t1, code, shiftOf(k));
            cancelled = snap_.v.KeyCancelled;
        });
        if (cancelled)
            return true;
        if (enter) {
            if (!snap_.v.Focus && QApplication::focusWidget() == w)
                focusNextChild();
            return true;
        }
        return false;
    }
    const QString typed = k->text();
    if (typed.size() != 1 || !typed.at(0).isPrint())
        return false;
    std::optional<QChar> c;
    if (t1 > 0)
        run([&] { c = imText1_KeyPress(snap_, t1, typed.at(0)); });
    else if (w == imText2)
        c = imText2_KeyPress(typed.at(0));
    else if (t3 >= 0)
        run([&] { c = ImText3_KeyPress(snap_, t3, typed.at(0)); });
    else
        return false;
    if (!c)
        return false; // the box's own rule refuses it and says what the box takes
    if (*c != typed.at(0)) {
        QKeyEvent changed(QEvent::KeyPress, 0, k->modifiers(), QString(*c));
        QApplication::sendEvent(w, &changed);
        return true;
    }
    return false;
}

void CarMstForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    if (Picture2->isVisible())
        placePanel();
}

void CarMstForm::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    if (Picture2 && Picture2->isVisible())
        placePanel();
}

} // namespace lm::masters
