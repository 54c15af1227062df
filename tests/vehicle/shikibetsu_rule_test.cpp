/*
 * Checks how rule strings turn a plate's class number and kana into four derived fields.
 * RuleScreen plays the screen: typing a value asks Shikibetsu_KeysFor for the keys to run,
 * Shikibetsu_Match judges each key against a snapshot, and a written field runs the keys of its
 * own trigger in turn. The remaining tests call the matchers directly, one grammar form at a time:
 * class numbers, kana, lists, weight and capacity conditions, and rule splitting. DefaultRules is
 * shared by nearly all of them and is indexed by key, so its order must not change.
 */
#include "vehicle/shikibetsu_rule.h"

#include <QMap>
#include <array>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

// The rule strings a fresh installation writes into [識別設定].
const std::array<QString, ShikibetsuKeyCount> DefaultRules = {
    QStringLiteral("さ,普通&小型&大特:す-ふ,普通&小型&大特:ほ-わ,普通&小型&大特:E&H&K&M&T&Y,普通&小型&大特:"
                   "あ-ら,軽:る,軽:ろ-ん,軽:"),
    QStringLiteral("あ-え,普通&小型&大特:か-こ,普通&小型&大特:を,普通&小型&大特:り&れ,軽:"),
    QStringLiteral("3*:5*:7*:"),
    QStringLiteral("1*:4*:6*:"),
    QStringLiteral("2*:"),
    QStringLiteral("8*:"),
    QString(),
    QStringLiteral("0*:"),
    QString(),
    QStringLiteral("1*:2*:3*:"),
    QStringLiteral("4:44-49:400-479:5:53-59:500-579:6*:7*:"),
    QStringLiteral("40:41:42:43:50:51:52:80:480-499:580-599:"),
    QStringLiteral("9*:"),
    QStringLiteral("自,*,普通&小型&軽,乗用,:*,あ-ろ,軽,乗用&貨物&特種,:*,を-ん,軽,乗用&貨物&特種,:"),
    QStringLiteral("自,あ-る,普通&小型,貨物&特種,:自,あ-る,大特,*,:"),
    QStringLiteral("事,*,普通&小型&大特,*,:自,れ&わ,大特,*,:*,*,*,*,重>=8000:*,*,*,*,定員>=11:"),
    QStringLiteral("*,*,*,二輪,:"),
    QString()};

// Names of the code-table entries the keys write.
const QStringList JijiNames = {QStringLiteral("自家用"), QStringLiteral("事業用")};
// Keys 2 to 8 write these in order, the outcome code being the index: class 300 matches key 2,
// whose code 0 is the first name.
const QStringList YotoNames = {QStringLiteral("乗用"), QStringLiteral("貨物"),     QStringLiteral("乗合"),
                               QStringLiteral("特種"), QStringLiteral("幼児専用"), QStringLiteral("建設機械"),
                               QStringLiteral("二輪")};
// Keys 9 to 12 write these, so class 480 matches key 11 and code 2 gives 軽.
const QStringList ShubetsuNames = {QStringLiteral("普通"), QStringLiteral("小型"), QStringLiteral("軽"),
                                   QStringLiteral("大特")};
// Key 13 gives code 0 here and key 15 gives code 2.
const QStringList RecordBookNames = {QStringLiteral("自家用乗用"), QStringLiteral("自家用貨物"),
                                     QStringLiteral("事業用"), QStringLiteral("オートバイ"),
                                     QStringLiteral("トレーラー")};

// The screen as far as the rules see it, with the chain the field change rules run: a written field
// re-applies the keys that depend on it.
struct RuleScreen {
    // The only input the matcher gets besides the key and its rule string.
    ShikibetsuSnapshot s;
    // Decides which keys a trigger runs; this one has plates, so class and kana count.
    QString office = QStringLiteral("品川");
    // Kept outside the snapshot, so no rule can depend on it.
    QString recordBook;
    std::array<QString, ShikibetsuKeyCount> rules = DefaultRules;

    // Runs every key of the trigger without stopping at a match, so when two keys write the same
    // field the later one wins. A write inside the loop runs its whole chain before the next key,
    // which then sees the updated snapshot.
    void applyFor(ShikibetsuTrigger trigger)
    {
        for (const int key : Shikibetsu_KeysFor(trigger, office))
            apply(key);
    }

    // Evaluates one key and writes its name into the field the outcome points to. The flag
    // applyBodyShapeRule is not acted on here.
    void apply(int key)
    {
        const ShikibetsuOutcome o = Shikibetsu_Match(key, rules[static_cast<size_t>(key)], s);
        // No match leaves the field as it was; an earlier value is not cleared.
        if (!o.code)
            return;
        // The code is used unchecked as a list index, so each name list must cover every code its
        // keys can return.
        const auto code = static_cast<qsizetype>(*o.code);
        switch (o.field) {
        case ShikibetsuField::Jiji:
            setAndChain(s.jiji, JijiNames[code], &RuleScreen::jijiChanged);
            break;
        case ShikibetsuField::Yoto:
            setAndChain(s.yoto, YotoNames[code], &RuleScreen::yotoChanged);
            break;
        case ShikibetsuField::Shubetsu:
            setAndChain(s.shubetsu, ShubetsuNames[code], &RuleScreen::shubetsuChanged);
            break;
        case ShikibetsuField::RecordBook:
            // Written directly, without a chain: nothing depends on the record book, and this is
            // where a chain of changes ends.
            recordBook = RecordBookNames[code];
            break;
        case ShikibetsuField::None:
            break;
        }
    }
    void setAndChain(QString& field, const QString& value, void (RuleScreen::*changed)())
    {
        if (field == value)
            return; // change events fire on real changes only
        // The value must be stored before the callback runs, because the keys it starts read the
        // snapshot.
        field = value;
        (this->*changed)();
    }
    void jijiChanged() { applyFor(ShikibetsuTrigger::Jiji); }
    void yotoChanged() { applyFor(ShikibetsuTrigger::Yoto); }
    void shubetsuChanged() { applyFor(ShikibetsuTrigger::Shubetsu); }
    // Unlike setAndChain, typing runs the keys even when the text has not changed.
    void typeClassNo(const QString& v)
    {
        s.classNo = v;
        applyFor(ShikibetsuTrigger::ClassNo);
    }
    void typeKana(const QString& v)
    {
        s.kana = v;
        applyFor(ShikibetsuTrigger::Kana);
    }
};

// One row: three typed inputs (class number, kana, gross weight) and the four fields expected from
// them, all as UTF-8 text.
struct Example {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* classNo;
    const char* kana;
    const char* gross;
    const char* yoto;
    const char* shubetsu;
    const char* jiji;
    const char* recordBook;
};

class WorkedExamples : public ::testing::TestWithParam<Example>
{
};

TEST_P(WorkedExamples, DeriveAllFourFields)
{
    const Example& e = GetParam();
    RuleScreen screen;
    screen.s.gross = QString::fromUtf8(e.gross);
    // An empty second weight would make every weight condition fail, even for a heavy vehicle, so
    // PrivateCarHeavy needs a number here.
    screen.s.grossBracketed = QStringLiteral("0");
    screen.typeClassNo(QString::fromUtf8(e.classNo));
    screen.typeKana(QString::fromUtf8(e.kana));
    EXPECT_EQ(screen.s.yoto, QString::fromUtf8(e.yoto));
    EXPECT_EQ(screen.s.shubetsu, QString::fromUtf8(e.shubetsu));
    EXPECT_EQ(screen.s.jiji, QString::fromUtf8(e.jiji));
    EXPECT_EQ(screen.recordBook, QString::fromUtf8(e.recordBook));
}

// PrivateCarHeavy shows the order of keys: key 13 matches as it does for PrivateCar, then key 15
// matches 重>=8000 and overwrites the record book. LightTruck gets its class from 4* and 480-499,
// and its record book from the あ-ろ,軽 rule of key 13, which accepts 貨物 too.
INSTANTIATE_TEST_SUITE_P(
    Defaults, WorkedExamples,
    ::testing::Values(Example{"PrivateCar", "300", "さ", "1500", "乗用", "普通", "自家用", "自家用乗用"},
                      Example{"PrivateCarHeavy", "300", "さ", "8000", "乗用", "普通", "自家用", "事業用"},
                      Example{"LightTruck", "480", "あ", "1000", "貨物", "軽", "自家用", "自家用乗用"},
                      Example{"BusinessTruck", "100", "か", "3000", "貨物", "普通", "事業用", "事業用"}),
    [](const auto& info) { return std::string(info.param.name); });

// This office gets an empty key list for both triggers, so typing runs no key and every field
// keeps its initial empty text.
TEST(WorkedExamplesWithoutPlates, ClassAndKanaDeriveNothing)
{
    RuleScreen screen;
    screen.office = QStringLiteral("中古新規");
    screen.typeClassNo(QStringLiteral("300"));
    screen.typeKana(QStringLiteral("さ"));
    EXPECT_TRUE(screen.s.yoto.isEmpty());
    EXPECT_TRUE(screen.s.shubetsu.isEmpty());
    EXPECT_TRUE(screen.s.jiji.isEmpty());
    EXPECT_TRUE(screen.recordBook.isEmpty());
}

struct ClassCase {
    const char* classNo;
    // Index into DefaultRules as well as the key handed to the matcher.
    int key;
    bool matches;
};

class ClassNumbers : public ::testing::TestWithParam<ClassCase>
{
};

TEST_P(ClassNumbers, MatchDefaultPatterns)
{
    const ClassCase& c = GetParam();
    ShikibetsuSnapshot s;
    s.classNo = QString::fromUtf8(c.classNo);
    // Only the class number is set; these keys need nothing else from the snapshot.
    const ShikibetsuOutcome o = Shikibetsu_Match(c.key, DefaultRules[static_cast<size_t>(c.key)], s);
    EXPECT_EQ(o.code.has_value(), c.matches) << c.classNo << " key " << c.key;
}

// Key 10 takes 4 as an exact entry, 44 from 44-49 and 440 from 400-479. It refuses 40 and 480,
// which key 11 takes as 40 and 480-499, so the small and light kinds do not overlap here. A
// trailing blank does not keep "44 " out of the range.
INSTANTIATE_TEST_SUITE_P(Defaults, ClassNumbers,
                         ::testing::Values(ClassCase{"44", 10, true}, ClassCase{"44", 3, true},
                                           ClassCase{"440", 10, true}, ClassCase{"440", 3, true},
                                           ClassCase{"4", 10, true}, ClassCase{"40", 10, false},
                                           ClassCase{"40", 11, true}, ClassCase{"44 ", 10, true},
                                           ClassCase{"44 ", 3, true}, ClassCase{"480", 10, false},
                                           ClassCase{"480", 11, true}, ClassCase{"300", 9, true},
                                           ClassCase{"300", 10, false}, ClassCase{"300", 11, false}));

TEST(ClassNumberPatterns, FormsCompareAsWritten)
{
    EXPECT_FALSE(ClassNo_Match(QStringLiteral("44"), QStringLiteral("44 "))); // exact keeps the blank
    // A range, unlike an exact entry, accepts the trailing blank.
    EXPECT_TRUE(ClassNo_Match(QStringLiteral("44-49"), QStringLiteral("44 ")));
    // 440 does not count as 44 with a further digit; three-digit classes need a range of their
    // own, such as 400-479.
    EXPECT_FALSE(ClassNo_Match(QStringLiteral("44-49"), QStringLiteral("440")));
    EXPECT_FALSE(ClassNo_Match(QStringLiteral("44-49"), QStringLiteral("4")));
    // The star also stands for no characters at all.
    EXPECT_TRUE(ClassNo_Match(QStringLiteral("3*"), QStringLiteral("3")));
    EXPECT_TRUE(ClassNo_Match(QStringLiteral("3*"), QStringLiteral("330")));
    EXPECT_TRUE(ClassNo_Match(QStringLiteral("*"), QString()));
    // A star in front is no wildcard for what precedes the text.
    EXPECT_FALSE(ClassNo_Match(QStringLiteral("*3"), QStringLiteral("3")));
}

// The kana alone does not decide: れ lies in ほ-わ, which key 0 accepts for 普通, while り&れ of key 1
// wants 軽. For 軽, key 0 stops at ら and resumes only with る and ろ-ん, so exactly one key matches
// either way.
TEST(PrivateOrBusiness, KanaReByShubetsu)
{
    ShikibetsuSnapshot s;
    s.kana = QStringLiteral("れ");
    s.shubetsu = QStringLiteral("普通");
    EXPECT_EQ(Shikibetsu_Match(0, DefaultRules[0], s).code, 0);
    EXPECT_FALSE(Shikibetsu_Match(1, DefaultRules[1], s).code);
    s.shubetsu = QStringLiteral("軽");
    EXPECT_FALSE(Shikibetsu_Match(0, DefaultRules[0], s).code);
    EXPECT_EQ(Shikibetsu_Match(1, DefaultRules[1], s).code, 1);
}

TEST(PrivateOrBusiness, RuleWithoutCommaNeverMatches)
{
    ShikibetsuSnapshot s;
    s.kana = QStringLiteral("さ");
    s.shubetsu = QStringLiteral("普通");
    EXPECT_FALSE(Shikibetsu_Match(0, QStringLiteral("さ:"), s).code);
    // The rule without a comma fails alone; the next rule in the string is still tried.
    EXPECT_EQ(Shikibetsu_Match(0, QStringLiteral("さ:さ,普通:"), s).code, 0);
}

TEST(KanaField, FormsAndLengths)
{
    const QString e = QStringLiteral("E&H&K&M&T&Y");
    for (const char* kana : {"E", "H", "Y", ""})
        EXPECT_FALSE(Kana_Match(e, QString::fromUtf8(kana))) << kana;
    EXPECT_TRUE(Kana_Match(QStringLiteral("り&れ"), QString())); // an empty kana is found in either kana
    EXPECT_FALSE(Kana_Match(QStringLiteral("あ-え"), QString()));
    EXPECT_FALSE(Kana_Match(QStringLiteral("さ"), QString()));
    // ぃ is U+3043, between あ at U+3042 and え at U+3048; お at U+304A lies past the end.
    EXPECT_TRUE(Kana_Match(QStringLiteral("あ-え"), QStringLiteral("ぃ"))); // small kana lie in the range
    EXPECT_TRUE(Kana_Match(QStringLiteral("あ-え"), QStringLiteral("え")));
    EXPECT_FALSE(Kana_Match(QStringLiteral("あ-え"), QStringLiteral("お")));
    // Several kana without a separator are not a list of alternatives.
    EXPECT_FALSE(Kana_Match(QStringLiteral("あいう"), QStringLiteral("い")));
    EXPECT_TRUE(Kana_Match(QStringLiteral("*"), QStringLiteral("ん")));
}

// For the kind and the use, the screen text is looked for inside the rule field, so an empty
// screen text is found in any field that is not empty itself.
TEST(ListFields, EmptyScreenTextIsInEveryNonEmptyField)
{
    EXPECT_TRUE(Shubetsu_Match(QStringLiteral("普通&小型&大特"), QStringLiteral("小型")));
    EXPECT_TRUE(Shubetsu_Match(QStringLiteral("普通&小型&大特"), QString()));
    EXPECT_FALSE(Shubetsu_Match(QString(), QString()));
    EXPECT_FALSE(Yoto_Match(QStringLiteral("乗用"), QStringLiteral("貨物")));
    // Here the search runs the other way: the short rule text is looked for inside the screen
    // text.
    EXPECT_TRUE(Jiji_Match(QStringLiteral("自"), QStringLiteral("自家用")));
    EXPECT_FALSE(Jiji_Match(QStringLiteral("自"), QStringLiteral("事業用")));
    // An empty rule is therefore found in any filled screen text, but not in an empty one.
    EXPECT_TRUE(Jiji_Match(QString(), QStringLiteral("事業用")));
    EXPECT_FALSE(Jiji_Match(QString(), QString()));
}

struct ConditionCase {
    const char* condition;
    const char* gross;
    const char* grossBracketed;
    // Expected result for the two weights taken together.
    bool holds;
};

class GrossCondition : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(GrossCondition, EitherWeight)
{
    const ConditionCase& c = GetParam();
    EXPECT_EQ(GrossWeight_Cond(QString::fromUtf8(c.condition), QString::fromUtf8(c.gross),
                               QString::fromUtf8(c.grossBracketed)),
              c.holds)
        << c.condition << " " << c.gross << "/" << c.grossBracketed;
}

// One weight is enough: 7999/8000 passes >=8000 on the second, 100/5000 passes <=100 on the first.
// An empty second weight still makes 9000 fail. 2147483647 is the largest value of the Long range
// and is still compared, whereas 3000000000 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrossCondition,
    ::testing::Values(
        ConditionCase{"重>=8000", "8000", "0", true}, ConditionCase{"重>=8000", "7999", "8000", true},
        ConditionCase{"重>=8000", "7999", "0", false}, ConditionCase{"重>=8000", "9000", "", false},
        ConditionCase{"重>8000", "8000", "0", false}, ConditionCase{"重<=100", "100", "5000", true},
        ConditionCase{"重<100", "100", "5000", false}, ConditionCase{"重=100", "100", "0", true},
        // a value the grammar leaves undefined never holds
        ConditionCase{"重>=40000", "50000", "0", false}, ConditionCase{"重>=-40000", "0", "0", false},
        ConditionCase{"重>=8000kg", "9000", "0", false}, ConditionCase{"重>=", "9000", "0", false},
        ConditionCase{"重*", "1", "0", true}, ConditionCase{"重", "1", "0", false},
        // a weight outside the Long range has no value to compare: only the other weight counts
        ConditionCase{"重>=8000", "1e308", "0", false}, ConditionCase{"重<=100", "-1e308", "9000", false},
        ConditionCase{"重>=8000", "3000000000", "0", false}, ConditionCase{"重>=8000", "1e400", "0", false},
        ConditionCase{"重>=8000", "&H1999999999999999", "0", false},
        ConditionCase{"重>=8000", "&H1999999999999999", "9000", true},
        ConditionCase{"重>=8000", "2147483647", "0", true}));

TEST(CapacityCondition, EvaluatesTheFormula)
{
    // The division binds first: 10 + 1.5 reaches 11, where 10 alone falls short.
    EXPECT_TRUE(Teiin_Cond(QStringLiteral("定員>=11"), QStringLiteral("10+3/2")));
    EXPECT_FALSE(Teiin_Cond(QStringLiteral("定員>=11"), QStringLiteral("10")));
    EXPECT_FALSE(Teiin_Cond(QStringLiteral("定員>=11"), QString()));
    // A name without an operator never holds; followed by a star it holds for a given number.
    EXPECT_FALSE(Teiin_Cond(QStringLiteral("定員"), QStringLiteral("20")));
    EXPECT_TRUE(Teiin_Cond(QStringLiteral("定員*"), QStringLiteral("20")));
    // Receives the reason when the formula is refused, which is the only way to tell such a -1
    // from a computed value.
    QString message;
    EXPECT_TRUE(
        Teiin_Cond(QStringLiteral("定員<0"), QStringLiteral("2*3"), &message)); // refused counts as -1
    EXPECT_FALSE(message.isEmpty());
    // Either load may satisfy the condition, as with the weights; here the second does.
    EXPECT_TRUE(MaxLoad_Cond(QStringLiteral("積>2000"), QStringLiteral("0"), QStringLiteral("2500")));
}

TEST(RecordBook, ConditionsAndShortRules)
{
    ShikibetsuSnapshot s;
    s.jiji = QStringLiteral("自家用");
    s.kana = QStringLiteral("さ");
    s.shubetsu = QStringLiteral("普通");
    s.yoto = QStringLiteral("乗用");
    s.gross = QStringLiteral("1500");
    s.grossBracketed = QStringLiteral("0");
    s.capacity = QStringLiteral("12");
    // The weight of 1500 fails 重>=8000, so the last rule alone matches, by 12 seats.
    EXPECT_EQ(Shikibetsu_Match(15, DefaultRules[15], s).code, 2); // 定員>=11
    s.capacity = QStringLiteral("5");
    EXPECT_FALSE(Shikibetsu_Match(15, DefaultRules[15], s).code);
    // fewer than four commas: never matches, even with every field "*"
    EXPECT_FALSE(Shikibetsu_Match(13, QStringLiteral("*,*,*,*:"), s).code);
    // The fourth comma makes the condition field present; left empty, it restricts nothing.
    EXPECT_EQ(Shikibetsu_Match(13, QStringLiteral("*,*,*,*,:"), s).code, 0);
    // a condition naming no quantity fails the rule
    EXPECT_FALSE(Shikibetsu_Match(13, QStringLiteral("*,*,*,*,>=1:"), s).code);
    // no record-book rule for a trailer: its body-shape rule decides
    s.shapeKind = 1;
    // Shape 1 with a use of 乗用 fails the 二輪 rule, and only then is the decision handed on.
    EXPECT_TRUE(Shikibetsu_Match(16, DefaultRules[16], s).applyBodyShapeRule);
    // a key without rules decides nothing at all, not even through the body-shape rule
    EXPECT_FALSE(Shikibetsu_Match(16, QString(), s).applyBodyShapeRule);
    // Four commas but no ":", so the string holds no rule.
    EXPECT_FALSE(Shikibetsu_Match(16, QStringLiteral("*,*,*,*,"), s).applyBodyShapeRule);
    // Key 2 does not write the record book, so its failure hands nothing on although the shape is
    // still 1.
    EXPECT_FALSE(Shikibetsu_Match(2, QStringLiteral("9*:"), s).applyBodyShapeRule);
}

TEST(RecordBook, AKeyWithoutRulesLeavesEvenATrailersRecordBookAlone)
{
    // A record-book key whose rule string holds no rule returns at once; one with rules that all fail
    // hands a trailer or motorcycle to the body-shape rule.
    const struct {
        const char* rules;
        // Expected applyBodyShapeRule when no rule has matched.
        bool bodyShapeRule;
    } cases[] = {
        {"", false},            // emptied on the settings screen
        {"*,*,*,二輪,", false}, // no ":", so no rule
        {"*,*,*,二輪,:", true}, // a rule that does not match
        {":", true},            // one empty rule
    };
    ShikibetsuSnapshot s;
    s.jiji = QStringLiteral("自家用");
    s.shubetsu = QStringLiteral("普通");
    s.yoto = QStringLiteral("乗用");
    // Runs 2 shapes, 4 keys and 4 strings, 32 checks in all. Key 17 is left out because it has no
    // field to write.
    for (int shape : {1, 2})
        for (int key = 13; key <= 16; ++key)
            for (const auto& c : cases) {
                s.shapeKind = shape;
                const ShikibetsuOutcome out = Shikibetsu_Match(key, QString::fromUtf8(c.rules), s);
                EXPECT_FALSE(out.code) << c.rules;
                EXPECT_EQ(out.applyBodyShapeRule, c.bodyShapeRule)
                    << "key " << key << " shape " << shape << " rules \"" << c.rules << "\"";
            }
}

TEST(RuleTriggers, KeysByChangeAndOffice)
{
    const QString shinagawa = QStringLiteral("品川");
    const QString noPlates = QStringLiteral("中古新規");
    // List equality also pins the order, which matters because keys run in sequence and later ones
    // overwrite.
    EXPECT_EQ(Shikibetsu_KeysFor(ShikibetsuTrigger::ClassNo, shinagawa),
              (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Keys 0 and 1 come first, so private or business is settled before the record-book keys read
    // it.
    EXPECT_EQ(Shikibetsu_KeysFor(ShikibetsuTrigger::Shubetsu, shinagawa),
              (QList<int>{0, 1, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(Shikibetsu_KeysFor(ShikibetsuTrigger::ClassNo, noPlates).isEmpty());
    EXPECT_TRUE(Shikibetsu_KeysFor(ShikibetsuTrigger::Kana, noPlates).isEmpty());
    EXPECT_TRUE(Shikibetsu_KeysFor(ShikibetsuTrigger::Shubetsu, noPlates).isEmpty());
    // Without plates a change of use still runs the record-book keys, while a change of kind runs
    // none.
    EXPECT_EQ(Shikibetsu_KeysFor(ShikibetsuTrigger::Yoto, noPlates), (QList<int>{13, 14, 15, 16, 17}));
    EXPECT_EQ(Shikibetsu_KeysFor(ShikibetsuTrigger::WeightLeft, shinagawa), (QList<int>{13, 14, 15, 16, 17}));
}

TEST(RuleStrings, SplitAndKeyWithoutField)
{
    // Each ":" ends a rule: the empty one between two colons is kept, and the text after the last
    // colon is dropped.
    EXPECT_EQ(ShikibetsuRule_Split(QStringLiteral("3*:5*::7*:tail")),
              (QStringList{QStringLiteral("3*"), QStringLiteral("5*"), QString(), QStringLiteral("7*")}));
    EXPECT_TRUE(ShikibetsuRule_Split(QStringLiteral("3*")).isEmpty());
    EXPECT_TRUE(ShikibetsuRule_Split(QString()).isEmpty());
    ShikibetsuSnapshot s;
    s.classNo = QStringLiteral("300");
    EXPECT_FALSE(Shikibetsu_Match(2, QStringLiteral("3*"), s).code); // no ":" holds no rule
    // key 17 never writes, whatever it holds
    s.shapeKind = 1;
    // The rule would match for a record-book key, and shape 1 would otherwise call for the
    // body-shape rule.
    const ShikibetsuOutcome trailer = Shikibetsu_Match(17, QStringLiteral("*,*,*,*,:*:"), s);
    EXPECT_EQ(trailer.field, ShikibetsuField::None);
    EXPECT_FALSE(trailer.code);
    EXPECT_FALSE(trailer.applyBodyShapeRule);
}

} // namespace
} // namespace lm
