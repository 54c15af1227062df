#pragma once
// The issue register on real job databases: certificates registered in F台帳 with their vehicles'
// F保険 rows, the shipped register layouts, the print settings of a workshop outside 北海道 with the
// layout F-610 and subtotals on, the month files in a folder of the test, and a print target that keeps
// every sheet drawn (the screen's paper target is swapped for it), or the PDF writer.

#include "measure/measure_fixture.h"

#include "certificate/register/register_screen.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/hoteki_issue.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"
#include "settings/register_position.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "support/paper_tables.h"

#include <QDirIterator>
#include <functional>

namespace lm::test
{

// A target that keeps every finished sheet.
class SheetRecorder : public printer::RecordingDevice
{
public:
    bool endDoc() override
    {
        // A sheet that does not get out (the printer refused it) is dropped.
        if (onEnd && !onEnd()) {
            printer::RecordingDevice::abortDoc();
            return false;
        }
        sheets.append(pages().value(0));
        return printer::RecordingDevice::endDoc();
    }
    void abortDoc() override
    {
        ++aborted;
        printer::RecordingDevice::abortDoc();
    }
    QVector<printer::PrintPage> sheets;
    int aborted = 0;
    // Runs as each sheet goes out: false keeps it from getting there.
    std::function<bool()> onEnd;
    // The texts of sheet n printed at an item's place (x within 0.05 mm), by their text.
    QStringList textsOf(int sheet) const
    {
        QStringList out;
        for (const printer::PrintOp& op : sheets.value(sheet))
            if (op.kind == printer::PrintOp::Text)
                out << op.text;
        return out;
    }
};

class RegisterTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        auto& p = settings::paths();
        p.HotekiReportDir = path(QStringLiteral("report"));
        p.PosDir = QStringLiteral(LM_DATA_DIR);
        QDir().mkpath(p.HotekiReportDir);
        QDir().mkpath(p.DataDir + QStringLiteral("/PDF"));
        settings::PrtIniSettings& prt = settings::prtIni();
        prt.PrtIniKey2 = settings::prtinit::kPrtIniKey2List.split(u':', Qt::SkipEmptyParts);
        prt.cond2 = settings::SectionValues(69);
        for (const char16_t* key :
             {u"保適交付日", u"標章交付日", u"検査満了日", u"事業所名", u"月間集計開始日"})
            setCond2(QString::fromUtf16(key), 1);
        setCond2(QStringLiteral("小計印字"), 1);
        setLayout(QStringLiteral("F-610"));
        prt.HotekiCompany = {
            QStringLiteral("ミドリ自動車整備"), QStringLiteral("東京都品川区1-1"), {}, {}, {}};
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = 4;
        test::Print_ToPdfWriter();
        print::loadedLayout().reset();
        print::printState().reset();
    }
    void TearDown() override
    {
        print::printState().reset();
        print::appPrinter().abortDoc();
        MeasureTest::TearDown();
    }

    void setCond2(const QString& key, int value)
    {
        settings::prtIni().cond2.I[settings::prtIni().PrtIniKey2.indexOf(key)] = value;
    }
    // The register layout and the paper its print takes (entry 15 as shipped for it).
    void setLayout(const QString& name)
    {
        settings::prtIni().cond2.S[settings::prtinit::c2::kRegisterLayout] = name;
        test::PaperTables_Defaults({15}, test::PreviewPaper::AsPrinted);
    }

    static QString carOf(int n)
    {
        return CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                          QString::number(n));
    }

    // A paper certificate of number n issued on 2024-06-03 for its own vehicle (or `car`), of class
    // `vehicleClass`, kind 継続, with a sticker when asked; its F保険 row unless withInsurance is false.
    void addCertificate(int n, int vehicleClass = 2, int sticker = 1, const QString& car = QString(),
                        bool withInsurance = true, int kind = 0,
                        const std::function<void(HokenRec&)>& fill = {})
    {
        const QString id = car.isEmpty() ? carOf(n) : car;
        DaichoRec d;
        d.車両ID = id;
        d.交付番号 = n;
        d.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
        int m = 0;
        ASSERT_EQ(Daicho_Access(ModeWrite, d, m), DbOk);
        if (withInsurance) {
            HokenRec h;
            h.車両ID = id;
            h.車種 = int16_t(vehicleClass);
            h.標章 = uint8_t(sticker);
            h.継中構区分 = uint8_t(kind);
            h.車台番号 = QStringLiteral("ABC-%1").arg(n);
            h.整備依頼者名 = QStringLiteral("山田 太郎");
            h.完成検査日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
            if (fill)
                fill(h);
            ASSERT_EQ(Hoken_Access(ModeWrite, h, m), DbOk);
        }
        AllDB_Close();
    }
    void addCertificates(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            addCertificate(n);
    }
    bool registered(int n)
    {
        DaichoRec d;
        d.交付番号 = n;
        int m = 0;
        const bool found = Daicho_Access(ModeRead, d, m, QString(), 0) == DbOk;
        AllDB_Close();
        return found;
    }

    // The screen opened in `mode` (the certificate screen's kRegisterFromCertificate, else the menu's) as
    // its first activation fills it, printing onto the recorder; `opened` is what the opening returned.
    certificate::DaichoSnapshot open(int mode = 0)
    {
        certificate::DaichoSnapshot s;
        s.formMode = mode;
        opened = certificate::Daicho_Open(s);
        print::usePreviewTarget(sheets);
        AllDB_Close();
        return s;
    }
    // The outcome of a rule that moves the focus to a control, the screen staying.
    static certificate::DaichoOutcome focusOn(certificate::DaichoControl array, int index)
    {
        certificate::DaichoOutcome o;
        o.request.focus = Control<certificate::DaichoControl>{array, index};
        return o;
    }
    static certificate::DaichoOutcome stays() { return certificate::DaichoOutcome::stay(); }
    static certificate::DaichoOutcome closes() { return certificate::DaichoOutcome::close(); }
    // The start, end and start row typed in the boxes, several rows chosen.
    static void range(certificate::DaichoSnapshot& s, int from, int to, int row)
    {
        s.number[0].value = from;
        s.number[1].value = to;
        s.number[2].value = row;
        s.printMode = to == from ? 0 : 1;
        s.number[1].enabled = s.printMode == 1;
    }

    settings::RegisterPosition position() const
    {
        return settings::RegisterPosition_Read(settings::RegisterPosition_LocalPath());
    }
    QString monthPath() const
    {
        return settings::paths().HotekiReportDir + QStringLiteral("/保適実績(24年06月).dat");
    }
    // The month file of June 2024 with counts set: place p (as the report numbers them) to value v.
    void writeMonth(const QVector<std::pair<int, int>>& counts)
    {
        print::HotekiJissekiRecord r;
        r.PeriodStart = vb::toSerial(QDate(2024, 6, 1));
        for (const auto& [place, value] : counts) {
            const int row = place < 50 ? place % 10 : 10 + (place - 50) % 3;
            const int column = place < 50 ? place / 10 : (place - 50) / 3;
            r.count[size_t(row)][size_t(column)] = qint16(value);
        }
        writeFile(monthPath(), r.toBytes());
    }
    qint16 monthCount(int row, int column) const
    {
        return print::HotekiJissekiRecord::fromBytes(readFile(monthPath()))
            .count[size_t(row)][size_t(column)];
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        return out;
    }

    SheetRecorder sheets;
    certificate::DaichoOutcome opened;
};

} // namespace lm::test
