#pragma once
// Weight-tax slip tests: the certificate-screen set-up (a job of CarA on the board, the shipped masters
// and samples: rate tables, stamps, insurers), the slip layouts copied from the shipped data into the
// layout folder, the PDF writer as the printer, the tally link on with TaxInit.ini, and helpers that
// read the job's step bits and its tally row.

#include "certificate/screen_fixture.h"

#include "forms/weight_tax/juryo_screen.h"
#include "platform/codepage/codepage.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/pdf_text.h"

#include <QDirIterator>

namespace lm::test
{

class JuryoTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto& p = settings::paths();
        p.PosDir = path(QStringLiteral("pos"));
        QDir().mkpath(p.PosDir);
        for (const QString& name : print::weightTaxLayoutNames())
            QFile::copy(QStringLiteral(LM_SHIPPED_DATA_DIR "/") + name + QStringLiteral(".txt"),
                        p.PosDir + u'/' + name + QStringLiteral(".txt"));
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        settings::sysIni().PrinterName = printer::pdfWriterName();
        for (settings::PaperSizeTable* t : {&settings::paperSizeTbl(), &settings::paperSizeTblPv()})
            for (int row : {11, 12, 17})
                settings::parsePaperEntry(settings::defaultPaperEntry(row, false), (*t)[size_t(row)]);
        print::printState().reset();
        print::loadedLayout().reset();
        settings::prtIni().cond4.I[settings::prtinit::c4::kWeightTaxStyle] = forms::StyleKanto;
        setTally(true);
        writeFile(p.DataDir + QStringLiteral("/TaxInit.ini"),
                  cp932::encode(QStringLiteral("[基本設定]\r\n拠点リスト名=本社工場\r\n")));
        model.車両重量 = 1210;
        vehicle.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        vehicle.車種DB = QStringLiteral("ルメスタ自動車");
    }
    void TearDown() override
    {
        print::appPrinter().abortDoc();
        print::printState().reset();
        ScreenTest::TearDown();
    }
    static void setTally(bool on)
    {
        settings::paths().JuryoTallyOn = on;
        storeState().JuryoTallyOn = on;
    }
    forms::JuryoSettings settings() const { return forms::JuryoSettings_Load(); }

    // The snapshot of CarA opened as the screen's first activation opens it (the eco question answered
    // No unless the test queued another answer).
    forms::JuryoEnd open(forms::JuryoSnap& s, int mode = forms::kModeRegistered)
    {
        s = forms::JuryoSnap{};
        s.mode = mode;
        s.carId = CarA;
        s.carIdDisp = CarA;
        prompter.defaultAnswer = AnsNo;
        const forms::JuryoEnd end = forms::Juryo_Open(s, settings(), env::now().date());
        AllDB_Close();
        return end;
    }
    uint32_t steps1()
    {
        IndexRec idx;
        idx.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
        AllDB_Close();
        return uint32_t(idx.進捗状況1);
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
    void writeTallyRow(const JuryoShukeiRec& row)
    {
        write([&](int& m) {
            JuryoShukeiRec r = row;
            return JuryoShukei_Access(ModeWrite, r, m, QString());
        });
        AllDB_Close();
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        out.sort();
        return out;
    }
};

} // namespace lm::test
