// The table of save cases of the code associations (tests/support/save_cases.h): 登録 of the record-book
// rule of private passenger cars, every key of [識別設定] changed by a second writer: with nothing changed
// nothing is written; a kind ticked on the rule is refused over the other's change of that rule and
// written alone over every other rule changed.
#include "setup/setup_rules_fixture.h"

#include "platform/ini/ini_file.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "setup/code_def.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_cert.h"
#include "setup/prtini_common.h"
#include "setup/sysini_register.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "support/save_cases.h"
#include "support/shipped_data.h"

namespace lm::test::code_def_save_cases_test
{
namespace
{

using namespace setup;

class CodeDefSaveCasesTest : public SetupTest
{
protected:
    QString sysinit() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
    const QString section = QStringLiteral("識別設定");
    const QString ruleKey = QStringLiteral("(記録簿)自家用乗用");
    RowValues other; // the keys as the second writer left them
    CodeDefSnapshot s;
    QList<ini::ProfileKey> keys;
    QString typed;

    IniRow rules() const { return {sysinit(), keys}; }
    void openCodes()
    {
        writeIni(sysinit(), QStringLiteral("[動作条件]\n検査ライン接続方式=1\n"));
        settings::SysIni_Read();
        settings::ShikibetsuIni_Read();
        settings::MesIni_Read();
        codeDb();
        s = CodeDefSnapshot{};
        ASSERT_EQ(CodeDef_ReadRegulations(s), std::nullopt);
        CodeDef_CriteriaLists(s);
        for (int list = 0; list <= 4; ++list)
            CodeDef_Select(s, list, 0);
        // Every rule of the section stored, as the screen's registrations leave them.
        for (int button = 20; button <= 24; ++button)
            ASSERT_TRUE(CodeDef_Register(s, button));
        s = CodeDefSnapshot{};
        ASSERT_EQ(CodeDef_ReadRegulations(s), std::nullopt);
        CodeDef_CriteriaLists(s);
        for (int list = 0; list <= 4; ++list)
            CodeDef_Select(s, list, 0);
        CodeDef_Select(s, 3, 0); // 自家用乗用
        keys.clear();
        for (const QString& k : ini::ProfileKeyNames(section, sysinit()))
            keys.push_back({section, k, {}});
        prompter.asked.clear();
    }
    DbResult registerRule(bool touch)
    {
        if (touch)
            CodeDef_Toggle(s, 3, 0, 5, s.tables[3][0][5] != QStringLiteral("1"));
        const bool ok = CodeDef_Register(s, 23);
        typed = ini::GetPrivateProfileString(section, ruleKey, {}, sysinit());
        return ok ? DbOk : DbChangedElsewhere;
    }
    QStringList rulesLost(bool touch)
    {
        if (!touch)
            return rules().lost(other);
        QStringList out = rules().lost(other, {ruleKey});
        // The other writer left the rule as the screen opened on it: the tick makes it another.
        for (const auto& [column, value] : other)
            if (column == section + u'.' + ruleKey && typed == value.toString())
                out << QStringLiteral("the ticked kind not written");
        return out;
    }

    // ---- 初期設定: the rules and the exhaust associations set back to the defaults file's ----
    // Every key of the file outside the two sections the defaults write.
    IniRow otherSections() const
    {
        return IniRow::of(sysinit(), {}, {section, QStringLiteral("排ｶﾞｽ関連付け")});
    }
    void openDefaults()
    {
        openCodes();
        writeFile(dataFile(QStringLiteral("SysDefault.ini")),
                  readFile(QStringLiteral(LM_SOURCE_DIR "/data/data/SysDefault.ini")));
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")},
             {QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")}},
            sysinit()));
    }
    // The second writer: every key of the file changed, the defaults' sections too.
    void defaultsOther()
    {
        rules().changeEverything();
        other = otherSections().changeEverything();
    }

    // ---- 印字環境-基本: 登録 (an offset box), the print settings written through the keyed writer ----
    PrtBasicSnapshot basic;
    std::unique_ptr<ini::Baseline> basicShown;
    RowValues otherBasic;
    QString basicSection, basicKey, basicTyped;
    IniRow basicKeys() const { return {PrtIni_File(), PrtBasic_Keys(basic)}; }
    void openBasic()
    {
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        // An offset stored with a trailing zero (the box shows it as a number).
        writeIni(PrtIni_File(), QStringLiteral("[印字条件1]\n記録簿バージョン=2\n燃料タンク数=3\n"));
        settings::PrtIni_Read();
        basic = PrtBasic_Fill();
        basicShown = std::make_unique<ini::Baseline>(PrtIni_Shown(PrtBasic_Keys(basic)));
        // The key the box's change makes another text, and that text.
        PrtBasicSnapshot changed = basic;
        changed.num2[0].shown += 1.5;
        const QList<ini::ProfileKey> a = PrtBasic_Keys(basic), b = PrtBasic_Keys(changed);
        basicKey.clear();
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i].value != b[i].value && basicKey.isEmpty()) {
                basicSection = a[i].section;
                basicKey = a[i].key;
                basicTyped = b[i].value;
            }
        ASSERT_FALSE(basicKey.isEmpty());
    }
    // A key of that name may stand in the preview's section too: the box's is the one of its section.
    QStringList basicLost(bool touch)
    {
        if (!touch)
            return basicKeys().lost(otherBasic);
        QStringList lost = basicKeys().lost(otherBasic, {basicKey});
        const QString now =
            ini::GetPrivateProfileString(basicSection, basicKey, IniRow::absent(), PrtIni_File());
        if (now != basicTyped)
            lost << basicKey + QStringLiteral(" not the typed ") + basicTyped + QStringLiteral(": ") + now;
        return lost;
    }
    DbResult registerBasic(bool touch)
    {
        PrtBasicSnapshot s2 = basic;
        if (touch)
            s2.num2[0].shown += 1.5;
        return PrtBasic_Register(s2, {[] {}}, basicShown.get()) ? DbOk : DbChangedElsewhere;
    }

    // ---- 印字環境-基本: 登録 of another record-book edition, the marks converted with the keys ----
    PrtBasicSnapshot edition;
    QStringList editionKeys; // the keys the edition's change writes
    void openEdition()
    {
        schema::Schema_CreateMissing(storeState().DataBaseDir);
        schema::Schema_CreateMasters(storeState().DataBaseDir);
        openBasic();
        edition = basic;
        edition.lv1[39] = QStringLiteral("1"); // edition 3
        ASSERT_TRUE(PrtBasic_EditionChanged(edition));
        editionKeys.clear();
        const QList<ini::ProfileKey> a = PrtBasic_Keys(basic), b = PrtBasic_Keys(edition);
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i].value != b[i].value)
                editionKeys << a[i].key;
        ASSERT_FALSE(editionKeys.isEmpty());
    }
    QStringList editionLost()
    {
        QStringList lost = basicKeys().lost(otherBasic, editionKeys);
        for (const ini::ProfileKey& k : PrtBasic_Keys(edition))
            if (editionKeys.contains(k.key) &&
                ini::GetPrivateProfileString(k.section, k.key, IniRow::absent(), PrtIni_File()) != k.value)
                lost << k.key + QStringLiteral(" not the edition chosen");
        return lost;
    }

    // ---- 印字環境-保適関連: 登録 (the company box), PRTINIT.ini and eHoteki.ini written together ----
    PrtCertSnapshot cert;
    std::unique_ptr<ini::Baseline> certShown;
    RowValues otherCert, otherOnline;
    QString certKey, certTyped;
    IniRow certKeys() const { return {PrtIni_File(), PrtCert_Keys(cert)}; }
    // The online keys but the persons' password markers (the passwords are the keychain's).
    IniRow onlineKeys() const
    {
        IniRow r{PrtCert_OnlineFile(), {}};
        for (const ini::ProfileKey& k : PrtCert_OnlineKeys(cert))
            if (!k.key.startsWith(QStringLiteral("PW")))
                r.keys.push_back(k);
        return r;
    }
    void openCert()
    {
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        writeIni(PrtIni_File(), QStringLiteral("[印字条件2]\n会社名1=ルメスタ自動車 \n"));
        settings::PrtIni_Read();
        settings::eHotekiIni_Read();
        cert = PrtCert_Fill();
        cert.onlineOpened = PrtCert_OnlineShown(cert); // as the screen takes it once filled
        certShown = std::make_unique<ini::Baseline>(PrtIni_Shown(PrtCert_Keys(cert)));
        PrtCertSnapshot changed = cert;
        changed.companyText += QStringLiteral("改");
        const QList<ini::ProfileKey> a = PrtCert_Keys(cert), b = PrtCert_Keys(changed);
        certKey.clear();
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i].value != b[i].value && certKey.isEmpty()) {
                certKey = a[i].key;
                certTyped = b[i].value;
            }
        ASSERT_FALSE(certKey.isEmpty());
    }
    void certOther(const QStringList& except = {})
    {
        otherCert = certKeys().changeEverything(except);
        otherOnline = onlineKeys().changeEverything();
    }
    DbResult registerCert(bool touch)
    {
        PrtCertSnapshot s2 = cert;
        if (touch)
            s2.companyText += QStringLiteral("改");
        return PrtCert_Register(s2, certShown.get()) ? DbOk : DbChangedElsewhere;
    }
    QStringList certLost(bool touch)
    {
        QStringList lost =
            certKeys().lostBut(otherCert, touch, certKey, certTyped) + onlineKeys().lost(otherOnline);
        return lost;
    }

    // ---- 動作環境 closed: the side-slip diagnosis switched off in both lines' measuring settings ----
    QVector<IniRow> lineFiles() const
    {
        QVector<IniRow> out;
        for (const QString& name : {settings::mesinit::kLine1File, settings::mesinit::kLine2File})
            out << IniRow::of(dataFile(name));
        return out;
    }
    QVector<RowValues> otherLines;
    QString diagnosisKey() const { return settings::mesIni(0).MesKeyCommon.value(13); }
    void openLines()
    {
        // A line kind without the alignment link (not 4 or 7).
        writeIni(sysinit(), QStringLiteral("[動作条件]\n検査ライン接続方式=1\nﾗｲﾝCPU=1\n"));
        settings::SysIni_Read();
        ASSERT_EQ(settings::sysIni().LineCpu(), 1);
        for (const QString& name : {settings::mesinit::kLine1File, settings::mesinit::kLine2File})
            writeIni(dataFile(name), QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\n") +
                                         settings::mesIni(0).MesKeyCommon.value(13) +
                                         QStringLiteral("=1\n保安基準上限=5\n[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
        settings::MesIni_Read();
        ASSERT_EQ(settings::mesIni(0).SstDiagnosis, 1);
    }
    QStringList linesLost()
    {
        QStringList lost;
        const QVector<IniRow> files = lineFiles();
        for (qsizetype i = 0; i < files.size(); ++i) {
            lost << files[i].lost(otherLines[i], {diagnosisKey()});
            if (ini::GetPrivateProfileString(settings::mesinit::kSideSlip, diagnosisKey(), {},
                                             files[i].file) != QStringLiteral("0"))
                lost << files[i].file + QStringLiteral(": the diagnosis not switched off");
        }
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "CodeDef_Register",
             .screen = "code associations: 登録 of the record-book rule of private passenger cars",
             .open = [this] { openCodes(); },
             .meanwhile = [this] { other = rules().changeEverything(); },
             .run = [this](bool touch) { return registerRule(touch); },
             .check = [this](bool touch) { return rulesLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = rules().changeEverything({ruleKey}); }},
            {.save = "PrtIni_WriteAndReload",
             .screen = "印字環境-基本: 登録 (the first offset box)",
             .open = [this] { openBasic(); },
             .meanwhile = [this] { otherBasic = basicKeys().changeEverything(); },
             .run = [this](bool touch) { return registerBasic(touch); },
             .check = [this](bool touch) { return basicLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherBasic = basicKeys().changeEverything({basicKey}); }},
            {.save = "writeWithConversion",
             .screen = "印字環境-基本: 登録 of record-book edition 3 over edition 2",
             .open = [this] { openEdition(); },
             .meanwhile = [this] { otherBasic = basicKeys().changeEverything(editionKeys); },
             .run =
                 [this](bool) {
                     PrtBasicSnapshot s2 = edition;
                     return PrtBasic_Register(s2, {[] {}}, basicShown.get()) ? DbOk : DbChangedElsewhere;
                 },
             .check = [this](bool) { return editionLost(); },
             .writes =
                 "the edition's keys the clerk chose, with the marks converted from what the file holds"},
            {.save = "PrtCert_Register",
             .screen = "印字環境-保適関連: 登録 (the company box)",
             .open = [this] { openCert(); },
             .meanwhile = [this] { certOther(); },
             .run = [this](bool touch) { return registerCert(touch); },
             .check = [this](bool touch) { return certLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { certOther({certKey}); }},
            {.save = "AlignDiagnosis_AfterClose",
             .screen = "動作環境 closed on a line kind without the alignment link",
             .open = [this] { openLines(); },
             .meanwhile =
                 [this] {
                     otherLines.clear();
                     for (const IniRow& r : lineFiles())
                         otherLines << r.changeEverything({diagnosisKey()});
                 },
             .run =
                 [](bool) {
                     AlignDiagnosis_AfterClose(1, CompanionPorts{});
                     return DbOk;
                 },
             .check = [this](bool) { return linesLost(); },
             .writes = "the side-slip diagnosis key of both lines' files, 0"},
            {.save = "writeDefaults",
             .screen = "code associations: 初期設定",
             .open = [this] { openDefaults(); },
             .meanwhile = [this] { defaultsOther(); },
             .run =
                 [this](bool) {
                     prompter.answer(AnsYes);
                     return CodeDef_Defaults(s) ? DbOk : DbNotFound;
                 },
             // The reload after the write settles the backup-media key by its own rule.
             .check =
                 [this](bool) {
                     return otherSections().lost(other, {QStringLiteral("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ")});
                 },
             .writes = "the rules and the exhaust associations the defaults file gives, the clerk's choice"},
        };
    }
};

TEST_F(CodeDefSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::code_def_save_cases_test
