/*
 * Checks the rules that lead from a model code to engine kinds, from an engine kind to permitted
 * fuels, and from a model to a proposed chassis number. One small settings table, built afresh by
 * relation(), feeds both the model and the fuel tests: its marks are searched by model prefix, its
 * fuel flags are read through the row that belongs to an engine kind. Expected codes in these
 * tests therefore depend on the exact rows filled in there. The chassis tests need no table and
 * work on plain text input.
 */
#include "vehicle/model_rules.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

// Rows numbered 1..12 as in the settings; fuel columns ｶﾞｿﾘﾝ, 軽油, LPG, その他, CNG, ﾒﾀﾉｰﾙ.
ExhaustRelation relation()
{
    // Both arrays count from zero, so index 6 is row 7, and every code in marks is closed by a
    // colon. DBA stands in two rows, which lets one model yield two engine kinds and makes their
    // order testable.
    ExhaustRelation r;
    r.marks[1] = QStringLiteral("DBA:ABC:");     // row 2 -> engine kind 1
    r.marks[6] = QStringLiteral("XX:DBA:");      // row 7 -> engine kind 3
    r.marks[3] = QStringLiteral("NORM:");        // row 4 -> 5, not for 軽
    r.marks[4] = QStringLiteral("LITE:");        // row 5 -> 6, only for 軽
    r.marks[8] = QStringLiteral("**Q:*R*:");     // row 9 -> 10
    r.marks[9] = QStringLiteral("S**:TU*:*VW:"); // row 10 -> 11
    r.marks[10] = QStringLiteral("A*C:***:");    // row 11 -> 8
    r.fuel[1] = {1, 0, 0, 0, 0, 0};
    r.fuel[6] = {0, 1, 0, 0, 1, 0};
    r.fuel[8] = {0, 0, 1, 0, 0, 0};
    return r;
}

struct AnalyzeCase {
    // Becomes the last part of the GoogleTest name, so it must be unique in its table and consist
    // of ASCII letters, digits or underscores.
    const char* name;
    const char* shubetsu;
    const char* model;
    // Turns the order of the found kinds round; the list comparison in the test is sensitive to
    // order.
    bool descending;
    QStringList expected;
};

class ModelCode : public ::testing::TestWithParam<AnalyzeCase>
{
};

TEST_P(ModelCode, GivesEngineKinds)
{
    const AnalyzeCase& c = GetParam();
    EXPECT_EQ(Katashiki_Analyze(QString::fromUtf8(c.shubetsu), QString::fromUtf8(c.model), c.descending,
                                relation()),
              c.expected);
}

QStringList kinds(std::initializer_list<const char*> codes)
{
    QStringList l;
    for (const char* c : codes)
        l << QString::fromLatin1(c);
    return l;
}

// The part before the hyphen is looked up after wide and lower-case letters are folded, so " ｄｂａ－"
// counts as DBA. XRY fits *R* in row 9 and gives 00010; TUX fits TU* in row 10 and gives 00011.
// Without a hyphen or a matching row the list holds just 00009, not nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelCode,
    ::testing::Values(
        AnalyzeCase{"NoHyphen", "普通", "DBAZRE142G", false, kinds({"00009"})},
        AnalyzeCase{"Empty", "普通", "", false, kinds({"00009"})},
        AnalyzeCase{"NoRow", "普通", "ZZZ-1", false, kinds({"00009"})},
        AnalyzeCase{"TwoRowsAscending", "普通", "DBA-ZRE142G", false, kinds({"00001", "00003"})},
        AnalyzeCase{"TwoRowsDescending", "普通", "DBA-ZRE142G", true, kinds({"00003", "00001"})},
        AnalyzeCase{"WideLowerCase", "普通", " ｄｂａ－ZRE142G", false, kinds({"00001", "00003"})},
        AnalyzeCase{"Row4NotForLight", "軽", "NORM-1", false, kinds({"00009"})},
        AnalyzeCase{"Row4Ordinary", "普通", "NORM-1", false, kinds({"00005"})},
        AnalyzeCase{"Row5OnlyLight", "普通", "LITE-1", false, kinds({"00009"})},
        AnalyzeCase{"Row5Light", "軽", "LITE-1", false, kinds({"00006"})},
        AnalyzeCase{"StarFirstTwo", "普通", "ABQ-1", false, kinds({"00010"})},
        AnalyzeCase{"StarFirstAndLast", "普通", "XRY-1", false, kinds({"00010"})},
        AnalyzeCase{"StarLastTwo", "普通", "SXY-1", false, kinds({"00011"})},
        AnalyzeCase{"StarLast", "普通", "TUX-1", false, kinds({"00011"})},
        AnalyzeCase{"StarFirst", "普通", "XVW-1", false, kinds({"00011"})},
        // "*" only in the middle and "***" never match; a four-letter prefix only exactly
        AnalyzeCase{"StarMiddleOnly", "普通", "ABC-1", false, kinds({"00001"})},
        AnalyzeCase{"StarMiddleNoExact", "普通", "AXC-1", false, kinds({"00009"})},
        AnalyzeCase{"FourLetters", "普通", "SXYZ-1", false, kinds({"00009"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineKindRows, OwnTableEachWay)
{
    // The result is a zero-based row index, and leading zeros in the code do not matter. This is
    // not the inverse of the model lookup: row 9 yields kind 10 there, whereas kind 10 reads index
    // 6 here. Kinds 9 and 16 have no row and give -1, but an empty code counts as 0.
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"00001", 1}, {"2", 2},     {"3", 6},   {"4", 7},  {"5", 3},   {"6", 4},
        {"7", 5}, {"8", 10},    {"00010", 6}, {"15", 11}, {"9", -1}, {"16", -1}, {"", 0}};
    for (const auto& [code, row] : cases)
        EXPECT_EQ(RegIndex_FromEngineKind(QString::fromLatin1(code)), row) << code;
}

TEST(FuelFromEngineKind, FirstAllowedColumn)
{
    const ExhaustRelation r = relation();
    // The engine kind is passed as a named variable because the function may write to it: an empty
    // one comes back as 9.
    QString empty;
    EXPECT_EQ(Fuel_FromEngineKind(empty, r), QStringLiteral("00009"));
    EXPECT_EQ(empty, QStringLiteral("9"));
    QString nine = QStringLiteral("9");
    EXPECT_EQ(Fuel_FromEngineKind(nine, r), QStringLiteral("00009"));
    QString k1 = QStringLiteral("00001"), k3 = QStringLiteral("00003"), k0 = QStringLiteral("00000");
    QString k12 = QStringLiteral("00012");
    EXPECT_EQ(Fuel_FromEngineKind(k1, r), QStringLiteral("00000"));
    // Kind 3 reads index 6, where columns 1 and 4 are both set; the lower column wins.
    EXPECT_EQ(Fuel_FromEngineKind(k3, r), QStringLiteral("00001"));
    EXPECT_EQ(Fuel_FromEngineKind(k12, r), QStringLiteral("00002")); // code 12 reads row 9
    EXPECT_EQ(Fuel_FromEngineKind(k0, r), QStringLiteral("00000"));  // row without any flag
}

TEST(FuelCheckAllowed, ListStopsAtFirstEntryWithoutRow)
{
    const ExhaustRelation r = relation();
    // Kind 1 permits column 0 only and kind 3 columns 1 and 4. One kind that permits the fuel is
    // enough, so LPG in column 2 is refused by both and brings the message.
    const QStringList both = kinds({"00001", "00003"});
    EXPECT_TRUE(Fuel_CheckAllowed(both, QStringLiteral("00001"), r).allowed); // 軽油 via the second kind
    EXPECT_TRUE(Fuel_CheckAllowed(both, QStringLiteral("00007"), r).allowed); // 7 reads ｶﾞｿﾘﾝ
    EXPECT_TRUE(Fuel_CheckAllowed(both, QStringLiteral("00008"), r).allowed); // 8 reads 軽油
    EXPECT_TRUE(Fuel_CheckAllowed(both, QStringLiteral("00012"), r).allowed); // 10..16 read ｶﾞｿﾘﾝ
    const FuelCheck lpg = Fuel_CheckAllowed(both, QStringLiteral("00002"), r);
    EXPECT_FALSE(lpg.allowed);
    EXPECT_EQ(
        lpg.message,
        QStringLiteral(
            "指定された燃料種類は現在の排気ガス規制(エンジン種類)では\r\n使用不可に設定されています｡\r\n"
            "先に排気ガス規制を設定すれば自動的に燃料が設定されます。\r\n"
            "現在の排気ガス規制でこの燃料を有効にするには[オプション]の\r\n"
            "[各種関連付け設定]を開いて、[排気ガス合否基準]ページで\r\n設定を変更して下さい｡"));
    // Kind 1 would permit fuel 0, but kind 9 stands before it and has no row, so the search ends
    // there and the fuel is refused.
    const FuelCheck stopped = Fuel_CheckAllowed(kinds({"00009", "00001"}), QStringLiteral("00000"), r);
    EXPECT_FALSE(stopped.allowed);
    EXPECT_FALSE(stopped.message.isEmpty());
    // These fuel codes are refused without a message, so a caller cannot take an empty message as
    // consent and has to look at allowed.
    for (const char* quiet : {"00006", "00009", ""}) {
        const FuelCheck c = Fuel_CheckAllowed(both, QString::fromLatin1(quiet), r);
        EXPECT_FALSE(c.allowed);
        EXPECT_TRUE(c.message.isEmpty()) << quiet;
    }
    EXPECT_TRUE(Fuel_CheckAllowed({QString()}, QStringLiteral("00001"), r).message.isEmpty());
    // A fuel code beyond the table's columns is refused, not read past the row.
    EXPECT_FALSE(Fuel_CheckAllowed(both, QStringLiteral("00020"), r).allowed);
}

TEST(FuelSetForEngine, MessagesByCause)
{
    const ExhaustRelation r = relation();
    // Fuel 7 is read as column 0, which kind 1 permits.
    EXPECT_TRUE(Fuel_SetForEngine(QStringLiteral("00001"), QStringLiteral("00007"), {}, r).allowed);
    const FuelCheck unknown = Fuel_SetForEngine(QStringLiteral("00009"), QStringLiteral("00000"), {}, r);
    EXPECT_FALSE(unknown.allowed);
    EXPECT_EQ(unknown.message,
              QStringLiteral("排気ｶﾞｽ規制(ｴﾝｼﾞﾝ種類)が不明なため燃料種類を指定できません｡\r\n"
                             "車両型式(識別記号)またはｴﾝｼﾞﾝ種類(排ｶﾞｽ規制)を先に指定して下さい｡"));
    // An undetermined fuel is refused silently, unlike the undetermined engine kind above, which
    // brings its own message.
    const FuelCheck undetermined = Fuel_SetForEngine(QStringLiteral("00001"), QStringLiteral("00009"), {}, r);
    EXPECT_FALSE(undetermined.allowed);
    EXPECT_TRUE(undetermined.message.isEmpty());
    const FuelCheck named =
        Fuel_SetForEngine(QStringLiteral("00001"), QStringLiteral("00001"), QStringLiteral("軽油"), r);
    EXPECT_FALSE(named.allowed);
    EXPECT_EQ(named.message,
              QStringLiteral("この車両の型式(識別記号)および燃料種類(軽油)では\r\n指定した排気ｶﾞｽ規制("
                             "エンジン種類)を適用できません｡\r\n"
                             "[オプション]⇒[各種関連付け]⇒[排気ガス合否基準]で\r\n設定変更できます｡"));
    // With an empty fuel name the brackets disappear from the text as well, instead of being left
    // empty.
    EXPECT_TRUE(Fuel_SetForEngine(QStringLiteral("00001"), QStringLiteral("00001"), {}, r)
                    .message.startsWith(QStringLiteral("この車両の型式(識別記号)および燃料種類では")));
    EXPECT_FALSE(Fuel_SetForEngine({}, QStringLiteral("00001"), {}, r).allowed);
    EXPECT_EQ(fuelMessageTitle(), QStringLiteral("燃料種類ｴﾗｰ！"));
}

struct ChassisCase {
    const char* name;
    ChassisInput in;
    const char* expected;
};

class ChassisProposal : public ::testing::TestWithParam<ChassisCase>
{
};

TEST_P(ChassisProposal, FromModel)
{
    EXPECT_EQ(ChassisNo_Propose(GetParam().in), QString::fromUtf8(GetParam().expected));
}

// The whole number typed after the proposal is the number; a serial typed after it joins it.
TEST(ChassisOverProposal, TheWholeNumberTypedAfterTheProposalIsTakenAlone)
{
    // The typed text loses the proposal only if what follows begins with it again:
    // CD34-CD34-7654321 leaves CD34-7654321, while CD34-7654321 leaves a bare serial and stays
    // whole. Wide letters count as equal in that comparison but are returned as typed. An empty
    // proposal or a different beginning changes nothing.
    const struct {
        const char *proposal, *text, *expected;
    } cases[] = {
        {"CD34-", "CD34-CD34-7654321", "CD34-7654321"}, {"CD34-", "CD34-7654321", "CD34-7654321"},
        {"CD34-", "CD34-ＣＤ34-1", "ＣＤ34-1"},         {"", "CD34-CD34-1", "CD34-CD34-1"},
        {"CD34-", "XY10-CD34-1", "XY10-CD34-1"},        {"CD34-", "CD34-", "CD34-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChassisNo_OverProposal(QString::fromUtf8(c.proposal), QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

// The switch comes last here so that it can be left out, although it is the first member of
// ChassisInput. The three texts have the same type, so a swapped pair would still compile.
ChassisInput chassis(const char* c, const char* model, const char* car, bool off = false)
{
    return {off, QString::fromUtf8(c), QString::fromUtf8(model), QString::fromUtf8(car)};
}

// For DBA-ZRE142G the part up to the hyphen goes, and for トヨタ the final G as well, giving ZRE142-.
// A number already present keeps its serial: XYZ-1234567 becomes ZRE142-1234567. One without a
// hyphen is left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChassisProposal,
    ::testing::Values(ChassisCase{"Toyota", chassis("", "DBA-ZRE142G", "トヨタ"), "ZRE142-"},
                      ChassisCase{"ToyotaNarrow", chassis("", "DBA-ZRE142G", "ﾄﾖﾀ"), "ZRE142-"},
                      ChassisCase{"OtherMaker", chassis("", "DBA-ZRE142G", "ニッサン"), "ZRE142G-"},
                      ChassisCase{"BlankCarNameIsNotToyota", chassis("", "DBA-ZRE142G", " "), "ZRE142G-"},
                      ChassisCase{"Kai", chassis("", "GH-AB12改", ""), "AB12-"},
                      ChassisCase{"WideDashAndKana", chassis("", "GH－ＡＢ１２カイ", ""), "AB12-"},
                      ChassisCase{"FittingChassisStays", chassis("ZRE142-1234567", "DBA-ZRE142G", "トヨタ"),
                                  "ZRE142-1234567"},
                      ChassisCase{"NoDashStays", chassis("1234567", "DBA-ZRE142G", "トヨタ"), "1234567"},
                      ChassisCase{"SerialKept", chassis("XYZ-1234567", "DBA-ZRE142G", "トヨタ"),
                                  "ZRE142-1234567"},
                      ChassisCase{"NoModel", chassis("", " ", "トヨタ"), ""},
                      ChassisCase{"Off", chassis("", "DBA-ZRE142G", "トヨタ", true), ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lm
