// The table of save cases of the certificate layout's upgrade (tests/support/save_cases.h): the layout file
// of every workstation, upgraded under its lock on the lines it holds then. A second writer moves an item of
// the old layout meanwhile and changes every key of the print settings' second section: the upgraded file
// keeps the item where the other put it, and of the settings only the horizontal mileage correction the
// upgrade gives up changes.
#include "certificate/issue/layout_upgrade.h"
#include "certificate/issue_fixture.h"
#include "platform/ini/ini_file.h"
#include "support/save_cases.h"

namespace lm::test::layout_save_cases_test
{
namespace
{

using namespace certificate;

class LayoutSaveCasesTest : public IssueTest
{
protected:
    QString layoutFile() const { return print::layoutFilePath(kCertificateLayout); }
    QString prtinit() const { return settings::paths().DataDir + QStringLiteral("/PRTINIT.ini"); }
    static QString golden(const char* name)
    {
        return cp932::decode(
            readFile(QStringLiteral(LM_SOURCE_DIR "/tests/certificate/") + QString::fromUtf8(name)));
    }
    QString movedFrom, movedTo; // a line of the old layout the upgrade keeps, and where the other moved it
    RowValues otherKeys;
    IniRow settingsKeys() const { return IniRow::of(prtinit(), {QStringLiteral("印字条件2")}); }

    void openLayout()
    {
        const QString old = golden("issue_layout_old.txt"), upgraded = golden("issue_layout_golden.txt");
        writeFile(layoutFile(), cp932::encode(old));
        movedFrom.clear();
        for (const QString& line : old.split(QStringLiteral("\r\n")))
            if (!line.trimmed().isEmpty() && upgraded.contains(line + QStringLiteral("\r\n")) &&
                movedFrom.isEmpty())
                movedFrom = line;
        ASSERT_FALSE(movedFrom.isEmpty());
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("印字条件2"), QStringLiteral("保適距離補正左右"), QStringLiteral("5.0")},
             {QStringLiteral("印字条件2"), QStringLiteral("台帳ﾀｲﾄﾙ"), QStringLiteral("保安基準適合証")}},
            prtinit()));
    }
    void otherWrites()
    {
        // The item moved: its last number another.
        const qsizetype comma = movedFrom.lastIndexOf(u',');
        movedTo = movedFrom.left(comma + 1) + QStringLiteral(" 999.5");
        QString now = cp932::decode(readFile(layoutFile()));
        now.replace(movedFrom + QStringLiteral("\r\n"), movedTo + QStringLiteral("\r\n"));
        writeFile(layoutFile(), cp932::encode(now));
        otherKeys = settingsKeys().changeEverything();
    }
    QStringList lost()
    {
        QStringList out = settingsKeys().lost(otherKeys, {QStringLiteral("保適距離補正左右")});
        QString expected = golden("issue_layout_golden.txt");
        expected.replace(movedFrom + QStringLiteral("\r\n"), movedTo + QStringLiteral("\r\n"));
        if (cp932::decode(readFile(layoutFile())) != expected)
            out << QStringLiteral("the upgraded layout is not the golden one with the other's item moved");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Hoteki_UpgradeLayout",
             .screen = "certificate: the layout upgraded when the screen opens",
             .open = [this] { openLayout(); },
             .meanwhile = [this] { otherWrites(); },
             .run =
                 [this](bool) {
                     Hoteki_UpgradeLayout(snap);
                     return DbOk;
                 },
             .check = [this](bool) { return lost(); },
             .writes =
                 "the layout's missing items, on the lines the file holds now; the correction given up"},
        };
    }
};

TEST_F(LayoutSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::layout_save_cases_test
