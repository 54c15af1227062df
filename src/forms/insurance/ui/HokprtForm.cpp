/*
 * Shows the application for compulsory vehicle insurance as one screen with two headers, the
 * standard one and the JA one, of which the settings pick one. The snapshot snap_ is the shared
 * state: controls write what they take into it, the rules and commands work on it, and apply()
 * shows it again. Loading leads to Form_Activate(), which reads the record through
 * HokprtFlow_Open() and fills the controls; from then on a choice runs through runRule() and a
 * button through SSCommand1_Click(). Three flags keep this loop in order: applying_ while the
 * snapshot is being shown, snap_.loading until the record is read, and closed_ once the screen is
 * on its way out.
 */
#include "forms/insurance/ui/HokprtForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/form_helpers.h"
#include "controls/reading_capture.h"
#include "controls/value_entry.h"
#include "controls/value_follow.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "lmstool/ui/show_then_ask.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "settings/paths.h"
#include "store/job_db.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

namespace lm::forms
{

namespace
{

// Wraps its text, so the long instruction line of the hand-entry panel does not dictate how wide
// the panel becomes.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// A sunken label for values the clerk reads but cannot type. The minimum height keeps the frame
// visible as a box while its text is empty.
QLabel* panel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(22);
    return l;
}

// For fields with a fixed limit of their own; the overload below takes the limit from the printed
// item instead.
ImText* textField(QWidget* parent, const QString& name, int bytes)
{
    auto* t = new ImText(parent);
    t->setObjectName(name);
    t->setMaxLength(bytes);
    return t;
}

// A box whose value prints: it takes what its printed items hold.
ImText* textField(QWidget* parent, const QString& name, print::Box printed)
{
    auto* t = new ImText(parent);
    t->setObjectName(name);
    BoxEntry_Take(t, printed);
    return t;
}

// Shared by the premium, fee and net boxes and by the amount of the hand-entry panel, so all of
// them have the same range of 0 to 9,999,999 yen.
ImNumber* amountField(QWidget* parent, const QString& name)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(name);
    n->setRange(0, 9999999);
    n->setDisplayFormat(QStringLiteral("###,##0"));
    n->setCaption(QStringLiteral("円"));
    return n;
}

// An empty box gives a null variant, which becomes an invalid QDate: the snapshot's form of "no
// date". setDate() is the way back.
QDate dateValue(const ImDate* d)
{
    const QVariant v = d->Value();
    return v.isNull() ? QDate() : v.toDate();
}

// Invalid dates and those up to the end of 1900 empty the box: 1900-12-31 shows nothing,
// 1901-01-01 is shown.
void setDate(ImDate* d, const QDate& date)
{
    d->setValue(date.isValid() && date.year() > 1900 ? QVariant(date) : QVariant());
}

// Brings a list to the given entries and position. apply() calls this after each rule, so the list
// is rebuilt only when its entries differ; clearing it each time would move its index and send
// change signals for nothing.
void setEntries(CSComboBox* box, const QStringList& entries, int current)
{
    QStringList now;
    for (int i = 0; i < box->count(); ++i)
        now << box->entry(i);
    if (now != entries) {
        box->clear();
        box->addEntries(entries);
    }
    // An index past the end selects nothing: with three entries, 2 picks the last and 3 becomes
    // -1. A current of -1 passes through unchanged.
    box->setCurrentIndex(current < entries.size() ? current : -1);
}

// Qt reports the main key as Key_Return and the keypad key as Key_Enter; both have to move the
// focus on.
bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Only makes and wires the controls. Which form is in use and which vehicle it is for are settled
// in Form_Load(), so nothing built here may depend on them.
HokprtForm::HokprtForm() : Screen(ScreenId::HokprtForm)
{
    guardsEntries = true;
    build();
}

// Defined here, where Preview.h is included, so the preview is deleted with its full type known.
HokprtForm::~HokprtForm() = default;

// The order matters: buildBody() puts event filters on the text fields of both headers, so these
// must exist first, and followValues() needs the controls of all parts and comes last.
void HokprtForm::build()
{
    auto* v = new QVBoxLayout(this);
    SSFrame[0] = static_cast<QGroupBox*>(buildHeader(false));
    SSFrame[1] = static_cast<QGroupBox*>(buildHeader(true));
    v->addWidget(SSFrame[0]);
    v->addWidget(SSFrame[1]);
    v->addWidget(buildBody());
    auto* buttons = new QHBoxLayout;
    // The positions are the ones SSCommand1_Click() switches on: 0 prints or sends, 1 leaves, 2
    // saves and closes, 3 previews. The last has no caption and is known by its icon and tooltip.
    const char16_t* captions[4] = {u" 印字", u" 中断", u" 登録", u""};
    const char16_t* tips[4] = {u"自賠責保険申込書の印字を行ないます。", u"自賠責保険申込書を中断します。",
                               u"自賠責保険申込書データを登録します。", u"自賠責保険申込書の印刷プレビュー"};
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 4; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf16(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)]->setMinimumHeight(36);
        // An auto-default button is clicked by Enter when it has the focus, so the Enter order of
        // the fields can end on a button and go on from there.
        SSCommand1[size_t(i)]->setAutoDefault(true);
        focusColour->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    v->addLayout(buttons);
    // Spare height goes below the form, never between its rows.
    v->addStretch(1);
    // Left out of the layout on purpose: the panel floats over the form, and showHandPanel() sizes
    // and places it.
    Picture5 = static_cast<QFrame*>(buildPanel());
    followValues();
}

// Each control hands the value it takes into the snapshot as it changes, typed or shown (a list hands
// back the entry it settled on, a field the text it kept); the rules and the commands read the snapshot.
void HokprtForm::followValues()
{
    // The connections below keep references and pointers to the members of snap_ for the life of
    // the form. They stay valid because reload() assigns a fresh value into snap_ and never puts
    // another object in its place.
    HokprtSnap& s = snap_;
    // A box the form in use does not show hands nothing in.
    const auto text = [this](ImText* field, QString& value, const std::function<bool()>& mine = {}) {
        // The condition is captured by value since it is called long after this function has
        // returned. An empty optional leaves the snapshot's value as it is; a missing condition
        // means the field belongs to both forms.
        Value_Follow(this, field, value, [mine](const ImText& f) {
            return !mine || mine() ? std::optional(f.Text()) : std::nullopt;
        });
    };
    const auto date = [this](ImDate* box, QDate& value, const std::function<bool()>& mine = {}) {
        Value_Follow(this, box, value, [mine](const ImDate& b) {
            return !mine || mine() ? std::optional(dateValue(&b)) : std::nullopt;
        });
    };
    // The certificate number and the application date have a box on each form.
    const auto standard = [&s] { return !s.ja; };
    // Asked at each change and not once here: snap_.ja is set in Form_Load(), after these
    // connections are made.
    const auto ja = [&s] { return s.ja; };
    // Both boxes lead to the same certificate value. apply() empties the box of the form not in
    // use, and without the condition that empty text would wipe the number just shown in the other
    // one.
    text(imText2, s.certificate, standard);
    text(ImText3[0], s.certificate, ja);
    date(ImDate2, s.applied, standard);
    date(ImDate3, s.applied, ja);
    text(ImText3[1], s.jaBranch);
    text(ImText3[2], s.jaChassisCode);
    text(ImText3[3], s.jaCoop);
    // Pairs of box index and value. Index 7, the 自/事 field, is not among them: its text, tag and
    // code go in together through imText1_Select().
    const std::array<std::pair<int, QString*>, 8> fields{{{0, &s.chassis},
                                                          {1, &s.address},
                                                          {2, &s.kana},
                                                          {3, &s.name},
                                                          {4, &s.phone},
                                                          {5, &s.postal},
                                                          {6, &s.promoter},
                                                          {8, &s.representative}}};
    for (const auto& [index, value] : fields)
        text(imText1[size_t(index)], *value);
    date(imDate1[0], s.start);
    date(imDate1[1], s.end);
    date(imDate1[2], s.expiry);
    const std::array<bool*, 3> checks{&s.regNoHidden, &s.expiryHidden, &s.ossLink};
    for (size_t i = 0; i < checks.size(); ++i)
        Value_Follow(this, SSCheck1[i], *checks[i]);
    // One button is enough to follow: the two share a parent and exclude each other, so choosing
    // 組合員 switches this one off and sends toggled(false), which sets member to true.
    connect(SSOption1[1], &QRadioButton::toggled, this, [&s](bool on) { s.member = !on; });
    // Indexed like CSComboBox1. Entry 1 is null because the base can be typed as well as chosen
    // and is followed by its text below. The rate kind never goes below 0: a list without a
    // selection gives -1, stored as 0, while the others store the -1.
    const std::array<int*, 6> lists{&s.period, nullptr, &s.cls, &s.insurer, &s.specialUse, &s.rateKind};
    for (size_t i = 0; i < lists.size(); ++i)
        if (int* value = lists[i])
            connect(CSComboBox1[i], &QComboBox::currentIndexChanged, this,
                    [value, rate = i == 5](int index) { *value = rate ? qMax(0, index) : index; });
    // The base is the entry its text names, typed or chosen.
    const auto base = [this, &s] {
        // Text and index are set together. A typed place that is not in the list leaves base at -1
        // and lives on in baseText alone; text equal to an entry gives the index of that entry.
        s.baseText = CSComboBox1[1]->currentText();
        s.base = CSComboBox1[1]->findText(s.baseText);
    };
    connect(CSComboBox1[1], &QComboBox::currentTextChanged, this, base);
    connect(CSComboBox1[1], &QComboBox::editTextChanged, this, base);
    Value_Follow(this, ImNumber1[0], s.premium, Value_Number);
    // The fee and the net amount are the standard form's own.
    for (size_t i = 1; i < 3; ++i)
        Value_Follow(this, ImNumber1[i], i == 1 ? s.fee : s.net, [&s](const ImNumber& box) {
            return s.ja ? std::nullopt : std::optional(Value_Number(box));
        });
}

// Both headers are built once and Form_Load() shows one of them. The standard form returns early
// with its own certificate and date boxes; the rest of the function is for JA alone, so each call
// fills a different set of members.
QWidget* HokprtForm::buildHeader(bool ja)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(ja ? QStringLiteral("SSPanel3_0") : QStringLiteral("SSPanel2_0"));
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(2);
    QLabel* title = new QLabel(ja ? QStringLiteral("自動車損害賠償責任共済契約申込書")
                                  : QStringLiteral("自動車損害賠償責任保険　契約申込書・入金通知書(甲)"),
                               box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    g->addWidget(title, 0, 0, 1, 4);
    g->addWidget(
        new QLabel(
            ja ? QStringLiteral("貴組合の自動車損害賠償責任共済約款を承知のうえ、共済契約を申込みます。")
               : QStringLiteral("貴会社の自動車損害賠償責任保険普通保険約款を承認のうえ下記のとおり"
                                "本保険契約を申込みます。"),
            box),
        1, 0, 1, 4);
    // References to the member pointers, so the same lines fill SSPanel2 for the standard form and
    // SSPanel3 for JA.
    QLabel*& orderTitle = ja ? SSPanel3[0] : SSPanel2[0];
    QLabel*& order = ja ? SSPanel3[1] : SSPanel2[1];
    orderTitle = new QLabel(box);
    order = panel(box, ja ? QStringLiteral("SSPanel3_1") : QStringLiteral("SSPanel2_1"));
    g->addWidget(orderTitle, 2, 0);
    g->addWidget(order, 2, 1);
    if (!ja) {
        g->addWidget(new QLabel(QStringLiteral("証明書 番 号"), box), 2, 2);
        imText2 = textField(box, QStringLiteral("imText2_0"), 20);
        g->addWidget(imText2, 2, 3);
        g->addWidget(new QLabel(QStringLiteral("任意対人賠償保険: 1 手配している。 2 加入したい"), box), 3, 0,
                     1, 2);
        g->addWidget(new QLabel(QStringLiteral("申込日"), box), 3, 2);
        ImDate2 = new ImDate(box);
        ImDate2->setObjectName(QStringLiteral("ImDate2"));
        g->addWidget(ImDate2, 3, 3);
        return box;
    }
    const char16_t* labels[4] = {u"証明書番号 第", u"＊組合・支所番号", u"＊車台番号 コード",
                                 u"農業協同組合 御中"};
    // Two pairs of label and field to a row: field 0 lands in row 3, columns 0 and 1, field 3 in
    // row 4, columns 2 and 3.
    for (int i = 0; i < 4; ++i) {
        ImText3[size_t(i)] = textField(box, QStringLiteral("ImText3_%1").arg(i), i == 3 ? 40 : 20);
        g->addWidget(new QLabel(QString::fromUtf16(labels[i]), box), 3 + i / 2, (i % 2) * 2);
        g->addWidget(ImText3[size_t(i)], 3 + i / 2, (i % 2) * 2 + 1);
    }
    g->addWidget(new QLabel(QStringLiteral("申込日"), box), 2, 2);
    ImDate3 = new ImDate(box);
    ImDate3->setObjectName(QStringLiteral("ImDate3"));
    g->addWidget(ImDate3, 2, 3);
    return box;
}

// Fills a left grid, whose row counter moves on with the last widget of a row, and a right column
// of framed groups and amounts. The widgets of both forms are made here side by side; Form_Load()
// hides those the form in use does not have.
QWidget* HokprtForm::buildBody()
{
    auto* body = new QGroupBox(this);
    body->setObjectName(QStringLiteral("SSPanel1_6"));
    SSFrame[2] = body;
    auto* columns = new QHBoxLayout(body);
    auto* left = new QGridLayout;
    left->setVerticalSpacing(3);
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    // The index given is the label's fixed number, not its place on the screen. Form_Load()
    // renames, hides and colours labels by these numbers, so a moved label has to keep its own.
    const auto label = [&](int index, const QString& text) {
        Label1[size_t(index)] = new QLabel(text, body);
        return Label1[size_t(index)];
    };
    int row = 0;
    left->addWidget(label(0, QStringLiteral("自動車番号")), row, 0);
    SSPanel1[0] = panel(body, QStringLiteral("SSPanel1_0"));
    left->addWidget(SSPanel1[0], row, 1, 1, 2);
    SSCheck1[0] = new QCheckBox(QStringLiteral("印字しない"), body);
    left->addWidget(SSCheck1[0], row++, 3);
    left->addWidget(label(1, QStringLiteral(" 車台番号(仮ﾅﾝﾊﾞｰ)")), row, 0);
    imText1[0] = textField(body, QStringLiteral("imText1_0"), print::Box::Chassis);
    left->addWidget(imText1[0], row++, 1, 1, 3);
    for (int i = 0; i < 3; ++i) {
        // The three dates are made and wired in one go and placed further down: 0 is the start, 1
        // the end of the period, 2 the inspection expiry.
        imDate1[size_t(i)] = new ImDate(body);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        connect(imDate1[size_t(i)], &ImDate::LostFocus, this, [this, i] { imDate1_LostFocus(i); });
        imDate1[size_t(i)]->installEventFilter(this);
    }
    left->addWidget(label(2, QStringLiteral("保険期間 自")), row, 0);
    left->addWidget(imDate1[0], row, 1);
    left->addWidget(label(5, QStringLiteral("至 午前12時")), row, 2);
    left->addWidget(imDate1[1], row++, 3);
    for (int i = 0; i < 6; ++i) {
        // Made together so that index and wiring agree, then placed in different spots; lists 2, 3
        // and 5 pass to the frame SSFrame[3] when its layout takes them in.
        CSComboBox1[size_t(i)] = new CSComboBox(body);
        CSComboBox1[size_t(i)]->setObjectName(QStringLiteral("CSComboBox1_%1").arg(i));
        CSComboBox1[size_t(i)]->installEventFilter(this);
        // activated comes only from a choice by the clerk, also when the same entry is chosen
        // again. An index set by apply() does not send it, so showing the snapshot never starts a
        // rule.
        connect(CSComboBox1[size_t(i)], &QComboBox::activated, this, [this, i] { CSComboBox1_Click(i); });
    }
    CSComboBox1[0]->setColumnWidths({0, 0, 20});
    CSComboBox1[1]->setEditable(true);
    // Its text goes into the e-JIBAI file and prints at 使用の本拠地: what the file and the item hold.
    BoxEntry_TakeLine(CSComboBox1[1]->lineEdit(), print::Box::BaseLocation);
    CSComboBox1[3]->setColumnWidths({16, 24});
    CSComboBox1[4]->setColumnWidths({20, 0});
    CSComboBox1[5]->setColumnWidths({0, 10});
    CSComboBox1[5]->addEntries(RateKind_Entries());
    for (int i : {0, 2, 3})
        CSComboBox1[size_t(i)]->setOpenOnEntry(true);
    left->addWidget(label(4, QStringLiteral("保険の長さ")), row, 0);
    left->addWidget(CSComboBox1[0], row, 1);
    left->addWidget(label(7, QStringLiteral("車検満了日")), row, 2);
    left->addWidget(imDate1[2], row++, 3);
    SSCheck1[1] = new QCheckBox(QStringLiteral("車検満了日を印字しない"), body);
    left->addWidget(SSCheck1[1], row++, 2, 1, 2);
    left->addWidget(label(8, QStringLiteral("申込人・保険契約者")), row++, 0, 1, 2);
    left->addWidget(label(9, QStringLiteral("住 所")), row, 0);
    imText1[1] = textField(body, QStringLiteral("imText1_1"), print::Box::InsuranceAddress);
    left->addWidget(imText1[1], row++, 1, 1, 3);
    imText1[2] = textField(body, QStringLiteral("imText1_2"), print::Box::InsuranceKana);
    left->addWidget(imText1[2], row++, 1, 1, 3);
    left->addWidget(label(10, QStringLiteral("氏 名")), row, 0);
    imText1[3] = textField(body, QStringLiteral("imText1_3"), print::Box::InsuranceName);
    left->addWidget(imText1[3], row++, 1, 1, 3);
    left->addWidget(label(31, QStringLiteral("法人代表者")), row, 0);
    imText1[8] = textField(body, QStringLiteral("imText1_8"), print::Box::InsuranceRep);
    left->addWidget(imText1[8], row++, 1, 1, 3);
    left->addWidget(label(11, QStringLiteral("電話番号")), row, 0);
    imText1[4] = textField(body, QStringLiteral("imText1_4"), 20);
    left->addWidget(imText1[4], row, 1);
    left->addWidget(label(32, QStringLiteral("郵便番号")), row, 2);
    imText1[5] = textField(body, QStringLiteral("imText1_5"), 10);
    // The guards work with ValueEntry_RefuseUnwhole() in SSCommand1_Click(), which stops printing
    // and saving while one of these two numbers is incomplete.
    ValueEntry_Guard(imText1[4], ValueKind::Phone, QStringLiteral("電話番号"));
    ValueEntry_Guard(imText1[5], ValueKind::PostCode, QStringLiteral("郵便番号"));
    left->addWidget(imText1[5], row++, 3);
    left->addWidget(label(23, QStringLiteral("※推進担当者コード")), row, 0);
    imText1[6] = textField(body, QStringLiteral("imText1_6"), 10);
    left->addWidget(imText1[6], row++, 1);
    left->addWidget(label(22, QStringLiteral("共済契約者と組合との関係")), row, 0);
    // Both buttons need the same parent, as that is what makes them exclude each other;
    // followValues() and apply() count on it.
    SSOption1[0] = new QRadioButton(QStringLiteral("1 組合員"), body);
    SSOption1[1] = new QRadioButton(QStringLiteral("3 組合員外"), body);
    SSOption1[0]->setObjectName(QStringLiteral("SSOption1_0"));
    SSOption1[1]->setObjectName(QStringLiteral("SSOption1_1"));
    left->addWidget(SSOption1[0], row, 1);
    left->addWidget(SSOption1[1], row++, 2);
    left->addWidget(label(12, QStringLiteral("自動車の種別")), row, 0);
    Label4[0] = panel(body, QStringLiteral("Label4_0"));
    Label4[1] = panel(body, QStringLiteral("Label4_1"));
    left->addWidget(Label4[0], row, 1);
    left->addWidget(Label4[1], row++, 2, 1, 2);
    left->addWidget(label(13, QStringLiteral("(特種車の用途）")), row, 0);
    left->addWidget(CSComboBox1[4], row++, 1, 1, 3);
    left->addWidget(label(14, QStringLiteral("使用の本拠の所在地")), row, 0);
    left->addWidget(CSComboBox1[1], row++, 1, 1, 3);

    SSFrame[3] = new QGroupBox(body);
    SSFrame[3]->setObjectName(QStringLiteral("SSPanel1_3"));
    auto* a = new QGridLayout(SSFrame[3]);
    a->addWidget(label(28, QStringLiteral("自/事の別")), 0, 0);
    imText1[7] = textField(SSFrame[3], QStringLiteral("imText1_7"), 10);
    a->addWidget(imText1[7], 0, 1);
    a->addWidget(label(33, QStringLiteral("料金の種別")), 1, 0);
    a->addWidget(CSComboBox1[5], 1, 1);
    a->addWidget(label(27, QStringLiteral("自動車種別")), 2, 0);
    a->addWidget(CSComboBox1[2], 2, 1);
    a->addWidget(label(29, QStringLiteral("保険会社名")), 3, 0);
    a->addWidget(CSComboBox1[3], 3, 1);
    SSFrame[5] = new QGroupBox(QStringLiteral("課支社名代理店名"), SSFrame[3]);
    auto* codes = new QGridLayout(SSFrame[5]);
    // Panels 2 to 5 form a square of two by two: 2 and 3 in the upper row, 4 and 5 below. apply()
    // fills them from agency codes 0 to 3.
    for (int k = 2; k <= 5; ++k) {
        Label4[size_t(k)] = panel(SSFrame[5], QStringLiteral("Label4_%1").arg(k));
        codes->addWidget(Label4[size_t(k)], (k - 2) / 2, (k - 2) % 2);
    }
    a->addWidget(SSFrame[5], 4, 0, 1, 2);
    right->addWidget(SSFrame[3]);

    auto* amounts = new QGridLayout;
    // Order of the amounts: 0 the premium, 1 the agency fee, 2 the net premium. followValues() and
    // the Enter order rely on it.
    for (int i = 0; i < 3; ++i) {
        ImNumber1[size_t(i)] = amountField(body, QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->installEventFilter(this);
    }
    amounts->addWidget(label(15, QStringLiteral("保険料")), 0, 0);
    amounts->addWidget(ImNumber1[0], 0, 1);
    amounts->addWidget(label(18, QStringLiteral("代理店手数料")), 1, 0);
    amounts->addWidget(ImNumber1[1], 1, 1);
    amounts->addWidget(label(20, QStringLiteral("正 味保険料")), 2, 0);
    amounts->addWidget(ImNumber1[2], 2, 1);
    right->addLayout(amounts);
    SSCheck1[2] = new QCheckBox(QStringLiteral("OSS連携対象車"), body);
    SSCheck1[2]->setToolTip(QStringLiteral("保険契約者様の同意が得られた場合のみチェックを入れてください。"));
    right->addWidget(SSCheck1[2]);

    SSFrame[4] = new QGroupBox(body);
    SSFrame[4]->setObjectName(QStringLiteral("SSPanel1_7"));
    auto* j = new QGridLayout(SSFrame[4]);
    j->addWidget(label(26, QStringLiteral("＊本拠地県No.本離")), 0, 0);
    SSPanel1[2] = panel(SSFrame[4], QStringLiteral("SSPanel1_2"));
    j->addWidget(SSPanel1[2], 0, 1);
    j->addWidget(label(24, QStringLiteral("＊車種      コード")), 1, 0);
    j->addWidget(label(25, QStringLiteral("＊用途      コード")), 2, 0);
    right->addWidget(SSFrame[4]);
    right->addStretch(1);

    // Every text field: a text of blanks only becomes empty as it is typed; an empty name empties its kana.
    std::vector<ImText*> texts(imText1.begin(), imText1.end());
    // The header fields join the nine of the body so that each gets the same blank check and
    // passes its keys and focus changes through eventFilter().
    texts.insert(texts.end(), {imText2, ImText3[0], ImText3[1], ImText3[2], ImText3[3]});
    for (ImText* t : texts) {
        t->installEventFilter(this);
        connect(t, &ImText::Change, this, [this, t] {
            // While apply() assigns, the fields show what the snapshot holds. It sets the kana
            // before the name, so without this check an empty name would clear the kana just
            // shown.
            if (applying_)
                return;
            // Setting the empty text brings this handler back once more; that nested run finds the
            // field empty and goes no further here. Two blanks typed into the name thus empty the
            // name and then its kana.
            if (!t->text().isEmpty() && vb::TrimAll(t->text()).isEmpty())
                t->setText(QString());
            if (t == imText1[3] && t->text().isEmpty())
                imText1[2]->setText(QString());
        });
    }
    // The JA form's kana line grows with the reading of each converted piece of the name.
    new ReadingCapture(imText1[3], [this](const QString& reading) {
        // A reading that arrives while values are being shown, before the record is read or after
        // closing would alter a kana the clerk is not working on.
        if (applying_ || closed_ || snap_.loading)
            return;
        // The box is read first, so the reading joins what the clerk may have corrected by hand;
        // Name_Reading() changes the snapshot and the result goes back to the box.
        snap_.kana = imText1[2]->Text();
        Name_Reading(snap_, reading);
        imText1[2]->setText(snap_.kana);
    });
    // clicked comes from the clerk and not from setChecked(), so ticking the box again below does
    // not call this handler a second time.
    connect(SSCheck1[0], &QCheckBox::clicked, this, [this] {
        // Without plates the JA form never prints a registration number.
        if (snap_.ja && snap_.noPlates && !SSCheck1[0]->isChecked())
            SSCheck1[0]->setChecked(true);
    });
    return body;
}

// Builds the small panel for a period and amount that the list does not offer. It stays hidden
// until a rule or the Enter key sets snap_.handPanel and showHandPanel() brings it up.
QWidget* HokprtForm::buildPanel()
{
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("Picture5"));
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    auto* g = new QGridLayout(p);
    auto* title = caption(QStringLiteral("保険の長さ・保険金額入力"), p);
    title->setObjectName(QStringLiteral("SSPanel5"));
    g->addWidget(title, 0, 0, 1, 3);
    g->addWidget(caption(QStringLiteral("任意の保険の長さ及び保険金額を入力して下さい"), p), 1, 0, 1, 3);
    g->addWidget(caption(QStringLiteral("保険の長さ"), p), 2, 0);
    ImNumber5[0] = new ImNumber(p);
    ImNumber5[0]->setObjectName(QStringLiteral("ImNumber5_0"));
    ImNumber5[0]->setRange(0, 999);
    g->addWidget(ImNumber5[0], 2, 1);
    LvChoice1 = new LvChoice(p);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    LvChoice1->setContents(QStringLiteral("0;ヶ月\r\n1;日"));
    // Set before the handler is connected, so this first value does not touch the unit held in the
    // snapshot.
    LvChoice1->setValue(QStringLiteral("0"));
    LvChoice1->installEventFilter(this);
    connect(LvChoice1, &LvChoice::Change, this, [this] {
        // Only "1" means days; any other value, an empty one included, counts as months. The unit
        // goes into the snapshot at once, which is why SSCommand5_Click() hands over just the two
        // numbers.
        snap_.unitMonths = LvChoice1->Value() != QStringLiteral("1");
        snap_.unitText = snap_.unitMonths ? QStringLiteral("ヶ月") : QStringLiteral("日");
    });
    g->addWidget(LvChoice1, 2, 2);
    g->addWidget(caption(QStringLiteral("保険金額"), p), 3, 0);
    ImNumber5[1] = amountField(p, QStringLiteral("ImNumber5_1"));
    g->addWidget(ImNumber5[1], 3, 1);
    const char16_t* names[2] = {u"OK", u"ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        SSCommand5[size_t(i)] = new QPushButton(QString::fromUtf16(names[i]), p);
        SSCommand5[size_t(i)]->setObjectName(QStringLiteral("SSCommand5_%1").arg(i));
        SSCommand5[size_t(i)]->setAutoDefault(true);
        connect(SSCommand5[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand5_Click(i); });
        g->addWidget(SSCommand5[size_t(i)], 4, 1 + i);
    }
    // An explicit hide keeps the panel closed when the form itself is shown, and makes isHidden()
    // true, which showHandPanel() tests.
    p->hide();
    return p;
}

// Reads the settings first, as the form in use decides what is visible, what the labels say and
// which buttons work. The record itself is read later, in Form_Activate(), once the window is up.
void HokprtForm::Form_Load()
{
    showGuidePanel = true;
    keepBoard = false;
    Form_LockDropDowns(this);
    set_ = HokprtSettings_Load();
    snap_.ja = Hokprt_JaLayout(set_);
    snap_.carId = vehicle_.id;
    // The vehicle id itself tells that there are no plates: one beginning with 中古新規 counts as
    // such, and the JA form then holds 印字しない ticked.
    snap_.noPlates = snap_.carId.startsWith(QStringLiteral("中古新規"));
    // Holds back the rules and buttons until the record is there, and tells Form_Activate() that
    // it still has to be read.
    snap_.loading = true;
    const bool ja = snap_.ja;
    SSFrame[0]->setVisible(!ja);
    SSFrame[1]->setVisible(ja);
    SSFrame[4]->setVisible(ja);
    SSFrame[5]->setVisible(!ja);
    // Shown on the JA form only: the kana line, the representative, the promoter code and the
    // relation to the cooperative, each with its label where it has one.
    for (QWidget* w : {static_cast<QWidget*>(imText1[2]), static_cast<QWidget*>(imText1[8]),
                       static_cast<QWidget*>(Label1[31]), static_cast<QWidget*>(imText1[6]),
                       static_cast<QWidget*>(Label1[23]), static_cast<QWidget*>(Label1[22]),
                       static_cast<QWidget*>(SSOption1[0]), static_cast<QWidget*>(SSOption1[1])})
        w->setVisible(ja);
    // The counterpart for the standard form: the use of special vehicles, the agency fee and the
    // net premium.
    for (QWidget* w : {static_cast<QWidget*>(CSComboBox1[4]), static_cast<QWidget*>(Label1[13]),
                       static_cast<QWidget*>(ImNumber1[1]), static_cast<QWidget*>(ImNumber1[2]),
                       static_cast<QWidget*>(Label1[18]), static_cast<QWidget*>(Label1[20])})
        w->setVisible(!ja);
    // The postal code is asked for only on the standard form and only with the e-JIBAI link
    // switched on.
    imText1[5]->setVisible(!ja && set_.eJibaiLink);
    Label1[32]->setVisible(!ja && set_.eJibaiLink);
    if (ja) {
        Label1[0]->setText(QStringLiteral("自動車登録番号等"));
        Label1[1]->setText(QStringLiteral("車台番号"));
        Label1[2]->setText(QStringLiteral("共済期間 自"));
        Label1[8]->setText(QStringLiteral("申込人・共済契約者"));
        Label1[10]->setText(QStringLiteral(" (ﾌﾘｶﾞﾅ) 氏 名"));
        Label1[15]->setText(QStringLiteral("共済掛金"));
        // Not all numbers up to 23 have a label (3 and 6, for instance, are never made), hence the
        // null check.
        for (int i = 0; i <= 23; ++i)
            if (Label1[size_t(i)])
                Label1[size_t(i)]->setStyleSheet(QStringLiteral("color: #000080;"));
    }
    // The preview is offered for the standard form alone.
    SSCommand1[3]->setEnabled(!ja);
    if (ja)
        CSComboBox1[3]->setColumnWidths({});
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("印刷.gif"))));
    SSCommand1[1]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("中断.gif"))));
    SSCommand1[2]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("登録.gif"))));
    SSCommand1[3]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"))));
    // Made anew at each load and owned by the form; it exists before the window is up, so the
    // preview button finds it ready.
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &HokprtForm::Preview_PrevBtnClick);
    setWindowTitle(QStringLiteral("自賠責保険申込書"));
    // The activation is handed over as a callback, along with a test that tells whether the screen
    // has been closed in the meantime.
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// Runs at each activation of the window, but reads the record only while snap_.loading is set;
// later activations merely place the window.
void HokprtForm::Form_Activate()
{
    // A question of the opening runs its own event loop, in which the window can be activated
    // again. opening_ keeps that call from starting a second reading on the same snapshot.
    if (closed_ || opening_)
        return;
    placeInArea(snap_.ja ? 10 : 6);
    if (!snap_.loading)
        return;
    // The opening asks questions; an activation meanwhile (the window regaining the focus) only places it.
    opening_ = true;
    ScreenOutcome<> end;
    {
        // Each question of the opening comes over the screen filled with what is read so far.
        const ShowThenAsk shown([this] {
            // Checked again at each question, since the screen may have been closed since the one
            // before.
            if (!closed_)
                fill();
        });
        end = HokprtFlow_Open(snap_, set_, env::now().date());
    }
    opening_ = false;
    // An outcome that was acted on ends the opening here; filling the controls and moving the
    // focus are for a screen that stays.
    if (applyOutcome(end))
        return;
    fill();
    imText1[7]->setFocus();
}

// Starts over with the record as it is stored, dropping what was typed. Only the three values set
// by Form_Load() and not by the opening are carried over. Form_Activate() reads again if the fresh
// snapshot has loading set, and entriesSaved() comes last so that the values just shown do not
// count as unsaved typing.
void HokprtForm::reload()
{
    HokprtSnap fresh;
    fresh.ja = snap_.ja;
    fresh.carId = snap_.carId;
    fresh.noPlates = snap_.noPlates;
    snap_ = fresh;
    Form_Activate();
    entriesSaved();
}

// The opening's values on the controls, the window grown to them.
void HokprtForm::fill()
{
    // With an old number plate the parts of the id are rearranged for display; snap_.carId keeps
    // its stored form, as it identifies the vehicle.
    snap_.carIdDisp =
        snap_.vehicle.旧ナンバープレート != 0 ? FixedField_Rearrange(snap_.carId, false) : snap_.carId;
    // An order number of zero digits means that none is used, so its title and panel disappear
    // from both headers.
    const bool showOrder = set_.orderDigits != 0;
    SSPanel2[0]->setText(set_.orderTitle);
    SSPanel3[0]->setText(set_.orderTitle);
    SSPanel2[0]->setVisible(showOrder);
    SSPanel2[1]->setVisible(showOrder);
    SSPanel3[0]->setVisible(showOrder);
    SSPanel3[1]->setVisible(showOrder);
    // The window is fitted after the values are in place, because texts and visibility decide how
    // much room it needs.
    apply();
    fitWindow();
}

// The boxes of the entries the last save found missing in the required colour, the others in their own.
void HokprtForm::markMissing()
{
    // Also called while a message of the save is about to appear, when the screen may already be
    // closed.
    if (closed_)
        return;
    // snap_.missing is searched by name, so these texts must match those of the save to the
    // letter. The start date is 保険期間 自 on the standard form and 共済期間 自 on the JA form.
    const QString term = snap_.ja ? QStringLiteral("共済期間") : QStringLiteral("保険期間");
    const std::pair<QString, QWidget*> boxes[] = {
        {QStringLiteral("車台番号"), imText1[0]},
        {term + QStringLiteral(" 自"), imDate1[0]},
        {term + QStringLiteral(" 至"), imDate1[1]},
        {term, CSComboBox1[0]},
        {QStringLiteral("使用の本拠の所在地"), CSComboBox1[1]->lineEdit()},
        {QStringLiteral("自動車種別"), CSComboBox1[2]},
        {QStringLiteral("保険会社名"), CSComboBox1[3]},
        {QStringLiteral("申込日"), snap_.ja ? static_cast<QWidget*>(ImDate3) : ImDate2},
    };
    // Each box is set on each call, so one filled in since the last save loses its colour again.
    for (const auto& [name, box] : boxes)
        Ctl_MarkRequired(box, snap_.missing.contains(name));
}

// Shows the whole snapshot on the controls, whatever part of it a rule has changed. It is the only
// way values get from the snapshot to most boxes, so code that alters snap_ must call it
// afterwards.
void HokprtForm::apply()
{
    // Set for the whole run so that handlers of the controls do not take these assignments for
    // typing: no blank check, no rule, no conversion on leaving a field.
    applying_ = true;
    // Shown from a copy: each control hands back into the snapshot what it takes as it is assigned.
    const HokprtSnap s = snap_;
    SSPanel2[1]->setText(s.orderNo);
    SSPanel3[1]->setText(s.orderNo);
    imText2->setText(s.ja ? QString() : s.certificate);
    ImText3[0]->setText(s.ja ? s.certificate : QString());
    setDate(ImDate2, s.applied);
    setDate(ImDate3, s.applied);
    ImText3[1]->setText(s.jaBranch);
    ImText3[2]->setText(s.jaChassisCode);
    ImText3[3]->setText(s.jaCoop);
    SSPanel1[0]->setText(s.carIdDisp);
    SSCheck1[0]->setChecked(s.regNoHidden);
    SSCheck1[1]->setChecked(s.expiryHidden);
    SSCheck1[2]->setChecked(s.ossLink);
    imText1[0]->setText(s.chassis);
    setDate(imDate1[0], s.start);
    setDate(imDate1[1], s.end);
    setDate(imDate1[2], s.expiry);
    imText1[1]->setText(s.address);
    imText1[2]->setText(s.kana);
    imText1[3]->setText(s.name);
    imText1[4]->setText(s.phone);
    imText1[5]->setText(s.postal);
    imText1[6]->setText(s.promoter);
    imText1[7]->setText(s.privateBusiness);
    // The tag goes with the text: imText1_Select() reads the current code from it when it opens
    // the list.
    imText1[7]->setTag(s.privateBusinessTag);
    imText1[8]->setText(s.representative);
    // Both lines are needed. Qt does not let the checked button of an exclusive pair be unchecked,
    // so for a non-member the first line may change nothing and the second one makes the switch.
    SSOption1[0]->setChecked(s.member);
    SSOption1[1]->setChecked(!s.member);
    setEntries(CSComboBox1[0], s.periods, s.period);
    setEntries(CSComboBox1[1], s.bases, s.base);
    // Must come after the entries: a position of -1 empties the edit line, and a typed place that
    // is not in the list would be lost without this.
    CSComboBox1[1]->setEditText(s.baseText);
    setEntries(CSComboBox1[2], s.classes, s.cls);
    setEntries(CSComboBox1[3], s.insurers, s.insurer);
    CSComboBox1[3]->setTag(s.insurerTag);
    setEntries(CSComboBox1[4], s.specialUses, s.specialUse);
    CSComboBox1[4]->setTag(s.specialTag);
    CSComboBox1[5]->setCurrentIndex(s.rateKind);
    Label4[0]->setText(s.classLines.head);
    Label4[1]->setText(s.classLines.tail);
    // A code that is empty or absent is shown as twenty blanks, so that its panel keeps some
    // width. Code k belongs to panel k + 2, as panels 0 and 1 hold the vehicle class.
    for (int k = 0; k < 4; ++k)
        Label4[size_t(k + 2)]->setText(s.agencyCodes.value(k).isEmpty() ? QString(20, u' ')
                                                                        : s.agencyCodes.value(k));
    SSPanel1[2]->setText(s.jaCode);
    ImNumber1[0]->setValue(s.premium);
    ImNumber1[1]->setValue(s.fee);
    ImNumber1[2]->setValue(s.net);
    applyMode();
    applying_ = false;
}

// Fits the first button, the OSS box and the text fields to printing or sending. It runs at the
// end of each apply(), so a rule that changes sendMode shows its effect at once.
void HokprtForm::applyMode()
{
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setText(snap_.sendMode ? QStringLiteral(" 送信") : QStringLiteral(" 印字"));
    SSCommand1[0]->setIcon(
        QIcon(Picture_Path(bmp, snap_.sendMode ? QStringLiteral("通信.gif") : QStringLiteral("印刷.gif"))));
    // The OSS box has a meaning only for an application that is sent, and the JA form has none.
    SSCheck1[2]->setVisible(snap_.sendMode && !snap_.ja);
    // Sent to e-JIBAI the texts go into a CP932 file: a character it cannot hold is refused where it is
    // typed (the send checks them again, as they may come from the customer's record). Printed, any
    // character the paper takes stays allowed.
    for (ImText* t : imText1)
        if (t)
            t->setCp932Only(snap_.sendMode);
}

// The one way a rule may run. While values are being shown, before the record is read or after
// closing, the rule is skipped altogether, so callers must not count on its having set anything.
// If its outcome was acted on, the snapshot is not shown again.
void HokprtForm::runRule(const std::function<void()>& rule)
{
    if (applying_ || closed_ || snap_.loading)
        return;
    if (applyOutcome(HokprtFlow_Rule(rule)))
        return;
    apply();
}

// The focus rule works on the snapshot and may ask for the hand-entry panel, so the panel is
// brought up before the outcome puts the focus on a control that may lie in it.
void HokprtForm::moveFocus(HokFocus focus)
{
    const ScreenOutcome<HokControl> outcome = Hokprt_FocusOn(snap_, focus);
    showHandPanel();
    applyOutcome(outcome);
}

// The hand-entry panel as the snapshot has it: opened below the period list with its boxes empty.
void HokprtForm::showHandPanel()
{
    // A panel that is already open is left alone, so what was typed into it is not cleared by
    // another move of the focus.
    if (!snap_.handPanel || !Picture5->isHidden())
        return;
    // The list's lower left corner in the coordinates of the form. The panel starts 64 pixels
    // further left but not beyond the edge: from 200 it goes to 136, from 40 to 0.
    const QPoint at = CSComboBox1[0]->mapTo(this, QPoint(0, CSComboBox1[0]->height()));
    // Without a layout around it the panel has to be sized by hand before it is placed.
    Picture5->adjustSize();
    Picture5->move(qMax(0, at.x() - 64), at.y());
    Picture5->show();
    Picture5->raise();
    // While the panel is open Enter must not press 中断; SSCommand5_Click() gives the button its old
    // behaviour back.
    SSCommand1[1]->setAutoDefault(false);
    ImNumber5[0]->setValue(QVariant());
    ImNumber5[1]->setValue(QVariant());
}

// Picks the rule for the list that was used. The chosen index is already in the snapshot, since
// currentIndexChanged comes before activated. The rule answers with the next focus, which stays
// None if runRule() skipped it.
void HokprtForm::CSComboBox1_Click(int index)
{
    HokFocus focus = HokFocus::None;
    runRule([&] {
        switch (index) {
        case 0:
            focus = Period_Chosen(snap_, set_);
            break;
        case 1:
            focus = Base_Chosen(snap_, set_);
            break;
        case 2:
            focus = Class_Chosen(snap_, set_, true);
            break;
        case 3:
            focus = Insurer_Chosen(snap_, set_, true);
            break;
        case 4:
            focus = SpecialUse_Chosen(snap_, set_);
            break;
        case 5:
            focus = RateKind_Chosen(snap_, set_);
            break;
        default:
            break;
        }
    });
    // The rule may have ended with the screen closing, and then there is no control left to go to.
    if (!closed_)
        moveFocus(focus);
}

// Of the three dates only the start has a rule for being left; the others just reach the snapshot
// as they change.
void HokprtForm::imDate1_LostFocus(int index)
{
    if (index == 0)
        runRule([&] { StartDate_Left(snap_, set_); });
}

// Opens the code list under the address (1), the name (3) or the 自/事 field (7); index 7 is the
// last branch of each choice below. HokprtFlow_PickCode() is given the choosing as a callback and
// works its result into the snapshot, which is then shown.
void HokprtForm::imText1_Select(int index)
{
    ImText* field = imText1[size_t(index)];
    const QString kind = index == 1   ? QStringLiteral("住所２")
                         : index == 3 ? QStringLiteral("氏名２")
                                      : QStringLiteral("自事");
    const QString title = index == 1   ? QStringLiteral("契約者の住所")
                          : index == 3 ? QStringLiteral("契約者の氏名")
                                       : QStringLiteral("自/事の別");
    const QPoint below = field->mapToGlobal(QPoint(0, field->height() + 2));
    const HokCodePick picked = HokprtFlow_PickCode(snap_, index, [&] {
        HokCodePick p;
        // The list starts on the current code, taken from the first five characters of the tag:
        // "12   " gives 12, an empty tag gives 0.
        p.chosen = CodeField_Select(host().codeLists, below.x() * 15, below.y() * 15, title, kind,
                                    field->Tag().left(5).trimmed().toInt(), field);
        if (p.chosen) {
            // Read right after the choice, while the selection and the field still hold its
            // result. Without a choice they stay unread and chosen is false.
            p.code = codeSelection().SelCode.toInt();
            p.text = field->Text();
            p.tag = field->Tag();
        }
        return p;
    });
    if (!picked.chosen)
        return;
    apply();
    // Code 2 of the address and name lists sends the clerk back to the field; the 自/事 field has no
    // such case.
    if (picked.code == 2 && index != 7)
        field->setFocus();
}

// 0 accepts the entry, 1 cancels it. Escape comes here as 1 too.
void HokprtForm::SSCommand5_Click(int index)
{
    if (index == 0) {
        // An empty box counts as 0 here, so refusing it is left to the rule.
        const HandEntryRefusal r =
            HandPeriod_Enter(snap_, set_, ImNumber5[0]->Value().toInt(), ImNumber5[1]->Value().toDouble());
        // A refused entry leaves the panel open with the focus on the box at fault: field 0 is the
        // length, field 1 the amount.
        if (!r.message.isEmpty()) {
            ImNumber5[size_t(r.field)]->setFocus();
            return;
        }
        apply();
    }
    // The flag has to be cleared along with hiding the panel, or the next moveFocus() would bring
    // it up again.
    HandPanel_Close(snap_);
    Picture5->hide();
    SSCommand1[1]->setAutoDefault(true);
    // After cancelling no period is chosen by hand, so the clerk is back at the list to pick one.
    if (index == 1)
        CSComboBox1[0]->setFocus();
}

// Printing (0) and registering (2) both save first and part ways only after that. Nothing is
// printed or sent from a snapshot whose save was stopped.
void HokprtForm::SSCommand1_Click(int index)
{
    if (closed_ || snap_.loading)
        return;
    switch (index) {
    case 0:
    case 2: {
        // A phone or postal code left incomplete is said under its box; nothing is printed or saved.
        if (ValueEntry_RefuseUnwhole(this))
            return;
        std::optional<ScreenOutcome<>> stopped;
        {
            // The boxes of the missing entries are marked before the message names them.
            const ShowThenAsk marked([this] { markMissing(); });
            stopped = Hokprt_Save(snap_, set_, index);
        }
        // Comes before anything else: the snapshot is to be thrown away, so its missing entries
        // and the outcome of the save no longer matter.
        if (snap_.reloadAsked) {
            reload();
            return;
        }
        // Marks once more after the save, which also takes the colour off the boxes when nothing
        // is missing and no message has come up.
        markMissing();
        if (applyOutcome(stopped))
            return;
        // Called as soon as the record is stored and before printing, so that what follows no
        // longer finds these entries unsaved, even if the print does not go through.
        entriesSaved();
        if (index == 2) {
            closeScreen();
            return;
        }
        ScreenOutcome<> end = ScreenOutcome<>::close();
        if (snap_.sendMode) {
            // The callback lets the sending put the window out of the way at the moment it needs
            // to; afterwards the window is restored whatever the outcome. The cast gives null when
            // the form does not sit in an MDI window, and then nothing is moved.
            end = Hokprt_Send(snap_, set_, [this] {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                    sub->showMinimized();
            });
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->showNormal();
        } else {
            end = Hokprt_Print(snap_, set_);
        }
        // If the screen stays open, it shows what sending or printing has changed in the snapshot.
        if (!applyOutcome(end))
            apply();
        break;
    }
    case 1:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        break;
    case 3:
        // The preview window is used again and again, so the former picture is cleared before its
        // size and zoom are set.
        preview_->Cls();
        preview_->PreviewType = 1;
        preview_->setFormWidth(9810);
        preview_->setFormHeight(9720);
        preview_->setZoom(80);
        preview_->setPreviewVpos(0);
        // The window comes up only if a picture was made. Previewing works on the snapshot as it
        // stands and saves nothing.
        if (Hokprt_Preview(snap_, set_, *preview_)) {
            preview_->show();
            preview_->raise();
        }
        break;
    default:
        break;
    }
}

// Button 3 prints from the preview. It goes through the print button's own path, so the entries
// are checked and saved first; the other buttons only close the preview.
void HokprtForm::Preview_PrevBtnClick(int BtnNo)
{
    preview_->Close();
    if (BtnNo == 3)
        SSCommand1_Click(0);
}

bool HokprtForm::eventFilter(QObject* watched, QEvent* event)
{
    // Code lists of the address, name and 自事 fields.
    for (int i : {1, 3, 7})
        if (watched == imText1[size_t(i)] &&
            (event->type() == QEvent::MouseButtonPress ||
             (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down))) {
            // Opened after the event is done with, since the list waits for the clerk and would
            // otherwise hold up the key or click being handled. The down key is swallowed, while
            // the mouse press goes on to the field so that it gets the focus.
            QTimer::singleShot(0, this, [this, i] { imText1_Select(i); });
            return event->type() == QEvent::KeyPress;
        }
    // Half-width upper case on leaving the number fields.
    if (event->type() == QEvent::FocusOut && !applying_) {
        // Done on leaving and not while typing, so an input method is not disturbed. Wide ａｂ１２
        // becomes AB12, and the changed text reaches the snapshot like typed text.
        for (ImText* t : {imText2, ImText3[0], ImText3[1], ImText3[2], imText1[0], imText1[6]})
            if (watched == t)
                t->setText(Text_StrConv(t->Text(), 8, 1));
        // The ending of the place depends on the rate kind, so it is worked out from the position
        // of that list. An empty place stays empty.
        if (watched == CSComboBox1[1] && !vb::TrimAll(CSComboBox1[1]->currentText()).isEmpty())
            CSComboBox1[1]->setEditText(
                IslandSuffix(CSComboBox1[1]->currentText(), CSComboBox1[5]->currentIndex()));
    }
    // F2 clears the base in two steps: for a typed place the index is already -1 and setting it
    // changes nothing, so the text has to be emptied as well.
    if (watched == CSComboBox1[1] && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        CSComboBox1[1]->setCurrentIndex(-1);
        CSComboBox1[1]->setEditText(QString());
        return true;
    }
    if (isEnter(event)) {
        for (int i = 0; i < 6; ++i)
            if (watched == CSComboBox1[size_t(i)]) {
                // Enter confirms the class shown even if it was not chosen anew, so its rule runs
                // here too. The focus it answers with is dropped in favour of the table below.
                if (i == 2) {
                    runRule([&] { Class_Chosen(snap_, set_, true); });
                }
                // Where Enter leads from each list, by list index: from the period to the expiry
                // date, from the base to the print button, from the class to the insurer.
                const HokFocus order[6] = {HokFocus::ExpiryDate,  HokFocus::PrintButton, HokFocus::Insurer,
                                           HokFocus::Certificate, HokFocus::Base,        HokFocus::Class};
                HokFocus next = order[i];
                // The period entry with code 7 is the one entered by hand. Setting the flag is
                // enough here: moveFocus() shows the panel.
                if (i == 0 && CSComboBox1[0]->codeValue() == QStringLiteral("7")) {
                    HandPanel_Open(snap_);
                    apply();
                    next = HokFocus::HandPanel;
                } else if (i == 1 && snap_.ja) {
                    // On the JA form the relation to the cooperative comes after the base, so
                    // Enter goes to whichever of the two options is set.
                    next = snap_.member ? HokFocus::Member : HokFocus::NonMember;
                }
                moveFocus(next);
                return true;
            }
        // The Enter order of the fields.
        const std::pair<QObject*, QWidget*> order[] = {
            {imText2, ImDate2},         {ImText3[0], ImText3[1]},     {ImText3[1], ImText3[2]},
            {ImText3[2], ImText3[3]},   {ImText3[3], ImDate3},        {ImDate2, SSCheck1[0]},
            {ImDate3, SSCheck1[0]},     {imDate1[0], CSComboBox1[0]}, {imDate1[1], imDate1[2]},
            {imDate1[2], SSCheck1[1]},  {imText1[6], SSCommand1[0]},  {LvChoice1, ImNumber5[1]},
            {SSCheck1[0], imText1[0]},  {SSCheck1[1], imText1[1]},    {SSCheck1[2], imText1[1]},
            {SSOption1[0], imText1[6]}, {SSOption1[1], imText1[6]}};
        for (const auto& [from, to] : order)
            if (watched == from) {
                // The key is used up here. Fields that are not in the table leave it to the base
                // class at the end.
                to->setFocus();
                return true;
            }
        for (int i = 0; i < 3; ++i)
            if (watched == ImNumber1[size_t(i)]) {
                // Enter runs from the premium to the fee, the net amount and then the 自/事 field.
                // On the JA form fee and net are hidden, so it goes there straight from the
                // premium.
                const bool last = snap_.ja || i == 2;
                (last ? static_cast<QWidget*>(imText1[7]) : static_cast<QWidget*>(ImNumber1[size_t(i + 1)]))
                    ->setFocus();
                return true;
            }
    }
    return Screen::eventFilter(watched, event);
}

// With the hand-entry panel open, Escape cancels the panel alone; otherwise the key is left to the
// base class.
void HokprtForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Picture5->isVisible()) {
        SSCommand5_Click(1);
        return;
    }
    Screen::keyPressEvent(event);
}

void HokprtForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set first, so that callbacks still to come find the screen closed and leave the controls
    // alone. The unload is never refused: cancel stays untouched.
    closed_ = true;
    showGuidePanel = true;
    keepBoard = false;
    // There is no preview yet if the form goes before Form_Load() has made one.
    if (preview_)
        preview_->Close();
}

void HokprtForm::closeScreen()
{
    // Marked closed before the window goes, so that rules and markings set off while closing do
    // nothing.
    closed_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    Screen_Close(this);
}

} // namespace lm::forms
