/*
 * Builds the OCR form and power-of-attorney settings screen and keeps its controls in step with
 * one snapshot, snap_. The constructor makes the pages and the layout picker, then binds the
 * controls' values to the snapshot and connects the rules last. Rules change the snapshot and
 * apply() shows it again, with applying_ raised to keep the handlers quiet. Registered cars and
 * light cars share one page builder and take index 0 and 1 in the per-class arrays. shownKeys()
 * and registerAll() build their keys from the same snapshot, so both give the same keys for the
 * same state.
 */
#include "setup/ui/PrtIniForm1A.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/button_focus.h"
#include "controls/refusal_note.h"
#include "controls/value_entry.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "settings/sysinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/setup_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{

// Entries have the form code;caption, and code 1 is the value of a marked choice. The seven forms,
// three for registered cars and then four for light cars, serve both groups of marks: mark 7 takes
// entry 7 % 7 = 0 again. The order has to stay that of textUse, or marks would be stored under
// another form.
const char16_t* const kForms[7] = {u"1;専用3号(登録車)",  u"1;3号(登録車)",   u"1;1号(登録車)",
                                   u"1;1号(軽自動車)",    u"1;2号(軽自動車)", u"1;3号(軽自動車)",
                                   u"1;専用2号(軽自動車)"};

} // namespace

PrtIniForm1A::PrtIniForm1A() : PrtIniFrame(ScreenId::PrtIniForm1A, kPrtOcrTitle)
{
    const char16_t* tabs[5] = {u"ＯＣＲ ①", u"ＯＣＲ ②", u"ＯＣＲ ③", u"ＯＣＲ ④", u"委任状"};
    for (const char16_t* t : tabs)
        addTab(QString::fromUtf16(t));
    // The pages come in the order of the captions added above. After this line the controls that
    // followValues() binds exist; the picker, which it connects to as well, is made next.
    addPages({buildCommon(), buildClass(0), buildClass(1), buildCertificates(), buildProxy()});
    picker = addPicker();
    SSTab1->setMinimumSize(900, 520);
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    connectRules();
}

void PrtIniForm1A::connectRules()
{
    // Only the first choice of each class, the chassis mode, has a rule; the other two chassis
    // choices are merely stored. The guard stops the changes made by apply() from starting the
    // rule again.
    for (int c = 0; c < 2; ++c)
        connect(chassis[size_t(c)][0], &LvChoice::Change, this, [this, c] {
            if (applying_ || firstActivation())
                return;
            PrtOcr_ChassisRule(snap_, c);
            apply();
        });
    // These two marks need no rule: followValues() has stored the new value, and apply() works out
    // from it which panels and offsets are enabled.
    for (int k = 0; k < 2; ++k)
        connect(LvChoice13[size_t(k)], &LvChoice::Change, this, [this] {
            if (!applying_ && !firstActivation())
                apply();
        });
    // The rule is told which of the four offsets moved, 0 and 1 for the power of attorney, 2 and 3
    // for the request. It may change the snapshot, so apply() shows the result.
    for (int i = 0; i < 2; ++i)
        connect(ImNumber13[size_t(i)], &OffsetAdjuster::Change, this, [this, i] {
            if (applying_ || firstActivation())
                return;
            PrtOcr_ProxyOffset(snap_, i);
            apply();
        });
}

QWidget* PrtIniForm1A::buildCommon()
{
    auto* frame = new QGroupBox(QStringLiteral("【 ＯＣＲ申請書 （全車共通） 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame4_0"));
    auto* v = new QVBoxLayout(frame);
    ImText4[0] = multiLineBox(frame, QStringLiteral("ImText4_0"), 120);
    ImText4[1] = multiLineBox(frame, QStringLiteral("ImText4_1"), 50);
    ImText4[2] = multiLineBox(frame, QStringLiteral("ImText4_2"), 50);
    BoxEntry_TakeLines(ImText4[0], print::Box::OcrCompanyLines);
    BoxEntry_TakeLines(ImText4[1], print::Box::OcrExamineeName);
    BoxEntry_TakeLines(ImText4[2], print::Box::OcrExamineeAddress);
    // All 14 marks are made before marks() places them, since the lambda only lays out what is
    // already there: 0 to 6 under the remarks and 7 to 13 under the examinee.
    for (int i = 0; i < 14; ++i) {
        LvChoice4[size_t(i)] =
            choiceOf(frame, QStringLiteral("LvChoice4_%1").arg(i), QString::fromUtf16(kForms[i % 7]));
        LvChoice4[size_t(i)]->setToolTip(
            QStringLiteral("この様式に設定した文字データを印字する場合はマークして下さい"));
    }
    const auto marks = [this, frame](int first) {
        auto* g = new QGroupBox(QStringLiteral("設定した文字データを印字する様式をマークして下さい"), frame);
        auto* h = new QGridLayout(g);
        for (int i = 0; i < 7; ++i)
            h->addWidget(LvChoice4[size_t(first + i)], i / 4, i % 4);
        return g;
    };
    auto* remarks =
        groupOf(frame, QStringLiteral("備考欄または代理人名称"),
                {ImText4[0], new QLabel(QStringLiteral("※７行まで有効（専用様式の場合）"), frame), marks(0)});
    v->addWidget(remarks);
    auto* examinee =
        groupOf(frame, QStringLiteral("受検者"),
                {new QLabel(QStringLiteral("氏名または名称 (※2行まで有効)"), frame), ImText4[1],
                 new QLabel(QStringLiteral("住所 (※2行まで有効)"), frame), ImText4[2], marks(7)});
    v->addWidget(examinee);
    auto* code = new QGroupBox(QStringLiteral("整備工場コード"), frame);
    auto* ch = new QHBoxLayout(code);
    for (int i = 0; i < 2; ++i) {
        // The code prints in the OCR sheets' digit boxes: digits only.
        workshop[size_t(i)] = textBox(code, QStringLiteral("ImText4_%1").arg(3 + i), ValueKind::Digits,
                                      QStringLiteral("整備工場コード"), i == 0 ? 2 : 5);
        workshop[size_t(i)]->setMaximumWidth(i == 0 ? 40 : 80);
        workshop[size_t(i)]->setToolTip(
            QStringLiteral("OCR申請書へ印字するにはプログラムを更新する必要があります！"));
        ch->addWidget(workshop[size_t(i)]);
        if (i == 0)
            ch->addWidget(new QLabel(QStringLiteral("-"), code));
    }
    ch->addStretch(1);
    v->addWidget(code);
    return frame;
}

QWidget* PrtIniForm1A::buildClass(int c)
{
    const bool light = c == 1;
    auto* frame = new QGroupBox(light ? QStringLiteral("【 ＯＣＲ申請書 （軽自動車） 】")
                                      : QStringLiteral("【 ＯＣＲ申請書 （登録車） 】"),
                                this);
    const QString array = light ? QStringLiteral("14") : QStringLiteral("5");
    frame->setObjectName(QStringLiteral("SSFrame%1_0").arg(array));
    auto& cb = combo[size_t(c)];
    for (int i = 0; i < 8; ++i)
        cb[size_t(i)] = codeCombo(frame, QStringLiteral("CSComboBox") + array, i);
    // List 7 is the odd one: it holds font names and not coded entries, is filled in fill() and is
    // followed by its shown text instead of a code.
    cb[7]->setColumnWidths({});
    const QStringList left = {QStringLiteral("0;左"), QStringLiteral("1;右")};
    cb[6]->addEntries(left);
    cb[3]->addEntries(light
                          ? QStringList{QStringLiteral("0;1号様式"), QStringLiteral("1;その他の様式及び併用")}
                          : QStringList{QStringLiteral("0;第1号様式/第3号様式")});
    cb[5]->addEntries(
        {QStringLiteral("0;左"), QStringLiteral("1;右(頭0印字しない)"), QStringLiteral("2;右(頭0印字する)")});
    // There is no code 1 here. Codes 0 and 2 mean the same as in list 2 below, left-justified
    // without and with the leading zero, where 1 and 3 belong to the right-justified kinds.
    cb[4]->addEntries({QStringLiteral("0;左詰め(頭0印字しない)"), QStringLiteral("2;左詰め(頭0印字する)")});
    cb[0]->addEntries({light ? QStringLiteral("0;専用2号様式") : QStringLiteral("0;専用3号様式"),
                       QStringLiteral("1;その他の様式及び併用")});
    // The code is the digit count itself, so 3 reads as the last 3 digits; the entries run from 1
    // to 7.
    for (int d = 1; d <= 7; ++d)
        cb[1]->addEntry(QString::number(d) + QStringLiteral(";下") + QString::number(d) +
                        QStringLiteral("桁"));
    cb[2]->addEntries({QStringLiteral("0;左詰め(頭0印字しない)"), QStringLiteral("1;右詰め(頭0印字しない)"),
                       QStringLiteral("2;左詰め(頭0印字する)"), QStringLiteral("3;右詰め(頭0印字する)")});
    // The office prints on the OCR sheets at their addressee office's item: the box takes what it holds.
    office[size_t(c)] = textBox(frame, QStringLiteral("ImText%1_0").arg(array), print::Box::OcrOfficeName);
    auto& ch = chassis[size_t(c)];
    ch[0] = choiceOf(frame, QStringLiteral("LvChoice%1_0").arg(array),
                     QStringLiteral("0;\"-\"から後の\n1;\"-\"の前も含む\n2;無加工"));
    ch[1] = choiceOf(frame, QStringLiteral("LvChoice%1_1").arg(array), QStringLiteral("1;数字のみ"));
    // This count only goes into the wording of the two entries, 20 digits for light cars and 23
    // for registered ones; the stored value is the code 0 or 1.
    const QString digits = light ? QStringLiteral("20") : QStringLiteral("23");
    ch[2] = choiceOf(frame, QStringLiteral("LvChoice%1_2").arg(array),
                     QStringLiteral("0;\"-\"を除いた下") + digits + QStringLiteral("桁\n1;\"-\"を含んだ下") +
                         digits + QStringLiteral("桁"));
    auto* v = new QVBoxLayout(frame);
    auto* fontFrame = groupOf(frame, QStringLiteral("印字フォント"), {cb[7]});
    fontFrame->setObjectName(light ? QStringLiteral("SSFrame14_11") : QStringLiteral("SSFrame5_17"));
    auto* common = new QGroupBox(QStringLiteral("【 共通設定 】"), frame);
    auto* ch1 = new QHBoxLayout(common);
    ch1->addWidget(groupOf(common, QStringLiteral("登録番号の詰め方"), {cb[6]}));
    ch1->addWidget(groupOf(common,
                           light ? QStringLiteral("軽自動車検査協会名") : QStringLiteral("陸運支局名"),
                           {office[size_t(c)]}));
    ch1->addWidget(fontFrame);
    v->addWidget(common);
    auto* fresh = new QGroupBox(QStringLiteral("【 新規検査 】"), frame);
    auto* fh = new QHBoxLayout(fresh);
    fh->addWidget(groupOf(fresh, QStringLiteral("使用する様式"), {cb[3]}));
    fh->addWidget(groupOf(fresh, QStringLiteral("市区郡コード2桁時の詰め方"), {cb[5]}));
    fh->addWidget(groupOf(
        fresh, light ? QStringLiteral("車台番号 (1号/2号/3号)") : QStringLiteral("車台番号 (1号/3号)"),
        {ch[2], cb[4]}));
    v->addWidget(fresh);
    auto* cont = new QGroupBox(QStringLiteral("【 継続検査 】"), frame);
    auto* kh = new QHBoxLayout(cont);
    kh->addWidget(groupOf(cont, QStringLiteral("使用する様式"), {cb[0]}));
    kh->addWidget(groupOf(cont,
                          light ? QStringLiteral("車台番号 (専用2号)") : QStringLiteral("車台番号 (専用3号)"),
                          {ch[0], cb[1], ch[1], cb[2]}));
    v->addWidget(cont);
    auto* pos = new QGroupBox(QStringLiteral("【 印字位置微調整 】"), frame);
    auto* ph = new QHBoxLayout(pos);
    // The order of the forms fixes which stored offset each adjuster edits, and it differs between
    // the classes. Four light forms give 8 adjusters and three registered forms give 6, as many as
    // followValues() binds to pos14 and pos5.
    const QStringList forms = light
                                  ? QStringList{QStringLiteral("第1号様式"), QStringLiteral("第2号様式"),
                                                QStringLiteral("第3号様式"), QStringLiteral("専用第2号様式")}
                                  : QStringList{QStringLiteral("専用3号様式"), QStringLiteral("第3号様式"),
                                                QStringLiteral("第1号様式")};
    for (int f = 0; f < forms.size(); ++f) {
        auto* g = new QGroupBox(forms[f], pos);
        auto* gl = new QVBoxLayout(g);
        // Each form takes two places, vertical at 2 * f and horizontal at 2 * f + 1: the fourth
        // light form, f = 3, gets ImNumber14[6] and ImNumber14[7].
        for (int d = 0; d < 2; ++d) {
            auto* a = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, g);
            a->setObjectName(QStringLiteral("ImNumber%1_%2").arg(array).arg(2 * f + d));
            (light ? ImNumber14[size_t(2 * f + d)] : ImNumber5[size_t(2 * f + d)]) = a;
            gl->addWidget(a);
        }
        ph->addWidget(g);
    }
    v->addWidget(pos);
    // Only the light car page makes this choice, so buildClass(1) must have run before light2019
    // is used.
    if (light) {
        light2019 = choiceOf(frame, QStringLiteral("LvChoice14_3"), QStringLiteral("1;2019年度版"));
        v->addWidget(groupOf(frame, QStringLiteral("【OCRバージョン】"), {light2019}));
    }
    return frame;
}

QWidget* PrtIniForm1A::buildCertificates()
{
    auto* frame = new QGroupBox(QStringLiteral("【 証明書指示欄デフォルト値 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame1_0"));
    auto* g = new QGridLayout(frame);
    // The first four are forms of registered cars and the other five of light cars, which the test
    // i < 4 below relies on. Within each class 第1号様式 comes twice; the index, shared with
    // certDefault and CertCode_Legend(), keeps those settings apart.
    const char16_t* forms[9] = {u"専用3号様式", u"第3号様式", u"第1号様式", u"第1号様式", u"専用2号様式",
                                u"第3号様式",   u"第2号様式", u"第1号様式", u"第1号様式"};
    for (int i = 0; i < 9; ++i) {
        auto* box = new QGroupBox((i < 4 ? QStringLiteral("登録車 ") : QStringLiteral("軽自動車 ")) +
                                      QString::fromUtf16(forms[i]),
                                  frame);
        auto* h = new QHBoxLayout(box);
        imText1[size_t(i)] = textBox(box, QStringLiteral("imText1_%1").arg(i), kSettingWordChars);
        imText1[size_t(i)]->setMaximumWidth(50);
        auto* legend = new QLabel(
            QString(CertCode_Legend(i)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(), box);
        legend->setObjectName(QStringLiteral("Text1_%1").arg(i));
        h->addWidget(imText1[size_t(i)]);
        h->addWidget(legend);
        g->addWidget(box, i / 3, i % 3);
        // Only the codes of the legend are taken, typed or pasted.
        connect(imText1[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            const QString kept = CertCode_Filter(CertCode_Legend(i), text);
            // setText() below sends textChanged again and so re-enters this slot; the return on an
            // unchanged text is what ends that.
            if (kept == text)
                return;
            // Values shown by apply() are filtered here as well. The focus test below keeps the
            // refusal for a box the user is in, so filling a box without focus does not raise one.
            imText1[size_t(i)]->setText(kept);
            // A code the legend does not list is refused with a word, not dropped in silence.
            if (imText1[size_t(i)]->hasFocus())
                Entry_SayRefused(imText1[size_t(i)], CertCode_Refusal(CertCode_Legend(i)));
        });
    }
    return frame;
}

QWidget* PrtIniForm1A::buildProxy()
{
    auto* frame = new QGroupBox(QStringLiteral("【 委任状/申請依頼書 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame13_0"));
    auto* v = new QVBoxLayout(frame);
    ImText13[0] = multiLineBox(frame, QStringLiteral("ImText13_0"), 50);
    ImText13[1] = multiLineBox(frame, QStringLiteral("ImText13_1"), 50);
    // proxyFrames[2] holds the agent, while 0 and 1 are the offset frames made in the loop below.
    // apply() relies on this order.
    proxyFrames[2] = groupOf(frame, QStringLiteral("代理人"),
                             {new QLabel(QStringLiteral("氏名または名称 (※2行まで有効)"), frame), ImText13[0],
                              new QLabel(QStringLiteral("住所 (※2行まで有効)"), frame), ImText13[1]});
    proxyFrames[2]->setObjectName(QStringLiteral("SSFrame13_5"));
    v->addWidget(proxyFrames[2]);
    const QString captions[2] = {QStringLiteral("1;使用する"),
                                 QStringLiteral("1;使用する（軽自動車に限る）")};
    const QString prefixes[2] = {QStringLiteral("委任状"), QStringLiteral("申請依頼書")};
    auto* row = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        LvChoice13[size_t(k)] = choiceOf(frame, QStringLiteral("LvChoice13_%1").arg(k), captions[k]);
        LvChoice13[size_t(k)]->setToolTip(QStringLiteral("OCR印字を開く際に様式選択画面が表示されます"));
        SSPanel13[size_t(k)] = layoutPanel(frame, QStringLiteral("SSPanel13_%1").arg(k), prefixes[k]);
        connect(SSPanel13[size_t(k)], &QPushButton::clicked, this, [this, k] { SSPanel13_Click(k); });
        proxyFrames[size_t(k)] = new QGroupBox(QStringLiteral("【 印字位置 】 "), frame);
        proxyFrames[size_t(k)]->setObjectName(QStringLiteral("SSFrame13_%1").arg(2 * k + 2));
        auto* pl = new QVBoxLayout(proxyFrames[size_t(k)]);
        for (int d = 0; d < 2; ++d) {
            // Two offsets to each document, so the request (k = 1) has 2 for vertical and 3 for
            // horizontal; apply() uses the same sum.
            const int i = 2 * k + d;
            ImNumber13[size_t(i)] =
                new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, proxyFrames[size_t(k)]);
            ImNumber13[size_t(i)]->setObjectName(QStringLiteral("ImNumber13_%1").arg(i));
            pl->addWidget(ImNumber13[size_t(i)]);
        }
        // The use mark stays outside proxyFrames, which apply() disables when the document is not
        // used; inside it, the mark could not be set again.
        row->addWidget(groupOf(frame, k == 0 ? QStringLiteral("委任状") : QStringLiteral("申請依頼書"),
                               {SSPanel13[size_t(k)], LvChoice13[size_t(k)], proxyFrames[size_t(k)]}));
    }
    v->addLayout(row);
    return frame;
}

void PrtIniForm1A::SSPanel13_Click(int index)
{
    // Nothing is stored here. The picker's chosen signal brings the panel back, and followValues()
    // takes the layout from its caption.
    picker->open(SSPanel13[size_t(index)],
                 index == 0 ? QStringLiteral("委任状") : QStringLiteral("申請依頼書(軽)"));
}

void PrtIniForm1A::fill()
{
    snap_ = PrtOcr_Fill();
    // The handlers run this rule only on a later change, so the loaded modes of both classes go
    // through it here before they are first shown.
    for (int c = 0; c < 2; ++c)
        PrtOcr_ChassisRule(snap_, c);
    const QString printerName = PrintSettings_Printer();
    // The font lists are filled before apply() sets the font text, and apply() does so only for a
    // list that is enabled.
    for (int c = 0; c < 2; ++c)
        FontList_Fill(combo[size_t(c)][7], printerName, snap_.cls[size_t(c)].font, true);
    apply();
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void PrtIniForm1A::followValues()
{
    // s stands for the member, so the picker's lambda, which keeps a reference to it, stays valid
    // after this method ends. A local copy would leave it dangling.
    PrtOcrSnapshot& s = snap_;
    Value_Follow(this, ImText4[0], s.companyText);
    Value_Follow(this, ImText4[1], s.examineeName);
    Value_Follow(this, ImText4[2], s.examineeAddr);
    Value_Follow(this, workshop[0], s.workshopA);
    Value_Follow(this, workshop[1], s.workshopB);
    for (size_t i = 0; i < 14; ++i)
        Value_Follow(this, LvChoice4[i], s.textUse[i]);
    for (size_t c = 0; c < 2; ++c) {
        OcrClassValues& v = s.cls[c];
        for (size_t i = 0; i < 7; ++i)
            Value_Follow(this, combo[c][i], v.combo[i], Value_Code);
        Value_Follow(this, combo[c][7], v.font, [](const CSComboBox& box) { return box.currentText(); });
        Value_Follow(this, office[c], v.office);
        Value_Follow(this, chassis[c][0], v.chassisMode);
        Value_Follow(this, chassis[c][1], v.digitsOnly);
        Value_Follow(this, chassis[c][2], v.newChassisMode);
    }
    Value_Follow(this, light2019, s.light2019);
    for (size_t i = 0; i < 9; ++i)
        Value_Follow(this, imText1[i], s.certDefault[i]);
    Value_Follow(this, LvChoice13[0], s.proxyUse);
    Value_Follow(this, LvChoice13[1], s.requestUse);
    // A layout panel's caption is the layout the picker chose for it.
    connect(picker, &LayoutPicker::chosen, this, [this, &s](QPushButton* panel) {
        // One signal serves both panels, so the panel it carries decides the field; a panel that
        // is neither of the two changes nothing.
        if (panel == SSPanel13[0])
            s.proxyLayout = panel->text();
        else if (panel == SSPanel13[1])
            s.requestLayout = panel->text();
    });
    Value_Follow(this, ImText13[0], s.agentName);
    Value_Follow(this, ImText13[1], s.agentAddr);
    for (size_t i = 0; i < 6; ++i)
        Value_Follow(this, ImNumber5[i], s.pos5[i]);
    for (size_t i = 0; i < 8; ++i)
        Value_Follow(this, ImNumber14[i], s.pos14[i]);
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, ImNumber13[i], s.pos13[i]);
}

void PrtIniForm1A::apply()
{
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const PrtOcrSnapshot s = snap_;
    // Values set on the chassis and use choices could otherwise reach the slots of connectRules()
    // and call apply() from within apply().
    applying_ = true;
    showPlain(ImText4[0], s.companyText);
    showPlain(ImText4[1], s.examineeName);
    showPlain(ImText4[2], s.examineeAddr);
    workshop[0]->setText(s.workshopA);
    workshop[1]->setText(s.workshopB);
    for (int i = 0; i < 14; ++i) {
        LvChoice4[size_t(i)]->setValue(s.textUse[size_t(i)]);
        LvChoice4[size_t(i)]->setEnabled(s.textUseEnabled[size_t(i)]);
    }
    for (int c = 0; c < 2; ++c) {
        const OcrClassValues& v = s.cls[size_t(c)];
        for (int i = 0; i < 7; ++i)
            combo[size_t(c)][size_t(i)]->setCodeValue(v.combo[size_t(i)]);
        // The stored font is put only into a list that is enabled; a disabled one keeps what
        // FontList_Fill() left there.
        if (combo[size_t(c)][7]->isEnabled())
            combo[size_t(c)][7]->setText(v.font);
        office[size_t(c)]->setText(v.office);
        chassis[size_t(c)][0]->setValue(v.chassisMode);
        chassis[size_t(c)][1]->setValue(v.digitsOnly);
        chassis[size_t(c)][1]->setEnabled(v.digitsOnlyEnabled);
        chassis[size_t(c)][2]->setValue(v.newChassisMode);
    }
    light2019->setValue(s.light2019);
    for (int i = 0; i < 9; ++i)
        imText1[size_t(i)]->setText(s.certDefault[size_t(i)]);
    LvChoice13[0]->setValue(s.proxyUse);
    LvChoice13[1]->setValue(s.requestUse);
    SSPanel13[0]->setText(s.proxyLayout);
    SSPanel13[1]->setText(s.requestLayout);
    showPlain(ImText13[0], s.agentName);
    showPlain(ImText13[1], s.agentAddr);
    for (int i = 0; i < 6; ++i)
        ImNumber5[size_t(i)]->setValue(s.pos5[size_t(i)]);
    for (int i = 0; i < 8; ++i)
        ImNumber14[size_t(i)]->setValue(s.pos14[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        ImNumber13[size_t(i)]->setValue(s.pos13[size_t(i)]);
    // The power of attorney and the request: each its panel and offsets; the agent while either is used.
    const bool use[2] = {s.proxyUse.toInt() == 1, s.requestUse.toInt() == 1};
    // With only the request in use, use is {false, true}: the power of attorney's layout panel and
    // offsets 0 and 1 are disabled, 2 and 3 stay enabled, and so does the agent's frame, because
    // one document is enough for it. An empty value reads as 0 and counts as not used.
    for (int k = 0; k < 2; ++k) {
        SSPanel13[size_t(k)]->setEnabled(use[k]);
        proxyFrames[size_t(k)]->setEnabled(use[k]);
        for (int d = 0; d < 2; ++d)
            setGreyed(ImNumber13[size_t(2 * k + d)]->number(), !use[k]);
    }
    proxyFrames[2]->setEnabled(use[0] || use[1]);
    for (QPlainTextEdit* t : ImText13)
        setGreyed(t, !(use[0] || use[1]));
    applying_ = false;
}

QList<ini::ProfileKey> PrtIniForm1A::shownKeys()
{
    return PrtOcr_Keys(snap_);
}

ScreenOutcome<> PrtIniForm1A::registerAll()
{
    // The screen closes only when the write reports success. Otherwise apply() is not called, so
    // the controls keep what the user entered.
    return ScreenOutcome<>::closeWhen(PrtIni_WriteAndReload(PrtOcr_Keys(snap_), kPrtOcrTitle, &opened()));
}

} // namespace lm::setup
