// Typing into the code fields of the certificate screen: a typed text is only a name to look up. Text
// that names no entry gives the field back the name it showed, its code unchanged, with a beep; the name
// of another entry selects that entry as a choice in the list does.
#include "doit_form_fixture.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/refusal_note.h"
#include "jobs/intake/field_rules.h"
#include "support/gui/char_rule_paste.h"
#include "support/gui/typing.h"
#include "support/qstring_printer.h"

#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace lm::test
{
namespace
{

struct TypingCase {
    int group; // 1 imText1, 2 imText2
    int index;
    const char16_t* kind;
    const char16_t* shown;    // the entry the field holds
    const char16_t* typedOn;  // typed after the shown name: names no entry
    const char16_t* otherOne; // typed over the shown name: another entry
};

const TypingCase kCases[] = {
    {1, 0, u"支局名", u"品川", u"x", u"練馬"},
    {1, 4, u"種別", u"普通", u"4", u"小型"},
    {1, 5, u"用途", u"乗用", u"x", u"貨物"},
    {1, 6, u"自事", u"自家用", u"1", u"事業用"},
    {1, 7, u"車体形状", u"箱型", u"4", u"幌型"},
    {1, 8, u"車名", u"ルメスタ自動車", u"4", u"サンプル工業"},
    {1, 12, u"燃料種類", u"ガソリン", u"鈴木 一郎", u"軽油"},
    {2, 3, u"記録簿2021", u"自家用乗用", u"A", u"自家用貨物"},
    {2, 4, u"検査", u"車検", u"1", u"定期点検"},
};

class DoitCodeTypingTest : public DoitFormEnv
{
protected:
    ImText* field(const TypingCase& c) const
    {
        return c.group == 1 ? form->imText1[size_t(c.index)] : form->imText2[size_t(c.index)];
    }
    static QString codeOf(const QString& kind, const QString& name)
    {
        for (const CodeEntry& e : CodeList_Entries(kind, true))
            if (e.name == name)
                return e.codeText;
        return {};
    }
    // Leaves the field for the chassis number, which opens no list.
    void leave()
    {
        form->imText1[10]->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(DoitCodeTypingTest, TypedTextIsOnlyANameToLookUp)
{
    open();
    ASSERT_TRUE(form);
    for (const TypingCase& c : kCases) {
        const QString kind = QString::fromUtf16(c.kind);
        const QString shown = QString::fromUtf16(c.shown);
        const QString other = QString::fromUtf16(c.otherOne);
        SCOPED_TRACE(kind.toStdString());
        ImText* f = field(c);
        putEntry(f, kind, shown);
        const QString shownCode = f->Tag();
        ASSERT_FALSE(shownCode.isEmpty());
        const int beeps = prompter.beeps;

        // Typed on after the name (Enter moved into the field, the caret at its end).
        f->setFocus();
        QApplication::processEvents();
        f->end(false);
        typeText(f, QString::fromUtf16(c.typedOn));
        EXPECT_EQ(f->text(), shown + QString::fromUtf16(c.typedOn)) << "the typing shows while it goes on";
        leave();
        EXPECT_EQ(f->text(), shown);
        EXPECT_EQ(f->Tag(), shownCode);
        // Said under the box (the name came back with a beep only before).
        ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(f) != nullptr; }, 5000))
            << "the typed name was put back without a word";
        EXPECT_EQ(RefusalNote_Of(f)->text(),
                  QStringLiteral("「") + shown + QString::fromUtf16(c.typedOn) + QStringLiteral("」は") +
                      kind +
                      QStringLiteral("の一覧にありません｡ 一覧から選ぶか一覧にある名前を入れて下さい｡"));
        EXPECT_EQ(prompter.beeps, beeps + 1);

        // Another entry's name typed over the shown one (the focus selects the whole name).
        f->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->selectedText(), shown);
        typeText(f, other);
        leave();
        EXPECT_EQ(f->text(), other);
        EXPECT_EQ(f->Tag(), codeOf(kind, other));
        EXPECT_EQ(prompter.beeps, beeps + 1);
    }
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

// The note under a fuel box that named no fuel when Enter moved on is read from the next box and goes when
// the clerk moves on from there (it stayed under the box for good).
TEST_F(DoitCodeTypingTest, TheNoteOfANameNoListHasGoesWhenTheClerkMovesOnAgain)
{
    open();
    ASSERT_TRUE(form);
    ImText* fuel = form->imText1[12];
    putEntry(fuel, QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
    fuel->setFocus();
    QApplication::processEvents();
    fuel->selectAll();
    typeText(fuel, QStringLiteral("見本受検者"));
    QTest::keyClick(fuel, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(fuel) != nullptr; }, 5000));
    QWidget* next = QApplication::focusWidget();
    ASSERT_TRUE(next && next != fuel) << "Enter moved on";
    EXPECT_EQ(fuel->text(), QStringLiteral("ガソリン"));
    QApplication::processEvents();
    EXPECT_TRUE(RefusalNote_Of(fuel)) << "said while the clerk is in the next box";
    form->imText1[10]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(RefusalNote_Of(fuel)) << "the note stayed after the clerk moved on";
}

// The fuel typed by its name is a choice: the unit follows it and the model's regulation checks it.
TEST_F(DoitCodeTypingTest, AFuelTypedByItsNameRunsTheFuelRules)
{
    open();
    ASSERT_TRUE(form);
    putEntry(form->imText1[12], QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
    form->imText1[12]->setFocus();
    QApplication::processEvents();
    typeText(form->imText1[12], QStringLiteral("電気"));
    leave();
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("電気"));
    EXPECT_EQ(form->state().FuelCode, form->imText1[12]->Tag().left(5));
    EXPECT_EQ(form->LvChoice1->Value(), QStringLiteral("2")) << "kW";
}

// A character the screen's own key rules discard is said under the box with what the box takes (a letter
// in 類別区分番号, 所有者コード, 乗車定員, 依頼者〒 and TEL went without a word), and the note goes with the
// next character the box takes.
TEST_F(DoitCodeTypingTest, AKeyTheScreenDiscardsIsSaidUnderTheBox)
{
    open();
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        ImText* w;
        QString typed;
        QString said;
    };
    const QString digits = QStringLiteral("この欄には数字だけが入ります｡");
    // The model code boxes last: leaving them runs the model check, which opens the lists of the boxes after.
    const Case cases[] = {
        {"依頼者〒", form->imText2[5], QStringLiteral("a"),
         QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡")},
        {"依頼者TEL", form->imText2[6], QStringLiteral("a"),
         QStringLiteral("電話番号は数字11桁までを「03-1234-5678」のように入れて下さい｡")},
        {"乗車定員", form->ImText3, QStringLiteral("a"), ImText3_KeyRefusal()},
        {"分類番号", form->imText1[1], QStringLiteral("F"),
         QStringLiteral("分類番号の頭に入る英字は A～E です｡")},
        {"総排気量", form->imText1[20], QStringLiteral("k"), imText1_KeyRefusal(20)},
        {"所有者コード", form->imText1[15], QStringLiteral("a"), digits},
        {"類別区分番号", form->imText1[21], QStringLiteral("x"), digits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        c.w->setText(QString());
        c.w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const int beeps = prompter.beeps;
        const QString before = c.w->text(); // 乗車定員 shows 0 when entered
        typeText(c.w, c.typed);
        EXPECT_EQ(c.w->text(), before);
        EXPECT_EQ(prompter.beeps, beeps + 1);
        QLabel* note = RefusalNote_Of(c.w);
        ASSERT_TRUE(note) << "the key was dropped without a word";
        EXPECT_EQ(note->text(), c.said);
        typeText(c.w, QStringLiteral("1"));
        EXPECT_TRUE(c.w->text().endsWith(u'1')) << c.w->text().toStdString();
        EXPECT_FALSE(RefusalNote_Of(c.w)) << "the note stayed after the box took a digit";
        c.w->setText(QString());
        if (c.w != form->imText1[21])
            leave();
    }
}

// A paste goes by the screen's key rules as typing does: a text with a character a box refuses is refused
// whole and said under the box (「ab-1」 pasted into 類別区分番号 was taken, and leaving it made the model
// code 90000 with every weight 0), and full-width digits are taken narrowed, pasted or typed (a pasted
// 「１２３４５」 kept 「１２」 in 型式指定番号, which then read 00000; a typed 「１」 was refused).
TEST_F(DoitCodeTypingTest, APasteGoesByTheScreensKeyRulesAndFullWidthDigitsAreTakenNarrowed)
{
    open();
    ASSERT_TRUE(form);
    // The model code box last: leaving it runs the model check (類別区分番号 has the same rule).
    CharRulePastes_Hold({
        {"依頼者TEL", form->imText2[6], QStringLiteral("03a"), QStringLiteral("０３－１２"),
         QStringLiteral("03-12")},
        {"乗車定員", form->ImText3, QStringLiteral("5人"), QStringLiteral("５"), QStringLiteral("5")},
        {"分類番号", form->imText1[1], QStringLiteral("F1"), QStringLiteral("３３０"), QStringLiteral("330")},
        {"総排気量", form->imText1[20], QStringLiteral("1.5L"), QStringLiteral("１．５"),
         QStringLiteral("1.5")},
        {"所有者コード", form->imText1[15], QStringLiteral("1a"), QStringLiteral("１２"),
         QStringLiteral("12")},
        {"型式指定番号", form->imText1[13], QStringLiteral("ab-1"), QStringLiteral("１２３４５"),
         QStringLiteral("12345")},
    });
}

// A mileage past what the box holds, typed in a new job and left by Tab, is told: it is neither dropped
// without a word nor taken.
TEST_F(DoitCodeTypingTest, AMileagePastTheBoxsLimitIsToldWhenItIsLeft)
{
    open();
    ASSERT_TRUE(form);
    ImNumber* km = form->imNumber2;
    km->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    km->selectAll();
    const qsizetype before = prompter.statuses.size();
    typeText(km, QStringLiteral("12345678"));
    QTest::keyClick(km, Qt::Key_Tab);
    QApplication::processEvents();
    bool said = RefusalNote_Of(km) != nullptr;
    for (qsizetype i = before; i < prompter.statuses.size(); ++i)
        said = said || prompter.statuses[i].text.contains(QStringLiteral("9999999"));
    EXPECT_TRUE(said) << km->text().toStdString();
    EXPECT_NE(km->Value(), QVariant(12345678.0));
    EXPECT_NE(form->snapshot().f.imNumber2.Value, 12345678);
}

} // namespace
} // namespace lm::test
