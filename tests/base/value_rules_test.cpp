// The rules of the kinds of value a box takes, whatever screen the box is on: a text a box would hold
// after an edit, and what the box keeps of it (nothing: the edit is refused).
#include "base/value_rules.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace lm;

namespace
{

struct RuleCase {
    ValueKind kind;
    const char* typed;
    const char* kept; // nullptr: refused
};

TEST(ValueRules, EachKindTakesItsValuesAndRefusesTheRest)
{
    const RuleCase cases[] = {
        {ValueKind::PostCode, "", ""},
        {ValueKind::PostCode, "176", "176"},
        {ValueKind::PostCode, "176-", "176-"},
        {ValueKind::PostCode, "176-0012", "176-0012"},
        {ValueKind::PostCode, "１７６－００１２", "176-0012"},
        {ValueKind::PostCode, "1760012", "1760012"},
        {ValueKind::PostCode, "176-00a12", nullptr},
        {ValueKind::PostCode, "17-60012", nullptr},
        {ValueKind::PostCode, "176-00123", nullptr},
        {ValueKind::PostCode, "17600123", nullptr},
        {ValueKind::Phone, "03-1234-5678", "03-1234-5678"},
        {ValueKind::Phone, "(03)1234 5678", "(03)1234 5678"},
        {ValueKind::Phone, "０９０－１２３４－５６７８", "090-1234-5678"},
        {ValueKind::Phone, "03-1234-567a", nullptr},
        {ValueKind::Phone, "電話03", nullptr},
        {ValueKind::Phone, "090-1234-56789", nullptr}, // twelve digits
        {ValueKind::MailAddress, "info@example.jp", "info@example.jp"},
        {ValueKind::MailAddress, "ｉｎｆｏ＠ｅｘａｍｐｌｅ．ｊｐ", "info@example.jp"},
        {ValueKind::MailAddress, "o'brien+car@ex-ample.co.jp", "o'brien+car@ex-ample.co.jp"},
        {ValueKind::MailAddress, "見本@example.jp", nullptr},
        {ValueKind::MailAddress, "info @example.jp", nullptr},
        {ValueKind::MailAddress, "a@b@c", nullptr},
    };
    for (const RuleCase& c : cases) {
        const std::optional<QString> kept = ValueRule_Typed(c.kind, QString::fromUtf8(c.typed));
        if (c.kept)
            EXPECT_EQ(kept, std::optional(QString::fromUtf8(c.kept))) << c.typed;
        else
            EXPECT_FALSE(kept) << c.typed << " -> " << kept.value_or(QString()).toStdString();
    }
}

// What a box may be left holding: a whole value of its kind, or nothing.
TEST(ValueRules, AWholeValueOfEachKind)
{
    const struct {
        ValueKind kind;
        const char* text;
        bool whole;
    } cases[] = {
        {ValueKind::PostCode, "", true},
        {ValueKind::PostCode, "176", true},
        {ValueKind::PostCode, "176-00", true},
        {ValueKind::PostCode, "176-0012", true},
        {ValueKind::PostCode, "1760012", true},
        {ValueKind::PostCode, "１７６－００１２", true},
        {ValueKind::PostCode, "140001", false},
        {ValueKind::PostCode, "176-001", false},
        {ValueKind::PostCode, "176-", false},
        {ValueKind::PostCode, "17", false},
        {ValueKind::PostCode, "14a-0001", false},
        {ValueKind::Phone, "03-1234-5678", true},
        {ValueKind::Phone, "1234-5678", true},
        {ValueKind::Phone, "03-1234-", false},
        {ValueKind::Phone, "03", false},
        {ValueKind::MailAddress, "info@example.jp", true},
        {ValueKind::MailAddress, "info@", false},
        {ValueKind::MailAddress, "@example.jp", false},
        {ValueKind::MailAddress, "info", false},
        // A dot where no address has one, or a domain of one label: typing slips, not an address.
        {ValueKind::MailAddress, "ab@.jp", false},
        {ValueKind::MailAddress, "ab@example.", false},
        {ValueKind::MailAddress, "ab@example..jp", false},
        {ValueKind::MailAddress, ".ab@example.jp", false},
        {ValueKind::MailAddress, "ab.@example.jp", false},
        {ValueKind::MailAddress, "ab@examplejp", false},
        {ValueKind::MailAddress, "a.b+c@mail.example.co.jp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueRule_Whole(c.kind, QString::fromUtf8(c.text)), c.whole) << c.text;
}

TEST(ValueRules, ACodeBoxTakesOneCodeOfItsLegend)
{
    struct CodeCase {
        const char16_t* legend;
        const char16_t* typed;
        const char16_t* kept; // nullptr: refused
    };
    const CodeCase cases[] = {
        {u"1234", u"2", u"2"},    {u"1234", u"２", u"2"}, // a full-width digit narrowed
        {u"1234", u"", u""},      {u"1", u"1", u"1"},         {u"0123456789", u"0", u"0"},
        {u"1", u"2", nullptr},    {u"145678", u"9", nullptr}, // a digit outside the legend
        {u"1234", u"Y", nullptr}, {u"1234", u"ｙ", nullptr},  {u"12", u"12", nullptr}, // one code a box
        {u"1", u"-", nullptr},    {u"1", u"あ", nullptr},
    };
    for (const CodeCase& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const std::optional<QString> kept = ValueRule_Code(QString::fromUtf16(c.legend), typed);
        if (c.kept)
            EXPECT_EQ(kept, std::optional(QString::fromUtf16(c.kept))) << typed.toStdString();
        else
            EXPECT_FALSE(kept) << typed.toStdString() << " -> " << kept.value_or(QString()).toStdString();
    }
}

} // namespace
