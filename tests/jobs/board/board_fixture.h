#pragma once
// Board tests: the job databases of a temporary folder with jobs put on the board through our own
// connections, the board's settings and shared values reset, and the scripted prompter answering.

#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/registry/registry.h"
#include "settings/cust_pwd.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"

#include <QCoreApplication>
#include <memory>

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
        jobs::boardHost().reset();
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
        jobs::boardHost().reset();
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

// The board screen on the job databases; the line poll counts its calls and takes in `takeIn` files.
class BoardFormTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        jobs::boardHost().Line_FileWatch = [this] {
            ++polls;
            return takeIn > 0 ? takeIn-- : 0;
        };
    }
    void TearDown() override
    {
        messageHooks() = MessageHooks{};
        form.reset();
        markerState().reset();
        settings::sysIni().reset();
        BoardTest::TearDown();
    }
    // Loads the board and runs its first activation, as the main window does, without showing it.
    void open()
    {
        form = std::make_unique<jobs::ProgressForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->Form_Load();
        form->Form_Activate();
    }
    // Loads the board and shows it at a size that holds about twenty rows; its activation follows from
    // being shown, as in the program.
    void openShown()
    {
        form = std::make_unique<jobs::ProgressForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->Form_Load();
        form->resize(1600, 700);
        form->show();
        settle();
    }
    // Lets the deferred work of the board's handlers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    std::unique_ptr<jobs::ProgressForm> form;
    int polls = 0;
    int takeIn = 0;
};

} // namespace lm::test
