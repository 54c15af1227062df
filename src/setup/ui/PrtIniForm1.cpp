/*
 * Runs the basic print settings screen as a loop around one snapshot, snap_: a control's change is
 * copied into it, a rule rewrites it, and apply() shows it on the controls again. applying_ is
 * raised while values are being shown, so the change handlers stay quiet then, as they do while
 * firstActivation() holds. The kind panel stands beside this loop: its choice waits in panelKind_,
 * and memoryValues() brings it into the snapshot just before the keys are built. registerAll()
 * hands the snapshot to the registration and shows it again if the screen does not close.
 */
#include "setup/ui/PrtIniForm1.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/value_follow.h"
#include "settings/prtinit_settings.h"
#include "setup/ui/setup_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lm::setup
{

using settings::prtIni;

PrtIniForm1::PrtIniForm1() : PrtIniFrame(ScreenId::PrtIniForm1, kPrtBasicTitle)
{
    build();
}

// The control's new value has to be in snap_ before f runs, because f reads the snapshot and not
// the control. Without the applying_ test, the values set by apply() could come back here and
// start another apply().
template <typename F> void PrtIniForm1::rule(F&& f)
{
    if (applying_ || firstActivation())
        return;
    f();
    apply();
}

void PrtIniForm1::fill()
{
    ctx_ = PrtBasicContext::current();
    // The lists' entries before the snapshot: a list handed its first entry as it is filled would hand
    // that entry into the snapshot.
    fillLists();
    snap_ = PrtBasic_Fill();
    snap_.filling = true;
    PrtBasic_LoadRules(snap_, ctx_);
    // Keeps CSComboBox0_Change() from answering these settings: it could put 99 into the second
    // list before all four show their stored codes.
    applying_ = true;
    for (int i = 0; i < 4; ++i) {
        CSComboBox0[size_t(i)]->setCodeValue(snap_.combo0[size_t(i)]);
        // The tag keeps the position of the entry shown at load, which panelBack() returns to. It
        // is an index into this list, so the entries must not be reordered afterwards.
        CSComboBox0[size_t(i)]->setTag(QString::number(CSComboBox0[size_t(i)]->currentIndex()));
    }
    applying_ = false;
    SSCommand0[0]->setEnabled(false);
    if (!ctx_.ProductMode) {
        SSFrame0->show();
        if (prtIni().cond1.I[63] == 0)
            CSComboBox0[3]->hide();
    }
    SSCommand2->setVisible(!ctx_.ProductMode);
    apply();
    snap_.filling = false;
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void PrtIniForm1::followValues()
{
    PrtBasicSnapshot& s = snap_;
    for (size_t i = 0; i < 43; ++i)
        Value_Follow(this, LvChoice1[i], s.lv1[i]);
    for (size_t i = 0; i < 39; ++i)
        Value_Follow(this, LvChoice3[i], s.lv3[i]);
    Value_Follow(this, LvChoice4, s.lv4);
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, CSComboBox0[i], s.combo0[i], Value_Code);
    for (size_t i = 0; i < 12; ++i)
        Value_Follow(this, CSComboBox1[i], s.combo1[i], Value_Code);
    for (size_t i = 0; i < 2; ++i)
        Value_Follow(this, CSComboBox3[i], s.combo3[i], Value_Code);
    for (size_t i = 1; i < 10; ++i)
        Value_Follow(this, imText1[i], s.text1[i]);
    Value_Follow(this, companyText, s.text1[0]);
    for (size_t i = 0; i < 14; ++i)
        if (i != 8)
            Value_Follow(this, imText2[i], s.text2[i]);
    Value_Follow(this, runningTestText, s.text2[8]);
    for (size_t i = 0; i < 10; ++i)
        Value_Follow(this, ImText3[i], s.text3[i]);
    for (size_t j = 0; j < 50; ++j)
        Value_Follow(this, offset2[j], s.num2[j].shown);
    // num2 holds 50 offsets and then 20 scales, so scale2[3] goes to num2[53]; num5 is split the
    // same way after its 4 offsets.
    for (size_t k = 0; k < 20; ++k)
        Value_Follow(this, scale2[k], s.num2[50 + k].shown, Value_Number);
    for (size_t j = 0; j < 4; ++j)
        Value_Follow(this, offset5[j], s.num5[j].shown);
    for (size_t k = 0; k < 2; ++k)
        Value_Follow(this, scale5[k], s.num5[4 + k].shown, Value_Number);
    for (size_t j = 0; j < 4; ++j)
        Value_Follow(this, ImNumber3[j], s.num3[j]);
    // One button of each pair is enough, as its state tells the other's. Which one stands for true
    // differs by pair, and apply() has to pick the same: SSOption1[0], but SSOption2[1], [3] and
    // [4].
    Value_Follow(this, SSOption1[0], s.itemsThreeColumns);
    Value_Follow(this, SSOption2[1], s.repairDateBlack);
    Value_Follow(this, SSOption2[3], s.inspectorRed);
    Value_Follow(this, SSOption2[4], s.eraAlphabet);
}

// Shows the snapshot broadly and not just the field that changed, so a rule can alter other fields
// without telling which. The kind lists and partsFrameEnabled are left out: fill() and panelBack()
// set the lists, afterTabSwitch() the parts frame.
void PrtIniForm1::apply()
{
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const PrtBasicSnapshot s = snap_;
    applying_ = true;
    const auto white = [](QWidget* w, bool enabled) {
        w->setEnabled(enabled);
        setGreyed(w, !enabled);
    };
    for (int i = 0; i < 43; ++i) {
        LvChoice1[size_t(i)]->setValue(s.lv1[size_t(i)]);
        LvChoice1[size_t(i)]->setEnabled(s.lv1Enabled[size_t(i)]);
    }
    // The upper address block's wording follows the choice of CSComboBox1(0).
    LvChoice1[35]->button(0)->setText(PrtBasic_UpperAddressCaption(s));
    for (int i = 0; i < 39; ++i) {
        LvChoice3[size_t(i)]->setValue(s.lv3[size_t(i)]);
        LvChoice3[size_t(i)]->setEnabled(s.lv3Enabled[size_t(i)]);
    }
    LvChoice4->setValue(s.lv4);
    LvChoice4->setEnabled(s.lv4Enabled);
    LvChoice4->setVisible(s.lv4Visible);
    const QString timing3 = QStringLiteral("3;入力タイミングに従う");
    // Entry 3 is put in or taken out before the loop below sets the codes, so that a code of 3
    // finds its entry. The has3 test keeps repeated calls from adding it twice.
    const bool has3 = CSComboBox1[11]->findCode(QStringLiteral("3")) >= 0;
    if (s.padTiming3 && !has3)
        CSComboBox1[11]->addEntry(timing3);
    else if (!s.padTiming3 && has3)
        CSComboBox1[11]->removeItem(CSComboBox1[11]->findCode(QStringLiteral("3")));
    for (int i = 0; i < 12; ++i) {
        CSComboBox1[size_t(i)]->setCodeValue(s.combo1[size_t(i)]);
        white(CSComboBox1[size_t(i)], s.combo1Enabled[size_t(i)]);
        if (i >= 4 && i <= 9 && CSComboBox1[size_t(i)]->parentWidget())
            CSComboBox1[size_t(i)]->parentWidget()->setEnabled(s.combo1Enabled[size_t(i)]);
    }
    CSComboBox1[11]->parentWidget()->setEnabled(s.combo1Enabled[11]);
    for (int i = 0; i < 2; ++i)
        CSComboBox3[size_t(i)]->setCodeValue(s.combo3[size_t(i)]);
    // Text is set only when it differs, because setText() moves the cursor to the end and this can
    // run while the user is still in a box.
    for (int i = 1; i < 10; ++i)
        if (imText1[size_t(i)]->text() != s.text1[size_t(i)])
            imText1[size_t(i)]->setText(s.text1[size_t(i)]);
    white(imText1[2], s.text1Enabled[2]);
    companyText->setPlainText(QString(s.text1[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    companyText->setToolTip(s.companyTip);
    for (int i = 0; i < 14; ++i) {
        if (i == 8)
            continue;
        if (imText2[size_t(i)]->text() != s.text2[size_t(i)])
            imText2[size_t(i)]->setText(s.text2[size_t(i)]);
        white(imText2[size_t(i)], s.text2Enabled[size_t(i)]);
    }
    // toPlainText() gives line ends as \n, while the snapshot may hold \r\n. Compared unconverted,
    // a text of two lines would look different each time and be set anew, which loses the cursor
    // and the undo steps.
    const QString run = QString(s.text2[8]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (runningTestText->toPlainText() != run)
        runningTestText->setPlainText(run);
    for (int i = 0; i < 10; ++i) {
        const QString t = QString(s.text3[size_t(i)]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (ImText3[size_t(i)]->toPlainText() != t)
            ImText3[size_t(i)]->setPlainText(t);
    }
    for (int j = 0; j < 50; ++j)
        offset2[size_t(j)]->setValue(s.num2[size_t(j)].shown);
    for (int k = 0; k < 20; ++k)
        scale2[size_t(k)]->setValue(s.num2[size_t(50 + k)].shown);
    for (int j = 0; j < 4; ++j)
        offset5[size_t(j)]->setValue(s.num5[size_t(j)].shown);
    for (int k = 0; k < 2; ++k)
        scale5[size_t(k)]->setValue(s.num5[size_t(4 + k)].shown);
    for (int j = 0; j < 4; ++j)
        ImNumber3[size_t(j)]->setValue(s.num3[size_t(j)]);
    for (int j = 0; j < 2; ++j)
        white(ImNumber3[size_t(j)]->number(), s.partsOffsetsEnabled);
    ImNumber3[0]->setEnabled(s.partsOffsetsEnabled);
    ImNumber3[1]->setEnabled(s.partsOffsetsEnabled);
    // The button that should be on is checked, and the other is not unchecked by hand, since the
    // checked button of an exclusive group cannot be switched off by itself. A false eraAlphabet,
    // for instance, checks SSOption2[5].
    SSOption1[s.itemsThreeColumns ? 0 : 1]->setChecked(true);
    SSOption1[0]->parentWidget()->setEnabled(s.itemsPanelEnabled);
    SSOption2[s.repairDateBlack ? 1 : 0]->setChecked(true);
    SSOption2[0]->parentWidget()->setEnabled(s.repairColourEnabled);
    SSOption2[s.inspectorRed ? 3 : 2]->setChecked(true);
    SSOption2[s.eraAlphabet ? 4 : 5]->setChecked(true);
    LvChoice3[35]->setToolTip(s.nextInspectionTip);
    oneLineLabel->setEnabled(s.upperAddressLabel);
    remarksNote->setText(PrtBasic_RemarksNote(s));
    remarksNote->setVisible(!remarksNote->text().isEmpty());
    applying_ = false;
}

void PrtIniForm1::LvChoice1_Change(int index)
{
    rule([this, index] { PrtBasic_Lv1Change(snap_, ctx_, index); });
}

void PrtIniForm1::LvChoice3_Change(int index)
{
    rule([this, index] { PrtBasic_Lv3Change(snap_, ctx_, index); });
}

void PrtIniForm1::CSComboBox1_Change(int index)
{
    // The upper block's choice changes a caption, the expiry's place the remarks frame's note; both follow
    // the snapshot.
    if (index == 0 || index == 3)
        rule([] {});
}

void PrtIniForm1::afterTabSwitch(int tab)
{
    if (firstActivation())
        return;
    const bool trailer = snap_.lv1[8].toInt() == 1, bike = ctx_.BikeLayoutPresent;
    if (tab == 1) {
        // Each book owns nine frames from 9 * k: book 3 has 27 to 35 and book 4 has 36 to 44. Book
        // 3 needs lv1[8] at 1, book 4 needs BikeLayoutPresent.
        for (int k = 3; k <= 4; ++k) {
            const bool on = k == 3 ? trailer : bike;
            for (int f = 9 * k; f <= 9 * k + 8; ++f)
                SSFrame2[size_t(f)]->setEnabled(on);
        }
        // Has to follow the loop above, which enables whole books: this one then disables frame 3
        // of a book when lv1[4] is 1, and frames 6 to 8 when lv1[3] is 1. For book 4 those are
        // frames 39 and 42 to 44.
        for (int k = 0; k < 5; ++k) {
            const bool available = !(k == 4 && !bike) && !(k == 3 && !trailer);
            const bool parts = available && snap_.lv1[4].toInt() != 1;
            const bool sheet = available && snap_.lv1[3].toInt() != 1;
            SSFrame2[size_t(9 * k + 3)]->setEnabled(parts);
            for (int f : {6, 7, 8})
                SSFrame2[size_t(9 * k + f)]->setEnabled(sheet);
        }
    } else if (tab == 3) {
        for (int i : {6, 7})
            ImText3[size_t(i)]->setEnabled(trailer);
        for (int i : {8, 9})
            ImText3[size_t(i)]->setEnabled(bike);
        PrtBasic_RemarksNote(SSFrame4->title());
    } else if (tab == 4) {
        PrtBasic_PartsTab(snap_);
        apply();
        // apply() does not touch this frame, so its state is set here from what
        // PrtBasic_PartsTab() left in the snapshot.
        SSFrame5_0->setEnabled(snap_.partsFrameEnabled);
    }
}

bool PrtIniForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == runningTestText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            RunningTest_EnterSaid(runningTestText->toPlainText()))
            runningTestText->setFocus();
        return false; // the key goes on: the line is entered
    }
    if (watched == SSTab1->tabBar() && event->type() == QEvent::MouseButtonDblClick) {
        SSTab1_DblClick(static_cast<QMouseEvent*>(event)->modifiers());
        return true;
    }
    return PrtIniFrame::eventFilter(watched, event);
}

void PrtIniForm1::SSTab1_DblClick(Qt::KeyboardModifiers modifiers)
{
    const bool ctrlShift = (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
    const int tab = SSTab1->currentIndex();
    if (tab == 0) {
        if (!ctrlShift || !ctx_.ProductMode)
            return;
        // The tabs and this command button are locked while the panel is open; SSCommand0_Click()
        // unlocks them again.
        SSTab1->setEnabled(false);
        SSCommand1[0]->setEnabled(false);
        SSFrame0->show();
        const bool firmBook = LvChoice3[18]->Value() == QStringLiteral("1");
        SSFrame0->setTitle(
            QStringLiteral(
                "       指定整備記録簿                法定点検記録簿              その他点検記録簿") +
            (firmBook ? QStringLiteral("            ミドリ自工記録簿") : QString()));
        CSComboBox0[3]->setVisible(firmBook);
        SSCommand0[1]->setFocus();
        return;
    }
    // A visible switch button makes a plain double click enough; otherwise Ctrl+Shift is needed.
    // In ProductMode PreviewSwitch() shows both buttons during preview, so the way back does not
    // need the keys.
    if ((tab == 1 && (SSCommand2->isVisible() || ctrlShift)) ||
        (tab == 4 && (SSCommand5->isVisible() || ctrlShift)))
        PreviewSwitch();
}

void PrtIniForm1::PreviewSwitch()
{
    const bool toPreview = !snap_.previewMode;
    for (int k = 0; k < 5; ++k) {
        QGroupBox* book = SSFrame2[size_t(9 * k)];
        QGroupBox* sheet = SSFrame2[size_t(9 * k + 6)];
        // Built from the saved caption and not from the title on show, so switching twice cannot
        // lengthen it: 記録簿 becomes 記録簿プレビュー and then 記録簿 again.
        book->setTitle(toPreview ? QString(frame2Captions_[size_t(9 * k)])
                                       .replace(QStringLiteral("記録簿"), QStringLiteral("記録簿プレビュー"))
                                 : frame2Captions_[size_t(9 * k)]);
        sheet->setTitle(toPreview ? QString(frame2Captions_[size_t(9 * k + 6)])
                                        .replace(QStringLiteral("指示書"), QStringLiteral("指示書プレビュー"))
                                  : frame2Captions_[size_t(9 * k + 6)]);
    }
    // The swap and the apply() after it still see the old previewMode; it is flipped only after
    // both.
    PrtBasic_SwapPreview(snap_);
    apply();
    PrtBasic_PreviewModeSaid(toPreview, ctx_.ProductMode);
    snap_.previewMode = toPreview;
    const QString caption =
        toPreview ? QStringLiteral("通常の設定モードへ戻る") : QStringLiteral("プレビューの設定へ切替");
    SSCommand2->setText(caption);
    SSCommand5->setText(caption);
    if (ctx_.ProductMode) {
        SSCommand2->setVisible(toPreview);
        SSCommand5->setVisible(toPreview);
    }
}

void PrtIniForm1::CSComboBox0_Change(int index)
{
    if (applying_ || firstActivation())
        return;
    const auto& c1 = prtIni().cond1.I;
    // A kind other than the stored one puts the second list at 99. applying_ keeps that from
    // running this method again before the comparison below.
    if (index == 0 && CSComboBox0[0]->codeValue().toInt() != c1[0]) {
        applying_ = true;
        CSComboBox0[1]->setCodeValue(QStringLiteral("99"));
        applying_ = false;
    }
    const int stored[4] = {c1[0], c1[121], c1[123], c1[102]};
    bool differs = false;
    // toInt() reads an empty or non-numeric code as 0, so such a code equals a stored 0. One
    // differing list is enough to enable the confirm button.
    for (int i = 0; i < 4; ++i)
        differs = differs || CSComboBox0[size_t(i)]->codeValue().toInt() != stored[i];
    SSCommand0[0]->setEnabled(differs);
}

// With applying_ set, CSComboBox0_Change() does not do its comparison, so the button has to be
// disabled here by hand.
void PrtIniForm1::panelBack()
{
    applying_ = true;
    for (CSComboBox* c : CSComboBox0)
        c->setCurrentIndex(c->Tag().toInt());
    applying_ = false;
    // The lists show the settings in memory again: nothing left to decide.
    SSCommand0[0]->setEnabled(false);
}

void PrtIniForm1::SSCommand0_Click(int index)
{
    if (index != 0) {
        panelBack();
        if (ctx_.ProductMode) {
            SSFrame0->hide();
            SSTab1->setEnabled(true);
            SSCommand1[0]->setEnabled(true);
        }
        return;
    }
    // A refused confirmation resets the lists but leaves the panel open, unlike the other button,
    // which in ProductMode also hides it and frees the tabs.
    if (!PrtBasic_KindPanelConfirm()) {
        panelBack();
        return;
    }
    // The chosen kind goes into the registration, not into memory: memory follows the file once it is
    // written, and a registration that fails leaves both as they were. The other three lists are written
    // from the panel's lists themselves.
    panelKind_ = CSComboBox0[0]->codeValue().toInt();
    // The double click on the first tab may have disabled this button, so it is freed before its
    // handler is called. panelKind_ has to be set by then, because memoryValues() reads it for the
    // registration.
    SSCommand1[0]->setEnabled(true);
    SSCommand1_Click(0);
}

// A kind chosen on the panel decides the list kind too: 8 gives 1, another kind gives 0. With
// nothing chosen both come from the stored settings, and the list kind is then not derived from
// the record-book kind.
void PrtIniForm1::memoryValues()
{
    snap_.KirokuboKind = panelKind_.value_or(prtIni().KirokuboKind());
    snap_.IndexListKind = panelKind_ ? (*panelKind_ == 8 ? 1 : 0) : prtIni().ProcessListKind;
}

QList<ini::ProfileKey> PrtIniForm1::shownKeys()
{
    memoryValues();
    return PrtBasic_Keys(snap_);
}

ScreenOutcome<> PrtIniForm1::registerAll()
{
    memoryValues();
    PrtBasicPorts ports = PrtBasicPorts_Default();
    // The screen takes no input while the set patterns are written anew.
    ports.hold = [this](bool held) { setEnabled(!held); };
    const ScreenOutcome<> out = ScreenOutcome<>::closeWhen(PrtBasic_Register(snap_, ports, &opened()));
    // Refused: the screen shows what the registration left in the state.
    if (!out.closes())
        apply();
    return out;
}

} // namespace lm::setup
