// The table of save cases of the direct-mail texts (tests/support/save_cases.h): 保存 of the four kinds'
// files (a body with an empty line and half-width kana, shown as read), every text of every file changed by
// a second writer: with nothing changed nothing is written; kind 2's heading changed is refused over the
// other's change of that heading and written alone over every other text changed.
#include "mail_fixture.h"

#include "mail/dm_messages.h"
#include "support/save_cases.h"

namespace lm::test::dm_save_cases_test
{
namespace
{

using mail::DmMessages;
using mail::DmMsgText;

class DmSaveCasesTest : public MailTest
{
protected:
    QString file(int kind) const { return dataDir + u'/' + mail::DmMsg_FileName(kind); }
    DmMessages m;
    std::array<DmMsgText, 5> other;
    const QString typed = QStringLiteral("車検のご案内");

    static DmMsgText read(const QString& path)
    {
        DmMsgText t;
        mail::DmMsg_ReadFile(path, t);
        return t;
    }
    void openTexts()
    {
        for (int k = 1; k <= 4; ++k)
            writeFile(
                file(k),
                cp932::encode(QStringLiteral("種別%1\r\n見出し%1\r\n一行目\r\n\r\n三行目ｶﾅ\r\n").arg(k)));
        m = DmMessages{};
        ASSERT_TRUE(mail::DmMsg_Load(dataDir, m).isEmpty());
    }
    // The second writer: every text of every kind changed, but kind 2's heading when `butTheBox`.
    void otherWrites(bool butTheBox)
    {
        for (int k = 1; k <= 4; ++k) {
            DmMsgText t = read(file(k));
            if (!(butTheBox && k == 2))
                t.kindText = Value_Perturb(t.kindText).toString();
            t.partHead = Value_Perturb(t.partHead).toString();
            t.body += QStringLiteral("他端末の行\r\n");
            writeFile(file(k), mail::DmMsg_FileBytes(t, nullptr));
            other[size_t(k)] = read(file(k));
        }
    }
    DbResult save(bool touch)
    {
        DmMessages edited = m;
        if (touch) {
            edited.text[2].kindText = typed;
            edited.changed[1] = true;
        }
        return mail::DmMsg_SaveAll(dataDir, edited).isEmpty() ? DbOk : DbChangedElsewhere;
    }
    QStringList lost(bool touch)
    {
        QStringList out;
        for (int k = 1; k <= 4; ++k) {
            const DmMsgText now = read(file(k));
            const DmMsgText& was = other[size_t(k)];
            const bool box = touch && k == 2;
            if (now.kindText != (box ? typed : was.kindText))
                out << mail::DmMsg_FileName(k) + QStringLiteral(" 種別: ") + now.kindText;
            if (now.partHead != was.partHead)
                out << mail::DmMsg_FileName(k) + QStringLiteral(" 見出し: ") + now.partHead;
            if (now.body != was.body)
                out << mail::DmMsg_FileName(k) + QStringLiteral(" 本文");
        }
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "DmMsg_SaveAll",
             .screen = "direct mail: 保存 of the texts (kind 2's heading)",
             .open = [this] { openTexts(); },
             .meanwhile = [this] { otherWrites(false); },
             .run = [this](bool touch) { return save(touch); },
             .check = [this](bool touch) { return lost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherWrites(true); }},
        };
    }
};

TEST_F(DmSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::dm_save_cases_test
