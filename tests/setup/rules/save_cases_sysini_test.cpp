// The table of save cases of the operating-environment screen's 登録 through the workstation's own writers
// (tests/support/save_cases.h): the settings screen opened on SYSINIT.ini and PRTINIT.ini as an earlier
// registration left them, a second writer changing every key of both files meanwhile; 登録 with no box
// touched keeps every key the other wrote, and with the mono-print box changed writes that key alone
// (over the other's change of the same key it is refused and writes nothing).
#include "setup/setup_rules_fixture.h"

#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_register.h"
#include "store/schema_masters.h"
#include "support/save_cases.h"

namespace lm::test::sysini_save_cases_test
{
namespace
{

using namespace lm::setup;

class SysIniSaveCasesTest : public SysIniScreenTest
{
protected:
    void SetUp() override
    {
        SysIniScreenTest::SetUp();
        prompter.defaultAnswer = AnsYes;
    }
    static SysIniSink sink()
    {
        return SysIniSink::program([](int&, int&) { return true; });
    }
    void read()
    {
        settings::SysIni_Read();
        settings::PrtIni_Read();
    }
    std::optional<SysIniSnapshot> s;
    void openSettings()
    {
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
                 QStringLiteral("[動作条件]\nHHC種別=3\nﾌﾟﾘﾝﾀ種別=Office-Laser\nﾓﾃﾞﾑ搭載機種=1\n") +
                     monoKey() + QStringLiteral("=1\n"));
        writeIni(dataFile(QStringLiteral("PRTINIT.ini")),
                 QStringLiteral("[印字条件1]\n作業指示手書記入=0\n"));
        read();
        // An earlier registration: every key the screen writes stands in the files.
        SysIniSnapshot first;
        ASSERT_EQ(SysIni_Fill(first, context()), std::nullopt);
        SysIni_Opened(first);
        ASSERT_EQ(SysIni_Register(first, sink()), RegisterResult::Done);
        read();
        prompter.asked.clear();
        s.emplace();
        ASSERT_EQ(SysIni_Fill(*s, context()), std::nullopt);
        SysIni_Opened(*s);
        sysKeys = IniRow::of(dataFile(QStringLiteral("SYSINIT.ini")));
        prtKeys = IniRow::of(dataFile(QStringLiteral("PRTINIT.ini")));
    }
    // The keys the files hold once opened, compared in that order after the command.
    IniRow sysKeys, prtKeys;
    const IniRow& sys() const { return sysKeys; }
    const IniRow& prt() const { return prtKeys; }
    static QString monoKey() { return settings::sysIni().SysIniKey.value(settings::sysinit::kMonoPrint); }
    RowValues otherSys, otherPrt;
    QString typed;
    void changeEverything(const QStringList& except = {})
    {
        otherSys = sys().changeEverything(except);
        otherPrt = prt().changeEverything();
    }
    DbResult registerSettings(bool touch)
    {
        if (touch) {
            int& mono = s->check[BcMonoPrint].value;
            mono = mono == 0 ? 1 : 0;
            typed = QString::number(mono);
        }
        switch (SysIni_Register(*s, sink())) {
        case RegisterResult::Done:
            return DbOk;
        case RegisterResult::Refused:
            return DbChangedElsewhere;
        default:
            return DbNotFound;
        }
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "program",
             .screen = "動作環境設定: 登録 (the mono-print box)",
             .open = [this] { openSettings(); },
             .meanwhile = [this] { changeEverything(); },
             .run = [this](bool touch) { return registerSettings(touch); },
             .check =
                 [this](bool touch) {
                     return sys().lostBut(otherSys, touch, monoKey(), typed) + prt().lost(otherPrt);
                 },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { changeEverything({monoKey()}); }},
        };
    }
};

TEST_F(SysIniSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::sysini_save_cases_test
