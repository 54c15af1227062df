#pragma once
// The certificate's issue side on real job databases: a job on the board, the screen's snapshot of a
// 継続 certificate numbered 123 with a sticker, the monthly count in a folder of the test, the shipped 保適
// layout, the PDF writer as the printer and the scripted prompter.

#include "stored_records.h"

#include "certificate/hoteki_snapshot.h"
#include "certificate/issue/issue_flow.h"
#include "measure/measure_fixture.h"
#include "platform/printer/printer_output.h"
#include "print/hoteki_issue.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/certificate_line.h"
#include "settings/ehoteki_settings.h"
#include "settings/paper_sizes.h"
#include "store/daicho_table.h"
#include "store/hoteki_table.h"
#include "store/job_db.h"
#include "support/paper_tables.h"
#include "support/store_files.h"

#include <QDirIterator>

namespace lm::test
{

class IssueTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        auto& p = settings::paths();
        p.HotekiReportDir = path(QStringLiteral("report"));
        p.PosDir = path(QStringLiteral("layouts"));
        QDir().mkpath(p.HotekiReportDir);
        QDir().mkpath(p.PosDir);
        settings::PrtIniSettings& prt = settings::prtIni();
        prt.PrtIniKey2 = settings::prtinit::kPrtIniKey2List.split(u':', Qt::SkipEmptyParts);
        prt.cond2 = settings::SectionValues(69);
        setCond2(QStringLiteral("記録簿保適交付№印字"), 1);
        prt.HotekiPrtFlag.fill(1);           // every kind prints every field
        snap.s.PrtFlags = prt.HotekiPrtFlag; // the screen's own copy, as its opening takes it
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = 4;
        test::Print_ToPdfWriter();
        test::PaperTables_Set(
            settings::PaperSizeRec{QStringLiteral("doc"), 9, QStringLiteral("A4"), 1, 210, 297, false});
        print::loadedLayout().reset();
        print::printState().reset();
        print::usePrinterTarget();
        // The shipped certificate layout, as the build writes it.
        QFile::copy(shippedLayout(), print::layoutFilePath(QStringLiteral("保適")));
        putOnBoard(CarA, 1);
        fillSnapshot();
        hooks = certificate::IssueHooks_Default();
        hooks.ports.prompter = &prompter; // handed in, as the screen hands the program's
    }
    void TearDown() override
    {
        print::printState().reset();
        MeasureTest::TearDown();
    }

    static QString shippedLayout() { return QStringLiteral(LM_DATA_DIR "/保適.txt"); }

    void setCond2(const QString& key, int value)
    {
        settings::PrtIniSettings& prt = settings::prtIni();
        prt.cond2.I[prt.PrtIniKey2.indexOf(key)] = value;
    }
    int cond2(const QString& key) const
    {
        const settings::PrtIniSettings& prt = settings::prtIni();
        return prt.cond2.I[prt.PrtIniKey2.indexOf(key)];
    }

    // A 継続 certificate of a 普通貨物 vehicle, number 123, issued 2024-06-03, with a sticker, about to be
    // printed for the first time.
    void fillSnapshot()
    {
        using namespace certificate;
        HotekiFields& f = snap.f;
        HotekiState& s = snap.s;
        s.HtkCarId = CarA;
        s.HtkIndex.車両ID = CarA;
        s.HtkIndex.入庫回数 = 1;
        s.IssueNo = s.MinIssueNo = 123;
        s.IssueNoNew = kTrue;
        s.IssuePending = kTrue;
        s.CertKind = kKeizoku;
        f.ImNumber1[0].Value = 123;
        for (NumberField& n : f.ImNumber1)
            n.Empty = false;
        for (NumberField& n : f.imNumber2)
            n.Empty = false;
        f.imText1[0].Text = QStringLiteral("ABC-DE1");
        f.imText1[1].Text = QStringLiteral("DE1-123456");
        f.imText1[2].Text = QStringLiteral("佐藤 花子");
        f.imText1[3].Text = QStringLiteral("東京都品川区1-2-3");
        f.imText1[4].Tag = QStringLiteral("00002普通乗合");
        f.ImText5.Text = QStringLiteral("5");
        f.ImNumber1[2].Value = 5;
        f.ImNumber1[3].Value = 350;
        f.ImNumber1[5].Value = 1900;
        f.imNumber2[0].Value = 52345;
        f.imNumber2[1].Value = 52300;
        f.imDate1[0].Value = QDate(2024, 6, 3);
        f.imDate1[1].Value = QDate(2024, 6, 1);
        f.imDate1[2].Value = QDate(2024, 6, 3);
        f.imDate1[3].Value = QDate(2026, 7, 3);
        f.imDate1[4].Value = QDate(2024, 6, 20);
        f.imDate1[5].Value = QDate(2026, 6, 20);
        f.imDate1[6].Value = QDate(2024, 6, 3);
        f.imDate1[7].Value = QDate(2024, 6, 15);
        f.imDate1[8].Value = QDate(2024, 6, 3);
        f.SSCheck1[1].Value = 1;
        f.SSCheck1[2].Value = 1;
        f.CSComboBox1[4].ListIndex = 0;
        f.Ins[0] = {QStringLiteral("A123"), QStringLiteral("東西損保"), QStringLiteral("佐藤 花子"),
                    QStringLiteral("2"), false};
        f.LvChoice1 = QStringLiteral("1");
        f.SSPanel4[0] = {true, QStringLiteral("K01"), true, true};
        for (int i = 0; i < 8; ++i)
            f.SSCommand1[size_t(i)].Caption = QStringList{QStringLiteral("登録"),
                                                          QStringLiteral("中断"),
                                                          QStringLiteral("印字"),
                                                          QStringLiteral("台帳印字"),
                                                          QString(),
                                                          QStringLiteral("テスト印字"),
                                                          QStringLiteral("編集"),
                                                          QStringLiteral("送信")}[i];
        f.SSCommand1[3].Visible = false;
    }

    // The month file of June 2024 as it is now (empty when there is none).
    QByteArray monthFile() const
    {
        return readFile(settings::paths().HotekiReportDir + QStringLiteral("/保適実績(24年06月).dat"));
    }
    qint16 monthCount(int row, int column) const
    {
        const QByteArray bytes = monthFile();
        if (bytes.isEmpty())
            return 0;
        return print::HotekiJissekiRecord::fromBytes(bytes).count[size_t(row)][size_t(column)];
    }

    IndexRec storedIndex() { return storedIndexOf(CarA); }
    HokenRec storedInsurance() { return storedInsuranceOf(CarA); }
    // The register row of a number (its 車両ID empty when there is none).
    DaichoRec registerRow(int number)
    {
        DaichoRec d;
        d.交付番号 = number;
        int m = 0;
        Daicho_Access(ModeRead, d, m, QString(), 0);
        AllDB_Close();
        return d;
    }
    HotekiRec storedCertificate()
    {
        HotekiRec r;
        r.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Hoteki_Access(ModeRead, r, m), DbOk);
        AllDB_Close();
        return r;
    }

    // The PDF files written, of one paper when given.
    QStringList pdfs(const QString& paper = QString()) const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"),
                             {paper + QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        return out;
    }

    // The visit's inspection row of CarA, cleared.
    void writeVisit()
    {
        KensaRec visit;
        Kensa_Clear(visit, KensaSettings::current());
        visit.車両ID = CarA;
        visit.VisitSlot = 1;
        int msg = 0;
        ASSERT_EQ(Kensa_Access(ModeWrite, visit, msg), DbOk);
        AllDB_Close();
    }

    // A trigger that refuses every write of the weight-tax tally, as a failing disk would.
    void failTallyWrites()
    {
        settings::paths().JuryoTallyOn = true;
        storeState().JuryoTallyOn = true;
        for (const char* when : {"INSERT", "UPDATE"})
            exec(dbname::Juryo, QStringLiteral("F重量税集計"),
                 QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON F重量税集計 BEGIN SELECT RAISE(ABORT, "
                                "'disk full'); END")
                     .arg(QString::fromUtf8(when)));
    }

    certificate::HotekiSnapshot snap;
    certificate::IssueHooks hooks;
};

} // namespace lm::test
