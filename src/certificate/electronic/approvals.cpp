#include "certificate/electronic/approvals.h"

#include "base/files.h"
#include "base/messages.h"
#include "certificate/electronic/required_check.h"
#include "certificate/screen/date_checks.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/issue_number.h"
#include "certificate/screen/kind_state.h"
#include "platform/env/env.h"
#include "settings/file_moves.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace lm::certificate
{
namespace
{

constexpr int32_t kApprovalIssuerStored = 0x2000000; // 進捗状況2: the issuer's approval is stored
const char* const kPanelCaptions[4] = {"検査員確認①", "検査員確認②", "検査員確認③", "交付者確認"};

// The print buttons that wait for the issuer's approval: 印字, 台帳印字, preview, テスト印字.
constexpr int kPrintButtons[4] = {2, 3, 4, 5};

bool electronicTicked(const HotekiFields& f)
{
    return f.SSCheck4[0].Value == 1;
}

QString checkText(int index)
{
    return QString::fromUtf8(kPanelCaptions[index]) + QStringLiteral("の確認");
}

void enableVisiblePrintButtons(HotekiFields& f, bool enabled)
{
    for (int b : kPrintButtons)
        if (f.SSCommand1[size_t(b)].Visible)
            f.SSCommand1[size_t(b)].Enabled = enabled;
}

void mismatchMessage()
{
    Msg_Exclamation(
        QStringLiteral("IDまたはパスワードが一致しなかったため\r\nアップロード用ファイルは作成しません！"),
        QStringLiteral("IDまたはパスワードの確認エラー！"), 0);
}

// The date, mileage and required-data checks before an approval (issuerList: the checks put the list
// back on its first item when they fail).
bool approvalChecksPass(HotekiSnapshot& snap, const HotekiSettings& set, const QString& text, bool issuerList)
{
    return Dates_Check(snap, set, text, issuerList) && Mileage_Check(snap, text, issuerList) &&
           EHoteki_RequiredCheck(snap.f);
}

void issuerListBack(HotekiFields& f)
{
    f.CSComboBox2.ListIndex = f.CSComboBox2.Items.isEmpty() ? -1 : 0;
    f.CSComboBox2.Text = f.CSComboBox2.Items.value(0);
    IssuerList_Paint(f, ApprovalColour::Pending);
}

IdPasswordRequest baseRequest(const QString& title, bool issuerMode)
{
    IdPasswordRequest r;
    r.title = title;
    r.issuerMode = issuerMode;
    r.prompt = QStringLiteral("IDとパスワードを入力して下さい｡");
    r.programName = QStringLiteral("LMWin");
    return r;
}

IdPasswordPerson personOf(const std::array<QString, 3>& row)
{
    return {row[0], row[1], row[2]};
}

// One file of the vehicle between the two folders.
void moveOne(const QString& waitDir, const QString& heldDir, const QString& name, bool electronic)
{
    const QString waiting = QDir(waitDir).filePath(name);
    const QString held = QDir(heldDir).filePath(name);
    const bool isWaiting = QFileInfo::exists(waiting);
    if (isWaiting && !electronic) {
        if (!settings::moveFileVerified(waiting, held, true))
            throw HeldFileError(waiting);
    } else if (QFileInfo::exists(held)) {
        // Released; when a newer file was written meanwhile, that one stays and the held copy goes.
        if (isWaiting ? !QFile::remove(held) : !settings::moveFileVerified(held, waiting, true))
            throw HeldFileError(held);
    }
}

// A panel or the list keeps its colour as two flags: approved (cyan) or pending (orange); neither is the
// button face of a control not in use.
ApprovalColour colourOf(bool approved, bool pending)
{
    return approved ? ApprovalColour::Approved
                    : (pending ? ApprovalColour::Pending : ApprovalColour::NotInUse);
}

void paint(bool& approved, bool& pending, ApprovalColour colour)
{
    approved = colour == ApprovalColour::Approved;
    pending = colour == ApprovalColour::Pending;
}

} // namespace

ApprovalColour Approval_Colour(const Approval& a)
{
    return colourOf(a.Approved, a.Pending);
}

void Approval_Paint(Approval& a, ApprovalColour colour)
{
    paint(a.Approved, a.Pending, colour);
}

ApprovalColour IssuerList_Colour(const HotekiFields& f)
{
    return colourOf(f.IssuerListApproved, f.IssuerListPending);
}

void IssuerList_Paint(HotekiFields& f, ApprovalColour colour)
{
    paint(f.IssuerListApproved, f.IssuerListPending, colour);
}

namespace
{

QString backgroundOf(ApprovalColour colour)
{
    switch (colour) {
    case ApprovalColour::Pending:
        return QStringLiteral("#ff8000");
    case ApprovalColour::Approved:
        return QStringLiteral("#00ffff");
    case ApprovalColour::NotInUse:
        break;
    }
    return QString();
}

} // namespace

QString Approval_Background(const Approval& a)
{
    return backgroundOf(Approval_Colour(a));
}

QString IssuerList_Background(const HotekiFields& f)
{
    return backgroundOf(IssuerList_Colour(f));
}

IdPasswordResult Approval_Ask(const ApprovalDialog& dialog, const IdPasswordRequest& request)
{
    return dialog ? dialog(request) : IdPasswordResult{};
}

HeldFileError::HeldFileError(const QString& file) : std::runtime_error("held request file"), file_(file) {}

void ElectronicState_Apply(HotekiSnapshot& snap, const HotekiSettings& set, bool electronic)
{
    HotekiFields& f = snap.f;
    // 1. The request channel and the insurance rows' paper or electronic choice.
    f.ChannelEnabled = electronic;
    f.InsKindEnabled = {electronic, electronic, electronic};
    // 2. Every approval given so far is withdrawn (not while the screen is being filled: the opening
    // restores the stored ones).
    if (!snap.s.FirstActivate)
        for (Approval& a : f.SSPanel4) {
            a.Enabled = electronic;
            a.PersonId.clear();
        }
    // 3.-5. Printing waits for the issuer; 送信 only after a stored issuer approval; the number help.
    if (set.PrintAfterConfirm == 1)
        for (int b : kPrintButtons)
            f.SSCommand1[size_t(b)].Enabled = !electronic;
    if (!electronicTicked(f))
        f.SSCommand1[7].Enabled = false;
    else if ((snap.s.HtkIndex.進捗状況2 & kApprovalIssuerStored) != 0)
        f.SSCommand1[7].Enabled = true;
    f.SSCommand4Enabled[0] = !electronic;
    f.SSCommand4Enabled[1] = !electronic;
    // 6. 自重計技術基準適合確認 follows 自重計の枠を印字する.
    f.SSCheck4[1].Enabled = f.SSCheck1[3].Enabled && electronic;
    f.SSCheck4[1].Value = f.SSCheck1[3].Value;
    // 7. The panels of the visit's inspectors.
    for (size_t i = 0; i < 3; ++i) {
        Approval& a = f.SSPanel4[i];
        a.Enabled = !snap.s.InspectorInfo[i].isEmpty() && electronic;
        Approval_Paint(a, a.Enabled ? ApprovalColour::Pending : ApprovalColour::NotInUse);
    }
    // 8.-10. The issuer: by ID and password here, or chosen from the list on another computer; open once
    // an inspector has approved.
    f.IssuerListVisible = set.IssuerOtherPc == 1;
    f.SSPanel4[3].Visible = !f.IssuerListVisible;
    const bool inspectorApproved =
        !(f.SSPanel4[0].PersonId + f.SSPanel4[1].PersonId + f.SSPanel4[2].PersonId).isEmpty();
    f.SSPanel4[3].Enabled = inspectorApproved && electronic;
    f.CSComboBox2.Enabled = inspectorApproved && electronic;
    const ApprovalColour issuer = electronic ? ApprovalColour::Pending : ApprovalColour::NotInUse;
    Approval_Paint(f.SSPanel4[3], issuer);
    IssuerList_Paint(f, issuer);
    // 11. The mileage unit is never left unchosen.
    if (f.LvChoice1.isEmpty())
        f.LvChoice1 = QStringLiteral("1");
}

void HeldFiles_Move(const QString& waitDir, const QString& heldDir, const QString& carId, bool electronic)
{
    if (waitDir.isEmpty() || heldDir.isEmpty())
        return;
    // A vehicle ID that cannot be a file name in the folder names no file of ours: nothing is held back
    // or released, and the clerk hears why.
    const QString request = carId + QStringLiteral(".csv");
    if (!FileName_IsSafe(request)) {
        Msg_Exclamation(QStringLiteral("アップロード用ファイルを移動できませんでした｡\r\n\"") + request +
                            QStringLiteral("\"は使えないファイル名です｡"),
                        kHotekiTitle, 0);
        return;
    }
    for (const QString& ext : {QStringLiteral(".csv"), QStringLiteral(".png")})
        moveOne(waitDir, heldDir, carId + ext, electronic);
}

void HeldFile_Release(const QString& waitDir, const QString& heldDir, const QString& name)
{
    moveOne(waitDir, heldDir, name, true);
}

bool IssueNo_Renew(HotekiSnapshot& snap, bool electronic, int32_t highest, const QDate& today)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const int32_t stored = s.HtkHoteki.交付番号;
    const QString year = today.toString(QStringLiteral("yy"));
    if (f.ImNumber1[0].Empty) {
        s.IssueNo = stored != 0 ? stored : highest + 1;
    } else {
        const QString number = QString::number(s.IssueNo);
        const bool eight = number.size() == 8;
        const bool renew = electronic ? !eight || number.left(2) != year : eight;
        if (!renew)
            return false;
        // An electronic certificate keeps its own number of this year; any other takes the next one.
        const bool ownNumber = electronic && stored != 0 && QString::number(stored).left(2) == year;
        s.IssueNo = ownNumber ? stored : highest + 1;
    }
    NumberField_Set(f.ImNumber1[0], s.IssueNo);
    s.MinIssueNo = s.IssueNo;
    s.IssueNoNew = kTrue;
    return true;
}

void ElectronicCheck_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index, int value)
{
    if (index == 1) {
        AllDB_Close();
        return;
    }
    if (index != 0)
        return;
    const bool electronic = value == 1;
    ElectronicState_Apply(snap, set, electronic);
    // 12. The request file and the picture. A file that cannot be moved is told after the number and the
    // field states follow the choice: a paper certificate never keeps an electronic number.
    std::optional<HeldFileError> notMoved;
    try {
        HeldFiles_Move(set.WaitUploadDir, snap.s.DelTmpDir, snap.s.EditCarId, electronic);
    } catch (const HeldFileError& e) {
        notMoved = e;
    }
    // 13.-16. The number from the register, then the kind's field states; the databases close again.
    struct Closer {
        ~Closer() { AllDB_Close(); }
    } closer;
    const DaichoRec highest = IssueNo_Highest(electronic, false, !electronic);
    snap.s.HtkDaicho = highest;
    snap.s.HighestIssueNo = highest.交付番号;
    IssueNo_Renew(snap, electronic, highest.交付番号, env::today());
    PrtFlags_Reload(snap.s, set);
    if (KindState_Set(snap, set, false))
        ElectronicCheck_Run(snap, set, 0, snap.f.SSCheck4[0].Value);
    if (notMoved)
        throw *notMoved;
}

bool ElectronicCheck_Run(HotekiSnapshot& snap, const HotekiSettings& set, int index, int value)
{
    try {
        ElectronicCheck_Click(snap, set, index, value);
        return true;
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(kHotekiTitle);
    } catch (const HeldFileError& e) {
        HeldFile_Report(e);
    }
    return false;
}

void KindList_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index)
{
    if (CSComboBox1_Click(snap, set, index))
        ElectronicCheck_Run(snap, set, 0, snap.f.SSCheck4[0].Value);
}

void HeldFile_Report(const HeldFileError& e)
{
    Msg_Exclamation(QStringLiteral("アップロード用ファイルを移動できませんでした｡\r\n") +
                        QFileInfo(e.file()).fileName(),
                    kHotekiTitle, 0);
}

void ApprovalPanel_Click(HotekiSnapshot& snap, const HotekiSettings& set, int index,
                         const ApprovalDialog& dialog)
{
    if (index < 0 || index > 3)
        return;
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    Approval& panel = f.SSPanel4[size_t(index)];
    if (Approval_Colour(panel) == ApprovalColour::Approved)
        return;
    const QString text = checkText(index);
    if (!approvalChecksPass(snap, set, text, false))
        return;

    IdPasswordRequest request;
    if (index < 3) {
        const QString name = QString(s.InspectorInfo[size_t(index)]).replace(u'　', u' ');
        request = baseRequest(text + QStringLiteral("　【 ") + name + QStringLiteral(" 】"), false);
        request.expectedPassword = s.InspectorInfo[size_t(index + 6)];
        request.expectedId = s.InspectorInfo[size_t(index + 3)];
    } else {
        request = baseRequest(text, true);
        for (const auto& row : s.IssuerInfo)
            request.issuers.push_back(personOf(row));
    }
    const IdPasswordResult answer = Approval_Ask(dialog, request);
    const bool approved = answer.result != 0;
    Approval_Paint(panel, approved ? ApprovalColour::Approved : ApprovalColour::Pending);
    panel.PersonId = approved ? answer.loginId : QString();
    if (!approved) {
        mismatchMessage();
        return;
    }
    if (index == 3) {
        if (set.PrintAfterConfirm == 1)
            enableVisiblePrintButtons(f, true);
        if (set.OssLinkKind > 0)
            f.SSCommand1[7].Enabled = true;
        return;
    }
    // The issuer's turn comes once every inspector panel in use is approved.
    f.SSPanel4[3].Enabled = true;
    f.CSComboBox2.Enabled = true;
    for (size_t i = 0; i < 3; ++i) {
        if (f.SSPanel4[i].Enabled && f.SSPanel4[i].PersonId.isEmpty()) {
            f.SSPanel4[3].PersonId.clear();
            f.SSPanel4[3].Enabled = false;
            f.CSComboBox2.Enabled = false;
            break;
        }
    }
}

void IssuerList_Select(HotekiSnapshot& snap, const HotekiSettings& set, const ApprovalDialog& dialog)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const int chosen = f.CSComboBox2.ListIndex;
    if (s.FirstActivate || chosen == 0)
        return;
    const QString text = checkText(3);
    if (!Dates_Check(snap, set, text, true) || !Mileage_Check(snap, text, true))
        return;
    if (!EHoteki_RequiredCheck(f)) {
        issuerListBack(f);
        return;
    }
    // A chosen issuer approves with that issuer's own ID and password; picking a name approves nothing.
    QString approvedId;
    if (chosen > 0) {
        IdPasswordRequest request = baseRequest(text, true);
        if (size_t(chosen - 1) < s.IssuerInfo.size())
            request.issuers.push_back(personOf(s.IssuerInfo[size_t(chosen - 1)]));
        const IdPasswordResult answer = Approval_Ask(dialog, request);
        if (answer.result == 0) {
            issuerListBack(f);
            Approval_Paint(f.SSPanel4[3], ApprovalColour::Pending);
            f.SSPanel4[3].PersonId.clear();
            if (set.PrintAfterConfirm == 1)
                enableVisiblePrintButtons(f, false);
            mismatchMessage();
            return;
        }
        approvedId = answer.loginId;
    }
    const ApprovalColour colour = chosen > 0 ? ApprovalColour::Approved : ApprovalColour::Pending;
    IssuerList_Paint(f, colour);
    Approval_Paint(f.SSPanel4[3], colour);
    f.SSPanel4[3].PersonId = colour == ApprovalColour::Pending ? QString() : approvedId;
    if (set.PrintAfterConfirm == 1)
        enableVisiblePrintButtons(f, !f.SSPanel4[3].PersonId.isEmpty());
}

void IssuerList_Change(HotekiSnapshot& snap)
{
    IssuerList_Paint(snap.f, ApprovalColour::Pending);
}

} // namespace lm::certificate
