// The table of save cases of the measuring settings (tests/support/save_cases.h): 登録 of the criteria
// (MESINIT.ini as a shop keeps it, its values read into the screen's boxes), every key of the plan changed
// by a second writer: with nothing changed nothing is written; the side-slip criterion changed is refused
// over the other's value of that key and written alone over every other key changed.
#include "settings_fixture.h"

#include "settings/car_db_list.h"
#include "settings/ehoteki_samples.h"
#include "settings/ehoteki_settings.h"
#include "settings/ini_reader.h"
#include "settings/link_kinds.h"
#include "settings/mesinit_table.h"
#include "settings/prtinit_keys.h"
#include "settings/register_position.h"
#include "settings/secrets.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using settings::MesPlan;

// Runs settings writers through one table: each row puts a file on disk, lets a second writer
// change it, runs the writer under test and returns what was lost. The rows' steps are lambdas on
// the fixture and hand results to each other through its fields. The opening step fills the file,
// the second writer's step stores a snapshot of it in other or otherKeys, and the check compares
// the file with that snapshot, so the steps work in that order alone. Keys which the tested writer
// owns are left out of the comparison and checked by value.
class MesSaveCasesTest : public SettingsTest
{
protected:
    QString file() const { return dataFile(QStringLiteral("MESINIT.ini")); }
    RowValues other; // the keys as the second writer left them
    // The criteria as openCriteria loaded them from the file. registerCriteria starts from a copy,
    // and boxKey and boxText derive the expected key and text from the same values.
    settings::MesIniSettings shown;
    // Belongs to shown and the file as they stood at the end of openCriteria. registerCriteria
    // hands it to the writer, so openCriteria has to run first.
    std::unique_ptr<ini::Baseline> baseline;

    // The row covers the keys which the criteria plan yields for shown, not whatever else
    // MESINIT.ini holds.
    IniRow criteriaKeys() const
    {
        return {file(), settings::MesIni_Texts(settings::MesIni_Plan(MesPlan::Criteria), shown).keys};
    }
    // The key of the side-slip criterion: the one key the box's change makes another text.
    QString boxKey() const
    {
        settings::MesIniSettings changed = shown;
        // The step of 2 has to be the same here, in boxText and in registerCriteria. Otherwise the
        // check would expect another key or text than the one registered.
        changed.SideSlipStd[0] += 2;
        const QList<ini::ProfileKey> a =
            settings::MesIni_Texts(settings::MesIni_Plan(MesPlan::Criteria), shown).keys;
        const QList<ini::ProfileKey> b =
            settings::MesIni_Texts(settings::MesIni_Plan(MesPlan::Criteria), changed).keys;
        // Entries are paired by index, which works because both lists come from the same plan and
        // differ in one value of the settings. The first pair with unequal texts names the key.
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].value != b[i].value)
                return a[i].key;
        // Reached when the change alters no text at all. openCriteria asserts that this does not
        // happen, since the box would then have no key to test.
        return {};
    }
    // Gives the text that a touched box should leave in the file. The plan's texts are built again
    // from the changed copy and the entry under boxKey is picked, so the expected text has the
    // writer's own number format.
    QString boxText() const
    {
        settings::MesIniSettings changed = shown;
        changed.SideSlipStd[0] += 2;
        for (const ini::ProfileKey& k :
             settings::MesIni_Texts(settings::MesIni_Plan(MesPlan::Criteria), changed).keys)
            if (k.key == boxKey())
                return k.value;
        return {};
    }
    void openCriteria()
    {
        settings::sysIni().LineCpuActive = 4;
        settings::MesIni_Read();
        // The whole plan is written before the load, so the file holds the criteria keys for the
        // second writer to change and shown comes from the file rather than from memory.
        ASSERT_TRUE(settings::MesIni_Write(MesPlan::Criteria, settings::mesIni(), file()));
        shown = settings::MesIni_Load(file());
        // Taken after the full write and from the same file as shown. A baseline from before that
        // write would make the test's own preparation look like a change by someone else.
        baseline =
            std::make_unique<ini::Baseline>(settings::MesIni_Baseline(MesPlan::Criteria, shown, file()));
        ASSERT_FALSE(boxKey().isEmpty());
    }
    // Without touch the values equal shown, which stands for pressing 登録 with nothing edited. With
    // touch one criterion is raised by 2. A report that is not ok becomes DbChangedElsewhere
    // whatever its cause, so the check of the file has to tell the rest.
    DbResult registerCriteria(bool touch)
    {
        settings::MesIniSettings values = shown;
        if (touch)
            values.SideSlipStd[0] += 2;
        const ini::WriteReport r =
            settings::MesIni_WriteChanged(MesPlan::Criteria, values, file(), baseline.get());
        return r.ok() ? DbOk : DbChangedElsewhere;
    }

    // ---- the operating settings' loader: the keys it settles itself ----
    QString sysinit() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
    IniRow everyKey() const { return IniRow::of(sysinit()); }
    void openLoader()
    {
        // Starts from no file, so keys left by an earlier opening cannot hide what this one has to
        // supply.
        QFile::remove(sysinit());
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")},
             {QStringLiteral("動作条件"), QStringLiteral("部品ｺｰﾄﾞ桁数"), QStringLiteral("015")},
             {QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")}},
            sysinit()));
        // The first reading settles what a file lacks (the privacy defaults, the migration flag).
        settings::SysIni_Read();
    }
    // The backup-media key is left out of the comparison because the loader sets it itself, over
    // the second writer's value. It is then checked on its own: the default for the read is empty,
    // so a missing key is reported just like a wrong value.
    QStringList loaderLost()
    {
        const QString media = QStringLiteral("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ");
        QStringList lost = everyKey().lost(otherKeys, {media});
        if (ini::GetPrivateProfileString(QStringLiteral("動作条件"), media, {}, sysinit()) !=
            QStringLiteral("0"))
            lost << media + QStringLiteral(" not settled by its rule (no removable backup: 0)");
        return lost;
    }
    // Shared by the loader, list, position and link rows. Each row's second writer overwrites it,
    // so a check is valid only until the next row's second writer has run.
    RowValues otherKeys;

    // ---- the car-model databases' list, changed on what the file lists now ----
    QString listKey() const { return QStringLiteral("使用車種DB"); }
    void openList()
    {
        QFile::remove(sysinit());
        // The list ends each name with a colon, the last one too, so a database is added by
        // appending its name and a colon.
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("ﾏｽﾀｰ関係"), listKey(), QStringLiteral("ルメスタ自動車:サンプル工業:")},
             {QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")},
             {QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")}},
            sysinit()));
        settings::SysIni_Read();
    }
    // The second writer: every other key changed, and a database added to the list.
    void listOther()
    {
        // The list key is spared here because a generated text would destroy the list. It gets a
        // meaningful change in the next step instead.
        everyKey().changeEverything({listKey()});
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("ﾏｽﾀｰ関係"), listKey(), QStringLiteral("ルメスタ自動車:サンプル工業:他社:")}},
            sysinit()));
        // The snapshot is read back after both writes. The result of changeEverything would still
        // show the list without 他社.
        otherKeys = everyKey().stored();
    }
    QStringList listLost()
    {
        QStringList lost = everyKey().lost(otherKeys, {listKey(), QStringLiteral("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ")});
        const QString now =
            ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), listKey(), {}, sysinit());
        // The list has two writers, so it is tested for both additions instead of being compared
        // with the snapshot. From ルメスタ自動車:サンプル工業: the second writer adds 他社: and the edit adds
        // 新メーカー:. An edit based on the list as first opened would drop 他社:, and one that wrote
        // nothing would lack 新メーカー:.
        if (!now.contains(QStringLiteral("他社:")) || !now.contains(QStringLiteral("新メーカー:")))
            lost << listKey() + QStringLiteral(" lost a database: ") + now;
        return lost;
    }

    // ---- the certificate register's print position, advanced from where the print began ----
    QString prtinit() const { return dataFile(settings::prtinit::kFileName); }
    IniRow conditionKeys() const { return IniRow::of(prtinit(), {settings::prtinit::kCond2}); }
    // The three keys the advance itself writes. The second writer spares them, so the position is
    // still the one the print began at, and positionLost leaves them out of its comparison.
    static QStringList positionKeys()
    {
        return {QStringLiteral("前回印字面"), QStringLiteral("前回印字行"),
                QStringLiteral("前回印字終了番号")};
    }
    void openPosition()
    {
        QFile::remove(prtinit());
        // Side 0, row 3 and last number 120 have to equal the starting position passed to
        // RegisterPosition_Advance in the table. The title and the start position are there as
        // keys that the advance must leave alone.
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{settings::prtinit::kCond2, QStringLiteral("前回印字面"), QStringLiteral("0")},
             {settings::prtinit::kCond2, QStringLiteral("前回印字行"), QStringLiteral("3")},
             {settings::prtinit::kCond2, QStringLiteral("前回印字終了番号"), QStringLiteral("120")},
             {settings::prtinit::kCond2, QStringLiteral("台帳印字開始位置"), QStringLiteral("1")},
             {settings::prtinit::kCond2, QStringLiteral("台帳ﾀｲﾄﾙ"), QStringLiteral("保安基準適合証")}},
            prtinit()));
    }
    QStringList positionLost()
    {
        QStringList lost = conditionKeys().lost(otherKeys, positionKeys());
        const settings::RegisterPosition now = settings::RegisterPosition_Read(prtinit());
        // The print went from row 3 and number 120 to row 5 and number 122 on side 0. A side that
        // could not be read counts as -1 and so fails the comparison with 0.
        if (now.row != 5 || now.lastNo != 122 || now.side.value_or(-1) != 0)
            lost << QStringLiteral("the position not the one printed to: %1/%2").arg(now.row).arg(now.lastNo);
        return lost;
    }

    // ---- the stand-alone fallback: the six link keys reset, the clerk's other keys left ----
    static QStringList linkKeys()
    {
        using namespace settings::sysinit;
        // The names are picked by index from the colon-separated key list, so the constants and
        // the list have to stay in step. The order of the result matters too: linkLost takes the
        // first entry as the link's own key.
        const QStringList keys = kSysIniKeyList.split(u':');
        return {keys[kLinkCpu],         keys[kLinkSystemName], keys[kOrderTitleLong],
                keys[kOrderTitleShort], keys[kOrderDigits],    keys[kLinkCpuKind]};
    }
    void openLink()
    {
        QFile::remove(sysinit());
        QList<ini::ProfileKey> keys;
        int n = 1;
        // The six keys get the values 1 to 6, none of them 0, so a reset can be told from a value
        // that was there from the start.
        for (const QString& k : linkKeys())
            keys.push_back({QStringLiteral("動作条件"), k, QString::number(n++)});
        keys.push_back({QStringLiteral("動作条件"), QStringLiteral("部品ｺｰﾄﾞ桁数"), QStringLiteral("015")});
        keys.push_back({QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")});
        ASSERT_TRUE(ini::WriteProfileKeys(keys, sysinit()));
    }
    QStringList linkLost()
    {
        // The link keys are left out because the reset is meant to overwrite them, even where the
        // second writer changed them. The first of them stands for the reset and has to read 0,
        // while a change to a key outside the six counts as lost.
        QStringList lost = everyKey().lost(otherKeys, linkKeys());
        if (ini::GetPrivateProfileString(QStringLiteral("動作条件"), linkKeys()[0], {}, sysinit()) !=
            QStringLiteral("0"))
            lost << QStringLiteral("the link not reset to stand-alone");
        return lost;
    }

    // The lambdas hold this, so the rows must not outlive the fixture. The criteria row has a box
    // to touch and therefore gives two second writers: one changes the box's key as well, where a
    // touched save must be refused, and one spares it, where the save must go through. The other
    // rows ignore touch.
    QVector<SaveCase> cases()
    {
        return {
            {.save = "MesIni_WriteChanged",
             .screen = "measuring settings: 登録 of the criteria (the side-slip criterion)",
             .open = [this] { openCriteria(); },
             .meanwhile = [this] { other = criteriaKeys().changeEverything(); },
             .run = [this](bool touch) { return registerCriteria(touch); },
             .check =
                 [this](bool touch) { return criteriaKeys().lostBut(other, touch, boxKey(), boxText()); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = criteriaKeys().changeEverything({boxKey()}); }},
            {.save = "settings/ini_reader.cpp:write",
             .screen = "operating settings read again (at start, after a settings screen's 登録)",
             .open = [this] { openLoader(); },
             .meanwhile = [this] { otherKeys = everyKey().changeEverything(); },
             .run =
                 [](bool) {
                     // The reading is itself the save under test and hands back no result, so DbOk
                     // is fixed and loaderLost decides whether the case holds.
                     settings::SysIni_Read();
                     return DbOk;
                 },
             .check = [this](bool) { return loaderLost(); },
             .writes = "the backup-media key by its rule; a default only for a key the file lacks"},
            {.save = "CarDbList_Edit",
             .screen = "car-model master: a database added to the list",
             .open = [this] { openList(); },
             .meanwhile = [this] { listOther(); },
             .run =
                 [](bool) {
                     // The new name is appended to the text handed to the callback, not to a list
                     // remembered from the opening. This is what lets the second writer's 他社:
                     // survive.
                     return settings::CarDbList_Edit(
                                [](const QString& now) { return now + QStringLiteral("新メーカー:"); })
                                ? DbOk
                                : DbNotFound;
                 },
             .check = [this](bool) { return listLost(); },
             .writes = "the list of car-model databases as the file lists it now, with the one added"},
            {.save = "RegisterPosition_Update",
             .screen = "certificate register: the print position after a print",
             .open = [this] { openPosition(); },
             .meanwhile = [this] { otherKeys = conditionKeys().changeEverything(positionKeys()); },
             .run =
                 [](bool) {
                     // The first position is where the print began and matches what openPosition
                     // wrote, the second is where it ended. The second writer leaves these keys
                     // alone, so Written is the expected result.
                     const settings::PositionUpdate u =
                         settings::RegisterPosition_Advance({0, 3, 120}, {0, 5, 122}, [] { return true; });
                     return u.result == settings::PositionResult::Written ? DbOk : DbChangedElsewhere;
                 },
             .check = [this](bool) { return positionLost(); },
             .writes = "the register's print position, from where the print began"},
            {.save = "LinkSettings_StandAlone",
             .screen = "start: the link program missing, the settings fall back to stand-alone",
             .open = [this] { openLink(); },
             .meanwhile = [this] { otherKeys = everyKey().changeEverything(); },
             .run =
                 [](bool) {
                     // Gives no result to judge, so linkLost finds out from the file whether the
                     // reset took place.
                     settings::LinkSettings_StandAlone();
                     return DbOk;
                 },
             .check = [this](bool) { return linkLost(); },
             .writes = "the six keys of the link, reset to stand-alone"},
        };
    }
};

TEST_F(MesSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

// The demo installation's sample persons of the electronic certificate, and a secret moved from its settings
// key into the keychain: each writes its own keys only, on the file as it holds them then.
class SecretSaveCasesTest : public SettingsTest
{
protected:
    // Filled by the second writer of either row and read by that row's check. The two rows use
    // different files, so a snapshot fits its own row alone.
    RowValues other;
    QString samplesFolder() const { return path(QStringLiteral("database")); }
    QString samplesFile() const { return samplesFolder() + QStringLiteral("/eHoteki/eHoteki.ini"); }
    IniRow samplesKeys() const { return IniRow::of(samplesFile()); }
    void openSamples()
    {
        QDir().mkpath(samplesFolder() + QStringLiteral("/eHoteki"));
        // The section names no person, so at this point the samples could still be filled in. The
        // person appears later, between the opening and the fill.
        writeIni(samplesFile(),
                 QStringLiteral("[電子保適]\n運用=1\n事業場ID=J100\nURL=https://a.example/\n"));
    }
    // The second writer registers a person of its own meanwhile, and changes every key.
    void samplesOther()
    {
        // The person is written before the change of every key, so the name is part of the
        // snapshot as well. The fill then has to notice it in the file and leave the section as it
        // is.
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("電子保適"), QStringLiteral("氏名01"), QStringLiteral("他端末 一郎")}},
            samplesFile()));
        other = samplesKeys().changeEverything();
    }

    QString secretFile() const { return dataFile(QStringLiteral("MAILINIT.ini")); }
    // Both have to match the text written by openSecret, and secretLost finds the secret's entry
    // by the same key name.
    const QString section = QStringLiteral("メール"), secretKey = QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ");
    IniRow secretOthers() const { return IniRow::of(secretFile(), {}, {}); }
    void openSecret()
    {
        writeIni(secretFile(),
                 QStringLiteral("[メール]\nEMﾕｰｻﾞｰ=shop\nEMﾊﾟｽﾜｰﾄﾞ=clear-pw\nEMPOP=pop.example\n"));
    }
    QStringList secretLost()
    {
        QStringList lost;
        const RowValues now = secretOthers().stored();
        // Entries are compared by position, so both snapshots need the same key order. The
        // secret's entry is skipped because the move blanks it. If the file became shorter,
        // value(i) gives an empty pair instead of reading past the end, and the key is listed as
        // lost.
        for (qsizetype i = 0; i < other.size(); ++i)
            if (!other[i].first.endsWith(secretKey) && other[i].second != now.value(i).second)
                lost << other[i].first;
        // The default is empty, so a blanked key and a removed key both pass. What counts is that
        // the clear text is gone from the file.
        if (!ini::GetPrivateProfileString(section, secretKey, QString(), secretFile()).isEmpty())
            lost << QStringLiteral("the secret left in the file");
        if (settings::keychainRead(QStringLiteral("save-case-secret")).value != QStringLiteral("clear-pw"))
            lost << QStringLiteral("the secret not in the keychain");
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "filled",
             .screen = "demo installation: the electronic certificate's sample persons",
             .open = [this] { openSamples(); },
             .meanwhile = [this] { samplesOther(); },
             .run =
                 [this](bool) {
                     // AlreadySet is the one result that passes: the second writer's person was
                     // there first. A fill that went ahead would return something else and end as
                     // DbTableError.
                     return settings::EHotekiSamples_Fill(samplesFolder()) ==
                                    settings::SamplePersons::AlreadySet
                                ? DbOk
                                : DbTableError;
                 },
             .check = [this](bool) { return samplesKeys().lost(other); },
             .writes = "the two sample persons, only while the file names no person"},
            {.save = "loadSecret",
             .screen = "start: a secret stored in clear moved into the keychain",
             .open = [this] { openSecret(); },
             .meanwhile = [this] { other = secretOthers().changeEverything({secretKey}); },
             .run =
                 [this](bool) {
                     const settings::Secret s = settings::Secret::located(
                         secretFile(), section, secretKey, QStringLiteral("save-case-secret"), {});
                     // Asking for the value is the step that moves the secret, so the case would
                     // test nothing without this call. secretLost afterwards looks for clear-pw in
                     // the keychain under the same entry name.
                     return s.value() == QStringLiteral("clear-pw") ? DbOk : DbTableError;
                 },
             .check = [this](bool) { return secretLost(); },
             .writes =
                 "the secret's key blanked once the keychain holds it, while the file holds what moved"},
        };
    }
};

TEST_F(SecretSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
