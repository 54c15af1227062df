// The e-JIBAI parameter file: the address, name, telephone and postal parts, the whole file of an
// application against its expected bytes, and the applications that must not be sent.
#include "forms/insurance/ejibai_param.h"
#include "platform/codepage/codepage.h"
#include "store/db_error.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

namespace lm::forms
{
namespace
{

// Turns the pairs into "key=value" texts in their order, so a list comparison checks keys, values
// and sequence at once and a failure is readable.
QStringList joined(const ParamKeys& keys)
{
    QStringList out;
    for (const auto& [k, v] : keys)
        out << k + u'=' + v;
    return out;
}

// Three blanks start a new part, a part holds at most 15 characters, and half-width characters
// become full-width, as 1-2-3 does. Parts are numbered from １ and there is room for three.
TEST(EJibaiParts, AddressAndNameInPartsOfFifteen)
{
    // Starts as true so that the check below proves the call clears the flag itself.
    bool overflow = true;
    EXPECT_EQ(joined(EJibai_TextParts(QStringLiteral("漢字住所"), QStringLiteral("東京都品川区   大井1-2-3"),
                                      overflow)),
              (QStringList{QStringLiteral("漢字住所１=東京都品川区"),
                           QStringLiteral("漢字住所２=大井１－２－３")}));
    EXPECT_FALSE(overflow);
    // Twenty characters without a separator are cut by length alone, 15 + 5.
    const QString twenty(20, u'あ');
    EXPECT_EQ(joined(EJibai_TextParts(QStringLiteral("漢字住所"), twenty, overflow)),
              (QStringList{QStringLiteral("漢字住所１=") + QString(15, u'あ'),
                           QStringLiteral("漢字住所２=") + QString(5, u'あ')}));
    // A part full right before the separator leaves an empty key for the separator.
    EXPECT_EQ(joined(EJibai_TextParts(QStringLiteral("漢字住所"),
                                      QString(15, u'あ') + QStringLiteral("   い"), overflow)),
              (QStringList{QStringLiteral("漢字住所１=") + QString(15, u'あ'), QStringLiteral("漢字住所２="),
                           QStringLiteral("漢字住所３=い")}));
    EXPECT_FALSE(overflow);
    // 50 characters fill three parts with 45 and leave 5 over, which sets the flag. The next call,
    // with exactly 45, must clear it again.
    EJibai_TextParts(QStringLiteral("漢字住所"), QString(50, u'あ'), overflow);
    EXPECT_TRUE(overflow) << "a fourth part would be lost";
    EJibai_TextParts(QStringLiteral("漢字住所"), QString(45, u'あ'), overflow);
    EXPECT_FALSE(overflow) << "exactly three parts";
}

TEST(EJibaiParts, TelephoneAndPostalCode)
{
    // Separators decide where there are any; a run of digits is cut by its length. Eleven digits
    // split 3-4-4, ten split 4-2-4, so 0312345678 gives 0312, 34 and 5678. Eight digits after a
    // hyphen split 4-4. A part with nothing in it gets no key, so "03-" gives one key and blanks
    // give none.
    const struct {
        const char* phone;
        QStringList parts;
    } cases[] = {
        {"090-1234-5678",
         {QStringLiteral("電話番号１=090"), QStringLiteral("電話番号２=1234"),
          QStringLiteral("電話番号３=5678")}},
        {"09012345678",
         {QStringLiteral("電話番号１=090"), QStringLiteral("電話番号２=1234"),
          QStringLiteral("電話番号３=5678")}},
        {"090-12345678",
         {QStringLiteral("電話番号１=090"), QStringLiteral("電話番号２=1234"),
          QStringLiteral("電話番号３=5678")}},
        {"(03)1234-5678",
         {QStringLiteral("電話番号１=03"), QStringLiteral("電話番号２=1234"),
          QStringLiteral("電話番号３=5678")}},
        {"0312345678",
         {QStringLiteral("電話番号１=0312"), QStringLiteral("電話番号２=34"),
          QStringLiteral("電話番号３=5678")}},
        {"03-", {QStringLiteral("電話番号１=03")}},
        {"  ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(EJibai_PhoneParts(QString::fromUtf8(c.phone))), c.parts) << c.phone;
    // The code is cut after three digits with or without the hyphen, and an empty one yields no
    // keys at all rather than empty ones.
    const QStringList postal{QStringLiteral("郵便番号１=123"), QStringLiteral("郵便番号２=4567")};
    EXPECT_EQ(joined(EJibai_PostalParts(QStringLiteral("123-4567"))), postal);
    EXPECT_EQ(joined(EJibai_PostalParts(QStringLiteral("1234567"))), postal);
    EXPECT_TRUE(EJibai_PostalParts(QString()).isEmpty());
}

// Supplies one complete application that is accepted, and the lookups it needs. The refusal cases
// start from these and change what they are about.
class EJibaiFileTest : public test::TestEnv
{
protected:
    // Returns a new object per call, so a test may alter it freely. Several values are untidy on
    // purpose, to show the cleaning on the way into the file.
    EJibaiValues values() const
    {
        EJibaiValues v;
        v.insurerTag = QStringLiteral("02");
        // Mixed full-width and half-width blanks between the parts must still give 品川, 500, さ and
        // 1234.
        v.carId = QStringLiteral("品川　　 500 さ 1234");
        v.applied = QDate(2024, 6, 3);
        v.start = QDate(2024, 7, 1);
        v.expiry = QDate(2024, 7, 1);
        v.chassis = QStringLiteral(" ABC-1234567 ");
        v.periodText = QStringLiteral("20日");
        v.periodValue = QStringLiteral("20");
        // The three blanks, full-width and half-width mixed, part the address; the 2-3 after them
        // lands in the second key as ２－３.
        v.address = QStringLiteral("東京都品川区大井一丁目　 　2-3");
        // The single character ㈱ is written out as （株）, which makes the name two characters longer
        // before it is cut into parts.
        v.name = QStringLiteral("㈱山田商事");
        v.phone = QStringLiteral("090-1234-5678");
        v.postal = QStringLiteral("123-4567");
        v.cls = QStringLiteral("自家用 乗用自動車(本土)");
        v.specialUse = QStringLiteral("該当なし");
        v.base = QStringLiteral("東京都 離島");
        v.islandKind = 1;
        v.carName = QStringLiteral("ルメスタ自動車");
        v.vehicleChassis = QStringLiteral("ABC-1234567");
        v.returnDir = QStringLiteral("/r/eJibaiReturn/");
        v.ossLink = true;
        return v;
    }
    EJibaiLookups lookups() const
    {
        EJibaiLookups l;
        // Knows 品川 only; another office gives no code, which ends in a DbError and not in a
        // refusal.
        l.officeCode = [](const QString& office) -> std::optional<QString> {
            return office == QStringLiteral("品川") ? std::optional<QString>(QStringLiteral("3101"))
                                                    : std::nullopt;
        };
        l.classCode = [](const QString&) -> std::optional<QString> { return QStringLiteral("011"); };
        l.specialUseCode = [](const QString&) { return QString(); };
        // Answers only to the name with its island suffix, so the 63 in the file proves that the
        // suffix reaches the lookup.
        l.baseCode = [](const QString& n) {
            return n == QStringLiteral("東京都 離島") ? QStringLiteral("63") : QString();
        };
        l.carNameOf = [](const QString&) { return QStringLiteral("ﾙﾒｽﾀ"); };
        return l;
    }
};

TEST_F(EJibaiFileTest, TheFileHoldsTheKeysInOrderInCp932)
{
    const ParamResult r = EJibaiParam_Keys(values(), lookups(), QStringLiteral("M保険料"));
    // A refused application must never get as far as the write below.
    ASSERT_TRUE(r.refusal.isEmpty());
    const QString file = path(QStringLiteral("e_jibaiprm.ini"));
    // An older file with another section is in place first; comparing the whole content afterwards
    // shows that the write replaces it and does not merge or append.
    test::writeFile(file, "[OLD]\r\nstale=1\r\n");
    ASSERT_TRUE(EJibaiParam_Write(file, r.keys));
    // The unit 日 of the period text gives 保険期間(MD区分)=D with the bare number 20. 特種用途 stays as a
    // key without a value when its lookup yields nothing, whereas unused address parts have no
    // key.
    const QString expected =
        QStringLiteral("[BODY]\r\n"
                       "保険会社コード=02\r\n"
                       "自動車登録番号(運輸支局コード)=3101\r\n"
                       "自動車登録番号(運輸支局名)=品川\r\n"
                       "自動車登録番号(分類番号)=500\r\n"
                       "自動車登録番号(かな)=さ\r\n"
                       "自動車登録番号(番号)=1234\r\n"
                       "申込日=20240603\r\n"
                       "車台番号=ABC-1234567\r\n"
                       "保険期間(保険始期)=20240701\r\n"
                       "保険期間(月数または日数)=20\r\n"
                       "保険期間(MD区分)=D\r\n"
                       "車検満了日=20240701\r\n"
                       "漢字住所１=東京都品川区大井一丁目\r\n"
                       "漢字住所２=２－３\r\n"
                       "漢字氏名１=（株）山田商事\r\n"
                       "電話番号１=090\r\n"
                       "電話番号２=1234\r\n"
                       "電話番号３=5678\r\n"
                       "郵便番号１=123\r\n"
                       "郵便番号２=4567\r\n"
                       "自動車の種別=011\r\n"
                       "離島区分=1\r\n"
                       "契約区分=3\r\n"
                       "特種用途=\r\n"
                       "使用の本拠地=63\r\n"
                       "車名=ﾙﾒｽﾀ\r\n"
                       "連携情報ダウンロード先パスファイル名=/r/eJibaiReturn/ABC-1234567.csv\r\n"
                       "OSS連携項目=1\r\n");
    EXPECT_EQ(cp932::decode(test::readFile(file)), expected) << "the old file is gone";
}

// An application is stopped in two ways: a refusal text that begins with the item to correct, or a
// DbError when the office has no code.
TEST_F(EJibaiFileTest, ApplicationsThatMustNotBeSent)
{
    EJibaiValues v = values();
    v.address = QString(50, u'あ');
    EXPECT_TRUE(EJibaiParam_Keys(v, lookups(), QStringLiteral("M保険料"))
                    .refusal.startsWith(QStringLiteral("契約者の住所")));
    // Starts again from good values, since the overlong address would otherwise be refused first.
    v = values();
    v.vehicleChassis = QStringLiteral("../ABC");
    EXPECT_TRUE(EJibaiParam_Keys(v, lookups(), QStringLiteral("M保険料"))
                    .refusal.startsWith(QStringLiteral("車台番号")));
    v = values();
    // Without plates the vehicle ID holds 中古新規 instead of an office the lookup knows, so no code
    // is found.
    v.noPlates = true;
    v.carId = QStringLiteral("中古新規 ");
    EXPECT_THROW(EJibaiParam_Keys(v, lookups(), QStringLiteral("M保険料")), DbError)
        << "an office not in M支局名";
    // A class the premium table no longer holds: refused, so the screen stays for another choice.
    {
        EJibaiLookups gone = lookups();
        gone.classCode = [](const QString&) -> std::optional<QString> { return std::nullopt; };
        const ParamResult r = EJibaiParam_Keys(values(), gone, QStringLiteral("M保険料"));
        EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("車種 = ["))) << r.refusal.toStdString();
    }
    // Without plates the contractor block goes only with 中古新規印字.
    EJibaiLookups l = lookups();
    // Gives a code for whatever office is asked, so the same application without plates now gets
    // through and its keys can be looked at.
    l.officeCode = [](const QString&) -> std::optional<QString> { return QStringLiteral("9999"); };
    const ParamResult used = EJibaiParam_Keys(v, l, QStringLiteral("M保険料"));
    // Joined into one text because the numbered keys 漢字住所１ to ３ are searched by their common
    // beginning; the list's own contains, used next, matches whole entries only.
    EXPECT_FALSE(joined(used.keys).join(u'|').contains(QStringLiteral("漢字住所")));
    EXPECT_TRUE(joined(used.keys).contains(QStringLiteral("契約区分=2")));
}

} // namespace
} // namespace lm::forms
