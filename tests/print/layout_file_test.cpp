// Layout files: loading, item lookup, and adding missing items in place.
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "print/layout_file.h"
#include "print/print_text.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace print;

// Fixture that points the position and data folders at the temporary folder and empties the loaded
// layout. The layout is shared by the whole process, so items of an earlier test would otherwise
// still be found.
class LayoutFileTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        settings::paths().reset();
        settings::paths().PosDir = tmp.path();
        settings::paths().DataDir = tmp.path();
        print::loadedLayout().reset();
    }
    void writeLayout(const QString& name, const QString& text)
    {
        // Layout files are stored in code page 932, so the text is encoded before writing; the
        // tests that read a file back compare or decode the same bytes.
        writeFile(print::layoutFilePath(name), cp932::encode(text));
    }
    // Refers to the shared layout itself and not to a copy, so the tests see each load and can
    // change fields such as the scales or the item count directly.
    print::LoadedLayout& l = print::loadedLayout();
};

// Three items with uneven blanks around names and numbers. The last one also has the optional
// fields five to seven, with the whole number 73 written as 73.0 and a negative sixth field.
const QString kSample = QStringLiteral("乗車定員文字            ,10,    250,  313.5\r\n"
                                       "定常騒音(斜線1)         , 9,   10.0,   20.0\r\n"
                                       "使用者氏名1行      , 11,   43.00,  89.50,   73.0,  -5,メモ\r\n");

TEST_F(LayoutFileTest, LoadsItemsAndFindsThemByName)
{
    writeLayout(QStringLiteral("記録簿"), kSample);
    print::Layout_Load(QStringLiteral("記録簿"), false);
    ASSERT_EQ(l.LayoutCount, 3);
    // Items are stored from index 1, so the first line of the file is item 1.
    EXPECT_FLOAT_EQ(l.LayoutY[1], 313.5f);
    EXPECT_EQ(l.LayoutOpt5[3], 73);
    EXPECT_EQ(l.LayoutOpt6[3], -5);
    EXPECT_EQ(l.LayoutOpt7[3], QStringLiteral("メモ"));
    int index = 0;
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("乗車定員文字"), index));
    EXPECT_EQ(index, 1);
    // Layout_FindItem takes a leading blank as part of the name, whereas findPrintItem trims it,
    // as the next test shows. Only the half-width "*" is a wildcard; the full-width one is an
    // ordinary character.
    EXPECT_FALSE(print::Layout_FindItem(QStringLiteral(" 乗車定員文字"), index));
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("定常騒音*"), index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(print::Layout_FindItem(QStringLiteral("定常騒音＊"), index));
}

TEST_F(LayoutFileTest, LookupsFollowEveryChangeOfTheLoadedNames)
{
    writeLayout(QStringLiteral("記録簿"), kSample);
    print::Layout_Load(QStringLiteral("記録簿"), false);
    int index = 0;
    // Exact, padded and wildcard lookups of the first layout (the wildcard's answer is kept for reuse).
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("使用者氏名1行"), index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(print::findPrintItem(QStringLiteral(" 使用者氏名1行 ")), 3);
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("*(斜線1)*"), index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(print::findPrintItem(QStringLiteral("*(斜線1)*")), 0) << "the print calls take no wildcard";

    // Another layout: a name given twice answers with its first item, the first layout's names are gone.
    writeLayout(QStringLiteral("台帳"), QStringLiteral("定常騒音(斜線2)    , 9, 1, 1\r\n"
                                                       "氏名               ,10, 2, 2\r\n"
                                                       "氏名               ,12, 3, 3\r\n"
                                                       "近接排気騒音(斜線1), 9, 4, 4\r\n"));
    print::Layout_Load(QStringLiteral("台帳"), false);
    // 氏名 stands in items 2 and 3 with different positions, and the lookup must keep the first.
    EXPECT_EQ(print::findPrintItem(QStringLiteral("氏名")), 2);
    EXPECT_EQ(print::findPrintItem(QStringLiteral("使用者氏名1行")), 0);
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("*(斜線1)*"), index));
    EXPECT_EQ(index, 4) << "the wildcard is answered from the layout now loaded";
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("定常騒音*"), index));
    EXPECT_EQ(index, 1);

    // A line parsed again under another name, fewer items counted, and the layout reset.
    print::Layout_ParseLine(QStringLiteral("台帳"), QStringLiteral("車検証番号  , 9, 1, 1,"), 1, false);
    // The parsed line overwrites slot 1 in place without a new load. The old name 定常騒音(斜線2) must
    // disappear from the lookups together with it, including the wildcard answer found just
    // before.
    EXPECT_EQ(print::findPrintItem(QStringLiteral("車検証番号")), 1);
    EXPECT_FALSE(print::Layout_FindItem(QStringLiteral("定常騒音*"), index));
    // Lowering the count hides items 3 and 4 without touching their names. The wildcard matched
    // only item 4 and now finds nothing, while 氏名 in slot 2 is still found.
    l.LayoutCount = 2;
    EXPECT_FALSE(print::Layout_FindItem(QStringLiteral("*(斜線1)*"), index));
    EXPECT_EQ(print::findPrintItem(QStringLiteral("氏名")), 2);
    l.reset();
    EXPECT_EQ(print::findPrintItem(QStringLiteral("氏名")), 0);
    // Even a pattern that matches any name finds nothing in an empty layout.
    EXPECT_FALSE(print::Layout_FindItem(QStringLiteral("*"), index));
}

TEST_F(LayoutFileTest, AskedNamesAnswerByTheirTextWhateverBecomesOfTheStringsAskedWith)
{
    writeLayout(QStringLiteral("台帳"), QStringLiteral("氏名,10,1,1\r\n住所,10,2,2\r\n"));
    print::Layout_Load(QStringLiteral("台帳"), false);
    // A name asked for, then changed in its own string: the changed text is what is looked up.
    QString name = QStringLiteral("氏") + QStringLiteral("名");
    EXPECT_EQ(print::findPrintItem(name), 1);
    // The characters are changed inside a string that was already looked up. A lookup that
    // remembered only the string's address would still answer 1.
    name[0] = u'住';
    name[1] = u'所';
    EXPECT_EQ(print::findPrintItem(name), 2);
    name[1] = u'X';
    EXPECT_EQ(print::findPrintItem(name), 0);
    // The same string once the layout holds its items in another order.
    const QString kept = QStringLiteral("氏名");
    EXPECT_EQ(print::findPrintItem(kept), 1);
    writeLayout(QStringLiteral("台帳"), QStringLiteral("住所,10,2,2\r\n氏名,10,1,1\r\n"));
    print::Layout_Load(QStringLiteral("台帳"), false);
    // The string is the same but its item has moved from first to second place, so answers
    // remembered from the earlier layout must not outlive the load.
    EXPECT_EQ(print::findPrintItem(kept), 2);
    // Names padded with blanks of every kind, half and full width, are trimmed.
    for (const QString& padded : {QStringLiteral("\t氏名"), QStringLiteral("氏名\u3000"),
                                  QStringLiteral("\u3000住所 "), QStringLiteral("\u00a0氏名\r\n")})
        EXPECT_EQ(print::findPrintItem(padded), padded.contains(u'氏') ? 2 : 1) << padded.toStdString();
    // Which is why a name's end above U+3000 needs no test: no blank lies there.
    for (char32_t c = 0x3001; c <= 0xFFFF; ++c)
        ASSERT_FALSE(QChar(char16_t(c)).isSpace()) << int(c);
}

TEST_F(LayoutFileTest, ManyNamesAskedAgainAndAgainEachFindTheirOwnItem)
{
    // More names than the lookups keep at hand, in strings made one by one, asked in rounds.
    QString text;
    QStringList names;
    for (int i = 1; i <= 700; ++i) {
        names << QStringLiteral("項目%1").arg(i);
        text += names.last() + QStringLiteral(",10,1,1\r\n");
    }
    writeLayout(QStringLiteral("多数"), text);
    print::Layout_Load(QStringLiteral("多数"), false);
    // The second and third rounds ask for names whose kept answers may have been replaced by
    // others since. The list counts from 0 and the items from 1, hence i + 1.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < names.size(); ++i) {
            ASSERT_EQ(print::findPrintItem(names[i]), i + 1) << round << " " << names[i].toStdString();
            // The longer name exists only as a temporary, so its memory may be used again for the
            // next one. It must miss each time and must not spoil the answer for the real name.
            ASSERT_EQ(print::findPrintItem(names[i] + QStringLiteral("x")), 0);
        }
}

TEST_F(LayoutFileTest, FieldFiveIsARealOnlyOnTheCertificateAndDiagnosisLayouts)
{
    const QString line = QStringLiteral("幅,10,1,2,73.5\r\n");
    writeLayout(QStringLiteral("保適"), line);
    print::Layout_Load(QStringLiteral("保適"), false);
    // On the 保適 layout the fraction is kept in LayoutOpt5Sng. On other layouts field five is a
    // whole number with a limited range: 73 is accepted in kSample, 300 is refused below with a
    // LayoutError.
    EXPECT_FLOAT_EQ(l.LayoutOpt5Sng[1], 73.5f);
    writeLayout(QStringLiteral("他"), QStringLiteral("幅,10,1,2,300\r\n"));
    EXPECT_THROW(print::Layout_Load(QStringLiteral("他"), false), print::LayoutError);
}

TEST_F(LayoutFileTest, MissingOrEmptyFileLeavesTheLoadedLayout)
{
    writeLayout(QStringLiteral("記録簿"), kSample);
    print::Layout_Load(QStringLiteral("記録簿"), false);
    writeLayout(QStringLiteral("空"), QString());
    // An existing file without content is an error just like an absent one. Both must be noticed
    // before the loaded items are cleared, so that the three from kSample survive.
    EXPECT_THROW(print::Layout_Load(QStringLiteral("空"), false), print::LayoutError);
    EXPECT_THROW(print::Layout_Load(QStringLiteral("無し"), false), print::LayoutError);
    EXPECT_EQ(l.LayoutCount, 3);
}

TEST_F(LayoutFileTest, ScaleFlagStretchesPositions)
{
    writeLayout(QStringLiteral("記録簿"), QStringLiteral("a,10,100,50\r\n"));
    // The factors have to be set before loading, because the positions are multiplied while the
    // file is read: 100 × 0.98 = 98 across and 50 × 1.1 = 55 down.
    l.LayoutScale = 0.98f;
    l.LayoutScaleY = 1.1f;
    print::Layout_Load(QStringLiteral("記録簿"), true);
    EXPECT_FLOAT_EQ(l.LayoutX[1], 98.0f);
    EXPECT_FLOAT_EQ(l.LayoutY[1], 55.0f);
}

TEST_F(LayoutFileTest, AddsMissingItemsOnceEvenToAReadOnlyFile)
{
    writeLayout(QStringLiteral("記録簿"), kSample);
    const QString file = print::layoutFilePath(QStringLiteral("記録簿"));
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    print::Layout_Load(QStringLiteral("記録簿"), false);
    const QStringList lines{QStringLiteral("点検者                  , 9,   11.5,  388.4")};
    // The second argument is the check item. The first call does not find it, writes the line and
    // returns true; the second finds it and changes nothing, so repeated calls add no duplicates.
    EXPECT_TRUE(print::Layout_AddItems(QStringLiteral("記録簿"), QStringLiteral("点検者"), lines));
    EXPECT_FALSE(print::Layout_AddItems(QStringLiteral("記録簿"), QStringLiteral("点検者"), lines));
    // Comparing bytes shows that the existing lines keep their uneven blanks and that the new line
    // goes at the end with its own line break.
    EXPECT_EQ(readFile(file), cp932::encode(kSample + lines[0] + QStringLiteral("\r\n")));
    EXPECT_TRUE(QFile::permissions(file) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("記録簿.org"))));
    // The loaded layout takes in the added item as well, 3 + 1 = 4, without a load by the caller.
    EXPECT_EQ(l.LayoutCount, 4);
}

TEST_F(LayoutFileTest, AnItemNameCp932LacksRewritesNothing)
{
    writeLayout(QStringLiteral("記録簿"), kSample);
    const QString file = print::layoutFilePath(QStringLiteral("記録簿"));
    print::Layout_Load(QStringLiteral("記録簿"), false);
    const QByteArray before = readFile(file);
    // The exception is caught by hand because its text is checked too: it names the item, the
    // character with its code point, and the file.
    try {
        print::Layout_AddItems(QStringLiteral("記録簿"), QStringLiteral("𠮷"),
                               {QStringLiteral("𠮷点検者                , 9,   11.5,  388.4")});
        ADD_FAILURE() << "the rewrite went on";
    } catch (const print::LayoutError& e) {
        EXPECT_EQ(
            QString::fromStdString(e.what()),
            QStringLiteral("『𠮷点検者』の「𠮷」(U+20BB7)はﾚｲｱｳﾄﾌｧｲﾙ[記録簿.txt]に書き込めない文字です｡"));
    }
    // The character has to be refused before the file is opened for writing, since the layout's
    // other items would otherwise be lost or altered with it.
    EXPECT_EQ(readFile(file), before) << "never a \"?\" for the character";
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("記録簿.org"))));
}

// The print-settings load adds the inspector items to the older record-book layouts.
TEST_F(LayoutFileTest, PrintSettingsAddInspectorItemsToOlderLayouts)
{
    ScriptedPrompter prompter;
    setPrompter(&prompter);
    // The registry is redirected to a file in the temporary folder before it is cleared; in the
    // other order ClearAll would work on whatever store was set before.
    registry::SetStoreFile(tmp.filePath(QStringLiteral("registry.ini")));
    registry::ClearAll();
    settings::sysIni().reset();
    settings::prtIni().reset();
    writeLayout(QStringLiteral("記録簿(別表6)(新)"), kSample);
    writeFile(tmp.filePath(QStringLiteral("PRTINIT.ini")),
              cp932::encode(QStringLiteral("[印字条件1]\r\n記録簿バージョン=1\r\n点検者欄=1\r\n")));
    // The settings reader gets the function that adds items as an argument. The first read adds
    // the two inspector lines and leaves slot 24 at 0; the second finds them in place and gives 1.
    settings::PrtIni_Read(print::Layout_AddMissingItems);
    EXPECT_EQ(settings::prtIni().cond1.I[24], 0);
    const QString text = cp932::decode(readFile(print::layoutFilePath(QStringLiteral("記録簿(別表6)(新)"))));
    EXPECT_TRUE(text.endsWith(QStringLiteral("点検者                  , 9,   11.5,  388.4\r\n"
                                             "点検者1                 , 9,   23.5,  388.4\r\n")));
    settings::PrtIni_Read(print::Layout_AddMissingItems);
    EXPECT_EQ(settings::prtIni().cond1.I[24], 1);
    // The prompter is a local object, so the global pointer to it must be cleared before the test
    // returns.
    setPrompter(nullptr);
}

} // namespace
} // namespace lm::test
