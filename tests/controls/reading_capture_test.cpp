// The reading of converted input: the kana typed before a conversion, handed on at its commit, through
// a field's real input-method events.
#include "controls/reading_capture.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

// One input-method event: the text still being composed, and the text that same event commits; u""
// means none.
struct ImStep {
    const char16_t* preedit;
    const char16_t* commit;
};

struct ReadingCase {
    const char* what;
    std::vector<ImStep> steps;
    QStringList readings; // handed on, in order
};

TEST(ReadingTrackerTest, HandsOnTheKanaTypedBeforeEachCommit)
{
    // In the fourth case the second event commits 佐藤 while たろう is already being composed, so さと is
    // expected from it and たろう has to be kept until 太郎 is committed.
    const ReadingCase cases[] = {
        {"a converted piece", {{u"やまだ", u""}, {u"山田", u""}, {u"", u"山田"}}, {QStringLiteral("やまだ")}},
        {"two pieces",
         {{u"やま", u""}, {u"", u"山"}, {u"だ", u""}, {u"田", u""}, {u"", u"田"}},
         {QStringLiteral("やま"), QStringLiteral("だ")}},
        {"kana committed unconverted", {{u"", u"タロウ"}}, {QStringLiteral("タロウ")}},
        {"a commit that already holds the next reading",
         {{u"さと", u""}, {u"たろう", u"佐藤"}, {u"", u"太郎"}},
         {QStringLiteral("さと"), QStringLiteral("たろう")}},
        {"an abandoned conversion", {{u"すずき", u""}, {u"", u""}, {u"", u"鈴木"}}, {}},
        {"letters typed directly", {{u"", u"ABC"}}, {}},
    };
    for (const ReadingCase& c : cases) {
        // The tracker carries kana from one feed to the next, so each case starts with its own.
        ReadingTracker t;
        QStringList handed;
        for (const ImStep& s : c.steps) {
            const QString r = t.feed(QString::fromUtf16(s.preedit), QString::fromUtf16(s.commit));
            // Steps that hand on nothing answer an empty string, which would otherwise land in the
            // list and break the comparison.
            if (!r.isEmpty())
                handed << r;
        }
        EXPECT_EQ(handed, c.readings) << c.what;
    }
    // Half-width katakana, a space and the long mark pass; a single kanji or a null string does
    // not.
    EXPECT_TRUE(Text_IsKana(QStringLiteral("ｶﾀｶﾅ ー")));
    EXPECT_FALSE(Text_IsKana(QStringLiteral("かな漢")));
    EXPECT_FALSE(Text_IsKana(QString()));
}

TEST(ReadingCaptureTest, AFieldsInputMethodEventsGiveTheReading)
{
    QLineEdit field;
    QStringList readings;
    new ReadingCapture(&field, [&](const QString& r) { readings << r; });
    auto send = [&](const QString& preedit, const QString& commit) {
        QInputMethodEvent e(preedit, {});
        e.setCommitString(commit);
        // sendEvent delivers before it returns, so the results can be checked right after the last
        // send.
        QApplication::sendEvent(&field, &e);
    };
    send(QStringLiteral("やまだ"), QString());
    send(QStringLiteral("山田"), QString());
    // This event carries no preedit, so the reading has to come from the first event, not from the
    // 山田 composed last.
    send(QString(), QStringLiteral("山田"));
    EXPECT_EQ(readings, QStringList{QStringLiteral("やまだ")});
    EXPECT_EQ(field.text(), QStringLiteral("山田")) << "the field still takes the converted text";
}

} // namespace
} // namespace lm
