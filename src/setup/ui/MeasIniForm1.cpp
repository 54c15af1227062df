/*
 * Builds the screen on which the measuring setup of one inspection line is edited, and keeps its
 * controls in step with the snapshot snap_. Changes in the controls flow into snap_ through the
 * followers; a click then runs a rule on snap_, and apply() shows the result. The constructor
 * creates and wires the controls, Form_Load chooses the line and creates the snapshot, and the
 * first Form_Activate after it fills the snapshot. That order matters: apply() dereferences the
 * control arrays without null tests, and Form_Activate does nothing until a load has set
 * firstActivation_.
 */
#include "setup/ui/MeasIniForm1.h"
#include "controls/form_helpers.h"
#include "controls/value_follow.h"

#include "base/files.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "setup/line_choice.h"
#include "setup/meas_env_register.h"
#include "setup/ui/setup_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{
const QString kTip = QStringLiteral("検査ライン側の表示設定ではありません");
const QString kStationTip =
    QStringLiteral("計測順序に設定してあってもチェックを外せば予約シーケンスに含まれません");

// The array goes in by reference, so the frame lands in its numbered slot as well as being
// returned. No other line assigns slots 1 to 28, and apply(), Form_Load and SSFrame1_Click read
// some of them by number, so an index used twice here would leave another slot null.
QGroupBox* criteriaFrame(std::array<QGroupBox*, 29>& frames, int index, const QString& caption,
                         QWidget* parent)
{
    return setup::frameOf(frames, QStringLiteral("SSFrame1"), index, caption, parent);
}
} // namespace

MeasIniForm1::MeasIniForm1(CompanionPorts companions)
    : Screen(ScreenId::MeasIniForm1), companions_(std::move(companions))
{
    guardsEntries = true;
    setWindowTitle(QStringLiteral("計測環境"));
    build();
}

// Returns the order column with a QVBoxLayout as its layout. build() casts that layout back and
// lets buildMiddle() append more frames to it, which is why no stretch is added at the end here.
QWidget* MeasIniForm1::buildOrder()
{
    auto* column = new QWidget(SSFrame1[0]);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    QGroupBox* order = criteriaFrame(SSFrame1, 1, QStringLiteral("【 検査順序 】"), column);
    auto* g = new QGridLayout(order);
    const char16_t* starts[2] = {u"前輪速度検出車両", u"後輪速度検出車両"};
    for (int list = 0; list < 2; ++list) {
        // Frames 3 and 4 hold the two order lists. List 0 has start button 10 and texts 0 to 9,
        // list 1 has start button 11 and texts 10 to 19.
        QGroupBox* f = criteriaFrame(SSFrame1, 3 + list, QString(), order);
        auto* fl = new QVBoxLayout(f);
        SSCommand2[size_t(10 + list)] =
            commandButton(f, QStringLiteral("SSCommand2"), 10 + list, QString::fromUtf16(starts[list]));
        fl->addWidget(SSCommand2[size_t(10 + list)]);
        for (int i = 0; i < 10; ++i) {
            auto* t = new QLineEdit(f);
            // The flat number is list * 10 + i: the fourth box of the second list is 1 * 10 + 3 =
            // 13, in the object name as in the array. followValues() and apply() pair the same
            // numbers with orderText.
            t->setObjectName(QStringLiteral("imText1_%1").arg(list * 10 + i));
            // The text arrives from orderText through apply(); typing is shut off so that the
            // order is changed by way of the buttons and MeasEnv_OrderClick.
            t->setReadOnly(true);
            // As wide as the item buttons whose captions it takes.
            t->setMaximumWidth(110);
            imText1[size_t(list * 10 + i)] = t;
            fl->addWidget(t);
        }
        g->addWidget(f, 0, list);
    }
    QGroupBox* items = criteriaFrame(SSFrame1, 2, QString(), order);
    auto* il = new QVBoxLayout(items);
    for (int i = 0; i < 10; ++i) {
        // The item buttons take slots 0 to 9 of the array whose slots 10 and 11 are the start
        // buttons, so one handler serves both kinds and passes the index on to the rule.
        SSCommand2[size_t(i)] =
            commandButton(items, QStringLiteral("SSCommand2"), i, MeasEnv_ItemCaptions()[i]);
        il->addWidget(SSCommand2[size_t(i)]);
    }
    g->addWidget(items, 0, 2);
    auto* panel = new QWidget(order);
    auto* pl = new QHBoxLayout(panel);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("注意.gif"))));
    auto* note =
        new QLabel(QStringLiteral("[検査順序設定方法]\n前輪速度検出､又は後輪速度検出をクリックし検査する順に"
                                  "検査項目ボタンをクリックします。"),
                   panel);
    note->setObjectName(QStringLiteral("Label7"));
    note->setWordWrap(true);
    // The note wraps to the width the lists give it and asks for none of its own.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The text is a heading, a forced break and a sentence that may wrap, so the height of three
    // lines is kept free for it.
    note->setMinimumHeight(note->fontMetrics().lineSpacing() * 3);
    pl->addWidget(picture);
    pl->addWidget(note, 1);
    g->addWidget(panel, 1, 0, 1, 3);
    v->addWidget(order);
    QGroupBox* log = criteriaFrame(SSFrame1, 26, QStringLiteral("検査結果を受信した時の動作"), column);
    auto* ll = new QVBoxLayout(log);
    SSCheck1[ChMeasureLog] = checkBox(log, QStringLiteral("SSCheck1"), ChMeasureLog,
                                      QStringLiteral("バイナリー形式のファイルへ自動保存する"));
    ll->addWidget(SSCheck1[ChMeasureLog]);
    v->addWidget(log);
    return column;
}

QWidget* MeasIniForm1::buildBrake()
{
    QGroupBox* brake = criteriaFrame(SSFrame1, 5, QStringLiteral("【 ブレーキ 】"), SSFrame1[0]);
    auto* v = new QVBoxLayout(brake);
    // Creates the combo, files it under its index and returns it, so that making and placing it
    // fit in one call. The seven combos made here and the nine made in buildRight() together fill
    // the 16 slots that build() connects and apply() shows.
    const auto combo = [&](QWidget* parent, int index) {
        CSComboBox1[size_t(index)] = codeCombo(parent, QStringLiteral("CSComboBox1"), index);
        return CSComboBox1[size_t(index)];
    };
    QGroupBox* testers = criteriaFrame(SSFrame1, 6, QStringLiteral("本体使用台数"), brake);
    auto* tl = new QGridLayout(testers);
    tl->addWidget(combo(testers, CbTesters), 0, 0, 1, 3);
    Label2[2] = new QLabel(QStringLiteral("予約時と検査時のホイールベース誤差"), testers);
    ImNumber1[1] = numberField(testers, QStringLiteral("ImNumber1"), 1);
    Label2[3] = new QLabel(QStringLiteral("㎜以上の場合に学習する"), testers);
    // The caption over its value, so that the column stays narrow.
    tl->addWidget(Label2[2], 1, 0, 1, 3);
    tl->addWidget(ImNumber1[1], 2, 0);
    tl->addWidget(Label2[3], 2, 1, 1, 2);
    v->addWidget(testers);
    QGroupBox* range = criteriaFrame(SSFrame1, 7, QStringLiteral("許容軸重"), brake);
    (new QVBoxLayout(range))->addWidget(combo(range, CbMaxRange));
    v->addWidget(range);
    QGroupBox* diff = criteriaFrame(SSFrame1, 10, QStringLiteral("和と差の表示"), brake);
    auto* dl = new QVBoxLayout(diff);
    dl->addWidget(combo(diff, CbDiffDisplay));
    dl->addWidget(combo(diff, CbNDecimals));
    dl->addWidget(combo(diff, CbNDiffTruncate));
    CSComboBox1[CbNDecimals]->setToolTip(kTip);
    CSComboBox1[CbNDiffTruncate]->setToolTip(kTip);
    v->addWidget(diff);
    auto* row = new QHBoxLayout;
    QGroupBox* unit = criteriaFrame(SSFrame1, 9, QStringLiteral("単位"), brake);
    (new QVBoxLayout(unit))->addWidget(combo(unit, CbUnit));
    row->addWidget(unit);
    QGroupBox* hold = criteriaFrame(SSFrame1, 8, QStringLiteral("最大値ホールド開始"), brake);
    auto* hl = new QHBoxLayout(hold);
    Label2[0] = new QLabel(QStringLiteral("軸重の"), hold);
    ImNumber1[0] = numberField(hold, QStringLiteral("ImNumber1"), 0);
    Label2[1] = new QLabel(QStringLiteral("％以上"), hold);
    hl->addWidget(Label2[0]);
    hl->addWidget(ImNumber1[0]);
    hl->addWidget(Label2[1]);
    row->addWidget(hold);
    v->addLayout(row);
    QGroupBox* bike = criteriaFrame(SSFrame1, 21, QStringLiteral("オートバイ"), brake);
    (new QVBoxLayout(bike))->addWidget(combo(bike, CbTwoWheelRoller));
    v->addWidget(bike);
    QGroupBox* wet = criteriaFrame(SSFrame1, 24, QStringLiteral("ローラー湿潤時総和の新基準"), brake);
    SSCheck1[ChWet] =
        checkBox(wet, QStringLiteral("SSCheck1"), ChWet, QStringLiteral("検査ライン側プログラム対応済み"));
    (new QVBoxLayout(wet))->addWidget(SSCheck1[ChWet]);
    v->addWidget(wet);
    return brake;
}

// Returns the column with the brake frames, but places the speedometer and side-slip frames in
// `under`, the layout of the order column. It therefore has to run after buildOrder().
QWidget* MeasIniForm1::buildMiddle(QVBoxLayout* under)
{
    auto* column = new QWidget(SSFrame1[0]);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(buildBrake());
    v->addStretch(1);
    // The speedometer and side-slip frames stand under the order column, where there is room.
    v = under;
    // The frame starts with `column` as its parent, but adding it to the layout below moves it: Qt
    // makes a widget the child of the widget that owns its layout. The side-slip frame changes
    // parent in the same way.
    QGroupBox* speedo = criteriaFrame(SSFrame1, 14, QStringLiteral("【 スピードメーター誤差 】"), column);
    QGroupBox* newRule = criteriaFrame(SSFrame1, 19, QStringLiteral("2007/1/1～製作車の新基準"), speedo);
    SSCheck1[ChSpeedoNew] = checkBox(newRule, QStringLiteral("SSCheck1"), ChSpeedoNew,
                                     QStringLiteral("検査ライン側プログラム対応済み"));
    (new QVBoxLayout(newRule))->addWidget(SSCheck1[ChSpeedoNew]);
    (new QVBoxLayout(speedo))->addWidget(newRule);
    v->addWidget(speedo);
    QGroupBox* slip = criteriaFrame(SSFrame1, 27, QStringLiteral("【 サイドスリップ 】"), column);
    auto* sl = new QVBoxLayout(slip);
    SSCheck1[ChSstDiagnosis] = checkBox(slip, QStringLiteral("SSCheck1"), ChSstDiagnosis,
                                        QStringLiteral("診断機能を使用する(SlipLink対応)"));
    SSCheck1[ChSstRear] = checkBox(slip, QStringLiteral("SSCheck1"), ChSstRear,
                                   QStringLiteral("後輪サイドスリップ検査(4WS車)"));
    // Hidden explicitly, which Form_Activate tests with isHidden() to choose the title of frame
    // 27. The box still exchanges its value with the snapshot like the other check boxes, so it
    // must be created even though it is not shown.
    SSCheck1[ChSstRear]->setVisible(false);
    sl->addWidget(SSCheck1[ChSstDiagnosis]);
    sl->addWidget(SSCheck1[ChSstRear]);
    v->addWidget(slip);
    return column;
}

QWidget* MeasIniForm1::buildRight()
{
    auto* column = new QWidget(SSFrame1[0]);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    const auto combo = [&](QWidget* parent, int index) {
        CSComboBox1[size_t(index)] = codeCombo(parent, QStringLiteral("CSComboBox1"), index);
        return CSComboBox1[size_t(index)];
    };
    // Gives the frame a layout of its own with a single child. A widget can own just one layout,
    // so this is for frames that hold one control; a second call on the same frame would be
    // refused by Qt.
    const auto single = [&](QGroupBox* parent, QWidget* child) {
        (new QVBoxLayout(parent))->addWidget(child);
    };
    QGroupBox* light = criteriaFrame(SSFrame1, 11, QStringLiteral("【 ヘッドライト 】"), column);
    auto* ll = new QVBoxLayout(light);
    // The position in this table also picks the combo: entry 0, frame 12, takes CbHlOrder and
    // entry 1, frame 13, takes CbCrt. Reordering the entries would swap the combos under the
    // captions.
    const std::pair<int, const char16_t*> lightFrames[] = {{12, u"順序"}, {13, u"照射方向表示"}};
    for (int k = 0; k < 2; ++k) {
        QGroupBox* f =
            criteriaFrame(SSFrame1, lightFrames[k].first, QString::fromUtf16(lightFrames[k].second), light);
        single(f, combo(f, k == 0 ? CbHlOrder : CbCrt));
        ll->addWidget(f);
    }
    QGroupBox* height = criteriaFrame(SSFrame1, 20, QStringLiteral("取り付け高さ"), light);
    SSCheck1[ChMountHeight] = checkBox(height, QStringLiteral("SSCheck1"), ChMountHeight,
                                       QStringLiteral("テスター本体で検出または入力"));
    single(height, SSCheck1[ChMountHeight]);
    ll->addWidget(height);
    QGroupBox* bike = criteriaFrame(SSFrame1, 22, QStringLiteral("オートバイ"), light);
    single(bike, combo(bike, CbTwoWheelLamp));
    ll->addWidget(bike);
    QGroupBox* twoStep = criteriaFrame(SSFrame1, 25, QStringLiteral("すれ違い灯の二段階測定"), light);
    single(twoStep, combo(twoStep, CbLowTwoStep));
    ll->addWidget(twoStep);
    QGroupBox* mode = criteriaFrame(SSFrame1, 28, QStringLiteral("走行灯モード検査結果受信時"), light);
    SSCheck1[ChHighMode] = checkBox(mode, QStringLiteral("SSCheck1"), ChHighMode,
                                    QStringLiteral("1998/9/1～製作車はモード確認"));
    single(mode, SSCheck1[ChHighMode]);
    ll->addWidget(mode);
    v->addWidget(light);

    QGroupBox* smoke = criteriaFrame(SSFrame1, 15, QStringLiteral("【 黒煙・粒子状物質 】"), column);
    auto* sm = new QVBoxLayout(smoke);
    QGroupBox* tester = criteriaFrame(SSFrame1, 16, QStringLiteral("検査ラインテスター"), smoke);
    auto* tl = new QGridLayout(tester);
    tl->addWidget(combo(tester, CbSmokeTester), 0, 0, 1, 3);
    SSCheck1[ChSmokeAll] =
        checkBox(tester, QStringLiteral("SSCheck1"), ChSmokeAll, QStringLiteral("全車計測"));
    SSCheck1[ChSmokeAll]->setToolTip(QStringLiteral("必ず汚染度を計測します｡ 目視良好にはできません｡"));
    SSCheck1[ChOpacity] =
        checkBox(tester, QStringLiteral("SSCheck1"), ChOpacity, QStringLiteral("オパシ有り"));
    SSCheck1[ChGsm] = checkBox(tester, QStringLiteral("SSCheck1"), ChGsm, QStringLiteral("ＧＳＭ有り"));
    tl->addWidget(SSCheck1[ChSmokeAll], 1, 0);
    tl->addWidget(SSCheck1[ChOpacity], 1, 1);
    tl->addWidget(SSCheck1[ChGsm], 1, 2);
    sm->addWidget(tester);
    QGroupBox* value = criteriaFrame(SSFrame1, 17, QStringLiteral("計測値(黒煙)"), smoke);
    auto* vl = new QGridLayout(value);
    vl->addWidget(combo(value, CbSmokeUnit), 0, 0);
    SSCheck1[ChSmokeAverage] =
        checkBox(value, QStringLiteral("SSCheck1"), ChSmokeAverage, QStringLiteral("平均整数"));
    vl->addWidget(SSCheck1[ChSmokeAverage], 0, 1);
    vl->addWidget(combo(value, CbSmokeAverageMethod), 1, 0, 1, 2);
    CSComboBox1[CbSmokeAverageMethod]->setToolTip(
        QStringLiteral("測定キーで黒煙計測値を入力した際の平均値演算処理方法です。"));
    sm->addWidget(value);
    QGroupBox* print = criteriaFrame(SSFrame1, 18, QStringLiteral("記録簿印字(黒煙)"), smoke);
    single(print, combo(print, CbSmokeDisplay));
    sm->addWidget(print);
    QGroupBox* opacity = criteriaFrame(SSFrame1, 23, QStringLiteral("記録簿印字(粒子状物質)"), smoke);
    single(opacity, combo(opacity, CbOpacityPrint));
    CSComboBox1[CbOpacityPrint]->setToolTip(QStringLiteral(
        "平均値が印字されるのは3回計測した場合だけで､2回目で合格した場合その値が印字されます｡"));
    sm->addWidget(opacity);
    v->addWidget(smoke);
    v->addStretch(1);
    return column;
}

void MeasIniForm1::build()
{
    auto* outer = new QVBoxLayout(this);
    // Slot 0 is made before the columns because the builders use it as the parent of what they
    // create.
    SSFrame1[0] = new QGroupBox(this);
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    // Brings mouse presses on the outer frame to eventFilter(). Qt passes a press that a child
    // ignores on to its parent, so a press on a bare part of an inner frame can arrive here too.
    SSFrame1[0]->installEventFilter(this);
    auto* columns = new QHBoxLayout(SSFrame1[0]);
    QWidget* order = buildOrder();
    // The cast holds because buildOrder() gives its column a QVBoxLayout; another layout type
    // there would make this undefined behaviour.
    auto* orderColumn = static_cast<QVBoxLayout*>(order->layout());
    columns->addWidget(order);
    columns->addWidget(buildMiddle(orderColumn));
    // Added after buildMiddle() has appended its two frames, so the spare height collects below
    // them and does not push them away from the order frames.
    orderColumn->addStretch(1);
    columns->addWidget(buildRight());
    // The frames stand close together, so that the screen holds every setting in a 1024×768 window.
    Frames_StandClose(SSFrame1[0], 4);
    outer->addWidget(SSFrame1[0]);

    auto* bottom = new QGridLayout;
    SSFrame2 = new QGroupBox(this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    SSFrame2->setToolTip(kStationTip);
    auto* strip = new QHBoxLayout(SSFrame2);
    const char16_t* stations[6] = {u"サイドスリップ", u"ブレーキ",    u"スピードメーター",
                                   u"排気ガス(G)",    u"排気ガス(D)", u"ヘッドライト"};
    for (int i = 0; i < 6; ++i) {
        SSCheck2[size_t(i)] =
            checkBox(SSFrame2, QStringLiteral("SSCheck2"), i, QString::fromUtf16(stations[i]));
        SSCheck2[size_t(i)]->setToolTip(kStationTip);
        strip->addWidget(SSCheck2[size_t(i)]);
    }
    SSPanel2 = new QLabel(
        QStringLiteral("検査ライン側が類別K7(=ZEDA)より旧いため最新の検査基準には対応できません！"), this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameShape(QFrame::Panel);
    // The panel is created after SSFrame2 under the same parent, so it stacks above the strip in
    // the cell they share. Without a filled background the check boxes would show through its
    // text.
    SSPanel2->setAutoFillBackground(true);
    SSPanel2->setAlignment(Qt::AlignCenter);
    bottom->addWidget(SSFrame2, 0, 0);
    bottom->addWidget(SSPanel2, 0, 0); // laid over the strip
    auto* buttons = new QHBoxLayout;
    // The three tables run in parallel with the button number: 0 registers and 1 leaves, the same
    // numbers that SSCommand1_Click tests.
    const char16_t* captions[2] = {u" 登録", u" 中断"};
    const char16_t* tips[2] = {u"全ての計測環境データを登録します。", u"計測環境登録処理を中断します。"};
    const char16_t* pictures[2] = {u"登録.gif", u"中断.gif"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] =
            commandButton(this, QStringLiteral("SSCommand1"), i, QString::fromUtf16(captions[i]));
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)]->setIcon(
            QIcon(Picture_Path(settings::paths().BmpDir, QString::fromUtf16(pictures[i]))));
        buttons->addWidget(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    bottom->addLayout(buttons, 0, 1);
    Escape_Presses(this, SSCommand1[1]);
    bottom->setColumnStretch(0, 1);
    outer->addLayout(bottom);

    auto* focus = new ButtonFocusColour(this);
    // Twelve covers the ten item buttons and the two start buttons alike. The index is captured by
    // value, since the loop variable is gone when a click arrives.
    for (int i = 0; i < 12; ++i) {
        focus->watch(SSCommand2[size_t(i)]);
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    for (QPushButton* b : SSCommand1)
        focus->watch(b);
    // Qt emits activated for a choice made by the user and not for an index set by code, so
    // showing the snapshot does not run the rule; applying_ guards the same point a second time.
    // The clicked signal of the check boxes below behaves alike.
    for (int i = 0; i < 16; ++i)
        connect(CSComboBox1[size_t(i)], &QComboBox::activated, this, [this, i] {
            if (!applying_)
                CSComboBox1_Change(i);
        });
    for (int i = 0; i < 11; ++i)
        connect(SSCheck1[size_t(i)], &QCheckBox::clicked, this, [this, i] {
            if (!applying_)
                SSCheck1_Click(i);
        });
    // Comes last because the followers attach to controls that must exist by now.
    followValues();
}

void MeasIniForm1::Form_Load()
{
    Form_LockDropDowns(this);
    // The context is read at each load and then kept, so the fill and the click rules that follow
    // work with the same values.
    ctx_ = MeasEnvContext::current();
    SSFrame2->setVisible(!ctx_.ProductMode);
    SSFrame1[26]->setVisible(!ctx_.ProductMode);
    // With LineCpuActive 4 or 7 the notice is hidden and the station strip lies open; with 5, for
    // example, the notice is shown and covers the strip.
    SSPanel2->setVisible(!(ctx_.LineCpuActive == 4 || ctx_.LineCpuActive == 7));
    const int line = MeasLine_Choose();
    snap_ = MeasEnv_Create(line, settings::mesIni(line));
    snap_.MeasureLog = settings::mesIni(line).MeasureLog;
    // Arms one fill for this load. The apply() below shows the snapshot as created, and the first
    // show afterwards fills it.
    firstActivation_ = true;
    apply();
}

void MeasIniForm1::showEvent(QShowEvent* event)
{
    // For a viewport 1000 wide and a window 600 wide the left edge becomes (1000 - 600) / 2 = 200.
    // A window 1200 wide would give -100, which is raised to 0 so that its left edge stays in
    // view. A maximized window, or one outside an MDI area, keeps its place.
    Screen::showEvent(event);
    // Placed at the top of the work area, centred across.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        sub && sub->mdiArea() && !sub->isMaximized())
        sub->move(std::max(0, (sub->mdiArea()->viewport()->width() - sub->width()) / 2), 0);
    if (firstActivation_)
        Form_Activate();
}

// Runs once for each load. Later shows find the flag down and leave the snapshot alone, so entries
// made so far survive hiding and showing the window.
void MeasIniForm1::Form_Activate()
{
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    // isHidden() reports the explicit hide and not whether the parents are on screen, so the
    // answer does not depend on how far the show has come.
    if (SSCheck1[ChSstRear]->isHidden())
        SSFrame1[27]->setTitle(QStringLiteral("【 サイドスリップ診断 】"));
    MeasEnv_Fill(snap_, ctx_);
    // What 登録 would write now, as the controls show it: only what is changed from here on is written.
    apply();
    MeasEnv_Opened(snap_);
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void MeasIniForm1::followValues()
{
    // The followers are wired once, before any load, and write into members of snap_. Form_Load
    // assigns to that same object instead of putting another in its place, so they keep reaching
    // the current data.
    MeasEnvSnapshot& s = snap_;
    for (size_t i = 0; i < 20; ++i)
        Value_Follow(this, imText1[i], s.orderText[i]);
    for (size_t i = 0; i < 16; ++i)
        Value_Follow(this, CSComboBox1[i], s.combo[i].value, Value_Code);
    for (size_t i = 0; i < 11; ++i)
        Value_Follow(this, SSCheck1[i], s.check[i].value);
    for (size_t i = 0; i < 6; ++i)
        Value_Follow(this, SSCheck2[i], s.station[i]);
    // Adapts numberValue, which takes a pointer, to a follower that passes the control by
    // reference.
    const auto number = [](const ImNumber& box) { return numberValue(&box); };
    Value_Follow(this, ImNumber1[0], s.maxHold.value, number);
    Value_Follow(this, ImNumber1[1], s.wbError.value, number);
}

void MeasIniForm1::apply()
{
    // While this is up, the combo and check box connections skip their rules. It must come down on
    // the way out, so an early return added in between would leave those controls without their
    // rules.
    applying_ = true;
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const MeasEnvSnapshot s = snap_;
    for (int i = 0; i < 20; ++i)
        imText1[size_t(i)]->setText(s.orderText[size_t(i)]);
    // Buttons 10 and 11 stay enabled whatever the snapshot says, and the first half of the test
    // also keeps them from being looked up in itemEnabled. Button 4, for example, follows
    // itemEnabled[4].
    for (int i = 0; i < 12; ++i)
        SSCommand2[size_t(i)]->setEnabled(i >= 10 || s.itemEnabled[size_t(i)]);
    for (int i = 0; i < 16; ++i) {
        const EnvCombo& c = s.combo[size_t(i)];
        showCombo(CSComboBox1[size_t(i)], c.rows, c.value, c.enabled, c.greyed);
    }
    for (int i = 0; i < 11; ++i) {
        SSCheck1[size_t(i)]->setChecked(s.check[size_t(i)].value != 0);
        SSCheck1[size_t(i)]->setEnabled(s.check[size_t(i)].enabled);
    }
    for (int i = 0; i < 6; ++i)
        SSCheck2[size_t(i)]->setChecked(s.station[size_t(i)] != 0);
    // The order matches ImNumber1 and the bindings in followValues(): slot 0 is maxHold and slot 1
    // is wbError. Changing it in one place would show one value and store it as the other.
    const EnvNumber* numbers[2] = {&s.maxHold, &s.wbError};
    for (int i = 0; i < 2; ++i) {
        showNumber(ImNumber1[size_t(i)], numbers[i]->value, numbers[i]->format, numbers[i]->min,
                   numbers[i]->max);
        ImNumber1[size_t(i)]->setEnabled(numbers[i]->enabled);
        setGreyed(ImNumber1[size_t(i)], numbers[i]->greyed);
    }
    Label2[1]->setText(s.maxHoldLabel);
    Label2[2]->setEnabled(s.wbLabelsEnabled);
    Label2[3]->setEnabled(s.wbLabelsEnabled);
    SSFrame1[9]->setEnabled(s.unitFrameEnabled);
    SSFrame1[27]->setEnabled(s.sideslipFrameEnabled);
    SSFrame1[13]->setEnabled(s.crtFrameEnabled);
    SSFrame1[28]->setEnabled(s.modeFrameEnabled);
    for (QWidget* w : {static_cast<QWidget*>(SSFrame1[14]), static_cast<QWidget*>(SSFrame1[19]),
                       static_cast<QWidget*>(SSCheck1[ChSpeedoNew])})
        w->setToolTip(s.speedoTip);
    applying_ = false;
}

// Button 1 closes the screen without reaching the register flow. Button 0 passes the snapshot on
// as it stands; the controls are not read again, because the followers have kept it current. Other
// numbers do nothing.
void MeasIniForm1::SSCommand1_Click(int index)
{
    if (index == 1) {
        Screen_Close(this);
        return;
    }
    if (index != 0)
        return;
    applyOutcome(MeasEnvFlow_Register(snap_, companions_));
}

void MeasIniForm1::SSCommand2_Click(int index)
{
    // The rule works on the snapshot alone. The new order texts and the item buttons that are
    // still enabled appear through the apply() that follows.
    MeasEnv_OrderClick(snap_, ctx_, index);
    apply();
}

void MeasIniForm1::CSComboBox1_Change(int index)
{
    // The rule is told which combo changed but not its new value, so it depends on the follower
    // having put the code into snap_. The whole snapshot is shown again, since one choice can
    // affect the rows, values or enabling of other controls.
    MeasEnv_ComboChange(snap_, ctx_, index);
    apply();
}

void MeasIniForm1::SSCheck1_Click(int index)
{
    MeasEnv_CheckClick(snap_, ctx_, index);
    apply();
}

// A visible frame 26 is hidden by any press, with or without keys. A hidden one returns just when
// Shift and Ctrl are both held; one of them alone does nothing. The next Form_Load sets its
// visibility again from ProductMode.
void MeasIniForm1::SSFrame1_Click(int index, Qt::KeyboardModifiers modifiers)
{
    if (index != 0)
        return;
    if (!SSFrame1[26]->isHidden())
        SSFrame1[26]->setVisible(false);
    else if ((modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier))
        SSFrame1[26]->setVisible(true);
}

bool MeasIniForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the press and not on the release. The event then goes on to the base class, so the
    // frame's own handling is not cut off.
    if (watched == SSFrame1[0] && event->type() == QEvent::MouseButtonPress)
        SSFrame1_Click(0, static_cast<QMouseEvent*>(event)->modifiers());
    return Screen::eventFilter(watched, event);
}

} // namespace lm::setup
