#pragma once
// The e-JIBAI return on the result fixture: the return folder in the temporary folder, CarA's insurance
// record with the first certificate and insurer, its return file as e-JIBAI names it.

#include "result_fixture.h"
#include "settings/paths.h"

#include <QDir>

namespace lm::test
{

class EJibaiReturnTest : public ResultTest
{
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        settings::paths().eJibaiReturnDir = path(QStringLiteral("eJibaiReturn/"));
        QDir().mkpath(settings::paths().eJibaiReturnDir);
        HokenRec h;
        h.証明書番号1 = QStringLiteral("NO-1");
        h.保険会社名1 = QStringLiteral("さくら共済");
        h.保険会社名2 = QStringLiteral("さくら共済");
        h.継中構区分 = 0;
        writeInsurance(h);
        setSteps(print::prog1::MaintResults, print::prog2::ECert);
    }
    QString returnFile() const
    {
        return settings::paths().eJibaiReturnDir + QStringLiteral("ABC-1234567.csv");
    }
};

} // namespace lm::test
