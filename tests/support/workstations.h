#pragma once
// Workstation processes of a concurrency test, started together behind a barrier: each helper program
// writes "<barrier>/<terminal>.ready" once it is set up and begins its work when the test writes
// "<barrier>/go", so that their writes meet.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

namespace lm::test
{

class Workstations
{
public:
    explicit Workstations(QString barrierDir);
    ~Workstations();

    // A helper program of tests/helpers: from LM_TEST_HELPER_DIR (set by CTest), else beside the test.
    static QString helper(const QString& name);

    // Starts `program` with `args` as the workstation `terminal`; false when it could not start.
    bool start(const QString& program, const QString& terminal, const QStringList& args);
    // Waits (bounded) until every workstation is ready, then lets them go; false on the time-out.
    bool go(int timeoutMs = 60000);

    struct Ended {
        QString terminal;
        int exitCode = -1; // -1: did not end in time
        QString out, err;
    };
    // Waits (bounded) for every workstation to end, in the order they were started.
    QVector<Ended> finish(int timeoutMs = 180000);

private:
    QString barrier_;
    QStringList terminals_;
    std::vector<std::unique_ptr<QProcess>> procs_;
};

} // namespace lm::test
