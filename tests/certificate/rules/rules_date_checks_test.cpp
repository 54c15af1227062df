// The checks before a certificate is printed, stored or approved: the date table, its result stage and
// the insurance-period question, the mileage question, and the insurance end from the old expiry.
#include "certificate/screen/date_checks.h"

#include "certificate/rules_fixture.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <optional>

namespace lm::test
{
namespace
{
using namespace certificate;

const QString kPeriodSuspect = QStringLiteral("自または至の保険期間が間違っている可能性があります！");
const QString kFarBeforeFinal = QStringLiteral("検査日が最終検査申請日より15日以上前です！");

class DateChecks : public RulesTest
{
protected:
    QDate& date(int i) { return h.f.imDate1[i].Value; }
    DateFindings find() { return Dates_Find(h.f); }
    // The insurance-period finding: its first line is the finding itself.
    static std::optional<QString> periodFinding(const DateFindings& found)
    {
        for (const QString& m : found.messages)
            if (m.startsWith(kPeriodSuspect))
                return m;
        return std::nullopt;
    }
};

// The finding names both dates and the lengths the period may have, under its own first line.
TEST_F(DateChecks, TheInsurancePeriodFindingNamesTheDatesAndTheUsualTerms)
{
    date(2) = d(2023, 5, 10);
    date(3) = d(2026, 6, 11);
    date(4) = d(2023, 6, 1);
    date(5) = d(2025, 6, 1);
    date(6) = d(2023, 6, 5);
    const std::optional<QString> text = periodFinding(find());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              kPeriodSuspect + QStringLiteral("\r\n　自 令和05年05月10日 ～ 至 令和08年06月11日\r\n"
                                              "　保険期間は 12・13・24・25・36・37ヶ月 のいずれかに続けて "
                                              "12・13・24・25ヶ月 のいずれかを合わせた長さです｡"));
}

TEST_F(DateChecks, ConsistentScreenHasNoFinding)
{
    const DateFindings found = find();
    EXPECT_TRUE(found.messages.isEmpty()) << found.messages.join(u'|').toStdString();
    for (int mark : h.f.imDate1Mark)
        EXPECT_EQ(mark, kDateMarkNone);
}

TEST_F(DateChecks, InsurancePeriodMustBeMadeOfUsualTerms)
{
    struct Case {
        QDate from, to;
        bool plausible;
    } cases[] = {
        {d(2023, 5, 10), d(2026, 6, 10), true},  // 12 then 25 months
        {d(2023, 5, 10), d(2026, 6, 11), false}, // one day off
        {d(2023, 4, 30), d(2025, 5, 31), true},  // month ends stay month ends
        {d(2023, 4, 30), d(2025, 5, 30), false}, {d(2024, 5, 20), d(2026, 6, 20), true},
    };
    for (const Case& c : cases) {
        h = filledScreen(cfg);
        // Dates around the period that raise nothing else.
        date(2) = c.from;
        date(3) = c.to;
        date(4) = d(2023, 6, 1);
        date(5) = d(2025, 6, 1);
        date(6) = d(2023, 6, 5);
        const DateFindings found = find();
        EXPECT_EQ(periodFinding(found).has_value(), !c.plausible) << c.to.toString().toStdString();
        if (!c.plausible) {
            EXPECT_TRUE(found.insuranceFlag);
            EXPECT_EQ(h.f.imDate1Mark[2], kDateMarkFinding);
            EXPECT_EQ(h.f.imDate1Mark[3], kDateMarkFinding);
        }
    }
}

TEST_F(DateChecks, FinalDateWithinFifteenDaysOfTheInspection)
{
    h.f.imDate1[7].Enabled = true;
    date(7) = date(1).addDays(14);
    EXPECT_FALSE(find().messages.contains(kFarBeforeFinal));
    date(7) = date(1).addDays(15);
    const DateFindings found = find();
    EXPECT_EQ(found.messages.count(kFarBeforeFinal), 2); // rows C3' and D2'
    EXPECT_EQ(h.f.imDate1Mark[1], kDateMarkFinding);
    EXPECT_EQ(h.f.imDate1Mark[7], kDateMarkFinding);
    date(7) = date(1).addDays(-1);
    EXPECT_TRUE(find().messages.contains(QStringLiteral("検査日が最終検査申請日より後です！")));
}

TEST_F(DateChecks, RepeatedFindingIsShownOnce)
{
    date(8) = date(0).addDays(1); // A3 and B2 both find it
    prompter.answer(1);
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("印字"), false));
    ASSERT_EQ(prompter.asked.size(), 1);
    const QString text = prompter.last().text;
    EXPECT_EQ(text.count(QStringLiteral("適合証の交付日が標章の交付日と違います！")), 1);
    EXPECT_EQ(text, QStringLiteral("適合証の交付日が標章の交付日と違います！\r\n印字処理を中断します！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("日付データ不正！"));
}

TEST_F(DateChecks, NewExpiryBeforeCurrentIsFoundFromBothSides)
{
    date(5) = d(2024, 6, 1);
    date(3) = d(2026, 6, 20);
    const QStringList m = find().messages;
    EXPECT_TRUE(m.contains(QStringLiteral("更新前の車検満了日が更新後の車検満了日より後です！")));
    EXPECT_TRUE(m.contains(QStringLiteral("更新後の車検満了日が更新前の車検満了日より前です！")));
}

TEST_F(DateChecks, ShortenedValiditySkipsTheInsuranceRowsButNotH5)
{
    date(2) = d(2024, 6, 25); // after the current expiry (E3, H2) and the old insurance (E5, F2)
    date(3) = d(2026, 6, 20); // the same day as the new expiry (G4, I3)
    date(6) = d(2024, 6, 10); // before the current expiry (F4', H5)
    DateFindings found = find();
    EXPECT_TRUE(found.insuranceFlag);
    EXPECT_TRUE(
        found.messages.contains(QStringLiteral("更新前の保険開始日が更新前の車検満了日より後です！")));
    EXPECT_TRUE(
        found.messages.contains(QStringLiteral("更新後の保険満了日が更新後の車検満了日と同日です！")));

    h.f.SSCheck3.Value = 1;
    found = find();
    EXPECT_FALSE(found.insuranceFlag);
    EXPECT_FALSE(
        found.messages.contains(QStringLiteral("更新前の保険開始日が更新前の車検満了日より後です！")));
    EXPECT_FALSE(
        found.messages.contains(QStringLiteral("更新後の保険満了日が更新後の車検満了日と同日です！")));
    EXPECT_FALSE(periodFinding(found).has_value());
    // H5 still reports the old insurance ending before the current expiry (once, F is skipped).
    EXPECT_EQ(found.messages.count(QStringLiteral("更新前の保険満了日が更新前の車検満了日より前です！")), 1);
    // E5 is not one of the skipped rows.
    EXPECT_TRUE(
        found.messages.contains(QStringLiteral("更新前の保険開始日が更新前の保険満了日より後です！")));
}

TEST_F(DateChecks, MissingDatesEndTheirBlocksAndClosedBoxesAreNotChecked)
{
    date(1) = QDate();
    h.f.imDate1[8].Enabled = false;
    date(8) = d(2020, 1, 1); // closed: neither compared nor marked
    const QStringList m = find().messages;
    EXPECT_TRUE(m.contains(QStringLiteral("検査日が入力されていません！")));
    EXPECT_FALSE(m.contains(QStringLiteral("適合証の交付日が標章の交付日と違います！")));
    EXPECT_EQ(h.f.imDate1Mark[8], kDateMarkNone);

    h.f.imDate1[1].Enabled = false; // block C does not run for a closed inspection date
    EXPECT_FALSE(find().messages.contains(QStringLiteral("検査日が入力されていません！")));
}

TEST_F(DateChecks, ResultStageByOperationAndGuard)
{
    date(0) = QDate(); // 適合証の交付日が入力されていません！
    cfg.DateCheck = 0;
    EXPECT_TRUE(Dates_Check(h, cfg, QStringLiteral("印字"), false));
    EXPECT_EQ(h.f.imDate1Mark[0], kDateMarkNone); // nothing coloured

    cfg.DateCheck = 1;
    // Storing a paper certificate marks the boxes and goes on without a word.
    EXPECT_TRUE(Dates_Check(h, cfg, QStringLiteral("登録"), false));
    EXPECT_EQ(h.f.imDate1Mark[0], kDateMarkFinding);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Printing with the guard on stops; the shortening box is offered only for insurance findings.
    h.f.SSCheck3.Visible = true;
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("印字"), false));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("適合証の交付日が入力されていません！\r\n印字処理を中断します！"));
    EXPECT_FALSE(h.f.SSCheck3.Visible);

    date(3) = d(2026, 6, 26); // J1, an insurance finding
    h.f.SSCheck3.Value = 0;
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("再印字"), false));
    EXPECT_TRUE(h.f.SSCheck3.Visible);
    EXPECT_EQ(h.f.SSCheck3.Value, 0);

    // Without the guard the user decides; storing an electronic certificate asks too.
    cfg.HumanErrorGuard = 0;
    h.f.SSCheck4[0].Value = 1;
    prompter.answer(6);
    EXPECT_TRUE(Dates_Check(h, cfg, QStringLiteral("登録"), false));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("このまま登録処理を続けますか？")));
    EXPECT_EQ(prompter.last().buttons & 0x0F, 4);
    EXPECT_EQ(prompter.last().buttons & 0x300, 256); // No is the default
    prompter.answer(7);
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("登録"), false));
}

TEST_F(DateChecks, InsurancePeriodQuestionAfterTheContinueQuestion)
{
    cfg.HumanErrorGuard = 0;
    cfg.InsurancePeriodQuestion = 1;
    EXPECT_TRUE(Dates_Check(h, cfg, QStringLiteral("印字"), false)); // no finding: never asked
    EXPECT_TRUE(prompter.asked.isEmpty());

    date(3) = d(2026, 6, 26);
    prompter.answer(6);
    prompter.answer(7);
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("印字"), false));
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("保険期間は正しく入力されていますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証印字確認"));
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("imDate1(2)"));
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{RIGHT 2}"));

    // 北海道, once the register was opened: not asked again.
    cfg.JurisdictionBureau = 0;
    h.s.RegisterShown = 1;
    prompter.asked.clear();
    prompter.answer(6);
    EXPECT_TRUE(Dates_Check(h, cfg, QStringLiteral("印字"), false));
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(DateChecks, RefusalFromTheIssuerListPutsItBack)
{
    h.f.CSComboBox2.Items = {QStringLiteral("交付者A"), QStringLiteral("交付者B")};
    h.f.CSComboBox2.ListIndex = 1;
    h.f.IssuerListApproved = true;
    h.f.SSCheck4[0].Value = 1;
    date(0) = QDate();
    EXPECT_FALSE(Dates_Check(h, cfg, QStringLiteral("交付者確認の確認"), true));
    EXPECT_EQ(h.f.CSComboBox2.ListIndex, 0);
    EXPECT_EQ(h.f.CSComboBox2.Text, QStringLiteral("交付者A"));
    EXPECT_FALSE(h.f.IssuerListApproved);
}

TEST_F(DateChecks, MileageQuestions)
{
    h.s.HtkIndex.入庫回数 = 2;
    h.s.HtkSharyo.走行距離[2] = 12000;
    h.s.PrevInspMileage = 11000;
    struct Case {
        int32_t value;
        bool empty;
        const char* title; // empty: no question
    } cases[] = {
        {0, true, "検査時走行距離の確認"},
        {0, false, "検査時走行距離の確認"},
        {11999, false, "点検時走行距離と検査時走行距離の整合性確認"},
        {12000, false, ""},
        {12500, false, ""},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        h.f.imNumber2[0].Value = c.value;
        h.f.imNumber2[0].Empty = c.empty;
        prompter.answer(7);
        const bool ok = Mileage_Check(h, QStringLiteral("印字"), false);
        const QString title = QString::fromUtf8(c.title);
        if (title.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(prompter.asked.isEmpty());
            prompter.answers.clear();
        } else {
            EXPECT_FALSE(ok) << c.value;
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_EQ(prompter.last().title, title);
        }
    }
    h.s.HtkSharyo.走行距離[2] = 0;
    h.f.imNumber2[0] = {.Value = 10999, .Empty = false};
    prompter.answer(6);
    EXPECT_TRUE(Mileage_Check(h, QStringLiteral("印字"), false));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("今回の検査時走行距離が前回より少ないですが\r\nこのまま印字処理を続けますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("前回走行距離と今回走行距離の整合性確認"));

    h.f.imNumber2[0].Enabled = false; // a vehicle without odometer
    h.f.imNumber2[0].Empty = true;
    EXPECT_TRUE(Mileage_Check(h, QStringLiteral("印字"), false));
}

TEST_F(DateChecks, InsuranceEndFromTheOldExpiry)
{
    struct Case {
        QDate old;
        int kind;
        QDate end;
    } cases[] = {
        {d(2024, 5, 20), 0, d(2026, 5, 20)}, {d(2024, 5, 20), 1, d(2025, 5, 20)},
        {d(2024, 2, 29), 2, d(2025, 2, 28)}, {d(2024, 5, 20), 4, d(2025, 5, 20)},
        {d(2024, 5, 20), 3, d(2026, 5, 20)},
    };
    for (const Case& c : cases) {
        date(6) = c.old;
        h.s.HtkSharyo.記録簿 = uint8_t(c.kind);
        InsuranceEnd_Set(h);
        EXPECT_EQ(date(3), c.end) << c.kind;
    }
    date(6) = QDate();
    date(3) = d(2026, 1, 1);
    InsuranceEnd_Set(h);
    EXPECT_EQ(date(3), d(2026, 1, 1));
}

TEST_F(DateChecks, IssueFlowChecksTakeTheLoadedSettings)
{
    auto& prt = settings::prtIni();
    const auto saved = prt;
    const int dateCheck =
        int(settings::prtinit::kPrtIniKey2List.split(u':').indexOf(QStringLiteral("日付チェック")));
    prt.cond2.I[dateCheck] = 0;
    date(0) = QDate();
    EXPECT_TRUE(Hoteki_CheckDates(h, QStringLiteral("印字")));
    prt.cond2.I[dateCheck] = 1;
    prompter.answer(7);
    EXPECT_FALSE(Hoteki_CheckDates(h, QStringLiteral("印字")));
    EXPECT_FALSE(prompter.asked.isEmpty());
    prt = saved;
}

} // namespace
} // namespace lm::test
