#pragma once
// Weight-tax slip tests: the certificate-screen set-up (a job of CarA on the board, the shipped masters
// and samples: rate tables, stamps, insurers), the slip layouts copied from the shipped data into the
// layout folder, the PDF writer as the printer, the tally link on with TaxInit.ini, and helpers that
// read the job's step bits and its tally row.

#include "form_print_fixture.h"

#include "forms/weight_tax/juryo_screen.h"
#include "platform/codepage/codepage.h"
#include "print/layout_items.h"
#include "support/pdf_text.h"

namespace lm::test
{

class JuryoTest : public FormPrintTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setUpPrint(print::weightTaxLayoutNames(), {11, 12, 17});
        const auto& p = settings::paths();
        settings::prtIni().cond4.I[settings::prtinit::c4::kWeightTaxStyle] = forms::StyleKanto;
        setTally(true);
        writeFile(p.DataDir + QStringLiteral("/TaxInit.ini"),
                  cp932::encode(QStringLiteral("[基本設定]\r\n拠点リスト名=本社工場\r\n")));
        model.車両重量 = 1210;
        vehicle.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        vehicle.車種DB = QStringLiteral("ルメスタ自動車");
    }
    static void setTally(bool on)
    {
        settings::paths().JuryoTallyOn = on;
        storeState().JuryoTallyOn = on;
    }
    forms::JuryoSettings settings() const { return forms::JuryoSettings_Load(); }

    // The snapshot of CarA opened as the screen's first activation opens it (the eco question answered
    // No unless the test queued another answer).
    ScreenOutcome<> open(forms::JuryoSnap& s, int mode = forms::kModeRegistered)
    {
        s = forms::JuryoSnap{};
        s.mode = mode;
        s.carId = CarA;
        s.carIdDisp = CarA;
        prompter.defaultAnswer = AnsNo;
        const ScreenOutcome<> end = forms::Juryo_Open(s, settings(), env::now().date());
        AllDB_Close();
        return end;
    }
    // The tally row of CarA, nothing when there is none.
    std::optional<JuryoShukeiRec> tallyRow()
    {
        JuryoShukeiRec rec;
        rec.車両ID = CarA;
        int m = 0;
        const DbResult r = JuryoShukei_Access(ModeRead, rec, m, QString(), 0);
        AllDB_Close();
        if (r == DbNotFound)
            return std::nullopt;
        EXPECT_EQ(r, DbOk);
        return rec;
    }
    // CarA's job with its slip printed on 2024-05-01 and tallied on 2024-05-10 (mark 1); the tally row.
    JuryoShukeiRec addPrintedAndTalliedJob()
    {
        addJob();
        setSteps(print::prog1::Registered | print::prog1::WeightTax);
        JuryoShukeiRec before;
        before.車両ID = CarA;
        before.印字日 = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
        before.集計日 = QDateTime(QDate(2024, 5, 10), QTime());
        before.提出日 = QDateTime(QDate(2024, 5, 2), QTime());
        before.識別 = 1;
        before.重量税額 = vb::Currency::fromDouble(1000);
        writeTallyRow(before);
        return before;
    }
    void writeTallyRow(const JuryoShukeiRec& row)
    {
        write([&](int& m) {
            JuryoShukeiRec r = row;
            return JuryoShukei_Access(ModeWrite, r, m, QString());
        });
        AllDB_Close();
    }
};

} // namespace lm::test
