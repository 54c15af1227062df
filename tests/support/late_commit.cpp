/*
 * Holds a SQLite write open on a second thread and commits it later, so that a test's own work
 * meets a locked file. The constructor returns once the write has run, has failed or ten seconds
 * have passed; the thread is joined before its result is read.
 */
#include "late_commit.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include <gtest/gtest.h>

namespace lm::test
{

LateCommit::LateCommit(const QString& file, const QString& sql, int delayMs)
{
    start(file, sql, [delayMs] { QThread::msleep(static_cast<unsigned long>(delayMs)); });
}

LateCommit::LateCommit(const QString& file, const QString& sql, std::function<bool()> ready,
                       std::function<void()> then)
{
    start(file, sql, [ready = std::move(ready), then = std::move(then)] {
        // When `ready` itself depends on the commit, as with a save that waits for the lock, this
        // bound lets the commit through after ten seconds.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ready() && std::chrono::steady_clock::now() < bound)
            QThread::msleep(2);
        then();
    });
}

void LateCommit::start(const QString& file, const QString& sql, std::function<void()> beforeCommit)
{
    auto holding = std::make_shared<std::promise<bool>>();
    std::future<bool> held = holding->get_future();
    thread_ = std::thread([this, file, sql, beforeCommit = std::move(beforeCommit), holding] {
        static std::atomic<int> serial{0};
        const QString name = QStringLiteral("late-commit-%1").arg(serial++);
        {
            // The connection and its query must be destroyed before removeDatabase, hence the
            // inner block.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            QSqlQuery q(db);
            // BEGIN IMMEDIATE takes the write lock at once rather than at the first write.
            const bool ran = db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(sql);
            // Reported before the commit step, so that the constructor can return while the lock
            // is held.
            holding->set_value(ran);
            if (ran) {
                beforeCommit();
                committed_ = q.exec(QStringLiteral("COMMIT"));
            }
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    const bool ready = held.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(ready && held.get()) << "the other workstation's write did not start: " << sql.toStdString();
}

LateCommit::~LateCommit()
{
    join();
}

void LateCommit::join()
{
    if (thread_.joinable())
        thread_.join();
}

bool Save_WhileAnotherCommits(const QString& file, const QString& sql, const std::function<void()>& save)
{
    std::atomic<bool> saved{false};
    LateCommit other(
        file, sql, [&saved] { return saved.load(); }, [] {});
    save();
    saved = true;
    other.join();
    return other.committed();
}

} // namespace lm::test
