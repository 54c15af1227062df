#pragma once
// The approvals of the electronic certificate: the 電子 box's click rule (what the screen opens and closes
// for an electronic certificate, the withdrawal of every approval, the request file and picture held back
// or released, the number renewed from the right range), the four approval panels (each inspector of the
// visit, then the issuer, approving with login ID and password) and the issuer list used when the issuer
// approves on another computer. The rules work on the screen's snapshot; the ID/password dialog is the one
// they are handed (the program's, a test's script).

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"
#include "lmstool/id_password.h"

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>

namespace lm::certificate
{

// The colour of an approval: not in use (button face), pending (orange &H80FF), approved (cyan &HFFFF00).
enum class ApprovalColour { NotInUse, Pending, Approved };

ApprovalColour Approval_Colour(const Approval& a);
void Approval_Paint(Approval& a, ApprovalColour colour);
ApprovalColour IssuerList_Colour(const HotekiFields& f);
void IssuerList_Paint(HotekiFields& f, ApprovalColour colour);
// The background an approval panel and the issuer list show (#rrggbb), empty on the button face.
QString Approval_Background(const Approval& a);
QString IssuerList_Background(const HotekiFields& f);

// The dialog that asks one person's login ID and password: the program's own (ApprovalDialog_Program of
// the screens) or a test's. Unset, nobody is approved.
using ApprovalDialog = std::function<IdPasswordResult(const IdPasswordRequest&)>;
IdPasswordResult Approval_Ask(const ApprovalDialog& dialog, const IdPasswordRequest& request);

// A request file or picture that cannot be moved between the upload folder and the hold folder.
class HeldFileError : public std::runtime_error
{
public:
    explicit HeldFileError(const QString& file);
    const QString& file() const { return file_; }

private:
    QString file_;
};

// Tells the user that a file could not be moved.
void HeldFile_Report(const HeldFileError& e);

// The click rule of SSCheck4(index) with its new value. Index 1 only closes the shared databases. Index
// 0 sets up the paper (0) or electronic (1) state, withdraws the approvals (not while the screen is being
// filled), holds back or releases the vehicle's request file and picture, renews the issue number and
// applies the kind's field states. Throws DbError (the register) or HeldFileError; a file that cannot be
// moved is thrown only after the number and the field states were set for the new choice.
void ElectronicCheck_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index, int value);
// The same for a click of the user: a failure is reported and the screen stays as far as the rule came;
// false then.
bool ElectronicCheck_Run(HotekiSnapshot& snap, const HotekiSettings& set, int index, int value);
// A list item chosen in CSComboBox1(index) (CSComboBox1_Click); a 区分 that changes 電子 runs the box's
// click rule as a click of the clerk would.
void KindList_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index);

// The controls of the electronic frame and the buttons for paper or electronic (the click rule's steps
// before the files).
void ElectronicState_Apply(HotekiSnapshot& snap, const HotekiSettings& set, bool electronic);

// The request file and the picture of `carId`: unticking holds them back in `heldDir`, ticking releases
// them into `waitDir`. A file both waiting and held keeps the waiting (newer) one. A vehicle ID that is no
// safe file name moves nothing and is reported. Throws HeldFileError.
void HeldFiles_Move(const QString& waitDir, const QString& heldDir, const QString& carId, bool electronic);

// One held file (by name) back into `waitDir`; when a newer file of that name waits there, that one stays
// and the held copy goes. Throws HeldFileError, the held copy then staying where it is.
void HeldFile_Release(const QString& waitDir, const QString& heldDir, const QString& name);

// The issue number after 電子 changed: proposed when 番号 is empty; renewed from the range of the choice
// when 番号 holds a number of the other range or of an earlier year. `highest` is the range's highest
// number. True when 番号 was set.
bool IssueNo_Renew(HotekiSnapshot& snap, bool electronic, int32_t highest, const QDate& today);

// The click rule of an approval panel (0-2 検査員確認①-③, 3 交付者確認): the date, mileage and
// required-data checks, then the dialog; the panel turns approved with the person's login ID or stays
// pending with the message.
void ApprovalPanel_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index,
                         const ApprovalDialog& dialog);

// The issuer list: a chosen issuer approves only after the dialog checked that issuer's ID and password.
void IssuerList_Select(HotekiSnapshot& snap, const HotekiSettings& set, const ApprovalDialog& dialog);
// The user is changing the list: it shows pending until a choice is completed.
void IssuerList_Change(HotekiSnapshot& snap);

} // namespace lm::certificate
