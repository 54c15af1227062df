#include "jobs/equipment/ui/SoubiForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/focus_return.h"
#include "controls/spin_entry.h"
#include "jobs/equipment/soubi_items.h"
#include "jobs/equipment/soubi_open.h"
#include "jobs/equipment/soubi_pattern.h"
#include "jobs/equipment/soubi_register.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/code_field.h"
#include "settings/paths.h"
#include "store/car_model_master.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace lm::jobs
{

namespace
{

const char* const kCodeCaptions[6] = {"前照灯数",           "速度検出輪",   "駐車ブレーキ位置",
                                      "サイドスリップ軸数", "排気ガス規制", "分離ブレーキ有無"};
const int kCodeConfirm[6] = {0, 1, 2, 3, 5, 6};
// The focus colour, and the plain colour of an entry field without the focus.
const QColor kFocusColour(0x00, 0xFF, 0xFF);
const QColor kPlainColour(0xFF, 0xFF, 0xFF);
constexpr int kSoubiTwips = 15;
// Grid rows of the set pattern and of the two check items below it.
constexpr int kPatternRow = 4, kRunTestRow = 6;

QGroupBox* frame(const QString& caption, QWidget* inner)
{
    auto* g = new QGroupBox(caption);
    auto* l = new QVBoxLayout(g);
    l->addWidget(inner);
    return g;
}

// A code item's frame: the field keeps the share of the frame's width it has on the drawn form (a
// 1785-twip field 210 twips in from the left of a 2235-twip frame), however wide the frame grows.
constexpr int kCodeFieldLeft = 210, kCodeFieldWidth = 1785, kCodeFrameWidth = 2235;

QGroupBox* codeFrame(const QString& caption, QLineEdit* field, QWidget* extra)
{
    auto* g = new QGroupBox(caption);
    auto* l = new QHBoxLayout(g);
    const QMargins m = l->contentsMargins();
    l->setContentsMargins(0, m.top(), 0, m.bottom());
    l->setSpacing(0);
    l->addStretch(kCodeFieldLeft);
    field->setMinimumWidth(0);
    l->addWidget(field, kCodeFieldWidth);
    if (extra)
        l->addWidget(extra);
    l->addStretch(kCodeFrameWidth - kCodeFieldLeft - kCodeFieldWidth);
    return g;
}

// A lamp-height box: the height the car-model master keeps for "not known" shows as an empty box, and an
// empty box reads as that height again, so that an untouched box stores what was loaded.
class LampHeightBox : public QDoubleSpinBox
{
protected:
    QString textFromValue(double v) const override
    {
        return unknown(v) ? QString() : QDoubleSpinBox::textFromValue(v);
    }
    double valueFromText(const QString& text) const override
    {
        return text.trimmed().isEmpty() ? kLampHeightUnknown : QDoubleSpinBox::valueFromText(text);
    }
    QValidator::State validate(QString& text, int& pos) const override
    {
        return text.trimmed().isEmpty() ? QValidator::Acceptable : QDoubleSpinBox::validate(text, pos);
    }

private:
    static bool unknown(double v) { return std::abs(v - kLampHeightUnknown) < 0.05; }
};

} // namespace

SoubiForm::SoubiForm(soubi::SoubiPorts ports, QWidget* parent)
    : Screen(ScreenId::SoubiForm, parent), ports_(std::move(ports))
{
    setWindowTitle(QStringLiteral("装備入力"));
    // What the clerk enters or chooses is asked about before 中断 or a close drops it.
    guardsEntries = true;
    build();
}

void SoubiForm::build()
{
    auto* grid = grid_ = new QGridLayout(this);
    SSFrame1[0] = frame(QStringLiteral("【 車両登録番号 】"), SSPanel1[0] = new QLabel);
    SSFrame1[1] = frame(QStringLiteral("【 受注番号 】"), SSPanel1[1] = new QLabel);
    grid->addWidget(SSFrame1[0], 0, 0, 1, 2);
    grid->addWidget(SSFrame1[1], 0, 2, 1, 2);
    for (int i = 0; i < 6; ++i) {
        imText1[size_t(i)] = new QLineEdit;
        imText1[size_t(i)]->setReadOnly(true);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        imText1[size_t(i)]->installEventFilter(this);
    }
    // The four-wheel-steering box belongs to the side-slip axle frame; the screen does not show it.
    LvCheck1[1] = new QCheckBox(QStringLiteral("四輪操舵(4WS)車はチェックマークを付けて登録して下さい｡"));
    LvCheck1[1]->setVisible(false);
    codeRow_ = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        SSFrame1[size_t(i + 3)] = codeFrame(QString::fromUtf8(kCodeCaptions[i]), imText1[size_t(i)],
                                            i == soubi::FAxles ? LvCheck1[1] : nullptr);
        codeRow_->addWidget(SSFrame1[size_t(i + 3)]);
    }
    grid->addLayout(codeRow_, 1, 0, 1, 4);
    arrangeCodeRow();
    auto* exhaust = new QWidget;
    auto* el = new QHBoxLayout(exhaust);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(imText1[soubi::FExhaust]);
    el->addWidget(Label1[3] = new QLabel(QStringLiteral("保安基準")));
    SSFrame1[7] = frame(QStringLiteral("排気ガス規制"), exhaust);
    grid->addWidget(SSFrame1[7], 2, 0, 1, 2);
    auto* opts = new QWidget;
    auto* ol = new QHBoxLayout(opts);
    ol->addWidget(SSOption1[0] = new QRadioButton(QStringLiteral("黒煙")));
    ol->addWidget(SSOption1[1] = new QRadioButton(QStringLiteral("オパシメータ")));
    SSFrame1[15] = frame(QStringLiteral("排気ガス検査"), opts);
    grid->addWidget(SSFrame1[15], 2, 2);
    SSFrame1[8] = frame(QStringLiteral("分離ブレーキ有無"), imText1[soubi::FSeparate]);
    grid->addWidget(SSFrame1[8], 2, 3);
    const char* numCaptions[4] = {"右灯高さ", "左灯高さ", "ホイールベース", "点検時走行距離"};
    for (int i = 0; i < 8; ++i) {
        auto* n = ImNumber1[size_t(i)] =
            i == soubi::NRight || i == soubi::NLeft ? new LampHeightBox : new QDoubleSpinBox;
        // Each box takes what its item holds, none of them a sign (the side-slip direction is chosen beside
        // it): a minus is refused and said as any other key the box does not take. A lamp height goes to
        // the line as tenths in two bytes and the car-model master holds up to its marker for none (shown
        // empty); the wheelbase is kept in a 16-bit whole number; a side-slip centre or tolerance goes to
        // the line as tenths in two bytes, centre and tolerance together; the mileage takes the seven
        // digits the intake's box takes for the same value.
        const double most = i == soubi::NRight || i == soubi::NLeft ? kLampHeightUnknown
                            : i == soubi::NWheelbase                ? 32767.0
                            : i == soubi::NMileage                  ? 9999999.0
                                                                    : 999.9;
        n->setRange(0.0, most);
        n->setDecimals(i == soubi::NMileage || i == soubi::NWheelbase ? 0 : 1);
        // The value is taken when the entry is finished, not at each digit typed.
        n->setKeyboardTracking(false);
        connect(n, &QDoubleSpinBox::valueChanged, this, [this, i](double v) { numberChanged(i, v); });
        SpinEntry_SayRefusals(n);
        n->installEventFilter(this);
    }
    // Frame 11 is the set pattern's: the wheelbase and the mileage sit in frames 12 and 13.
    const int numFrames[4] = {9, 10, 12, 13};
    for (int i = 0; i < 4; ++i) {
        SSFrame1[size_t(numFrames[i])] = frame(QString::fromUtf8(numCaptions[i]), ImNumber1[size_t(i)]);
        grid->addWidget(SSFrame1[size_t(numFrames[i])], 3, i);
    }
    auto* speedo = new QWidget;
    auto* sl = new QHBoxLayout(speedo);
    sl->addWidget(CSComboBox1[1] = new QComboBox);
    CSComboBox1[1]->addItems(
        {QStringLiteral("平成18年12月31日以前の生産車"), QStringLiteral("平成19年01月01日以降の生産車")});
    // The production-date choice keeps its whole text; the standard's label takes what is left.
    CSComboBox1[1]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CSComboBox1[1]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sl->addWidget(Label1[0] = new QLabel);
    sl->setStretchFactor(Label1[0], 1);
    SSFrame1[14] = frame(QStringLiteral("速度計誤差判定"), speedo);
    grid->addWidget(SSFrame1[14], 4, 0, 1, 2);
    CSComboBox1[0] = new QComboBox;
    SSFrame1[11] = frame(QStringLiteral("セットパターン"), CSComboBox1[0]);
    grid->addWidget(SSFrame1[11], kPatternRow, 2, 1, 2);
    auto* sst = new QWidget;
    auto* xl = new QGridLayout(sst);
    xl->addWidget(SSOption1[2] = new QRadioButton(QStringLiteral("認められていない")), 0, 0);
    xl->addWidget(SSOption1[3] = new QRadioButton(QStringLiteral("認められている")), 1, 0);
    for (int r = 0; r < 2; ++r) {
        auto* c = CSComboBox1[size_t(2 + r)] = new QComboBox;
        c->addItems({QStringLiteral("-----"), QStringLiteral("イン"), QStringLiteral("アウト")});
        xl->addWidget(c, r, 1);
        xl->addWidget(ImNumber1[size_t(4 + 2 * r)], r, 2);
        xl->addWidget(Label1[size_t(1 + r)] = new QLabel(QStringLiteral("±")), r, 3);
        xl->addWidget(ImNumber1[size_t(5 + 2 * r)], r, 4);
        xl->addWidget(sstUnits_[size_t(r)] = new QLabel(QStringLiteral("mm/m")), r, 5);
        connect(c, &QComboBox::activated, this, [this, r](int pos) {
            s_.Confirmed[size_t(r == 0 ? 9 : 12)] = true;
            Soubi_SstDirection(s_, r, pos);
            showState();
        });
    }
    SSFrame1[16] = frame(QStringLiteral("サイドスリップ特例 (上：保安 / 下：社内)"), sst);
    grid->addWidget(SSFrame1[16], 5, 0, 1, 4);
    auto* checks = new QWidget;
    auto* cl = new QVBoxLayout(checks);
    cl->addWidget(LvCheck1[0] = new QCheckBox(QStringLiteral("走行テストなど")));
    SSFrame1[17] = frame(QStringLiteral("走行テストなど車検機を使わない検査項目"), checks);
    LvCheck1[2] = new QCheckBox(QStringLiteral("測定不可"));
    SSFrame1[18] = frame(QStringLiteral("ヘッドライトテスターにて測定不可"), LvCheck1[2]);
    // The two check items have long captions: they share a row of their own, the road-test item under
    // the set pattern, whose place it takes where there is no pattern to choose.
    grid->addWidget(SSFrame1[17], kRunTestRow, 2, 1, 2);
    grid->addWidget(SSFrame1[18], kRunTestRow, 0, 1, 2);
    auto* bar = new QHBoxLayout;
    const char* captions[4] = {" 登録", " 送信", " 中断", "ﾊﾟﾀｰﾝ"};
    const char* pictures[4] = {"登録.gif", "通信.gif", "中断.gif", "検索.gif"};
    for (int i : {3, 1, 0, 2}) {
        auto* b = SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]));
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setIcon(QIcon(QPixmap(Picture_Path(settings::paths().BmpDir, QString::fromUtf8(pictures[i])))));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        b->installEventFilter(this);
        bar->addWidget(b);
    }
    grid->addLayout(bar, 7, 0, 1, 4);

    for (int i = 0; i < 2; ++i)
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            if (filling_)
                return;
            s_.Confirmed[4] = true;
            Soubi_ExhaustOption(s_, i);
            showState();
        });
    for (int i = 2; i < 4; ++i)
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            if (filling_)
                return;
            s_.Confirmed[8] = true;
            Soubi_SstOption(s_, i == 3);
            showState();
        });
    connect(CSComboBox1[0], &QComboBox::activated, this, &SoubiForm::patternChosen);
    connect(CSComboBox1[1], &QComboBox::activated, this, &SoubiForm::speedoChosen);
    for (QComboBox* c : CSComboBox1)
        c->installEventFilter(this);
    for (QRadioButton* o : SSOption1)
        o->installEventFilter(this);
    connect(LvCheck1[0], &QCheckBox::toggled, this, [this](bool on) { s_.runTest = on; });
    connect(LvCheck1[2], &QCheckBox::toggled, this, [this](bool on) { s_.hUnmeasurable = on; });
}

void SoubiForm::patternChosen(int pos)
{
    s_.patternPos = pos;
    if (!Soubi_PatternChosen(s_))
        unloadForm();
    else
        showState();
}

void SoubiForm::speedoChosen(int pos)
{
    s_.Confirmed[7] = true;
    s_.speedoCode = pos;
    s_.speedoLine = Soubi_SpeedoLabel(s_);
    showState();
}

void SoubiForm::Form_Load()
{
    s_.set = soubi::SoubiSettings::current();
    s_.FormMode = int(open_.mode);
    s_.SbCarId = open_.vehicle.id;
    runState().WorkAbort = false;
    if (!Soubi_Open(s_)) {
        QTimer::singleShot(0, this, [this] { unloadForm(); });
        return;
    }
    const QString heightHint =
        s_.set.MountHeightDetect != 0
            ? QStringLiteral("検査ラインでの計測結果が自動的に反映されるので入力は不要です｡")
            : QStringLiteral("検査ラインで計測する場合は計測予約するまでに必ず入力して下さい｡");
    for (QWidget* w : std::initializer_list<QWidget*>{SSFrame1[9], SSFrame1[10], ImNumber1[soubi::NRight],
                                                      ImNumber1[soubi::NLeft]})
        w->setToolTip(heightHint);
    showState();
    const int h = s_.set.HhcType;
    if (s_.FormMode == 1) {
        const soubi::SendStartFinish start = SoubiFlow_SendStart(s_);
        if (start.outcome.closes()) {
            // Not while the screen is being activated: once its activation is over.
            QTimer::singleShot(0, this, [this, outcome = start.outcome] { applyOutcome(outcome); });
            return;
        }
        if (start.sends) {
            // The send starts by itself; when the screen is still open afterwards (the send failed),
            // it carries on as for entry.
            QTimer::singleShot(0, this, [this] {
                SSCommand1_Click(1);
                if (!closed_)
                    focusFirst();
            });
            return;
        }
    }
    (void)h;
    focusFirst();
}

void SoubiForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Centred across the main window, a quarter of the spare height down, once it has its size.
    QTimer::singleShot(0, this, [this] { placeInArea(4); });
}

void SoubiForm::focusFirst()
{
    if (soubi::hasBits(s_.index.進捗状況1, 0x2))
        SSCommand1[0]->setFocus();
    else
        imText1[size_t(s_.ShapeKind == 1 ? soubi::FParking : soubi::FLamps)]->setFocus();
}

void SoubiForm::reloadPatterns()
{
    if (closed_ || s_.set.HhcType == 0 || s_.set.HhcType == 5 || s_.set.HhcType == 6)
        return;
    // The set master may have added, renamed or removed patterns: the list is read again and keeps
    // its place where it can.
    const int pos = s_.patternPos;
    s_.patternCodes.clear();
    s_.patternPos = -1;
    if (!Soubi_LoadSetPatterns(s_, s_.kokyaku.目視パターン)) {
        unloadForm();
        return;
    }
    if (!s_.patternCodes.isEmpty()) {
        s_.patternPos = pos >= 0 && pos < s_.patternCodes.size() ? pos : int(s_.patternCodes.size()) - 1;
        if (!Soubi_PatternChosen(s_)) {
            unloadForm();
            return;
        }
    }
    showState();
}

void SoubiForm::Form_Unload(int& cancel)
{
    (void)cancel;
}

void SoubiForm::unloadForm()
{
    // A close of the program's (a failed read, a command that finished) drops nothing the clerk is to be
    // asked about.
    entriesSaved();
    closeWindow();
}

bool SoubiForm::closeWindow()
{
    closed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool gone = sub ? sub->close() : close();
    // Kept open by the clerk's answer: the screen works on.
    if (!gone)
        closed_ = false;
    return gone;
}

void SoubiForm::showState()
{
    filling_ = true;
    const soubi::SoubiState& s = s_;
    SSPanel1[0]->setText(s.SbCarId);
    SSPanel1[1]->setText(s.index.受注番号);
    SSFrame1[1]->setTitle(QStringLiteral("【 ") + s.set.OrderNoTitleLong + QStringLiteral(" 】"));
    SSFrame1[1]->setVisible(s.set.OrderNoDigits != 0);
    for (int i = 0; i < 6; ++i) {
        imText1[size_t(i)]->setText(s.code[size_t(i)].text);
        imText1[size_t(i)]->setProperty("codeText", s.code[size_t(i)].tag);
        imText1[size_t(i)]->setEnabled(s.code[size_t(i)].enabled);
        imText1[size_t(i)]->setToolTip(s.code[size_t(i)].hint);
        SSFrame1[size_t(i + 3)]->setToolTip(s.code[size_t(i)].hint);
        SSFrame1[size_t(i + 3)]->setEnabled(s.code[size_t(i)].frameEnabled);
    }
    Label1[3]->setText(s.exhaustLabel);
    Label1[3]->setEnabled(s.exhaustLabelEnabled);
    SSFrame1[15]->setEnabled(s.exhaustFrameEnabled);
    for (int i = 0; i < 2; ++i) {
        SSOption1[size_t(i)]->setEnabled(s.exhaustOptEnabled[size_t(i)]);
        SSOption1[size_t(i)]->setAutoExclusive(false);
        SSOption1[size_t(i)]->setChecked(s.exhaustOpt[size_t(i)]);
        SSOption1[size_t(i)]->setAutoExclusive(true);
    }
    for (int i = 0; i < 8; ++i) {
        ImNumber1[size_t(i)]->setValue(s.num[size_t(i)]);
        ImNumber1[size_t(i)]->setEnabled(s.numEnabled[size_t(i)]);
    }
    SSFrame1[9]->setEnabled(s.numEnabled[soubi::NRight]);
    SSFrame1[10]->setEnabled(s.numEnabled[soubi::NLeft]);
    SSFrame1[12]->setVisible(s.wheelbaseVisible);
    SSFrame1[13]->setEnabled(s.numEnabled[soubi::NMileage]);
    CSComboBox1[1]->setCurrentIndex(s.speedoCode);
    CSComboBox1[1]->setEnabled(s.speedoEnabled && s.set.SpeedoNew == 1);
    SSFrame1[14]->setTitle(s.speedoCaption);
    Label1[0]->setText(s.speedoLine);
    Label1[0]->setEnabled(s.speedoEnabled);
    SSFrame1[14]->setEnabled(s.speedoEnabled);
    CSComboBox1[0]->clear();
    for (const QString& c : s.patternCodes)
        CSComboBox1[0]->addItem(soubi::Soubi_PatternShown(c), c);
    CSComboBox1[0]->setCurrentIndex(s.patternPos);
    SSFrame1[11]->setVisible(s.patternItemVisible);
    SSFrame1[16]->setEnabled(s.sstFrameEnabled);
    SSOption1[2]->setChecked(!s.sstAllowed);
    SSOption1[3]->setChecked(s.sstAllowed);
    for (int r = 0; r < 2; ++r) {
        CSComboBox1[size_t(2 + r)]->setCurrentIndex(s.sstDir[size_t(r)]);
        CSComboBox1[size_t(2 + r)]->setEnabled(s.sstRowsEnabled);
        Label1[size_t(1 + r)]->setEnabled(s.sstRowsEnabled);
        sstUnits_[size_t(r)]->setEnabled(s.sstRowsEnabled);
    }
    LvCheck1[0]->setChecked(s.runTest);
    LvCheck1[0]->setEnabled(s.runTestEnabled);
    LvCheck1[2]->setChecked(s.hUnmeasurable);
    LvCheck1[2]->setEnabled(s.hUnmeasurableEnabled);
    SSFrame1[18]->setEnabled(s.hUnmeasurableEnabled);
    const int h = s.set.HhcType;
    const bool section = !s.KindName.isEmpty();
    SSCommand1[1]->setVisible(h == 5 || ((h == 1 || h == 3 || h == 4) && section));
    SSCommand1[3]->setVisible((h == 2 || h == 1 || h == 3 || h == 4) && section);
    // A vehicle already sent is sent again only on purpose: 再送信 is left out of the Tab order.
    const bool sent = soubi::hasBits(s.index.進捗状況1, 0x4);
    SSCommand1[1]->setText(sent ? QStringLiteral("再送信") : QStringLiteral(" 送信"));
    SSCommand1[1]->setFocusPolicy(sent ? Qt::ClickFocus : Qt::StrongFocus);
    // The set master reads the record-book kind of the vehicle from the pattern list.
    CSComboBox1[0]->setProperty("tag", QString::number(s.sharyo.記録簿));
    placeRunTestFrame();
    arrangeCodeRow();
    filling_ = false;
}

void SoubiForm::arrangeCodeRow()
{
    // Without the four-wheel-steering box the four code items share their row evenly: each is as wide
    // as the widest needs and takes an equal part of the room. A shown box gets the side-slip axle frame
    // the room of one more item.
    const bool box = !LvCheck1[1]->isHidden();
    int least = 0;
    for (int i = 0; i < 4; ++i)
        if (!(box && i == soubi::FAxles))
            least = std::max(least, SSFrame1[size_t(i + 3)]->minimumSizeHint().width());
    for (int i = 0; i < 4; ++i) {
        QGroupBox* f = SSFrame1[size_t(i + 3)];
        const bool wide = box && i == soubi::FAxles;
        codeRow_->setStretchFactor(f, wide ? 2 : 1);
        f->setMinimumWidth(wide ? std::max(2 * least, f->minimumSizeHint().width()) : least);
    }
}

void SoubiForm::placeRunTestFrame()
{
    const bool up = s_.runTestInPatternPlace;
    const int row = up ? kPatternRow : kRunTestRow;
    int at = grid_->indexOf(SSFrame1[17]), r = 0, c = 0, rs = 0, cs = 0;
    grid_->getItemPosition(at, &r, &c, &rs, &cs);
    if (r == row)
        return;
    grid_->removeWidget(SSFrame1[17]);
    grid_->addWidget(SSFrame1[17], row, 2, 1, 2);
}

bool SoubiForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves on from the code and number boxes as Tab does, as it does from the combos and options
    // (a number box takes what was typed as it is left).
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool box = std::find(imText1.begin(), imText1.end(), watched) != imText1.end() ||
                         std::find(ImNumber1.begin(), ImNumber1.end(), watched) != ImNumber1.end();
        if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
    }
    for (int i = 0; i < 6; ++i)
        if (watched == imText1[size_t(i)])
            return codeFieldEvent(i, event) || Screen::eventFilter(watched, event);
    if (comboOrOptionEvent(watched, event))
        return true;
    if (watched == ImNumber1[soubi::NLeft] && event->type() == QEvent::FocusOut && !closed_) {
        // The box takes what was typed before the leave rule and the redraw read its value.
        ImNumber1[soubi::NLeft]->interpretText();
        Soubi_LeftHeightLeft(s_);
        showState();
    }
    for (int i = 0; i < 8; ++i)
        if (watched == ImNumber1[size_t(i)] && event->type() == QEvent::FocusIn) {
            highlight(ImNumber1[size_t(i)]);
            static const int flags[4] = {10, 11, 13, 14};
            if (i >= 4)
                s_.Confirmed[size_t(flags[i - 4])] = true;
        }
    for (QPushButton* b : SSCommand1)
        if (watched == b && event->type() == QEvent::FocusIn)
            highlight(b);
    return Screen::eventFilter(watched, event);
}

bool SoubiForm::codeFieldEvent(int i, QEvent* event)
{
    QLineEdit* f = imText1[size_t(i)];
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A field reached by the mouse is handled by the press, which opens its list once; the focus a
        // list or a message gives back enters nothing (a list closed with nothing chosen would open again).
        if (Focus_Passes(f, event) || static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            return false;
        highlight(f);
        const QString t = f->text();
        if (t.isEmpty() || t == QStringLiteral("該当なし"))
            codeSelectLater(i);
        s_.Confirmed[size_t(kCodeConfirm[i])] = true;
        return false;
    }
    case QEvent::MouseButtonPress:
        f->setFocus(Qt::MouseFocusReason);
        highlight(f);
        codeSelectLater(i);
        s_.Confirmed[size_t(kCodeConfirm[i])] = true;
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
            return false;
        codeSelect(i);
        return true;
    case QEvent::FocusOut:
        // A list or a message in front, or a click beside the fields, leaves the field as it is.
        if (Focus_Passes(f, event))
            return false;
        // The headlamp, wheel, axle and exhaust fields clear their own colour on leaving.
        if (i == soubi::FLamps || i == soubi::FSpeed || i == soubi::FAxles || i == soubi::FExhaust)
            paint(f, s_.ShapeKind == 1 ? palette().color(QPalette::Button) : kPlainColour);
        return false;
    default:
        return false;
    }
}

bool SoubiForm::comboOrOptionEvent(QObject* watched, QEvent* event)
{
    const auto combo = std::find(CSComboBox1.begin(), CSComboBox1.end(), watched);
    const auto option = std::find(SSOption1.begin(), SSOption1.end(), watched);
    if (combo == CSComboBox1.end() && option == SSOption1.end())
        return false;
    if (event->type() == QEvent::KeyPress) {
        // Enter moves on as Tab does.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        focusNextChild();
        return true;
    }
    if (event->type() != QEvent::FocusIn || closed_)
        return false;
    if (option != SSOption1.end()) {
        s_.Confirmed[option - SSOption1.begin() < 2 ? 4 : 8] = true;
        return false;
    }
    const int index = int(combo - CSComboBox1.begin());
    QComboBox* c = *combo;
    highlight(c);
    if (index == 2 || index == 3) {
        s_.Confirmed[index == 2 ? 9 : 12] = true;
        return false;
    }
    if (index == 1)
        s_.Confirmed[7] = true;
    // An empty combo takes its first entry when it is reached: the screen's own choice, no entry of the
    // clerk's (the rule runs without the list's activation).
    if (c->currentText().isEmpty() && c->count() > 0) {
        c->setCurrentIndex(0);
        if (index == 0)
            patternChosen(0);
        else
            speedoChosen(0);
    }
    return false;
}

void SoubiForm::paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
}

void SoubiForm::highlight(QWidget* focused)
{
    // Every enabled field, combo and button back to its plain colour, then the focused one painted.
    for (QPushButton* b : SSCommand1)
        if (b->isEnabled())
            b->setPalette(QPalette());
    for (QComboBox* c : CSComboBox1)
        if (c->isEnabled())
            paint(c, kPlainColour);
    for (QDoubleSpinBox* n : ImNumber1)
        if (n->isEnabled())
            paint(n, kPlainColour);
    for (int i = 0; i < 5; ++i)
        if (imText1[size_t(i)]->isEnabled())
            paint(imText1[size_t(i)], kPlainColour);
    // A control the focus has already left (handed on as it was entered) stays plain.
    if (focused->hasFocus())
        paint(focused, kFocusColour);
}

void SoubiForm::codeSelectLater(int index)
{
    if (selectPending_)
        return;
    selectPending_ = true;
    QTimer::singleShot(0, this, [this, index] {
        selectPending_ = false;
        codeSelect(index);
    });
}

void SoubiForm::codeSelect(int index)
{
    const QString kind = Soubi_CodeListKind(s_, index);
    if (kind.isEmpty() || closed_ || !imText1[size_t(index)]->isEnabled())
        return;
    // The list opens just below the item's frame, a little in from its left edge.
    QGroupBox* box = SSFrame1[size_t(index + 3)];
    const QPoint at = box->mapToGlobal(QPoint(0, box->height()));
    if (CodeField_Select(host().codeLists, at.x() * kSoubiTwips + 300, at.y() * kSoubiTwips,
                         Soubi_CodeListCaption(s_, index), kind, s_.code[size_t(index)].code(),
                         imText1[size_t(index)], Soubi_CodeListFilters(s_)))
        codeChosen(index);
}

void SoubiForm::codeChosen(int index)
{
    soubi::CodeField& c = s_.code[size_t(index)];
    c.tag = imText1[size_t(index)]->property("codeText").toString();
    c.text = imText1[size_t(index)]->text();
    if (index == soubi::FExhaust)
        Soubi_ExhaustChanged(s_);
    else if (index == soubi::FLamps)
        Soubi_LampCountChanged(s_);
    showState();
}

void SoubiForm::numberChanged(int index, double value)
{
    if (filling_)
        return;
    if (index >= soubi::NSstCentre) {
        Soubi_SstNumber(s_, index, value);
        showState();
        return;
    }
    s_.num[size_t(index)] = std::abs(value);
    if (index == soubi::NMileage && !s_.Loading)
        s_.MileageEntered = value > 0;
}

void SoubiForm::focusTarget(int focus)
{
    if (focus >= 0 && focus < 6)
        imText1[size_t(focus)]->setFocus();
    else if (focus == 104)
        SSOption1[s_.exhaustOpt[0] ? 0 : 1]->setFocus();
    else if (focus == 107)
        CSComboBox1[1]->setFocus();
    else if (focus == 108)
        SSOption1[s_.sstAllowed ? 3 : 2]->setFocus();
    else if (focus == 109 || focus == 112)
        CSComboBox1[focus == 109 ? 2 : 3]->setFocus();
    else if (focus >= 110 && focus <= 114)
        ImNumber1[size_t(focus == 110 ? 4 : focus == 111 ? 5 : focus - 107)]->setFocus();
    else if (focus == 200)
        SSCommand1[0]->setFocus();
    else if (focus == 201)
        SSCommand1[1]->setFocus();
}

void SoubiForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    if (index == 2) {
        closeWindow();
        return;
    }
    if (index == 3) {
        // The set master works for this vehicle's record-book kind and starts on its pattern.
        const SetPatternHandOver handOver{int(s_.sharyo.記録簿), CSComboBox1[0]->currentText(),
                                          s_.patternPos};
        Screen* set = Screen_OpenBeside<ScreenId::SetMstForm>(this, handOver);
        if (set)
            connect(set, &QObject::destroyed, this, [this] { reloadPatterns(); });
        return;
    }
    if (index != 0 && index != 1)
        return;
    const bool resend = SSCommand1[1]->text() == QStringLiteral("再送信");
    const soubi::PressOutcome o = Soubi_Press(s_, index, resend, ports_);
    if (applyOutcome(o.outcome))
        return;
    showState();
    focusTarget(o.focus);
}

} // namespace lm::jobs
