/*
 * Finds the helper program, places runnable copies of it under chosen names, and reads back the
 * arguments a copy wrote to the ".args" file beside itself.
 */
#include "support/fake_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest/qtestsystem.h>

namespace lm::test
{

QString fakeProgramPath()
{
    const QString dir = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    if (!dir.isEmpty())
        return QDir(dir).filePath(QStringLiteral("lm_fake_program"));
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("helpers/lm_fake_program"));
}

QString copyFakeProgram(const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    // QFile::copy never overwrites, so a copy left from earlier would make it fail.
    QFile::remove(target);
    if (!QFile::copy(fakeProgramPath(), target))
        return {};
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner | QFile::ReadOwner);
    return target;
}

std::optional<QStringList> recordedArguments(const QString& programPath, int timeoutMs)
{
    const QString file = programPath + QStringLiteral(".args");
    if (!QTest::qWaitFor([&] { return QFile::exists(file); }, timeoutMs))
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b", "".
    // An empty file thus yields an empty list, distinct from nullopt.
    QStringList args = QString::fromLocal8Bit(in.readAll()).split(u'\n');
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

} // namespace lm::test
