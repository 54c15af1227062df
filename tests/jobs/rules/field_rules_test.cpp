// Value rules of the certificate entry fields: key filters, the kana, serial, postal-code, e-mail and
// capacity rules, the base-location proposal, the body-shape rule and the help lines.
#include "jobs/intake/field_help.h"
#include "jobs/intake/field_rules.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "vehicle/auto_weights.h"

namespace lm::test
{
namespace
{

// Typing a text key by key through a filter, as the entry control does.
QString typeInto(int index, const QString& keys)
{
    // Grows only by accepted characters, so the filter judges each key against what the field
    // would really hold. For "6x5x" it holds "6x5" when the second x arrives, and that key is
    // dropped.
    QString text;
    for (QChar c : keys) {
        const int k = imText1_KeyFilter(index, text, c.unicode());
        // Zero means the key is swallowed. A non-zero result is appended instead of the typed
        // character, because the filter may change it: "abc-1" at index 9 arrives as "ABC-1", and
        // the star at index 20 arrives as "x".
        if (k != 0)
            text += QChar(k);
    }
    return text;
}

struct KeyCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // ASCII letters and digits; GoogleTest rejects blanks and dashes here.
    const char* name;
    int index;
    // Typed and expected text are read as UTF-8 by the test body, so a row may also hold Japanese
    // characters.
    const char* typed;
    const char* result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CertificateKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(CertificateKeys, LeaveTheTextTheFieldAccepts)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(typeInto(c.index, QString::fromUtf8(c.typed)), QString::fromUtf8(c.result));
}

// Rows with the same index belong together and pin one filter from several sides. At index 20, for
// instance, a rotor sign needs a digit before it and no point or sign so far, and a point is
// refused once a sign or another point is there.
INSTANTIATE_TEST_SUITE_P(Fields, CertificateKeys,
                         ::testing::Values(KeyCase{"ClassNoRefusesFAsFirstLetter", 1, "F3A", "3A"},
                                           KeyCase{"ClassNoTakesAToEFirstAndAnyLetterLater", 1, "A3f", "A3f"},
                                           KeyCase{"ModelCodeInCapitals", 9, "abc-1", "ABC-1"},
                                           KeyCase{"DesignationDigitsOnly", 13, "12.a3", "123"},
                                           KeyCase{"OwnerCodeDigitsOnly", 15, "1-2 3", "123"},
                                           KeyCase{"RotaryDisplacement", 20, "653X2", "653x2"},
                                           KeyCase{"StarIsTheRotorSign", 20, "653*2", "653x2"},
                                           KeyCase{"NoSecondRotorSign", 20, "6x5x", "6x5"},
                                           KeyCase{"NoSignInAnEmptyField", 20, "x12", "12"},
                                           KeyCase{"NoSignAfterPoint", 20, "1.x5", "1.5"},
                                           KeyCase{"NoSecondPoint", 20, "1.9.8", "1.98"},
                                           KeyCase{"NoPointAfterSign", 20, "6x.2", "6x2"},
                                           KeyCase{"LeadingPointAccepted", 20, ".66", ".66"},
                                           KeyCase{"OtherLettersRefusedInDisplacement", 20, "1a9L", "19"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactKeys, PostalAndTelephoneTakeDigitsAndDashOnly)
{
    // Both indexes must obey the same rule, so each check runs for each of them.
    for (int index : {5, 6}) {
        EXPECT_EQ(imText2_KeyFilter(index, 'a'), 0);
        EXPECT_EQ(imText2_KeyFilter(index, '.'), 0);
        EXPECT_EQ(imText2_KeyFilter(index, '('), 0);
        EXPECT_EQ(imText2_KeyFilter(index, '-'), '-');
        EXPECT_EQ(imText2_KeyFilter(index, '7'), '7');
        // 13 is the carriage return. It is neither digit nor dash but must come through unchanged,
        // or Enter would be lost in these fields.
        EXPECT_EQ(imText2_KeyFilter(index, 13), 13);
    }
    EXPECT_EQ(imText2_KeyFilter(7, '@'), '@') << "the e-mail field takes every character";
    // This filter takes no index and differs from the one above: plus and opening bracket pass,
    // while the dash is refused.
    EXPECT_EQ(ImText3_KeyFilter('+'), '+');
    EXPECT_EQ(ImText3_KeyFilter('('), '(');
    EXPECT_EQ(ImText3_KeyFilter('-'), 0);
    EXPECT_EQ(ImText3_KeyFilter('a'), 0);
}

TEST(PlateKana, BecomesFullWidthHiraganaOrCapital)
{
    // Half-width and full-width katakana both end as the same hiragana, so one plate kana has a
    // single stored form however it was typed.
    EXPECT_EQ(Kana_Normalize(QStringLiteral("ｻ")), QStringLiteral("さ"));
    EXPECT_EQ(Kana_Normalize(QStringLiteral("サ")), QStringLiteral("さ"));
    EXPECT_EQ(Kana_Normalize(QStringLiteral("y")), QStringLiteral("Ｙ"));
    EXPECT_EQ(Kana_Normalize(QStringLiteral("さ")), QStringLiteral("さ")) << "a second pass changes nothing";
}

// Needs the prompter because the refusal of zero is told in a message; the normalising itself only
// returns text.
class SerialNumber : public TestEnv
{
protected:
    ScriptedPrompter prompter;
};

TEST_F(SerialNumber, DropsLeadingZerosAndRefusesZero)
{
    EXPECT_EQ(SerialNo_Normalize(QStringLiteral("0012")), QStringLiteral("12"));
    EXPECT_EQ(SerialNo_Normalize(QStringLiteral("1234")), QStringLiteral("1234"));
    // Zero, a row of zeros, empty input and letters all give an empty text. A caller that wants to
    // tell the user about a zero must therefore look at the typed text, not at this result.
    EXPECT_EQ(SerialNo_Normalize(QStringLiteral("0")), QString());
    EXPECT_EQ(SerialNo_Normalize(QStringLiteral("0000")), QString());
    EXPECT_EQ(SerialNo_Normalize(QString()), QString());
    EXPECT_EQ(SerialNo_Normalize(QStringLiteral("ab")), QString());

    SerialNo_ReportZero();
    // Exactly one message also proves that the six calls before the report showed none. It is an
    // ASSERT because the checks below read the last entry, which must exist.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号入力"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの4桁番号に0は指定できません｡\r\n4桁番号を正しく入力して下さい｡"));
    EXPECT_EQ(prompter.last().icon, 16);
}

TEST(PostalCode, SevenDigitsGetTheDashOtherFormsStayAsTyped)
{
    // The dash goes in after the third digit: 1234567 becomes 123-4567. Leading zeros stay, as
    // 0600001 shows, so the code has to be handled as text and not as a number.
    EXPECT_EQ(PostalCode_OnLeave(QStringLiteral("1234567")), QStringLiteral("123-4567"));
    EXPECT_EQ(PostalCode_OnLeave(QStringLiteral("0600001")), QStringLiteral("060-0001"));
    // These must come back untouched. "123-4567" shows that leaving the field twice adds no second
    // dash, and "12a4567" that seven characters are not enough: all of them must be digits.
    for (const char* kept : {"12345", "123", "123-45", "123-4567", "", "12a4567"})
        EXPECT_EQ(PostalCode_OnLeave(QString::fromUtf8(kept)), QString::fromUtf8(kept)) << kept;
}

TEST(MailAddress, CompletedOnLeaveOnlyWhenItEndsInCoOrNe)
{
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.co")), QStringLiteral("a@b.co.jp"));
    // The ending is matched without regard to case and written back in small letters, so NE
    // becomes ne.jp and not NE.jp.
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.NE")), QStringLiteral("a@b.ne.jp"));
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.Co")), QStringLiteral("a@b.co.jp"));
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.com")), QStringLiteral("a@b.com"));
    // An already completed address no longer ends in co, so leaving the field again appends
    // nothing.
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.co.jp")), QStringLiteral("a@b.co.jp"));
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("a@b.net")), QStringLiteral("a@b.net"));
    // The bare word has no dot before it and is not taken for a domain ending.
    EXPECT_EQ(MailAddress_OnLeave(QStringLiteral("co")), QStringLiteral("co"));
}

TEST(SmallTextRules, DisplacementSignsRecordBookKindAndFirstDigit)
{
    // A text made only of rotor signs has no displacement in it and is emptied, for x as well as
    // for the capital X and the star. Once digits are present the sign is kept.
    EXPECT_EQ(Displacement_ClearSign(QStringLiteral("x")), QString());
    EXPECT_EQ(Displacement_ClearSign(QStringLiteral("X*")), QString());
    EXPECT_EQ(Displacement_ClearSign(QStringLiteral("653x2")), QStringLiteral("653x2"));
    EXPECT_TRUE(CodeKind_IsCleared(QString()));
    EXPECT_TRUE(CodeKind_IsCleared(QStringLiteral("0")));
    EXPECT_FALSE(CodeKind_IsCleared(QStringLiteral("事業用")));
    // The cut keeps everything from the first digit on, letters included: "AB-12C" gives "12C".
    // Without a digit the result is empty, not the whole text.
    EXPECT_EQ(Text_FromFirstDigit(QStringLiteral("ABC123")), QStringLiteral("123"));
    EXPECT_EQ(Text_FromFirstDigit(QStringLiteral("AB-12C")), QStringLiteral("12C"));
    EXPECT_EQ(Text_FromFirstDigit(QStringLiteral("丸の内")), QString());
    // Height and month box belong together: 285 goes with the visible month box, 465 with the
    // hidden one.
    EXPECT_EQ(FirstReg_Layout(2).height, 285);
    EXPECT_TRUE(FirstReg_Layout(2).monthBoxVisible);
    EXPECT_EQ(FirstReg_Layout(0).height, 465);
    EXPECT_FALSE(FirstReg_Layout(0).monthBoxVisible);
}

// No prompter here: a refused capacity comes back as a message in the result, and these functions
// are checked through their return values.
class Capacity : public TestEnv
{
};

TEST_F(Capacity, AFormulaTakesTheBracketsPlaceAndEvaluatesOnLeave)
{
    // The second argument is the form mode, 0 for normal entry and 1 for the number change; the
    // third is the bracket's present state. In normal entry a formula sets the bracket to 0, locks
    // it and widens the field to 1770.
    const CapacityChange formula = Capacity_OnChange(QStringLiteral("2+3"), 0, true);
    EXPECT_EQ(formula.bracketValue, std::optional<long>(0));
    EXPECT_FALSE(formula.bracketEnabled);
    EXPECT_EQ(formula.width, 1770);
    // The tag carries the computed value and the text keeps what was typed: "2+3" stays visible
    // while the tag becomes "5". Code that needs the number has to read the tag.
    const CapacityLeave left = Capacity_OnLeave(QStringLiteral("2+3"));
    EXPECT_TRUE(left.accepted);
    EXPECT_EQ(left.tag, QStringLiteral("5"));
    EXPECT_EQ(left.text, QStringLiteral("2+3"));

    // Repeated zeros collapse to one while typing, and the tag follows at once. The optional text
    // is filled only when the field's content has to be replaced.
    const CapacityChange zeros = Capacity_OnChange(QStringLiteral("00"), 0, false);
    EXPECT_EQ(zeros.text, std::optional<QString>(QStringLiteral("0")));
    EXPECT_EQ(zeros.tag, std::optional<QString>(QStringLiteral("0")));
    EXPECT_TRUE(zeros.bracketEnabled);
    EXPECT_EQ(zeros.width, 1080);
    EXPECT_EQ(Capacity_OnLeave(QString()).text, QStringLiteral("0"));

    // An empty bracket value means that the bracket is left as it is, which differs from the 0
    // that a formula writes into it.
    const CapacityChange plain = Capacity_OnChange(QStringLiteral("5"), 0, false);
    EXPECT_TRUE(plain.bracketEnabled);
    EXPECT_FALSE(plain.bracketValue.has_value());
}

TEST_F(Capacity, NumberChangeModeOnlyFollowsTheBracketsState)
{
    // In mode 1 the typed text has no say. The formula with an enabled bracket gives 1080, and the
    // plain 5 with a disabled one gives 1770, the reverse of normal entry.
    const CapacityChange c = Capacity_OnChange(QStringLiteral("2+3"), 1, true);
    EXPECT_FALSE(c.bracketValue.has_value());
    EXPECT_TRUE(c.bracketEnabled);
    EXPECT_EQ(c.width, 1080);
    EXPECT_EQ(Capacity_OnChange(QStringLiteral("5"), 1, false).width, 1770);
}

TEST_F(Capacity, ARefusedFormulaKeepsTagZeroAndGivesItsMessage)
{
    // A refused input must not leave its number behind: the tag is "0", not "100". Only the
    // presence of a message is checked, not its wording.
    const CapacityLeave left = Capacity_OnLeave(QStringLiteral("100"));
    EXPECT_FALSE(left.accepted);
    EXPECT_EQ(left.tag, QStringLiteral("0"));
    EXPECT_FALSE(left.message.isEmpty());
}

TEST(BaseLocation, PrefectureFromTheAddressOrThePlateOffice)
{
    const QStringList none;
    // The prefecture here has four characters, so a fixed cut after three would lose its last one.
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("神奈川県横浜市中区"), QString(), QString(), none),
              std::optional<QString>(QStringLiteral("神奈川県")));
    // The name itself contains 都 as its second character. A search for the first 都 would stop at
    // 京都 and miss the 府 behind it.
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("京都府京都市"), QString(), QString(), none),
              std::optional<QString>(QStringLiteral("京都府")));
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("港区六"), QString(), QStringLiteral("品川"), none),
              std::nullopt)
        << "an address of three characters changes nothing";
    // The address names no prefecture, so the plate office decides: 品川 lies in 東京都.
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("港区六本木"), QString(), QStringLiteral("品川"), none),
              std::optional<QString>(QStringLiteral("東京都")));
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("港区六本木"), QStringLiteral("東京都"), QString(), none),
              std::nullopt)
        << "an empty office keeps the box's text";
    // The address does give 東京都, but the box already holds it. Nothing is proposed, so the box is
    // not written again with the same text.
    EXPECT_EQ(BaseLocation_Propose(QStringLiteral("東京都港区"), QStringLiteral("東京都"), QString(), none),
              std::nullopt);
}

TEST(BodyShape, TrailerOnANewInputIsLockedWithItsRecordBook)
{
    BodyShapeInput in;
    in.shapeKind = 1;
    in.kirokuboVersion = 4;
    in.newInput = true;
    const BodyShapeOutcome t = BodyShape_Rule(in);
    EXPECT_TRUE(t.trailer);
    // Three outcomes are possible: true enables the fields, false disables them, and an empty
    // optional leaves them alone. The number change further down relies on the last one.
    EXPECT_EQ(t.engineFieldsEnabled, std::optional<bool>(false));
    EXPECT_EQ(t.recordBookCode, std::optional<int>(4));
    EXPECT_FALSE(t.applyRecordBookKeys);
    // Only this flag differs from the input above, so the missing record book code is due to it
    // alone.
    in.newInput = false;
    EXPECT_EQ(BodyShape_Rule(in).recordBookCode, std::nullopt) << "a loaded vehicle keeps its record book";
    EXPECT_EQ(TrailerFuelTag, QStringLiteral("00009000"));
}

TEST(BodyShape, MotorcycleSecondRowAndPassengerAxles)
{
    BodyShapeInput moto;
    moto.shapeKind = 2;
    moto.yotoText = QStringLiteral("貨物");
    BodyShapeOutcome m = BodyShape_Rule(moto);
    // The text 貨物 does not suit a motorcycle, so the use code is set to 0. With 2輪 already there,
    // the second call leaves it alone.
    EXPECT_EQ(m.yotoCode, std::optional<int>(0));
    EXPECT_EQ(m.recordBookCode, std::optional<int>(3));
    EXPECT_TRUE(m.middleAxlesZeroed);
    moto.yotoText = QStringLiteral("2輪");
    EXPECT_EQ(BodyShape_Rule(moto).yotoCode, std::nullopt);

    BodyShapeInput row;
    row.shapeKind = 3;
    row.kirokuboVersion = 1;
    EXPECT_FALSE(BodyShape_Rule(row).secondRowShown) << "edition 1 keeps one row";
    // The same input object goes on with edition 2 and a record book text; shape kind 3 stays set
    // from above.
    row.kirokuboVersion = 2;
    row.recordBookText = QStringLiteral("自家用乗用");
    const BodyShapeOutcome r = BodyShape_Rule(row);
    EXPECT_TRUE(r.secondRowShown);
    EXPECT_TRUE(r.eCertUpdate);
    EXPECT_TRUE(r.applyRecordBookKeys);
    EXPECT_TRUE(r.middleAxlesZeroed);

    // Apart from the form mode, the defaults are kept, so the outcome shows what mode 1 does by
    // itself.
    BodyShapeInput change;
    change.formMode = 1;
    const BodyShapeOutcome c = BodyShape_Rule(change);
    EXPECT_EQ(c.engineFieldsEnabled, std::nullopt) << "the number change never enables fields";
    EXPECT_FALSE(c.yotoEnabled);
    EXPECT_FALSE(c.middleAxlesEnabled);
}

// The help lines, one row per field kind; the keyboard hint follows the registry's keyboard family.
TEST(HelpLines, FieldsWriteTheirTwoLines)
{
    // One context runs through the whole test and each step adds to it or changes it, so the order
    // of the checks matters. A new check in the middle sees the settings made above it.
    HelpContext ctx;
    ctx.keyboardKind = QStringLiteral("DOS/V");
    EXPECT_EQ(imText1_Help(5, ctx).line1,
              QStringLiteral("変更する場合はマウスでクリックして下さい｡ リストが表示されます｡"));
    EXPECT_EQ(imText1_Help(3, ctx).line1, QStringLiteral("ナンバープレートの一連指定番号を入力して下さい｡ "
                                                         "４桁未満でも頭に０を入力する必要はありません｡"));
    EXPECT_EQ(imText1_Help(14, ctx).line2,
              QStringLiteral(
                  "日本語入力のON/OFFは半角/全角キーまたはALTキーを押しながら半角/全角キーで切り替えます｡"));
    // Only the keyboard family changes here, and the second line names other keys for the same
    // switching of the Japanese input.
    ctx.keyboardKind = QStringLiteral("PC-98");
    EXPECT_EQ(imText2_Help(1, ctx).line2,
              QStringLiteral("日本語入力のON/OFFはCTRLキーを押しながらXFERキーで切り替えます｡"));
    // An unknown family gives no key names but sends the user to the computer's manual. This call
    // takes the family directly instead of the context.
    EXPECT_EQ(ComboBox_Help(0, QStringLiteral("other")).line2,
              QStringLiteral("日本語入力のＯＮ／ＯＦＦはパソコン付属のマニュアル表記に従って下さい｡"));
    EXPECT_TRUE(imText1_Help(21, ctx).line2.isEmpty());

    // The title is shown in full-width characters, so the "No" of the setting appears as "Ｎｏ" in
    // the line.
    ctx.orderNoTitleLong = QStringLiteral("受注No");
    EXPECT_EQ(imText2_Help(0, ctx).line1, QStringLiteral("受注Ｎｏを入力して下さい｡"));
    ctx.linkCpuKind = 1;
    // The system name is widened as well and its blank is dropped before it goes into the line.
    ctx.linkSystemName = QStringLiteral("TEC SET");
    EXPECT_EQ(imText2_Help(0, ctx).line1,
              QStringLiteral("ＴＥＣＳＥＴからルメスタシステムへ取り込む車両の受注Ｎｏを入力して下さい｡"));
    ctx.shapeKind = 2;
    EXPECT_EQ(imText2_Help(3, ctx).line1,
              QStringLiteral("この車両はオートバイです｡ 記録簿の様式は変更できません｡"));
    // The maker stands in the second company line and in half-width kana, so the search must cover
    // each line and this spelling. It then picks examples of that maker's cars.
    ctx.companyLines = QStringList{QStringLiteral("株式会社 サンプル"), QStringLiteral("ﾀﾞｲﾊﾂ販売")};
    EXPECT_EQ(imText2_Help(8, ctx).line1,
              QStringLiteral("車両の通称名を入力して下さい｡ 例えばアルティスとかミラのようにです｡"));
    // Without company lines the general examples return; only the end of the line is compared.
    ctx.companyLines.clear();
    EXPECT_TRUE(imText2_Help(8, ctx).line1.endsWith(QStringLiteral("例えばカローラとかサニーのようにです｡")));

    EXPECT_EQ(FirstReg_ToolTip(true), QStringLiteral("年だけ入力して下さい｡ 月は入力できません｡"));
    EXPECT_EQ(DateField_Help(1, 1).line1,
              QStringLiteral(
                  "年号はＨキーが平成､Ｓキーが昭和です｡ 年月それぞれ２桁ずつ計６桁を続けて入力して下さい｡"));
    // Whole results are compared, so both lines must agree: these two fields share one help text.
    EXPECT_EQ(DateField_Help(2, 0), DateField_Help(1, 0));
    EXPECT_EQ(CheckBox_Help(2), CheckBox_Help(0));
    EXPECT_TRUE(CheckBox_Help(7).line2.isEmpty());
    // The limit is taken from the field's own rule instead of being written twice, and the line
    // shows it in full-width digits: 99999 becomes ９９９９９.
    EXPECT_EQ(numberHelpLine1(NumberField_Maximum(4)),
              QStringLiteral("数値を入力して下さい｡ 最大値は９９９９９です｡"));
}

} // namespace
} // namespace lm::test
