#pragma once
// Common test set-up: a fixed clock and computer name and a temporary folder. Test layers above the
// platform add the reset of their own state through addSetUp and addTearDown.

#include "platform/env/env.h"
#include "platform/registry/registry.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace lm::test
{

class TestEnv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 0, 0)));
        env::setComputerName(QStringLiteral("PC01"));
        for (const auto& hook : setUpHooks())
            hook();
        ASSERT_TRUE(tmp.isValid());
    }
    void TearDown() override
    {
        env::setNow(std::nullopt);
        env::setComputerName(std::nullopt);
        env::setElapsedSource({});
        for (const auto& hook : tearDownHooks())
            hook();
    }

public:
    static void addSetUp(std::function<void()> hook) { setUpHooks().push_back(std::move(hook)); }
    static void addTearDown(std::function<void()> hook) { tearDownHooks().push_back(std::move(hook)); }

protected:
    // Path inside the temporary folder.
    QString path(const QString& name) const { return tmp.filePath(name); }
    QTemporaryDir tmp;

private:
    static std::vector<std::function<void()>>& setUpHooks()
    {
        static std::vector<std::function<void()>> hooks;
        return hooks;
    }
    static std::vector<std::function<void()>>& tearDownHooks()
    {
        static std::vector<std::function<void()>> hooks;
        return hooks;
    }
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
