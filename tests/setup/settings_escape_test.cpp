// Esc on the settings screens: pressed in a field of the screen, it does what " 中断" (or " 終了") does:
// the screen closes and its file keeps what it held.
#include "setup_fixture.h"

#include "setup/ui/CodeDefForm.h"
#include "setup/ui/MeasIniForm1.h"
#include "setup/ui/MeasIniForm2.h"
#include "setup/ui/PrtIniForm1.h"
#include "setup/ui/PrtIniForm2.h"
#include "setup/ui/SysIniForm.h"
#include "store/schema_masters.h"

#include <QPointer>
#include <QTest>

namespace lm::test
{
namespace
{

class SettingsEscape : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        schema::Schema_CreateMasters(path(QStringLiteral("db")));
        codeDb();
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
                 QStringLiteral("[動作条件]\n検査ライン接続方式=1\n"));
        writeIni(dataFile(QStringLiteral("PRTINIT.ini")),
                 QStringLiteral("[印字条件1]\n作業指示手書記入=0\n"));
        settings::SysIni_Read();
        settings::PrtIni_Read();
        settings::ShikibetsuIni_Read();
        line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
        prompter.defaultAnswer = AnsOk;
    }
    // Every settings file of the data folder, as bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(path(QStringLiteral("data"))).entryList({QStringLiteral("*.ini")}))
            out.insert(name, readFile(dataFile(name)));
        return out;
    }
};

TEST_F(SettingsEscape, EscInAFieldClosesTheScreenWithoutWriting)
{
    for (const char* name :
         {"MeasIniForm1", "MeasIniForm2", "SysIniForm", "CodeDefForm", "PrtIniForm1", "PrtIniForm2"}) {
        SCOPED_TRACE(name);
        const QMap<QString, QByteArray> before = files();
        QPointer<Screen> screen = open<Screen>(QString::fromUtf8(name));
        ASSERT_TRUE(screen);
        // The clerk is in one of the screen's fields.
        QWidget* field = screen->focusWidget() ? screen->focusWidget() : screen.data();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(screen.isNull());
        EXPECT_EQ(files(), before);
        prompter.asked.clear();
    }
}

} // namespace
} // namespace lm::test
