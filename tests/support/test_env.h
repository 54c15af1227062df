#pragma once
// Common test set-up: a fixed clock and computer name, a fresh run state, and a temporary folder.

#include "base/run_state.h"
#include "platform/env/env.h"
#include "platform/registry/registry.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lm::test
{

class TestEnv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 0, 0)));
        env::setComputerName(QStringLiteral("PC01"));
        runState().reset();
        runState().TerminalName = QStringLiteral("PC01");
        ASSERT_TRUE(tmp.isValid());
    }
    void TearDown() override
    {
        env::setNow(std::nullopt);
        env::setComputerName(std::nullopt);
        runState().reset();
    }
    // Path inside the temporary folder.
    QString path(const QString& name) const { return tmp.filePath(name); }
    QTemporaryDir tmp;
};

// TestEnv whose registry section lives in a file of the temporary folder, so a test never touches the
// user's own settings.
class RegistryEnv : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        registry::SetStoreFile(registryFile());
    }
    void TearDown() override
    {
        registry::SetStoreFile(QString());
        TestEnv::TearDown();
    }
    QString registryFile() const { return path(QStringLiteral("registry.ini")); }
};

// Writes bytes to a file, creating its folder.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace lm::test
