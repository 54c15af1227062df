// The certificate screen's plate and kind fields driven through their widgets: typing the plate derives
// use, size class, private or business use and the record-book kind by the identification rules; a
// vehicle without plates empties and greys the class number and kana; the kana and serial number take
// their stored form.
#include "doit_form_fixture.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/form_helpers.h"
#include "lmstool/code_list.h"
#include "support/qstring_printer.h"

#include <QLabel>

namespace lm::test
{
namespace
{

class DoitFieldsIdent : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        for (int key = 0; key < ShikibetsuKeyCount; ++key)
            settings::shikibetsuIni().ShikibetsuRules[size_t(key)] = settings::builtInShikibetsuRule(key);
        open();
        ASSERT_TRUE(form);
    }
    void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        typeKeys(field, text);
    }
    // Moves the focus from a field to another one, as Tab or a click does.
    void leave(QWidget* field, QWidget* next)
    {
        field->setFocus();
        QApplication::processEvents();
        next->setFocus();
        QApplication::processEvents();
    }
    ImText* t1(int i) const { return form->imText1[size_t(i)]; }
};

TEST_F(DoitFieldsIdent, TypedPlateDerivesTheKindFields)
{
    t1(0)->setText(QStringLiteral("品川"));
    type(t1(1), QStringLiteral("300"));
    type(t1(2), QStringLiteral("ｻ"));
    EXPECT_EQ(t1(2)->text(), QStringLiteral("さ")) << "kana stored in full-width hiragana";
    EXPECT_EQ(t1(5)->text(), QStringLiteral("乗用"));
    EXPECT_EQ(t1(4)->text(), QStringLiteral("普通"));
    EXPECT_EQ(t1(4)->Tag().left(5), QStringLiteral("00000"));
    EXPECT_EQ(t1(6)->text(), QStringLiteral("自家用"));
    EXPECT_EQ(form->imText2[3]->text(), QStringLiteral("自家用乗用"));

    // Leaving the gross weight at 8000 kg makes it a business record book.
    ImNumber* gross = form->ImNumber1[5];
    gross->setFocus();
    gross->setValue(8000);
    lists.cancel(QStringLiteral("車体形状")); // the empty body shape opens its list
    leave(gross, t1(7));
    EXPECT_EQ(form->imText2[3]->text(), QStringLiteral("事業用"));
    EXPECT_EQ(form->imText2[3]->Tag().left(5), QStringLiteral("00002"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitFieldsIdent, VehicleWithoutPlatesEmptiesAndGreysClassAndKana)
{
    t1(0)->setText(QStringLiteral("品川"));
    type(t1(1), QStringLiteral("300"));
    type(t1(2), QStringLiteral("さ"));

    t1(0)->setText(QStringLiteral("中古新規"));
    EXPECT_TRUE(t1(1)->text().isEmpty());
    EXPECT_TRUE(t1(2)->text().isEmpty());
    EXPECT_TRUE(t1(1)->isReadOnly());
    EXPECT_TRUE(t1(2)->isReadOnly());
    EXPECT_EQ(Ctl_BackColor(t1(2)), 0xE0E0E0u);

    // A size-class change then finds no plate to apply the class-number and kana keys to.
    t1(5)->setText(QString());
    t1(4)->setTag(QStringLiteral("00002000"));
    t1(4)->setText(QStringLiteral("軽"));
    EXPECT_TRUE(t1(5)->text().isEmpty()) << "no use derived from an empty plate";

    // Back to an office with plates: both fields take entries again.
    t1(0)->setText(QStringLiteral("品川"));
    EXPECT_FALSE(t1(1)->isReadOnly());
    EXPECT_FALSE(t1(2)->isReadOnly());
    EXPECT_EQ(Ctl_BackColor(t1(2)), 0xFFF4FFu);
}

TEST_F(DoitFieldsIdent, KanaAndCapitalsTakeTheirStoredForm)
{
    type(t1(2), QStringLiteral("y"));
    EXPECT_EQ(t1(2)->text(), QStringLiteral("Ｙ"));
}

TEST_F(DoitFieldsIdent, SerialNumberLeftAsTheNumberItReadsAs)
{
    type(t1(3), QStringLiteral("0012"));
    lists.cancel(QStringLiteral("種別")); // 種別 without a value opens its list
    leave(t1(3), t1(4));
    EXPECT_EQ(t1(3)->text(), QStringLiteral("12"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitFieldsIdent, SerialNumberZeroIsRefusedWithTheFocusKept)
{
    t1(3)->setText(QString());
    type(t1(3), QStringLiteral("0"));
    leave(t1(3), t1(4));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号入力"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの4桁番号に0は指定できません｡")));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t1(3));
}

TEST_F(DoitFieldsIdent, EachFieldExplainsItselfOnFocus)
{
    t1(15)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->Label1[0]->text(),
              QStringLiteral("頭の０を省略せずに住所コードまたは所有者コード(５桁)を入力して下さい｡"));
    EXPECT_EQ(
        form->Label1[1]->text(),
        QStringLiteral(
            "住所コードは新旧どちらも入力できますが該当する住所データが登録されていない場合もあります｡"));
}

TEST_F(DoitFieldsIdent, TrailerBodyShapeOnANewInputLocksTheEngineFields)
{
    QString trailerTag, trailerName;
    for (const CodeEntry& e : CodeList_Entries(QStringLiteral("車体形状"), true)) {
        if (e.codeText.mid(5, 3) == QStringLiteral("001")) {
            trailerTag = e.codeText;
            trailerName = e.name;
            break;
        }
    }
    ASSERT_FALSE(trailerTag.isEmpty()) << "the code table has a trailer shape";
    form->ImText3->setText(QStringLiteral("5"));
    t1(11)->setText(QStringLiteral("2ZR"));
    t1(7)->setTag(trailerTag);
    t1(7)->setText(trailerName);

    EXPECT_EQ(form->state().ShapeKind, 1);
    EXPECT_EQ(form->ImText3->text(), QStringLiteral("0"));
    EXPECT_FALSE(form->ImText3->isEnabled());
    EXPECT_EQ(t1(12)->text(), QStringLiteral("該当なし"));
    EXPECT_EQ(t1(12)->Tag(), QStringLiteral("00009000"));
    EXPECT_TRUE(t1(11)->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(t1(11)), static_cast<QWidget*>(t1(12)),
                       static_cast<QWidget*>(t1(20)), static_cast<QWidget*>(form->imNumber2)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(form->imText2[3]->Tag().left(5), QStringLiteral("00004"));
}

} // namespace
} // namespace lm::test
