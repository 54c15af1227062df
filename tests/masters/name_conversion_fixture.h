#pragma once
// The conversion names of the car-name correction: the car-model databases of CarModelTest, a data folder
// for the e-JIBAI file, and three rows of 車名 in 各種変換.mdb (TOYOTA, LUMESTA and " SPACE ").

#include "car_model_fixture.h"

#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QDir>

namespace lm::test
{

class NameConversionTest : public CarModelTest
{
protected:
    void SetUp() override
    {
        CarModelTest::SetUp();
        settings::paths().DataDir = path(QStringLiteral("data"));
        QDir().mkpath(settings::paths().DataDir);
        settings::prtIni().reset();
        auto conv = dao::Database::open(dbDir + QStringLiteral("/各種変換.mdb"));
        for (const auto& [source, converted] :
             {std::pair{"TOYOTA", "トヨタ"}, {"LUMESTA", "ルメスタ"}, {" SPACE ", "空白"}})
            conv->execute(QStringLiteral("INSERT INTO 車名 (名称2, 名称1) VALUES (?, ?)"),
                          {QString::fromUtf8(source), QString::fromUtf8(converted)});
        conv->close();
    }
    void TearDown() override
    {
        settings::prtIni().reset();
        settings::paths().DataDir.clear();
        CarModelTest::TearDown();
    }
    // A statement on 各種変換.mdb through a connection of its own, as another workstation's write.
    void convExec(const char* sql)
    {
        auto conv = dao::Database::open(dbDir + QStringLiteral("/各種変換.mdb"));
        conv->execute(QString::fromUtf8(sql));
        conv->close();
    }
    // 名称1 of the 車名 row whose 名称2 is `source` ("" when none).
    QString converted(const char* source)
    {
        auto conv = dao::Database::open(dbDir + QStringLiteral("/各種変換.mdb"), true);
        QString out;
        {
            auto rs = conv->openQuery(QStringLiteral("SELECT 名称1 FROM 車名 WHERE 名称2 = ?"),
                                      {QString::fromUtf8(source)});
            if (!rs.eof())
                out = rs.value(0).toString();
        }
        conv->close();
        return out;
    }
};

} // namespace lm::test
