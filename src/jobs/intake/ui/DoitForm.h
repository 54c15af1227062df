#pragma once
// The certificate screen "自動車検査証入力": the vehicle's certificate and reception data, laid on the
// certificate picture from the screen's position table, its set-up when it loads, the start of the intake
// when it is first activated, the code lists of its code fields, the expiry check and the plate lock,
// and the register and cancel commands. The field rules and the job-record work are plain functions on
// the screen's value snapshot, which is the screen's truth: each control hands the one value it takes into
// it as it changes, and the controls show it.

#include "jobs/intake/activation_plan.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_snapshot.h"
#include "jobs/intake/field_help.h"
#include "jobs/intake/ui/intake_links.h"
#include "links/cardeed.h"
#include "links/qr_data.h"
#include "links/reader_run.h"
#include "lmstool/ui/screen.h"
#include "vehicle/shikibetsu_rule.h"

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <array>
#include <optional>

class QEventLoop;

class QGroupBox;
class QLabel;
class QPushButton;
class QFrame;

namespace lm
{
class ImText;
class ImDate;
class ImTime;
class ImNumber;
class LvChoice;
class CSComboBox;
} // namespace lm

namespace lm::intake
{

class DoitForm : public Screen
{
    Q_OBJECT
public:
    // What the register command uses of the screens and links of other parts.
    using Links = IntakeLinks;
    explicit DoitForm(Links links = {}, QWidget* parent = nullptr);

    // The mode the opener names, and whether for the board's vehicle-search pick.
    void prepare(const IntakeOpen& open);
    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;

    // The screen's values as the controls have handed them in, and what the program sets on them.
    const DoitSnapshot& snapshot() const { return snap_; }
    // Puts changed field values in and shows them (each control is assigned where it shows something
    // else, quietly: values that belong together derive nothing again).
    void showFields(const DoitFields& f);
    // Fills the screen with values that belong together (loaded records, a checked entry, a car model):
    // every entry field takes the fill's value, a number box its number (0 too), quietly; a change rule
    // that runs meanwhile (the record-book kind's, the capacity's layout) keeps what it set on the fields
    // shown before its own, and the fields shown after it take the fill's values.
    void fillFields(const DoitFields& f);
    // The working state of the intake (job records, found flags, screen flags).
    DoitState& state() { return snap_.s; }

    // Code lists and field formats.
    void CodeList_Open(QWidget* field, int group, int index);
    QString CodeFormConv(ImText* ctrl, int convMode);
    // The expiry check before registration (on the record book, the inspection kind and the expiry
    // date the snapshot holds) and the plate lock.
    void Manryo_Check();
    void RegNo_Lock();
    // The vehicle ID the four plate fields make, in display form.
    QString CarID_Make() const;
    // After the dealer host stored a vehicle (its ID in state().JobCarId): loads and fills it again and
    // re-runs the rules of the fields that derive values from others. Nothing without an outside link.
    void Host_DataSet();
    // Runs text-field rules a plain step decided, in order, as the field events would.
    void runTextRules(const std::vector<TextFieldRule>& rules);

    // Command buttons: 0 register, 1 cancel, 2 reader, 3 register and print.
    void SSCommand1_Click(int index);
    void SSCommand1_GotFocus(int index);
    void SSCommand2_Click();
    void SSCommand2_GotFocus();
    void SSCommand3_Click(int index);

    // The certificate readers' results: a scanner record (nothing when it could not be read) applied with
    // the field rules re-run, and the QR reader's file applied key by key.
    void CarDeed_DataSet(const std::optional<links::CarDeedValues>& record, int recordNo);
    void QR_DataSet(const QString& path);
    // Writes a QR value into a field, first asking on the overwrite panel when `ask` is set and the field
    // holds another value; returns when the field has its value (or the screen closed meanwhile).
    void Field_OverwriteAsk(links::QrField field, int index, const QString& itemName, const QString& newText,
                            bool ask);
    void EntryArea_Enable(bool enabled);
    void LvChoice2_Change();
    void SSCommand4_Click();

    // Handlers of the entry fields; the field rules fill them in.
    void imText1_Change(int index);
    void imText1_GotFocus(int index);
    void imText1_LostFocus(int index);
    // Returns the key after the field's rule: 0 when the rule used it up.
    int imText1_KeyDown(int index, int keyCode, int shift);
    void imText1_MouseDown(int index);
    void imText2_Change(int index);
    void imText2_GotFocus(int index);
    void imText2_LostFocus(int index);
    void imText2_KeyDown(int index, int keyCode, int shift);
    void imText2_MouseDown(int index);
    void imDate1_Change(int index);
    void ImDate2_Change(int index);
    void ImNumber1_Change(int index);
    void ImNumber1_LostFocus(int index);
    void ImText3_Change();
    void ImText3_GotFocus();
    void ImText3_LostFocus();
    void LvCheck1_Click(int index);
    void CSComboBox1_GotFocus(int index);
    void CSComboBox1_LostFocus(int index);
    void CSComboBox1_KeyPress(int index, int& keyAscii);
    void CSComboBox1_Change(int index);
    void Timer1_Timer();
    // Focus, leave and key rules of the date, time, number, unit and check-box fields.
    void imDate1_GotFocus(int index);
    void imDate1_LostFocus(int index);
    void ImDate2_GotFocus(int index);
    void ImDate2_LostFocus(int index);
    void ImTime2_Change();
    void ImTime2_GotFocus();
    void ImTime2_LostFocus();
    void ImNumber1_GotFocus(int index);
    void imNumber2_Change();
    void imNumber2_GotFocus();
    void imNumber2_LostFocus();
    void LvCheck1_GotFocus(int index);
    void LvChoice1_GotFocus();
    void LvChoice1_LostFocus();
    void LvChoice1_KeyPress(int& keyAscii);
    void LvChoice1_Click();

    // Controls, by the names and indexes of the screen.
    std::array<ImText*, 22> imText1{};
    std::array<ImText*, 9> imText2{};
    ImText* ImText3 = nullptr;
    std::array<ImDate*, 3> imDate1{};
    std::array<ImDate*, 2> ImDate2{};
    ImTime* ImTime2 = nullptr;
    std::array<ImNumber*, 24> ImNumber1{}; // 1-16 and 20-23
    ImNumber* imNumber2 = nullptr;
    ImNumber* ImNumber3 = nullptr;
    std::array<LvChoice*, 10> LvCheck1{};
    LvChoice* LvChoice1 = nullptr;
    std::array<CSComboBox*, 2> CSComboBox1{};
    QLabel* Picture2 = nullptr;
    std::array<QGroupBox*, 13> SSFrame2{};
    std::array<QPushButton*, 4> SSCommand1{};
    QPushButton* SSCommand2 = nullptr;
    std::array<QPushButton*, 2> SSCommand3{};
    QFrame* SSPanel1 = nullptr;
    QLabel* Picture1 = nullptr;
    // The overwrite panel of the QR values.
    QFrame* Picture3 = nullptr;
    std::array<QLabel*, 3> SSPanel3{};
    LvChoice* LvChoice2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* SSCommand4 = nullptr;
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> Label0{};
    ImDate* ImDate10 = nullptr;
    QTimer Timer1, Timer2;

    // Screen flags that the code lists and the field rules share (True -1).
    int CodePadPending = 0;
    int CodeFieldIndex = -1;
    int CodeFieldActive = 0;
    int ListRequested = 0;
    int ListInProgress = 0;
    int DateEditing = 0, TimeEditing = 0, ClockWriting = 0;
    int ModelLookupActive = 0;
    int AxleNoWeightAny = 0;
    int ReaderRequested = 0;
    int QrAfterHost = 0;
    int CodePopupSuppress = 0; // the QR values are applied: the code fields open no list
    QString KeyCharsAllowed;
    int HelpTop = 0;

    // Help lines of the help panel (a single line stands centred).
    void Help_Show(const QString& line0, const QString& line1);

    // The links the screen was handed (a test plays one part after the screen opened through it).
    const Links& links() const { return links_; }
    Links& links() { return links_; }

protected:
    void closeByOutcome() override { unloadForm(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    Links links_;
    int scannedRecord_ = 0;  // the certificate record the board's scanner run read (0: none)
    VehicleRef openVehicle_; // the vehicle the opener handed (none: a new job)
    void buildControls();
    void setUpFields();
    // Values in (DoitForm_values.cpp): each control's change hands its one value into the snapshot; a
    // box that settles on a value of its own once assigned hands that back.
    void followValues();
    void takeText(TextField& field, const ImText& box);
    void takeNumber(size_t index);
    void takeNumber(NumberField& field, const ImNumber& box);
    void takeTime();
    void takeList(size_t index);
    // The hidden controls and the captions of the build, as the snapshot's first states.
    void designedStates(const QSet<const QWidget*>& hidden);
    // The snapshot on the controls: what the program set in it, each control's change rule running as
    // for a value typed (showState), or quietly (`quiet`, as showFields shows changed values); `fill`, the
    // values of a fill, which each entry field takes as its turn comes.
    void showState();
    void showSnapshot(bool quiet, const DoitFields* fill = nullptr);
    // The completion time alone; the buttons, frames and captions.
    void showTime();
    void showControls(const DoitFields& f);
    void setTabOrder(bool carNameFirst);
    void ReaderBtn_Off();
    void ReaderBtn_QR();
    void ReaderBtn_Scan();
    void setReaderButton(int readerKind);
    // The field a reader's value goes to, by the reader's names: its text as the box shows it, its value
    // set and shown, whether it takes one, and the room it gives.
    QString fieldText(links::QrField field, int index) const;
    void setFieldText(links::QrField field, int index, const QString& text);
    bool fieldEnabled(links::QrField field, int index) const;
    links::QrRoom qrRoom(links::QrField field, int index) const;
    void setPicture(QPushButton* button, const QString& file);
    void firstActivation();
    bool loadVehicle();
    void fillFromRecords();
    void applyOrderNoSetup(const OrderNoSetup& o, int digits);
    void focusFirst(FirstFocus where);
    bool modelRule();
    void runModelRule();
    // What the command buttons reach of the screen and its links.
    IntakeCommandPorts commandPorts();
    bool applyCheckRequests();
    bool applyRequests();
    bool printsExpiry(const TextField& recordBookField, const TextField& inspectionField,
                      const DateField& expiryField);
    void modelCodeCheck(int index, int* key = nullptr);
    int modelCodeEnter(int index);
    void textGotFocus(int group, int index);
    bool codeEntryHasFocus() const;
    void identChain(ShikibetsuTrigger trigger);
    void showWeights();
    void officeChanged();
    void serialLeft();
    void addressKey(bool enter);
    void bodyShapeChanged();
    void returnFocus(QWidget* field);
    bool vehicleLookup();
    bool filterKey(ImText* field, int group, int index, const QString& typed);
    void nameRowCodeLeft(int index);
    void dateFocus(ImDate* field, int group, int index);
    void dateLeft(ImDate* field, int group, int index);
    void dateValueRule(DateField& field);
    void numberColors(int index, bool focus);
    void restColor(QWidget* w, quint32 colour);
    void recordDesignedPlaces();
    void secondRowLayout(bool shown);
    void dimensionRowLayout(bool shown);
    void platePlaces(bool classFirst);
    bool choiceItemEvent(LvChoice* choice, QEvent* event);
    void recordBookAxles();
    void displacementLeft();
    void userRowFromRequester(int index);
    void fuelChosen(int before);
    bool typedNamePending(int group, int index) const;
    bool typedNameLeft(int group, int index); // true: the typed name was refused
    bool recordBookRefused(int group, int index, const QString& kind, int previousCode);
    // Sets a code field to the entry of a code and shows it (a code not in the list leaves it as it is).
    void codeFieldSet(TextField& field, const QString& kind, int code);
    static int cityCodeDigits();
    static QStringList companyLines();
    HelpContext helpContext() const;
    void showHelp(const HelpLines& h);
    void unloadForm();
    void notBuilt(const QString& what);
    void readerClick();
    void carDeedToScreen(const links::CarDeedValues& v);
    void buildOverwritePanel();
    void showOverwritePanel();
    int twipsX(const QWidget* w) const;
    int twipsY(const QWidget* w) const;

    DoitSettings set_;
    DoitSnapshot snap_;
    bool activated_ = false;
    // The identification chain writes its fields back without running their change rules again.
    bool rulesRunning_ = false;
    bool closed_ = false;
    QWidget* focusBack_ = nullptr;
    // The field whose focus rule ran last and that has not been left since; a window over the screen
    // (a message box, a code list) takes the focus from it for a while without leaving it.
    QWidget* focusField_ = nullptr;
    // The focus came with a mouse press: the press rule that follows opens the field's list.
    bool focusByMouse_ = false;
    // Font, height and top of 長さ and the bracketed capacity as designed (the two-row layouts change them).
    struct DesignedPlace {
        QFont font;
        int height = 0, top = 0;
    };
    DesignedPlace lengthPlace_, capacityPlace_;
    QPalette unitPalette_;
    bool unitFocused_ = false;
    // The fuel list chose the unit: the unit's rule keeps the fuel just chosen.
    bool fuelSetsUnit_ = false;
    // A code field gets back the name it showed before the user typed a text that names no entry.
    bool restoringTyped_ = false;
    // The overwrite panel's wait and the field it writes.
    QEventLoop* overwriteWait_ = nullptr;
    struct OverwriteTarget {
        links::QrField field;
        int index = 0;
    };
    std::optional<OverwriteTarget> overwriteTarget_;
};

// Shows the value of number field `ImNumber1` index: a capacity or weight the car model does not know
// (its stored "unknown" value) shows empty and is kept for storing until the clerk types a value.
void numberFieldShow(ImNumber* field, int index, int32_t value);
// The value a number field stores: what it shows, its kept "unknown" value while it is empty, else 0.
int32_t numberFieldStored(const ImNumber* field);

} // namespace lm::intake
