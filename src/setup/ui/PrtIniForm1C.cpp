/*
 * Builds a settings screen of three tabs, for the weight tax form, the compulsory insurance
 * application, and the car diagnosis sheet with its direct mail, and keeps their controls in step
 * with one snapshot, snap_. The builders make the controls first, then each control is tied to its
 * snapshot field, and last the rules are connected. A change goes into snap_ first, then through
 * onChange() to a rule that may alter other fields, and apply() shows the outcome on the controls.
 * fill() loads the snapshot through the same apply(), and registerAll() saves from the snapshot
 * without reading the controls.
 */
#include "setup/ui/PrtIniForm1C.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "settings/os_check.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/setup_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace lm::setup
{

namespace
{

// An element of a control array, named "<array>_<index>" as the form names it.
LvChoice* choice(QWidget* parent, const QString& array, int index, const QString& items,
                 bool tickList = false, bool down = false)
{
    return choiceOf(parent, array + QStringLiteral("_%1").arg(index), items, tickList, down);
}

// A titled box that carries the form's name for it as its object name. It has no layout yet, so
// the caller gives it one; the parent owns it.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// An offset pair: the even box vertical (上下), the odd one horizontal (左右), in a frame of its own.
QGroupBox* offsetPair(QWidget* parent, const QString& array, int first, const QString& caption,
                      std::span<OffsetAdjuster*> boxes)
{
    auto* g = new QGroupBox(caption, parent);
    auto* v = new QVBoxLayout(g);
    for (int d = 0; d < 2; ++d) {
        // With first = 2 and array "7" the loop makes ImNumber7_2 (vertical) and ImNumber7_3
        // (horizontal) and stores them at boxes[2] and boxes[3]. The span must reach first + 1, as
        // nothing checks it here.
        auto* a = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, g);
        a->setObjectName(QStringLiteral("ImNumber%1_%2").arg(array).arg(first + d));
        boxes[size_t(first + d)] = a;
        v->addWidget(new QLabel(d == 0 ? QStringLiteral("上下") : QStringLiteral("左右"), g));
        v->addWidget(a);
    }
    return g;
}

// The loop runs over the boxes, so there must be at least as many values; box i shows values[i].
void showOffsets(std::span<OffsetAdjuster* const> boxes, std::span<const double> values)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setValue(values[i]);
}

// Ties box i to the element values[i] itself, so the storage behind the span has to live as long
// as the connection. The callers pass arrays inside snap_. Every box must already exist.
void followOffsets(QObject* context, std::span<OffsetAdjuster* const> boxes, std::span<double> values)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        Value_Follow(context, boxes[i], values[i]);
}

// The number field within the adjuster is greyed separately, so both calls are needed to keep its
// look and its state together.
void enableOffset(OffsetAdjuster* a, bool on)
{
    a->setEnabled(on);
    setGreyed(a->number(), !on);
}

// Takes a plain QWidget because it serves text boxes, the region list and the layout panel alike.
void enableText(QWidget* t, bool on)
{
    t->setEnabled(on);
    setGreyed(t, !on);
}

} // namespace

// The order here matters: the builders fill the control arrays and addPicker() supplies the
// picker, and both followValues() and connectRules() use those pointers without a null check.
PrtIniForm1C::PrtIniForm1C() : PrtIniFrame(ScreenId::PrtIniForm1C, kPrtTaxTitle)
{
    for (const char16_t* t : {u"重量税", u"自賠責保険", u"サクレム"})
        addTab(QString::fromUtf16(t));
    // The pages stand in the same order as the tab titles above; move a title and its page
    // together.
    addPages({buildTax(), buildInsurance(), buildSindan()});
    picker = addPicker();
    SSTab1->setMinimumSize(900, 520);
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    connectRules();
}

// Each handler wraps its rule in onChange(), so the rules work on snap_ and never touch a control.
// Controls without a rule, such as LvChoice12 5 and 6, are followed only.
void PrtIniForm1C::connectRules()
{
    // A layout panel hands the layout the picker chose for it to the rule.
    connect(picker, &LayoutPicker::chosen, this, [this](QPushButton* panel) {
        // The panel's place in SSPanel12 tells the rule which layout changed: the second panel
        // gives 1. Only panels of this array are passed to the picker, so the search finds its
        // panel.
        const int index = int(std::find(SSPanel12.begin(), SSPanel12.end(), panel) - SSPanel12.begin());
        // The layout's name is read from the panel's caption, so the caption has to hold the new
        // choice by the time chosen is emitted.
        const QString name = panel->text();
        onChange([this, index, name](PrtTaxSnapshot& s) { PrtTax_LayoutChosen(s, ctx_, index, name); });
    });
    connect(CSComboBox7, &CSComboBox::Change, this,
            [this] { onChange([this](PrtTaxSnapshot& s) { PrtTax_RegionRule(s, ctx_); }); });
    connect(LvChoice7[0], &LvChoice::Change, this,
            [this] { onChange([this](PrtTaxSnapshot& s) { PrtTax_BureauRule(s, ctx_); }); });
    // These three choices share one rule, which gets the index so that it knows which of them was
    // changed.
    for (int i : {0, 1, 6})
        connect(LvChoice11[size_t(i)], &LvChoice::Change, this,
                [this, i] { onChange([this, i](PrtTaxSnapshot& s) { PrtTax_JaRule(s, ctx_, i); }); });
    connect(LvChoice11[5], &LvChoice::Change, this, [this] { onChange(PrtTax_LinkRule); });
    // Only the first five choices of LvChoice12 have a rule. Extending the loop would send the
    // rule indexes it is not given today.
    for (int i = 0; i < 5; ++i)
        connect(LvChoice12[size_t(i)], &LvChoice::Change, this,
                [this, i] { onChange([i](PrtTaxSnapshot& s) { PrtTax_SindanRule(s, i); }); });
}

// Lays out the weight tax page and fills ImText7_0, ImText7_1, CSComboBox7, LvChoice7 and
// ImNumber7, all of which followValues() and apply() rely on.
QWidget* PrtIniForm1C::buildTax()
{
    auto* top = frame(this, QStringLiteral("SSFrame7_0"), QStringLiteral("【 重量税納付書 】"));
    auto* g = new QGridLayout(top);
    ImText7_0 = multiLineBox(top, QStringLiteral("ImText7_0"), 90);
    BoxEntry_TakeLines(ImText7_0, print::Box::WeightTaxAgent);
    g->addWidget(groupOf(top, QStringLiteral("備考欄または代理人名称"),
                         {ImText7_0, new QLabel(QStringLiteral("※４行まで有効"), top)}),
                 0, 0);
    // The index follows the control's name, not its place on the page. This builder sets 1, 0, 3
    // and 4 and leaves 2 alone, so address the elements singly instead of looping over the array.
    LvChoice7[1] = choice(top, QStringLiteral("LvChoice7"), 1,
                          QStringLiteral("0;自家用/事業用は別々\r\n1;自家用/事業用は兼用"));
    CSComboBox7 = codeCombo(top, QStringLiteral("CSComboBox7"), 0);
    // Each entry is a code, a semicolon and a caption. The snapshot holds the region by its code,
    // so captions may be reworded but a changed code would alter what stored settings mean.
    for (const char16_t* r : {u"0;北海道", u"1;東北", u"2;新潟", u"3;関東", u"4;中部", u"5;近畿", u"6;中国",
                              u"7;四国", u"8;九州", u"9;沖縄"})
        CSComboBox7->addEntry(QString::fromUtf16(r));
    LvChoice7[0] = choice(top, QStringLiteral("LvChoice7"), 0, QStringLiteral("1;管轄陸運局"));
    auto* style =
        groupOf(top, QStringLiteral("使用する様式"),
                {groupOf(top, QStringLiteral("大型･普通･小型"), {LvChoice7[1], CSComboBox7, LvChoice7[0]})});
    g->addWidget(style, 0, 1);
    // The two options run in opposite senses: 1 here suppresses the trailer's tax amount, while 1
    // in the next choice prints an amount of zero yen.
    LvChoice7[3] = choice(top, QStringLiteral("LvChoice7"), 3, QStringLiteral("1;印字しない"));
    LvChoice7[4] = choice(top, QStringLiteral("LvChoice7"), 4, QStringLiteral("1;印字する"));
    g->addWidget(groupOf(top, QStringLiteral("トレーラー税額"), {LvChoice7[3]}), 1, 0);
    g->addWidget(groupOf(top, QStringLiteral("税額０円"), {LvChoice7[4]}), 1, 1);
    ImText7_1 = textBox(top, QStringLiteral("ImText7_1"), kSettingAddressChars);
    g->addWidget(groupOf(top, QStringLiteral("重量税計算ツールURL"), {ImText7_1}), 2, 0, 1, 2);
    auto* pos = new QGroupBox(QStringLiteral("印字位置微調整"), top);
    auto* ph = new QHBoxLayout(pos);
    // The second number is the first index of the pair: 0 fills ImNumber7[0] and [1], and 2 below
    // fills [2] and [3]. Together they must cover the array, because showOffsets() and
    // followOffsets() visit each element.
    ph->addWidget(offsetPair(pos, QStringLiteral("7"), 0, QStringLiteral("大型･普通･小型"), ImNumber7));
    ph->addWidget(offsetPair(pos, QStringLiteral("7"), 2, QStringLiteral("軽自動車"), ImNumber7));
    g->addWidget(pos, 3, 0, 1, 2);
    return top;
}

// Lays out the insurance page. Choices are created in the order they appear on the page, while
// their indexes stay those of the control names.
QWidget* PrtIniForm1C::buildInsurance()
{
    auto* top = frame(this, QStringLiteral("SSFrame11_0"), QStringLiteral("【 自賠責保険申込書 】"));
    auto* g = new QGridLayout(top);
    const auto lv = [&](int i, const QString& items) {
        // Stores the choice before returning it, so one call can both fill the array and place the
        // control in a group. Only index 5, the e-JiBAi link, is made as a tick list.
        LvChoice11[size_t(i)] = choice(top, QStringLiteral("LvChoice11"), i, items, i == 5);
        return LvChoice11[size_t(i)];
    };
    g->addWidget(groupOf(top, QStringLiteral("車両登録番号"), {lv(2, QStringLiteral("1;印字する(欄内)"))}), 0,
                 0);
    // The JA union's number and name print on the JA form; the third is the e-JIBAI return folder.
    ImText11[0] = textBox(top, QStringLiteral("ImText11_0"), print::Box::JaBranchNo);
    ImText11[1] = textBox(top, QStringLiteral("ImText11_1"), print::Box::JaCoopName);
    ImText11[2] = textBox(top, QStringLiteral("ImText11_2"), kSettingPathChars);
    // These two groups are kept as members because apply() enables them together with the text
    // boxes inside, from jaTextEnabled.
    SSFrame11[2] = groupOf(top, QStringLiteral("JA共済組合番号"), {ImText11[0]});
    SSFrame11[3] = groupOf(top, QStringLiteral("JA共済組合名称"), {ImText11[1]});
    g->addWidget(groupOf(top, QStringLiteral("使用する様式"),
                         {lv(0, QStringLiteral("1;JA限定")), lv(1, QStringLiteral("1;JA併用")),
                          lv(6, QStringLiteral("1;JA優先")), SSFrame11[2], SSFrame11[3]}),
                 0, 1, 3, 1);
    for (int i = 0; i < 2; ++i)
        CSComboBox11[size_t(i)] = codeCombo(top, QStringLiteral("CSComboBox11"), i);
    CSComboBox11[0]->addEntries({QStringLiteral("0;依頼者"), QStringLiteral("1;使用者")});
    CSComboBox11[1]->addEntries({QStringLiteral("0;本土"), QStringLiteral("1;離島"),
                                 QStringLiteral("2;沖縄本島"), QStringLiteral("3;沖縄離島")});
    g->addWidget(groupOf(top, QStringLiteral("契約者の初期値"), {CSComboBox11[0]}), 1, 0);
    g->addWidget(groupOf(top, QStringLiteral("受注番号"), {lv(3, QStringLiteral("1;印字する(欄外)"))}), 2, 0);
    g->addWidget(groupOf(top, QStringLiteral("集計表"), {lv(4, QStringLiteral("1;印字した申込書に限定"))}), 3,
                 0);
    g->addWidget(groupOf(top, QStringLiteral("適用料金の初期値"), {CSComboBox11[1]}), 3, 1);
    SSCommand2 = commandButton(top, QStringLiteral("SSCommand2"), 0, QStringLiteral("戻し先"));
    const QString tip = QStringLiteral("適合証へ反映させるe-JiBAi戻しデータの場所");
    ImText11[2]->setToolTip(tip);
    SSCommand2->setToolTip(tip);
    // The path box and its button share one row widget so that they enter the group as a single
    // item, beneath the link choice.
    auto* dirRow = new QWidget(top);
    auto* dh = new QHBoxLayout(dirRow);
    dh->setContentsMargins(0, 0, 0, 0);
    dh->addWidget(ImText11[2]);
    dh->addWidget(SSCommand2);
    // Kept in the array because apply() enables the whole frame and sets its tool tip, apart from
    // the state of the controls in it.
    SSFrame11[12] =
        groupOf(top, QStringLiteral("e-JiBAi 連携"), {lv(5, QStringLiteral("1;このPC\r\n2;他のPC")), dirRow});
    SSFrame11[12]->setObjectName(QStringLiteral("SSFrame11_12"));
    g->addWidget(SSFrame11[12], 4, 0, 1, 2);
    auto* pos = new QGroupBox(QStringLiteral("【 印字位置微調整 】 "), top);
    auto* ph = new QHBoxLayout(pos);
    ph->addWidget(offsetPair(pos, QStringLiteral("11"), 0, QStringLiteral("申込書"), ImNumber11));
    ph->addWidget(offsetPair(pos, QStringLiteral("11"), 2, QStringLiteral("集計表"), ImNumber11));
    g->addWidget(pos, 5, 0, 1, 2);
    // The chosen folder goes into the path box, from where the box's follower carries it to
    // returnDir; no rule runs for it.
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        Folder_BrowseInto(ImText11[2], QStringLiteral("e-JiBAiからのデータ戻し先フォルダーを指定して下さい｡"),
                          this);
    });
    return top;
}

// Lays out the diagnosis page and then appends the direct mail part. The two share SSPanel12,
// LvChoice12 and ImNumber12, so those arrays are complete only after buildDm() has returned.
QWidget* PrtIniForm1C::buildSindan()
{
    auto* page = new QWidget(this);
    auto* pv = new QVBoxLayout(page);
    SSFrame12[0] =
        frame(page, QStringLiteral("SSFrame12_0"), QStringLiteral("【 診断書/整備スケジュール 】"));
    auto* g = new QGridLayout(SSFrame12[0]);
    // The format and usage options read down the page: their captions are long.
    const auto lv = [this](QWidget* parent, int i, const QString& items) {
        // Indexes 0 and 1 are the ones laid out downwards; the others keep the default direction.
        LvChoice12[size_t(i)] = choice(parent, QStringLiteral("LvChoice12"), i, items, false, i < 2);
        return LvChoice12[size_t(i)];
    };
    QWidget* f0 = SSFrame12[0];
    g->addWidget(
        groupOf(f0, QStringLiteral("活用スタイル"),
                {lv(f0, 0, QString()),
                 lv(f0, 1,
                    QStringLiteral("0;診断書と整備スケジュールの印字\r\n1;整備スケジュールの管理と印字\r\n"
                                   "2;整備スケジュールの管理に限定")),
                 lv(f0, 2, QStringLiteral("1;サクレム車検に限定する"))}),
        0, 0, 2, 1);
    SSPanel12[0] = layoutPanel(f0, QStringLiteral("SSPanel12_0"), QStringLiteral("愛車診断"));
    SSFrame12[2] =
        groupOf(f0, QStringLiteral("使用する様式"), {lv(f0, 3, QStringLiteral("1;標準様式")), SSPanel12[0]});
    g->addWidget(SSFrame12[2], 0, 1);
    // Holds the diagnosis pair and the schedule pair, each in a frame of its own, so that apply()
    // can switch them separately.
    SSFrame12[3] = new QGroupBox(QStringLiteral("【 印字位置微調整 】 "), f0);
    auto* ph = new QHBoxLayout(SSFrame12[3]);
    SSFrame12[4] =
        offsetPair(SSFrame12[3], QStringLiteral("12"), 0, QStringLiteral("愛車診断書"), ImNumber12);
    SSFrame12[5] =
        offsetPair(SSFrame12[3], QStringLiteral("12"), 2, QStringLiteral("整備スケジュール"), ImNumber12);
    ph->addWidget(SSFrame12[4]);
    ph->addWidget(SSFrame12[5]);
    g->addWidget(SSFrame12[3], 1, 1);
    pv->addWidget(SSFrame12[0]);
    pv->addWidget(buildDm(page));
    return page;
}

// Must run after SSPanel12[0] exists, since the loop at the end connects all three panels,
// including the one buildSindan() makes.
QWidget* PrtIniForm1C::buildDm(QWidget* parent)
{
    SSFrame12[6] = frame(parent, QStringLiteral("SSFrame12_6"), QStringLiteral("【 ダイレクトメール 】"));
    QWidget* f6 = SSFrame12[6];
    auto* g = new QGridLayout(f6);
    SSPanel12[1] = layoutPanel(f6, QStringLiteral("SSPanel12_1"), QStringLiteral("DM表"));
    SSPanel12[2] = layoutPanel(f6, QStringLiteral("SSPanel12_2"), QStringLiteral("DM裏"));
    LvChoice12[4] = choice(f6, QStringLiteral("LvChoice12"), 4, QStringLiteral("1;宛名末尾に敬称を付加"));
    // The honorific prints after the addressee's name on the postcard's and the label's name lines.
    imText12_0 = textBox(f6, QStringLiteral("imText12_0"), print::Box::DmHonorific);
    LvChoice12[5] = choice(f6, QStringLiteral("LvChoice12"), 5, QStringLiteral("0;1列\r\n1;2列\r\n2;3列"));
    auto* panels = new QWidget(f6);
    auto* pg = new QGridLayout(panels);
    pg->addWidget(new QLabel(QStringLiteral("表面"), panels), 0, 0);
    pg->addWidget(SSPanel12[1], 0, 1);
    pg->addWidget(new QLabel(QStringLiteral("裏面"), panels), 1, 0);
    pg->addWidget(SSPanel12[2], 1, 1);
    g->addWidget(groupOf(f6, QStringLiteral("印字設定"), {panels, LvChoice12[4], imText12_0, LvChoice12[5]}),
                 0, 0);
    imText12_1 = multiLineBox(f6, QStringLiteral("imText12_1"), 90);
    LvChoice12[6] = choice(f6, QStringLiteral("LvChoice12"), 6, QStringLiteral("1;愛車診断書へも印字"));
    g->addWidget(groupOf(f6, QStringLiteral("事業者の名称、事業場の所在地"),
                         {imText12_1, new QLabel(QStringLiteral("※4行目まで有効"), f6), LvChoice12[6]}),
                 0, 1);
    auto* pos = new QGroupBox(QStringLiteral("【 印字位置微調整 】 "), f6);
    auto* ph = new QHBoxLayout(pos);
    // Continues the numbering of ImNumber12 where buildSindan() stopped: that one fills 0 to 3,
    // and these three pairs fill 4 to 9.
    ph->addWidget(offsetPair(pos, QStringLiteral("12"), 4, QStringLiteral("葉書(表面)"), ImNumber12));
    ph->addWidget(offsetPair(pos, QStringLiteral("12"), 6, QStringLiteral("葉書(裏面)"), ImNumber12));
    ph->addWidget(offsetPair(pos, QStringLiteral("12"), 8, QStringLiteral("タックシール"), ImNumber12));
    g->addWidget(pos, 1, 0, 1, 2);
    for (int i = 0; i < 3; ++i)
        connect(SSPanel12[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel12_Click(i); });
    return f6;
}

// Expects an index from 0 to 2, and the kinds stand in panel order. The choice does not come back
// from this call but through the picker's chosen signal, handled in connectRules().
void PrtIniForm1C::SSPanel12_Click(int index)
{
    const char16_t* kinds[3] = {u"整備スケジュール", u"葉書表面", u"葉書裏面"};
    picker->open(SSPanel12[size_t(index)], QString::fromUtf16(kinds[index]));
}

void PrtIniForm1C::fill()
{
    // The context comes first because the fill needs it, and it is kept in ctx_ so that later
    // rules judge by the same one the screen was filled with.
    ctx_ = PrtTaxContext::current();
    snap_ = PrtTax_Fill(ctx_);
    apply();
}

// Runs a rule on the snapshot and shows the result. The follower has already stored the new value:
// ticking JA限定 first sets jaOnly, then PrtTax_JaRule gets index 0, and apply() shows whatever else
// the rule changed.
void PrtIniForm1C::onChange(const std::function<void(PrtTaxSnapshot&)>& rule)
{
    // Setting controls in apply() can emit the same Change signals; without this guard a rule
    // would run on a half-shown snapshot and call apply() again from within itself. Changes during
    // the first activation are kept from the rules too.
    if (applying_ || firstActivation())
        return;
    rule(snap_);
    apply();
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again. The layout panels' captions reach it
// through the rule of the picker's choice.
void PrtIniForm1C::followValues()
{
    // The followers are tied to the fields of snap_ itself. fill() and the rules therefore change
    // this object in place, and it must remain the same object for the life of the screen.
    PrtTaxSnapshot& s = snap_;
    Value_Follow(this, ImText7_0, s.juryoLines);
    Value_Follow(this, LvChoice7[1], s.keiPaper);
    Value_Follow(this, CSComboBox7, s.region, Value_Code);
    Value_Follow(this, LvChoice7[0], s.bureau);
    Value_Follow(this, LvChoice7[3], s.trailerTax);
    Value_Follow(this, LvChoice7[4], s.zeroTax);
    Value_Follow(this, ImText7_1, s.toolUrl);
    followOffsets(this, ImNumber7, s.pos7);
    Value_Follow(this, LvChoice11[2], s.regNo);
    Value_Follow(this, LvChoice11[0], s.jaOnly);
    Value_Follow(this, LvChoice11[1], s.jaShared);
    Value_Follow(this, LvChoice11[6], s.jaFirst);
    Value_Follow(this, ImText11[0], s.jaNo);
    Value_Follow(this, ImText11[1], s.jaName);
    Value_Follow(this, CSComboBox11[0], s.contractor, Value_Code);
    Value_Follow(this, CSComboBox11[1], s.feeKind, Value_Code);
    Value_Follow(this, LvChoice11[3], s.orderNo);
    Value_Follow(this, LvChoice11[4], s.tally);
    Value_Follow(this, LvChoice11[5], s.link);
    Value_Follow(this, ImText11[2], s.returnDir);
    followOffsets(this, ImNumber11, s.pos11);
    // Listed in the index order of LvChoice12, from format at 0 to companyPrint at 6. They are
    // pointers so that each follower gets the field itself and not a copy. apply() repeats this
    // order, so change both together.
    QString* values[7] = {&s.format,      &s.usage,     &s.limit,       &s.stdForm,
                          &s.honorificOn, &s.paperType, &s.companyPrint};
    for (size_t i = 0; i < 7; ++i)
        Value_Follow(this, LvChoice12[i], *values[i]);
    Value_Follow(this, imText12_0, s.honorific);
    Value_Follow(this, imText12_1, s.dmLines);
    followOffsets(this, ImNumber12, s.pos12);
}

void PrtIniForm1C::apply()
{
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const PrtTaxSnapshot s = snap_;
    // Raised before the first control is touched and lowered after the last. A return added in
    // between would leave it set, and onChange() would then ignore every later change.
    applying_ = true;
    showPlain(ImText7_0, s.juryoLines);
    LvChoice7[1]->setValue(s.keiPaper);
    LvChoice7[1]->setEnabled(s.keiPaperEnabled);
    CSComboBox7->setCodeValue(s.region);
    enableText(CSComboBox7, s.regionEnabled);
    LvChoice7[0]->setValue(s.bureau);
    LvChoice7[3]->setValue(s.trailerTax);
    LvChoice7[4]->setValue(s.zeroTax);
    ImText7_1->setText(s.toolUrl);
    showOffsets(ImNumber7, s.pos7);
    LvChoice11[2]->setValue(s.regNo);
    LvChoice11[0]->setValue(s.jaOnly);
    LvChoice11[1]->setValue(s.jaShared);
    LvChoice11[6]->setValue(s.jaFirst);
    LvChoice11[6]->setEnabled(s.jaFirstEnabled);
    ImText11[0]->setText(s.jaNo);
    ImText11[1]->setText(s.jaName);
    // Disabling the frame already stops entry; the loop after it also greys the boxes, which the
    // frame's state does not do through setGreyed().
    for (int i : {2, 3})
        SSFrame11[size_t(i)]->setEnabled(s.jaTextEnabled);
    for (int i : {0, 1})
        enableText(ImText11[size_t(i)], s.jaTextEnabled);
    CSComboBox11[0]->setCodeValue(s.contractor);
    CSComboBox11[1]->setCodeValue(s.feeKind);
    LvChoice11[3]->setValue(s.orderNo);
    LvChoice11[4]->setValue(s.tally);
    LvChoice11[5]->setTag(s.linkTag);
    LvChoice11[5]->setValue(s.link);
    LvChoice11[5]->setEnabled(s.linkEnabled);
    SSFrame11[12]->setEnabled(s.linkFrameEnabled);
    // An empty tip leaves the frame's earlier one in place.
    if (!s.linkTip.isEmpty())
        SSFrame11[12]->setToolTip(s.linkTip);
    // The button and the path box need both conditions: with the link enabled but returnDirEnabled
    // false, neither can be used.
    SSCommand2->setEnabled(s.linkEnabled && s.returnDirEnabled);
    ImText11[2]->setText(s.returnDir);
    enableText(ImText11[2], s.linkEnabled && s.returnDirEnabled);
    showOffsets(ImNumber11, s.pos11);
    // The items go in before the values below, so that the format is set against the list it
    // belongs to. A list that has not changed is left as it is.
    if (LvChoice12[0]->contents() != s.formatItems)
        LvChoice12[0]->setContents(s.formatItems);
    const QString values[7] = {s.format,      s.usage,     s.limit,       s.stdForm,
                               s.honorificOn, s.paperType, s.companyPrint};
    for (int i = 0; i < 7; ++i)
        LvChoice12[size_t(i)]->setValue(values[i]);
    LvChoice12[0]->setEnabled(s.formatEnabled);
    LvChoice12[1]->setEnabled(s.usageEnabled);
    LvChoice12[2]->setEnabled(s.limitEnabled);
    SSFrame12[2]->setEnabled(s.styleEnabled);
    LvChoice12[3]->setEnabled(s.styleEnabled);
    // In Qt a disabled parent disables its children, so the outer frame must be on if either pair
    // is. With only the schedule enabled, this frame and SSFrame12[5] are on and SSFrame12[4] is
    // off.
    SSFrame12[3]->setEnabled(s.diagEnabled || s.schedEnabled);
    SSFrame12[4]->setEnabled(s.diagEnabled);
    SSFrame12[5]->setEnabled(s.schedEnabled);
    for (int i = 0; i < 2; ++i) {
        // Boxes 0 and 1 belong to the diagnosis sheet, 2 and 3 to the schedule; the direct mail
        // pairs from 4 up are not switched here.
        enableOffset(ImNumber12[size_t(i)], s.diagEnabled);
        enableOffset(ImNumber12[size_t(2 + i)], s.schedEnabled);
    }
    LvChoice12[5]->setEnabled(s.paperTypeEnabled);
    LvChoice12[6]->setEnabled(s.companyPrintEnabled);
    SSPanel12[0]->setProperty("Tag", s.diagTag);
    SSPanel12[0]->setText(s.diagLayout);
    enableText(SSPanel12[0], s.diagPanelEnabled);
    SSPanel12[1]->setText(s.front);
    SSPanel12[2]->setText(s.back);
    imText12_0->setText(s.honorific);
    enableText(imText12_0, s.honorificEnabled);
    showPlain(imText12_1, s.dmLines);
    showOffsets(ImNumber12, s.pos12);
    applying_ = false;
}

// Worked out from snap_ as it stands, so the result reflects this screen only once fill() has run.
QList<ini::ProfileKey> PrtIniForm1C::shownKeys()
{
    return PrtTax_Keys(snap_, settings::osInfo().OsPlatform == 2);
}

ScreenOutcome<> PrtIniForm1C::registerAll()
{
    // Saves straight from the snapshot, which the followers keep current, including text boxes
    // that have no rule.
    const ScreenOutcome<> out = ScreenOutcome<>::closeWhen(PrtTax_Register(snap_, &opened()));
    // When the outcome does not close the screen, the menus stay as they were.
    if (!out.closes())
        return out;
    // Asked only after registering, so the answer can take the new settings into account. All the
    // e-JiBAi menu items are then shown or hidden together.
    const bool shown = PrtTax_EJibaiMenusShown();
    for (const QString& item : kEJibaiMenus)
        host().showMenu(item, shown);
    return out;
}

} // namespace lm::setup
