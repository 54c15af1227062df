#pragma once
// Equipment tests: the record-sheet fixture's job (index, customer, vehicle, car model, inspection, work
// and parts rows) with the body shapes and car names the equipment rules look up, set patterns stored in
// the set master, and a screen state opened as the first activation opens it.

#include "jobs/equipment/soubi_items.h"
#include "jobs/equipment/soubi_open.h"
#include "jobs/equipment/soubi_state.h"
#include "jobs/record_sheet/sheet_fixture.h"
#include "platform/dao/dao.h"
#include "settings/mesinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "store/job_db.h"
#include "store/set_master.h"

namespace lm::test
{

inline constexpr int ShapeBox = 1;      // 箱型, an ordinary body (種類 0)
inline constexpr int ShapeTrailer = 60; // 種類 1
inline constexpr int ShapeTwoLamp = 61; // 種類 2: no parking-brake position, no side-slip axles
inline constexpr int CarNameOther = 77; // a maker the side-slip question asks about

class EquipmentTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        mesInit(QString());
        // The fuels each exhaust regulation allows, as the program loads them at start.
        settings::ShikibetsuIni_Read();
        prompter.asked.clear();
        const QString masters = QStringLiteral("各種マスター");
        exec(masters, QStringLiteral("M車体形状"),
             QStringLiteral("INSERT INTO %T (コード, 名称, 優先度, 種類) VALUES (?, 'トレーラ', 9, 1)"),
             {ShapeTrailer});
        exec(masters, QStringLiteral("M車体形状"),
             QStringLiteral("INSERT INTO %T (コード, 名称, 優先度, 種類) VALUES (?, 'サイドカー', 9, 2)"),
             {ShapeTwoLamp});
        exec(masters, QStringLiteral("M車名"),
             QStringLiteral("INSERT INTO %T (コード, 名称, 優先度) VALUES (?, 'ルメスタ', 9)"),
             {CarNameOther});
    }

    // MESINIT.ini of the data folder with `text` (sections and keys), loaded; every other key its default.
    void mesInit(const QString& text)
    {
        QString t = QStringLiteral("; SAMPLE\n") + text;
        writeFile(settings::paths().DataDir + QStringLiteral("/MESINIT.ini"),
                  cp932::encode(t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
        settings::MesIni_Read();
        prompter.asked.clear(); // the loader's notes about the test's folders
    }

    // The job's car-model row changed by `edit` (written back as F車種).
    template <typename F> void editModel(F edit)
    {
        ShashuRec m;
        m.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Shashu_Access(ModeRead, m, msg), DbOk);
        edit(m);
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        AllDB_Close();
    }

    // A set pattern of record-book kind `kind` with work and part codes.
    void addPattern(const QString& name, int kind, const QString& accept, const QStringList& work,
                    const QStringList& parts)
    {
        SetRec r;
        r.テーブル名 = name;
        r.種別 = uint8_t(kind);
        r.受入目視記号 = accept;
        r.シビア目視記号 = QString();
        r.完検目視記号 = QString();
        for (int i = 0; i < work.size(); ++i) {
            // "table:code", or a code of work table 1.
            const QStringList parts = work[i].split(u':');
            r.SagyoTblNo[size_t(i)] = uint8_t(parts.size() == 2 ? parts[0].toInt() : 1);
            r.SagyoCode[size_t(i)] = parts.last();
        }
        for (int i = 0; i < parts.size(); ++i) {
            r.BuhinTblNo[size_t(i)] = 1;
            r.BuhinCode[size_t(i)] = parts[i];
            r.BuhinQty[size_t(i)] = 1;
        }
        dao::Transaction t = DaoWs().beginTrans();
        int msg = 0;
        ASSERT_EQ(SetMaster_Access(1, r, msg), DbOk);
        t.commit();
        AllDB_Close();
    }

    // The screen state of the job, opened.
    soubi::SoubiState opened(int hhcType = 0)
    {
        settings::sysIni().key.I[settings::sysinit::kHhcType] = hhcType;
        soubi::SoubiState s;
        s.set = soubi::SoubiSettings::current();
        s.SbCarId = CarA;
        EXPECT_TRUE(soubi::Soubi_Open(s));
        return s;
    }
    // Every item visited, as a user who tabbed through the screen.
    static void confirmAll(soubi::SoubiState& s) { s.Confirmed.fill(true); }

    ShashuRec storedModel()
    {
        ShashuRec m;
        m.車両ID = CarA;
        int msg = 0;
        EXPECT_EQ(Shashu_Access(ModeRead, m, msg), DbOk);
        AllDB_Close();
        return m;
    }
};

} // namespace lm::test
