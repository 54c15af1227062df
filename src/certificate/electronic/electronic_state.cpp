/*
 * Connects the stored approvals and permissions of an electronic certificate with the controls of
 * the certificate screen. Three opening steps build on each other and must run in this order:
 * Permissions_Check fills the issuer list and ElectronicAllowed, Approvals_Restore uses both to
 * select the stored issuer and set the 電子 box, and StoredElectronic_Show paints the panels whose
 * PersonId was put back. Progress bits in the job's index choose the branches, and a failed upload
 * clears some of them for the later step. Afterwards EditMode_Click switches between locked and
 * editable.
 */
#include "certificate/electronic/electronic_state.h"

#include "base/messages.h"
#include "certificate/electronic/approvals.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/job_answers.h"

namespace lm::certificate
{
namespace
{

// The two progress words reuse values: 0x1000000 and 0x4000000 mean one thing in 進捗状況1 and another
// in 進捗状況2, so a mask must be applied to the word named beside it.
constexpr int32_t kStateIssued = 0x1000000;           // 進捗状況1: certificate issued (printed)
constexpr int32_t kStateRegistered = 0x4000000;       // 進捗状況1: certificate data registered
constexpr int32_t kStoredElectronic = 0x800000;       // 進捗状況2: stored as an electronic certificate
constexpr int32_t kStateInspectorsStored = 0x1000000; // 進捗状況2: the inspectors' approvals are stored
constexpr int32_t kStateIssuerStored = 0x2000000;     // 進捗状況2: the issuer's approval is stored
constexpr int32_t kRequestApproval = 0x4000000; // 進捗状況2: the further approval bit of the request
constexpr int kBodyTractor = 3;                 // the three-tier capacity display
constexpr int kEdit = 6;                        // SSCommand1(6) 編集 / 取消
const QString kIssuerPanelTip = QStringLiteral("事業場管理責任者または代務者");
const QString kModeTitle = QStringLiteral("モード切り替え確認");
const QString kCrLfText = QStringLiteral("\r\n");

// The result has no trailing line break, so callers that put text before or after it add kCrLfText
// themselves. An empty part gives a blank line.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList l;
    for (const char* p : parts)
        l << QString::fromUtf8(p);
    return l.join(kCrLfText);
}

// The question of a missing permission: go on with a paper certificate?
// Asked at each opening of the certificate: an answer to go on with paper is kept with the job while the
// finding stays the same.
StepAnswer askPaper(const QString& jobId, const QString& finding, const QString& title)
{
    const QString text =
        finding + kCrLfText +
        lines({"紙保適として処理を続行しますか？", "", "電子保適として処理する場合は「いいえ(N)」を選択し",
               "設定を済ませてから再度実行して下さい｡", "（オプション→印字環境→保適関連→保適④）"});
    int buttons = 0;
    // Every answer other than No counts as going on with paper; Declined comes from No alone.
    return JobQuestion_Once(jobId, text, title, buttons) == AnsNo ? StepAnswer::Declined : StepAnswer::Done;
}

void showPrintButtons(HotekiFields& f)
{
    for (int b : {2, 3, 4, 5})
        if (f.SSCommand1[size_t(b)].Visible)
            f.SSCommand1[size_t(b)].Enabled = true;
}

// An electronic certificate already printed: what the service's answer to its upload allows.
void printedState(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    switch (s.HtkHoteki.申請結果) {
    case 1:
        Msg_Exclamation(lines({"電子保適標章が印字されています｡", "アップロード結果も正常でした｡",
                               "データの編集･登録はできません｡", "必ず標章発行操作を行って下さい｡"}),
                        kHotekiTitle, 0);
        f.EntryFrameEnabled = false;
        f.TransmitFrameEnabled = false;
        break;
    case 2:
        Msg_Exclamation(lines({"電子保適標章が印字されていますが", "アップロード処理はエラーでした｡",
                               "データを編集･登録･印字できますが", "検査員･交付者の再承認が必要です｡"}),
                        kHotekiTitle, 0);
        f.EntryFrameEnabled = true;
        f.TransmitFrameEnabled = true;
        // Clears the approvals in the loaded index, so that StoredElectronic_Show, which tests the
        // same bits, does not paint them approved again. The mask is 0x7000000: 0x3800000 becomes
        // 0x800000, and the certificate still counts as stored electronic.
        s.HtkIndex.進捗状況2 &= ~(kStateInspectorsStored | kStateIssuerStored | kRequestApproval);
        f.SSPanel4[3].Enabled = false;
        f.CSComboBox2.Enabled = false;
        break;
    default:
        Msg_Exclamation(lines({"電子保適標章が印字されていますが", "アップロード結果が不明です｡",
                               "アップロード結果を確認して下さい｡", "現状ではデータの編集はできません｡"}),
                        kHotekiTitle, 0);
        f.EntryFrameEnabled = false;
        f.TransmitFrameEnabled = false;
        // This is the way out of the lock: Approvals_Restore enables the button afterwards because
        // it is visible.
        f.SSCommand1[kEdit].Visible = true;
        break;
    }
}

// Whether 電子 starts ticked on opening.
bool startsElectronic(const HotekiSnapshot& snap, const HotekiSettings& set)
{
    const IndexRec& idx = snap.s.HtkIndex;
    const bool fromVehicle = snap.s.HtkSharyo.電子保適 == 1;
    const int32_t printedOrStored = idx.進捗状況1 & (kStateIssued | kStateRegistered);
    if (printedOrStored == 0)
        return fromVehicle;
    // The e-JIBAI import also sets the registered bit, so with the link on, that bit alone does
    // not show that a certificate was stored. 0x4000000 therefore follows the vehicle's setting,
    // while 0x5000000, issued as well, falls through to the stored mark.
    if (set.EJibaiLink != 0 && printedOrStored == kStateRegistered)
        return fromVehicle;
    return set.EHotekiOperation == 2 && (idx.進捗状況2 & kStoredElectronic) != 0;
}

// Editing opens the frames and 登録 and closes 印字 and the preview; the button says how to leave.
void setEditing(HotekiFields& f, bool editing)
{
    f.EntryFrameEnabled = editing;
    f.TransmitFrameEnabled = editing;
    f.SSCommand1[0].Enabled = editing;
    f.SSCommand1[2].Enabled = !editing;
    f.SSCommand1[4].Enabled = !editing;
    // The caption is more than a label: EditMode_Click reads it to decide which way to switch, so
    // both texts must stay in step with the comparison there.
    ButtonState& b = f.SSCommand1[kEdit];
    b.Caption = editing ? QStringLiteral("取消") : QStringLiteral("編集");
    b.ToolTip = editing ? QStringLiteral("編集不可モードへ切り替えます。")
                        : QStringLiteral("編集可能モードへ切り替えます。");
}

void enterEditMode(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    QString text =
        lines({"編集可能モードへ切り替えます。", "アップロード用ファイル生成は承認操作が必要です。"});
    const QString year = env::today().toString(QStringLiteral("yy"));
    // The first two digits of the number are compared with the current two-digit year: in 2025,
    // 240015 gives 24 and is renewed. This runs before the frames open, so an exception from the
    // click rule leaves them locked.
    if (QString::number(s.IssueNo).left(2) != year) {
        // A number of an earlier year: the certificate takes one of this year.
        ElectronicCheck_Click(snap, set, 0, 1);
        text += kCrLfText + lines({"年度が替わっているため交付番号も変更しました。",
                                   "既にアップロード済みの場合に再アップロードすると",
                                   "処理結果がエラーになる可能性があります。"});
    }
    Msg_Info(text, kModeTitle, 0);
    setEditing(f, true);
    // Approvals given for the old data must not stand for edited data, so approved panels fall
    // back to pending; panels of another colour are left alone.
    for (Approval& a : f.SSPanel4)
        if (Approval_Colour(a) == ApprovalColour::Approved)
            Approval_Paint(a, ApprovalColour::Pending);
    // Tested after the loop, so this also catches an issuer panel that was approved until a moment
    // ago.
    if (Approval_Colour(f.SSPanel4[3]) == ApprovalColour::Pending)
        f.SSPanel4[3].Enabled = false;
    if (IssuerList_Colour(f) == ApprovalColour::Approved)
        IssuerList_Paint(f, ApprovalColour::Pending);
    if (IssuerList_Colour(f) == ApprovalColour::Pending)
        f.CSComboBox2.Enabled = false;
    s.EditMode = 1;
}

void leaveEditMode(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    int buttons = 256;
    // Any answer but Yes returns before the first change, so the screen stays in edit mode with
    // its data.
    if (Msg_Question(lines({"編集不可モードへ切り替えます。", "編集したデータは破棄されます。",
                            "モードを切り替えますか？"}),
                     kModeTitle, buttons) != AnsYes)
        return;
    setEditing(f, false);
    for (Approval& a : f.SSPanel4)
        if (Approval_Colour(a) == ApprovalColour::Pending)
            Approval_Paint(a, ApprovalColour::Approved);
    if (IssuerList_Colour(f) == ApprovalColour::Pending)
        IssuerList_Paint(f, ApprovalColour::Approved);
    // Takes back the number that enterEditMode may have renewed. The lower limit and the number
    // field follow it, so that all three agree with the stored certificate.
    s.IssueNo = s.HtkHoteki.交付番号;
    s.MinIssueNo = s.IssueNo;
    NumberField_Set(f.ImNumber1[0], s.IssueNo);
    s.IssueNoNew = kTrue;
    s.EditMode = 0;
}

} // namespace

StepAnswer Inspector_Warn(HotekiSnapshot&)
{
    Msg_Exclamation(
        lines({"検査員が不明です。紙保適として処理します。", "電子保適として処理する必要がある場合には",
               "記録簿(検査結果)を印字し直して下さい。"}),
        kHotekiTitle, 0);
    // Done lets the opening continue; the message is the whole effect, and the snapshot is not
    // touched.
    return StepAnswer::Done;
}

// Goes through the persons once to count permissions and hand logins to the visit's inspectors,
// then again to build the issuer list, and last picks a single finding to ask about.
StepAnswer Permissions_Check(HotekiSnapshot& snap, const settings::EHotekiSettings& persons)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    int issuers = 0;
    int inspectors = 0;
    for (int p = 0; p < settings::ehoteki::kPersons; ++p) {
        const QString& name = persons.Name[size_t(p)];
        // An unused slot must be skipped: its empty name would equal an empty entry in
        // InspectorInfo, and its flags could be counted as a permission.
        if (name.isEmpty())
            continue;
        if (persons.Issuer[size_t(p)] == 1)
            ++issuers;
        if (persons.Inspector[size_t(p)] != 1)
            continue;
        ++inspectors;
        for (size_t n = 0; n < 3; ++n) {
            // InspectorInfo holds names at 0 to 2, IDs at 3 to 5 and passwords at 6 to 8. For n =
            // 1 the name at 1 gets its ID at 4 and its password at 7.
            if (s.InspectorInfo[n] == name) {
                f.SSPanel4[n].ToolTip = name;
                s.InspectorInfo[n + 3] = persons.Id[size_t(p)];
                s.InspectorInfo[n + 6] = persons.Password[size_t(p)].value();
                break;
            }
        }
    }
    f.SSPanel4[3].ToolTip = kIssuerPanelTip;
    // Emptied first, so that a second run does not append the same issuers again.
    s.IssuerInfo.clear();
    if (issuers > 0) {
        // Item 0 is a prompt with an empty ID, which keeps IssuerListIds in step with the list.
        // IssuerInfo has no such entry, so list item 1 belongs to IssuerInfo[0].
        f.CSComboBox2.Items = {QStringLiteral("交付者確認")};
        f.IssuerListIds = {QString()};
        for (int p = 0; p < settings::ehoteki::kPersons; ++p) {
            if (persons.Name[size_t(p)].isEmpty() || persons.Issuer[size_t(p)] != 1)
                continue;
            s.IssuerInfo.push_back(
                {persons.Name[size_t(p)], persons.Id[size_t(p)], persons.Password[size_t(p)].value()});
            f.CSComboBox2.Items << persons.Name[size_t(p)];
            f.IssuerListIds << persons.Id[size_t(p)];
        }
        f.CSComboBox2.ListIndex = 0;
        f.CSComboBox2.Text = f.CSComboBox2.Items[0];
        IssuerList_Paint(f, ApprovalColour::Pending);
    }

    QString finding;
    QString title = kHotekiTitle;
    // Stops at the first named inspector lacking an ID or a password. An empty name is no finding
    // here, since a visit may have fewer than three inspectors.
    for (size_t n = 0; n < 3 && finding.isEmpty(); ++n) {
        if (!s.InspectorInfo[n].isEmpty() &&
            (s.InspectorInfo[n + 3].isEmpty() || s.InspectorInfo[n + 6].isEmpty())) {
            finding =
                QStringLiteral("『") + s.InspectorInfo[n] + QStringLiteral("』に検査員権限がありません！");
            title = QStringLiteral("検査員権限エラー！");
        }
    }
    if (finding.isEmpty() && inspectors == 0)
        finding = QStringLiteral("検査員または検査員権限が登録されていません！");
    else if (finding.isEmpty() && issuers == 0)
        finding = QStringLiteral("交付者または交付者権限が登録されていません！");
    // Stays false even when the user agrees to go on with paper, and Approvals_Restore then keeps
    // the 電子 box disabled.
    s.ElectronicAllowed = finding.isEmpty();
    return finding.isEmpty() ? StepAnswer::Done : askPaper(s.HtkIndex.車両ID, finding, title);
}

StepAnswer Approvals_Restore(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const HotekiRec& c = s.HtkHoteki;
    const int32_t steps2 = s.HtkIndex.進捗状況2;
    if ((steps2 & kStateInspectorsStored) != 0) {
        f.SSPanel4[0].PersonId = c.検査員ID1;
        f.SSPanel4[1].PersonId = c.検査員ID2;
        f.SSPanel4[2].PersonId = c.検査員ID3;
    }
    if ((steps2 & kStateIssuerStored) != 0) {
        f.SSPanel4[3].PersonId = c.交付者ID;
        const int item = int(f.IssuerListIds.indexOf(c.交付者ID));
        // The search gives -1 for an issuer no longer in the list and 0 for an empty ID, which
        // matches the prompt. Neither selects a person.
        if (item > 0) {
            f.CSComboBox2.ListIndex = item;
            f.CSComboBox2.Text = f.CSComboBox2.Items.value(item);
        }
    }

    const ShashuRec& own = s.HtkShashu;
    const bool threeTier =
        s.BodyShapeNo == kBodyTractor && own.定員3 + own.積載量3 + own.総重量3 + own.車両重量2 > 0;
    const bool noInspector = set.EHotekiOperation == 2 && vb::Trim(f.InspectorsText).isEmpty();
    CheckField& box = f.SSCheck4[0];
    if (threeTier || noInspector || !s.ElectronicAllowed) {
        box.Enabled = false;
        // The box is cleared directly, without running its click rule.
        box.Value = 0;
    } else {
        const int value = startsElectronic(snap, set) ? 1 : 0;
        if (box.Value != value) {
            // The new value is set before the click rule runs and remains if the rule stops with a
            // HeldFileError.
            box.Value = value;
            try {
                ElectronicCheck_Click(snap, set, 0, value);
            } catch (const HeldFileError& e) {
                HeldFile_Report(e); // the opening goes on; the file stays where it was
            }
        }
    }

    if ((s.HtkIndex.進捗状況2 & kStoredElectronic) != 0) {
        if ((s.HtkIndex.進捗状況1 & kStateIssued) != 0) {
            printedState(snap);
        } else {
            f.EntryFrameEnabled = true;
            f.TransmitFrameEnabled = true;
        }
        // 登録 follows the entry frame, including the lock that printedState may just have set.
        f.SSCommand1[0].Enabled = f.EntryFrameEnabled;
        f.SSCommand1[kEdit].Enabled = f.SSCommand1[kEdit].Visible;
    }
    return StepAnswer::Done;
}

StepAnswer StoredElectronic_Show(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    const int32_t steps2 = snap.s.HtkIndex.進捗状況2;
    if ((steps2 & kStateInspectorsStored) != 0)
        for (size_t i = 0; i < 3; ++i) {
            Approval& a = f.SSPanel4[i];
            // Needs the ID put back by Approvals_Restore; a panel without one, or not pending,
            // keeps its look.
            if (!a.PersonId.isEmpty() && Approval_Colour(a) == ApprovalColour::Pending) {
                a.Enabled = true;
                Approval_Paint(a, ApprovalColour::Approved);
            }
        }
    if ((steps2 & kStateIssuerStored) != 0) {
        Approval& issuer = f.SSPanel4[3];
        if (!issuer.PersonId.isEmpty() && Approval_Colour(issuer) == ApprovalColour::Pending) {
            issuer.Enabled = true;
            Approval_Paint(issuer, ApprovalColour::Approved);
        }
        IssuerList_Paint(f, ApprovalColour::Approved);
        f.CSComboBox2.Enabled = !f.IssuerListVisible;
        if (set.PrintAfterConfirm == 1) {
            showPrintButtons(f);
            f.SSCommand1[7].Enabled = true;
        }
    }
    return StepAnswer::Done;
}

void ElectronicLoadHooks_Fill(HotekiLoadHooks& hooks)
{
    hooks.Inspector_Warn = Inspector_Warn;
    // The settings are fetched when the hook runs, not when it is bound.
    hooks.Permissions_Check = [](HotekiSnapshot& snap) {
        return Permissions_Check(snap, settings::eHotekiIni());
    };
    hooks.Approvals_Restore = [](HotekiSnapshot& snap) {
        return Approvals_Restore(snap, HotekiSettings_Load());
    };
    hooks.StoredElectronic_Show = [](HotekiSnapshot& snap) {
        return StoredElectronic_Show(snap, HotekiSettings_Load());
    };
}

void EditMode_Click(HotekiSnapshot& snap, const HotekiSettings& set)
{
    if (snap.f.SSCommand1[kEdit].Caption == QStringLiteral("取消"))
        leaveEditMode(snap);
    else
        enterEditMode(snap, set);
}

} // namespace lm::certificate
