#include "measure/ui/SokkeyForm.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "measure/gauge_link.h"
#include "measure/smoke_average.h"
#include "measure/sokkey_items.h"
#include "measure/sokkey_open.h"
#include "measure/sokkey_panel.h"
#include "measure/sokkey_register.h"
#include "measure/sokkey_shown.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/brake_panel_paint.h"
#include "measure/ui/sokkey_paint.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace lm::measure
{

namespace
{
constexpr int kSokkeyTw = print::kTwipsPerPixel;
const QString kTitle = QStringLiteral("測定キー");

const settings::MesIniSettings& mes()
{
    return settings::MesIni_Fresh(0);
}

void paint(QWidget* w, uint32_t back, uint32_t fore = kJudgeBlack)
{
    Sokkey_Paint(w, back, fore);
}

// The item frames of the key word: caption, choices, unit.
struct ItemDesign {
    const char* caption;
    const char* choices;
    const char* unit;
};
const ItemDesign kItems[8] = {
    {"【 前部霧灯 】", "1;霧灯無し\n2;目視良好\n3;数値入力", "x100 cd"},
    {"【 指示針の振れ 】", "4;振れ無し\n8;デジタル\n12;数値入力", "km/h"},
    {"【 排気騒音 】", "16;聴感良好\n32;排気騒音\n48;近接騒音", "dB"},
    {"【 警音器 】", "64;聴感良好\n128;数値(A特性)\n192;数値(C特性)", "dB"},
    {"【 定常走行騒音 】", "256;聴感良好\n512;数値入力", "dB"},
    {"【 黒煙 】", "1024;視認良好\n2048;数値入力", "％"},
    {"【 速度表示灯の誤差 】", "4096;表示灯無し\n8192;数値入力", "km/h"},
    {"【 タイヤの振れ 】", "16384;良\n32768;否", ""},
};
const char* kAxleNames[4] = {"前々軸", "前後軸", "後前軸", "後々軸"};
const char* kLockPanels[6] = {" 主前々ロック ", " 主前後ロック ", " 主後前ロック ",
                              " 主後々ロック ", " 駐車ロック ",   " 分離ロック "};

QVector<print::ScreenPlace> markPlaces(QChar area)
{
    QFile f(QStringLiteral(":/screens/SokkeyForm.tsv"));
    QVector<print::ScreenPlace> out;
    if (f.open(QIODevice::ReadOnly))
        for (const print::ScreenPlace& p : print::ScreenPlaces_Parse(f.readAll()))
            if (p.area == area)
                out.push_back(p);
    return out;
}

// The text a number field shows for its value ("" for no value).
QString shownText(const ImNumber* n)
{
    const QVariant v = n->Value();
    return v.isNull() ? QString() : vb::Format(v.toDouble(), n->DisplayFormat());
}

// A field's format also decides how many decimals can be typed into it.
void setFormat(ImNumber* n, const QString& format)
{
    n->setDisplayFormat(format);
    const QString first = format.section(u';', 0, 0);
    const qsizetype dot = first.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = dot + 1; dot >= 0 && i < first.size(); ++i)
        decimals += first.at(i) == u'0' || first.at(i) == u'#' ? 1 : 0;
    n->setInputDecimals(decimals);
}

ImNumber* number(QWidget* parent, const QRect& r, const QString& format, double maxValue)
{
    auto* n = new ImNumber(parent);
    n->setGeometry(r);
    setFormat(n, format);
    n->setRange(-maxValue, maxValue);
    return n;
}
} // namespace

SokkeyForm::SokkeyForm() : Screen(ScreenId::SokkeyForm)
{
    setWindowTitle(QStringLiteral("測定キー入力"));
    guardsEntries = true;
    resize(1000, 700);
    setMinimumSize(1000, 700);
    auto* carFrame = new QGroupBox(QStringLiteral("【 車両登録番号 】"), this);
    carFrame->setGeometry(8, 4, 260, 52);
    SSFrame1_[0] = carFrame;
    auto* orderFrame = new QGroupBox(this);
    orderFrame->setGeometry(276, 4, 200, 52);
    SSFrame1_[1] = orderFrame;
    for (int i = 0; i < 2; ++i) {
        SSPanel1_[size_t(i)] = new QLabel(SSFrame1_[size_t(i)]);
        SSPanel1_[size_t(i)]->setGeometry(8, 20, i == 0 ? 244 : 184, 24);
        SSPanel1_[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1_[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    SSPanel2_ = new QLabel(QStringLiteral("インフォメーション"), this);
    SSPanel2_->setGeometry(524, 14, 460, 36);
    SSPanel2_->setFrameShape(QFrame::Panel);
    // 0 注意 and 2 情報 beside the information panel; 3-6 the gauge link's picture and indicators.
    for (int i : {0, 2, 3, 4, 5, 6}) {
        auto* pic = new QLabel(this);
        pic->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        pic->setGeometry(i == 0 ? 484 : i == 2 ? 8 : 300 + 24 * i, i == 2 ? 648 : 14, 36, 36);
        pic->setScaledContents(true);
        pic->setVisible(i < 3);
        Picture1s_[size_t(i)] = pic;
    }
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(8, 60, 984, 580);
    const char* tabs[4] = {"検査機器等による検査結果", "目視による検査結果", "騒音規制の判定基準",
                           "走行テスト/H測定不可"};
    std::array<QWidget*, 4> pages{};
    for (int t = 0; t < 4; ++t) {
        pages[size_t(t)] = new QWidget;
        SSTab1_->addTab(pages[size_t(t)], QString::fromUtf8(tabs[t]));
    }
    buildItems(pages[0]);
    buildTyres(pages[0]);
    buildMarks(pages[1]);
    buildNoise(pages[2]);
    buildRoadTest(pages[3]);
    int previous = 0;
    connect(SSTab1_, &QTabWidget::currentChanged, this, [this, previous](int) mutable {
        const int was = previous;
        previous = SSTab1_->currentIndex();
        SSTab1_Click(was);
    });
    const char* captions[4] = {" 登録", " 中断", " 印字", "検査結果"};
    const char* tips[4] = {"測定キー入力データを登録します。", "測定キー入力処理を中断します。",
                           "記録簿の印字を行ないます。", "検査ラインでの測定結果を表示します。"};
    const char* pictures[4] = {"登録.gif", "中断.gif", "印刷.gif", ""};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setGeometry(600 + 98 * i, 648, 92, 44);
        const QString file = cfgpath::join(settings::paths().BmpDir, QString::fromUtf8(pictures[i]));
        if (*pictures[i] != 0 && QFile::exists(file))
            b->setIcon(QIcon(file));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        b->installEventFilter(this);
        SSCommand1_[size_t(i)] = b;
    }
    buildClassCaptions();
    connectFields();
    // The screen may stand inside another window: its activation is the application's focus window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &SokkeyForm::windowActivated);
}

void SokkeyForm::buildItems(QWidget* tab)
{
    auto* frame = new QGroupBox(QStringLiteral("【検査結果】"), tab);
    frame->setGeometry(4, 4, 540, 540);
    SSFrame1_[20] = frame;
    for (int i = 0; i < 8; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(kItems[i].caption), frame);
        f->setGeometry(6 + (i % 2) * 266, 18 + (i / 2) * 130, 260, 126);
        SSFrame1_[size_t(i + 2)] = f;
        auto* c = new LvChoice(f);
        c->setObjectName(QStringLiteral("LvChoice1_%1").arg(i));
        c->setContents(QString::fromUtf8(kItems[i].choices));
        c->setGeometry(6, 18, 248, 30);
        connect(c, &LvChoice::Change, this, [this, i] { LvChoice1_Change(i); });
        if (i == 3) {
            // The horn's weighting captions are the longest; a smaller face keeps them whole.
            QFont f = c->font();
            f.setPointSizeF(f.pointSizeF() * 0.85);
            c->setFont(f);
        }
        LvChoice1_[size_t(i)] = c;
        if (i == 7)
            continue;
        // The speed-lamp error is read to a tenth; the other items in whole units.
        auto* n = number(f, QRect(6, 56, 100, 24), i == 6 ? QStringLiteral("#0.0") : QStringLiteral("##0"),
                         i == 6 ? 99.9 : 9999);
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        n->setCaption(QString::fromUtf8(kItems[i].unit));
        n->installEventFilter(this);
        connect(n, &ImNumber::Change, this, [this] {
            if (!filling_)
                Keys_Judge();
        });
        ImNumber1_[size_t(i)] = n;
    }
    for (int r = 0; r < 3; ++r) {
        auto* n = number(SSFrame1_[7], QRect(132, 52 + 23 * r, 90, 21), QStringLiteral("##0.0"), 999.9);
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(23 + r));
        n->setCaption(QStringLiteral("％"));
        n->installEventFilter(this);
        connect(n, &ImNumber::Change, this, [this] {
            if (!filling_)
                Keys_Judge();
        });
        ImNumber1_[size_t(23 + r)] = n;
    }
    LvCheck1_[3] = new LvChoice(SSFrame1_[4]);
    LvCheck1_[3]->setObjectName(QStringLiteral("LvCheck1_3"));
    LvCheck1_[3]->setContents(QStringLiteral("1;検査対象外"));
    LvCheck1_[3]->setGeometry(120, 56, 130, 24);
    connect(LvCheck1_[3], &LvChoice::Change, this, [this] { LvCheck1_Change(3); });
    if (QAbstractButton* b = LvCheck1_[3]->button(0))
        b->installEventFilter(this);
    Label1_[44] = new QLabel(QStringLiteral("(アイドリングストップ)"), SSFrame1_[4]);
    Label1_[44]->setGeometry(120, 82, 136, 20);
}

void SokkeyForm::buildTyres(QWidget* tab)
{
    auto* tread = new QGroupBox(QStringLiteral("【 タイヤの残溝 】"), tab);
    tread->setGeometry(550, 4, 420, 192);
    SSFrame1_[10] = tread;
    auto* pads = new QGroupBox(QStringLiteral("【 パッド/ライニングの残厚 】"), tab);
    pads->setGeometry(550, 198, 420, 140);
    SSFrame1_[15] = pads;
    auto caption = [](QWidget* parent, const QString& text, int x, int y) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(x, y, 44, 16);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    for (int a = 0; a < 4; ++a) {
        auto* t = new QGroupBox(QString::fromUtf8(kAxleNames[a]), tread);
        t->setGeometry(6 + 102 * a, 18, 98, 168);
        SSFrame1_[size_t(11 + a)] = t;
        auto* p = new QGroupBox(QString::fromUtf8(kAxleNames[a]), pads);
        p->setGeometry(6 + 102 * a, 18, 98, 84);
        SSFrame1_[size_t(16 + a)] = p;
        for (int side = 0; side < 2; ++side) {
            const int k = 2 * a + side;
            const int x = 4 + 46 * side;
            const QString name = side == 0 ? QStringLiteral("左") : QStringLiteral("右");
            Label1_[size_t(19 + k)] = caption(t, name, x, 16);
            Label1_[size_t(36 + k)] = caption(t, name, x, 82);
            Label1_[size_t(27 + k)] = caption(p, name, x, 16);
            ImNumber1_[size_t(7 + k)] = number(t, QRect(x, 32, 44, 22), QStringLiteral("#0.0"), 99.9);
            ImNumber1_[size_t(26 + k)] = number(t, QRect(x, 98, 44, 22), QStringLiteral("#0.0"), 99.9);
            ImNumber1_[size_t(15 + k)] = number(p, QRect(x, 32, 44, 22), QStringLiteral("#0.0"), 99.9);
            for (auto [index, parent, top] :
                 {std::tuple{k, t, 56}, std::tuple{16 + k, t, 122}, std::tuple{8 + k, p, 56}}) {
                auto* c = new LvChoice(parent);
                c->setContents(QStringLiteral("1;新品"));
                c->setGeometry(x, top, 46, 22);
                connect(c, &LvChoice::Change, this, [this, index = index] {
                    if (!filling_)
                        timingCheck(index < 8 || index >= 16);
                });
                iCheck2_[size_t(index)] = c;
            }
            for (int field : {7 + k, 26 + k, 15 + k}) {
                ImNumber1_[size_t(field)]->setRange(0, 99.9); // a thickness is never negative
                ImNumber1_[size_t(field)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(field));
                ImNumber1_[size_t(field)]->installEventFilter(this);
                connect(ImNumber1_[size_t(field)], &ImNumber::Change, this,
                        [this, tyre = field < 15 || field >= 26] { timingCheck(tyre); });
            }
        }
        auto* w = new LvChoice(t);
        w->setContents(QStringLiteral("1;W"));
        w->setToolTip(QStringLiteral("この軸がWタイヤの場合はチェックマークを付けて下さい"));
        w->setGeometry(4, 146, 40, 18);
        connect(w, &LvChoice::Change, this, [this, a] { iCheck2_Change(24 + a); });
        iCheck2_[size_t(24 + a)] = w;
    }
    const char* timing[4] = {"点検時", "整備時", "点検時", "整備時"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(timing[i]), i < 2 ? tread : pads);
        o->setGeometry(420 - 150 + 70 * (i % 2) - 4, 0, 68, 18);
        o->setAutoExclusive(false);
        o->setFocusPolicy(Qt::NoFocus); // the keyboard passes over the input timings
        o->setToolTip(i % 2 == 0 ? QStringLiteral("赤で印字されます(カラープリンターの場合)")
                                 : QStringLiteral("黒で印字されます"));
        connect(o, &QRadioButton::clicked, this, [this, i] {
            // The two timings of a kind exclude each other.
            SSOption1_[size_t(i ^ 1)]->setChecked(!SSOption1_[size_t(i)]->isChecked());
        });
        SSOption1_[size_t(i)] = o;
    }
    auto* kind = new QGroupBox(pads);
    kind->setGeometry(6, 104, 408, 30);
    SSFrame1_[21] = kind;
    const char* kinds[3] = {"1;全輪ディスク", "1;全輪ドラム", "1;併用"};
    for (int i = 0; i < 3; ++i) {
        LvCheck1_[size_t(i)] = new LvChoice(kind);
        LvCheck1_[size_t(i)]->setObjectName(QStringLiteral("LvCheck1_%1").arg(i));
        LvCheck1_[size_t(i)]->setContents(QString::fromUtf8(kinds[i]));
        LvCheck1_[size_t(i)]->setGeometry(6 + 130 * i, 4, 126, 22);
        connect(LvCheck1_[size_t(i)], &LvChoice::Change, this, [this, i] { LvCheck1_Change(i); });
        if (QAbstractButton* b = LvCheck1_[size_t(i)]->button(0))
            b->installEventFilter(this);
    }
    auto* locks = new QGroupBox(tab);
    locks->setGeometry(550, 340, 420, 104);
    Label1_[35] = new QLabel(QStringLiteral("【ブレーキ】"), locks);
    Label1_[35]->setGeometry(6, 0, 120, 16);
    SSFrame1_[22] = locks;
    for (int i = 0; i < 6; ++i) {
        auto* p = new QPushButton(QString::fromUtf8(kLockPanels[i]), locks);
        p->setGeometry(6 + 136 * (i % 3), 22 + 40 * (i / 3), 90, 22);
        connect(p, &QPushButton::clicked, this, [this, i] { SSPanel4_Click(i); });
        SSPanel4_[size_t(i)] = p;
    }
    for (int r = 0; r < 10; ++r) {
        auto* c = new LvChoice(locks);
        c->setContents(QStringLiteral("1;"));
        const int panel = r < 8 ? r / 2 : r - 4;
        c->setGeometry(SSPanel4_[size_t(panel)]->x() + 92 + (r < 8 ? 20 * (r % 2) : 0),
                       SSPanel4_[size_t(panel)]->y(), 20, 22);
        c->setToolTip(r < 8 ? (r % 2 == 0 ? QStringLiteral("左タイヤ") : QStringLiteral("右タイヤ"))
                            : QString());
        c->setEnabled(false);
        connect(c, &LvChoice::Change, this, [this, r] { iCheck3_Change(r); });
        iCheck3_[size_t(r)] = c;
    }
    auto* lamps = new QGroupBox(QStringLiteral("【 前照灯 】"), tab);
    lamps->setGeometry(550, 448, 420, 80);
    Label1_[45] = new QLabel(lamps);
    Label1_[45]->setGeometry(10, 48, 400, 22);
    SSFrame1_[23] = lamps;
    for (int i = 4; i < 6; ++i) {
        auto* o = new QRadioButton(i == 4 ? QStringLiteral("2灯式") : QStringLiteral("4灯式"), lamps);
        o->setGeometry(10 + 100 * (i - 4), 24, 90, 22);
        connect(o, &QRadioButton::clicked, this, [this] {
            if (!filling_)
                s_.HeadlampCountChanged = true;
        });
        SSOption1_[size_t(i)] = o;
    }
    lamps->setEnabled(false);
    tyreTabOrder();
}

// Tab goes through a group's boxes in order, each axle's left then right (the outer tyres, then the inner
// ones of a double-tyred axle), then the group's ticks, before the next group: the boxes were made axle
// by axle across both groups, which would take the right tyre's value into the pad box.
void SokkeyForm::tyreTabOrder()
{
    QWidget* last = nullptr;
    const auto chain = [&](QWidget* w) {
        if (!w)
            return;
        if (last)
            setTabOrder(last, w);
        last = w;
    };
    const auto ticks = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (LvChoice* c = iCheck2_[size_t(i)])
                chain(c->button(0));
    };
    for (int k = 0; k < 8; ++k)
        chain(ImNumber1_[size_t(7 + k)]);
    for (int k = 0; k < 8; ++k)
        chain(ImNumber1_[size_t(26 + k)]);
    ticks(0, 8);
    ticks(16, 8);
    ticks(24, 4);
    for (int k = 0; k < 8; ++k)
        chain(ImNumber1_[size_t(15 + k)]);
    ticks(8, 8);
}

void SokkeyForm::buildMarks(QWidget* tab)
{
    auto* frame = new QGroupBox(QStringLiteral("【 完成検査目視項目 】"), tab);
    frame->setGeometry(4, 4, 960, 540);
    Picture1_ = new QLabel(frame);
    Picture1s_[1] = Picture1_;
    Picture1_->setGeometry(8, 20, 8850 / kSokkeyTw, 4800 / kSokkeyTw);
    for (int i = 0; i < 46; ++i) {
        auto* l = new QLabel(Picture1_);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
        Label2_[size_t(i)] = l;
    }
    Label2Hint_ = new QLabel(frame);
    Label2Hint_->setGeometry(8, 20 + 4800 / kSokkeyTw + 4, 600, 22);
    const char* buttons[5] = {"レ良", "／／", "空空", "Ｐ省", "全て手書き記入"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i]), frame);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setGeometry(620, 20 + 36 * i, i == 4 ? 130 : 60, 30);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        b->installEventFilter(this);
        SSCommand2_[size_t(i)] = b;
    }
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(i == 0 ? QStringLiteral("整備日") : QStringLiteral("検査日"), frame);
        caption->setGeometry(620, 220 + 34 * i, 60, 24);
        imDate1_[size_t(i)] = new ImDate(frame);
        imDate1_[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        imDate1_[size_t(i)]->setGeometry(684, 220 + 34 * i, 160, 24);
    }
    auto* km = new QLabel(QStringLiteral("走行距離"), frame);
    km->setGeometry(620, 292, 60, 24);
    imNumber2_ = number(frame, QRect(684, 292, 120, 24), QStringLiteral("#,###,##0"), 9999999);
    imNumber2_->setObjectName(QStringLiteral("imNumber2"));
    connect(imNumber2_, &ImNumber::Change, this, [this] { imNumber2_Change(); });
    SSCheck1_ = new QCheckBox(QStringLiteral("整備時にオドメーターを交換"), frame);
    SSCheck1_->setGeometry(620, 324, 240, 24);
    connect(SSCheck1_, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
}

void SokkeyForm::buildNoise(QWidget* tab)
{
    auto* frame = new QGroupBox(tab);
    frame->setGeometry(4, 4, 960, 540);
    SSTab2_ = new QTabBar(frame);
    SSTab2_->setGeometry(8, 8, 940, 28);
    for (int p = 0; p < 10; ++p)
        SSTab2_->addTab(QString());
    SSTab2_->setToolTip(QStringLiteral("規制年度を切り替える場合はチェックマークを外して下さい｡"));
    connect(SSTab2_, &QTabBar::currentChanged, this, [this] { SSTab2_Click(); });
    const char* heads[3] = {"定常走行騒音", "近接排気騒音", "排気騒音"};
    for (int k = 0; k < 3; ++k) {
        auto* h = new QLabel(QString::fromUtf8(heads[k]), frame);
        h->setGeometry(120 + 110 * k, 42, 106, 22);
        h->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < 14; ++r) {
        auto* c = new QCheckBox(QStringLiteral("区分%1").arg(r + 1), frame);
        c->setObjectName(QStringLiteral("SSCheck3_%1").arg(r));
        c->setGeometry(12, 66 + 30 * r, 100, 26);
        connect(c, &QCheckBox::clicked, this, [this, r] { SSCheck3_Click(r); });
        SSCheck3_[size_t(r)] = c;
        for (int k = 0; k < 3; ++k) {
            auto* cell = new QLabel(frame);
            cell->setGeometry(120 + 110 * k, 66 + 30 * r, 106, 26);
            cell->setFrameShape(QFrame::Panel);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SSPanel3_[size_t(r + 14 * k)] = cell;
        }
    }
}

void SokkeyForm::buildRoadTest(QWidget* tab)
{
    auto* speedo = new QGroupBox(QStringLiteral("【 スピードメーター 】"), tab);
    speedo->setGeometry(4, 4, 470, 300);
    ImNumber4_[0] = number(speedo, QRect(12, 26, 90, 24), QStringLiteral("+#0.0;-#0.0"), 99.9);
    auto* error = new QLabel(QStringLiteral("検査車が40㎞/hを指示した時の誤差"), speedo);
    error->setGeometry(108, 26, 300, 24);
    ImNumber4_[0]->setObjectName(QStringLiteral("ImNumber4_0"));
    connect(ImNumber4_[0], &ImNumber::Change, this, [this] { ImNumber4_Change(); });
    ImText4_ = new QPlainTextEdit(speedo);
    ImText4_->setObjectName(QStringLiteral("ImText4"));
    ImText4_->setGeometry(12, 58, 446, 230);
    ImText4_->installEventFilter(this);
    connect(ImText4_, &QPlainTextEdit::textChanged, this, [this] { ImText4_Change(); });
    auto* lamps = new QGroupBox(QStringLiteral("【 ヘッドライト測定不可車両 】"), tab);
    lamps->setGeometry(480, 4, 470, 140);
    iCheck4_ = new LvChoice(lamps);
    iCheck4_->setContents(QStringLiteral("1;視認により目視良好"));
    iCheck4_->setGeometry(12, 24, 200, 24);
    for (int i = 1; i < 3; ++i) {
        auto* caption = new QLabel(i == 1 ? QStringLiteral("左灯高さ") : QStringLiteral("右灯高さ"), lamps);
        caption->setGeometry(12, 56 + 30 * (i - 1), 70, 24);
        ImNumber4_[size_t(i)] =
            number(lamps, QRect(86, 56 + 30 * (i - 1), 80, 24), QStringLiteral("##0"), 999);
    }
}

void SokkeyForm::Form_Load()
{
    s_ = SokkeyState{};
    s_.openMode = open_.mode;
    s_.set = SokkeySettings::current();
    s_.carId = runState().CurCarId;
    markCount_ = Marks_Count(s_.set.KirokuboVersion);
    const SokkeyLayout layout = Sokkey_Layout(s_.set);
    SSFrame1_[21]->setEnabled(layout.older);
    SSCommand2_[4]->setEnabled(!layout.older);
    for (QLabel* l : Label2_)
        l->setEnabled(!layout.older);
    imDate1_[0]->setEnabled(!layout.older);
    Label2Hint_->setText(layout.markHint);
    Picture1_->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, layout.picture)));
    Picture1s_[0]->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, QStringLiteral("注意.gif"))));
    Picture1s_[2]->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, QStringLiteral("情報.gif"))));
    const QVector<print::ScreenPlace> places = markPlaces(layout.placeArea);
    for (const print::ScreenPlace& p : places)
        if (p.control == QStringLiteral("Label2") && p.index >= 0 && p.index < 46) {
            QLabel* l = Label2_[size_t(p.index)];
            l->setGeometry(p.left / kSokkeyTw, p.top / kSokkeyTw, p.width / kSokkeyTw, p.height / kSokkeyTw);
            if (!p.text.isEmpty())
                l->setText(p.text);
        }
    for (int i = 0; i < 46; ++i) {
        const int item = i < 23 ? i : i - 23;
        Label2_[size_t(i)]->setVisible(item < markCount_);
    }
    const QStringList captions = mes().NoiseYearLabel;
    for (int p = 0; p < 10; ++p)
        SSTab2_->setTabText(p, p < captions.size() ? captions[p] : QString());
    SSCommand1_[2]->setVisible(layout.printButton);
}

void SokkeyForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void SokkeyForm::Form_Activate()
{
    if (!firstActivate_) {
        AllDB_Close();
        return;
    }
    firstActivate_ = false;
    filling_ = true;
    runState().WorkAbort = false;
    try {
        SokkeyOpenContext ctx{env::today(), s_.set.TwoWheelBrake, s_.set.WorkDateToday};
        if (!Sokkey_Load(s_, s_.carId, mes(), ctx)) {
            closeScreen();
            return;
        }
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(kTitle);
        AllDB_Close();
        closeScreen();
        return;
    }
    const auto& sys = settings::sysIni();
    // The board's display form of the vehicle ID, as the result screen shows it.
    const auto& board = ResultForm::boardCarIdDisp();
    SSPanel1_[0]->setText(board ? board() : s_.carId);
    SSFrame1_[1]->setTitle(QStringLiteral("【 ") + sys.OrderNoTitleLong() + QStringLiteral(" 】"));
    SSFrame1_[1]->setVisible(sys.OrderNoDigits() != 0);
    SSPanel1_[1]->setText(s_.index.受注番号);
    const OpenedButtons opened = Sokkey_OpenedButtons(s_);
    SSCommand1_[3]->setVisible(opened.results);
    if (!opened.results)
        SSCommand1_[2]->setVisible(false);
    SSTab1_->setTabVisible(1, opened.visualTab);
    if (!askSmoke())
        return;
    showState();
    askDateOrder();
    filling_ = false;
    SSTab1_Click(SSTab1_->currentIndex());
    startGaugeLink();
    AllDB_Close();
}

bool SokkeyForm::askSmoke()
{
    const SmokeOpening smoke = Sokkey_SmokeOpening(s_, mes());
    SSFrame1_[7]->setToolTip(smoke.tip);
    LvChoice1_[5]->setEnabled(!smoke.locked);
    if (Sokkey_SmokeGoesOn(smoke))
        return true;
    AllDB_Close();
    closeScreen();
    return false;
}

void SokkeyForm::askDateOrder()
{
    auto date = [](ImDate* d) {
        const QVariant v = d->Value();
        return v.isNull() ? std::optional<QDate>() : std::optional<QDate>(v.toDate());
    };
    const DateOrderAnswer answer =
        DateOrder_Ask(date(imDate1_[0]), date(imDate1_[1]), SSTab1_->isTabVisible(1), s_.set.DateOrderCheck);
    if (answer.asked)
        imDate1_[0]->setValue(answer.maintenance ? QVariant(*answer.maintenance) : QVariant());
}

void SokkeyForm::startGaugeLink()
{
    Trasas_BindControls(this);
    if (!TrasasActive())
        return;
    SSPanel2_->setGeometry(SSPanel2_->x(), SSPanel2_->y(), 5385 / kSokkeyTw, SSPanel2_->height());
    Picture1s_[3]->show();
    if (!Trasas_Connect(true))
        return;
    for (int i : {4, 5, 6})
        Picture1s_[size_t(i)]->show();
    paint(Picture1s_[4], 0x00FF00);
    Trasas_SetControl(0, Picture1s_[5], nullptr);
    Trasas_SetControl(1, Picture1s_[6], nullptr);
    Trasas_SetControl(2, Picture1s_[4], nullptr);
}

void SokkeyForm::showState()
{
    const SokkeyScreen& c = s_.screen;
    const KeysPlan plan = Sokkey_KeysPlan(s_, mes());
    if (plan.opacity)
        SSFrame1_[7]->setTitle(QStringLiteral("【 粒子状物質 】"));
    const auto formats = Sokkey_Formats(s_, plan, mes());
    for (int i = 0; i < 26; ++i)
        if (const auto& f = formats[size_t(i)]) {
            ImNumber* n = ImNumber1_[size_t(i)];
            setFormat(n, f->format);
            n->setRange(f->low, f->high);
            if (f->caption) {
                n->setCaption(*f->caption);
                QFont font = n->captionLabel()->font();
                font.setPointSize(10);
                n->captionLabel()->setFont(font);
            }
        }
    if (plan.runningExempt)
        LvChoice1_[4]->setContents(QStringLiteral("256;聴感良好\n512;数値入力\n768;検査対象外"));
    for (int i = 0; i < 8; ++i) {
        SSFrame1_[size_t(i + 2)]->setEnabled(plan.item[size_t(i)].enabled);
        LvChoice1_[size_t(i)]->setValue(c.choice[size_t(i)] != 0 ? QString::number(c.choice[size_t(i)])
                                                                 : QString());
        if (i < 7)
            ImNumber1_[size_t(i)]->setValue(c.value[size_t(i)]);
        LvChoice1_Change(i);
    }
    LvCheck1_[3]->setValue(plan.item[2].exemptIdling ? QStringLiteral("1") : QStringLiteral("0"));
    // An opacity reading not taken stays empty, so that it does not count as entered; one taken shows its
    // three decimals.
    for (int r = 0; r < 3; ++r) {
        const ReadingShown shown = Sokkey_Reading(s_, plan, r);
        ImNumber* reading = ImNumber1_[size_t(23 + r)];
        if (shown.format)
            setFormat(reading, *shown.format);
        reading->setValue(shown.value ? QVariant(*shown.value) : QVariant());
    }
    for (int a = 0; a < 4; ++a) {
        SSFrame1_[size_t(11 + a)]->setEnabled(c.treadFrame[size_t(a)]);
        SSFrame1_[size_t(16 + a)]->setEnabled(c.padFrame[size_t(a)]);
        iCheck2_[size_t(24 + a)]->setValue(QString::number(c.twin[size_t(a)]));
        iCheck2_[size_t(24 + a)]->setEnabled(c.twinEnabled[size_t(a)]);
    }
    for (int j = 0; j < 16; ++j) {
        ImNumber* n = ImNumber1_[size_t(j < 8 ? 7 + j : 26 + j - 8)];
        n->setValue(c.tread[size_t(j)]);
        n->setEnabled(c.treadEnabled[size_t(j)]);
        iCheck2_[size_t(j < 8 ? j : 16 + j - 8)]->setValue(QString::number(c.treadNew[size_t(j)]));
    }
    for (int j = 0; j < 8; ++j) {
        ImNumber1_[size_t(15 + j)]->setValue(c.pad[size_t(j)]);
        ImNumber1_[size_t(15 + j)]->setEnabled(c.padEnabled[size_t(j)]);
        iCheck2_[size_t(8 + j)]->setValue(QString::number(c.padNew[size_t(j)]));
    }
    const OpeningFrames frames = Sokkey_OpeningFrames(s_);
    for (int i = 0; i < 4; ++i) {
        SSOption1_[size_t(i)]->setChecked(c.timing[size_t(i)]);
        SSOption1_[size_t(i)]->setEnabled(frames.timingsOpen);
    }
    LvCheck1_Change(BrakeKind_FromMarks(s_.PadMark, s_.LiningMark));
    showLocks(Sokkey_Locks(s_, Sokkey_LockSwitches(), mes(), ResultOptions_Current()));
    if (c.headlampCount >= 0)
        SSOption1_[size_t(4 + c.headlampCount)]->setChecked(true);
    imDate1_[0]->setValue(c.maintDate ? QVariant(*c.maintDate) : QVariant());
    imDate1_[1]->setValue(c.inspDate ? QVariant(*c.inspDate) : QVariant());
    imNumber2_->setValue(c.mileage);
    SSCheck1_->setChecked(c.odoReplaced);
    ImNumber4_[0]->parentWidget()->setEnabled(frames.roadTest);
    ImNumber4_[0]->setValue(c.speedoError ? QVariant(*c.speedoError) : QVariant());
    ImText4_->setPlainText(QString(c.roadTestText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    iCheck4_->parentWidget()->setEnabled(frames.unmeasurable);
    iCheck4_->setValue(QString::number(c.headlampVisual));
    // A lamp height the car model does not know shows empty and is stored as it was.
    ImNumber_ShowKnown(*ImNumber4_[1], c.leftHeight, kLampHeightUnknown);
    ImNumber_ShowKnown(*ImNumber4_[2], c.rightHeight, kLampHeightUnknown);
    SSTab1_->setTabEnabled(3, frames.roadTestTab);
    if (!frames.odometer) {
        // A trailer has no odometer of its own.
        imNumber2_->setEnabled(false);
        paint(imNumber2_, kJudgeFace);
        SSCheck1_->setEnabled(false);
    }
    if (plan.needleFixed) {
        LvChoice1_[1]->setValue(QStringLiteral("4"));
        LvChoice1_[1]->setEnabled(false);
        SSFrame1_[3]->setEnabled(false);
    }
    for (int a = 0; a < 4; ++a)
        iCheck2_Change(24 + a);
    keepTimings();
    showLampSystem();
    // The mark buttons show the mark symbol, or its word when the record book prints words.
    const std::array<QString, 4> captions =
        MarkButtons_Captions(settings::prtIni().MarkMode(Marks_Kind(s_.sharyo.記録簿)));
    for (int b = 0; b < 4; ++b)
        SSCommand2_[size_t(b)]->setText(captions[size_t(b)]);
    showMarks();
    SSTab2_->setCurrentIndex(s_.NoiseYearTab);
    SSTab2_Click();
    const OpeningPage opening = Sokkey_OpeningPage(s_);
    if (!opening.noiseTabEnabled)
        SSTab1_->setTabEnabled(2, false);
    if (!opening.noiseTabVisible)
        SSTab1_->setTabVisible(2, false);
    if (!opening.yearTabsEnabled)
        SSTab2_->setEnabled(false);
    if (opening.tab >= 0)
        SSTab1_->setCurrentIndex(opening.tab);
    if (opening.classBox >= 0) {
        SSCheck3_[size_t(opening.classBox)]->setChecked(true);
        SSCheck3_Click(opening.classBox);
    }
    if (opening.judge)
        Keys_Judge();
    if (opening.commitDisabled)
        SSCommand1_[0]->setEnabled(false);
}

void SokkeyForm::LvChoice1_Change(int g)
{
    const ItemChange change =
        measure::LvChoice1_Change(s_, view(), mes(), g, LvChoice1_[size_t(g)]->Value().toInt());
    if (!change.applies)
        return;
    ImNumber1_[size_t(g)]->setVisible(change.shown);
    if (change.readings) {
        for (int r = kFirstReading; r <= 25; ++r)
            ImNumber1_[size_t(r)]->setVisible(change.shown);
        showSmokeGroupTip();
    }
    if (change.tips)
        showTips();
    apply(change.req);
    if (change.smokeClosed)
        for (int f : {5, 23, 24, 25})
            ImNumber1_[size_t(f)]->setEnabled(false);
}

void SokkeyForm::showTips()
{
    KeysStdInput in{s_.model, s_.kensa, s_.NoiseYearTab, s_.NoiseClassNo, -1, 0, {}};
    const QString exhaust = LvChoice1_[2]->Value();
    in.group2Value = exhaust.isEmpty() ? -1 : exhaust.toInt();
    in.group3Value = LvChoice1_[3]->Value().toInt();
    for (int f = 0; f < 7; ++f)
        in.formats[size_t(f)] = ImNumber1_[size_t(f)]->DisplayFormat();
    const auto tips = Keys_StdText(in, mes());
    for (int f = 0; f < 26; ++f)
        if (tips[size_t(f)] && ImNumber1_[size_t(f)])
            ImNumber1_[size_t(f)]->setToolTip(*tips[size_t(f)]);
    showSmokeGroupTip();
}

void SokkeyForm::Keys_Judge()
{
    readScreen();
    const KeysJudgeResult r = measure::Keys_Judge(Sokkey_JudgeInput(s_), mes());
    if (!r.judged)
        return;
    s_.kensa.合否 = r.word;
    s_.SmokeVerdict = r.smokeVerdict;
    s_.SmokeOwnVerdict = r.smokeOwnVerdict;
    const JudgedFields shown = Keys_Shown(s_, r);
    const bool was = filling_;
    filling_ = true;
    for (int f = 0; f < 26; ++f)
        if (const auto& c = shown.colour[size_t(f)])
            paint(ImNumber1_[size_t(f)], c->back, c->fore);
    for (int i = 0; i < 3; ++i)
        if (const auto& format = shown.readingFormat[size_t(i)])
            setFormat(ImNumber1_[size_t(kFirstReading + i)], *format);
    for (int f = 0; f < 6; ++f)
        if (const auto& value = shown.value[size_t(f)])
            ImNumber1_[size_t(f)]->setValue(*value);
    for (int f = shown.closedFrom; f != 0 && f <= 25; ++f) {
        ImNumber1_[size_t(f)]->setValue(QVariant()); // not entered
        ImNumber1_[size_t(f)]->setEnabled(false);
    }
    filling_ = was;
}

void SokkeyForm::SSTab1_Click(int previous)
{
    (void)previous;
    if (tabBusy_ || filling_)
        return;
    const TabChange change = measure::SSTab1_Click(s_, view());
    if (change.refused) {
        tabBusy_ = true;
        apply(change.req);
        tabBusy_ = false;
        NoiseClass_Warn();
        return;
    }
    showTips();
    showSmokeGroupTip();
    MarkColor_Reset();
    if (change.info) {
        SSPanel2_->setText(*change.info);
        SSPanel2_->show();
    } else if (!change.infoKept) {
        SSPanel2_->hide();
    }
    apply(change.req);
}

void SokkeyForm::SSTab2_Click()
{
    const int tab = SSTab2_->currentIndex();
    if (!measure::SSTab2_Click(s_, tab, SSTab2_->tabText(tab)))
        return;
    const std::array<QString, 42> cells = NoiseYear_Cells(mes(), tab);
    for (int c = 0; c < 42; ++c)
        SSPanel3_[size_t(c)]->setText(cells[size_t(c)]);
    if (!filling_)
        Keys_Judge();
}

void SokkeyForm::SSCheck3_Click(int p)
{
    if (classBusy_)
        return;
    classBusy_ = true;
    for (int i = 0; i < 14; ++i)
        if (i != p)
            SSCheck3_[size_t(i)]->setChecked(false);
    const bool ticked = SSCheck3_[size_t(p)]->isChecked();
    QStringList years;
    for (int t = 0; t < SSTab2_->count(); ++t)
        years << SSTab2_->tabText(t);
    const ClassChoice choice = measure::SSCheck3_Click(s_, p, ticked, SSTab2_->currentIndex(), years);
    for (int c = 0; c < 42; ++c)
        paint(SSPanel3_[size_t(c)], choice.cellColour[size_t(c)]);
    for (int i = 0; i < 14; ++i) {
        SSCheck3_[size_t(i)]->setStyleSheet(QString());
        Sokkey_Paint(Label3_[size_t(i + 29)], choice.captionColour[size_t(i)]);
    }
    if (choice.boxLit >= 0)
        paint(SSCheck3_[size_t(choice.boxLit)], kJudgeCyan);
    if (choice.judge)
        Keys_Judge();
    showTips();
    SSCommand1_[0]->setEnabled(choice.commitEnabled);
    for (int t = 0; t < 10; ++t)
        if (const auto& enabled = choice.yearTabEnabled[size_t(t)])
            SSTab2_->setTabEnabled(t, *enabled);
    classBusy_ = false;
}

bool SokkeyForm::markSelected(int i) const
{
    return Label2_[size_t(i)]->property("selected").toBool();
}

void SokkeyForm::showMarks()
{
    s_.Marks = Marks_Normalize(s_.Marks, markCount_);
    const bool word = settings::prtIni().MarkMode(Marks_Kind(s_.sharyo.記録簿)) != 0;
    for (int i = 0; i < markCount_; ++i) {
        QLabel* cell = Label2_[size_t(i)];
        const QChar code = s_.Marks.at(i);
        cell->setText(vb::Trim(Mark_Display(code, word)));
        cell->setProperty("selected", false);
        paint(cell, Mark_ShowColour(code));
    }
    for (int b = 0; b < 4; ++b)
        SSCommand2_[size_t(b)]->setEnabled(false);
}

void SokkeyForm::Label2_Click(int index)
{
    QVector<bool> selected(markCount_);
    for (int i = 0; i < markCount_; ++i)
        selected[i] = markSelected(i);
    const MarkClick click = measure::Label2_Click(s_, selected, index, markCount_);
    if (click.toggled >= 0) {
        QLabel* cell = Label2_[size_t(click.toggled)];
        cell->setProperty("selected", selected[click.toggled]);
        paint(cell, click.colour);
        for (int b = 0; b < 4; ++b)
            SSCommand2_[size_t(b)]->setEnabled(click.buttonsOpen);
    }
    if (click.marksChanged)
        showMarks();
}

void SokkeyForm::SSCommand2_Click(int index)
{
    QVector<bool> selected(markCount_);
    for (int i = 0; i < markCount_; ++i)
        selected[i] = markSelected(i);
    s_.Marks = Marks_Apply(s_.Marks, selected, index);
    showMarks();
}

void SokkeyForm::imNumber2_Change()
{
    if (filling_)
        return;
    odoAuto_ = true;
    SSCheck1_->setChecked(imNumber2_OdoReplaced(s_, int32_t(imNumber2_->Value().toDouble())));
    SSCheck1_->setProperty("tag", SSCheck1_->isChecked());
    odoAuto_ = false;
}

void SokkeyForm::SSCheck1_Click()
{
    if (odoAuto_)
        return;
    const QVariant byMileage = SSCheck1_->property("tag");
    SSCheck1_->setChecked(measure::SSCheck1_Click(
        s_, byMileage.isValid() ? std::optional<bool>(byMileage.toBool()) : std::nullopt));
}

void SokkeyForm::SSPanel4_Click(int index)
{
    std::array<int, 10> locks{};
    std::array<bool, 10> enabled{};
    for (int r = 0; r < 10; ++r) {
        locks[size_t(r)] = iCheck3_[size_t(r)]->Value() == QStringLiteral("1") ? 1 : 0;
        enabled[size_t(r)] = iCheck3_[size_t(r)]->isEnabled();
    }
    LockPanel_Click(locks, enabled, index);
    for (int r = 0; r < 10; ++r)
        iCheck3_[size_t(r)]->setValue(QString::number(locks[size_t(r)]));
}

void SokkeyForm::LvCheck1_Change(int index)
{
    if (kindBusy_)
        return;
    kindBusy_ = true;
    if (index == 3) {
        const ExhaustExempt exempt = LvCheck1_Exempt(LvCheck1_[3]->Value() == QStringLiteral("1"));
        // The first item hides the value field before the group is closed with nothing chosen.
        LvChoice1_[2]->setValue(QStringLiteral("16"));
        LvChoice1_[2]->setEnabled(exempt.open);
        if (exempt.choice.isEmpty())
            LvChoice1_[2]->setValue(QString());
    } else if (index >= 0 && index < 3) {
        for (int i = 0; i < 3; ++i)
            LvCheck1_[size_t(i)]->setValue(i == index ? QStringLiteral("1") : QStringLiteral("0"));
        SSFrame1_[15]->setTitle(LvCheck1_BrakeKind(s_, index));
    }
    kindBusy_ = false;
}

void SokkeyForm::ImNumber4_Change()
{
    const QVariant v = ImNumber4_[0]->Value();
    const SpeedoJudgement j = Speedo_Judge(v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()),
                                           s_.sharyo.速度判定種別, s_.set.OwnCriteriaJudge, mes());
    s_.SpeedoVerdict = j.verdict;
    paint(ImNumber4_[0], j.colour.back, j.colour.fore);
}

void SokkeyForm::ImNumber1_LostFocus(int index)
{
    ImNumber1_[size_t(index)]->setStyleSheet(SavedBackColor2_);
    const ValueLeave leave = measure::ImNumber1_LostFocus(s_, view(), mes(), index);
    if (leave.fixedText)
        ImNumber1_[size_t(index)]->setValue(*leave.fixedText);
    if (leave.smokeResult)
        ImNumber1_[5]->setValue(*leave.smokeResult);
    if (!leave.judge)
        return;
    Keys_Judge();
    SavedBackColor2_ = ImNumber1_[size_t(index)]->styleSheet();
}

bool SokkeyForm::eventFilter(QObject* watched, QEvent* event)
{
    // The focused command button shows cyan and gets its colour back when the focus leaves.
    const bool command = std::find(SSCommand1_.begin(), SSCommand1_.end(), watched) != SSCommand1_.end() ||
                         std::find(SSCommand2_.begin(), SSCommand2_.end(), watched) != SSCommand2_.end();
    if (command && event->type() == QEvent::FocusIn) {
        auto* b = static_cast<QWidget*>(watched);
        b->setProperty("savedStyle", b->styleSheet());
        paint(b, kJudgeCyan);
    } else if (command && event->type() == QEvent::FocusOut) {
        auto* b = static_cast<QWidget*>(watched);
        b->setStyleSheet(b->property("savedStyle").toString());
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterKey(watched))
            return true;
    }
    if (fieldEvent(watched, event))
        return true;
    // A quick second click arrives as a double click; each one moves the mark on.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 46; ++i)
            if (watched == Label2_[size_t(i)] && Label2_[size_t(i)]->isEnabled()) {
                Label2_Click(i);
                return true;
            }
    return Screen::eventFilter(watched, event);
}

void SokkeyForm::readScreen()
{
    SokkeyScreen& c = s_.screen;
    for (int i = 0; i < 8; ++i)
        c.choice[size_t(i)] = KeyItem_StoredChoice(s_.set, i, SSFrame1_[size_t(i + 2)]->isEnabled(),
                                                   LvChoice1_[size_t(i)]->Value().toInt());
    for (int i = 0; i < 7; ++i)
        c.value[size_t(i)] = ImNumber1_[size_t(i)]->Value().toDouble();
    // Judged from the values: a field raises its change before it shows the new text.
    c.smokeText = {shownText(ImNumber1_[5]), shownText(ImNumber1_[23]), shownText(ImNumber1_[24]),
                   shownText(ImNumber1_[25])};
    for (int r = 0; r < 3; ++r)
        c.reading[size_t(r)] = ImNumber1_[size_t(23 + r)]->Value().toDouble();
    c.smokeVisible = SSFrame1_[7]->isEnabled() && !ImNumber1_[5]->isHidden();
    for (int j = 0; j < 16; ++j) {
        ImNumber* n = ImNumber1_[size_t(j < 8 ? 7 + j : 26 + j - 8)];
        c.tread[size_t(j)] = n->Value().toDouble();
        c.treadEnabled[size_t(j)] = n->isEnabled() && n->parentWidget()->isEnabled();
        c.treadNew[size_t(j)] = iCheck2_[size_t(j < 8 ? j : 16 + j - 8)]->Value().toInt();
    }
    for (int j = 0; j < 8; ++j) {
        c.pad[size_t(j)] = ImNumber1_[size_t(15 + j)]->Value().toDouble();
        c.padEnabled[size_t(j)] = ImNumber1_[size_t(15 + j)]->isEnabled() &&
                                  ImNumber1_[size_t(15 + j)]->parentWidget()->isEnabled();
        c.padNew[size_t(j)] = iCheck2_[size_t(8 + j)]->Value().toInt();
    }
    for (int a = 0; a < 4; ++a) {
        c.twin[size_t(a)] = iCheck2_[size_t(24 + a)]->Value().toInt();
        c.treadFrame[size_t(a)] = SSFrame1_[size_t(11 + a)]->isEnabled();
        c.padFrame[size_t(a)] = SSFrame1_[size_t(16 + a)]->isEnabled();
    }
    for (int i = 0; i < 4; ++i)
        c.timing[size_t(i)] = SSOption1_[size_t(i)]->isChecked();
    for (int r = 0; r < 10; ++r)
        c.locks[size_t(r)] = iCheck3_[size_t(r)]->Value().toInt();
    auto date = [](ImDate* d) {
        const QVariant v = d->Value();
        return v.isNull() ? std::optional<QDate>() : std::optional<QDate>(v.toDate());
    };
    c.maintDate = date(imDate1_[0]);
    c.inspDate = date(imDate1_[1]);
    c.mileage = int32_t(imNumber2_->Value().toDouble());
    c.odoReplaced = SSCheck1_->isChecked();
    c.headlampCount = SSOption1_[4]->isChecked() ? 0 : SSOption1_[5]->isChecked() ? 1 : -1;
    c.headlampVisual = iCheck4_->Value().toInt();
    c.leftHeight = ImNumber_StoredValue(*ImNumber4_[1]);
    c.rightHeight = ImNumber_StoredValue(*ImNumber4_[2]);
    const QVariant error = ImNumber4_[0]->Value();
    c.speedoError = error.isNull() ? std::nullopt : std::optional<double>(error.toDouble());
    c.roadTestText = ImText4_->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    c.noiseTabEnabled = SSTab1_->isTabEnabled(2);
}

void SokkeyForm::SSCommand1_Click(int index)
{
    MarkColor_Reset();
    if (!SSCommand1_Registers(index)) {
        closeScreen();
        return;
    }
    readScreen();
    SokkeyStop stop = SokkeyStop::None;
    const SokkeyRegistered outcome = Sokkey_Register(s_, mes(), ResultOptions_Current(), &stop);
    const RegisterNext next = SSCommand1_Registered(s_, index, outcome, stop);
    apply(next.req);
    if (next.close) {
        entriesSaved(); // stored: closing asks nothing
        closeScreen();
        return;
    }
    if (!next.open)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
    if (*next.open == ScreenId::KirokuboNewForm)
        Screen_OpenBeside<ScreenId::KirokuboNewForm>(this, BookOpen{next.formMode});
    else
        Screen_OpenBeside<ScreenId::ResultForm>(this, ResultOpen{next.fromScreen});
}

void SokkeyForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (TrasasActive())
        Trasas_Disconnect();
    runState().FormMode[0] = 0;
    hide();
}

void SokkeyForm::iCheck2_Change(int index)
{
    // A double-tyre axle: the first row holds the inner tyres, the second row the outer ones.
    if (index < 24 || index > 27)
        return;
    const int a = index - 24;
    const TwinAxle axle = iCheck2_TwinAxle(iCheck2_[size_t(index)]->Value() == QStringLiteral("1"),
                                           SSFrame1_[size_t(11 + a)]->isEnabled());
    for (int side = 0; side < 2; ++side) {
        ImNumber* outer = ImNumber1_[size_t(26 + 2 * a + side)];
        outer->setEnabled(axle.outerOpen);
        paint(outer, axle.outerWhite ? kJudgeWhite : kJudgeFace);
        Label1_[size_t(19 + 2 * a + side)]->setText(axle.inner[size_t(side)]);
        Label1_[size_t(36 + 2 * a + side)]->setText(axle.outer[size_t(side)]);
        Label1_[size_t(36 + 2 * a + side)]->setEnabled(axle.outerOpen);
        iCheck2_[size_t(16 + 2 * a + side)]->setEnabled(axle.outerOpen);
    }
}

void SokkeyForm::iCheck3_Change(int index)
{
    const int follower = iCheck3_Follower(s_.set, index);
    if (follower >= 0)
        iCheck3_[size_t(follower)]->setValue(iCheck3_[size_t(index)]->Value());
}

void SokkeyForm::showLocks(const LockShown& locks)
{
    for (int r = 0; r < 10; ++r) {
        iCheck3_[size_t(r)]->setEnabled(locks.boxEnabled[size_t(r)]);
        iCheck3_[size_t(r)]->setValue(QString::number(locks.boxValue[size_t(r)]));
    }
    for (int p = 0; p < 6; ++p) {
        SSPanel4_[size_t(p)]->setEnabled(locks.panelEnabled[size_t(p)]);
        if (locks.colours)
            BrakePanel_Paint(SSPanel4_[size_t(p)], (*locks.colours)[size_t(p)]);
    }
    Label1_[35]->setEnabled(locks.captionEnabled);
    if (!locks.perAxle)
        return;
    // One box per axle: the left box stands where the right one was.
    for (int r = 0; r < 8; r += 2) {
        iCheck3_[size_t(r)]->move(iCheck3_[size_t(r + 1)]->pos());
        iCheck3_[size_t(r + 1)]->hide();
    }
}

void SokkeyForm::showLampSystem()
{
    const LampSystem lamp =
        Sokkey_LampSystem(s_.BodyKind, s_.set.LowBeamLampCount, s_.openedFlags1, s_.kensa.判定[1]);
    Label1_[45]->setText(lamp.text);
    for (QWidget* w : {static_cast<QWidget*>(SSFrame1_[23]), static_cast<QWidget*>(Label1_[45]),
                       static_cast<QWidget*>(SSOption1_[4]), static_cast<QWidget*>(SSOption1_[5])})
        w->setEnabled(lamp.enabled);
}

void SokkeyForm::keepTimings()
{
    for (int i = 0; i < 4; ++i)
        SSOption1_[size_t(i)]->setProperty("tag", SSOption1_[size_t(i)]->isChecked());
}

void SokkeyForm::timingCheck(bool tyre)
{
    // The opening stores the timings it shows before anything is compared.
    const int first = tyre ? 0 : 2;
    if (s_.set.PadPrintTiming != 3 || !SSOption1_[size_t(first)]->property("tag").isValid())
        return;
    readScreen();
    const std::array<bool, 2> opened{SSOption1_[size_t(first)]->property("tag").toBool(),
                                     SSOption1_[size_t(first + 1)]->property("tag").toBool()};
    if (const auto timings = Timing_AfterEntry(s_, tyre, opened))
        for (int i = 0; i < 2; ++i)
            SSOption1_[size_t(first + i)]->setChecked((*timings)[size_t(i)]);
}

void SokkeyForm::ImText4_Change()
{
    const RoadTestShown shown =
        measure::ImText4_Change(ImText4_->toPlainText(), ResultOptions_Current().PrtRoadTestText);
    if (shown.refill) {
        ImText4_->setPlainText(*shown.refill);
        return;
    }
    QFont f = ImText4_->font();
    if (f.pointSize() != shown.pointSize) {
        f.setPointSize(shown.pointSize);
        ImText4_->setFont(f);
    }
}

bool SokkeyForm::enterKey(QObject* watched)
{
    // The road test fits seven lines of the record book; an eighth is allowed with a warning.
    if (watched == ImText4_) {
        apply(ImText4_Enter(view()));
        return false;
    }
    if (watched == ImNumber1_[22]) {
        apply(ImNumber1_Enter(s_, view(), 22).req);
        return true;
    }
    for (int i = 0; i < 4; ++i)
        if (LvCheck1_[size_t(i)] && watched == LvCheck1_[size_t(i)]->button(0)) {
            apply(LvCheck1_Enter(s_, i));
            return true;
        }
    return false;
}

SokkeyView SokkeyForm::view() const
{
    SokkeyView v;
    for (int i = 0; i < 8; ++i)
        v.itemFrame[size_t(i)] = SSFrame1_[size_t(i + 2)]->isEnabled();
    v.firstItemEnabled = LvChoice1_[0]->isEnabled();
    for (int i = 0; i < 34; ++i)
        if (const ImNumber* n = ImNumber1_[size_t(i)]) {
            v.valueEnabled[size_t(i)] = n->isEnabled();
            v.valueText[size_t(i)] = shownText(n);
        }
    v.brakeKindFrame = SSFrame1_[21]->isEnabled();
    v.mileageEnabled = imNumber2_->isEnabled();
    v.tab = SSTab1_->currentIndex();
    v.roadTestText = ImText4_->toPlainText();
    v.filling = filling_;
    return v;
}

void SokkeyForm::apply(const SokkeyRequest& r)
{
    if (r.JudgeRequest)
        Keys_Judge();
    if (r.TabRequest >= 0)
        SSTab1_->setCurrentIndex(r.TabRequest);
    if (r.FocusRequest)
        if (QWidget* w = control(*r.FocusRequest))
            focusOn(w, r.FocusAsTab ? Qt::TabFocusReason : Qt::OtherFocusReason, r.SelectRequest);
    if (r.NextRequest)
        focusNextChild();
}

void SokkeyForm::focusOn(QWidget* w, Qt::FocusReason why, bool select)
{
    // While a notice the rule showed still holds the activation, the window would hand the focus back
    // as its own return, which enters no field: the field is entered once the window is active again.
    if (isVisible() && !isActiveWindow()) {
        pendingFocus_ = w;
        pendingReason_ = why;
        pendingSelect_ = select;
        return;
    }
    pendingFocus_ = nullptr;
    w->setFocus(why);
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && select)
        edit->selectAll();
}

void SokkeyForm::windowActivated()
{
    if (!pendingFocus_)
        return;
    // After the window has given the focus back to where it was.
    QTimer::singleShot(0, this, [this] {
        if (pendingFocus_ && isActiveWindow())
            focusOn(pendingFocus_, pendingReason_, pendingSelect_);
    });
}

void SokkeyForm::closeScreen()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace lm::measure
