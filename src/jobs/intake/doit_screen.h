#pragma once
// The certificate screen's own rules that need no widgets: the lists and captions of its set-up, the
// reader-button layouts, the code lists of its code fields, the address-code format, the expiry
// proposal and the fields handed to the photo program.

#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_snapshot.h"
#include "lmstool/link_programs.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

namespace lm::intake
{

// Base locations of the setting (each item followed by ":"), then "該当なし".
QStringList BaseLocation_Items(const QString& baseLocationList);
// Names of the noise-limit table without the spare ranges ("予備"), then "適用年度不明" and "相対値規制".
QStringList NoiseYear_Items(const QStringList& noiseYearNames);
// Code-list kind of the record-book field by record-book edition; empty for an unknown edition.
QString KirokuboKindList_For(int kirokuboVersion);

// Reader button and help panel by the linked reader (0 none, 1 QR or camera, 2 scanner).
struct ReaderButtonLayout {
    QString picture; // file name in the picture folder, empty for none
    QString caption;
    bool enabled = false;
    int panelLeft = 0;  // twips
    int panelWidth = 0; // twips
};
int ReaderKind_For(int qrLink, int webCamLink, int scannerLink);
ReaderButtonLayout ReaderButton_Layout(int readerKind, int kirokuboVersion);

// The screen's set-up when it loads, by the site's settings and the call mode (1: the job is only shown).
struct LoadPlan {
    bool printVisible = false;   // the print button: record books of 2007 and later
    bool printDisabled = false;  // shown only: printing is off
    int readerKind = 0;          // as ReaderKind_For
    bool garageCaptions = false; // the user variant's frame titles 車庫名 / 局番号
    bool oneManCheck = true;     // the one-person inspection check (the other user variant only)
    bool readOnly = false;       // every entry field off
    bool carNameFirst = false;   // the car name starts the tab order (car-model search by name)
    bool eHotekiTicked = false;  // the electronic conformity certificate ticked by default
    QString kirokuboKindList;
};
LoadPlan Form_LoadPlan(const DoitSettings& set, int formMode);

// The caption font size that lets a frame's caption fit: one point less while the size is above 8 and
// the frame is narrower than the caption's CP932 byte count times the whole number nearest size × 9.1.
int CaptionFit_FontSize(const QString& caption, int fontSize, int frameWidthTwips);

// The two help lines of the combo boxes (0 base location, 1 noise regulation).
QStringList ComboHelp_Lines(int index, const QString& keyboardKind);

// Code list of a code field: group 1 is imText1, group 2 imText2. Offsets in twips from the screen's
// Left and Top; for group 1 measured from the field's own Left and Top (fieldRelative).
struct CodeListPlace {
    QString kind;
    QString caption;
    int x = 0, y = 0;
    bool fieldRelative = false;
};
std::optional<CodeListPlace> CodeList_Place(int group, int index, bool userVariantA,
                                            const QString& kirokuboKindList);
// The code fields whose text is the name of a code-list entry and whose Tag keeps the entry's code (the
// reception shop and receptionist keep free text and offer their list as help): typed text there is only
// a name to look up.
bool CodeField_TakesTypedName(int group, int index);
// The help lines the list writes: "リストから該当する…を選んで下さい｡" and the way to choose.
QStringList CodeList_HelpLines(const QString& caption, bool officeField);
// The refusal of the motorcycle record book for a vehicle that is not two-wheeled.
QString CodeList_MotorcycleMessage(const QString& recordBookName);
// The list a code field opens: none for a field without one, nor for the office while a dealer-host
// exchange fills the screen.
std::optional<CodeListPlace> CodeList_ToOpen(int group, int index, bool userVariantA,
                                             const QString& kirokuboKindList, bool hostBusy);
// The entry the list starts on, from the field's Tag: the office by its name, the others by code number.
QVariant CodeList_StartCode(int group, int index, const QString& tag);
// After the record-book list (imText2 3): the motorcycle record book (code 3) chosen for a vehicle that
// is not two-wheeled (shape kind 2) is refused, and the kind chosen before comes back.
bool RecordBook_MotorcycleRefused(int group, int index, int shapeKind, const QString& chosenTag);

// The expiry check asks only about a date that has passed, with the check on, for a record book that has
// a layout (not 9); the layout then decides whether the expiry is printed at all.
bool Expiry_AskDue(int manryoCheckOn, const QDate& expiry, const QDate& today, int recordBook);

// A tick of the completion-time clock: the time follows the clock while the clerk is not typing it, for
// a new job and for a job whose data are still to come (`dataPending`: a new intake, as the dealer host
// leaves it); a job in progress keeps its own. From the first whole minute on the clock ticks once a minute.
struct ClockTick {
    bool write = false;
    bool everyMinute = false;
};
ClockTick CompletionClock_Tick(bool typing, int indexFound, bool dataPending, const QTime& now, int interval);

// The proposed expiry date from the issue date: unchanged in the current month or later, else the next
// anniversary not before the current month, less one day. Nothing when the issue date is empty, the
// expiry already holds a date, or the office is "中古新規".
std::optional<QDate> Manryo_Propose(const QDate& issue, const QDate& expiry, const QString& office,
                                    const QDate& today);

// The vehicle handed to the vehicle-photo program after a registration: car name, customer, customer's
// address, model year ("yyyy/mm", "yyyy" without a month), size class, model code, mileage; no inspector.
PhotoVehicle Photo_Vehicle(const DoitSnapshot& snap);

// The tooltip of the locked plate fields.
QString RegNo_LockTip();

} // namespace lm::intake
