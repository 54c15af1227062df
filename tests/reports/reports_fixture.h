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
#include "settings/sysinit_keys.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "store/shashu_table.h"
#include "support/paper_tables.h"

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
        test::Print_ToPdfWriter();
        // The print settings as the loader gives them for an empty PRTINIT.ini (edition 2021), with the
        // shipped item lists in the data folder; the instructions take the other and special items.
        itemLists();
        writeFile(settings::paths().DataDir + QStringLiteral("/PRTINIT.ini"),
                  cp932::encode(QStringLiteral("[印字条件1]\r\n記録簿バージョン=4\r\n")));
        settings::PrtIni_Read();
        prompter.asked.clear();
        settings::sysIni().key.I[settings::sysinit::kOtherToSiji] = 1;
        settings::sysIni().key.I[settings::sysinit::kSpecialToSiji] = 1;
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

    // The records of a job on the board (CarA, visit 1), as the intake and the record sheet write them.
    struct Job {
        IndexRec index;
        KokyakuRec customer;
        SharyoRec vehicle;
        ShashuRec model;
        KensaRec kensa;
        SagyoRec work;
        BuhinRec parts;
    };
    Job sampleJob(int kind = 0)
    {
        Job j;
        j.index.車両ID = CarA;
        j.index.入庫回数 = 1;
        j.index.進捗状況1 = 0x1 | 0x8;
        j.customer.車両ID = CarA;
        j.customer.受付日[0] = j.customer.受付日[1] = QDateTime(QDate(2024, 6, 1), QTime());
        j.customer.使用者 = j.customer.依頼者 = QStringLiteral("見本　太郎");
        j.customer.使用者住所 = j.customer.依頼者住所 = QStringLiteral("東京都品川区大井一丁目2-3");
        j.customer.依頼者電話 = QStringLiteral("03-0000-0000");
        j.vehicle.車両ID = CarA;
        j.vehicle.記録簿 = uint8_t(kind);
        j.vehicle.用途 = 1;
        j.vehicle.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        j.vehicle.車検満了日 = QDateTime(QDate(2024, 6, 20), QTime());
        j.vehicle.車台番号 = QStringLiteral("XYZ12-3456789");
        j.vehicle.走行距離[0] = j.vehicle.走行距離[1] = 40000;
        j.vehicle.車種DB = QStringLiteral("ルメスタ自動車");
        j.model.車両ID = CarA;
        j.model.型式 = QStringLiteral("DBA-XYZ1");
        j.model.形状コード = 1;
        j.model.車名コード = 1;
        j.model.定員1 = 5;
        j.model.車両重量 = 1200;
        j.model.総重量1 = 1475;
        j.model.・分離 = 9;
        Kensa_Clear(j.kensa, KensaSettings::current());
        j.kensa.車両ID = CarA;
        j.kensa.VisitSlot = 1;
        j.kensa.入検目視 = QString(90, QChar(u'ﾚ'));
        j.kensa.点検日 = QDateTime(QDate(2024, 6, 2), QTime());
        j.work.車両ID = CarA;
        j.work.入庫回数 = 1;
        j.parts.車両ID = CarA;
        j.parts.入庫回数 = 1;
        return j;
    }
    void addJob(const Job& j)
    {
        putOnBoard(CarA, j.index.入庫回数);
        IndexRec index = j.index;
        KokyakuRec customer = j.customer;
        SharyoRec vehicle = j.vehicle;
        ShashuRec model = j.model;
        KensaRec kensa = j.kensa;
        SagyoRec work = j.work;
        BuhinRec parts = j.parts;
        write([&](int& m) { return Index_Access(ModeWrite, index, m); });
        write([&](int& m) { return Kokyaku_Access(ModeWrite, customer, m); });
        write([&](int& m) { return Sharyo_Access(ModeWrite, vehicle, m); });
        write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
        write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        // The first write of a visit new on the board starts it with empty lines; the lines follow.
        for (int pass = 0; pass < 2; ++pass) {
            work = j.work;
            parts = j.parts;
            write([&](int& m) { return Sagyo_Access(ModeWrite, work, m); });
            write([&](int& m) { return Buhin_Access(ModeWrite, parts, m); });
        }
        AllDB_Close();
    }
    // The shipped item lists in the data folder.
    void itemLists()
    {
        for (const QString& f : QDir(QStringLiteral(LM_DATA_DIR)).entryList({QStringLiteral("*.tbl")}))
            QFile::copy(QStringLiteral(LM_DATA_DIR "/") + f, settings::paths().DataDir + u'/' + f);
    }
    template <typename Rec, typename Access> Rec stored(Rec rec, Access access)
    {
        int m = 0;
        EXPECT_EQ(access(ModeRead, rec, m, QString(), std::nullopt), DbOk);
        AllDB_Close();
        return rec;
    }

    // A record keyed by the sample vehicle.
    template <typename Rec> static Rec keyed()
    {
        Rec r;
        r.車両ID = CarA;
        return r;
    }

    KensaRec storedKensa(int slot = 1)
    {
        KensaRec k;
        k.車両ID = CarA;
        k.VisitSlot = uint8_t(slot);
        int m = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, k, m), DbOk);
        AllDB_Close();
        return k;
    }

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
