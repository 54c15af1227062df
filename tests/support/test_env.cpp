/*
 * Writes and reads whole files for tests: a file that cannot be opened fails the test when writing
 * and gives an empty array when reading.
 */
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::test
{

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // ASSERT_TRUE returns from this function only; the caller carries on after the failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace lm::test
