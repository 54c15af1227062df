// The table of save cases of the line computer's host file (tests/support/save_cases.h): PCNAME.txt, the
// name of the computer that shares the line's folder, an exchange file made whole. Over the file of the
// host before, a name the file can hold replaces it; a name it cannot hold (a character CP932 lacks) is
// refused and leaves no file naming the host before.
#include "base/line_markers.h"
#include "support/save_cases.h"
#include "support/test_env.h"

using namespace lm;

namespace lm::test::host_file_save_cases_test
{
namespace
{

class HostFileSaveCasesTest : public TestEnv
{
protected:
    QString file() const { return path(QStringLiteral("PCNAME.txt")); }
    void openFile() { ASSERT_TRUE(LineHostFile_Write(file(), QStringLiteral("OLDHOST"))); }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "LineHostFile_Write",
             .screen = "動作環境: the line's shared folder on another computer",
             .open = [this] { openFile(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     return LineHostFile_Write(file(), QStringLiteral("NEWHOST")) ? DbOk : DbNotFound;
                 },
             .check =
                 [this](bool) {
                     return readFile(file()) == QByteArray("NEWHOST\r\n")
                                ? QStringList()
                                : QStringList{QStringLiteral("not the new name, whole")};
                 },
             .writes = "the host's name, whole"},
            {.save = "LineHostFile_Write",
             .screen = "動作環境: a host name the file cannot hold",
             .open = [this] { openFile(); },
             .meanwhile = [] {},
             // Refused, as it must be: answered DbOk, the check says what stands.
             .run =
                 [this](bool) {
                     return LineHostFile_Write(file(), QStringLiteral("𠮷HOST")) ? DbNotFound : DbOk;
                 },
             .check =
                 [this](bool) {
                     return QFile::exists(file())
                                ? QStringList{QStringLiteral("the file names the host before")}
                                : QStringList();
                 },
             .writes = "nothing: the file of the host before goes"},
        };
    }
};

TEST_F(HostFileSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::host_file_save_cases_test
