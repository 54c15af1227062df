#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_field_flows.h"

#include "jobs/intake/doit_shown.h"

#include "jobs/intake/host_request.h"

#include "base/ext_process.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/cp932_entry.h"
#include "controls/entry_keys.h"
#include "controls/field_apply.h"
#include "controls/focus_return.h"
#include "controls/form_helpers.h"
#include "controls/plate_entry.h"
#include "controls/refusal_note.h"
#include "jobs/board/board_grid.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/carno_change.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/entry_check.h"
#include "jobs/intake/field_codes.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/register_flow.h"
#include "jobs/intake/shikibetsu_apply.h"
#include "jobs/intake/ui/regulation_link.h"
#include "jobs/intake/weight_rules.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/auto_weights.h"
#include "vehicle/capacity.h"
#include "vehicle/model_rules.h"
#include "vehicle/plate_offices.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace lm::intake
{

namespace
{

constexpr int kTwips = print::kTwipsPerPixel;
// Form size in twips: the certificate area, the reception area and the command bar.
constexpr int kFormWidth = 15075;
constexpr int kFormHeight = 9645;

} // namespace

void numberFieldShow(ImNumber* field, int index, int32_t value)
{
    // A second value the vehicle does not have (0) shows as nothing, as a value the master does not hold.
    const std::optional<int32_t> marker =
        NumberField_IsSecondValue(index) && value == 0 ? 0 : NumberField_UnknownMarker(index);
    ImNumber_ShowKnown(*field, value, marker ? std::optional<double>(*marker) : std::nullopt);
}

int32_t numberFieldStored(const ImNumber* field)
{
    return int32_t(vb::CLng(ImNumber_StoredValue(*field)));
}

DoitForm::DoitForm(Links links, QWidget* parent)
    : Screen(ScreenId::DoitForm, parent), links_(std::move(links))
{
    setWindowTitle(QStringLiteral("自動車検査証入力"));
    guardsEntries = true;
    setFixedSize(kFormWidth / kTwips, kFormHeight / kTwips);
    buildControls();
    setUpFields();
    buildOverwritePanel();
    // Enter moves on from every entry field as Tab does, after the field's own Enter rule.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (qobject_cast<ImText*>(e) || qobject_cast<ImNumber*>(e) || qobject_cast<ImDate*>(e) ||
            qobject_cast<ImTime*>(e))
            EnterKey_SetMovesOn(e, true);
    recordDesignedPlaces();
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// ---- loading --------------------------------------------------------------------------------------

void DoitForm::prepare(const IntakeOpen& open)
{
    snap_.s.FormMode = int(open.mode);
    snap_.s.FormSubMode = open.fromSearch ? 1 : 0;
    scannedRecord_ = open.scannedRecord;
    openVehicle_ = open.vehicle;
}

void DoitForm::Form_Load()
{
    set_ = DoitSettings_Load();
    DoitState& s = snap_.s;
    DoitFields& f = snap_.f;
    const LoadPlan plan = Form_LoadPlan(set_, s.FormMode);
    // 1. The menus are off (the screen base did that); the drop-down buttons the site switches off.
    Form_LockDropDowns(this);
    // 2. Centred in the main window, a tenth from its top.
    placeInArea(10);
    // 3. Pictures of the buttons and the help panel.
    setPicture(SSCommand1[0], QStringLiteral("登録.gif"));
    setPicture(SSCommand1[1], QStringLiteral("中断.gif"));
    setPicture(SSCommand1[3], QStringLiteral("印刷.gif"));
    Picture1->setPixmap(QPixmap(Picture_Path(set_.BmpDir, QStringLiteral("情報.gif"))));
    // 4. The print button only for record books of 2007 and later.
    f.SSCommand1[3].Visible = plan.printVisible;
    if (plan.printDisabled)
        f.SSCommand1[3].Enabled = false;
    // 5., 6. Reader button.
    ReaderRequested = 0;
    QrAfterHost = 0;
    setReaderButton(plan.readerKind);
    // 7. Digits and the editing keys.
    KeyCharsAllowed = QStringLiteral("0123456789") + QChar(13) + QChar(9) + QChar(8);
    // 8. The captions of a user variant; the one-person inspection only for the other one.
    if (plan.garageCaptions) {
        f.SSFrame2[3].Caption = QStringLiteral("車庫名");
        f.SSFrame2[4].Caption = QStringLiteral("局番号");
    }
    if (!plan.oneManCheck) {
        f.LvCheck1[9].Enabled = false;
        f.LvCheck1[9].Visible = false;
    }
    // 9. The certificate picture.
    Picture2->setPixmap(QPixmap(Picture_Path(set_.BmpDir, QStringLiteral("検査証.gif"))));
    // 10. Enabled state by call mode.
    if (plan.readOnly)
        ReadOnly_Apply(f);
    else {
        imText2[0]->setFormat(QStringLiteral("Ｚ"));
    }
    // 11. Tab order, with the car name first when the car-model search asks for it.
    setTabOrder(plan.carNameFirst);
    // 12. The designed font, height and top of 長さ and the bracketed capacity.
    recordDesignedPlaces();
    // 13. Base locations.
    f.CSComboBox1Visible[0] = true;
    f.CSComboBox1[0].Enabled = !plan.readOnly;
    f.CSComboBox1[0].Items += BaseLocation_Items(set_.BaseLocationList);
    f.CSComboBox1[0].ListIndex = -1;
    // 14. Noise regulation years.
    f.CSComboBox1[1].Items += NoiseYear_Items(set_.NoiseYearNames);
    f.CSComboBox1[1].ListIndex = -1;
    f.ImNumber3.Visible = false;
    f.Label1[3].Visible = false;
    // 15. Help line position; the first-registration field is taller for its era text.
    HelpTop = Label1[0]->y() * kTwips;
    imDate1[1]->resize(imDate1[1]->width(), 465 / kTwips);
    // 16. Record-book code list.
    s.KirokuboKindList = plan.kirokuboKindList;
    // 17. Recall button.
    SSCommand3[1]->setToolTip(set_.RecallSearchUrl);
    // 18. Electronic conformity certificate.
    f.LvCheck1[8].Enabled = true;
    f.LvCheck1[8].Value = plan.eHotekiTicked ? 1 : 0;
    showState();
    // 19.
    s.FirstRegChanged = 0;
    s.MileageEntered = 0;
    s.FirstActivate = kTrue;
    show();
    // The first activation follows once the main window has shown the screen.
    QMetaObject::invokeMethod(
        this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void DoitForm::setReaderButton(int readerKind)
{
    switch (readerKind) {
    case 1:
        ReaderBtn_QR();
        break;
    case 2:
        ReaderBtn_Scan();
        break;
    default:
        ReaderBtn_Off();
        break;
    }
}

namespace
{
// The reader button's picture and the help panel's width beside it (its caption and state are the
// snapshot's, ReaderButton_Apply).
void applyReaderLayout(DoitForm& f, const ReaderButtonLayout& l, const QString& bmpDir)
{
    QPushButton* b = f.SSCommand1[2];
    b->setIcon(l.picture.isEmpty() ? QIcon() : QIcon(QPixmap(Picture_Path(bmpDir, l.picture))));
    f.SSPanel1->setGeometry(l.panelLeft / kTwips, f.SSPanel1->y(), l.panelWidth / kTwips,
                            f.SSPanel1->height());
    for (int i = 0; i < 2; ++i)
        f.Label1[size_t(i)]->resize(f.SSPanel1->width() - 50, f.Label1[size_t(i)]->height());
}
} // namespace

void DoitForm::ReaderBtn_QR()
{
    const ReaderButtonLayout l = ReaderButton_Layout(1, set_.KirokuboVersion);
    ReaderButton_Apply(snap_.f, l);
    showState();
    applyReaderLayout(*this, l, set_.BmpDir);
}

void DoitForm::ReaderBtn_Scan()
{
    const ReaderButtonLayout l = ReaderButton_Layout(2, set_.KirokuboVersion);
    ReaderButton_Apply(snap_.f, l);
    showState();
    applyReaderLayout(*this, l, set_.BmpDir);
}

void DoitForm::ReaderBtn_Off()
{
    const ReaderButtonLayout l = ReaderButton_Layout(0, set_.KirokuboVersion);
    ReaderButton_Apply(snap_.f, l);
    showState();
    applyReaderLayout(*this, l, set_.BmpDir);
}

bool DoitForm::event(QEvent* event)
{
    // Later activations only give the pointer back (the opener set the hourglass).
    if (event->type() == QEvent::WindowActivate && activated_) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    return Screen::event(event);
}

void DoitForm::Form_Activate()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    activated_ = true;
    if (snap_.s.FirstActivate == 0)
        return;
    firstActivation();
}

void DoitForm::firstActivation()
{
    DoitState& s = snap_.s;
    const DoitSettings& c = set_;
    ActivationInput in;
    in.formMode = s.FormMode;
    in.openerCarId = openVehicle_.id;
    in.printVisible = snap_.f.SSCommand1[3].Visible;
    in.readerToolFound = ReaderTool_Found(c);
    const ActivationPlan plan = Activation_Plan(c, in);
    DoitFields& f = snap_.f;
    // 1. The recall search needs the internet: the same state as the main window's remote support.
    f.SSCommand3[1].Enabled = runState().RemoteSupportOn;
    // 2.
    if (plan.hidePrint)
        f.SSCommand1[3].Visible = false;
    // 3. Working state.
    Activation_ResetState(s);
    DateEditing = TimeEditing = ClockWriting = ListRequested = ListInProgress = 0;
    ModelLookupActive = CodePadPending = 0;
    CodeFieldIndex = -1;
    AxleNoWeightAny = CodeFieldActive = 0;
    // 4.
    Timer2.stop();
    if (plan.readerWatch)
        Timer2.start(1000);
    // 5. Defaults.
    const QDateTime now = env::now();
    f.ImDate2[0].Value = now.date();
    f.ImDate2[1].Value = now.date();
    f.ImTime2 = now.time();
    f.LvCheck1[6].Value = plan.autoWeight == QStringLiteral("1") ? 1 : 0;
    // 6.
    if (plan.inspectionKindCode0)
        CodeField_SetSilent(QStringLiteral("検査"), 0, f.imText2[4]);
    showState();
    Timer1.start(1000);
    // 7. Vehicle.
    s.JobCarId = plan.carId;
    // A certificate the board's scanner run read, handed over for this opening.
    const int scannedRecord = scannedRecord_;
    s.NewInput = s.JobCarId.isEmpty() ? kTrue : 0;
    if (!s.NewInput && !loadVehicle()) {
        // The load has said why (a full board, a database error).
        unloadForm();
        return;
    }
    // 8. - 11. Order number.
    applyOrderNoSetup(plan.orderNo, c.OrderNoDigits);
    // 12. A loaded vehicle fills the screen and may ask the intake confirmation.
    if (!s.NewInput && s.IntakeCheckPending)
        fillFromRecords();
    // 13.
    s.FirstActivate = 0;
    // 14. Reader offer and the first focus.
    const ReaderOfferPlan offer = Reader_Offer(c, s.NewInput != 0, snap_.f.SSCommand1[2].Enabled,
                                               scannedRecord, bool(links().Scan_DataSet));
    if (ReaderOfferFlow_Run(offer, [this, scannedRecord] { links().Scan_DataSet(*this, scannedRecord); }))
        ReaderRequested = kTrue;
    const bool readerRuns = s.NewInput && ReaderRequested;
    if (readerRuns)
        SSCommand1_Click(2);
    focusFirst(First_Focus(c, {s.NewInput != 0, s.HostRequested != 0, readerRuns,
                               snap_.f.imText1[0].Text.trimmed().isEmpty(), s.CertReaderUsed != 0}));
    // 15.
    s.CertReaderUsed = 0;
    // 16. A refused intake closes the screen; the number change remembers the plate it started from.
    if (s.IntakeCancelled) {
        unloadForm();
        return;
    }
    if (s.FormMode == 1)
        s.CarNoBefore = snap_.f.imText1[0].Text + snap_.f.imText1[1].Text + snap_.f.imText1[2].Text +
                        snap_.f.imText1[3].Text;
}

// Loads the handed-over vehicle's records (the board's vehicle-search pick in display form too); false
// when the load refused it.
bool DoitForm::loadVehicle()
{
    DoitState& s = snap_.s;
    s.CurCarIdDisp = s.JobCarId;
    s.SearchCarId = RegNo_Convert(s.JobCarId, 1);
    if (!Doit_Read(0, snap_))
        return false;
    runModelRule();
    fillFields(snap_.f);
    s.FormSubMode = 0;
    return true;
}

// Puts the loaded records on the screen (with the intake confirmation) and locks the plate.
void DoitForm::fillFromRecords()
{
    Nyuko_Check(snap_, env::today(), DoitExhaustRelation());
    fillFields(snap_.f);
    RegNo_Lock();
    snap_.s.IntakeCheckPending = 0;
}

void DoitForm::applyOrderNoSetup(const OrderNoSetup& o, int digits)
{
    OrderNoSetup_Apply(snap_.f, o);
    showState();
    // The field shows its characters full-width (two bytes each): it holds the order number's digits, as
    // many as the record books' order item prints.
    imText2[0]->setMaxLength(std::min(imText2[0]->Format() == QStringLiteral("Ｚ") ? 2 * digits : digits,
                                      print::Box_LimitBytes(print::Box::OrderNumber)));
    if (const std::optional<bool> window = OrderNo_WindowColour(o))
        Ctl_ForceColors(imText2[0], vbColorOf(palette().color(*window ? QPalette::Base : QPalette::Button)),
                        0);
    if (o.requestCovers) {
        SSCommand2->setGeometry(imText2[0]->x(), SSCommand2->y(), 2810 / kTwips, SSCommand2->height());
        QPalette p = SSCommand2->palette();
        p.setColor(QPalette::ButtonText, vbColor(0xFF));
        SSCommand2->setPalette(p);
        SSCommand2->raise();
    }
    // The caption shrinks to fit its frame.
    QFont captionFont = SSFrame2[1]->font();
    const int size =
        CaptionFit_FontSize(SSFrame2[1]->title(), captionFont.pointSize(), SSFrame2[1]->width() * kTwips);
    if (size != captionFont.pointSize()) {
        captionFont.setPointSize(size);
        SSFrame2[1]->setFont(captionFont);
    }
}

void DoitForm::focusFirst(FirstFocus where)
{
    applyOutcome(FirstFocus_Outcome(where));
}

void DoitForm::Form_Unload(int& cancel)
{
    (void)cancel;
    Timer1.stop();
    Timer2.stop();
    // The identification rules come back from the settings file: the screen may have changed them.
    settings::ShikibetsuIni_Read();
    // The menus come back through the screen base: the guide panel when asked, else the board.
    showGuidePanel = true;
    keepBoard = false;
    hide();
    for (LvChoice* c : LvCheck1)
        c->Release();
    LvChoice1->Release();
}

// A field whose entry was refused takes the focus back; the field the user went to is not left then.
void DoitForm::returnFocus(QWidget* field)
{
    focusBack_ = field;
    field->setFocus();
    if (field->hasFocus())
        focusBack_ = nullptr;
}

void DoitForm::unloadForm()
{
    // A command whose click arrives after a leave rule closed the screen does nothing.
    closed_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    if (overwriteWait_)
        overwriteWait_->quit();
    Screen_Close(this);
}

void DoitForm::notBuilt(const QString& what)
{
    NotBuilt_Tell(what);
}

// ---- code lists and formats -------------------------------------------------------------------------

void DoitForm::Help_Show(const QString& line0, const QString& line1)
{
    snap_.f.Label1[0].Caption = line0;
    snap_.f.Label1[1].Caption = line1;
    showControls(snap_.f);
    // A single line stands centred: 120 twips lower.
    const int top = HelpTop / kTwips + (line1.isEmpty() ? 120 / kTwips : 0);
    Label1[0]->move(Label1[0]->x(), top);
}

void DoitForm::CodeList_Open(QWidget* field, int group, int index)
{
    // 1. A pending zero-fill of the model designation or classification field comes first.
    if (CodePadPending) {
        modelCodeCheck(CodeFieldIndex);
        CodePadPending = 0;
        CodeFieldIndex = -1;
    }
    // 2.
    ListRequested = 0;
    const auto place = CodeList_ToOpen(group, index, set_.UserVariantA, snap_.s.KirokuboKindList,
                                       links().HostLinkBusy && links().HostLinkBusy());
    if (!place)
        return;
    // 3. The leave rule of the address-code or classification field finishes first (a field that still
    // has the focus has not begun to leave).
    while (CodeFieldActive && !codeEntryHasFocus())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    auto* edit = qobject_cast<ImText*>(field);
    if (!edit)
        return;
    // A name typed before the list is asked for is looked up first; one that names no entry is said under
    // the box, which keeps the focus with the name it showed, and the list waits for the next Enter.
    if (typedNameLeft(group, index))
        return;
    const TextField& value = group == 1 ? snap_.f.imText1[size_t(index)] : snap_.f.imText2[size_t(index)];
    // 4. Current code.
    const QVariant code = CodeList_StartCode(group, index, value.Tag);
    // 5. Help lines.
    const QStringList help = CodeList_HelpLines(place->caption, group == 1 && index == 0);
    Help_Show(help[0], help[1]);
    // 6. The list beside the field.
    const QPoint origin = window()->mapToGlobal(QPoint(0, 0));
    const int left = origin.x() * kTwips + place->x + (place->fieldRelative ? twipsX(field) : 0);
    const int top = origin.y() * kTwips + place->y + (place->fieldRelative ? twipsY(field) : 0);
    // An entry taken moves the focus on to the next field once this has run (CodeField_Select).
    CodeField_Select(host().codeLists, left, top, place->caption, place->kind, code, edit);
    // 7. The motorcycle record book is for two-wheeled vehicles only (refused, the field keeps the focus).
    recordBookRefused(group, index, place->kind, code.toInt());
    // 8.
    field->setFocus();
}

// The motorcycle record book chosen for a vehicle that is not two-wheeled is refused and the kind
// chosen before comes back.
bool DoitForm::recordBookRefused(int group, int index, const QString& kind, int previousCode)
{
    TextField& field = group == 1 ? snap_.f.imText1[size_t(index)] : snap_.f.imText2[size_t(index)];
    if (!RecordBookFlow_Refused(group, index, snap_.s.ShapeKind, field.Tag, field.Text))
        return false;
    codeFieldSet(field, kind, previousCode);
    return true;
}

// Sets a code field to the entry of a code (Tag first, then the name) and shows it, its change rule
// running; a code that is not in the list leaves the field as it is.
void DoitForm::codeFieldSet(TextField& field, const QString& kind, int code)
{
    if (CodeField_SetSilent(kind, code, field))
        showState();
}

bool DoitForm::codeEntryHasFocus() const
{
    const QWidget* f = focusWidget();
    return f && (f == imText1[15] || f == imText1[18] || f == imText1[21]);
}

QString DoitForm::CodeFormConv(ImText* ctrl, int convMode)
{
    const size_t index = size_t(ctrl->property("index").toInt());
    TextField& field = ctrl == imText2[index] ? snap_.f.imText2[index] : snap_.f.imText1[index];
    const QString digits = CodeFieldFlow_Form(field, int(index), convMode,
                                              [ctrl](int maxLength) { ctrl->setMaxLength(maxLength); });
    showState();
    return digits;
}

// ---- guards ---------------------------------------------------------------------------------------

bool DoitForm::printsExpiry(const TextField& recordBookField, const TextField& inspectionField,
                            const DateField& expiryField)
{
    // Only a date that has passed can be asked about: the record-book layout is chosen only then.
    const int book = vb::ValInt(recordBookField.Tag.left(5)).value_or(0);
    const int inspection = vb::ValInt(inspectionField.Tag.left(5)).value_or(0);
    if (!Expiry_AskDue(set_.ManryoCheckOn, expiryField.Value, env::today(), book))
        return false;
    int periodic = 0;
    QString layoutName, pictureName;
    if (!print::Kiroku_SelectStyle(book, inspection, periodic, layoutName, pictureName, nullptr, true,
                                   snap_.s.FormMode))
        return false;
    int item = 0;
    return print::Layout_FindItem(QStringLiteral("有効*"), item);
}

void DoitForm::Manryo_Check()
{
    const DoitFields& f = snap_.f;
    const bool prints = printsExpiry(f.imText2[3], f.imText2[4], f.imDate1[2]);
    intake::Manryo_Check(snap_, env::today(), prints);
    showState();
}

void DoitForm::RegNo_Lock()
{
    const PlateLock lock = RegNo_LockPlan(snap_.f, snap_.s);
    Ctl_SetColors(imText1[2], RestPink, 0);
    PlateLock_Apply(snap_.f, lock);
    showState();
    if (lock.usedNew)
        for (int i : {1, 2})
            Ctl_SetColors(imText1[size_t(i)], RestGrey, 0);
    // A locked plate is out of the tab order and says why.
    if (lock.locked) {
        for (int i = 0; i < 4; ++i) {
            imText1[size_t(i)]->setFocusPolicy(Qt::ClickFocus);
            imText1[size_t(i)]->setToolTip(RegNo_LockTip());
        }
    }
}

QString DoitForm::CarID_Make() const
{
    return CarID_MakeFrom(snap_.f);
}

// ---- field handlers -------------------------------------------------------------------------------

void DoitForm::ImNumber1_Change(int index)
{
    if (rulesRunning_)
        return;
    NumberField_OnChange(snap_, index, {set_.EHotekiMode, set_.EHotekiDefault});
    showWeights();
}

// Shows the number fields and boxes the weight rules changed, quietly: their own change rules have run on
// the snapshot already.
void DoitForm::showWeights()
{
    showFields(snap_.f);
}

// ---- capacity field ---------------------------------------------------------------------------------

void DoitForm::ImText3_Change()
{
    // The layout follows every change of the text, whatever wrote it.
    DoitFields& f = snap_.f;
    const CapacityChange c = Capacity_OnChange(f.ImText3.Text, snap_.s.FormMode, f.ImNumber1[1].Enabled);
    Capacity_Apply(f, c);
    // The wide field reaches over the place of the bracketed capacity on its right.
    ImText3->resize(c.width / kTwips, ImText3->height());
    if (c.bracketEnabled)
        ImNumber1[1]->raise();
    else
        ImText3->raise();
    showState();
}

void DoitForm::ImText3_GotFocus()
{
    const QString trimmed = snap_.f.ImText3.Text.trimmed();
    snap_.f.ImText3.Text = trimmed.isEmpty() ? QStringLiteral("0") : trimmed;
    showState();
    Ctl_SetColors(ImText3, FocusBackColor, 0);
    showHelp(ImText3_Help());
}

void DoitForm::ImText3_LostFocus()
{
    Ctl_SetColors(ImText3, ImText3_RestColor(snap_.s.ShapeKind), 0);
    const CapacityLeave r = CapacityFlow_OnLeave(snap_.f.ImText3.Text);
    snap_.f.ImText3.Text = r.text;
    showState();
    snap_.f.ImText3.Tag = r.tag;
    showState();
    if (!r.accepted) {
        returnFocus(ImText3);
        return;
    }
    GrossWeight_Apply(snap_);
    showWeights();
    identChain(ShikibetsuTrigger::CapacityLeft);
}

void DoitForm::ImNumber1_LostFocus(int index)
{
    numberColors(index, false);
    // A loading or gross weight left: the record-book kind can depend on it.
    if (index == 2 || index == 3 || index == 5 || index == 6)
        identChain(ShikibetsuTrigger::WeightLeft);
}

void DoitForm::Timer1_Timer()
{
    // The completion time follows the clock until the user sets it; a job in progress keeps its own unless
    // its data are still to come.
    const QTime now = env::now().time();
    const ClockTick tick = CompletionClock_Tick(TimeEditing != 0, snap_.s.IndexFound, snap_.s.NewInput != 0,
                                                now, Timer1.interval());
    if (!tick.write)
        return;
    // Only the time is shown: the clock also ticks while a message box of a flow is up, with the rest of the
    // snapshot being worked on.
    ClockWriting = kTrue;
    snap_.f.ImTime2 = now;
    showTime();
    ClockWriting = 0;
    if (tick.everyMinute)
        Timer1.setInterval(60000);
}

void DoitForm::CSComboBox1_GotFocus(int index)
{
    CSComboBox* c = CSComboBox1[size_t(index)];
    if (snap_.f.CSComboBox1[size_t(index)].Enabled)
        Ctl_ForceColors(c, FocusBackColor, 0);
    const QStringList help = ComboHelp_Lines(index, set_.KeyboardKind);
    Help_Show(help[0], help[1]);
}

void DoitForm::CSComboBox1_LostFocus(int index)
{
    Ctl_ForceColors(CSComboBox1[size_t(index)], RestGrey, 0);
}

void DoitForm::CSComboBox1_KeyPress(int index, int& keyAscii)
{
    (void)index;
    if (keyAscii == 13) {
        keyAscii = 0;
        focusNextChild();
    }
}

void DoitForm::CSComboBox1_Change(int index)
{
    if (index != 1)
        return;
    DoitFields& f = snap_.f;
    const bool relative = NoiseRegulation_Change(f, snap_.s);
    f.ImNumber3.Visible = relative;
    f.Label1[3].Visible = relative;
    showState();
}

bool DoitForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return Screen::eventFilter(watched, event);
    const int index = w->property("index").toInt();
    const QString name = w->objectName();
    const bool text1 = name == QStringLiteral("imText1");
    const bool text2 = name == QStringLiteral("imText2");
    const auto type = event->type();
    // A code field's code is handed in as it is set, whoever sets it (a code list, the postal look-up).
    if (type == QEvent::DynamicPropertyChange && (text1 || text2 || w == ImText3)) {
        TextField& field = text1   ? snap_.f.imText1[size_t(index)]
                           : text2 ? snap_.f.imText2[size_t(index)]
                                   : snap_.f.ImText3;
        field.Tag = static_cast<const ImText*>(w)->Tag();
        return Screen::eventFilter(watched, event);
    }
    // A focus-in the control no longer holds (a rule run as it was entered handed the focus on) enters
    // nothing: no colour, help line or list for a control the clerk is not in.
    if (Focus_InNotHeld(w, event))
        return Screen::eventFilter(watched, event);
    if (type == QEvent::FocusOut || type == QEvent::FocusIn) {
        FocusEventFacts facts;
        facts.focusIn = type == QEvent::FocusIn;
        facts.reason = static_cast<QFocusEvent*>(event)->reason();
        facts.isTracked = w == focusField_;
        facts.otherTracked = focusField_ && focusField_ != w;
        facts.backPending = focusBack_ != nullptr;
        facts.isBack = w == focusBack_;
        // The leave rule of a field left meanwhile runs before this field's rules.
        const FocusStep step = Focus_Step(facts);
        if (!step.runRule)
            return Screen::eventFilter(watched, event);
        if (step.untrack)
            focusField_ = nullptr;
        if (step.leaveOther) {
            QWidget* left = focusField_;
            focusField_ = nullptr;
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            eventFilter(left, &out);
        }
        if (step.track) {
            // The field a refused entry sent the focus back to has it again.
            if (w == focusBack_)
                focusBack_ = nullptr;
            focusField_ = w;
            focusByMouse_ = step.byMouse;
        }
    }
    if (text1 || text2) {
        if (type == QEvent::FocusIn)
            text1 ? imText1_GotFocus(index) : imText2_GotFocus(index);
        else if (type == QEvent::FocusOut)
            text1 ? imText1_LostFocus(index) : imText2_LostFocus(index);
        else if (type == QEvent::MouseButtonPress) {
            text1 ? imText1_MouseDown(index) : imText2_MouseDown(index);
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int shift = int(key->modifiers() & Qt::ShiftModifier ? 1 : 0);
            int left = key->key();
            if (text1)
                left = imText1_KeyDown(index, key->key(), shift);
            else
                imText2_KeyDown(index, key->key(), shift);
            // A key the rule used up goes no further (Enter does not move on).
            if (TextKey_Rule(snap_.f, text1 ? 1 : 2, index, key->key()).used || left == 0)
                return true;
            // A shortcut (Ctrl+V, Ctrl+C) is no typed character: what it puts in the box is judged by the
            // box's own rule for each character.
            const bool shortcut =
                key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (!shortcut && filterKey(static_cast<ImText*>(w), text1 ? 1 : 2, index, key->text()))
                return true;
        }
    } else if (name == QStringLiteral("CSComboBox1")) {
        if (type == QEvent::FocusIn)
            CSComboBox1_GotFocus(index);
        else if (type == QEvent::FocusOut)
            CSComboBox1_LostFocus(index);
        else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            int ascii = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? 13 : 0;
            if (ascii == 13) {
                CSComboBox1_KeyPress(index, ascii);
                return true;
            }
        }
    } else if (name == QStringLiteral("ImText3")) {
        if (type == QEvent::FocusIn)
            ImText3_GotFocus();
        else if (type == QEvent::FocusOut)
            ImText3_LostFocus();
        else if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool shortcut =
                key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (const QString why = shortcut ? QString() : CapacityKey_Refusal(key->text()); !why.isEmpty()) {
                Entry_SayRefused(ImText3, why);
                return true;
            }
        }
    } else if (name == QStringLiteral("ImNumber1")) {
        if (type == QEvent::FocusIn)
            ImNumber1_GotFocus(index);
        else if (type == QEvent::FocusOut)
            ImNumber1_LostFocus(index);
    } else if (name == QStringLiteral("imNumber2")) {
        if (type == QEvent::FocusIn)
            imNumber2_GotFocus();
        else if (type == QEvent::FocusOut)
            imNumber2_LostFocus();
    } else if (name == QStringLiteral("imDate1") || name == QStringLiteral("ImDate2")) {
        const bool first = name == QStringLiteral("imDate1");
        if (type == QEvent::FocusIn)
            first ? imDate1_GotFocus(index) : ImDate2_GotFocus(index);
        else if (type == QEvent::FocusOut)
            first ? imDate1_LostFocus(index) : ImDate2_LostFocus(index);
    } else if (name == QStringLiteral("ImTime2")) {
        if (type == QEvent::FocusIn)
            ImTime2_GotFocus();
        else if (type == QEvent::FocusOut)
            ImTime2_LostFocus();
    } else if (auto* choice = qobject_cast<LvChoice*>(w->parentWidget())) {
        return choiceItemEvent(choice, event) || Screen::eventFilter(watched, event);
    } else if (name == QStringLiteral("SSCommand1") && type == QEvent::FocusIn) {
        SSCommand1_GotFocus(index);
    } else if (w == SSCommand2 && type == QEvent::FocusIn) {
        SSCommand2_GotFocus();
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::intake
