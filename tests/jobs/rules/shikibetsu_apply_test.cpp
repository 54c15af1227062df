// The identification rules as the certificate screen applies them, on the code tables of a new
// installation and the built-in rule strings: one entry settles use, size class, private or business use
// and the record-book kind.
#include "jobs/intake/shikibetsu_apply.h"

#include "jobs/intake/weight_rules.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "vehicle/capacity.h"

#include <QDir>

namespace lm::test
{
namespace
{

class IdentChain : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        storeState().reset();
        const QString dir = path(QStringLiteral("db"));
        QDir().mkpath(dir);
        schema::Schema_CreateMasters(dir);
        ASSERT_GT(ShippedData_Fill(dir, ShippedSet::Masters), 0);
        storeState().DataBaseDir = dir;
        for (int key = 0; key < ShikibetsuKeyCount; ++key)
            ctx.rules[key] = settings::builtInShikibetsuRule(key);
        ctx.recordBookList = QStringLiteral("記録簿2007");
        ctx.kirokuboVersion = 2;
        ctx.lookup = &Ident_CodeListLookup;
        f.office = QStringLiteral("品川");
    }
    void TearDown() override
    {
        storeState().reset();
        TestEnv::TearDown();
    }
    // Typing the plate's class number and kana, as the fields' change rules run.
    void typePlate(const char* classNo, const char* kana)
    {
        f.classNo = QString::fromUtf8(classNo);
        Ident_Run(f, ctx, ShikibetsuTrigger::ClassNo);
        f.kana = QString::fromUtf8(kana);
        Ident_Run(f, ctx, ShikibetsuTrigger::Kana);
    }
    // The screen's snapshot with the loaded rule strings and its plate typed, as the fields' rules run.
    static intake::DoitSnapshot typedSnapshot(const char* list, const char* office, const char* classNo,
                                              const char* kana)
    {
        intake::DoitSnapshot snap;
        snap.s.KirokuboKindList = QString::fromUtf8(list);
        snap.f.imText1[0].Text = QString::fromUtf8(office);
        snap.f.imText1[1].Text = QString::fromUtf8(classNo);
        Shikibetsu_Apply(snap, ShikibetsuTrigger::ClassNo);
        snap.f.imText1[2].Text = QString::fromUtf8(kana);
        Shikibetsu_Apply(snap, ShikibetsuTrigger::Kana);
        return snap;
    }
    IdentFields f;
    IdentContext ctx;
};

TEST_F(IdentChain, ClassNumberAndKanaDeriveEveryKindField)
{
    typePlate("300", "さ");
    EXPECT_EQ(f.yoto.text, QStringLiteral("乗用"));
    EXPECT_EQ(f.shubetsu.text, QStringLiteral("普通"));
    EXPECT_EQ(f.shubetsu.tag.left(5), QStringLiteral("00000"));
    EXPECT_EQ(f.jiji.text, QStringLiteral("自家用"));
    EXPECT_EQ(f.recordBook.text, QStringLiteral("自家用乗用"));

    // A gross weight of 8000 kg makes it a business record book on leaving the field.
    f.gross = QStringLiteral("8000");
    f.grossBracketed = QStringLiteral("0"); // a number field shows 0 when nothing is bracketed
    Ident_Run(f, ctx, ShikibetsuTrigger::WeightLeft);
    EXPECT_EQ(f.recordBook.text, QStringLiteral("事業用"));
    EXPECT_EQ(f.recordBook.tag.left(5), QStringLiteral("00002"));
}

// The same chain on the screen's snapshot, with the loaded rule strings.
TEST_F(IdentChain, TheSnapshotsFieldsFollowTheRules)
{
    settings::shikibetsuIni().ShikibetsuRules = ctx.rules;
    intake::DoitSnapshot snap = typedSnapshot("記録簿2007", "品川", "300", "さ");
    EXPECT_EQ(snap.f.imText1[5].Text, QStringLiteral("乗用"));
    EXPECT_EQ(snap.f.imText1[4].Text, QStringLiteral("普通"));
    EXPECT_EQ(snap.f.imText1[6].Text, QStringLiteral("自家用"));
    EXPECT_EQ(snap.f.imText2[3].Text, QStringLiteral("自家用乗用"));
    EXPECT_EQ(snap.f.imText2[3].Tag.left(5), QStringLiteral("00000"));

    snap.f.ImNumber1[5].Value = 8000;
    Shikibetsu_Apply(snap, ShikibetsuTrigger::WeightLeft);
    EXPECT_EQ(snap.f.imText2[3].Text, QStringLiteral("事業用"));
    settings::shikibetsuIni().reset();
}

// A weight the car model does not know shows empty and holds its field's maximum for storing: to the
// rules it is nothing entered, so a passenger car keeps its record book when the clerk leaves the capacity
// or a weight, and a known gross weight still decides.
TEST_F(IdentChain, AWeightTheCarModelDoesNotKnowDecidesNoRecordBook)
{
    settings::shikibetsuIni().ShikibetsuRules = ctx.rules;
    for (const ShikibetsuTrigger trigger : {ShikibetsuTrigger::CapacityLeft, ShikibetsuTrigger::WeightLeft}) {
        for (const int32_t gross : {1375, 9000}) {
            SCOPED_TRACE(gross);
            intake::DoitSnapshot snap = typedSnapshot("記録簿2021", "札幌", "330", "せ");
            ASSERT_EQ(snap.f.imText2[3].Text, QStringLiteral("自家用乗用"));
            snap.f.ImText3.Text = QStringLiteral("5");
            snap.f.ImNumber1[4].Value = 1100;
            snap.f.ImNumber1[5].Value = gross;
            for (const int unknown : {3, 6})
                snap.f.ImNumber1[size_t(unknown)].Value = *intake::NumberField_UnknownMarker(unknown);
            Shikibetsu_Apply(snap, trigger);
            EXPECT_EQ(snap.f.imText2[3].Text,
                      gross >= 8000 ? QStringLiteral("事業用") : QStringLiteral("自家用乗用"));
        }
    }
    settings::shikibetsuIni().reset();
}

struct PlateCase {
    const char* classNo;
    const char* kana;
    const char* yoto;
    const char* shubetsu;
    const char* jiji;
    const char* recordBook;
};

void PrintTo(const PlateCase& c, std::ostream* os)
{
    *os << c.classNo << ' ' << c.kana;
}

class IdentPlates : public IdentChain, public ::testing::WithParamInterface<PlateCase>
{
};

TEST_P(IdentPlates, SettleTheKindFields)
{
    const PlateCase& c = GetParam();
    typePlate(c.classNo, c.kana);
    EXPECT_EQ(f.yoto.text, QString::fromUtf8(c.yoto));
    EXPECT_EQ(f.shubetsu.text, QString::fromUtf8(c.shubetsu));
    EXPECT_EQ(f.jiji.text, QString::fromUtf8(c.jiji));
    EXPECT_EQ(f.recordBook.text, QString::fromUtf8(c.recordBook));
}

INSTANTIATE_TEST_SUITE_P(Plates, IdentPlates,
                         ::testing::Values(PlateCase{"480", "あ", "貨物", "軽", "自家用", "自家用乗用"},
                                           PlateCase{"100", "か", "貨物", "普通", "事業用", "事業用"},
                                           PlateCase{"500", "れ", "乗用", "小型", "自家用", "自家用乗用"},
                                           PlateCase{"580", "れ", "乗用", "軽", "事業用", "自家用乗用"}));

TEST_F(IdentChain, WithoutPlatesNoRuleOfTheClassKanaOrSizeClassApplies)
{
    f.classNo = QStringLiteral("300");
    f.kana = QStringLiteral("さ");
    f.office = QStringLiteral("中古新規");
    Ident_OfficeChanged(f);
    EXPECT_TRUE(f.classNo.isEmpty());
    EXPECT_TRUE(f.kana.isEmpty());
    EXPECT_TRUE(f.classNoReadOnly);
    EXPECT_TRUE(f.kanaReadOnly);
    Ident_Run(f, ctx, ShikibetsuTrigger::ClassNo);
    Ident_Run(f, ctx, ShikibetsuTrigger::Kana);

    // A size class chosen from the list applies no key 0-1 rule, but 用途 still sets the record book.
    f.shubetsu = {QStringLiteral("普通"), QStringLiteral("00000001")};
    const IdentEffects e = Ident_Run(f, ctx, ShikibetsuTrigger::Shubetsu);
    EXPECT_EQ(e.shubetsuCode, std::optional<int>(0));
    EXPECT_TRUE(f.jiji.text.isEmpty());
    EXPECT_TRUE(f.recordBook.text.isEmpty());
    f.jiji = {QStringLiteral("自家用"), QStringLiteral("00000001")};
    f.yoto = {QStringLiteral("乗用"), QStringLiteral("00000001")};
    Ident_Run(f, ctx, ShikibetsuTrigger::Yoto);
    EXPECT_EQ(f.recordBook.text, QStringLiteral("自家用乗用"));

    f.office = QStringLiteral("品川");
    Ident_OfficeChanged(f);
    EXPECT_FALSE(f.classNoReadOnly);
    EXPECT_FALSE(f.kanaReadOnly);
}

TEST_F(IdentChain, DisabledFieldsAndTheOpeningFillAreNotWritten)
{
    ctx.firstActivate = true;
    typePlate("300", "さ");
    EXPECT_TRUE(f.yoto.text.isEmpty());
    EXPECT_TRUE(f.recordBook.text.isEmpty());

    ctx.firstActivate = false;
    f.yoto.enabled = false;
    typePlate("300", "す");
    EXPECT_TRUE(f.yoto.text.isEmpty()) << "a disabled 用途 keeps its value";
    EXPECT_EQ(f.shubetsu.text, QStringLiteral("普通"));
}

TEST_F(IdentChain, AnUnmatchedMotorcycleTakesItsRecordBookFromTheBodyShape)
{
    f.shapeKind = 2;
    f.yoto = {QStringLiteral("貨物"), QStringLiteral("00001002")};
    f.jiji = {QStringLiteral("事業用"), QStringLiteral("00001002")};
    f.shubetsu = {QStringLiteral("大特"), QStringLiteral("00003004")};
    ctx.rules[15].clear(); // no business rule either
    Ident_Run(f, ctx, ShikibetsuTrigger::Yoto);
    EXPECT_EQ(f.yoto.text, QStringLiteral("乗用"));
    EXPECT_EQ(f.recordBook.text, QStringLiteral("オートバイ"));
}

// The chain's capacity messages are told in their order under the capacity title; none, nothing told.
TEST(IdentTell, CapacityMessagesAreToldInTheirOrder)
{
    ScriptedPrompter prompter;
    IdentEffects_Tell({});
    EXPECT_TRUE(prompter.asked.isEmpty());
    IdentEffects e;
    e.capacityMessages << QStringLiteral("乗車定員の計算式(1)") << QStringLiteral("乗車定員の計算式(2)");
    IdentEffects_Tell(e);
    const QString title = capacityMessageTitle();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(prompter.titledTexts(), (QStringList{title + QStringLiteral("|乗車定員の計算式(1)"),
                                                   title + QStringLiteral("|乗車定員の計算式(2)")}));
}

} // namespace
} // namespace lm::test
