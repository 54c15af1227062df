#pragma once
// Board tests without the screen: the job databases of a temporary folder with jobs put on the board
// through our own connections, the board's settings and shared values reset, and the scripted prompter
// answering.

#include "base/run_state.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"
#include "platform/printer/printer_output.h"
#include "platform/registry/registry.h"
#include "print/print_target.h"
#include "settings/cust_pwd.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "support/paper_tables.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{

// One job on the board: vehicle in display form and the values of its Fインデックス row.
struct JobSpec {
    QString car;
    uint32_t f1 = 0x1;
    uint32_t f2 = 0;
    QString planned; // 完成予定 as "yyyy-MM-dd HH:mm:ss", empty for none
    QString received;
    QString shop;
    QString staff;
    QString order;
    int visit = 1;
};

inline JobSpec job(const QString& car, uint32_t f1 = 0x1, uint32_t f2 = 0, const QString& planned = {},
                   const QString& received = {}, const QString& shop = {}, const QString& staff = {},
                   const QString& order = {})
{
    JobSpec j;
    j.car = car;
    j.f1 = f1;
    j.f2 = f2;
    j.planned = planned;
    j.received = received;
    j.shop = shop;
    j.staff = staff;
    j.order = order;
    return j;
}

class BoardTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        jobs::boardShared().reset();
        jobs::boardSettings() = jobs::BoardSettings{};
        runState().reset();
        runState().TerminalName = QStringLiteral("PC01");
        registry::SetStoreFile(path(QStringLiteral("registry.ini")));
        settings::custPwd().reset();
        // A password of the user's own: no password notice unless a test asks for one.
        settings::custPwd().CustPwdName = QStringLiteral("山田");
        settings::custPwd().CustPwd = QByteArrayLiteral("record");
    }
    void TearDown() override
    {
        registry::SetStoreFile(QString());
        settings::custPwd().reset();
        AccessorTest::TearDown();
    }

    void addJob(const JobSpec& j, int recNo)
    {
        auto date = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, レコード, 入庫回数, 進捗状況1, 進捗状況2, 完成予定, 受付日, "
                 "受付店舗, 受付者, 受注番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {RegNo_Convert(j.car, 1), recNo, j.visit, qint64(int32_t(j.f1)), qint64(int32_t(j.f2)),
              date(j.planned), date(j.received), j.shop, j.staff, j.order});
    }
    // The registrations (cell 1) of the loaded rows, in board order.
    static QStringList registrations(const jobs::BoardTable& t)
    {
        QStringList out;
        for (int i = 0; i < t.rowCount; ++i)
            out << t.rows[size_t(i)][1].toString();
        return out;
    }
};

// The process list printed to the PDF writer: the data folder, the print font, the PDF writer as the
// printer and every paper of both paper tables as the list's A3; the print state cleared around each test.
class ProcessListPrintTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        settings::paths().reset();
        settings::paths().DataDir = tmp.path();
        settings::sysIni().reset();
        test::Print_ToPdfWriter();
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("工程情報リスト"), 0,
                                                     QStringLiteral("A3"), 1, 297, 420, false});
        print::printState().reset();
        print::appPrinter().abortDoc();
        prompter.defaultAnswer = AnsOk;
    }
    void TearDown() override
    {
        print::usePrinterTarget();
        print::printState().reset();
        print::appPrinter().abortDoc();
        settings::paths().reset();
        settings::sysIni().reset();
        BoardTest::TearDown();
    }
};

} // namespace lm::test
