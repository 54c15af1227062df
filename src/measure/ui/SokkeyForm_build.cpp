// The measuring-key screen's controls, built once by the constructor: the item groups, the tyre and pad
// boxes with their tab order, the marks, the noise and the road-test groups and the headlamp heights.
#include "measure/ui/SokkeyForm.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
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
#include "settings/wear_limits.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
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
// The item frames of the key word: caption, choices, unit.
struct ItemDesign {
    const char* caption;
    // One "value;caption" pair per line, in the form LvChoice::setContents takes. The value is
    // what the choice stands for in the key word, not its position in the list.
    const char* choices;
    const char* unit;
};
// Item i owns bits 2i and 2i+1 of the key word, so its choices are 1, 2 or 3 times 4^i: the horn,
// item 3, has 64, 128 and 192. Picks of different items therefore add up without touching each
// other. 32768 needs the sixteenth bit, so the sum does not fit a signed 16-bit integer. The row
// order also fixes the control indexes in buildItems.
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
// Indexed by axle from front to rear; the tread and the pad groups both take their captions from
// here, so index a means the same axle in both.
const char* kAxleNames[4] = {"前々軸", "前後軸", "後前軸", "後々軸"};
// The first four follow the axle order of kAxleNames; 4 is the parking brake and 5 the separate
// one. buildTyres relies on that split when it places the ticks.
const char* kLockPanels[6] = {" 主前々ロック ", " 主前後ロック ", " 主後前ロック ",
                              " 主後々ロック ", " 駐車ロック ",   " 分離ロック "};

// A reading box; only a reading with a sign (the speed lamp's error) takes a value below nought.
ImNumber* number(QWidget* parent, const QRect& r, const QString& format, double maxValue,
                 bool withSign = false)
{
    auto* n = new ImNumber(parent);
    n->setGeometry(r);
    n->setFormatAndDecimals(format);
    // The limit is mirrored for a signed box: 99.9 gives -99.9 to 99.9 with the sign and 0 to 99.9
    // without it.
    n->setRange(withSign ? -maxValue : 0, maxValue);
    return n;
}
} // namespace

// The frames and tabs come first, since the builders need the pages as parents, and the wiring of
// the finished controls comes last. filling_ is still true throughout, so handlers that test it
// stay quiet while the controls get their first settings.
SokkeyForm::SokkeyForm(GaugePorts gauge, BoardSelectionPorts board)
    : Screen(ScreenId::SokkeyForm), gauge_(std::move(gauge)), board_(std::move(board))
{
    setWindowTitle(QStringLiteral("測定キー入力"));
    guardsEntries = true;
    // Fits the work area of a 1024×768 main window with its buttons in sight.
    resize(1000, 676);
    // The controls stand at fixed positions without a layout, so a smaller window would cut them
    // off instead of rearranging them.
    setMinimumSize(1000, 676);
    auto* carFrame = new QGroupBox(QStringLiteral("【 車両登録番号 】"), this);
    carFrame->setGeometry(8, 4, 260, 52);
    SSFrame1_[0] = carFrame;
    auto* orderFrame = new QGroupBox(this);
    orderFrame->setGeometry(276, 4, 200, 52);
    SSFrame1_[1] = orderFrame;
    // Panel i sits in frame i, so both frames must be in SSFrame1_ before this loop. The widths
    // leave 8 pixels on either side: 260 - 16 = 244 and 200 - 16 = 184.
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
        // Picture 0 stands left of the information panel, picture 2 at the lower left under the
        // tabs, and 3 to 6 at x = 372, 396, 420 and 444.
        pic->setGeometry(i == 0 ? 484 : i == 2 ? 8 : 300 + 24 * i, i == 2 ? 628 : 14, 36, 36);
        pic->setScaledContents(true);
        // Pictures 3 to 6 start hidden; building the screen does not show the gauge link as
        // present.
        pic->setVisible(i < 3);
        Picture1s_[size_t(i)] = pic;
    }
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(8, 60, 984, 560);
    const char* tabs[4] = {"検査機器等による検査結果", "目視による検査結果", "騒音規制の判定基準",
                           "走行テスト/H測定不可"};
    std::array<QWidget*, 4> pages{};
    for (int t = 0; t < 4; ++t) {
        // Made without a parent: addTab hands the page to the tab widget, which then owns and
        // deletes it.
        pages[size_t(t)] = new QWidget;
        SSTab1_->addTab(pages[size_t(t)], QString::fromUtf8(tabs[t]));
    }
    // The first page is shared: the items take the left side up to x = 544 and the tyre, pad,
    // brake and lamp groups start at x = 550.
    buildItems(pages[0]);
    buildTyres(pages[0]);
    buildMarks(pages[1]);
    buildNoise(pages[2]);
    buildRoadTest(pages[3]);
    // Qt reports the new page only, while SSTab1_Click wants the page that was left, so the lambda
    // keeps its own copy from one change to the next. The connection is made after the pages are
    // added, because adding the first page already emits currentChanged.
    int previous = 0;
    connect(SSTab1_, &QTabWidget::currentChanged, this, [this, previous](int) mutable {
        const int was = previous;
        // Stored before the handler runs, so that a page change made inside the handler sees the
        // right page as left. Going from 0 to 2 calls SSTab1_Click(0); a switch back from there
        // calls it with 2.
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
        b->setGeometry(600 + 98 * i, 626, 92, 44);
        const QString file = cfgpath::join(settings::paths().BmpDir, QString::fromUtf8(pictures[i]));
        if (*pictures[i] != 0)
            b->setIcon(QIcon(QPixmap(file))); // none when the picture is missing
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        b->installEventFilter(this);
        ButtonFocusColour::paintsOwnFocus(b); // painted through style sheets, as the judged colours
        SSCommand1_[size_t(i)] = b;
    }
    // These three calls must follow the builders, as the control arrays are still null before
    // that.
    buildClassCaptions();
    connectFields();
    followValues();
    // The screen may stand inside another window: its activation is the application's focus window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &SokkeyForm::windowActivated);
}

void SokkeyForm::buildItems(QWidget* tab)
{
    auto* frame = new QGroupBox(QStringLiteral("【検査結果】"), tab);
    frame->setGeometry(4, 4, 540, 524);
    SSFrame1_[20] = frame;
    for (int i = 0; i < 8; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(kItems[i].caption), frame);
        // Two columns and four rows: item 5 goes to column 1, row 2, at x = 272 and y = 270.
        f->setGeometry(6 + (i % 2) * 266, 18 + (i / 2) * 126, 260, 122);
        // Items take frames 2 to 9, so item i is found at i + 2. The code after this loop uses
        // this to reach the exhaust noise (item 2, frame 4) and the smoke (item 5, frame 7).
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
        // The tyre runout is judged good or bad and has no reading. Its number is free for that
        // reason: ImNumber1_[7] is the first tread field, made in buildTyres.
        if (i == 7)
            continue;
        // The speed-lamp error is read to a tenth; the other items in whole units.
        auto* n = number(f, QRect(6, 56, 100, 24), i == 6 ? QStringLiteral("#0.0") : QStringLiteral("##0"),
                         i == 6 ? 99.9 : 9999, i == 6);
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        n->setCaption(QString::fromUtf8(kItems[i].unit));
        n->installEventFilter(this);
        connect(n, &ImNumber::Change, this, [this] {
            // While the form is being filled, values arrive one after another; judging is left
            // until filling_ is off, so a half-filled set is not judged.
            if (!filling_)
                Keys_Judge();
        });
        ImNumber1_[size_t(i)] = n;
    }
    // Three further smoke readings beside the item's own value. They use 23 to 25, the gap between
    // the pad fields (15 to 22) and the inner tread fields (26 to 33).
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
    // The odd one out in LvCheck1_: 0 to 2 are the brake kinds made in buildTyres, while 3 takes
    // the exhaust noise out of the inspection.
    LvCheck1_[3] = new LvChoice(SSFrame1_[4]);
    LvCheck1_[3]->setObjectName(QStringLiteral("LvCheck1_3"));
    LvCheck1_[3]->setContents(QStringLiteral("1;検査対象外"));
    LvCheck1_[3]->setGeometry(120, 56, 130, 24);
    connect(LvCheck1_[3], &LvChoice::Change, this, [this] { LvCheck1_Change(3); });
    // The filter goes on the inner button rather than on the LvChoice around it, and is skipped if
    // there is no such button.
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
            // k numbers the wheels, left even and right odd, and every per-wheel index is a base
            // plus k. For the right side of axle 2, k is 5: outer tread 12, inner tread 31 and pad
            // 20 in ImNumber1_. Changing a base here means changing it in tyreTabOrder too.
            const int k = 2 * a + side;
            const int x = 4 + 46 * side;
            const QString name = side == 0 ? QStringLiteral("左") : QStringLiteral("右");
            Label1_[size_t(19 + k)] = caption(t, name, x, 16);
            Label1_[size_t(36 + k)] = caption(t, name, x, 82);
            Label1_[size_t(27 + k)] = caption(p, name, x, 16);
            ImNumber1_[size_t(7 + k)] = number(t, QRect(x, 32, 44, 22), QStringLiteral("#0.0"), 99.9);
            ImNumber1_[size_t(26 + k)] = number(t, QRect(x, 98, 44, 22), QStringLiteral("#0.0"), 99.9);
            ImNumber1_[size_t(15 + k)] = number(p, QRect(x, 32, 44, 22), QStringLiteral("#0.0"), 99.9);
            // The "new" ticks of one wheel: outer tread at 0 to 7, pad at 8 to 15, inner tread at
            // 16 to 23. Each stands just below its number field.
            for (auto [index, parent, top] :
                 {std::tuple{k, t, 56}, std::tuple{16 + k, t, 122}, std::tuple{8 + k, p, 56}}) {
                auto* c = new LvChoice(parent);
                c->setContents(QStringLiteral("1;新品"));
                c->setGeometry(x, top, 46, 22);
                // index is a structured binding, so it is copied into a capture of its own. The
                // test sends the pad ticks 8 to 15 to timingCheck as false and the tread ticks on
                // both sides of them as true.
                connect(c, &LvChoice::Change, this, [this, index = index] {
                    if (!filling_)
                        timingCheck(index < 8 || index >= 16);
                });
                iCheck2_[size_t(index)] = c;
            }
            for (int field : {7 + k, 26 + k, 15 + k}) {
                // A thickness is never negative, and no tread or pad is deeper than a measurement gives.
                ImNumber1_[size_t(field)]->setRange(0, settings::kWearMeasureMaxMm);
                ImNumber1_[size_t(field)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(field));
                ImNumber1_[size_t(field)]->installEventFilter(this);
                // Same split by field number: 7 to 14 and 26 to 33 are tread, 15 to 22 are pads.
                // Field 20 gives false, field 31 true.
                connect(ImNumber1_[size_t(field)], &ImNumber::Change, this,
                        [this, tyre = field < 15 || field >= 26] { timingCheck(tyre); });
            }
        }
        auto* w = new LvChoice(t);
        w->setContents(QStringLiteral("1;W"));
        w->setToolTip(QStringLiteral("この軸がWタイヤの場合はチェックマークを付けて下さい"));
        w->setGeometry(4, 146, 40, 18);
        // The double-tyre ticks follow the wheel ticks in iCheck2_, one per axle at 24 to 27, and
        // have their own handler instead of timingCheck.
        connect(w, &LvChoice::Change, this, [this, a] { iCheck2_Change(24 + a); });
        iCheck2_[size_t(24 + a)] = w;
    }
    const char* timing[4] = {"点検時", "整備時", "点検時", "整備時"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(timing[i]), i < 2 ? tread : pads);
        o->setGeometry(420 - 150 + 70 * (i % 2) - 4, 0, 68, 18);
        // With Qt's own exclusion on, the checked button of a set cannot be unchecked, and all
        // buttons under one parent form a single set. Here a click may clear a button, and the
        // handler below then checks its partner.
        o->setAutoExclusive(false);
        o->setFocusPolicy(Qt::NoFocus); // the keyboard passes over the input timings
        o->setToolTip(i % 2 == 0 ? QStringLiteral("赤で印字されます(カラープリンターの場合)")
                                 : QStringLiteral("黒で印字されます"));
        // i ^ 1 pairs 0 with 1 and 2 with 3, so the tread and pad timings stay independent. After
        // a click exactly one of the pair is checked. setChecked does not emit clicked, so the
        // partner's handler does not run in turn.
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
        // Each kind is a separate one-box LvChoice, so the controls themselves do not exclude each
        // other; LvCheck1_Change has to settle that.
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
    // Ten ticks for six panels: 0 to 7 are left and right for the four axles, 8 and 9 are single
    // ticks for the parking and separate brakes.
    for (int r = 0; r < 10; ++r) {
        auto* c = new LvChoice(locks);
        c->setContents(QStringLiteral("1;"));
        // Tick 5 gives panel 2, right side; tick 9 gives panel 5. The position is read from the
        // panel's button, so the panels must already be placed, and both must share the same
        // parent.
        const int panel = r < 8 ? r / 2 : r - 4;
        c->setGeometry(SSPanel4_[size_t(panel)]->x() + 92 + (r < 8 ? 20 * (r % 2) : 0),
                       SSPanel4_[size_t(panel)]->y(), 20, 22);
        c->setToolTip(r < 8 ? (r % 2 == 0 ? QStringLiteral("左タイヤ") : QStringLiteral("右タイヤ"))
                            : QString());
        // The ticks start disabled and cannot be set by hand until other code enables them.
        c->setEnabled(false);
        connect(c, &LvChoice::Change, this, [this, r] { iCheck3_Change(r); });
        iCheck3_[size_t(r)] = c;
    }
    auto* lamps = new QGroupBox(QStringLiteral("【 前照灯 】"), tab);
    lamps->setGeometry(550, 448, 420, 80);
    Label1_[45] = new QLabel(lamps);
    Label1_[45]->setGeometry(10, 48, 400, 22);
    SSFrame1_[23] = lamps;
    // The lamp choices share SSOption1_ with the timings but keep Qt's automatic exclusion, which
    // works because they have this group to themselves.
    for (int i = 4; i < 6; ++i) {
        auto* o = new QRadioButton(i == 4 ? QStringLiteral("2灯式") : QStringLiteral("4灯式"), lamps);
        o->setGeometry(10 + 100 * (i - 4), 24, 90, 22);
        connect(o, &QRadioButton::clicked, this, [this] {
            // clicked comes from the user, not from setChecked, so showing a stored lamp system
            // does not count as a change.
            if (!filling_)
                s_.HeadlampCountChanged = true;
        });
        SSOption1_[size_t(i)] = o;
    }
    lamps->setEnabled(false);
    // Last, because the tab order can only link boxes and ticks that already exist.
    tyreTabOrder();
}

// Tab goes through a group's boxes in order, each axle's left then right (the outer tyres, then the inner
// ones of a double-tyred axle), then the group's ticks, before the next group: the boxes were made axle
// by axle across both groups, which would take the right tyre's value into the pad box.
void SokkeyForm::tyreTabOrder()
{
    QWidget* last = nullptr;
    // Links one widget behind the previous one. A null widget is passed over without moving last,
    // so its neighbours are joined directly and the chain does not break.
    const auto chain = [&](QWidget* w) {
        if (!w)
            return;
        if (last)
            setTabOrder(last, w);
        last = w;
    };
    // Takes a start and a count, not an end: ticks(16, 8) covers 16 to 23. The inner button is
    // chained, as it is what takes the focus.
    const auto ticks = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (LvChoice* c = iCheck2_[size_t(i)])
                chain(c->button(0));
    };
    for (int k = 0; k < 8; ++k)
        chain(ImNumber1_[size_t(7 + k)]);
    for (int k = 0; k < 8; ++k)
        chain(ImNumber1_[size_t(26 + k)]);
    // The tick numbers do not run in group order: 8 to 15 belong to the pads, so they wait until
    // the pad values are through.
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
    frame->setGeometry(4, 4, 960, 524);
    // The same label is held twice, as Picture1_ and as entry 1 of the numbered pictures;
    // replacing one means replacing the other.
    Picture1_ = new QLabel(frame);
    Picture1s_[1] = Picture1_;
    // The size is given in twips and divided by the print code's factor, which keeps the picture
    // on the same scale as the printed marks.
    Picture1_->setGeometry(8, 20, 8850 / print::kTwipsPerPixel, 4800 / print::kTwipsPerPixel);
    for (int i = 0; i < 46; ++i) {
        // Children of the picture, so their positions count from its corner. They get no position
        // or text here.
        auto* l = new QLabel(Picture1_);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        // A QLabel has no clicked signal, so mouse presses on a mark are caught through the event
        // filter.
        l->installEventFilter(this);
        Label2_[size_t(i)] = l;
    }
    Label2Hint_ = new QLabel(frame);
    Label2Hint_->setGeometry(8, 20 + 4800 / print::kTwipsPerPixel + 4, 600, 22);
    const char* buttons[5] = {"レ良", "／／", "空空", "Ｐ省", "全て手書き記入"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i]), frame);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setGeometry(620, 20 + 36 * i, i == 4 ? 130 : 60, 30);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        b->installEventFilter(this);
        ButtonFocusColour::paintsOwnFocus(b);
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
    // The limit matches the seven digits of the format.
    imNumber2_ = number(frame, QRect(684, 292, 120, 24), QStringLiteral("#,###,##0"), 9999999);
    imNumber2_->setObjectName(QStringLiteral("imNumber2"));
    // Called for changes during filling as well, unlike the item readings, whose connections test
    // filling_ first.
    connect(imNumber2_, &ImNumber::Change, this, [this] { imNumber2_Change(); });
    SSCheck1_ = new QCheckBox(QStringLiteral("整備時にオドメーターを交換"), frame);
    SSCheck1_->setGeometry(620, 324, 240, 24);
    // Uses clicked, so a tick set by the program does not run the handler.
    connect(SSCheck1_, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
}

void SokkeyForm::buildNoise(QWidget* tab)
{
    auto* frame = new QGroupBox(tab);
    frame->setGeometry(4, 4, 960, 524);
    // A bare tab bar without pages: the ten tabs share the one grid below, whose contents have to
    // be set again when the tab changes.
    SSTab2_ = new QTabBar(frame);
    SSTab2_->setGeometry(8, 8, 940, 28);
    for (int p = 0; p < 10; ++p)
        SSTab2_->addTab(QString());
    SSTab2_->setToolTip(QStringLiteral("規制年度を切り替える場合はチェックマークを外して下さい｡"));
    // Connected after the tabs are added, since the first one added already makes itself current
    // and emits the signal.
    connect(SSTab2_, &QTabBar::currentChanged, this, [this] { SSTab2_Click(); });
    const char* heads[3] = {"定常走行騒音", "近接排気騒音", "排気騒音"};
    for (int k = 0; k < 3; ++k) {
        auto* h = new QLabel(QString::fromUtf8(heads[k]), frame);
        h->setGeometry(120 + 110 * k, 42, 106, 22);
        h->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < 14; ++r) {
        // Captions count from 1 and indexes from 0: the box at index 2 reads 区分3.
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
            // Stored column by column: 0 to 13 steady running noise, 14 to 27 close-range exhaust
            // noise, 28 to 41 exhaust noise. Row index 2 of the middle column is 2 + 14 = 16.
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
    // The change handler is passed as a callback to the entry helper, not connected to the text
    // box's own signal here.
    PlainEntry_AfterEdit(this, ImText4_, [this] { ImText4_Change(); });
    auto* lamps = new QGroupBox(QStringLiteral("【 ヘッドライト測定不可車両 】"), tab);
    lamps->setGeometry(480, 4, 470, 140);
    iCheck4_ = new LvChoice(lamps);
    iCheck4_->setContents(QStringLiteral("1;視認により目視良好"));
    iCheck4_->setGeometry(12, 24, 200, 24);
    // Starts at 1 because ImNumber4_[0] is the speedometer error above; 1 is the left lamp's
    // height and 2 the right one's, in whole units up to 999.
    for (int i = 1; i < 3; ++i) {
        auto* caption = new QLabel(i == 1 ? QStringLiteral("左灯高さ") : QStringLiteral("右灯高さ"), lamps);
        caption->setGeometry(12, 56 + 30 * (i - 1), 70, 24);
        ImNumber4_[size_t(i)] =
            number(lamps, QRect(86, 56 + 30 * (i - 1), 80, 24), QStringLiteral("##0"), 999);
    }
}

} // namespace lm::measure
