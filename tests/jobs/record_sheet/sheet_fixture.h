#pragma once
// Record-sheet tests: the intake fixture's job databases and shipped masters, a job on the board with its
// customer, vehicle, car-model and inspection rows, the settings of the record book, position files and
// style pictures of the styles a test uses, and a sheet state set up as the opening sets it.

#include "jobs/intake/intake_fixture.h"
#include "jobs/record_sheet/sheet_open.h"
#include "jobs/record_sheet/sheet_state.h"
#include "platform/codepage/codepage.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QImage>

namespace lm::test
{

class SheetTest : public IntakeTest
{
protected:
    void SetUp() override
    {
        IntakeTest::SetUp();
        settings::paths().BmpDir = settings::paths().DataDir;
        settings::paths().PosDir = settings::paths().DataDir;
        settings::sysIni().key.I[16] = 1; // 作業指示自動追加
        settings::sysIni().key.I[60] = 1; // 作業指示自動追加記号
        settings::sysIni().key.I[11] = 15;
        settings::sysIni().key.I[12] = 15;
        settings::sysIni().key.I[63] = 1;
        settings::sysIni().key.I[64] = 1;
        edition(2, 0);
    }

    // Record-book edition and layout in the print settings (the style check reads them there too).
    void edition(int version, int layout)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        if (p.cond1.I.size() < p.PrtIniKey1.size())
            p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.cond1.I[settings::prtinit::c1::kKirokuboVersion] = version;
        p.cond1.I[settings::prtinit::c1::kKirokuboKind] = layout;
        setPrt(QStringLiteral("作業指示手書記入"), 1);
        setPrt(QStringLiteral("交換部品手書記入"), 1);
        setPrt(QStringLiteral("点検日と整備日と検査日の前後関係チェック"), 1);
        setPrt(QStringLiteral("パッド残厚の印字タイミング"), 3);
    }
    void setPrt(const QString& key, int value)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        p.cond1.I[p.PrtIniKey1.indexOf(key)] = value;
    }

    // The sheet's settings as loaded, with the loaders' defaults for what the reset left at 0.
    seibi::SheetSettings sheetSettings()
    {
        seibi::SheetSettings set = seibi::SheetSettings::current();
        set.TwoWheelBrake = 1;
        return set;
    }

    // A position file of `records` items in rows of ten, four (or five) fields each.
    void positionFile(const QString& name, int records, bool fiveFields = false)
    {
        QByteArray text;
        for (int n = 0; n < records; ++n) {
            text += QByteArray::number(270) + ',' + QByteArray::number(300) + ',' +
                    QByteArray::number(100 + (n % 10) * 320) + ',' + QByteArray::number(100 + (n / 10) * 300);
            if (fiveFields)
                text += ",9.5";
            text += "\r\n";
        }
        writeFile(settings::paths().PosDir + u'/' + name + QStringLiteral(".txt"), text);
    }
    // A picture file of a style (a small image under the picture's name).
    void picture(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(settings::paths().BmpDir + u'/' + name + QStringLiteral(".gif"), "PNG");
    }
    // Both pictures and the position file of a nationwide style.
    void styleFiles(const QString& category, const QString& year, int records)
    {
        picture(QStringLiteral("整備(") + category + u')' + year);
        picture(QStringLiteral("シビア(") + category + u')' + year);
        positionFile(QStringLiteral("整備(") + category + u')' + year, records);
    }

    // A job on the board: index row (visit 1), customer, vehicle of record-book kind `kind`, its car
    // model and the visit's inspection row with the given mark strings.
    void addJob(int kind, uint32_t flags1, uint32_t flags2 = 0, const QString& accept = QString(),
                const QString& result = QString())
    {
        putOnBoard(CarA, 1);
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ?"),
             {int32_t(flags1), int32_t(flags2)});
        int msg = 0;
        KokyakuRec k;
        k.車両ID = CarA;
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        SharyoRec v;
        v.車両ID = CarA;
        v.記録簿 = uint8_t(kind);
        v.走行距離 = {42000, 42000, 0, 0, 0, 0};
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, msg), DbOk);
        ShashuRec m;
        m.車両ID = CarA;
        m.前前軸重 = 600;
        m.後前軸重 = 500;
        m.形状コード = 1;
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        KensaRec r;
        Kensa_Clear(r, KensaSettings::current());
        r.車両ID = CarA;
        r.VisitSlot = 1;
        r.入検目視 = accept;
        r.整備結果 = result;
        ASSERT_EQ(Kensa_Access(ModeWrite, r, msg), DbOk);
        // The intake stores the visit's (empty) work and parts lines.
        SagyoRec w;
        w.車両ID = CarA;
        w.入庫回数 = 1;
        ASSERT_EQ(Sagyo_Access(ModeWrite, w, msg), DbOk);
        BuhinRec b;
        b.車両ID = CarA;
        b.入庫回数 = 1;
        ASSERT_EQ(Buhin_Access(ModeWrite, b, msg), DbOk);
        AllDB_Close();
    }
    // A CP932 settings file of the data folder.
    void dataIni(const QString& name, const QString& text)
    {
        writeFile(settings::paths().DataDir + u'/' + name, cp932::encode(text));
    }

    // A sheet session of the job, as the opener hands it over.
    seibi::SheetSession session(int inputMode)
    {
        seibi::SheetSession x;
        x.s.set = sheetSettings();
        x.s.inputMode = inputMode;
        x.s.SheetCarId = CarA;
        return x;
    }
    seibi::OpenContext context() const { return {QDate(2024, 6, 3), 0, QString(), QString()}; }

    // The step words of the job as stored.
    uint32_t flags1()
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT 進捗状況1 FROM %T"))
            .toUInt();
    }
    uint32_t flags2()
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT 進捗状況2 FROM %T"))
            .toUInt();
    }
    // The visit's inspection record as stored.
    KensaRec storedKensa()
    {
        KensaRec r;
        r.車両ID = CarA;
        r.VisitSlot = 1;
        int msg = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, r, msg), DbOk);
        AllDB_Close();
        return r;
    }
};

} // namespace lm::test
