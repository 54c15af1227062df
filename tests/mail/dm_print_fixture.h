#pragma once
// The printed direct mail: the shipped postcard and label layouts written into the test's layout folder,
// a recording print target, and output places made from vehicles stored in the test's job databases and
// found by a real search.

#include "mail_fixture.h"

#include "mail/dm_gather.h"
#include "mail/dm_out_slot.h"
#include "mail/dm_query.h"
#include "mail/dm_results.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/layout_set.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "vehicle/vehicle_id.h"

#include <QDir>

namespace lm::test
{

class DmPrintTest : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        const QString pos = path(QStringLiteral("Pos"));
        ASSERT_TRUE(QDir().mkpath(pos));
        settings::paths().PosDir = pos;
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        for (const print::ShippedLayout& l : print::shippedLayouts())
            if (l.type == print::ShippedType::DirectMail || l.type == print::ShippedType::TackSeal) {
                QString error;
                const QByteArray bytes = print::LayoutSet_Generate(l, QString(), error);
                ASSERT_FALSE(bytes.isEmpty()) << qPrintable(error);
                writeFile(print::layoutFilePath(l.name), bytes);
            }
        print::loadedLayout().reset();
        print::printState().reset();
    }
    void TearDown() override
    {
        print::printState().reset();
        print::loadedLayout().reset();
        MailTest::TearDown();
    }

    // The recorder as the paper target (preview false) or as a preview, a document open on it.
    void openOn(bool preview)
    {
        print::printState().PrtTarget = &rec;
        print::printState().PrtPreview = preview ? 1 : 0;
        rec.startDoc();
        rec.setFontName(QStringLiteral("ＭＳ ゴシック"));
    }

    // Paper documents go to PDF files of the data folder, on the direct mail's papers: the postcard form
    // of one column (19) and the label sheet (24).
    void usePdfPrinter()
    {
        settings::sysIni().PrinterName = printer::pdfWriterName();
        const settings::PaperSizeRec card{
            QStringLiteral("ダイレクトメール"), 256, QStringLiteral("ﾕｰｻﾞｰ定義ｻｲｽﾞ"), 1, 127, 143.9f, false};
        const settings::PaperSizeRec labels{
            QStringLiteral("タックシール"), 256, QStringLiteral("ﾕｰｻﾞｰ定義ｻｲｽﾞ"), 1, 203, 254, false};
        test::PaperTables_Set(card, {19});
        test::PaperTables_Set(labels, {24});
    }

    // A customer's vehicle in the job databases: plate (display form) or an unplated vehicle's ID.
    struct Car {
        QString carId, name, address, zip, chassis;
        QDate expiry = QDate(2024, 6, 15);
    };
    void store(const Car& c)
    {
        const QString stored = RegNo_Convert(c.carId, 1);
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\", \"依頼者住所\", \"依頼者郵便番号\", "
                            "\"受付者\") VALUES (?, ?, ?, ?, ?)"),
             {stored, c.name, c.address, c.zip, QStringLiteral("鈴木")});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (\"車両ID\", \"車検満了日\", \"記録簿\", \"車台番号\") "
                            "VALUES (?, ?, 0, ?)"),
             {stored, QDateTime(c.expiry, QTime(0, 0)), c.chassis});
    }

    // The places of an inspection mail for June 2024: the rows the search finds, each vehicle gathered
    // as the outputs gather it. The car-model records are not part of these tests: each vehicle is a
    // "サンプル ABC-123".
    QVector<mail::DmOutSlot> inspectionSlots()
    {
        mail::DmSearchInput in;
        in.kind = mail::DmInspection;
        in.condition = 0;
        in.startMonth = QDate(2024, 6, 1);
        in.endMonth = QDate(2024, 6, 1);
        mail::DmOutSource src;
        src.plan = mail::DmSearch_Plan(in);
        src.kind = in.kind;
        const mail::DmBuild build = mail::DmResult_Build(src.plan, src.kind, 0, src.personChoice, 0);
        EXPECT_TRUE(build.ok) << qPrintable(build.error);
        QVector<mail::DmOutSlot> slots;
        EXPECT_TRUE(mail::DmOut_Begin(src));
        for (const mail::DmRow& row : build.rows) {
            mail::DmOutSlot s;
            s.row = row;
            s.filled = mail::DmOut_Gather(src, row, s.vehicle, s.parts) == mail::DmGathered::Output;
            EXPECT_TRUE(s.filled) << qPrintable(row.regNo);
            s.vehicle.carName = QStringLiteral("サンプル");
            s.vehicle.model = QStringLiteral("ABC-123");
            slots.append(s);
        }
        mail::DmOut_End(src);
        return slots;
    }

    // The place of a loaded layout's item (as stored).
    QPointF itemAt(const QString& name) const
    {
        int index = 0;
        EXPECT_TRUE(print::Layout_FindItem(name, index)) << qPrintable(name);
        const print::LoadedLayout& l = print::loadedLayout();
        return QPointF(l.LayoutX.value(index), l.LayoutY.value(index));
    }
    // The text drawn starting at a place of a page ("" when none).
    static QString textAt(const printer::PrintPage& page, const QPointF& p)
    {
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text && qAbs(op.x1 - p.x()) < 0.01 && qAbs(op.y1 - p.y()) < 0.01)
                return op.text;
        return QString();
    }
    // The text drawn ending at a place of a page.
    static QString textEndingAt(const printer::PrintPage& page, const QPointF& p)
    {
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text && qAbs(op.y1 - p.y()) < 0.01 &&
                qAbs(op.x1 + printer::measureTextWidth(op.style, op.text) - p.x()) < 0.05)
                return op.text;
        return QString();
    }
    static int count(const printer::PrintPage& page, printer::PrintOp::Kind kind)
    {
        int n = 0;
        for (const printer::PrintOp& op : page)
            n += op.kind == kind ? 1 : 0;
        return n;
    }

    printer::RecordingDevice rec;
};

} // namespace lm::test
