// The direct-mail message files: reading, built-in texts, saving only what was read or edited, the
// characters CP932 cannot hold, and the split into print lines.

#include "mail_fixture.h"

#include "mail/dm_messages.h"

namespace lm::test
{
namespace
{

using mail::DmMessages;
using mail::DmMsgText;

class DmMessagesTest : public MailTest
{
protected:
    QString file(int kind) const { return dataDir + u'/' + mail::DmMsg_FileName(kind); }
};

TEST_F(DmMessagesTest, AFileReadAndSavedAgainIsUnchanged)
{
    const QByteArray bytes =
        cp932::encode(QStringLiteral("車検整備\r\n交換部品\r\n一行目\r\n\r\n三行目ｶﾅ\r\n"));
    writeFile(file(2), bytes);
    writeFile(file(1), cp932::encode(QStringLiteral("種別だけ")));
    DmMessages m;
    m.text[1].partHead = QStringLiteral("前の見出し");
    EXPECT_TRUE(mail::DmMsg_Load(dataDir, m).isEmpty());
    EXPECT_EQ(m.text[2].kindText, QStringLiteral("車検整備"));
    EXPECT_EQ(m.text[2].body, QStringLiteral("一行目\r\n\r\n三行目ｶﾅ\r\n"));
    EXPECT_EQ(m.text[1].kindText, QStringLiteral("種別だけ"));
    EXPECT_EQ(m.text[1].partHead, QStringLiteral("前の見出し"))
        << "a line the file does not reach keeps its value";
    EXPECT_EQ(m.text[1].body, QString());
    EXPECT_EQ(m.text[3].body, mail::DmMsg_DefaultBody(3)) << "a missing file gives the built-in body";
    EXPECT_FALSE(QFile::exists(file(3))) << "and is not written by the load";
    EXPECT_TRUE(mail::DmMsg_SaveAll(dataDir, m).isEmpty());
    EXPECT_EQ(readFile(file(2)), bytes);
    // Nothing was changed: no file is written, a missing one stays missing (it reads as its built-in texts).
    EXPECT_FALSE(QFile::exists(file(3)));
}

// The files are shared by every workstation. A save writes only the kinds the clerk changed, and of each
// only the texts the clerk changed, on the file as it is now: a text another workstation changed while the
// screen was open stays; the same text changed on both refuses that kind, naming its file, and leaves it
// as the other workstation wrote it.
TEST_F(DmMessagesTest, ASaveKeepsTheTextsAnotherStationChangedAndRefusesOverTheSameText)
{
    writeFile(file(2), cp932::encode(QStringLiteral("車検整備\r\n交換部品\r\n一行目\r\n")));
    writeFile(file(3), cp932::encode(QStringLiteral("法定点検\r\n部品\r\n点検の本文\r\n")));
    DmMessages m;
    ASSERT_TRUE(mail::DmMsg_Load(dataDir, m).isEmpty());
    // Meanwhile, on another workstation: kind 2's body and kind 3's heading.
    const QByteArray other2 = cp932::encode(QStringLiteral("車検整備\r\n交換部品\r\n他端末の本文\r\n"));
    writeFile(file(2), other2);
    writeFile(file(3), cp932::encode(QStringLiteral("法定点検\r\n他端末の見出し\r\n点検の本文\r\n")));
    m.text[2].kindText = QStringLiteral("車検のご案内");
    m.text[3].body = QStringLiteral("こちらの本文\r\n");
    m.changed[1] = m.changed[2] = true;
    EXPECT_TRUE(mail::DmMsg_SaveAll(dataDir, m).isEmpty());
    EXPECT_EQ(readFile(file(2)),
              cp932::encode(QStringLiteral("車検のご案内\r\n交換部品\r\n他端末の本文\r\n")));
    EXPECT_EQ(readFile(file(3)),
              cp932::encode(QStringLiteral("法定点検\r\n他端末の見出し\r\nこちらの本文\r\n")));
    EXPECT_FALSE(QFile::exists(file(1))) << "a kind left alone is not written";

    DmMessages again;
    ASSERT_TRUE(mail::DmMsg_Load(dataDir, again).isEmpty());
    writeFile(file(2), other2);
    again.text[2].kindText = QStringLiteral("車検整備のお知らせ");
    again.changed[1] = true;
    const QStringList failures = mail::DmMsg_SaveAll(dataDir, again);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(
        failures[0],
        QStringLiteral("DM車検.msg：他の端末で変更されています｡画面を開き直してから入力し直して下さい｡"));
    EXPECT_EQ(readFile(file(2)), other2);
}

TEST_F(DmMessagesTest, OnlyKindsReadOrEditedAreSavedAndUnwritableCharactersAreNamed)
{
    DmMessages nothingRead;
    EXPECT_TRUE(mail::DmMsg_SaveAll(dataDir, nothingRead).isEmpty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(QFile::exists(file(k))) << k;
    DmMessages edited;
    edited.changed[3] = true;
    edited.text[4] = DmMsgText{QStringLiteral("点検"), QString(), QStringLiteral("雪❄と🚗\r\n")};
    const QStringList failures = mail::DmMsg_SaveAll(dataDir, edited);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], QStringLiteral("DMほか.msg：「❄🚗」"));
    EXPECT_FALSE(QFile::exists(file(4)));
    edited.text[4].body = QStringLiteral("雪\r\n");
    EXPECT_TRUE(mail::DmMsg_SaveAll(dataDir, edited).isEmpty());
    EXPECT_EQ(readFile(file(4)), cp932::encode(QStringLiteral("点検\r\n\r\n雪\r\n")));
    EXPECT_FALSE(QFile::exists(file(1)));
}

TEST(DmMessageLines, SplitIntoPrintLines)
{
    struct Case {
        const char* name;
        QString body;
        int kind;
        QStringList lines;
    } cases[] = {
        {"30 characters",
         QString(30, QChar(u'あ')),
         1,
         {QString(24, QChar(u'あ')), QString(6, QChar(u'あ')), QString()}},
        {"two line breaks",
         QStringLiteral("a\r\n\r\nb"),
         1,
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}},
        {"CR closing a full line",
         QString(23, QChar(u'x')) + QStringLiteral("\r\ny"),
         1,
         {QString(23, QChar(u'x')) + QLatin1Char('\r'), QStringLiteral("y"), QString()}},
        {"ends with a line break", QStringLiteral("a\r\n"), 1, {QStringLiteral("a"), QString()}},
    };
    for (const Case& c : cases) {
        const mail::DmMsgLines l = mail::DmMsg_Split(c.body, c.kind);
        EXPECT_EQ(l.lines, c.lines) << c.name;
        EXPECT_EQ(l.count, c.lines.size()) << c.name;
    }
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QStringLiteral("行%1\r\n").arg(i);
    EXPECT_EQ(mail::DmMsg_Split(twelve, 0).count, 11) << "後日整備: ten lines and the closing one";
    EXPECT_EQ(mail::DmMsg_Split(twelve, 1).count, 13);
}

} // namespace
} // namespace lm::test
