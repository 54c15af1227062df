#pragma once
// What tells one OCR application sheet from another: its names, layout and paper, the items its layout
// must hold, which boxes and panels play which role in the entry rules, the change-entry window and the
// print, and the sheet's own fill and print tables. The frame (state, rules, print command, screen) is
// the same for every sheet and reads all it needs of a sheet here.

#include "base/screen_id.h"
#include "forms/ocr/ocr_sheet_print.h"
#include "print/screen_picture.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace lm::forms
{

class OcrSheetState;
struct OcrSettings;

// A control of a sheet, named as the screen names it ("imText2", 82).
struct OcrControlRef {
    QString control;
    int index = 0;
    bool valid() const { return !control.isEmpty(); }
    bool operator==(const OcrControlRef&) const = default;
};

// An inclusive run of control indices.
struct OcrRange {
    int first = 0;
    int last = -1;
    bool contains(int i) const { return i >= first && i <= last; }
    int count() const { return last - first + 1; }
};

// Lines appended to the sheet's layout file when it lacks the test item.
struct OcrLayoutAddition {
    QString testItem;
    QStringList lines;
    bool withCertificateOnly = false; // only when the layout has the certificate-instruction item
};

// What an application-kind box writes into the business-kind boxes (a null text empties the box; the
// second text is used only on a sheet whose code takes two boxes).
struct OcrKindCode {
    QString first;
    QString second;
};

// A digit-panel run that opens the change-entry window, and the entry field that takes the focus for
// each panel of the run.
struct OcrEditPanels {
    OcrRange panels;
    int editKind = 0; // 0 registration number, 1 desired number, 2 chassis number, 3 mileage
};

// Where a click on a name or address field takes its selection list from.
struct OcrPartyField {
    int index = 0;
    QString title; // the list's caption
    bool name = true;
    bool downOpens = true; // the Down key opens the list as well
};

// The boxes of the two parties and the base location that the same-as rules and the address codes write.
// The first party's name and address are fields 1 and 2, the second's fields 3 and 4; the second party's
// name and address and the base location each have a same-as box. Each name run, the same-as box, and
// the first box of each address (code 12, 丁目 2, rest, whose mark cells start 14 boxes further). The
// member names are those of sheet no. 1 for registered vehicles (the owner first, then the user).
struct OcrPartyBoxes {
    int ownerName = 21;
    int ownerAddress = 41;
    int userSame = 82;
    int userName = 83;
    int userAddressSame = 103;
    int userAddress = 104;
    int baseSame = 140;
    int baseAddress = 141;
    int nameCount = 20;
    int restCount = 22;
    // The kind each party's address is coded under, by party (OcrParty).
    QString firstKind = QStringLiteral("所有者");
    QString secondKind = QStringLiteral("使用者");
    // Width of the number part after the 丁目 part, by party (OcrParty).
    std::array<int, 3> chomeWidth{22, 22, 22};
    // A same-as box set: true, the second party's field takes the first party's text; false, the first
    // party's field takes the second's.
    bool sameFillsSecond = false;
    // The field whose address the base location follows (its same-as box and its prefecture).
    int baseField = 4;
    // Only the address of this party (OcrParty) and the base location's own set the base location's
    // prefecture; -1: every address coded does.
    int basePrefectureParty = -1;
};

// What a click on a mark cell does.
enum class OcrMarkClick {
    None,
    ToggleOrWhite,    // toggles under a character that needs a mark, else white
    ToggleNonNumeric, // toggles under a character that is not a blank nor a number, else nothing
    ToggleOrWhiteAll, // toggles under any text that is not empty nor a number (a hyphen too), else white
};

// A control moved by the layout's edition to the design place of another.
struct OcrControlMove {
    OcrControlRef control;
    OcrControlRef placeOf;
};

enum class OcrPartyRules {
    None,
    OwnerCodes, // sheet no. 1: same-as boxes, leaving the fields, address codes, base location
    CorpUser,   // special sheet no. 3: the corporate user and its representative
};

enum class OcrPlateFill {
    InFill, // the sheet's own fill steps put the registration number into its panels
    Plated, // at the start of the first activation, for a job with plates
    Always, // at the start of the first activation, for every job
};

struct OcrSheetTraits {
    // Names.
    ScreenId screen = ScreenId::OCRForm1;                      // the screen
    QString formName() const { return ScreenId_Name(screen); } // "OCRForm1"
    QString caption;                                           // the window caption
    QString tableFile;      // position table in the screens resource ("OCRForm1.tsv")
    QString layoutName;     // "OCR(1号)"
    QString layoutName2019; // the layout of the sheet's 2019 paper (empty: the sheet has one paper)
    QString certItem;       // the certificate-instruction item whose presence the layout decides
    QString failureTitle;   // title of the opening's error report
    int topDivisor = 10;    // the window's place down the work area
    int ocrSet = 0;         // the OCR settings family: 0 registered vehicles, 1 light vehicles

    // Opening.
    bool plateTagsAtLoad = false; // the registration panels open the change window for a job without plates
    OcrPlateFill plateFill = OcrPlateFill::InFill;
    QVector<OcrControlRef> hideWithCertificate;     // hidden when the layout has the certificate item
    QVector<OcrControlRef> hideWithoutCertificate;  // hidden when it lacks it
    QVector<OcrControlMove> moveWithoutCertificate; // moved when it lacks it
    bool certFormDigit = true;                      // the certificate item makes SSPanel1(3) "1"
    QVector<OcrLayoutAddition> layoutAdditions;
    std::function<void(OcrSheetState&, const OcrSettings&)> fill; // the sheet's fill steps
    int tabCount = 0; // pages of SSTab1; 0: one frame without tabs
    QStringList tabCaptions;
    QStringList commandTips; // tooltips of SSCommand1(0..2)

    // Entry rules.
    int codeBoxes = 0;                           // boxes from 0 that hold the business-kind code (0: none)
    QVector<OcrKindCode> kindCodes;              // by application-kind box
    QVector<QPair<int, int>> wayBack;            // business-kind code -> application-kind box
    QVector<OcrRange> markedBoxes;               // boxes whose mark cell follows their character
    QVector<OcrRange> nameBoxes;                 // boxes of names: any character, as typed
    QVector<QPair<int, OcrControlRef>> boxExits; // a box filled here moves the focus there (none: stays)
    int backspaceStays = -1;                     // Backspace in this box when empty keeps the focus
    QVector<int> boxesWithoutExitKey;            // Enter there acts as Page Down
    QVector<int> datesWithoutExitKey;            // Enter in these date fields selects the next tab
    int firstBoxAfterText0 = 0;                  // a filled imText1(0) moves the focus here
    int downFromText0 = 1;                       // Down in imText1(0) moves the focus to this box (-1: none)
    OcrControlRef comboEnterTarget;              // Enter in Combo4
    QVector<QVector<OcrControlRef>> tabFocus;    // per tab: the first enabled candidate takes the focus
    bool captionNeedsEnabled = false;            // a caption's click: a disabled box ignores it
    bool captionFocusesBox = false;              // a caption's click puts the focus on its box first
    bool captionTrimmed = false;                 // a caption's Tag and its box's text are compared trimmed
    int pairCodeBox = -1;         // a caption of this box writes a two-box code over it and the next
    bool pairFocusSecond = false; // the two-box code leaves the focus on its second box
    bool hyphenMarks = false;     // a hyphen in a marked box needs a mark as well
    OcrMarkClick markClick = OcrMarkClick::None;
    bool kindOffEmpties = false;     // unticking an application kind empties the business-kind box
    bool kindFocusesCode = false;    // an application kind's click leaves the focus on the business-kind box
    bool checkEnablesFields = true;  // SSCheck1(k), k 0-3, enables imText1(k + 1)
    OcrRange odometerPanels;         // shown with 距離計表示値
    int odometerBox = -1;            // enabled with 距離計表示値
    bool odometerBoxHides = false;   // the odometer box is shown with 距離計表示値 instead
    OcrRange workshopPanels{58, 64}; // shown with 整備工場コード
    QVector<OcrEditPanels> editPanels; // digit panels that can open the change window

    // Names and addresses.
    QVector<OcrPartyField> parties;
    OcrPartyRules partyRules = OcrPartyRules::None;
    OcrPartyBoxes partyBoxes;

    // Change-entry window.
    int plateFirst = -1;            // first registration-number panel (-1: the sheet offers no change)
    int kiboFirst = -1;             // first desired-number panel
    int chassisFirst = 12;          // first chassis-number panel
    int chassisKind = 4;            // field kind of the chassis boxes
    bool chassisMidForm = true;     // the chassis boxes take the 23-digit form settings (OCR中車台…)
    bool chassisDigitsOnly = false; // the chassis boxes keep the trailing digits only when so set
    bool chassisUpper = false;      // the change window's chassis number is kept in upper case
    int plateMarkFirst = 0;         // first mark cell of the registration number's class
    int kiboMarkFirst = -1;         // first mark cell of the desired number's class (-1: none)
    int mileageFirst = -1;          // first of the four mileage panels
    bool officeList = true;         // the entry fields offer the office list and trim themselves

    // Print.
    QString confirmLine; // first line of the print confirmation
    QString confirmTitle = QStringLiteral("ＯＣＲ申請書印字確認");
    int paperIndex = 0;                             // entry of the paper-size tables
    QString paperName;                              // paper name given to the printer choice
    QString paperName2019;                          // the same on the 2019 paper
    float previewOfsX = 1.5f, previewOfsY = -5.2f;  // offsets of the preview
    int formPosX = 0, formPosY = 0;                 // [印字位置] offsets on paper
    bool areaWarning = false;                       // warns when the printer's page is shorter than 200 mm
    bool storesRepresentative = false;              // the print stores the representative's name
    bool previewReturnsToTab = false;               // after the preview the tab page is selected again
    bool comboOffersNoPrint = true;                 // Combo4 offers "印字しない" before the prefectures
    int noteSheet = 0;                              // index of the sheet's OCR備考/OCR受検 pair
    int certUpperPreset = -1, certLowerPreset = -1; // OCR証明初期値 entries (-1 none)
    QVector<OcrPrintRow> tableA;                    // printed in the OCR box font
    QVector<OcrPrintRow> tableB;                    // printed in the common print font

    // The position table of the screen, read once from the screens resource.
    const QVector<print::ScreenPlace>& places() const;
    mutable QVector<print::ScreenPlace> placesRead; // the table once read
};

// The three registered-vehicle sheets.
const OcrSheetTraits& ocrSheet1();
const OcrSheetTraits& ocrSheet3();
const OcrSheetTraits& ocrSheet3S();
// The sheet of a form name, or nullptr.

} // namespace lm::forms
