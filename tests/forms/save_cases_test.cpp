// The table of save cases of the insurance masters (tests/support/save_cases.h): 削除 of a listed insurer and
// of a listed premium class, every column the list showed changed by a second writer: the delete is
// refused and nothing is written; with the row left as listed it goes, and another row the second writer
// changed meanwhile keeps its change (but its place in the order, which the delete renumbers).
#include "insurance_master_fixture.h"

#include "forms/insurance/base_locations.h"
#include "forms/insurance/insurer_editor.h"
#include "forms/insurance/premium_editor.h"
#include "forms/insurance/sonpo_screen.h"
#include "support/save_cases.h"

namespace lm::test::insurance_save_cases_test
{
namespace
{

using namespace lm::forms;

class InsuranceSaveCasesTest : public InsuranceMasterTest
{
protected:
    RowValues other, otherNeighbour; // the rows as the second writer left them

    // ---- the insurer master: the columns the list shows after the name ----
    MasterRow insurer(const QString& name) const
    {
        return {dbFile(QStringLiteral("各種マスター")),
                QStringLiteral("M損保"),
                QStringLiteral("損保会社名 = ?"),
                {name},
                {QStringLiteral("正式社名"), QStringLiteral("代理店コード１"),
                 QStringLiteral("代理店コード２"), QStringLiteral("代理店コード３"),
                 QStringLiteral("代理店コード４"), QStringLiteral("損保会社コード")}};
    }
    InsurerFields insurerListed;
    void openInsurers()
    {
        exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("DELETE FROM %T"));
        prompter.defaultAnswer = AnsYes;
        for (const QString& name : {QStringLiteral("あおば"), QStringLiteral("そら損保")})
            ASSERT_EQ(Insurer_Register({name, name + QStringLiteral("株式会社"), QStringLiteral("A1"),
                                        QStringLiteral("A2"), QString(), QStringLiteral("A4"),
                                        QStringLiteral("09")}),
                      InsurerEditResult::Done);
        for (const InsurerListRow& r : InsurerList_Read())
            if (r.fields[0] == QStringLiteral("あおば"))
                insurerListed = r.fields;
        ASSERT_EQ(insurerListed[0], QStringLiteral("あおば"));
    }
    DbResult deleteInsurer()
    {
        const InsurerEditResult r = Insurer_Delete(QStringLiteral("あおば"), 2, insurerListed);
        return r == InsurerEditResult::Done ? DbOk : DbChangedElsewhere;
    }

    // ---- the premium master (M保険料, the first island kind): the premiums and the code of a class ----
    QString neighbourClass;
    MasterRow premium(const QString& name) const
    {
        QStringList columns{QStringLiteral("車種コード")};
        for (const QString& c : PremiumPeriod_Columns())
            columns << c;
        return {dbFile(QStringLiteral("保険料")),
                QStringLiteral("M保険料"),
                QStringLiteral("車種 = ? AND 離島識別 = 1"),
                {name},
                columns};
    }
    PremiumEdit premiumListed;
    void openPremiums()
    {
        const QVector<PremiumRow> rows = PremiumList_Read(QStringLiteral("M保険料"), 1);
        premiumListed = PremiumEdit{};
        premiumListed.kind = 1;
        neighbourClass.clear();
        for (const PremiumRow& r : rows)
            if (r.name == QStringLiteral("小二"))
                premiumListed.listed = premiumListed.row = r;
            else if (neighbourClass.isEmpty())
                neighbourClass = r.name;
        ASSERT_TRUE(premiumListed.listed);
        ASSERT_FALSE(neighbourClass.isEmpty());
    }
    DbResult deletePremium()
    {
        prompter.answer(AnsYes);
        const PremiumEditResult r = Premium_Delete(premiumListed, 12);
        prompter.answers.clear();
        return r == PremiumEditResult::Done ? DbOk : DbChangedElsewhere;
    }

    // A delete's check: refused, the row as the second writer left it; deleted, the row gone and the
    // neighbour as the second writer left it.
    static QStringList deleteLost(const MasterRow& row, const RowValues& other, const MasterRow& neighbour,
                                  const RowValues& otherNeighbour, bool deleted)
    {
        QStringList out = row.lostOrStays(other, deleted);
        if (deleted)
            out << neighbour.lost(otherNeighbour);
        return out;
    }

    // ---- SYSINIT.ini [自賠責関係], the keys of the insurance settings ----
    RowValues otherKeys;
    IniRow jibaiKeys() const { return IniRow::of(sysinit(), {QStringLiteral("自賠責関係")}); }
    BaseFill baseFill;
    void openBases()
    {
        // Row 1's e-JIBAI code stored, row 2's missing (the fill repairs it where the file still lacks it).
        writeSysinit(QStringLiteral("[自賠責関係]\n県No1(e-JIBAI)=13\n県No1=13\n本拠地=東京都:神奈川県:\n"
                                    "保険料改正日(次回)=0:00:00\n"));
        std::array<int, kBaseRows> ej{}, ja{};
        baseFill = BaseRows_Fill(QStringLiteral("東京都:神奈川県:"), ej, ja, BaseLocationTable_Read(),
                                 ini::ProfileKeyNames(QStringLiteral("自賠責関係"), sysinit()));
        ASSERT_FALSE(baseFill.repairs.isEmpty());
    }
    // The second writer: every key changed, and row 2's code registered.
    void basesOther()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("自賠責関係"), QStringLiteral("県No2(e-JIBAI)"), QStringLiteral("20")}},
            sysinit()));
        otherKeys = jibaiKeys().changeEverything();
    }
    QStringList basesLost()
    {
        // A repaired key the file still lacked is the repair's; every key the file held keeps its value.
        QStringList lost = jibaiKeys().lost(otherKeys);
        for (const ini::ProfileKey& k : baseFill.repairs)
            if (!ini::ProfileKeyNames(k.section, sysinit()).contains(k.key))
                lost << k.key + QStringLiteral(" not repaired");
        return lost;
    }
    QStringList revisionLost()
    {
        QStringList lost = jibaiKeys().lost(otherKeys, {QStringLiteral("保険料改正日(次回)")});
        if (ini::GetPrivateProfileString(QStringLiteral("自賠責関係"), QStringLiteral("保険料改正日(次回)"),
                                         {}, sysinit()) != QStringLiteral("2025/04/01"))
            lost << QStringLiteral("保険料改正日(次回) not the date set");
        return lost;
    }

    // ---- the insurance settings' base-location tab: 登録 (the agency fee box) ----
    SonpoSnap sonpo;
    SonpoSettings sonpoSet;
    QString feeKey;
    IniRow baseKeys() const
    {
        IniRow r{sysinit(), {}};
        for (const ini::ProfileKey& k : BaseRegister_Keys(sonpo.b.rows, *sonpo.b.fee, *sonpo.b.transferFee))
            r.keys.push_back({k.section, k.key, {}});
        return r;
    }
    void openBaseTab()
    {
        writeSysinit(QStringLiteral("[自賠責関係]\n本拠地=東京都:神奈川県:\n県No1(e-JIBAI)=13\n県No1=13\n"
                                    "県No2(e-JIBAI)=14\n県No2=14\n手数料=1600\n"));
        settings::SysIni_Read();
        sonpoSet = SonpoSettings_Load(1);
        sonpo = SonpoSnap{};
        ASSERT_EQ(Sonpo_Open(sonpo, sonpoSet), ScreenOutcome<>::stay());
        ASSERT_TRUE(sonpo.b.fee.has_value());
        const QList<ini::ProfileKey> keys =
            BaseRegister_Keys(sonpo.b.rows, *sonpo.b.fee, *sonpo.b.transferFee);
        feeKey = keys[keys.size() - 2].key;
    }
    DbResult registerBases(bool touch)
    {
        if (touch)
            sonpo.b.fee = *sonpo.b.fee + 100;
        const qsizetype asked = prompter.asked.size();
        prompter.answer(AnsYes);
        Base_Command(sonpo, sonpoSet, 1);
        for (qsizetype i = asked; i < prompter.asked.size(); ++i)
            if (prompter.asked[i].text.contains(QStringLiteral("他の端末")))
                return DbChangedElsewhere;
        return DbOk;
    }

    QVector<SaveCase> cases()
    {
        const QString aoba = QStringLiteral("あおば"), sora = QStringLiteral("そら損保");
        return {
            {.save = "Insurer_Delete",
             .screen = "insurer master: 削除 of a listed insurer",
             .open = [this] { openInsurers(); },
             .meanwhile = [this, aoba] { other = insurer(aoba).changeEverything(); },
             .run = [this](bool) { return deleteInsurer(); },
             .check =
                 [this, aoba, sora](bool deleted) {
                     return deleteLost(insurer(aoba), other, insurer(sora), otherNeighbour, deleted);
                 },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this, sora] { otherNeighbour = insurer(sora).changeEverything(); },
             .untouched = DbChangedElsewhere},
            {.save = "Premium_Delete",
             .screen = "premium master: 削除 of a listed class",
             .open = [this] { openPremiums(); },
             .meanwhile = [this] { other = premium(QStringLiteral("小二")).changeEverything(); },
             .run = [this](bool) { return deletePremium(); },
             .check =
                 [this](bool deleted) {
                     return deleteLost(premium(QStringLiteral("小二")), other, premium(neighbourClass),
                                       otherNeighbour, deleted);
                 },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherNeighbour = premium(neighbourClass).changeEverything(); },
             .untouched = DbChangedElsewhere},
            {.save = "BaseRows_Repair",
             .screen = "insurance settings: the base locations' missing codes repaired at the fill",
             .open = [this] { openBases(); },
             .meanwhile = [this] { basesOther(); },
             .run = [this](bool) { return BaseRows_Repair(baseFill.repairs, sysinit()) ? DbOk : DbNotFound; },
             .check = [this](bool) { return basesLost(); },
             .writes = "a base location's code only where the file lacks its key"},
            {.save = "baseRegister",
             .screen = "insurance settings: 登録 of the base locations (the agency fee box)",
             .open = [this] { openBaseTab(); },
             .meanwhile = [this] { otherKeys = baseKeys().changeEverything(); },
             .run = [this](bool touch) { return registerBases(touch); },
             .check =
                 [this](bool touch) {
                     return baseKeys().lostBut(otherKeys, touch, feeKey,
                                               QString::number(qint64(*sonpo.b.fee)));
                 },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherKeys = baseKeys().changeEverything({feeKey}); }},
            {.save = "writeRevision",
             .screen = "premium master: the revision date set",
             .open = [this] { openBases(); },
             .meanwhile = [this] { otherKeys = jibaiKeys().changeEverything(); },
             .run = [](bool) { return Revision_Set(1, QDate(2025, 4, 1)) ? DbOk : DbNotFound; },
             .check = [this](bool) { return revisionLost(); },
             .writes = "the premiums' revision date the clerk set"},
        };
    }
};

TEST_F(InsuranceSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::insurance_save_cases_test
