#pragma once
// A certificate screen as it stands after its load, for the entry-rule tests: a plated vehicle whose
// kinds print every part, every field open and filled with consistent dates, paper only; the clock is
// fixed (2024-06-03) and a scripted prompter answers the messages.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"
#include "certificate/screen/kind_state.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace lm::test
{

inline QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

inline certificate::HotekiSettings allPrintedSettings()
{
    certificate::HotekiSettings cfg;
    cfg.HotekiPrtFlag.fill(1);
    cfg.DistanceUnitCircle = 1;
    cfg.ExpiryByHand = 0;
    return cfg;
}

inline certificate::HotekiSnapshot filledScreen(const certificate::HotekiSettings& cfg)
{
    using namespace certificate;
    HotekiSnapshot h;
    HotekiFields& f = h.f;
    PrtFlags_Reload(h.s, cfg);
    h.s.FirstActivate = false;
    f.CSComboBox1[0].Items = {QStringLiteral("継続検査"), QStringLiteral("限定保安基準適合証"),
                              QStringLiteral("構造変更検査")};
    f.CSComboBox1[0].ListIndex = 0;
    const char* texts[] = {
        "ABC-123", "ABC123-0001", "山田太郎",     "東京都港区1-1", "自家用", "", "", "", "", "",
        "",        "山田太郎",    "東京都港区1-1"};
    for (int i = 0; i < 13; ++i)
        f.imText1[i].Text = QString::fromUtf8(texts[i]);
    f.imText1[4].Tag = QStringLiteral("00001001");
    for (int n = 0; n < 3; ++n) {
        f.Ins[n].CertNo = QStringLiteral("P%1").arg(n + 1);
        f.Ins[n].Insurer = QStringLiteral("損保%1").arg(n + 1);
        f.Ins[n].Holder = QStringLiteral("契約者%1").arg(n + 1);
        f.CSComboBox1[n + 1].ListIndex = n;
        f.CSComboBox1[n + 1].Text = f.Ins[n].Insurer;
    }
    f.CSComboBox1[4].ListIndex = 2;
    f.ImText5.Text = QStringLiteral("5");
    f.ImNumber1[0] = {.Value = 100, .Empty = false};
    f.ImNumber1[5] = {.Value = 1500, .Empty = false};
    // Issue, inspection and sticker 2024-06-03; insurance 2024-05-25 + 12 + 13 months; certificates
    // ending 2024-06-20 and 2026-06-20; the old insurance ending 2024-06-25; no final-application date
    // (its box closed).
    const QDate dates[9] = {d(2024, 6, 3),  d(2024, 6, 3),  d(2024, 5, 25), d(2026, 6, 25), d(2024, 6, 20),
                            d(2026, 6, 20), d(2024, 6, 25), QDate(),        d(2024, 6, 3)};
    for (int i = 0; i < 9; ++i)
        f.imDate1[i].Value = dates[i];
    f.imDate1[7].Enabled = false;
    f.SSCommand1[0].Caption = QStringLiteral("登録");
    f.SSCommand1[2].Caption = QStringLiteral("印字");
    h.s.MinIssueNo = h.s.IssueNo = 100;
    h.s.StickerExpiry = d(2024, 6, 17);
    return h;
}

class RulesTest : public TestEnv
{
protected:
    void SetUp() override { TestEnv::SetUp(); }
    void TearDown() override { TestEnv::TearDown(); }
    void setToday(const QDate& day) { env::setNow(QDateTime(day, QTime(9, 0))); }

    ScriptedPrompter prompter;
    certificate::HotekiSettings cfg = allPrintedSettings();
    certificate::HotekiSnapshot h = filledScreen(cfg);
};

} // namespace lm::test
