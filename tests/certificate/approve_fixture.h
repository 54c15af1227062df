#pragma once
// The approvals of the electronic certificate on a filled screen: a visit with its inspectors and the
// shop's issuers known to the screen (as the opening leaves them), every choice of the request made, and
// a person at the ID/password dialog who types the pairs the test queues (none: the dialog is
// cancelled). The dialog's own check of the typed pair runs.

#include "certificate/electronic/approvals.h"
#include "certificate/electronic/required_check.h"
#include "rules_fixture.h"

#include <deque>
#include <vector>

namespace lm::test
{

class ApproveTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        cfg.EHotekiOperation = 2;
        cfg.PrintAfterConfirm = 1;
        h.f.SSOption1 = 0;
        for (auto& row : h.f.Ins)
            row.PaperOrE = QStringLiteral("2");
        h.f.imNumber2[0] = {.Value = 42000, .Empty = false};
        h.s.IssuerInfo = {
            {QStringLiteral("管理　太郎"), QStringLiteral("K-ISSUE"), QStringLiteral("iss-pw")},
            {QStringLiteral("代務　花子"), QStringLiteral("K-DEPUTY"), QStringLiteral("dep-pw")}};
        h.f.CSComboBox2.Items = {QStringLiteral("交付者確認"), QStringLiteral("管理　太郎"),
                                 QStringLiteral("代務　花子")};
        h.f.IssuerListIds = {QString(), QStringLiteral("K-ISSUE"), QStringLiteral("K-DEPUTY")};
        h.f.CSComboBox2.ListIndex = 0;
    }
    // The visit's inspectors with their login IDs and passwords (I-1 / pw-1 ...).
    void inspectors(int count)
    {
        const char* const names[3] = {"山田　一郎", "佐藤　次郎", "鈴木　三郎"};
        for (int n = 0; n < count; ++n) {
            h.s.InspectorInfo[size_t(n)] = QString::fromUtf8(names[n]);
            h.s.InspectorInfo[size_t(n + 3)] = QStringLiteral("I-%1").arg(n + 1);
            h.s.InspectorInfo[size_t(n + 6)] = QStringLiteral("pw-%1").arg(n + 1);
        }
    }
    // 電子 ticked: the electronic state of the screen.
    void tickElectronic()
    {
        h.f.SSCheck4[0].Value = 1;
        certificate::ElectronicState_Apply(h, cfg, true);
    }
    void type(const QString& id, const QString& password) { typed.emplace_back(id, password); }
    // Approves panel `index` with the right pair of its person.
    void approve(int index)
    {
        if (index < 3)
            type(h.s.InspectorInfo[size_t(index + 3)], h.s.InspectorInfo[size_t(index + 6)]);
        else
            type(QStringLiteral("K-ISSUE"), QStringLiteral("iss-pw"));
        certificate::ApprovalPanel_Click(h, cfg, index, dialog);
    }
    certificate::ApprovalColour colour(int index) const
    {
        return certificate::Approval_Colour(h.f.SSPanel4[size_t(index)]);
    }

    std::deque<std::pair<QString, QString>> typed;
    std::vector<IdPasswordRequest> requests;
    // The person at the dialog the rules are handed.
    const certificate::ApprovalDialog dialog = [this](const IdPasswordRequest& request) {
        requests.push_back(request);
        if (typed.empty())
            return IdPasswordResult{};
        const auto [id, password] = typed.front();
        typed.pop_front();
        return IdPassword_Check(request, id, password);
    };
};

} // namespace lm::test
