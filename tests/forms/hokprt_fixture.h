#pragma once
// Insurance-application tests: the certificate-screen set-up (a job of CarA on the board, the shipped
// masters and samples: premiums of the four island kinds, insurers with agency codes and e-JIBAI codes,
// the e-JIBAI code tables), an empty insurance row for the job, the application layouts copied into the
// layout folder, the PDF writer as the printer, a data folder whose name holds a blank, and helpers that
// read the job's marks and its insurance row.

#include "form_print_fixture.h"

#include "forms/insurance/hokprt_screen.h"
#include "support/fake_program.h"

namespace lm::test
{

class HokprtTest : public FormPrintTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto& p = settings::paths();
        p.DataDir = path(QStringLiteral("shop data"));
        p.eJibaiReturnDir = p.DataDir + QStringLiteral("/eJibaiReturn/");
        QDir().mkpath(p.DataDir);
        setUpPrint({QStringLiteral("自賠責(標準)"), QStringLiteral("自賠責(JA)")}, {17});
        settings::sysIni().JibaiBase = QStringLiteral("東京都:千葉県:");
        settings::sysIni().JibaiFee = QStringLiteral("1600");
    }
    // CarA with an insurance row of the given values (none saved by default).
    void addInsuredJob(HokenRec h = HokenRec{})
    {
        addJob();
        writeInsurance(h);
    }
    // The stand-in launcher in the program folder, and e-JIBAI on.
    QString installLauncher()
    {
        settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = 1;
        return copyFakeProgram(settings::paths().ProgramDir, QStringLiteral("EjMenu"));
    }
    forms::HokprtSettings settings() const { return forms::HokprtSettings_Load(); }
    // The snapshot of CarA opened as the screen's first activation opens it.
    ScreenOutcome<> open(forms::HokprtSnap& s, bool ja = false)
    {
        s = forms::HokprtSnap{};
        s.ja = ja;
        s.carId = s.carIdDisp = CarA;
        const ScreenOutcome<> end = forms::Hokprt_Open(s, settings(), env::now().date());
        AllDB_Close();
        return end;
    }
    void choosePeriod(forms::HokprtSnap& s, int code)
    {
        s.period = code;
        forms::Period_Chosen(s, settings());
        AllDB_Close();
    }
    void chooseBase(forms::HokprtSnap& s, int index)
    {
        s.base = index;
        forms::Base_Chosen(s, settings());
    }
    HokenRec storedInsurance()
    {
        HokenRec h;
        h.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Hoken_Access(ModeRead, h, m), DbOk);
        AllDB_Close();
        return h;
    }
    // A premium table row of a class (12-month premium given, the others 0).
    void premiumRow(const QString& table, const QString& cls, int kind, int twelve, int priority)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/保険料.mdb"));
        db->execute(QStringLiteral("INSERT INTO %1 (車種, \"12ヶ月\", 優先度, 離島識別) VALUES (?, ?, ?, ?)")
                        .arg(db->qualified(table)),
                    {cls, twelve, priority, kind});
        db->close();
    }
    // The classes of an island kind in 優先度 order, as "name=priority".
    QStringList priorities(int kind)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/保険料.mdb"), true);
        auto rs = db->openQuery(
            QStringLiteral("SELECT 車種, 優先度 FROM M保険料 WHERE 離島識別 = ? ORDER BY 優先度"), {kind});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'=' + rs.value(1).toString();
        rs.close();
        db->close();
        return out;
    }
};

} // namespace lm::test
