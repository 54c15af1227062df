/*
 * Runs the screen of the weight tax payment slip: it builds the controls, opens the job and passes
 * the clerk's input to the rule functions. The state lives in snap_ and the settings in set_; the
 * controls mirror them. Form_Load prepares what depends on mode and settings, then Form_Activate
 * lets Juryo_Open read the job and fill() shows it. A click on a box or option goes through
 * runRule(), which captures the typed fields, runs the rule on snap_ and writes the result back
 * with apply(). The flags applying_, opening_, closed_ and taxFocused_ tell the clerk's input from
 * changes the screen makes itself.
 */
#include "forms/weight_tax/ui/JuryoForm.h"

#include "base/ext_process.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "controls/form_helpers.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "lmstool/ui/show_then_ask.h"
#include "platform/env/env.h"
#include "settings/paths.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::forms
{

namespace
{

// The text of a chosen box. A box shows its state but does not hold it: apply() writes the tick
// from snap_, and capture() does not read it back.
const QString kTick = QStringLiteral("レ");

// A button serving as a tick box of the slip. Without a focus policy it is passed over by Tab,
// which moves through the fields to be typed in.
QPushButton* markBox(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedSize(28, 24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* juryoCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// The index is shared by ImNumber1 and the snapshot's weight fields: 1 belongs to the passenger
// class, 2 and 3 to small trucks, 4 and 5 to other vehicles.
ImNumber* weightField(QWidget* parent, int index)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(QStringLiteral("ImNumber1_%1").arg(index));
    // A weight holds no sign (a minus is refused as it is typed) and at most 99,999 kg.
    n->setRange(0, 99999);
    n->setDisplayFormat(QStringLiteral("####0"));
    n->setCaption(QStringLiteral("kg"));
    n->setFixedWidth(90);
    return n;
}

void setColour(QWidget* w, quint32 colour)
{
    Ctl_ForceColors(w, colour, 0x000000);
}

} // namespace

// Makes the controls and nothing more. Settings and job are not there yet, so what build() calls
// must not depend on set_ or snap_; Form_Load and Form_Activate adjust the controls later.
JuryoForm::JuryoForm() : Screen(ScreenId::JuryoForm)
{
    guardsEntries = true;
    build();
}

void JuryoForm::build()
{
    auto* top = new QHBoxLayout(this);
    top->addWidget(buildFacsimile(), 3);
    top->addWidget(buildSide(), 2);
}

// Lays the slip out on a six-column grid. The row counter moves on through row++ in the last
// addWidget of a line, so an item added after that one lands on the next line. The Label1 numbers
// given here are used again by Form_Load and applyLook() to hide captions together with their
// boxes; renumbering one means changing those places too.
QWidget* JuryoForm::buildFacsimile()
{
    SSFrame1[1] = new QGroupBox(this);
    SSFrame1[1]->setObjectName(QStringLiteral("SSFrame1_1"));
    SSFrame1[1]->setMaximumWidth(640);
    SSFrame1[1]->setAutoFillBackground(true);
    auto* g = new QGridLayout(SSFrame1[1]);
    int row = 0;
    Label1[0] = new QLabel(QStringLiteral("自動車重量税納付書（検査自動車）"), SSFrame1[1]);
    QFont title = Label1[0]->font();
    title.setPointSizeF(title.pointSizeF() * 1.3);
    title.setBold(true);
    Label1[0]->setFont(title);
    g->addWidget(Label1[0], row++, 0, 1, 6, Qt::AlignHCenter);

    Label1[1] = juryoCaption(QStringLiteral("提出年月日"), SSFrame1[1]);
    imDate1 = new ImDate(SSFrame1[1]);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    // The submission date shows the day form of every screen's date fields.
    DateForm_Apply(imDate1, DateKind::Day);
    Label1[2] = juryoCaption(QStringLiteral("自動車登録番号又は車両番号"), SSFrame1[1]);
    SSPanel1[0] = new QLabel(SSFrame1[1]);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    SSPanel1[0]->setFrameShape(QFrame::Panel);
    SSPanel1[0]->setFrameShadow(QFrame::Sunken);
    g->addWidget(Label1[1], row, 0);
    g->addWidget(imDate1, row, 1, 1, 2);
    g->addWidget(Label1[2], row, 3);
    g->addWidget(SSPanel1[0], row++, 4, 1, 2);

    Label1[3] = juryoCaption(QStringLiteral("氏名又は名称"), SSFrame1[1]);
    Label1[4] = juryoCaption(QStringLiteral("住所"), SSFrame1[1]);
    // Index 1 is the name and 2 the address, also in imText1_Select() and capture(). Their
    // captions are Label1[3] and Label1[4], hence i + 2.
    for (int i : {1, 2}) {
        imText1[size_t(i)] = new ImText(SSFrame1[1]);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        // The slip's name and address are the customer's user and address (saved back to them).
        BoxEntry_Take(imText1[size_t(i)], i == 1 ? print::Box::CustomerName : print::Box::CustomerAddress);
        // The filter opens the selection list on a mouse press or the Down key.
        imText1[size_t(i)]->installEventFilter(this);
        g->addWidget(Label1[size_t(i + 2)], row, 0);
        g->addWidget(imText1[size_t(i)], row++, 1, 1, 5);
    }

    Label1[5] = juryoCaption(QStringLiteral("有効期間"), SSFrame1[1]);
    g->addWidget(Label1[5], row, 0);
    auto* years = new QHBoxLayout;
    // Box i stands for i + 1 years, the same index the tax computation takes. The lambda copies i,
    // because the loop variable is gone by the time of a click.
    for (int i = 0; i < 3; ++i) {
        SSPanel2[size_t(i)] = markBox(SSFrame1[1], QStringLiteral("SSPanel2_%1").arg(i));
        connect(SSPanel2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel2_Click(i); });
        Label1[size_t(6 + i)] = juryoCaption(QStringLiteral("%1年").arg(i + 1), SSFrame1[1]);
        years->addWidget(SSPanel2[size_t(i)]);
        years->addWidget(Label1[size_t(6 + i)]);
    }
    years->addStretch();
    g->addLayout(years, row++, 1, 1, 5);

    Label1[9] = juryoCaption(QStringLiteral("自家用・事業用の別"), SSFrame1[1]);
    g->addWidget(Label1[9], row, 0);
    auto* use = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        SSPanel3[size_t(i)] = markBox(SSFrame1[1], QStringLiteral("SSPanel3_%1").arg(i));
        connect(SSPanel3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel3_Click(i); });
        Label1[size_t(10 + i)] =
            juryoCaption(i == 0 ? QStringLiteral("自家用") : QStringLiteral("事業用"), SSFrame1[1]);
        use->addWidget(SSPanel3[size_t(i)]);
        use->addWidget(Label1[size_t(10 + i)]);
    }
    use->addStretch();
    g->addLayout(use, row++, 1, 1, 5);

    Label1[12] = juryoCaption(QStringLiteral("自動車の区分等"), SSFrame1[1]);
    g->addWidget(Label1[12], row, 0);
    const char16_t* classes[4] = {u"乗用自動車", u"車両総重量2.5トン以下の貨物自動車", u"二輪の小型自動車",
                                  u"その他の自動車"};
    // The box index is the WeightClass value, so the order of the captions must follow that enum.
    for (int i = 0; i < 4; ++i) {
        SSPanel4[size_t(i)] = markBox(SSFrame1[1], QStringLiteral("SSPanel4_%1").arg(i));
        connect(SSPanel4[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel4_Click(i); });
        Label1[size_t(13 + i)] = juryoCaption(QString::fromUtf16(classes[i]), SSFrame1[1]);
        g->addWidget(SSPanel4[size_t(i)], row, 1);
        g->addWidget(Label1[size_t(13 + i)], row, 2);
        // The two-wheeler row gets no weight field and no weight caption. Label1[19] is therefore
        // not created, and code walking over the weight captions has to name 17, 18 and 20 instead
        // of counting through.
        if (i == 0) {
            Label1[17] = juryoCaption(QStringLiteral("車両重量"), SSFrame1[1]);
            g->addWidget(Label1[17], row, 3);
            ImNumber1[1] = weightField(SSFrame1[1], 1);
            g->addWidget(ImNumber1[1], row, 4);
        } else if (i == 1 || i == 3) {
            const int first = i == 1 ? 2 : 4;
            Label1[size_t(17 + i)] = juryoCaption(QStringLiteral("車両総重量"), SSFrame1[1]);
            g->addWidget(Label1[size_t(17 + i)], row, 3);
            ImNumber1[size_t(first)] = weightField(SSFrame1[1], first);
            ImNumber1[size_t(first + 1)] = weightField(SSFrame1[1], first + 1);
            g->addWidget(ImNumber1[size_t(first)], row, 4);
            g->addWidget(ImNumber1[size_t(first + 1)], row, 5);
        }
        ++row;
    }

    Label1[21] = juryoCaption(QStringLiteral("検査の種別"), SSFrame1[1]);
    g->addWidget(Label1[21], row, 0);
    auto* kinds = new QHBoxLayout;
    const char16_t* kindNames[5] = {u"新規・持込", u"新規・指定", u"構造変更", u"継続・持込", u"継続・指定"};
    // The position of a kind is the value kept in snap_.inspectionKind; moving a caption changes
    // what a stored index means.
    for (int i = 0; i < 5; ++i) {
        SSPanel5[size_t(i)] = markBox(SSFrame1[1], QStringLiteral("SSPanel5_%1").arg(i));
        connect(SSPanel5[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel5_Click(i); });
        Label1[size_t(22 + i)] = juryoCaption(QString::fromUtf16(kindNames[i]), SSFrame1[1]);
        kinds->addWidget(SSPanel5[size_t(i)]);
        kinds->addWidget(Label1[size_t(22 + i)]);
    }
    kinds->addStretch();
    g->addLayout(kinds, row++, 1, 1, 5);

    Label1[27] = juryoCaption(QStringLiteral("納付税額"), SSFrame1[1]);
    ImNumber1[0] = new ImNumber(SSFrame1[1]);
    ImNumber1[0]->setObjectName(QStringLiteral("ImNumber1_0"));
    // The same limit as kTaxFieldMax, above which JuryoTax_Compute reports the amount as not
    // filled. The two have to be changed together.
    ImNumber1[0]->setRange(0, 999999);
    ImNumber1[0]->setCaption(QStringLiteral("円"));
    ImNumber1[0]->setFixedWidth(120);
    g->addWidget(Label1[27], row, 0);
    g->addWidget(ImNumber1[0], row++, 1, 1, 2);

    Label1[28] = juryoCaption(QStringLiteral("代理人"), SSFrame1[1]);
    ImText3 = new QPlainTextEdit(SSFrame1[1]);
    ImText3->setObjectName(QStringLiteral("ImText3"));
    // Display only: fill() writes the company lines from the settings, and capture() takes nothing
    // from here.
    ImText3->setReadOnly(true);
    ImText3->setFocusPolicy(Qt::NoFocus);
    ImText3->setFixedHeight(80);
    g->addWidget(Label1[28], row, 0);
    g->addWidget(ImText3, row++, 1, 1, 5);

    // Connected in one loop at the end, because the six fields are created in different places
    // above and the tax field, index 0, comes last.
    for (int i = 0; i < 6; ++i) {
        connect(ImNumber1[size_t(i)], &ImNumber::Change, this, [this, i] { ImNumber1_Change(i); });
        connect(ImNumber1[size_t(i)], &ImNumber::LostFocus, this, [this, i] { ImNumber1_LostFocus(i); });
        ImNumber1[size_t(i)]->installEventFilter(this);
    }
    return SSFrame1[1];
}

QWidget* JuryoForm::buildSide()
{
    auto* side = new QWidget(this);
    side->setMaximumWidth(300);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);

    SSFrame1[2] = new QGroupBox(QStringLiteral("【 納付書様式 】"), side);
    CSComboBox1 = new CSComboBox(SSFrame1[2]);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    CSComboBox1->setColumnWidths({0, 24});
    // The row number is what goes into snap_.slipKind, so the order of the entries matters. They
    // are added before the signal is connected, since a combo box selects its first entry on being
    // filled and would call the handler during construction.
    CSComboBox1->addEntries(
        {QStringLiteral("0;検査自動車用納付書"), QStringLiteral("1;新規検査自動車用納付書")});
    (new QVBoxLayout(SSFrame1[2]))->addWidget(CSComboBox1);
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Change(); });
    v->addWidget(SSFrame1[2]);

    SSPanel6[0] = new QGroupBox(side);
    SSPanel6[0]->setObjectName(QStringLiteral("SSPanel6_0"));
    auto* r = new QGridLayout(SSPanel6[0]);
    SSPanel6[1] = new QGroupBox(QStringLiteral("減免措置"), SSPanel6[0]);
    auto* rr = new QGridLayout(SSPanel6[1]);
    const char16_t* names[6] = {u"免税", u"75%減税", u"50%減税", u"減税率", u"なし", u"25%減税"};
    for (int i = 0; i < 6; ++i) {
        // なし, index 4, is a child of the outer panel. It stays usable when apply() disables the
        // inner panel for a rate table other than Eco.
        SSOption1[size_t(i)] =
            new QRadioButton(QString::fromUtf16(names[i]), i == 4 ? SSPanel6[0] : SSPanel6[1]);
        SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
    }
    imNumber2 = new ImNumber(SSPanel6[1]);
    imNumber2->setObjectName(QStringLiteral("imNumber2"));
    // A percentage, matching the 0 to 100 expected of the reduction in TaxInputs.
    imNumber2->setRange(0, 100);
    imNumber2->setCaption(QStringLiteral("%"));
    imNumber2->installEventFilter(this);
    connect(imNumber2, &ImNumber::Change, this, [this] { imNumber2_Change(); });
    rr->addWidget(SSOption1[0], 0, 0);
    rr->addWidget(SSOption1[1], 0, 1);
    rr->addWidget(SSOption1[2], 1, 0);
    rr->addWidget(SSOption1[5], 1, 1);
    rr->addWidget(SSOption1[3], 2, 0);
    rr->addWidget(imNumber2, 2, 1);
    r->addWidget(SSOption1[4], 0, 0);
    r->addWidget(SSPanel6[1], 1, 0);
    v->addWidget(SSPanel6[0]);

    SSFrame2[0] = new QGroupBox(QStringLiteral("登録印紙"), side);
    CSComboBox2 = new CSComboBox(SSFrame2[0]);
    CSComboBox2->setObjectName(QStringLiteral("CSComboBox2"));
    (new QVBoxLayout(SSFrame2[0]))->addWidget(CSComboBox2);
    v->addWidget(SSFrame2[0]);
    const char16_t* options[8] = {u"指定",       u"持込",       u"エコカー", u"エコカー以外",
                                  u"13年経過車", u"18年経過車", u"OSS申請",  u"窓口申請"};
    SSFrame2[1] = new QGroupBox(QStringLiteral("検査区分"), side);
    SSFrame2[2] = new QGroupBox(QStringLiteral("適用税率"), side);
    SSFrame2[3] = new QGroupBox(QStringLiteral("申請方法"), side);
    auto* placeRow = new QHBoxLayout(SSFrame2[1]);
    auto* tableRow = new QGridLayout(SSFrame2[2]);
    auto* methodRow = new QHBoxLayout(SSFrame2[3]);
    for (int i = 0; i < 8; ++i) {
        // One array holds three separate choices: 0 and 1 the place, 2 to 5 the rate table, 6 and
        // 7 the method. Qt makes radio buttons exclusive among those with the same parent, so each
        // group needs its own frame; in a shared one, choosing a table would clear the place.
        QGroupBox* frame = i < 2 ? SSFrame2[1] : i < 6 ? SSFrame2[2] : SSFrame2[3];
        SSOption2[size_t(i)] = new QRadioButton(QString::fromUtf16(options[i]), frame);
        SSOption2[size_t(i)]->setObjectName(QStringLiteral("SSOption2_%1").arg(i));
        connect(SSOption2[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption2_Click(i); });
        if (i < 2)
            placeRow->addWidget(SSOption2[size_t(i)]);
        else if (i < 6)
            tableRow->addWidget(SSOption2[size_t(i)], i - 2, 0);
        else
            methodRow->addWidget(SSOption2[size_t(i)]);
    }
    v->addWidget(SSFrame2[1]);
    v->addWidget(SSFrame2[2]);
    v->addWidget(SSFrame2[3]);

    auto* hint = new QHBoxLayout;
    Picture1 = new QLabel(side);
    Picture1->setObjectName(QStringLiteral("Picture1_0"));
    Label2 = juryoCaption(
        QStringLiteral("任意の税額に変更する場合は自動車区分や有効期間などの条件を先に指定して下さい｡"),
        side);
    hint->addWidget(Picture1);
    hint->addWidget(Label2, 1);
    v->addLayout(hint);

    const char16_t* captions[4] = {u" 印字", u" 中断", u"税額と重量の\n消去", u"重量税\n計算ツール"};
    const char16_t* tips[4] = {
        u"重量税納付書の印字を行ないます。", u"重量税納付書印字処理を中断します。",
        u"税額と重量を消去します｡ 再表示する場合は自動車区分の「レ」をクリックして下さい｡", u""};
    auto* buttons = new QGridLayout;
    auto* focusColour = new ButtonFocusColour(this);
    // The index is the case number in SSCommand1_Click(), so captions, tips and cases have to stay
    // in the same order. Two buttons go on a row: index 2 lands at row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf16(captions[i]), side);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)]->setAutoDefault(true);
        SSCommand1[size_t(i)]->setMinimumHeight(36);
        focusColour->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        buttons->addWidget(SSCommand1[size_t(i)], i / 2, i % 2);
    }
    v->addLayout(buttons);
    v->addStretch();
    return side;
}

// Sets up what can be known before the job is read. The settings come first because the visibility
// of the panels and the captions depend on them. Only the mode and the vehicle's ID are put into
// the snapshot; the rest follows when Form_Activate runs the opening.
void JuryoForm::Form_Load()
{
    showGuidePanel = true;
    keepBoard = false;
    Form_LockDropDowns(this);
    set_ = JuryoSettings_Load();
    snap_.mode = open_.mode == WeightTaxMode::Light ? kModeLight : kModeRegistered;
    snap_.carId = open_.vehicle.id;
    // Told from the text of the ID itself, as no record has been read at this point.
    snap_.noPlates = snap_.carId.startsWith(QStringLiteral("中古新規"));
    snap_.firstActivate = true;
    const bool light = snap_.mode == kModeLight;
    SSFrame1[2]->hide(); // shown for the slips that have a slip kind, once the job is read
    // Without a style this whole block is passed over, the adjustments for light vehicles
    // included.
    if (set_.style != StyleNotSet) {
        // Only the 関東 slip of registered vehicles has the inspection kinds and the inspection place.
        const bool kinds = light || set_.style == StyleKanto;
        for (int i = 0; i < 5; ++i) {
            SSPanel5[size_t(i)]->setVisible(kinds);
            Label1[size_t(22 + i)]->setVisible(kinds);
        }
        Label1[21]->setVisible(kinds);
        if (set_.style == StyleNiigata)
            Label1[28]->setText(QStringLiteral("代理人の名称"));
        else if (set_.style == StyleChubu)
            Label1[28]->setText(QStringLiteral("代理人の名     称及     び住     所"));
        // Disabled here, while tallyOn below decides whether the frame is shown.
        SSFrame2[1]->setEnabled(!light && set_.style == StyleKanto);
        // The light slip has neither classes nor weights nor a one-year period, so these boxes go
        // together with their captions. The tax field, index 0, stays. applyLook() leaves
        // visibility alone in this mode, so what is hidden here remains hidden.
        if (light) {
            Label1[0]->setText(Juryo_Title(kModeLight, 0));
            SSFrame1[2]->hide();
            SSPanel2[0]->hide();
            Label1[6]->hide();
            Label1[12]->hide();
            for (int i = 0; i < 4; ++i) {
                SSPanel4[size_t(i)]->hide();
                Label1[size_t(13 + i)]->hide();
            }
            for (int i = 1; i <= 5; ++i)
                ImNumber1[size_t(i)]->hide();
            for (int i : {17, 18, 20})
                Label1[size_t(i)]->hide();
            SSCommand1[2]->setText(QStringLiteral("納付税額の消去"));
            SSCommand1[2]->setToolTip(QStringLiteral("税額を消去します｡ 再表示する場合は") +
                                      QStringLiteral("有効期間や自/事の「レ」をクリックして下さい｡"));
        }
    }
    // The closing 0 in the first format shows a tax of zero as 0, while the second leaves the
    // field blank. Other amounts look the same in both: 24600 reads 24,600.
    ImNumber1[0]->setDisplayFormat(set_.zeroTaxPrint ? QStringLiteral("###,##0") : QStringLiteral("###,###"));
    SSPanel6[0]->setVisible(set_.reductionPanel);
    // The rate table frame, index 2, is needed for the computation and is shown whatever tallyOn
    // says; the other three depend on it.
    for (int i = 0; i < 4; ++i)
        SSFrame2[size_t(i)]->setVisible(i == 2 || set_.tallyOn);
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("印刷.gif"))));
    SSCommand1[1]->setIcon(QIcon(Picture_Path(bmp, QStringLiteral("中断.gif"))));
    Picture1->setPixmap(QPixmap(Picture_Path(bmp, QStringLiteral("注意.gif"))));
    SSCommand1[3]->setToolTip(set_.toolUrl);
    setWindowTitle(QStringLiteral("重量税納付書"));
    // closed_ is handed over as a function, so it is read when the check is made and not fixed at
    // its present value.
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// Opens the same job again from an empty snapshot, keeping just the mode and what identifies the
// vehicle. Everything typed or chosen is dropped. Form_Activate returns early unless firstActivate
// is set, so the reload relies on the value a new JuryoSnap gives that flag. entriesSaved() comes
// last, once the controls hold the job's values again.
void JuryoForm::reload()
{
    JuryoSnap fresh;
    fresh.mode = snap_.mode;
    fresh.carId = snap_.carId;
    fresh.noPlates = snap_.noPlates;
    snap_ = fresh;
    Form_Activate();
    entriesSaved();
}

// Places the window at each activation but goes through the opening only while firstActivate is
// set.
void JuryoForm::Form_Activate()
{
    if (closed_ || opening_)
        return;
    placeInArea(4);
    if (!snap_.firstActivate)
        return;
    // The opening asks questions; an activation meanwhile (the window regaining the focus) only places it.
    opening_ = true;
    SSCommand1[3]->setEnabled(runState().RemoteSupportOn);
    // Declared outside the block so that shown is destroyed before the outcome is applied and the
    // controls are filled for good.
    ScreenOutcome<> end;
    {
        // Each question of the opening comes over the screen filled with what is read so far.
        const ShowThenAsk shown([this] {
            // fill() writes to the controls and resizes the window, which must not happen once the
            // screen is closed.
            if (!closed_)
                fill();
        });
        end = JuryoFlow_Run([&] { return Juryo_Open(snap_, set_, env::now().date()); });
    }
    opening_ = false;
    // When the outcome has been dealt with there, the screen is not filled any more.
    if (applyOutcome(end))
        return;
    fill();
    // Tests whether there is an amount, not its size: a tax of 0 also puts the focus on the print
    // button.
    if (snap_.tax)
        SSCommand1[0]->setFocus();
}

// The opening's values on the controls, the window grown to them.
void JuryoForm::fill()
{
    // Changes the displayed text alone. snap_.carId keeps its form, and reload() carries it over
    // as the vehicle's ID.
    snap_.carIdDisp =
        snap_.job.vehicle.旧ナンバープレート != 0 ? FixedField_Rearrange(snap_.carId, false) : snap_.carId;
    applying_ = true;
    // The list has to be filled before apply() selects the row of snap_.stamp, because an index
    // into an empty combo box selects nothing.
    CSComboBox2->clear();
    CSComboBox2->addItems(snap_.stamps);
    SSPanel1[0]->setText(snap_.carIdDisp);
    imText1[1]->setText(snap_.name);
    imText1[2]->setText(snap_.address);
    ImText3->setPlainText(Text_JoinLines(set_.company, 4, 1));
    applying_ = false;
    apply();
    // Comes after apply(), which shows and hides controls and so changes the room they need.
    fitWindow();
}

// Reads the fields the clerk types or picks in directly. Ticks and options are missing on purpose,
// as their rules have already put them into snap_. The weights are not read either: they arrive
// through ImNumber1_LostFocus().
void JuryoForm::capture()
{
    snap_.name = imText1[1]->Text();
    snap_.address = imText1[2]->Text();
    const QVariant d = imDate1->Value();
    snap_.submission = d.isNull() ? QDate() : d.toDate();
    const QVariant tax = ImNumber1[0]->Value();
    // An empty field becomes no amount, which is kept apart from a tax of 0.
    snap_.tax = tax.isNull() ? std::nullopt : std::optional<int64_t>(int64_t(tax.toDouble()));
    snap_.stamp = CSComboBox2->currentIndex();
    snap_.rateField = float(imNumber2->Value().toDouble());
    // A combo box without a selection reports -1, which is taken as slip kind 0.
    snap_.slipKind = qMax(0, CSComboBox1->currentIndex());
}

// Writes the snapshot to the controls, whichever part of it has changed, so a rule need not say
// what it touched. Name, address, date and percentage are not written and keep what the clerk
// typed. While applying_ is set the change handlers do nothing: a signal raised by
// setCurrentIndex(), for one, is not a choice of the clerk's.
void JuryoForm::apply()
{
    applying_ = true;
    const JuryoSnap& s = snap_;
    for (int i = 0; i < 3; ++i)
        SSPanel2[size_t(i)]->setText(i == s.years ? kTick : QString());
    for (int i = 0; i < 2; ++i)
        SSPanel3[size_t(i)]->setText(i == s.use ? kTick : QString());
    // A light vehicle also carries a class value, ClassPassenger from JuryoTax_Start, so the mode
    // has to be asked before a box is ticked.
    for (int i = 0; i < 4; ++i)
        SSPanel4[size_t(i)]->setText(i == s.cls && s.mode == kModeRegistered ? kTick : QString());
    for (int i = 0; i < 5; ++i)
        SSPanel5[size_t(i)]->setText(i == s.inspectionKind ? kTick : QString());
    for (int i = 1; i <= 5; ++i) {
        ImNumber1[size_t(i)]->setValue(s.fields[size_t(i)]);
        // Only the fields of the chosen class can be typed in, in the same grouping as
        // JuryoTax_FillClass. For a two-wheeler all five are disabled.
        const bool own = (i == 1 && s.cls == ClassPassenger) ||
                         ((i == 2 || i == 3) && s.cls == ClassSmallTruck) ||
                         ((i == 4 || i == 5) && s.cls == ClassOther);
        ImNumber1[size_t(i)]->setEnabled(own);
    }
    // An invalid QVariant empties the field when there is no amount; a tax of 0 is passed as a
    // number.
    ImNumber1[0]->setValue(s.tax ? QVariant(double(*s.tax)) : QVariant());
    for (int i = 0; i < 6; ++i)
        SSOption1[size_t(i)]->setChecked(i == s.reductionOption);
    // Reductions are open for the Eco table alone, and the percentage needs the option 減税率 as
    // well.
    SSPanel6[1]->setEnabled(s.table == RateTable::Eco);
    imNumber2->setEnabled(s.table == RateTable::Eco && s.reductionOption == kReductionRate);
    for (int i = 0; i < 4; ++i)
        SSOption2[size_t(2 + i)]->setChecked(int(s.table) == i);
    SSOption2[0]->setChecked(s.designated);
    SSOption2[1]->setChecked(!s.designated);
    SSFrame2[3]->setEnabled(s.designated);
    for (int i : {6, 7}) {
        // Without a designated place neither method may be checked, but Qt refuses to uncheck the
        // checked button of an exclusive group. Exclusivity is therefore lifted for the change.
        // With designated and counterMethod both true, 7 is checked and 6 is not; with designated
        // false both are cleared.
        SSOption2[size_t(i)]->setAutoExclusive(false);
        SSOption2[size_t(i)]->setChecked(s.designated && (i == 7) == s.counterMethod);
        SSOption2[size_t(i)]->setAutoExclusive(true);
    }
    CSComboBox2->setCurrentIndex(s.stamp);
    SSFrame1[2]->setVisible(s.slipKindShown && s.mode == kModeRegistered);
    CSComboBox1->setCurrentIndex(s.slipKind);
    applyLook();
    applying_ = false;
}

// Fits the boxes and colours to the slip kind. It is called from apply() and directly when the
// slip kind changes.
void JuryoForm::applyLook()
{
    const SlipLook look =
        Slip_Look(snap_.mode, set_.style, set_.chubuOnePaper, snap_.job.vehicle.自事 == 1, snap_.slipKind);
    // Visibility is set both ways, so a box hidden for one slip kind returns with the next. Light
    // vehicles are left out, since this would bring back boxes that Form_Load has hidden.
    if (snap_.mode == kModeRegistered) {
        SSPanel2[2]->setVisible(!look.hideThreeYears);
        Label1[8]->setVisible(!look.hideThreeYears);
        SSPanel3[0]->setVisible(!look.hidePrivate);
        Label1[10]->setVisible(!look.hidePrivate);
        SSPanel3[1]->setVisible(!look.hideBusiness);
        Label1[11]->setVisible(!look.hideBusiness);
        // The casts give the list one element type, as buttons, labels and number fields share
        // only QWidget. Box, captions and both weight fields of the small truck class must vanish
        // together.
        for (QWidget* w : {static_cast<QWidget*>(SSPanel4[1]), static_cast<QWidget*>(Label1[14]),
                           static_cast<QWidget*>(Label1[18]), static_cast<QWidget*>(ImNumber1[2]),
                           static_cast<QWidget*>(ImNumber1[3])})
            w->setVisible(!look.hideSmallTruck);
        SSPanel4[2]->setVisible(!look.hideTwoWheel);
        Label1[15]->setVisible(!look.hideTwoWheel);
    }
    setColour(SSFrame1[1], look.colour);
    for (QWidget* w :
         {static_cast<QWidget*>(imText1[1]), static_cast<QWidget*>(imText1[2]),
          static_cast<QWidget*>(SSPanel1[0]), static_cast<QWidget*>(imDate1), static_cast<QWidget*>(ImText3)})
        setColour(w, look.colour);
    for (QPushButton* b : SSPanel2)
        setColour(b, look.colour);
    for (QPushButton* b : SSPanel3)
        setColour(b, look.colour);
    for (QPushButton* b : SSPanel4)
        setColour(b, look.colour);
    for (QPushButton* b : SSPanel5)
        setColour(b, look.colour);
    // Starts at 1: the tax field is not given the slip's colour here, nor is the rate table frame
    // in the list further down.
    for (int i = 1; i <= 5; ++i)
        setColour(ImNumber1[size_t(i)], look.colour);
    for (QGroupBox* f : {SSFrame1[2], SSFrame2[0], SSFrame2[1], SSFrame2[3]}) {
        // Qt does not paint a child widget's own background from its palette unless this is on.
        f->setAutoFillBackground(true);
        setColour(f, look.colour);
    }
}

// The common path for the clerk's changes. capture() has to come before the rule: apply() writes
// tax, stamp and slip kind back from snap_, and a choice made since the last rule would otherwise
// be overwritten by the old one. The rule runs before this function returns, so callers may
// capture their arguments by reference.
void JuryoForm::runRule(const std::function<void()>& rule)
{
    if (applying_ || closed_)
        return;
    capture();
    const ScreenOutcome<> end = JuryoFlow_Run([&] {
        rule();
        // A rule returns nothing itself; if it runs to its end, the screen simply stays.
        return ScreenOutcome<>::stay();
    });
    // The controls are left as they are when the outcome ends the work on this screen.
    if (applyOutcome(end))
        return;
    apply();
}

void JuryoForm::SSPanel2_Click(int index)
{
    runRule([&] { Years_Click(snap_, set_, index); });
}

void JuryoForm::SSPanel3_Click(int index)
{
    runRule([&] { Use_Click(snap_, set_, index); });
}

void JuryoForm::SSPanel4_Click(int index)
{
    runRule([&] { Class_Click(snap_, set_, index); });
}

void JuryoForm::SSPanel5_Click(int index)
{
    runRule([&] { InspectionKind_Click(snap_, index); });
}

void JuryoForm::SSOption1_Click(int index)
{
    // snap_.rateField is read inside the lambda, after capture() has refreshed it. Read outside,
    // it would be the percentage from before the last typing.
    runRule([&] { Reduction_Choose(snap_, set_, index, snap_.rateField); });
    // This has to follow runRule(): apply() enables the percentage field for this option, and a
    // disabled widget does not take the focus.
    if (index == kReductionRate)
        imNumber2->setFocus();
    else
        SSCommand1[0]->setFocus();
}

// A percentage matters only under the option 減税率. Each change computes anew, and since apply()
// does not write this field, the digits being typed are left alone.
void JuryoForm::imNumber2_Change()
{
    if (snap_.reductionOption != kReductionRate)
        return;
    runRule([&] { Reduction_Choose(snap_, set_, kReductionRate, snap_.rateField); });
}

// The first two branches take out the place and the method, which leaves 2 to 5 for the rate
// table. Subtracting 2 gives the enum value: 2 becomes Eco, 5 becomes Over18.
void JuryoForm::SSOption2_Click(int index)
{
    runRule([&] {
        if (index == 0 || index == 1)
            Place_Choose(snap_, index == 0);
        else if (index == 6 || index == 7)
            Method_Choose(snap_, index == 7);
        else
            Table_Choose(snap_, set_, RateTable(index - 2));
    });
}

// Notes what is being typed without computing anything. An emptied field is ignored here; for the
// tax field, capture() later turns it into no amount.
void JuryoForm::ImNumber1_Change(int index)
{
    if (applying_)
        return;
    const QVariant v = ImNumber1[size_t(index)]->Value();
    if (v.isNull())
        return;
    if (index == 0) {
        // An amount typed into the tax field stands until an input changes.
        if (taxFocused_) {
            snap_.manualTax = true;
            snap_.tax = int64_t(v.toDouble());
        }
    } else {
        // A changed weight ends the hold of a hand-typed tax. The weight itself is passed on when
        // the focus leaves the field.
        snap_.manualTax = false;
    }
}

// Passes a finished weight to its rule. Leaving the tax field runs no rule; it just ends the
// editing that eventFilter() noted on entry.
void JuryoForm::ImNumber1_LostFocus(int index)
{
    if (index == 0)
        taxFocused_ = false;
    if (index == 0 || snap_.mode != kModeRegistered)
        return;
    // Read here because capture() does not cover the weights, and apply() would put the old value
    // back. An empty field counts as 0.
    const int32_t value = int32_t(ImNumber1[size_t(index)]->Value().toDouble());
    runRule([&] { Weight_LostFocus(snap_, set_, index, value); });
}

// Changes title and look but no amount, so it does not go through runRule(). Until the opening is
// done it does nothing, because applyLook() needs the job's data in snap_.
void JuryoForm::CSComboBox1_Change()
{
    if (applying_ || snap_.firstActivate)
        return;
    snap_.slipKind = qMax(0, CSComboBox1->currentIndex());
    if (set_.style == StyleChugoku)
        Label1[0]->setText(Juryo_Title(snap_.mode, snap_.slipKind));
    applyLook();
}

// Offers the customer's entries below the field. Code 0 takes the 使用者 values, 1 the 依頼者 values and
// 2 empties the field; another code leaves the text as chosen. The texts come from the job's
// record, so a typed name can be replaced by the recorded one. snap_.name and snap_.address follow
// at the next capture().
void JuryoForm::imText1_Select(int index)
{
    ImText* field = imText1[size_t(index)];
    const QString kind = index == 1 ? QStringLiteral("氏名２") : QStringLiteral("住所２");
    const QString title = index == 1 ? QStringLiteral("使用者の氏名") : QStringLiteral("使用者の住所");
    const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
    if (CodeField_Select(host().codeLists, below.x() * 15, below.y() * 15, title, kind,
                         field->Tag().left(5).trimmed().toInt(), field)) {
        const int code = codeSelection().SelCode.toInt();
        const KokyakuRec& c = snap_.job.customer;
        if (code == 0)
            field->setText(index == 1 ? c.使用者 : c.使用者住所);
        else if (code == 1)
            field->setText(index == 1 ? c.依頼者 : c.依頼者住所);
        else if (code == 2)
            field->setText(QString());
    }
    // Done whether or not something was chosen, so the clerk can go on typing in the field.
    field->setFocus();
}

bool JuryoForm::eventFilter(QObject* watched, QEvent* event)
{
    // The tax field is being edited from its entry until it has taken what was typed (its LostFocus).
    if (watched == ImNumber1[0] && event->type() == QEvent::FocusIn)
        taxFocused_ = true;
    for (int i : {1, 2}) {
        if (watched != imText1[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress ||
            (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down)) {
            // The list opens from the event loop, after the present event has been handled, and
            // not in the middle of a mouse press. The Down key is swallowed, while the mouse press
            // still reaches the field so that it can take the focus.
            QTimer::singleShot(0, this, [this, i] { imText1_Select(i); });
            return event->type() == QEvent::KeyPress;
        }
    }
    if (watched == imNumber2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the percentage field leads on to the print button without pressing it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SSCommand1[0]->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void JuryoForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0: {
        // Called directly because printing does not go through runRule(), which would replace the
        // outcome of Juryo_Print with a plain stay. The marks below are set anew at each press, so
        // they disappear once a period is chosen.
        capture();
        // A slip without its period is refused: its boxes are marked while the message names it.
        for (QPushButton* b : SSPanel2)
            Ctl_MarkRequired(b, snap_.years < 0);
        const ScreenOutcome<> end = JuryoFlow_Run([&] { return Juryo_Print(snap_, set_, env::now()); });
        // Asked before the outcome is applied: a reload replaces the whole snapshot, and the
        // outcome of this printing is then dropped.
        if (snap_.reloadAsked) {
            reload();
            break;
        }
        applyOutcome(end);
        break;
    }
    case 1:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        break;
    case 2:
        // Clearing goes through runRule() so that the emptied amounts reach the controls.
        runRule([&] { Clear_Click(snap_, set_); });
        break;
    case 3:
        Juryo_OpenTool(set_);
        break;
    default:
        break;
    }
}

// Leaves cancel untouched, so closing is not refused here. closed_ makes handlers that still run
// afterwards return at once.
void JuryoForm::Form_Unload(int& cancel)
{
    (void)cancel;
    showGuidePanel = true;
    keepBoard = false;
    closed_ = true;
}

void JuryoForm::closeScreen()
{
    // Set first, because closing can move the focus, and a weight field losing it would otherwise
    // start a rule on a screen that is going away.
    closed_ = true;
    // The screen closes itself after printing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    Screen_Close(this);
}

} // namespace lm::forms
