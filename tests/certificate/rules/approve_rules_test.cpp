// The approvals of an electronic certificate on the screen's snapshot: which panels the 電子 box opens,
// the order inspectors and issuer approve in, a refused ID/password, the issuer list of a shop whose
// issuer approves on another computer, the required choices and the pending approvals asked before a
// print, and the edit mode of a locked certificate.
#include "certificate/approve_fixture.h"

#include "certificate/electronic/electronic_state.h"

namespace lm::test
{
namespace
{
using namespace certificate;
using C = ApprovalColour;

const QString kMismatch =
    QStringLiteral("IDまたはパスワードが一致しなかったため\r\nアップロード用ファイルは作成しません！");
const QString kMismatchTitle = QStringLiteral("IDまたはパスワードの確認エラー！");

class ApproveRules : public ApproveTest
{
};

TEST_F(ApproveRules, TwoInspectorsLeaveTheThirdPanelOut)
{
    inspectors(2);
    tickElectronic();
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_TRUE(h.f.SSPanel4[0].Enabled);
    EXPECT_EQ(colour(1), C::Pending);
    EXPECT_EQ(colour(2), C::NotInUse);
    EXPECT_FALSE(h.f.SSPanel4[2].Enabled);
    EXPECT_EQ(colour(3), C::Pending);
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
    for (int b : {2, 3, 4, 5})
        EXPECT_FALSE(h.f.SSCommand1[size_t(b)].Enabled) << b;
    EXPECT_TRUE(h.f.ChannelEnabled);
    EXPECT_FALSE(h.f.SSCommand4Enabled[0]);

    approve(0);
    EXPECT_EQ(colour(0), C::Approved);
    EXPECT_EQ(h.f.SSPanel4[0].PersonId, QStringLiteral("I-1"));
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
    approve(1);
    EXPECT_TRUE(h.f.SSPanel4[3].Enabled);
    EXPECT_FALSE(h.f.SSCommand1[2].Enabled);

    cfg.OssLinkKind = 1;
    approve(3);
    EXPECT_EQ(colour(3), C::Approved);
    EXPECT_EQ(h.f.SSPanel4[3].PersonId, QStringLiteral("K-ISSUE"));
    for (int b : {2, 3, 4, 5})
        EXPECT_TRUE(h.f.SSCommand1[size_t(b)].Enabled) << b;
    EXPECT_TRUE(h.f.SSCommand1[7].Enabled);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ApproveRules, SecondBeforeFirstKeepsTheIssuerClosed)
{
    inspectors(2);
    tickElectronic();
    approve(1);
    EXPECT_EQ(colour(1), C::Approved);
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
    EXPECT_FALSE(h.f.CSComboBox2.Enabled);
    approve(0);
    EXPECT_TRUE(h.f.SSPanel4[3].Enabled);
    EXPECT_TRUE(h.f.CSComboBox2.Enabled);
}

TEST_F(ApproveRules, WhatTheDialogIsGiven)
{
    inspectors(1);
    tickElectronic();
    approve(0);
    ASSERT_EQ(requests.size(), 1u);
    const IdPasswordRequest& r = requests[0];
    EXPECT_EQ(r.title, QStringLiteral("検査員確認①の確認　【 山田 一郎 】"));
    EXPECT_FALSE(r.issuerMode);
    EXPECT_EQ(r.expectedId, QStringLiteral("I-1"));
    EXPECT_EQ(r.expectedPassword, QStringLiteral("pw-1"));
    EXPECT_EQ(r.prompt, QStringLiteral("IDとパスワードを入力して下さい｡"));
    EXPECT_EQ(r.programName, QStringLiteral("LMWin"));

    approve(3);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].title, QStringLiteral("交付者確認の確認"));
    EXPECT_TRUE(requests[1].issuerMode);
    ASSERT_EQ(requests[1].issuers.size(), 2u);
    EXPECT_EQ(requests[1].issuers[1].loginId, QStringLiteral("K-DEPUTY"));

    // An approved panel asks nothing.
    ApprovalPanel_Click(h, cfg, 0, dialog);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ApproveRules, WrongOrNoPasswordLeavesThePanelPending)
{
    inspectors(2);
    tickElectronic();
    struct Case {
        const char* id;
        const char* password;
    };
    const Case cases[] = {{"I-1", "wrong"}, {"I-2", "pw-2"}, {"I-1", ""}, {"", ""}};
    for (const Case& c : cases) {
        prompter.asked.clear();
        type(QString::fromUtf8(c.id), QString::fromUtf8(c.password));
        ApprovalPanel_Click(h, cfg, 0, dialog);
        EXPECT_EQ(colour(0), C::Pending) << c.id << " " << c.password;
        EXPECT_TRUE(h.f.SSPanel4[0].PersonId.isEmpty());
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().text, kMismatch);
        EXPECT_EQ(prompter.last().title, kMismatchTitle);
    }
    // Cancelled: the same.
    prompter.asked.clear();
    ApprovalPanel_Click(h, cfg, 0, dialog);
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_EQ(prompter.last().text, kMismatch);
    // The issuer's pair does not approve an inspector.
    type(QStringLiteral("K-ISSUE"), QStringLiteral("iss-pw"));
    ApprovalPanel_Click(h, cfg, 0, dialog);
    EXPECT_EQ(colour(0), C::Pending);
}

TEST_F(ApproveRules, MissingChoicesStopTheApprovalBeforeTheDialog)
{
    inspectors(1);
    tickElectronic();
    h.f.SSOption1 = -1;
    approve(0);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_TRUE(h.f.SSOption1Marked);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("申請に必要な情報が不足しています！\r\n・OSS申請／窓口申請"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("申請ファイル作成エラー！"));
}

TEST_F(ApproveRules, RequiredChoicesAreMarkedAtOnce)
{
    // Only the channel left open: both options red, one message.
    h.f.SSOption1 = -1;
    EXPECT_FALSE(EHoteki_RequiredCheck(h.f));
    EXPECT_TRUE(h.f.SSOption1Marked);
    EXPECT_EQ(prompter.asked.size(), 1);
    // A row with only the insurer and no choice is marked; an empty row is passed over; the channel
    // chosen again is plain.
    h.f.SSOption1 = 1;
    h.f.Ins[0] = {QString(), QStringLiteral("損保1"), QString(), QString()};
    h.f.Ins[1] = {};
    h.f.Ins[2].PaperOrE = QStringLiteral("1");
    EXPECT_FALSE(EHoteki_RequiredCheck(h.f));
    EXPECT_FALSE(h.f.SSOption1Marked);
    EXPECT_TRUE(h.f.Ins[0].PaperOrEMarked);
    EXPECT_FALSE(h.f.Ins[1].PaperOrEMarked);
    EXPECT_FALSE(h.f.Ins[2].PaperOrEMarked);
    EXPECT_EQ(prompter.asked.size(), 2);
    h.f.Ins[0].PaperOrE = QStringLiteral("2");
    EXPECT_TRUE(EHoteki_RequiredCheck(h.f));
    EXPECT_FALSE(h.f.Ins[0].PaperOrEMarked);
    EXPECT_EQ(prompter.asked.size(), 2);
}

TEST_F(ApproveRules, UntickingWithdrawsEveryApproval)
{
    inspectors(2);
    tickElectronic();
    approve(0);
    approve(1);
    approve(3);
    h.f.SSCheck4[0].Value = 0;
    ElectronicState_Apply(h, cfg, false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(h.f.SSPanel4[size_t(i)].PersonId.isEmpty()) << i;
        EXPECT_EQ(colour(i), C::NotInUse) << i;
        EXPECT_FALSE(h.f.SSPanel4[size_t(i)].Enabled) << i;
    }
    for (int b : {2, 3, 4, 5})
        EXPECT_TRUE(h.f.SSCommand1[size_t(b)].Enabled) << b;
    EXPECT_FALSE(h.f.SSCommand1[7].Enabled);
    EXPECT_FALSE(h.f.ChannelEnabled);

    // Ticked again: the known inspectors and the issuer are to approve anew.
    tickElectronic();
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_EQ(colour(1), C::Pending);
    EXPECT_EQ(colour(2), C::NotInUse);
    EXPECT_EQ(colour(3), C::Pending);
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
}

TEST_F(ApproveRules, IssuerPickedFromTheListAsksThatIssuersPassword)
{
    cfg.IssuerOtherPc = 1;
    inspectors(1);
    tickElectronic();
    EXPECT_TRUE(h.f.IssuerListVisible);
    EXPECT_FALSE(h.f.SSPanel4[3].Visible);
    approve(0);
    ASSERT_TRUE(h.f.CSComboBox2.Enabled);

    // The deputy's name chosen, the manager's pair typed: not approved.
    h.f.CSComboBox2.ListIndex = 2;
    type(QStringLiteral("K-ISSUE"), QStringLiteral("iss-pw"));
    IssuerList_Select(h, cfg, dialog);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].issuerMode);
    ASSERT_EQ(requests[1].issuers.size(), 1u);
    EXPECT_EQ(requests[1].issuers[0].loginId, QStringLiteral("K-DEPUTY"));
    EXPECT_EQ(h.f.CSComboBox2.ListIndex, 0);
    EXPECT_EQ(IssuerList_Colour(h.f), C::Pending);
    EXPECT_TRUE(h.f.SSPanel4[3].PersonId.isEmpty());
    EXPECT_FALSE(h.f.SSCommand1[2].Enabled);
    EXPECT_EQ(prompter.last().text, kMismatch);

    // The deputy's own pair approves.
    h.f.CSComboBox2.ListIndex = 2;
    type(QStringLiteral("K-DEPUTY"), QStringLiteral("dep-pw"));
    IssuerList_Select(h, cfg, dialog);
    EXPECT_EQ(IssuerList_Colour(h.f), C::Approved);
    EXPECT_EQ(colour(3), C::Approved);
    EXPECT_EQ(h.f.SSPanel4[3].PersonId, QStringLiteral("K-DEPUTY"));
    EXPECT_TRUE(h.f.SSCommand1[2].Enabled);

    // "交付者確認" chosen again: the selection rule does nothing; the change rule shows the list pending
    // and leaves the panel as it is.
    h.f.CSComboBox2.ListIndex = 0;
    IssuerList_Select(h, cfg, dialog);
    EXPECT_EQ(requests.size(), 3u);
    IssuerList_Change(h);
    EXPECT_EQ(IssuerList_Colour(h.f), C::Pending);
    EXPECT_EQ(colour(3), C::Approved);
    EXPECT_EQ(h.f.SSPanel4[3].PersonId, QStringLiteral("K-DEPUTY"));
}

TEST_F(ApproveRules, PendingApprovalsAskedBeforeAPrint)
{
    inspectors(2);
    // Paper: nothing pending.
    h.f.SSCheck4[0].Value = 0;
    ElectronicState_Apply(h, cfg, false);
    EXPECT_TRUE(Approval_AskPending(h, cfg, dialog));
    EXPECT_TRUE(requests.empty());

    // Two pending inspectors: the first is asked; left without approval, the second is not.
    tickElectronic();
    EXPECT_FALSE(Approval_AskPending(h, cfg, dialog));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].expectedId, QStringLiteral("I-1"));
    // Both approve in turn; the issuer is not asked while the inspectors' approvals are not stored.
    type(QStringLiteral("I-1"), QStringLiteral("pw-1"));
    type(QStringLiteral("I-2"), QStringLiteral("pw-2"));
    EXPECT_TRUE(Approval_AskPending(h, cfg, dialog));
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(colour(3), C::Pending);

    // Inspectors' approvals stored: the issuer is asked.
    h.s.HtkIndex.進捗状況2 = 0x1000000;
    EXPECT_FALSE(Approval_AskPending(h, cfg, dialog));
    EXPECT_TRUE(requests.back().issuerMode);
    approve(3);
    EXPECT_TRUE(Approval_AskPending(h, cfg, dialog));
    // Approved on another computer: no question.
    cfg.IssuerOtherPc = 1;
    const size_t asked = requests.size();
    Approval_Paint(h.f.SSPanel4[3], C::Pending);
    EXPECT_TRUE(Approval_AskPending(h, cfg, dialog));
    EXPECT_EQ(requests.size(), asked);
}

TEST_F(ApproveRules, EditModeWithdrawsAndRestoresTheApprovals)
{
    setToday(d(2024, 6, 3));
    inspectors(1);
    tickElectronic();
    approve(0);
    approve(3);
    h.s.HtkHoteki.交付番号 = 24800007;
    h.s.IssueNo = 24800007;
    h.f.EntryFrameEnabled = false;
    h.f.TransmitFrameEnabled = false;
    h.f.SSCommand1[6] = {QStringLiteral("編集"), QString(), QString(), true, true};

    EditMode_Click(h, cfg);
    EXPECT_EQ(prompter.last().title, QStringLiteral("モード切り替え確認"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("編集可能モードへ切り替えます。\r\nアップロード用ファイル生成は承認操作が必要です。"));
    EXPECT_TRUE(h.f.EntryFrameEnabled);
    EXPECT_TRUE(h.f.TransmitFrameEnabled);
    EXPECT_TRUE(h.f.SSCommand1[0].Enabled);
    EXPECT_FALSE(h.f.SSCommand1[2].Enabled);
    EXPECT_FALSE(h.f.SSCommand1[4].Enabled);
    EXPECT_EQ(h.f.SSCommand1[6].Caption, QStringLiteral("取消"));
    EXPECT_EQ(h.f.SSCommand1[6].ToolTip, QStringLiteral("編集不可モードへ切り替えます。"));
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_EQ(colour(3), C::Pending);
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
    EXPECT_EQ(h.s.IssueNo, 24800007); // a number of this year stays

    // 取消 answered No: still editing.
    prompter.answer(AnsNo);
    EditMode_Click(h, cfg);
    EXPECT_EQ(h.f.SSCommand1[6].Caption, QStringLiteral("取消"));
    // Yes: locked again with the stored number and approvals.
    h.s.IssueNo = 24800009;
    prompter.answer(AnsYes);
    EditMode_Click(h, cfg);
    EXPECT_EQ(prompter.last().buttons & 0xF00, 256);
    EXPECT_FALSE(h.f.EntryFrameEnabled);
    EXPECT_FALSE(h.f.SSCommand1[0].Enabled);
    EXPECT_TRUE(h.f.SSCommand1[2].Enabled);
    EXPECT_EQ(h.f.SSCommand1[6].Caption, QStringLiteral("編集"));
    EXPECT_EQ(colour(0), C::Approved);
    EXPECT_EQ(colour(3), C::Approved);
    EXPECT_FALSE(h.f.SSPanel4[3].Enabled);
    EXPECT_EQ(h.s.IssueNo, 24800007);
    EXPECT_EQ(h.s.MinIssueNo, 24800007);
    EXPECT_EQ(h.f.ImNumber1[0].Value, 24800007);
    EXPECT_NE(h.s.IssueNoNew, 0);
}

TEST(ApproveDialogCheck, TypedPairAgainstThePersonOrTheTable)
{
    IdPasswordRequest inspector;
    inspector.expectedId = QStringLiteral("I-1");
    inspector.expectedPassword = QStringLiteral("pw-1");
    IdPasswordRequest issuers;
    issuers.issuerMode = true;
    issuers.issuers = {{QStringLiteral("A"), QStringLiteral("K-A"), QStringLiteral("a-pw")},
                       {QStringLiteral("B"), QStringLiteral("K-B"), QStringLiteral("b-pw")},
                       {QStringLiteral("C"), QStringLiteral("K-C"), QString()}};
    struct Case {
        const IdPasswordRequest* request;
        const char* id;
        const char* password;
        int result;
        const char* approved;
    };
    const Case cases[] = {
        {&inspector, "I-1", "pw-1", 1, "I-1"}, {&inspector, "I-1", "pw-2", 0, ""},
        {&inspector, "i-1", "pw-1", 0, ""},    {&issuers, "K-B", "b-pw", 1, "K-B"},
        {&issuers, "K-A", "b-pw", 0, ""},      {&issuers, "K-C", "", 0, ""}, // no password never matches
    };
    for (const Case& c : cases) {
        const IdPasswordResult r =
            IdPassword_Check(*c.request, QString::fromUtf8(c.id), QString::fromUtf8(c.password));
        EXPECT_EQ(r.result, c.result) << c.id << " " << c.password;
        EXPECT_EQ(r.loginId, QString::fromUtf8(c.approved)) << c.id;
    }
    // An inspector without registered credentials is never approved.
    IdPasswordRequest unknown;
    EXPECT_EQ(IdPassword_Check(unknown, QString(), QString()).result, 0);
}

} // namespace
} // namespace lm::test
