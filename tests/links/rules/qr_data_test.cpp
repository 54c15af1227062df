// The QR reader's file as steps for the certificate screen: every key to its field, the values that
// mean "not stated", the supplement read's plate check and when the overwrite question may ask.
#include "links/qr_data.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

namespace lm::test
{
namespace
{

using namespace links;

// Fills the values directly from pairs, so that the plan can be tested without a file; reading a
// file has its own test at the end.
QrValues qrValuesOf(std::initializer_list<std::pair<QString, QString>> kv)
{
    QrValues v;
    for (const auto& [k, value] : kv)
        v.values.insert(k, value);
    return v;
}

// Finds the first step that writes a value to the given field, or null when the plan leaves that
// field alone. The result points into the plan's own steps, so the plan must outlive it.
const QrStep* stepFor(const QrPlan& p, QrField field, int index)
{
    // The kind has to be checked too: a handler step carries the index of the field it follows,
    // and would otherwise be able to pass for a write.
    for (const QrStep& s : p.steps)
        if (s.field == field && s.index == index &&
            (s.kind == QrStep::Set || s.kind == QrStep::Overwrite || s.kind == QrStep::Date))
            return &s;
    return nullptr;
}

// Plans one key at a time, so a step can only have come from the key in that row.
TEST(QrPlan, EveryKeyGoesToItsField)
{
    // A row fixes the target field, the kind of write and whether the step applies only to an
    // enabled field. Neighbouring keys can differ: of the four axle weights, only the middle two
    // are limited to enabled fields.
    const struct {
        QString key;
        QrField field;
        int index;
        QrStep::Kind kind;
        bool onlyEnabled;
    } table[] = {
        {QStringLiteral("支局名"), QrField::Text1, 0, QrStep::Set, false},
        {QStringLiteral("区分"), QrField::Text1, 1, QrStep::Set, false},
        {QStringLiteral("かな"), QrField::Text1, 2, QrStep::Set, false},
        {QStringLiteral("車両番号"), QrField::Text1, 3, QrStep::Set, false},
        {QStringLiteral("初度登録年月"), QrField::Date1, 1, QrStep::Date, false},
        {QStringLiteral("型式指定"), QrField::Text1, 13, QrStep::Set, false},
        {QStringLiteral("類別区分"), QrField::Text1, 21, QrStep::Set, false},
        {QStringLiteral("前前軸重"), QrField::Number1, 10, QrStep::Overwrite, false},
        {QStringLiteral("前後軸重"), QrField::Number1, 11, QrStep::Overwrite, true},
        {QStringLiteral("後前軸重"), QrField::Number1, 12, QrStep::Overwrite, true},
        {QStringLiteral("後後軸重"), QrField::Number1, 13, QrStep::Overwrite, false},
        {QStringLiteral("型式"), QrField::Text1, 9, QrStep::Overwrite, false},
        {QStringLiteral("車台番号"), QrField::Text1, 10, QrStep::Set, false},
        {QStringLiteral("原動機型式"), QrField::Text1, 11, QrStep::Overwrite, false},
        {QStringLiteral("満了日"), QrField::Date1, 2, QrStep::Date, false},
        {QStringLiteral("使用者氏名"), QrField::Text1, 17, QrStep::Set, false},
        {QStringLiteral("使用者住所"), QrField::Text1, 19, QrStep::Set, false},
        {QStringLiteral("用途"), QrField::Text1, 5, QrStep::Set, false},
        {QStringLiteral("乗車定員1"), QrField::Text3, 0, QrStep::Overwrite, true},
        {QStringLiteral("乗車定員2"), QrField::Number1, 1, QrStep::Overwrite, true},
        {QStringLiteral("最大積載量1"), QrField::Number1, 2, QrStep::Overwrite, true},
        {QStringLiteral("最大積載量2"), QrField::Number1, 3, QrStep::Overwrite, true},
        {QStringLiteral("車両総重量1"), QrField::Number1, 5, QrStep::Overwrite, true},
        {QStringLiteral("車両総重量2"), QrField::Number1, 6, QrStep::Overwrite, true},
        {QStringLiteral("走行距離計表示値"), QrField::Number2, 0, QrStep::Set, false},
    };
    for (const auto& row : table) {
        // V1 is neither a date nor a number, yet it is expected unchanged for every row: the plan
        // passes the text on and doesn't convert it.
        const QrPlan p = QR_Plan(qrValuesOf({{row.key, QStringLiteral("V1")}}), false, true, {});
        const QrStep* s = stepFor(p, row.field, row.index);
        ASSERT_NE(s, nullptr) << row.key.toStdString();
        EXPECT_EQ(s->kind, row.kind) << row.key.toStdString();
        EXPECT_EQ(s->value, QStringLiteral("V1")) << row.key.toStdString();
        EXPECT_EQ(s->onlyEnabled, row.onlyEnabled) << row.key.toStdString();
    }
    // These two keys stand outside the table because their value matters: 軽 is accepted as a kind,
    // and 事業用(営業) is cut to 事業用.
    const QrPlan kind =
        QR_Plan(qrValuesOf({{QStringLiteral("種別"), QStringLiteral("軽")},
                            {QStringLiteral("自家用/事業用"), QStringLiteral("事業用(営業)")}}),
                false, true, {});
    EXPECT_EQ(stepFor(kind, QrField::Text1, 4)->value, QStringLiteral("軽"));
    EXPECT_EQ(stepFor(kind, QrField::Text1, 6)->value, QStringLiteral("事業用"));
}

// Checks the full sequence of steps, since a handler must run after the value it works on has been
// written.
TEST(QrPlan, HandlersFollowThePlateAndTheModelKeys)
{
    const QrPlan p = QR_Plan(qrValuesOf({{QStringLiteral("車両番号"), QStringLiteral("1234")},
                                         {QStringLiteral("型式指定"), QStringLiteral("12345")},
                                         {QStringLiteral("型式"), QStringLiteral("DBA-ZRE142")}}),
                             false, true, {});
    QStringList order;
    // Each step is noted as its kind's number and its field index, so renumbering the kinds
    // changes the expected texts.
    for (const QrStep& s : p.steps)
        order << QStringLiteral("%1:%2").arg(int(s.kind)).arg(s.index);
    // 0 is Set and 1 is Overwrite; 3, 4 and 5 are the handlers. The plate number is set at 3 and
    // its handler follows at once, then the designation at 13 with its own, then the model at 9
    // with its own.
    EXPECT_EQ(order, (QStringList{QStringLiteral("0:3"), QStringLiteral("3:3"), QStringLiteral("0:13"),
                                  QStringLiteral("4:13"), QStringLiteral("1:9"), QStringLiteral("5:9")}));
    EXPECT_TRUE(p.ask) << "a model designation lets the overwrite panel ask";
    // The model alone, without a designation, doesn't let the question be asked.
    EXPECT_FALSE(QR_Plan(qrValuesOf({{QStringLiteral("型式"), QStringLiteral("X")}}), false, true, {}).ask);
}

TEST(QrPlan, UnstatedValuesAndOtherKindsAreIgnored)
{
    // The star and the dash count as "not stated" in full width and in half width. The kind 小型 is
    // a real value but gives no step, unlike 軽.
    const QrPlan p = QR_Plan(qrValuesOf({{QStringLiteral("使用者氏名"), QStringLiteral("＊")},
                                         {QStringLiteral("使用者住所"), QStringLiteral("－")},
                                         {QStringLiteral("乗車定員1"), QStringLiteral("-")},
                                         {QStringLiteral("車両総重量1"), QStringLiteral("*")},
                                         {QStringLiteral("種別"), QStringLiteral("小型")}}),
                             false, true, {});
    EXPECT_EQ(stepFor(p, QrField::Text1, 17), nullptr);
    EXPECT_EQ(stepFor(p, QrField::Text1, 19), nullptr);
    EXPECT_EQ(stepFor(p, QrField::Text3, 0), nullptr);
    EXPECT_EQ(stepFor(p, QrField::Number1, 5), nullptr);
    EXPECT_EQ(stepFor(p, QrField::Text1, 4), nullptr);
}

// In supplement mode, the second argument, the plate on the screen decides whether the read may be
// applied at all.
TEST(QrPlan, ASupplementReadOfAnotherPlateAppliesNothing)
{
    // The office is padded with full-width spaces as the screen holds it, while the reader gives
    // it bare; the matching read below shows that the padding doesn't count as a difference.
    const QrPlate screen{QStringLiteral("品川　　"), QStringLiteral("500"), QStringLiteral("さ"),
                         QStringLiteral("1234")};
    const QrValues other = qrValuesOf({{QStringLiteral("支局名"), QStringLiteral("品川")},
                                       {QStringLiteral("車両番号"), QStringLiteral("9999")},
                                       {QStringLiteral("車台番号"), QStringLiteral("ZRE-1")}});
    // The office agrees and only the number differs, 9999 against 1234. That is enough to drop
    // every step, including the chassis number.
    const QrPlan p = QR_Plan(other, true, true, screen);
    EXPECT_TRUE(p.mismatch);
    EXPECT_TRUE(p.steps.empty());
    // The message names the plate on the screen, not the one just read, with the padding removed
    // and the digits in full width.
    EXPECT_EQ(p.mismatchText, QStringLiteral("\r\n’品川 ５００ さ １２３４’の車検証を読み取って下さい！"));

    // This read has no class and no kana although the screen shows both; keys that are absent
    // don't make a mismatch.
    const QrValues same = qrValuesOf({{QStringLiteral("支局名"), QStringLiteral("品川")},
                                      {QStringLiteral("車両番号"), QStringLiteral("1234")},
                                      {QStringLiteral("用途"), QStringLiteral("乗用")},
                                      {QStringLiteral("車台番号"), QStringLiteral("ZRE-1")}});
    const QrPlan ok = QR_Plan(same, true, true, screen);
    EXPECT_FALSE(ok.mismatch);
    EXPECT_EQ(stepFor(ok, QrField::Text1, 0), nullptr) << "the plate is compared, not written";
    EXPECT_EQ(stepFor(ok, QrField::Text1, 5), nullptr) << "no use in supplement mode";
    EXPECT_NE(stepFor(ok, QrField::Text1, 10), nullptr);

    // With 中古新規 as the office there is no plate to compare with, so the same read that was refused
    // above passes.
    const QrPlate used{QStringLiteral("中古新規"), QString(), QString(), QString()};
    EXPECT_FALSE(QR_Plan(other, true, true, used).mismatch);
    // The third argument switches the plate check off altogether, even for a differing plate.
    EXPECT_FALSE(QR_Plan(other, true, false, screen).mismatch) << "not in the debug mode";
}

TEST(QrPlan, TheFileIsReadAsCp932Text)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(kQrFileName);
    // The blanks around the office name are there to be trimmed by the read.
    writeFile(file, cp932::encode(QStringLiteral("[QR車検証情報]\r\n支局名= 品川 \r\n車両番号=1234\r\n")));
    const QrValues v = QR_Read(file);
    EXPECT_EQ(v.value(QStringLiteral("支局名")), QStringLiteral("品川"));
    EXPECT_EQ(v.value(QStringLiteral("車両番号")), QStringLiteral("1234"));
    // A key the file doesn't have reads as an empty text.
    EXPECT_TRUE(v.value(QStringLiteral("型式")).isEmpty());
}

} // namespace
} // namespace lm::test
