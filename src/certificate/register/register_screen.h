#pragma once
// The issue-register screen as plain values and one function per control event: the opening (layout,
// parameters, registered numbers, default range and start row, mode), the print-mode and side options,
// the Enter key and focus moves of the boxes, the range event of the boxes, the help texts, and the
// print, delete, reset and frame commands. DaichoForm's boxes hand their values into the snapshot as they
// change; it runs the rule, shows the snapshot again and applies the outcome the rule returned (the focus,
// the close).

#include "base/screen_outcome.h"
#include "certificate/register/register_rules.h"
#include "settings/register_position.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::certificate
{

// A number box: its value (none when empty), range and states.
struct RegisterNumberBox {
    std::optional<int32_t> value;
    int32_t min = 0, max = 0;
    bool enabled = true;
    bool readOnly = false;
    QString displayFormat = QStringLiteral("####0");
};

// The controls the rules move the focus to: the number boxes, the options and the buttons.
enum class DaichoControl { ImNumber1, SSOption1, SSCommand1 };
inline constexpr ControlArrayNames<3> kDaichoControlNames{{{"ImNumber1"}, {"SSOption1"}, {"SSCommand1"}}};
inline ControlArrayName ControlArray_Name(DaichoControl a)
{
    return kDaichoControlNames[size_t(a)];
}
using DaichoOutcome = ScreenOutcome<DaichoControl>;

// The register's mode when the certificate screen opens it (0 from the menu).
inline constexpr int kRegisterFromCertificate = int(IssueBookMode::FromCertificate);

struct DaichoSnapshot {
    // The opening's facts.
    int formMode = 0;      // 1: opened from certificate printing (the newest certificate only)
    bool hokkaido = false; // the 北海道 edition (JurisdictionBureau 0)
    RegisterLayoutChoice choice;
    RegisterParams params;
    QString noFormat = QStringLiteral("######");
    int doubleSided = 0, subtotalPrint = 0;
    int32_t firstNo = 0, lastNo = 0;
    // The print position the last run left, as this screen last read it (another workstation's run may
    // move it meanwhile).
    settings::RegisterPosition stored;

    // The controls.
    std::array<RegisterNumberBox, 3> number;     // 0 start number, 1 end number, 2 start row
    int printMode = 0;                           // OptSel(0): option 0 one row, 1 several rows
    int subtotalOption = 2;                      // OptSel(1): 2 印字しない, 3 印字する
    int sideOption = 4;                          // OptSel(2): 4 front, 5 back
    bool sideEnabled = false;                    // options 4 and 5
    bool subtotalEnabled = false;                // the frame 小計印字欄 and options 2 and 3
    bool severalRowsEnabled = true;              // option 1
    bool endLabelEnabled = false;                // Label1(4)
    QString afterStart = QStringLiteral("だけ"); // Label1(5)
    QString rowRange;                            // Label1(6)
    QString firstPanel, lastPanel;               // SSPanel1(0), (1)
    bool deleteVisible = true;                   // SSCommand1(2), (3)
    bool frameVisible = false;                   // SSCommand1(4)
    QString help;                                // imText1

    bool firstActivate = true;
    bool overCancel = false; // the mouse is over 中断
};

// The opening's filling (first activation) from the settings in memory, the layout folder and the
// register. On a failure the reason has been shown and the outcome closes the screen. Like every command,
// it closes the job databases it opened when it ends.
DaichoOutcome Daicho_Open(DaichoSnapshot& s);

// The help text of code 0 to 9.
QString Daicho_HelpText(const DaichoSnapshot& s, int code);

// Control events; the outcome names the control the focus moves to.
void Option_Click(DaichoSnapshot& s, int index);
DaichoOutcome Option_Enter(const DaichoSnapshot& s, int index);
DaichoOutcome Number_Enter(const DaichoSnapshot& s, int index);
DaichoOutcome Number_GotFocus(const DaichoSnapshot& s, int index);
DaichoOutcome Number_LostFocus(DaichoSnapshot& s, int index);
// A typed value outside the box's range: the message, the box emptied and focused.
DaichoOutcome Number_OutOfRange(DaichoSnapshot& s, int index);

// The commands: 0 print, 3 range delete, 2 bulk reset, 4 frame print. A failed print, a delete that
// leaves nothing to print, the reset and 中断 close the screen.
DaichoOutcome Daicho_Command(DaichoSnapshot& s, int index);

} // namespace lm::certificate
