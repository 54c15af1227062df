// The table of save cases of the eco-diagnosis export (tests/support/save_cases.h): the vehicle's CSV the
// eco program takes, an exchange file made whole. Over the file of an earlier export, an export writes its
// own line alone; an export refused (a requester's name CP932 cannot hold) leaves no file that stands for
// it, and says so.
#include "jobs/equipment/eco_export_fixture.h"
#include "support/save_cases.h"

namespace lm::test::eco_save_cases_test
{
namespace
{

using namespace soubi;

class EcoSaveCasesTest : public EcoExport
{
protected:
    QByteArray earlier;
    void openExport()
    {
        SoubiState s = opened();
        ASSERT_TRUE(Soubi_EcoExport(s));
        earlier = readFile(file());
        ASSERT_FALSE(earlier.isEmpty());
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Soubi_EcoExport",
             .screen = "equipment: the vehicle exported again with another requester",
             .open = [this] { openExport(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     SoubiState s = opened();
                     s.kokyaku.依頼者 = QStringLiteral("別の依頼者");
                     return Soubi_EcoExport(s) ? DbOk : DbNotFound;
                 },
             .check =
                 [this](bool) {
                     const QByteArray now = readFile(file());
                     return now.count('\n') == 1 && cp932::decode(now).contains(QStringLiteral("別の依頼者"))
                                ? QStringList()
                                : QStringList{QStringLiteral("the file is not this export's line alone")};
                 },
             .writes = "the vehicle's CSV, whole"},
            {.save = "Soubi_EcoExport",
             .screen = "equipment: an export refused (a requester CP932 cannot hold)",
             .open = [this] { openExport(); },
             .meanwhile = [] {},
             // Refused, as it must be: answered DbOk, the check says what stands.
             .run =
                 [this](bool) {
                     SoubiState s = opened();
                     s.kokyaku.依頼者 = QStringLiteral("𠮷田　太郎");
                     return Soubi_EcoExport(s) ? DbNotFound : DbOk;
                 },
             .check =
                 [this](bool) {
                     return QFile::exists(file())
                                ? QStringList{QStringLiteral("the earlier export stands for the refused one")}
                                : QStringList();
                 },
             .writes = "nothing: the earlier file of the vehicle goes"},
        };
    }
};

TEST_F(EcoSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::eco_save_cases_test
