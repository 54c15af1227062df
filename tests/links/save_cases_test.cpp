// The table of save cases of the e-CRB link (tests/support/save_cases.h): the vehicle file e-CRB takes at
// any moment, an exchange file this workstation makes whole. Over the file of an earlier send of the
// vehicle, a send that writes it leaves the new values alone in it; a send refused (a mileage the frame
// cannot carry) leaves no file that stands for it, and says so.
#include "links/ecrb.h"
#include "links_fixture.h"
#include "support/save_cases.h"

namespace lm::test::ecrb_save_cases_test
{
namespace
{

using namespace links;

const QString kSentCar = QStringLiteral("品川　　 500 さ 1234");

class EcrbSaveCasesTest : public LinksTest
{
protected:
    QString file() const
    {
        return settings::paths().HhcTempDir + QStringLiteral("/H品川　　 500 さ 1234.txt");
    }
    SharyoRec car;
    CarModelRec model;
    KensaRec kensa;
    QByteArray earlier;
    QString error;

    void openSend()
    {
        car = SharyoRec{};
        car.記録簿 = 2;
        car.検査 = 1;
        car.車台番号 = QStringLiteral("ZRE142-12345");
        car.走行距離[0] = 12345;
        ASSERT_TRUE(ECRB_SendVehicle(kSentCar, car, model, kensa));
        earlier = readFile(file());
        ASSERT_EQ(earlier.size(), 255);
    }
    DbResult send(int32_t mileage)
    {
        car.走行距離[0] = mileage;
        error.clear();
        return ECRB_SendVehicle(kSentCar, car, model, kensa, &error) ? DbOk : DbChangedElsewhere;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "ECRB_SendVehicle",
             .screen = "equipment: the vehicle sent to e-CRB again with another mileage",
             .open = [this] { openSend(); },
             .meanwhile = [] {},
             .run = [this](bool) { return send(23456); },
             .check =
                 [this](bool) {
                     return readFile(file()).contains("023456") && readFile(file()).size() == 255
                                ? QStringList()
                                : QStringList{QStringLiteral("the file is not this send's, whole")};
                 },
             .writes = "the vehicle file, whole"},
            {.save = "ECRB_SendVehicle",
             .screen = "equipment: a send refused (a mileage of seven digits)",
             .open = [this] { openSend(); },
             .meanwhile = [] {},
             // Refused, as it must be: answered DbOk, the check says what stands.
             .run = [this](bool) { return send(1234567) == DbOk ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     QStringList out;
                     if (QFile::exists(file()))
                         out << QStringLiteral("the earlier send's file stands for the refused one");
                     if (error.isEmpty())
                         out << QStringLiteral("the refusal is not told");
                     return out;
                 },
             .writes = "nothing: the earlier file of the vehicle goes"},
        };
    }
};

TEST_F(EcrbSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::ecrb_save_cases_test
