#pragma once
// The record-book print screen on real job databases, the shipped layouts and a PDF writer: a job with
// fourteen replaced parts, the screen opened in a work area as the menus open it (beside an opener when
// one is named), and the stored steps and PDFs read back.

#include "base/run_state.h"
#include "measure/measure_fixture.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "recordbook/ui/KirokuboNewForm.h"
#include "recordbook/ui/book_screens.h"
#include "settings/ini_reader.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "support/gui/screen_of.h"
#include "support/paper_tables.h"
#include "support/pdf_text.h"
#include "support/store_files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <optional>

namespace lm::recordbook
{

// The maintenance sheet as the registry makes it for the requests: it records what it is handed.
struct RequestsSheetStandIn : Screen {
    explicit RequestsSheetStandIn(std::optional<SheetOpen>& handed)
        : Screen(ScreenId_Name(ScreenId::SeibiForm)), handed_(handed)
    {
    }
    void prepare(const SheetOpen& open) { handed_ = open; }
    std::optional<SheetOpen>& handed_;
};

class KirokuboFormTest : public test::MeasureTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        MeasureTest::SetUp();
        auto& p = settings::paths();
        p.PosDir = QStringLiteral(LM_DATA_DIR);
        QFile::copy(QStringLiteral(LM_DATA_DIR "/NewITM(乗用)(2021).tbl"),
                    p.DataDir + QStringLiteral("/NewITM(乗用)(2021).tbl"));
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = 0;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 4;
        // The key names the settings are looked up by, as the loader sets them.
        settings::prtIni().PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        test::Print_ToPdfWriter();
        // The papers of the documents as a fresh installation has them.
        settings::prtIni().PaperDocKey = settings::splitKeys(settings::prtinit::kPaperDocKeyList);
        settings::LoadReport papers;
        settings::PaperSize_Set(1, false, papers);
        settings::PaperSize_Set(1, true, papers);
        print::printState().reset();
        print::usePrinterTarget();
        recordbook::registerScreens(screens);
    }
    void TearDown() override
    {
        delete area;
        Screen_Unregister(screens, ScreenId::KirokuboNewForm);
        print::printState().reset();
        MeasureTest::TearDown();
    }

    void addJob(int kind, uint32_t steps1, int parts = 14)
    {
        putOnBoard(test::CarA, 1);
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
             {int32_t(steps1)});
        dao::Transaction t = DaoWs().beginTrans();
        int msg = 0;
        KokyakuRec k;
        k.車両ID = test::CarA;
        k.使用者 = QStringLiteral("佐藤 花子");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        SharyoRec v;
        v.車両ID = test::CarA;
        v.記録簿 = uint8_t(kind);
        v.車台番号 = QStringLiteral("GK3-1234567");
        v.走行距離 = {52000, 52000, 0, 0, 0, 0};
        v.検査時走行距離 = {0, 52000, 0, 0, 0, 0};
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, msg), DbOk);
        ShashuRec m;
        static_cast<CarModelRec&>(m) = model;
        m.車両ID = test::CarA;
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        KensaRec r;
        Kensa_Clear(r, KensaSettings::current());
        r.車両ID = test::CarA;
        r.VisitSlot = 1;
        r.点検日 = QDateTime(QDate(2024, 5, 28), QTime(0, 0));
        ASSERT_EQ(Kensa_Access(ModeWrite, r, msg), DbOk);
        BuhinRec b;
        b.車両ID = test::CarA;
        b.入庫回数 = 1;
        // The visit's parts rows first: the first write of a new visit on the board starts it empty.
        ASSERT_EQ(Buhin_Access(ModeWrite, b, msg), DbOk);
        for (size_t i = 0; i < size_t(parts); ++i) {
            b.区分[i] = QStringLiteral("A");
            b.コード[i] = QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            b.部品名[i] = QStringLiteral("ﾊﾟｰﾂ%1").arg(i + 1);
            b.数量[i] = 1;
        }
        ASSERT_EQ(Buhin_Access(ModeWrite, b, msg), DbOk);
        t.commit();
        AllDB_Close();
    }

    // Changes the stored inspection record of the job's visit.
    void changeKensa(const std::function<void(KensaRec&)>& change)
    {
        KensaRec k;
        k.車両ID = test::CarA;
        k.VisitSlot = 1;
        int msg = 0;
        ASSERT_EQ(Kensa_Access(ModeRead, k, msg), DbOk);
        change(k);
        dao::Transaction t = DaoWs().beginTrans();
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        t.commit();
        AllDB_Close();
    }

    // The book opened after the vehicle intake over a job with its requests, the requests sheet standing
    // in and recording what it is handed in `handed`.
    KirokuboNewForm* openAfterIntakeWithRequestsSheet(std::optional<SheetOpen>& handed)
    {
        addJob(0, 0x1 | 0x10);
        Screen_Register<ScreenId::SeibiForm, RequestsSheetStandIn>(
            screens, [&handed] { return new RequestsSheetStandIn(handed); });
        prompter.defaultAnswer = 6;
        return open(5, QStringLiteral("DoitForm"));
    }
    // Opens the screen in a work area as the menus do, beside an opener when one is named.
    KirokuboNewForm* open(int mode, const QString& opener = QString(), QSize areaSize = QSize(1400, 900))
    {
        return openScreen<KirokuboNewForm>(QStringLiteral("KirokuboNewForm"), mode, opener, areaSize);
    }
    // Opens the screen on a completion job as the clerk finds it: its window active (a paste goes where the
    // focus is); nullptr when it did not open or its window did not become active.
    KirokuboNewForm* openActive(int mode)
    {
        addJob(0, 0x1 | 0x10);
        KirokuboNewForm* form = open(mode);
        if (!form)
            return nullptr;
        form->activateWindow();
        return QTest::qWaitForWindowActive(form) ? form : nullptr;
    }
    // Opens a record-book print screen of that form name on CarA; nullptr when it closed itself while
    // opening.
    template <typename Form>
    Form* openScreen(const QString& formName, int mode, const QString& opener = QString(),
                     QSize areaSize = QSize(1400, 900))
    {
        delete area;
        area = new QMdiArea;
        area->resize(areaSize);
        area->show();
        if (!opener.isEmpty()) {
            auto* stub = new QWidget;
            stub->setObjectName(opener);
            openerWindow = area->addSubWindow(stub);
            openerWindow->showMinimized();
        }
        auto* form = static_cast<Form*>(
            Screen_Create(screens, test::InModeNumber(test::ScreenOf(formName), mode,
                                                      {.vehicle = VehicleRef{test::CarA}})));
        formWindow = area->addSubWindow(form);
        formWindow->setAttribute(Qt::WA_DeleteOnClose);
        form->load();
        form->fitWindow();
        formWindow->show();
        watched = form;
        // Bounded wait for the first activation (or the screen closing itself).
        for (int i = 0; i < 200 && watched && !form->ready(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return watched ? form : nullptr;
    }
    uint32_t storedSteps()
    {
        IndexRec idx;
        idx.車両ID = test::CarA;
        int m = 0;
        EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
        AllDB_Close();
        return uint32_t(idx.進捗状況1);
    }
    // Prints the screen with every question answered yes and reads back the words of its one PDF.
    void printWords(KirokuboNewForm* form, QVector<test::PdfWord>& words)
    {
        prompter.defaultAnswer = 1;
        form->SSCommand1(0)->click();
        const QStringList files = pdfs();
        ASSERT_FALSE(files.isEmpty())
            << prompter.last().title.toStdString() << ": " << prompter.last().text.toStdString();
        ASSERT_TRUE(test::pdfWords(files[0], words));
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

    // Sets a [印字条件1] value by its key name.
    static void cond1(const char* key, int value)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        const qsizetype i = p.PrtIniKey1.indexOf(QString::fromUtf8(key));
        ASSERT_GE(i, 0) << key;
        p.cond1.I[i] = value;
    }
    CarModelRec model = test::ordinaryCar(); // the job's car model
    QMdiArea* area = nullptr;
    QMdiSubWindow* openerWindow = nullptr;
    QMdiSubWindow* formWindow = nullptr;
    QPointer<QWidget> watched;
};

} // namespace lm::recordbook
