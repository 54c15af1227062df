#pragma once
// What the certificate screen decides when it is first activated: the working state it starts from, the
// print button and reader watch, the defaults, the vehicle to load, the order-number field by outside
// link, the reader offered for a new job and the field that takes the first focus. The screen carries
// the plan out on its widgets.

#include "base/screen_outcome.h"
#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_snapshot.h"

#include <QString>
#include <optional>

namespace lm::intake
{

// What the opener handed over and what the screen found around it.
struct ActivationInput {
    int formMode = 0;    // 0 identity input, 1 number change
    QString openerCarId; // the opener's vehicle, empty for a new job
    bool printVisible = false;
    bool readerToolFound = false; // the QR or camera tool is at its path
};

// The order-number frame, its field and the request button by outside link.
enum class FieldColour { Keep, Window, ButtonFace };
struct OrderNoSetup {
    QString title; // the frame's caption
    bool frameEnabled = false;
    bool fieldEnabled = false;
    std::optional<bool> fieldReadOnly; // unset: as it is
    FieldColour colour = FieldColour::Keep;
    bool requestEnabled = false;
    bool requestCovers = false; // the request button covers the field, 2810 twips wide, red text
};

struct ActivationPlan {
    bool hidePrint = false;           // dealer-system file links print elsewhere
    bool readerWatch = false;         // the reader's window is kept on top
    QString autoWeight;               // LvCheck1 6: "1" or "0"
    bool inspectionKindCode0 = false; // the inspection kind starts at code 0 of "検査"
    QString carId;                    // the vehicle to load; empty for a new job
    bool linked = false;              // an outside link is configured
    OrderNoSetup orderNo;
};

// The outside link counts when a kind is set and the system is not 36.
bool OutsideLink_Configured(const DoitSettings& c);

// The plan of the first activation (NewInput follows from carId).
ActivationPlan Activation_Plan(const DoitSettings& c, const ActivationInput& in);

// Resets the working state of an intake that starts (the flags of the load, the fills and the car model).
void Activation_ResetState(DoitState& s);

// The order-number set-up for a new job or a loaded vehicle.
OrderNoSetup OrderNo_Setup(const DoitSettings& c, bool newInput);

// The reader offered for a new job when the reader button is usable: the board's scanner record applied
// at once (the board ran the scanner and the screen can apply its record), else the question.
enum class ReaderOffer { None, ApplyScan, Ask };
struct ReaderOfferPlan {
    ReaderOffer offer = ReaderOffer::None;
    QString question; // asked under "車両登録方法確認"
};
ReaderOfferPlan Reader_Offer(const DoitSettings& c, bool newInput, bool readerButtonEnabled, int extExitCode,
                             bool scanSetUpAvailable);

// The field that takes the first focus, after the reader ran when it was asked for.
enum class FirstFocus { Office, IssueDate, OrderNo, Register };
struct FocusInput {
    bool newInput = false;
    bool hostRequested = false;
    bool readerRequested = false;
    bool officeBlank = true;
    bool certReaderUsed = false;
};
FirstFocus First_Focus(const DoitSettings& c, const FocusInput& in);
// The first focus as the screen's request: the office, the issue date, the order number or 登録.
ScreenOutcome<DoitControl> FirstFocus_Outcome(FirstFocus where);
// The order-number field's forced colour: the window's (true) or the button face's (false); none keeps it.
std::optional<bool> OrderNo_WindowColour(const OrderNoSetup& o);

} // namespace lm::intake
