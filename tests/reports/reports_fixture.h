#pragma once
// Tests of the chart, the diagnosis sheets and the instruction sheet: the job databases and the shipped
// masters of a temporary folder (from the evaluation fixture), the layout folder in its data folder, the
// paper tables of the defaults, the PDF writer as the printer, and a recording target for the prints.

#include "measure/measure_fixture.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace lm::test
{

class ReportsTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        settings::paths().PosDir = settings::paths().DataDir;
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        settings::sysIni().PrinterName = printer::pdfWriterName();
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        p.PrtIniKey4 = settings::splitKeys(settings::prtinit::kPrtIniKey4List);
        p.PaperDocKey = settings::splitKeys(settings::prtinit::kPaperDocKeyList);
        settings::LoadReport report;
        settings::PaperSize_Set(1, false, report);
        settings::PaperSize_Set(1, true, report);
        print::loadedLayout().reset();
        print::printState().reset();
        print::appPrinter().abortDoc();
    }
    void TearDown() override
    {
        print::printState().reset();
        print::loadedLayout().reset();
        MeasureTest::TearDown();
    }

    // A layout file of the data folder, loaded (CR LF added after every line).
    void layout(const QString& name, const QStringList& lines)
    {
        writeFile(print::layoutFilePath(name), cp932::encode(lines.join(QStringLiteral("\r\n")) + "\r\n"));
        print::Layout_Load(name, false);
    }
    // A shipped layout copied into the data folder.
    void shippedLayout(const QString& name)
    {
        const QString file = name + QStringLiteral(".txt");
        QFile::remove(print::layoutFilePath(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(LM_DATA_DIR "/") + file, print::layoutFilePath(name)))
            << file.toStdString();
    }
    // A document open on the recorder, as a preview (zero offsets).
    void openRecorder()
    {
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("A4"), 0, 0));
    }
    // The recorded texts of the open document at an item's place (offsets 0), any alignment: the texts
    // whose top lies at the item's Y (plus dy) and that start at, end at or hold its X.
    QStringList textsAt(const QString& item, double dy = 0) const
    {
        float x = -1, y = -1, size = 0;
        print::Layout_ItemPos(item, x, y, size);
        QStringList out;
        for (const printer::PrintOp& op : rec.texts()) {
            const double w = printer::measureTextWidth(op.style, op.text);
            if (std::abs(op.y1 - (y + dy)) < 0.01 && op.x1 - 0.01 <= x && x <= op.x1 + w + 0.01)
                out << op.text;
        }
        return out;
    }
    QString textAt(const QString& item, double dy = 0) const { return textsAt(item, dy).join(u'|'); }

    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 0;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }

    printer::RecordingDevice rec;
};

} // namespace lm::test
