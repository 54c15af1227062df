#include "certificate/ui/HotekiForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "certificate/electronic/approvals.h"
#include "certificate/print/ui/ecopy_picture.h"
#include "certificate/print/ui/preview_buttons.h"
#include "certificate/register/ui/DaichoForm.h"
#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/kind_state.h"
#include "certificate/screen/name_select.h"
#include "certificate/screen/print_lock.h"
#include "certificate/ui/approval_dialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "jobs/board/board_settings.h"
#include "jobs/board/job_delete.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "print/layout_file.h"
#include "settings/ehoteki_samples.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace lm::certificate
{
namespace
{

// The value a car model's master keeps for "not known" in the second capacity, the loads and the gross
// weights: the fields show it empty and keep it for storing.
std::optional<double> unknownOf(size_t index)
{
    const std::optional<int32_t> marker = Hoteki_UnknownMarker(index);
    return marker ? std::optional<double>(*marker) : std::nullopt;
}

// Sets a field only where it shows something else (the shared rule of the number fields).
void assignNumber(ImNumber* w, const NumberField& n, std::optional<double> unknown)
{
    ImNumber_Assign(*w, n.Empty ? std::nullopt : std::optional<double>(n.Value), unknown);
}

} // namespace

HotekiForm::HotekiForm(HotekiLinks links) : Screen(ScreenId::HotekiForm), links_(std::move(links))
{
    setWindowTitle(QStringLiteral("保安基準適合証"));
    guardsEntries = true;
    build();
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    LockTimer.setInterval(60 * 1000);
    connect(&LockTimer, &QTimer::timeout, this,
            [] { PrintLock_Refresh(settings::paths().DataBaseDir, runState().TerminalName); });
}

HotekiForm::~HotekiForm()
{
    // The controls lose the focus while they are taken down: no rule runs on a screen that is going.
    closed_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

// ---- the snapshot ---------------------------------------------------------------------------------------

void HotekiForm::showFields(const HotekiFields& shown)
{
    // The controls hand back what they take as they are assigned (into snap_.f): the values are read from
    // a copy of their own.
    const HotekiFields f = shown;
    snap_.f = f;
    // The controls take the values without running their rules; a control is assigned only when its value
    // differs, so that the field being typed in keeps its caret and its text not yet taken.
    const bool wasApplying = applying_;
    applying_ = true;
    for (size_t i = 0; i < 13; ++i)
        Field_Apply(*imText1[i], f.imText1[i]);
    // The insurance rows are kept by panel.
    for (size_t n = 0; n < 3; ++n) {
        if (imText1[5 + 2 * n]->Text() != f.Ins[n].CertNo)
            imText1[5 + 2 * n]->setText(f.Ins[n].CertNo);
        if (imText1[6 + 2 * n]->Text() != f.Ins[n].Holder)
            imText1[6 + 2 * n]->setText(f.Ins[n].Holder);
        LvChoice2[1 + n]->setValue(f.Ins[n].PaperOrE);
    }
    Field_Apply(*ImText5, f.ImText5);
    ImText5->setFixedWidth(f.CapacityWide ? 1650 / 15 : 570 / 15);
    for (size_t i = 0; i < 10; ++i) {
        const NumberField& n = f.ImNumber1[i];
        assignNumber(ImNumber1[i], n, unknownOf(i));
        takeNumber(i);
        ImNumber1[i]->setProperty("tag", n.Tag);
        ImNumber1[i]->setEnabled(n.Enabled);
        ImNumber1[i]->setVisible(n.Visible);
    }
    ImNumber1[0]->setDisplayFormat(f.IssueNoFormat.isEmpty() ? QStringLiteral("#######0") : f.IssueNoFormat);
    for (size_t i = 0; i < 2; ++i) {
        assignNumber(imNumber2[i], f.imNumber2[i], std::nullopt);
        takeMileage(i);
        imNumber2[i]->setProperty("tag", f.imNumber2[i].Tag);
        imNumber2[i]->setEnabled(f.imNumber2[i].Enabled);
    }
    for (size_t i = 0; i < 9; ++i)
        Field_Apply(*imDate1[i], f.imDate1[i]);
    if (ImDate2->date() != f.ImDate2)
        ImDate2->setValue(f.ImDate2.isValid() ? QVariant(f.ImDate2) : QVariant());
    // The panel closing lets go of the focus rather than passing it on: the rule that closes it says
    // where the focus goes.
    if (!f.PlannedDatePanelVisible && Picture2->isVisible() && Picture2->isAncestorOf(focusWidget()))
        focusWidget()->clearFocus();
    if (f.PlannedDatePanelVisible && Picture2->isHidden()) {
        const int height = Picture2->sizeHint().height();
        Picture2->setGeometry(SSFrame1[1]->x(), SSFrame2->y() - height, SSFrame1[1]->width(), height);
        Picture2->raise();
    }
    Picture2->setVisible(f.PlannedDatePanelVisible);
    for (size_t i = 0; i < 4; ++i)
        Field_Apply(*SSCheck1[i], f.SSCheck1[i]);
    Field_Apply(*SSCheck2, f.SSCheck2);
    Field_Apply(*SSCheck3, f.SSCheck3);
    for (size_t i = 0; i < 2; ++i)
        Field_Apply(*SSCheck4[i], f.SSCheck4[i]);
    SSOption1[0]->setAutoExclusive(false);
    SSOption1[1]->setAutoExclusive(false);
    SSOption1[0]->setChecked(f.SSOption1 == 0);
    SSOption1[1]->setChecked(f.SSOption1 == 1);
    SSOption1[0]->setAutoExclusive(true);
    SSOption1[1]->setAutoExclusive(true);
    for (size_t i = 0; i < 5; ++i) {
        Field_Apply(*CSComboBox1[i], f.CSComboBox1[i]);
        takeList(i);
    }
    Field_Apply(*CSComboBox2, f.CSComboBox2);
    takeIssuer();
    LvChoice1->setValue(f.LvChoice1);
    LvChoice1->setEnabled(f.LvChoice1Enabled);
    paintApprovals(f);
    paintRequiredMarks(f);
    for (size_t i = 0; i < 2; ++i) {
        SSOption1[i]->setEnabled(f.ChannelEnabled);
        SSCommand4[i]->setEnabled(f.SSCommand4Enabled[i]);
    }
    for (size_t n = 0; n < 3; ++n)
        LvChoice2[1 + n]->setEnabled(f.InsKindEnabled[n]);
    SSPanel1[0]->setText(f.CarIdDisp);
    SSPanel1[1]->setText(f.OrderNo);
    SSFrame1[0]->setVisible(f.OrderNoVisible);
    SSPanel1[2]->setText(f.KindLetter);
    SSPanel1[3]->setText(f.DesignationNo);
    for (size_t i = 0; i < 5; ++i)
        Label3[i]->setText(f.WorkshopLines[i]);
    Label1_12->setText(f.InspectorsText);
    Label2->setText(f.OrderNoTitle);
    // The command row is laid out once, as the screen first shows: each button shown then, and 台帳印字
    // and 送信, which a print and the link show later, keep their places for as long as the screen is
    // open. One the rules hide meanwhile (登録 after a print, テスト印字) stands disabled in its place,
    // so that no button moves under the pointer and none comes or goes.
    if (!buttonsPlaced_) {
        buttonsPlaced_ = true;
        for (size_t i = 0; i < 8; ++i)
            buttonPlaced_[i] = f.SSCommand1[i].Visible;
        buttonPlaced_[3] = true;
        // 編集 comes with the notice of a locked electronic certificate, which the opening asks over the
        // laid-out screen: it keeps its place from the start, disabled until it can act.
        buttonPlaced_[6] = true;
        buttonPlaced_[7] = buttonPlaced_[7] || set_.OssLinkKind > 0;
    }
    for (size_t i = 0; i < 8; ++i) {
        const ButtonState& b = f.SSCommand1[i];
        SSCommand1[i]->setText(b.Caption);
        SSCommand1[i]->setProperty("tag", b.Tag);
        SSCommand1[i]->setToolTip(b.ToolTip);
        Ctl_ShowInPlace(SSCommand1[i], buttonPlaced_[i], b.Visible, b.Enabled);
    }
    SSFrame1[1]->setEnabled(f.EntryFrameEnabled);
    SSFrame2->setEnabled(f.TransmitFrameEnabled);
    // 編集 shows its picture, 取消 in edit mode.
    const bool editing = f.SSCommand1[6].Caption == QStringLiteral("取消");
    if (SSCommand1[6]->property("editing").toBool() != editing) {
        SSCommand1[6]->setProperty("editing", editing);
        SSCommand1[6]->setIcon(QIcon(QPixmap(Picture_Path(
            settings::paths().BmpDir, editing ? QStringLiteral("取消.gif") : QStringLiteral("編集.gif")))));
    }
    if (!f.Caption.isEmpty())
        setWindowTitle(f.Caption);
    applyStates(f);
    applying_ = wasApplying;
}

void HotekiForm::take(const HotekiSnapshot& snap)
{
    take(snap, fieldTexts());
}

std::array<QString, 13> HotekiForm::fieldTexts() const
{
    std::array<QString, 13> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = snap_.f.imText1[i].Text;
    return texts;
}

void HotekiForm::take(const HotekiSnapshot& snap, const std::array<QString, 13>& textsBefore)
{
    snap_.s = snap.s;
    showFields(snap.f);
    applyRequests();
    // A "0" the program puts into a name, address or use field opens its list as a typed one does, once
    // the screen is filled: the texts the opening puts there open nothing.
    if (closed_ || loading_ || snap_.s.FirstActivate)
        return;
    for (size_t i = 0; i < textsBefore.size(); ++i)
        if (NameList_HasList(int(i)) && snap_.f.imText1[i].Text != textsBefore[i])
            nameListChanged(int(i));
}

// ---- events ---------------------------------------------------------------------------------------------

void HotekiForm::Form_Load()
{
    Form_LockDropDowns(this);
    settings::eHotekiIni_Read();
    set_ = HotekiSettings_Load();
    HotekiState& s = snap_.s;
    // The electronic request files set aside while the screen is open.
    s.DelTmpDir = SetAsideFolder_Ensure(set_);
    placeAtTop();
    const QString bmp = settings::paths().BmpDir;
    const auto picture = [&bmp](QPushButton* b, const QString& file) {
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, file))));
    };
    picture(SSCommand1[1], QStringLiteral("中断.gif"));
    picture(SSCommand1[0], QStringLiteral("登録.gif"));
    for (int i : {2, 3, 5})
        picture(SSCommand1[size_t(i)], QStringLiteral("印刷.gif"));
    picture(SSCommand1[4], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    picture(SSCommand1[6], QStringLiteral("編集.gif"));
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &HotekiForm::Preview_PrevBtnClick);
    HotekiFields& f = snap_.f;
    QString title = QStringLiteral("保安基準適合証");
    if (set_.hokkaido())
        title += QStringLiteral("(北海道版)");
    if (set_.TestPrint != 0) {
        f.SSCommand1[0].Visible = false;
        f.SSCommand1[2].ToolTip = QStringLiteral("保安基準適合証のテスト印字を行ないます｡");
        f.SSCommand1[2].Caption += QStringLiteral("テスト");
        f.SSCommand1[5].Visible = false;
        title += QStringLiteral("(テスト印字モード)");
    } else {
        f.SSCommand1[0].Visible = true;
        f.SSCommand1[2].ToolTip = QStringLiteral("保安基準適合証の印字を行ないます｡");
        f.SSCommand1[5].Visible = set_.TestPrintButtonAlways == 1;
    }
    f.Caption = title;
    // 台帳印字, 編集 and 送信 wait for the opening to show them: as the screen first shows they take no
    // room, which keeps it within the main window with テスト印字 beside the other buttons.
    for (int i : {3, 6, 7})
        f.SSCommand1[size_t(i)].Visible = false;
    s.EditCarId = vehicle_.id;
    s.HtkCarId = s.EditCarId;
    s.CurChukoShinki = s.EditCarId.startsWith(QStringLiteral("中古新規")) ? kTrue : 0;
    s.FirstActivate = true;
    showFields(f);
    if (QWidget* frame = parentWidget())
        frame->installEventFilter(this);
    // Every activation of the window places it again.
    LockTimer.start();
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// Centred in the main window, at its top (a minimised or maximised window stays as it is).
void HotekiForm::placeAtTop()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || frame->isMinimized() || frame->isMaximized())
        return;
    if (QWidget* area = frame->parentWidget())
        frame->move(std::max(0, (area->width() - frame->width()) / 2), 0);
}

void HotekiForm::Form_Activate()
{
    if (closed_)
        return;
    placeAtTop();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The first activation fills the screen; the messages of the load activate it again meanwhile.
    if (!snap_.s.FirstActivate || loading_)
        return;
    loading_ = true;
    // Whatever leaves the load, the next activation may fill the screen again.
    const auto loaded = qScopeGuard([this] { loading_ = false; });
    HotekiSnapshot snap = snapshot();
    ScreenOutcome<HotekiControl> outcome;
    showingValues(snap, [this, &snap, &outcome] { outcome = Hoteki_Load(snap, set_, links_.loadHooks); });
    take(snap);
    // Over the filled screen, as the opening's questions come: the screen does not lay itself out again
    // behind the note.
    if (!outcome.closes())
        HotekiLoad_TellMissingSamples(settings::paths().DataBaseDir);
    loading_ = false;
    applyOutcome(outcome);
}

void HotekiForm::Form_Unload(int& cancel)
{
    (void)cancel;
    Timer1.stop();
    LockTimer.stop();
    HotekiSnapshot snap = snapshot();
    HotekiCloseHooks hooks;
    hooks.Settings_Reload = links_.Settings_Reload ? links_.Settings_Reload : [] {
        settings::PrtIni_Read(print::Layout_AddMissingItems);
        return HotekiSettings_Load();
    };
    hooks.Delete_Job = links_.Delete_Job ? links_.Delete_Job : [carId = snap.s.HtkCarId] {
        jobs::Delete_Job(carId, true, false, jobs::BoardSettings::fromLoaded());
    };
    const std::optional<ScreenOpening> next =
        Hoteki_Unload(snap, set_, hooks, settings::paths().DataBaseDir, runState().TerminalName);
    snap_.s = snap.s;
    hide();
    if (preview_)
        preview_->Close();
    LvChoice1->Release();
    // The menus come back with the board, unless the issue register takes the screen's place: it opens
    // once this screen has gone, and disables them again.
    showGuidePanel = true;
    keepBoard = false;
    if (!next)
        return;
    // From the work area, which stays when this screen has gone.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (QMdiArea* area = frame ? frame->mdiArea() : nullptr)
        QTimer::singleShot(0, area, [area, opening = *next, host = host()] {
            Screen_OpenBeside(area->viewport(), opening, host);
        });
}

bool HotekiForm::Form_KeyDown(int keyCode)
{
    if (closed_ || !Hoteki_KeyDown(snapshot(), keyCode))
        return false;
    // The planned-date panel closes, the screen is enabled again and the focus goes back to 現保険満了.
    runRule([](HotekiSnapshot& snap) { PlanPanel_Toggle(snap, HotekiField{HotekiControl::imDate1, 6}); });
    return true;
}

void HotekiForm::Form_Resize()
{
    const QWidget* window = parentWidget() ? parentWidget() : this;
    if (closed_)
        return;
    const ScreenOutcome<HotekiControl> outcome = Hoteki_Resize(snap_, set_, window->isMinimized());
    showWaiting();
    applyOutcome(outcome);
}

// While a stored certificate waits for the register print (北海道) the screen takes no entries; once the
// register has closed, the print button is pressed again after a moment.
void HotekiForm::showWaiting()
{
    setEnabled(snap_.s.MinimizeToRegister == 0);
    if (std::exchange(snap_.s.DeferredPrintDue, false)) {
        Timer1.setInterval(kDeferredPrintDelayMs);
        Timer1.start();
    }
}

// The register did not open: the screen comes back at once, and coming back runs the waiting print as the
// register's closing would.
void HotekiForm::waitedForNothing()
{
    QWidget* window = parentWidget() ? parentWidget() : this;
    QTimer::singleShot(0, window, [window] { window->showNormal(); });
}

void HotekiForm::Timer1_Timer()
{
    Timer1.stop();
    if (closed_)
        return;
    HotekiSnapshot snap = snapshot();
    const std::array<QString, 13> textsBefore = fieldTexts();
    IssueHooks hooks = issueHooks();
    ScreenOutcome<HotekiControl> outcome;
    showingValues(snap, [&snap, &hooks, &outcome] { outcome = Deferred_TimerFired(snap, hooks); });
    applyIssueOutcome(snap, textsBefore, outcome);
}

void HotekiForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    // 中断 (its button or Escape) drops what was typed only when the clerk says so.
    if (index == certificate::Abandon && !mayDropEntries())
        return;
    HotekiSnapshot snap = snapshot();
    const std::array<QString, 13> textsBefore = fieldTexts();
    IssueHooks hooks = issueHooks();
    ScreenOutcome<HotekiControl> outcome;
    showingValues(snap, [&snap, index, &hooks, &outcome] { outcome = IssueFlow_Click(snap, index, hooks); });
    applyIssueOutcome(snap, textsBefore, outcome);
    if (closed_)
        return;
    if (snap_.s.ReloadAsked) {
        // A print refused over values another workstation changed: the job opens again as stored now.
        snap_.s.ReloadAsked = false;
        snap_.s.FirstActivate = true;
        Form_Activate();
        return;
    }
    // A print stores the certificate with everything typed: closing afterwards has nothing to drop.
    if (snap_.s.Stored)
        entriesSaved();
    forgetDropAnswer(); // a 中断 that could not close asks again next time
}

// The issue flow's hooks with the screen's preview, opened as every certificate preview opens.
IssueHooks HotekiForm::issueHooks()
{
    IssueHooks hooks = links_.issueHooks;
    hooks.ports.preview = [this]() -> printer::PrintDevice* {
        if (preview_)
            Preview_Prepare(*preview_, 0);
        return preview_.get();
    };
    return hooks;
}

void HotekiForm::Preview_PrevBtnClick(int BtnNo)
{
    if (closed_ || !preview_)
        return;
    const IssueHooks& issue = links_.issueHooks;
    PreviewButtonHooks hooks;
    hooks.printCertificate = issue.ports.printCertificate;
    hooks.printSticker = issue.ports.printSticker;
    hooks.loadCertificateLayout = issue.checks.upgradeLayout;
    hooks.print = [this] { SSCommand1_Click(2); };
    certificate::Preview_PrevBtnClick(snapshot(), BtnNo, *preview_, hooks);
}

// What the issue flow asks of the screen afterwards: its fields back, then its outcome: it closes (after
// storing, or after a 中断 the guard let through), or (北海道) it is minimised and disabled while it waits
// for the register print.
void HotekiForm::applyIssueOutcome(const HotekiSnapshot& snap, const std::array<QString, 13>& textsBefore,
                                   const ScreenOutcome<HotekiControl>& outcome)
{
    take(snap, textsBefore);
    showWaiting();
    applyOutcome(outcome);
}

void HotekiForm::closeByOutcome()
{
    entriesSaved();
    closeScreen();
}

void HotekiForm::SSCheck4_Click(int index)
{
    runRule([this, index](HotekiSnapshot& snap) {
        ElectronicCheck_Run(snap, set_, index, snap.f.SSCheck4[size_t(index)].Value);
    });
}

void HotekiForm::SSPanel4_Click(int index)
{
    runRule([this, index](HotekiSnapshot& snap) {
        ApprovalPanel_Click(snap, set_, index, links_.ports.approve);
    });
}

void HotekiForm::CSComboBox2_Click()
{
    runRule([this](HotekiSnapshot& snap) { IssuerList_Select(snap, set_, links_.ports.approve); });
}

void HotekiForm::CSComboBox2_Change()
{
    runRule([](HotekiSnapshot& snap) { IssuerList_Change(snap); });
}

// The approval panels and the issuer list: pending orange, approved cyan, not in use the button face.
void HotekiForm::paintApprovals(const HotekiFields& f)
{
    const auto colour = [](const QString& background) {
        return background.isEmpty() ? QString() : QStringLiteral("background-color: %1;").arg(background);
    };
    for (size_t i = 0; i < 4; ++i) {
        SSPanel4[i]->setProperty("tag", f.SSPanel4[i].PersonId);
        SSPanel4[i]->setEnabled(f.SSPanel4[i].Enabled);
        SSPanel4[i]->setVisible(f.SSPanel4[i].Visible);
        SSPanel4[i]->setStyleSheet(colour(Approval_Background(f.SSPanel4[i])));
        if (!f.SSPanel4[i].ToolTip.isEmpty())
            SSPanel4[i]->setToolTip(f.SSPanel4[i].ToolTip);
    }
    CSComboBox2->setVisible(f.IssuerListVisible);
    CSComboBox2->setStyleSheet(colour(IssuerList_Background(f)));
}

// The request's choices as the required-data check left them: a missing one red with white text, the
// others on the button face.
void HotekiForm::paintRequiredMarks(const HotekiFields& f)
{
    constexpr quint32 kMissingBack = 0x0000FF, kMissingFore = 0xFFFFFF;
    const QPalette& system = QApplication::palette();
    const auto mark = [&](QWidget* w, bool missing) {
        Ctl_ForceColors(w, missing ? kMissingBack : vbColorOf(system.color(QPalette::Button)),
                        missing ? kMissingFore : vbColorOf(system.color(QPalette::WindowText)));
    };
    for (QRadioButton* b : SSOption1)
        mark(b, f.SSOption1Marked);
    for (size_t n = 0; n < 3; ++n)
        mark(LvChoice2[1 + n], f.Ins[n].PaperOrEMarked);
}

void HotekiForm::ImNumber1_LostFocus(int index)
{
    if (index != 0 || closed_)
        return;
    HotekiSnapshot snap = snapshot();
    const std::array<QString, 13> textsBefore = fieldTexts();
    showingValues(snap, [this, &snap] { IssueNo_LostFocus(snap, set_); });
    take(snap, textsBefore);
}

void HotekiForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && escapeKey())
        return;
    if (Form_KeyDown(event->key()))
        return;
    Screen::keyPressEvent(event);
}

bool HotekiForm::eventFilter(QObject* watched, QEvent* event)
{
    // The screen's window is its work-area frame: minimising and restoring happen there.
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, [this] { Form_Resize(); });
    if (listDropped(watched, event))
        return Screen::eventFilter(watched, event);
    if (auto* w = qobject_cast<QWidget*>(watched); w && w != parentWidget() && controlEvent(w, event))
        return true;
    return Screen::eventFilter(watched, event);
}

bool HotekiForm::event(QEvent* event)
{
    // A screen of its own (outside the main window's work area) is activated itself.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    return Screen::event(event);
}

void HotekiForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::certificate
