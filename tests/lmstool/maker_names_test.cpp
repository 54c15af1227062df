// Car names and body shapes from a certificate reader: the conversion table of 各種変換.mdb, the cleaning
// rules and the code lists of 各種マスター.mdb on real files; a name the list lacks registered through
// the dialog (code, car-model database list) or cancelled; unsafe database names refused.
#include "lmstool/code_list.h"
#include "lmstool/maker_names.h"
#include "lmstool/ui/NameRegistrationDialog.h"

#include "controls/refusal_note.h"

#include "dialog_watch.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace lm::test
{
namespace
{

// Sets up real master and conversion databases and a SYSINIT.ini on disk, so that the tests can
// pass a raw name to MakerName_Normalize and check what comes of it. The call rewrites the name in
// place and leaves the code and name it settled on in codeSelection(); registrations also show in
// the code tables and in the ini file's list. A registration dialog blocks that call, so a
// DialogWatch has to exist beforehand to answer it from its timer.
class MakerNames : public TestEnv
{
protected:
    // The registrations open the real dialog, which the tests drive.
    const NameRegistrationOpener dialog = NameRegistrationDialog_Opener();
    void SetUp() override
    {
        TestEnv::SetUp();
        // These four are shared by the whole process, so values left by an earlier test would
        // otherwise reach this one.
        settings::paths().reset();
        settings::sysIni().reset();
        storeState().reset();
        codeSelection().reset();
        dbDir = path(QStringLiteral("db"));
        QDir().mkpath(dbDir);
        storeState().DataBaseDir = dbDir;
        schema::Schema_CreateMasters(dbDir);
        MasterSamples_FillConversions(dbDir); // 車名: TOYOTA -> トヨタ, NISSAN -> ニッサン
        // The gap at code 3 is the next free code the registration test expects. The highest
        // priority is 4, so a newly registered name gets 5.
        master(QStringLiteral(
            "INSERT INTO M車名 (コード, 名称, 優先度) VALUES (1, 'トヨタ', 1), (2, 'いすゞ', 2), "
            "(4, 'ニッサン', 3), (9999, '該当なし', 4)"));
        // Emptied first because the body shape test compares the whole table, which must hold just
        // the two rows inserted here.
        master(QStringLiteral("DELETE FROM M車体形状"));
        master(QStringLiteral(
            "INSERT INTO M車体形状 (コード, 名称, 優先度, 種類) VALUES (1, 'ｽﾃｰｼｮﾝﾜｺﾞﾝ', 1, 0), "
            "(2, 'ﾊﾞﾝ', 2, 0)"));
        settings::paths().DataDir = path(QStringLiteral("data"));
        QDir().mkpath(settings::paths().DataDir);
        // The list closes each name with a colon. It has to be in the file before SysIni_Read,
        // which brings it into settings::sysIni().CarModelDbList.
        ini::WritePrivateProfileString(settings::sysinit::kMasters, QStringLiteral("使用車種DB"),
                                       QStringLiteral("トヨタ:"), sysinit());
        settings::SysIni_Read();
    }
    void TearDown() override
    {
        settings::paths().reset();
        settings::sysIni().reset();
        storeState().reset();
        codeSelection().reset();
        TestEnv::TearDown();
    }
    QString sysinit() const { return path(QStringLiteral("data/SYSINIT.ini")); }
    // Runs one statement on a connection of its own and closes it, so the fixture does not keep
    // the file open while the tested code works on it.
    void master(const QString& sql)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/各種マスター.mdb"));
        db->execute(sql);
        db->close();
    }
    // "code:name" of every row of a code table, by code.
    QStringList rows(const QString& table)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/各種マスター.mdb"), true);
        QStringList out;
        // The priority follows as a third part, as in "3:ＭＡＺＤＡ:5". Sorting by code gives a fixed
        // order, so whole lists can be compared.
        auto rs = db->openQuery(QStringLiteral("SELECT コード, 名称, 優先度 FROM ") + db->qualified(table) +
                                QStringLiteral(" ORDER BY コード"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u':' + rs.value(1).toString() + u':' + rs.value(2).toString();
        rs.close();
        db->close();
        return out;
    }
    // Reads the file itself instead of settings::sysIni(), so a test can tell a saved list from
    // one changed only in memory.
    QString dbListInFile() const
    {
        return ini::GetPrivateProfileString(settings::sysinit::kMasters, QStringLiteral("使用車種DB"),
                                            QString(), sysinit());
    }

    QString dbDir;
    // Collects the messages the dialog raises; the refusal test counts them in asked and reads the
    // newest through last().
    ScriptedPrompter prompter;
};

TEST_F(MakerNames, KnownNamesTakeTheirCodeWithoutTheDialog)
{
    const struct {
        const char* kind;
        const char* name;
        const char* normalised;
        int code;
    } cases[] = {
        {"車名", "TOYOTA", "トヨタ", 1},           // conversion table
        {"車名", "いすず", "いすゞ", 2},           // hiragana, then the usual spelling
        {"車名", "ｲｽ ｽﾞ", "いすゞ", 2},            // half-width with a blank
        {"車名", "日産", "ニッサン", 4},           //
        {"車名", "", "該当なし", 9999},            //
        {"車体形状", "ｽﾃｰｼｮﾝﾜｺ", "ｽﾃｰｼｮﾝﾜｺﾞﾝ", 1}, // truncated by the reader
        {"車体形状", "バン", "ﾊﾞﾝ", 2},            // full-width to half-width
    };
    // No dialog is expected. Should one open, cancelling it lets the blocked call return, and the
    // count below reports it.
    DialogWatch<NameRegistrationDialog> watch([](NameRegistrationDialog* d) { d->CancelButton->click(); });
    for (const auto& c : cases) {
        QString name = QString::fromUtf8(c.name);
        ASSERT_TRUE(MakerName_Normalize(QString::fromUtf8(c.kind), name, dialog)) << c.name;
        EXPECT_EQ(name, QString::fromUtf8(c.normalised));
        EXPECT_EQ(codeSelection().SelCode.toInt(), c.code) << c.name;
        EXPECT_EQ(codeSelection().SelName, QString::fromUtf8(c.normalised));
    }
    EXPECT_EQ(watch.shown, 0);
}

TEST_F(MakerNames, ANewNameIsRegisteredUnderTheNextFreeCodeAndFoundNextTime)
{
    // The step runs while MakerName_Normalize is still waiting on the dialog, so it sees the name
    // already normalised: "mazda" has become full-width capitals.
    DialogWatch<NameRegistrationDialog> watch([](NameRegistrationDialog* d) {
        EXPECT_EQ(d->KindLabel->text(), QStringLiteral("車名"));
        EXPECT_EQ(d->NameEdit->text(), QStringLiteral("ＭＡＺＤＡ"));
        EXPECT_EQ(d->CodeEdit->value(), 3); // 1, 2 and 4 are taken
        EXPECT_FALSE(d->CarDbCheck->isHidden());
        d->OkButton->click();
    });
    QString name = QStringLiteral("mazda");
    ASSERT_TRUE(MakerName_Normalize(QStringLiteral("車名"), name, dialog));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(name, QStringLiteral("ＭＡＺＤＡ"));
    EXPECT_EQ(codeSelection().SelCode.toInt(), 3);
    EXPECT_EQ(codeSelection().SelName, QStringLiteral("ＭＡＺＤＡ"));
    EXPECT_TRUE(rows(QStringLiteral("M車名")).contains(QStringLiteral("3:ＭＡＺＤＡ:5")));
    EXPECT_EQ(dbListInFile(), QStringLiteral("トヨタ:")); // not asked for

    // With the selection cleared, code 3 can only come from looking the name up in the table.
    codeSelection().reset();
    ASSERT_TRUE(CodeList_FindName(QStringLiteral("車名"), QStringLiteral("ＭＡＺＤＡ")));
    EXPECT_EQ(codeSelection().SelCode.toInt(), 3);
    EXPECT_EQ(watch.shown, 1);
}

// Over the main window the registration is as big as what it shows, and its code box says why it refuses a
// code above the highest (the key was dropped without a word).
TEST_F(MakerNames, TheRegistrationFitsWhatItShowsAndItsCodeBoxSaysWhatItTakes)
{
    QWidget main;
    main.resize(1200, 900);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QSize shown, least;
    QString note;
    int code = 0;
    DialogWatch<NameRegistrationDialog> watch([&](NameRegistrationDialog* d) {
        // The sizes, the value and the note are copied out here, while the dialog is open, and
        // compared after the call has returned.
        shown = d->size();
        least = d->minimumSizeHint();
        d->CodeEdit->setFocus();
        d->CodeEdit->selectAll();
        // The selected proposal is replaced by the typing. Four nines give 9999, which is within
        // 32,767; the fifth would make 99999, so that key is refused and the value stays 9999.
        QTest::keyClicks(d->CodeEdit, QStringLiteral("99999"));
        code = d->CodeEdit->value();
        if (const QLabel* n = RefusalNote_Of(d->CodeEdit))
            note = n->text();
        d->CancelButton->click();
    });
    QString name = QStringLiteral("mazda");
    MakerName_Normalize(QStringLiteral("車名"), name, dialog);
    ASSERT_EQ(watch.shown, 1);
    // expandedTo takes the larger width and the larger height, so the result equals shown only if
    // the dialog is at least its minimum hint in both directions.
    EXPECT_EQ(shown.expandedTo(least), shown) << "everything it shows has its room";
    EXPECT_LT(shown.width(), main.width());
    EXPECT_LT(shown.height(), main.height());
    EXPECT_EQ(code, 9999);
    EXPECT_EQ(note, QStringLiteral("この欄に入るのは 1～32,767 の数です｡"));
}

TEST_F(MakerNames, ABodyShapeGetsItsCodeWithoutTheDatabaseChoice)
{
    DialogWatch<NameRegistrationDialog> watch([](NameRegistrationDialog* d) {
        // isHidden asks whether the check box itself was hidden, whatever the state of its parent.
        EXPECT_TRUE(d->CarDbCheck->isHidden());
        EXPECT_EQ(d->NameEdit->text(), QStringLiteral("ﾀﾞﾝﾌﾟ"));
        // Overrides the proposed code. The priority does not follow the code: the row ends up as
        // 20 with priority 3, one above the existing 2.
        d->CodeEdit->setValue(20);
        d->OkButton->click();
    });
    QString name = QStringLiteral("ダンプ");
    ASSERT_TRUE(MakerName_Normalize(QStringLiteral("車体形状"), name, dialog));
    EXPECT_EQ(codeSelection().SelCode.toInt(), 20);
    EXPECT_EQ(rows(QStringLiteral("M車体形状")),
              QStringList({QStringLiteral("1:ｽﾃｰｼｮﾝﾜｺﾞﾝ:1"), QStringLiteral("2:ﾊﾞﾝ:2"),
                           QStringLiteral("20:ﾀﾞﾝﾌﾟ:3")}));
}

TEST_F(MakerNames, AsCarModelDatabaseTheNameJoinsTheListOnceAndIsLoaded)
{
    DialogWatch<NameRegistrationDialog> watch([](NameRegistrationDialog* d) {
        d->CarDbCheck->setChecked(true);
        d->OkButton->click();
    });
    QString name = QStringLiteral("ｽｽﾞｷ");
    ASSERT_TRUE(MakerName_Normalize(QStringLiteral("車名"), name, dialog));
    // The name is appended with its own colon, both in the file and in the settings already
    // loaded.
    EXPECT_EQ(dbListInFile(), QStringLiteral("トヨタ:スズキ:"));
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("トヨタ:スズキ:"));

    // A name already in the list leaves it unchanged, and an empty list becomes just the name and
    // its colon.
    EXPECT_EQ(CarDbList_Appended(QStringLiteral("トヨタ:スズキ:"), QStringLiteral("スズキ")),
              QStringLiteral("トヨタ:スズキ:"));
    EXPECT_EQ(CarDbList_Appended(QString(), QStringLiteral("ス")), QStringLiteral("ス:"));
}

// The registration goes through the opener it is handed: what it asks is the name as the code lists hold
// it, a database name it gives joins the list only when safe, and without an opener nothing is taken.
TEST_F(MakerNames, TheRegistrationGoesThroughTheOpenerItIsHanded)
{
    QList<NameRegistrationRequest> asked;
    NameRegistration answer{30, -1, QStringLiteral("../車種")};
    // Stands in for the dialog and answers at once, so this test needs no DialogWatch.
    const NameRegistrationOpener own = [&](const NameRegistrationRequest& r) {
        asked << r;
        return answer;
    };
    QString name = QStringLiteral("ｽｽﾞｷ");
    const bool taken = MakerName_Normalize(QStringLiteral("車名"), name, own);
    ASSERT_TRUE(taken);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].kind, QStringLiteral("車名"));
    EXPECT_EQ(asked[0].name, QStringLiteral("スズキ"));
    // The selection takes the code and name of the answer, not the name that was asked. The "../"
    // keeps that name out of the database list but does not fail the call.
    EXPECT_EQ(codeSelection().SelCode.toInt(), 30);
    EXPECT_EQ(codeSelection().SelName, QStringLiteral("../車種"));
    EXPECT_EQ(dbListInFile(), QStringLiteral("トヨタ:")) << "an unsafe database name joined the list";

    name = QStringLiteral("ﾀﾞｲﾊﾂ");
    // ﾀﾞｲﾊﾂ is not in the code list, so it would need a registration; with an empty opener the
    // call returns false.
    const bool withoutOpener = MakerName_Normalize(QStringLiteral("車名"), name, {});
    EXPECT_FALSE(withoutOpener);
}

TEST_F(MakerNames, AnUnsafeDatabaseNameOrATakenCodeIsRefusedAndTheDialogStays)
{
    const QStringList before = rows(QStringLiteral("M車名"));
    // The watch runs its step once per dialog, so all the refused attempts are made on the same
    // open dialog, which is cancelled at the end.
    DialogWatch<NameRegistrationDialog> watch([this](NameRegistrationDialog* d) {
        prompter.asked.clear();
        d->CarDbCheck->setChecked(true);
        // One name climbs out of a directory, one holds the colon that separates the list's names,
        // and one holds a path separator. Each click adds one message, hence three.
        for (const QString& unsafe :
             {QStringLiteral("../車種"), QStringLiteral("A:B"), QStringLiteral("A\\B")}) {
            d->NameEdit->setText(unsafe);
            d->OkButton->click();
            EXPECT_TRUE(d->isVisible()) << unsafe.toStdString();
        }
        ASSERT_EQ(prompter.asked.size(), 3);
        EXPECT_EQ(prompter.last().title, QStringLiteral("名称登録"));
        EXPECT_TRUE(prompter.last().text.startsWith(
            QStringLiteral("この名称は車種データベースの名前に使用できません｡")));

        // The name is acceptable now, so the fourth message can only be about the code.
        d->NameEdit->setText(QStringLiteral("スズキ"));
        d->CodeEdit->setValue(4); // ニッサン's
        d->OkButton->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(prompter.asked.size(), 4);
        EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ｺｰﾄﾞ 4 は既に使用されています｡")));

        // Code 4 is still in the box, yet the message asks for the name: an empty name is reported
        // ahead of a taken code.
        d->NameEdit->clear();
        d->OkButton->click();
        EXPECT_EQ(prompter.last().text, QStringLiteral("名称を入力して下さい｡"));
        d->CancelButton->click();
    });
    codeSelection().SelName = QStringLiteral("前回");
    QString name = QStringLiteral("ｽｽﾞｷ");
    EXPECT_FALSE(MakerName_Normalize(QStringLiteral("車名"), name, dialog));
    EXPECT_EQ(watch.shown, 1);
    // After the refusals and the cancel, the table, the ini file and the loaded settings are all
    // as they were.
    EXPECT_EQ(rows(QStringLiteral("M車名")), before);
    EXPECT_EQ(dbListInFile(), QStringLiteral("トヨタ:"));
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("トヨタ:"));
}

TEST_F(MakerNames, WithoutItsCodeListNothingIsTakenOrAsked)
{
    QFile::remove(dbDir + QStringLiteral("/各種マスター.mdb"));
    DialogWatch<NameRegistrationDialog> watch([](NameRegistrationDialog* d) { d->CancelButton->click(); });
    QString name = QStringLiteral("ｽｽﾞｷ");
    EXPECT_FALSE(MakerName_Normalize(QStringLiteral("車名"), name, dialog));
    // The spelling is still normalised although the call fails, so a false result does not mean
    // the name was left untouched.
    EXPECT_EQ(name, QStringLiteral("スズキ"));
    EXPECT_EQ(watch.shown, 0);
    // Without the table there is no code to propose, which is reported as -1; adding a name
    // reports its failure as a non-empty text.
    EXPECT_EQ(CodeTable_NextFreeCode(QStringLiteral("車名")), -1);
    EXPECT_FALSE(CodeTable_AddName(QStringLiteral("車名"), 5, QStringLiteral("スズキ")).isEmpty());
}

} // namespace
} // namespace lm::test
