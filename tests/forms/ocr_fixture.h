#pragma once
// OCR-sheet tests: a job on the board written through the record accessors (customer, vehicle, its own car
// model), the sample address master, the shipped OCR layouts copied into the test's layout folder (the
// sheets append items to their layouts), the sheet's settings as plain values, and the scripted prompter
// and code lists answering.

#include "certificate/screen_fixture.h"

#include "forms/ocr/ocr_entry_rules.h"
#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_sheet_state.h"
#include "platform/codepage/codepage.h"
#include "print/layout_file.h"
#include "store/master_samples.h"
#include "support/lists/scripted_code_lists.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>

namespace lm::test
{

// Removes the lines of `items` from a layout file; the lines removed, in file order.
inline QStringList OcrLayout_StripItems(const QString& file, const QStringList& items)
{
    const QList<QByteArray> lines = test::readFile(file).split('\n');
    QList<QByteArray> kept;
    QStringList removed;
    for (const QByteArray& l : lines) {
        const QString name = cp932::decode(l).section(u',', 0, 0).trimmed();
        if (items.contains(name))
            removed << cp932::decode(l).trimmed();
        else
            kept << l;
    }
    test::writeFile(file, kept.join('\n'));
    return removed;
}

// The values of a job the tests vary.
struct OcrJob {
    QString carId = QStringLiteral("品川　　 300 さ 1234");
    int visit = 1;
    int32_t lastMileage = 52340;
    int32_t visitMileage = 52400;
    QString user = QStringLiteral("山田太郎");
    QString userAddress = QStringLiteral("東京都品川区東品川1-2-3");
    QString owner = QStringLiteral("東京オート販売");
    QString ownerAddress = QStringLiteral("東京都足立区千住5-6");
    QString representative;
    QString chassis = QStringLiteral("ABC-1234567");
    QString designation = QStringLiteral("12345");
    QString category = QStringLiteral("012");
    uint8_t book = 1;  // 記録簿
    uint8_t use = 0;   // 用途
    uint8_t jiji = 0;  // 自事
    uint8_t eCert = 0; // 電子保適
    uint8_t kind = 0;  // ・種別 of the car model
    // The car model's figures the light-vehicle sheet no. 2 shows.
    CarModelRec model;
};

class OcrTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        MasterSamples_FillAddresses(dbDir);
        posDir = path(QStringLiteral("Pos"));
        QDir().mkpath(posDir);
        for (const char* name :
             {"OCR(1号)", "OCR(3号2005)", "OCR(専用3号)", "委任状", "申請依頼書", "OCR(軽1号2009)",
              "OCR(軽1号2019)", "OCR(軽2号2009)", "OCR(軽2号2019)", "OCR(軽3号2009)", "OCR(軽3号2019)",
              "OCR(軽専用2号2009)", "OCR(軽専用2号2019)"})
            copyLayout(QString::fromUtf8(name));
        settings::paths().PosDir = posDir;
        print::loadedLayout().reset();
        cfg.remark = 1;
        cfg.examinee = 1;
        cfg.company = {QStringLiteral("ルメスタ自動車"),
                       QStringLiteral("ルメスタ自動車(株)"),
                       QStringLiteral("代表取締役 整備太郎"),
                       QStringLiteral("東京都練馬区練馬1-1"),
                       QStringLiteral("03-1234-5678"),
                       QString(),
                       QString()};
        cfg.examineeName = {QStringLiteral("検査代行"), QStringLiteral("受検一郎")};
        cfg.examineeAddress = {QStringLiteral("東京都練馬区豊玉北2-2"), QString()};
        cfg.workshopCode = QStringLiteral("13-12345");
        cfg.printFont = QStringLiteral("ＭＳ ゴシック");
    }

    void copyLayout(const QString& name)
    {
        const QString from = QStringLiteral(LM_DATA_DIR) + u'/' + name + QStringLiteral(".txt");
        const QString to = posDir + u'/' + name + QStringLiteral(".txt");
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The job on the board, its customer, vehicle and car model.
    void addOcrJob(const OcrJob& j = OcrJob())
    {
        job = j;
        putOnBoard(j.carId, j.visit, ++boardRows);
        KokyakuRec k;
        k.車両ID = j.carId;
        k.使用者 = j.user;
        k.使用者住所 = j.userAddress;
        k.依頼者 = j.owner;
        k.依頼者住所 = j.ownerAddress;
        k.法人代表者名 = j.representative;
        write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
        SharyoRec v;
        v.車両ID = j.carId;
        v.車台番号 = j.chassis;
        v.型式指定 = j.designation;
        v.類別区分 = j.category;
        v.記録簿 = j.book;
        v.用途 = j.use;
        v.自事 = j.jiji;
        v.電子保適 = j.eCert;
        v.走行距離[0] = j.lastMileage;
        v.検査時走行距離[size_t(j.visit)] = j.visitMileage;
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        ShashuRec s;
        static_cast<CarModelRec&>(s) = j.model;
        s.車両ID = j.carId;
        s.形状コード = 1;
        s.・種別 = j.kind;
        write([&](int& m) { return Shashu_Access(ModeWrite, s, m); });
        AllDB_Close();
    }

    // The light-vehicle sheets' settings as PRTINIT.ini gives them by default.
    void useLightSettings()
    {
        cfg.ocr.ChassisDigitMode = 2;
        cfg.ocr.ChassisDigits = 7;
        cfg.ocr.ChassisForm = 2;
        cfg.ocr.MidChassisDigitMode = 1;
        cfg.ocr.MidFixed = 20;
        cfg.ocr.MidChassisForm = 0;
        cfg.ocr.RegistrationForm = 1;
        cfg.edition2019 = 1;
    }

    // The sheet opened on the job and filled, as its screen's Load and first activation do.
    forms::OcrSheetState open(const forms::OcrSheetTraits& sheet)
    {
        forms::OcrSheetState st(sheet);
        EXPECT_TRUE(forms::OcrSheet_Open(st, cfg, job.carId));
        EXPECT_TRUE(forms::OcrSheet_FirstActivate(st));
        st.Timer1Running = false;
        return st;
    }

    // The captions of panels first.. (kind 1) or the texts of boxes (kind 0), an empty one as a blank.
    static QString panels(const forms::OcrSheetState& st, int first, int count)
    {
        return print::Ocr_BoxesToText(st, 1, first, count);
    }
    static QString boxes(const forms::OcrSheetState& st, int first, int count)
    {
        return print::Ocr_BoxesToText(st, 0, first, count);
    }

    IndexRec storedIndexOf(const QString& carId)
    {
        IndexRec r;
        r.車両ID = carId;
        int m = 0;
        Index_Access(ModeRead, r, m);
        AllDB_Close();
        return r;
    }
    SharyoRec storedVehicle()
    {
        SharyoRec r;
        r.車両ID = job.carId;
        int m = 0;
        Sharyo_Access(ModeRead, r, m);
        AllDB_Close();
        return r;
    }
    KokyakuRec storedCustomer()
    {
        KokyakuRec r;
        r.車両ID = job.carId;
        int m = 0;
        Kokyaku_Access(ModeRead, r, m);
        AllDB_Close();
        return r;
    }

    QString posDir;
    forms::OcrSettings cfg;
    OcrJob job;
    int boardRows = 0;
    ScriptedCodeLists lists;
};

} // namespace lm::test
