// The record book's hand-over to the photo program without the screen: where the photo button is shown,
// the program's vehicle file of the plate takes the inspectors before a print or a preview; nowhere else.
#include "platform/ini/ini_file.h"
#include "recordbook/print_command.h"
#include "settings/sysinit_settings.h"
#include "support/test_env.h"
#include "vehicle/reg_no_fill.h"

#include <QDir>
#include <QFile>

using namespace lm;
using namespace lm::recordbook;

namespace lm::test
{
namespace book_photo_test
{

class BookPhoto : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // The photo program as installed: its file, its settings naming the vehicle-data folder.
        const QString program = path(QStringLiteral("photo"));
        QDir().mkpath(program + QStringLiteral("/INI"));
        writeFile(program + QStringLiteral("/LM-Photo"), "");
        settings::sysIni().PhotoExePath = program + QStringLiteral("/LM-Photo");
        ini::WritePrivateProfileString(QStringLiteral("ファイル保存場所"), QStringLiteral("車両データ"),
                                       path(QStringLiteral("cars")),
                                       program + QStringLiteral("/INI/LM-Photo.ini"));
        QDir().mkpath(path(QStringLiteral("cars")));
        s.job.ctx.index.車両ID = QStringLiteral("品川 500さ1234");
        s.entries.inspectors = {QStringLiteral("検査 一郎"), QString(), QStringLiteral("検査 三郎")};
    }
    void TearDown() override
    {
        settings::sysIni().reset();
        TestEnv::TearDown();
    }
    QString vehicleFile() const
    {
        return path(QStringLiteral("cars/")) + RegNo_FillBlank(s.job.ctx.index.車両ID) +
               QStringLiteral(".ini");
    }
    BookScreen s;
};

TEST_F(BookPhoto, TheInspectorsGoToTheVehicleFileOnlyWhereThePhotoButtonIsShown)
{
    BookPhoto_HandOver(s, CompanionPorts{}); // the vehicle file alone: no window is asked
    EXPECT_FALSE(QFile::exists(vehicleFile())) << "no photo button, no hand-over";

    s.photoButton = true;
    BookPhoto_HandOver(s, CompanionPorts{});
    ASSERT_TRUE(QFile::exists(vehicleFile()));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("汎用データ"), QStringLiteral("検査員"), QString(),
                                           vehicleFile()),
              QStringLiteral("検査 一郎,検査 三郎"))
        << "the first inspector, then the others given";
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("車両データ"), QStringLiteral("登録番号"),
                                           QString(), vehicleFile()),
              RegNo_FillBlank(s.job.ctx.index.車両ID));
}

} // namespace book_photo_test
} // namespace lm::test
