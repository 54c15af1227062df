// The record-book print screen driven through its widgets offscreen on real job databases, the shipped
// layouts and a PDF writer: the refusal of a vehicle without a style, the caption and first fields, a
// print read back from the PDF with the printed bits stored, and the return to the opener.

#include "base/run_state.h"
#include "measure/measure_fixture.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "recordbook/KirokuboNewForm.h"
#include "settings/prtinit_keys.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "support/pdf_text.h"
#include "support/store_files.h"

#include "controls/Preview.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace lm::recordbook
{
namespace
{

class KirokuboFormTest : public test::MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        auto& p = settings::paths();
        p.PosDir = QStringLiteral(LM_DATA_DIR);
        QFile::copy(QStringLiteral(LM_DATA_DIR "/NewITM(乗用)(2021).tbl"),
                    p.DataDir + QStringLiteral("/NewITM(乗用)(2021).tbl"));
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = 0;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 4;
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        settings::sysIni().PrinterName = printer::pdfWriterName();
        print::printState().reset();
        print::usePrinterTarget();
        registerRecordBookScreens();
    }
    void TearDown() override
    {
        delete area;
        Screen_Unregister(QStringLiteral("KirokuboNewForm"));
        print::printState().reset();
        MeasureTest::TearDown();
    }

    void addJob(int kind, uint32_t steps1)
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
        static_cast<CarModelRec&>(m) = test::ordinaryCar();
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
        for (size_t i = 0; i < 14; ++i) {
            b.区分[i] = QStringLiteral("A");
            b.コード[i] = QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            b.部品名[i] = QStringLiteral("ﾊﾟｰﾂ%1").arg(i + 1);
            b.数量[i] = 1;
        }
        ASSERT_EQ(Buhin_Access(ModeWrite, b, msg), DbOk);
        t.commit();
        AllDB_Close();
    }

    // Opens the screen in a work area as the menus do, beside an opener when one is named.
    KirokuboNewForm* open(int mode, const QString& opener = QString())
    {
        runState().CurCarId = test::CarA;
        runState().FormMode[0] = mode;
        area = new QMdiArea;
        area->resize(1400, 900);
        area->show();
        if (!opener.isEmpty()) {
            auto* stub = new QWidget;
            stub->setObjectName(opener);
            openerWindow = area->addSubWindow(stub);
            openerWindow->showMinimized();
        }
        auto* form = static_cast<KirokuboNewForm*>(Screen_Create(QStringLiteral("KirokuboNewForm")));
        formWindow = area->addSubWindow(form);
        formWindow->setAttribute(Qt::WA_DeleteOnClose);
        form->load();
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
    QStringList pdfs() const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        out.sort();
        return out;
    }

    QMdiArea* area = nullptr;
    QMdiSubWindow* openerWindow = nullptr;
    QMdiSubWindow* formWindow = nullptr;
    QPointer<QWidget> watched;
};

TEST_F(KirokuboFormTest, VehicleWithoutAStyleIsRefused)
{
    addJob(9, 0x1);
    EXPECT_EQ(open(0), nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿の様式が指定されていないため実行できません｡\r\n"
                                                   "同一性を開いて様式を指定するか､手書きして下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿完検印字"));
    EXPECT_EQ(runState().FormMode[0], 0);
}

TEST_F(KirokuboFormTest, PrintToPdfStoresWhatWasPrinted)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr) << (prompter.asked.isEmpty() ? std::string()
                                                          : prompter.last().text.toStdString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("記録簿（入検）印字 ： 全国標準"));
    EXPECT_TRUE(form->SSCheck0(0)->isChecked());
    EXPECT_TRUE(form->SSCheck0(1)->isChecked());
    EXPECT_FALSE(form->SSCheck0(5)->isEnabled());

    // The user takes the parts off and prints the vehicle data.
    form->SSCheck0(1)->click();
    prompter.defaultAnswer = 1;
    const qsizetype before = prompter.asked.size();
    form->SSCommand1(0)->click();
    ASSERT_GT(prompter.asked.size(), before);
    EXPECT_EQ(prompter.asked[before].title, QStringLiteral("入検印字確認"));
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 1);
    QVector<test::PdfWord> words;
    ASSERT_TRUE(test::pdfWords(files[0], words));
    // The plate's parts stand on the page as pdftotext reads them.
    QStringList texts;
    for (const test::PdfWord& w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("品川"))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("500")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1234")));
    EXPECT_TRUE(texts.contains(QStringLiteral("GK3")));
    EXPECT_EQ(storedSteps(), 0x1u | 0x10u | 0x10000u);
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
}

TEST_F(KirokuboFormTest, CancelledPreviewStoresNothing)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    const QString before = test::storedRows(dbDir);
    form->SSCommand1(2)->click();
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_FALSE(form->preview()->shownPages().isEmpty());
    EXPECT_TRUE(form->isVisible());
    form->SSCommand1(1)->click();
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(KirokuboFormTest, CancelledScreenGoesBackToTheRecordSheet)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(11, QStringLiteral("SeibiForm"));
    ASSERT_NE(form, nullptr);
    form->SSCommand1(1)->click();
    EXPECT_FALSE(openerWindow->isMinimized());
    EXPECT_EQ(runState().FormMode[0], 11);
}

} // namespace
} // namespace lm::recordbook
