// The table of save cases of the certificate layout's upgrade (tests/support/save_cases.h): the layout file
// of every workstation, upgraded under its lock on the lines it holds then. A second writer moves an item of
// the old layout meanwhile and changes every key of the print settings' second section: the upgraded file
// keeps the item where the other put it, and of the settings only the horizontal mileage correction the
// upgrade gives up changes.
#include "certificate/electronic/request_line.h"
#include "certificate/issue/issue_store.h"
#include "certificate/issue/layout_upgrade.h"
#include "certificate/issue_fixture.h"
#include "certificate/request_fixture.h"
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

// The electronic certificate's request of a vehicle, waiting for its upload: an exchange file made whole.
// A request refused (its visit unknown, a field the line cannot hold) leaves no earlier request of the
// vehicle waiting in its place, and says so.
class RequestSaveCasesTest : public RequestTest
{
protected:
    void openRequest()
    {
        ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
        ASSERT_TRUE(QFileInfo::exists(waiting()));
    }
    DbResult refused(const std::function<void(HotekiSnapshot&)>& make)
    {
        HotekiSnapshot s = snap;
        make(s);
        prompter.asked.clear();
        return EHoteki_CsvWrite(s) ? DbNotFound : DbOk; // refused, as it must be
    }
    QStringList standing() const
    {
        QStringList out;
        if (QFileInfo::exists(waiting()))
            out << QStringLiteral("the earlier request stands for the refused one");
        if (prompter.asked.isEmpty() || !prompter.last().text.contains(QStringLiteral("削除しました")))
            out << QStringLiteral("the refusal does not say the earlier request went");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "EHoteki_CsvWrite",
             .screen = "certificate: 登録 of a visit the request cannot read the odometer of",
             .open = [this] { openRequest(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     return refused([](HotekiSnapshot& s) {
                         s.s.HtkIndex.入庫回数 = 6;
                         s.s.HtkSharyo.ODOメーター交換.fill(1);
                     });
                 },
             .check = [this](bool) { return standing(); },
             .writes = "nothing: the earlier request of the vehicle goes"},
            {.save = "EHoteki_CsvWrite",
             .screen = "certificate: 登録 with a user the request line cannot hold",
             .open = [this] { openRequest(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     return refused(
                         [](HotekiSnapshot& s) { s.s.HtkKokyaku.使用者 = QStringLiteral("𠮷田　太郎"); });
                 },
             .check = [this](bool) { return standing(); },
             .writes = "nothing: the earlier request of the vehicle goes"},
        };
    }
};

TEST_F(RequestSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

TEST_F(LayoutSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::layout_save_cases_test
