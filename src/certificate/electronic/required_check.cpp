/*
 * Gates the electronic request on two things held in the snapshot: the clerk's choices and the
 * approvals. The choice check rewrites the marks in the fields and reports all gaps in one
 * message. The approval pass picks inspectors or issuer from the stored progress bits, then lets
 * the panel click change the snapshot and reads the panel's colour again.
 */
#include "certificate/electronic/required_check.h"

#include "base/messages.h"
#include "certificate/electronic/approvals.h"

#include <QStringList>

namespace lm::certificate
{
namespace
{

constexpr int32_t kRequiredInspectorsStored = 0x1000000; // 進捗状況2: the inspectors' approvals are stored
constexpr int32_t kRequiredIssuerStored = 0x2000000;     // 進捗状況2: the issuer's approval is stored

// A pending panel that is disabled does not count, so ask() passes over it without opening the
// dialog.
bool pendingAndOpen(const Approval& a)
{
    return Approval_Colour(a) == ApprovalColour::Pending && a.Enabled;
}

// Asks the panel's approval when it is pending; false when it is still pending afterwards.
bool ask(HotekiSnapshot& snap, const HotekiSettings& set, int index, const ApprovalDialog& dialog)
{
    if (!pendingAndOpen(snap.f.SSPanel4[size_t(index)]))
        return true;
    ApprovalPanel_Click(snap, set, index, dialog);
    return Approval_Colour(snap.f.SSPanel4[size_t(index)]) != ApprovalColour::Pending;
}

} // namespace

bool EHoteki_RequiredCheck(HotekiFields& f)
{
    // The message names each missing choice, so the clerk finds the marked fields.
    QStringList missing;
    // The unset value -1 is marked, as is anything else but 0 or 1.
    f.SSOption1Marked = f.SSOption1 != 0 && f.SSOption1 != 1;
    if (f.SSOption1Marked)
        missing << QStringLiteral("・OSS申請／窓口申請");
    for (size_t n = 0; n < 3; ++n) {
        InsuranceRow& row = f.Ins[n];
        if (row.CertNo.isEmpty() && row.Insurer.isEmpty())
            continue;
        row.PaperOrEMarked = row.PaperOrE.isEmpty();
        if (row.PaperOrEMarked)
            missing << (row.CertNo.isEmpty() ? QStringLiteral("・保険会社 ") + row.Insurer
                                             : QStringLiteral("・証書番号 ") + row.CertNo) +
                           QStringLiteral(" の 電子／紙");
    }
    if (!missing.isEmpty())
        Msg_Exclamation(QStringLiteral("申請に必要な情報が不足しています！\r\n") +
                            missing.join(QStringLiteral("\r\n")),
                        QStringLiteral("申請ファイル作成エラー！"), 0);
    return missing.isEmpty();
}

bool Approval_AskPending(HotekiSnapshot& snap, const HotekiSettings& set, const ApprovalDialog& dialog)
{
    const int32_t steps2 = snap.s.HtkIndex.進捗状況2;
    if ((steps2 & kRequiredInspectorsStored) != 0) {
        // An issuer who approves on another computer does not hold up the print here.
        if ((steps2 & kRequiredIssuerStored) != 0 || set.IssuerOtherPc != 0)
            return true;
        return ask(snap, set, 3, dialog);
    }
    // The first inspector left pending ends the pass, so later ones are not asked; the issuer's
    // panel 3 is not asked here.
    for (int i = 0; i < 3; ++i)
        if (!ask(snap, set, i, dialog))
            return false;
    return true;
}

} // namespace lm::certificate
