#pragma once
// The compulsory-insurance application screen's values and rules: the settings it reads, its snapshot
// (the job's records, the six lists, every field of the form, the premium table and period unit in use,
// print or send mode), the opening, one plain function per list choice and field rule, the hand-entered
// period, and the commands: the save (the values and the entered bit in one commit), the print, the
// preview and the send to e-JIBAI (then the printed or sent bits in one commit).

#include "base/screen_outcome.h"
#include "forms/insurance/application_print.h"
#include "forms/insurance/ejibai_param.h"
#include "forms/insurance/insurance_masters.h"
#include "forms/insurance/insurance_rules.h"
#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::forms
{

inline const QString kHokprtTitle = QStringLiteral("自賠責保険申込書印字");

struct HokprtSettings {
    int jibaiPaper = 0, jibaiPaperJa = 0, jaFirst = 1;  // 自賠責保険用紙, (JA併用), (JA優先)
    QString jaBranchNo, jaCoopName;                     // 共済組合番号, 農協組合名
    int policyHolder = 0;                               // 保険契約者: 0 the requester
    bool regNoNotPrinted = true;                        // 登録番号印字する/しない初期値
    bool orderNoOutside = false;                        // 受注番号欄外印字
    bool eJibaiLink = false;                            // eJIBAI連携, and the launcher is there
    int rateKindDefault = 0;                            // 適用料金種別
    bool usedNewPrint = false;                          // [印字条件1] 中古新規印字
    QString baseLocations = QStringLiteral("NotFound"); // SYSINIT 本拠地
    QString fee = QStringLiteral("1600");               // 手数料
    std::array<int, 30> jaCodes{};                      // 県No1-30
    double revision = 0;                                // 保険料改正日(次回)
    QString orderTitle;
    int orderDigits = 0;
    float offsetX = 0, offsetY = 0; // 自賠責左右, 上下
    QString dataDir, programDir, returnDir;
};
HokprtSettings HokprtSettings_Load();
// The layout of this opening: JA when 自賠責保険用紙 is 1, else when (JA併用) is 1 as the user answers.
bool Hokprt_JaLayout(const HokprtSettings& set);

struct HokprtSnap {
    bool ja = false;
    QString carId, carIdDisp;
    bool noPlates = false;
    bool loading = true;
    bool handPanel = false; // the hand-entry panel of the period is open
    // The entries a save found missing, named as the screen labels them; the screen marks their boxes.
    QStringList missing;

    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    HokenRec hoken;
    bool hasHoken = false;
    // The insurance row as the opening read it, then as the last committed save wrote it: the application's
    // values are judged against it (a later save keeps another workstation's change of a value the screen
    // left alone).
    HokenRec hokenOpened;
    // The same row as the screen showed it: the application's values put as the opening worked them out
    // (the class and 種別 from the car model, the premium, the dates), proposals the clerk may leave alone.
    HokenRec hokenShown;
    // A print refused for values changed elsewhere, the clerk answering to reload: the screen opens again.
    bool reloadAsked = false;
    CarModelRec model;

    QStringList periods = Period_Entries();
    int period = -1;
    QStringList bases;
    int base = -1;
    QString baseText; // the base-location box's text (it may carry the island suffix)
    QStringList classes;
    int cls = -1;
    QVector<InsurerRow> insurerRows;
    QStringList insurers;
    int insurer = -1;
    QString insurerTag; // the chosen insurer's e-JIBAI code
    QStringList specialUses;
    int specialUse = -1;
    QString specialTag;
    int rateKind = 0; // the rate-kind list's choice, = 離島識別
    QVector<QPair<QString, QString>> insurerCodes;

    QString orderNo, certificate;
    QDate applied;
    QString jaBranch, jaChassisCode, jaCoop;
    bool regNoHidden = true, expiryHidden = true, ossLink = false;
    QString chassis;
    QDate start, end, expiry;
    QString address, kana, name, representative, phone, postal, promoter;
    QString privateBusiness, privateBusinessTag;
    bool member = true; // 1 組合員 (else 3 組合員外)
    QString jaCode;
    ClassLines classLines;
    QStringList agencyCodes{QString(), QString(), QString(), QString()};
    double premium = 0, fee = 0, net = 0;
    QString premiumTable = kPremiumTable;
    bool unitMonths = true;
    QString unitText = QStringLiteral("ヶ月");
    bool sendMode = false;

    QString periodCode() const { return column(periods, period, 0); }
    QString periodValue() const { return column(periods, period, 1); }
    QString periodText() const { return column(periods, period, 2); }
    QString className() const { return cls >= 0 && cls < classes.size() ? classes[cls] : QString(); }
    QString insurerName() const { return column(insurers, insurer, 0); }
    QString insurerFormal() const { return column(insurers, insurer, 1); }
    QString specialUseName() const { return column(specialUses, specialUse, 0); }
    static QString column(const QStringList& entries, int index, int col);
};

// The first activation: lists, the job's records, the warnings, every field, the preselected class, then
// the class and rate-kind handling. A database failure is thrown as DbError (report and close).
ScreenOutcome<> Hokprt_Open(HokprtSnap& s, const HokprtSettings& set, const QDate& today);
// The first activation as the screen runs it: Hokprt_Open, a database failure reported under kHokprtTitle
// (then Close when the work was abandoned, else the screen stays and loads no more); the job databases are
// closed after it.
ScreenOutcome<> HokprtFlow_Open(HokprtSnap& s, const HokprtSettings& set, const QDate& today);

// The premium (modes 0, 1) and the end date (modes 0, 2) of the chosen class and period.
void Premium_Lookup(HokprtSnap& s, const HokprtSettings& set, int mode);
// The premium table of the start date; a changed table reloads the classes and chooses the class of the
// same text again.
void PremiumTable_Choose(HokprtSnap& s);
void PremiumTable_Load(HokprtSnap& s, const QString& table);

// The list choices. Each returns what the screen does next with the focus.
enum class HokFocus {
    None,
    ExpiryDate,
    HandPanel,
    Member,
    NonMember,
    PrintButton,
    Insurer,
    Certificate,
    Base,
    Class
};
// The controls the focus goes to.
enum class HokControl { imDate1, CSComboBox1, SSOption1, SSCommand1, imText2, ImText3, ImNumber5 };
inline constexpr ControlArrayNames<7> kHokControlNames{
    {{"imDate1"}, {"CSComboBox1"}, {"SSOption1"}, {"SSCommand1"}, {"imText2"}, {"ImText3"}, {"ImNumber5"}}};
inline ControlArrayName ControlArray_Name(HokControl a)
{
    return kHokControlNames[size_t(a)];
}
// What the screen does for the focus a choice asked for: the control it names (the certificate number's box
// of the form shown; the member option the snapshot holds); HandPanel opens the hand-entry panel of the
// period, its boxes empty, with the focus in the length.
ScreenOutcome<HokControl> Hokprt_FocusOn(HokprtSnap& s, HokFocus focus);
HokFocus Period_Chosen(HokprtSnap& s, const HokprtSettings& set);
HokFocus Base_Chosen(HokprtSnap& s, const HokprtSettings& set);
// `confirmed`: the list closed on the choice or Enter was pressed (the class then leads its list).
HokFocus Class_Chosen(HokprtSnap& s, const HokprtSettings& set, bool confirmed);
HokFocus Insurer_Chosen(HokprtSnap& s, const HokprtSettings& set, bool confirmed);
HokFocus SpecialUse_Chosen(HokprtSnap& s, const HokprtSettings& set);
// The rate kind: the base location's suffix, the classes of the kind, the class again. A database failure
// is reported here and the screen stays.
HokFocus RateKind_Chosen(HokprtSnap& s, const HokprtSettings& set);
// The start date left: the table by date, then premium and end date for a chosen class.
void StartDate_Left(HokprtSnap& s, const HokprtSettings& set);
// The name list: code 0 the user, 1 the requester, 2 empty; the kana line is emptied.
void NameCode_Chosen(HokprtSnap& s, int code);
void AddressCode_Chosen(HokprtSnap& s, int code);
// A code list of the address (1), name (3) or 自/事 (7) field as the screen runs it: `pick` shows the list
// (the screen's) and answers what was chosen; the name and address codes fill what they name, 自/事 takes
// the text and tag the list left in its field. The databases the list and the choice read are closed
// after it. What `pick` answered.
struct HokCodePick {
    bool chosen = false;
    int code = 0;
    QString text{}, tag{};
};
HokCodePick HokprtFlow_PickCode(HokprtSnap& s, int index, const std::function<HokCodePick()>& pick);
// A field rule as the screen runs it: the screen stays, or after a database failure reported under
// kHokprtTitle it ends; the job databases are closed after it.
ScreenOutcome<> HokprtFlow_Rule(const std::function<void()>& rule);
// The reading of a converted piece of the name: on the JA form it goes, as half-width katakana, to the
// end of the kana line.
void Name_Reading(HokprtSnap& s, const QString& reading);

// The hand-entry panel's OK: the message of a missing length or amount (and its field, 0 or 1), or empty
// after the ninth period entry, the premium and the end date were set.
struct HandEntryRefusal {
    QString message;
    int field = -1;
};
HandEntryRefusal HandPeriod_Ok(HokprtSnap& s, const HokprtSettings& set, int length, double amount);
// The panel's OK as the screen runs it: a refusal is told (title "保険の長さ･保険金額入力") before the
// screen puts the focus on its field.
HandEntryRefusal HandPeriod_Enter(HokprtSnap& s, const HokprtSettings& set, int length, double amount);
// Opening the panel removes an earlier hand-entered period.
void HandPanel_Open(HokprtSnap& s);
// The panel closes (after its OK took the period, or on its cancel).
void HandPanel_Close(HokprtSnap& s);

// The insurance row's columns the application prints and records, set on `h` from the screen's values.
void Hokprt_PutApplication(HokenRec& h, const HokprtSnap& s);
const QStringList& Hokprt_ApplicationColumns();

// The save of buttons 0 (print or send) and 2 (register): the checks, the JA settings, the print question
// (button 0 in print mode), then the index and insurance records in one transaction. Nothing: saved, the
// command goes on; else how the screen goes on (it stays after a refusal or a lock, closes after another
// failure).
std::optional<ScreenOutcome<>> Hokprt_Save(HokprtSnap& s, const HokprtSettings& set, int button);

// The printed values of the screen.
ApplicationValues Hokprt_PrintValues(const HokprtSnap& s, const HokprtSettings& set);
// Prints on the printer or the PDF writer, then stores the printed bit and 集計識別 2 in one commit.
ScreenOutcome<> Hokprt_Print(HokprtSnap& s, const HokprtSettings& set);
// Draws the standard form into a preview (nothing is stored).
bool Hokprt_Preview(const HokprtSnap& s, const HokprtSettings& set, printer::PrintDevice& preview);

// The send: the parameter file, the launcher (started and waited for, `waitForm` minimising the screen),
// the file removed again, then the printed and sent bits in one commit.
ScreenOutcome<> Hokprt_Send(HokprtSnap& s, const HokprtSettings& set, const std::function<void()>& waitForm);
// The values the parameter file takes.
EJibaiValues Hokprt_EJibaiValues(const HokprtSnap& s, const HokprtSettings& set);

} // namespace lm::forms
