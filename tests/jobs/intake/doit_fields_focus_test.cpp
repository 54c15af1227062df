// The certificate screen's focus colours and help, its date, time, unit and check-box rules and its
// two-row layouts, driven offscreen through the widgets: fields are focused and left, boxes ticked,
// values typed or assigned, and the colours, places, fonts, values and messages read back.
#include "doit_form_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "controls/message_box_env.h"
#include "jobs/intake/field_help.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/CodeListDialog.h"
#include "platform/vb/vb.h"
#include "support/gui/hand_on_entering.h"
#include "support/qstring_printer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace lm::test
{
namespace
{

// Pixels to twips, the unit the expected places are written in: a top of 1890 is pixel 126, a
// height of 285 is 19 pixels. Expected places have to be multiples of 15, or no widget could match
// them.
constexpr int kTwips = 15;

// Adds the moves these tests repeat to the shared form environment. visit() and tick() reach
// through form, so open() has to run first. System settings and the record-book version are
// written before open(), so that the form comes up with them.
class DoitFieldsFocus : public DoitFormEnv
{
protected:
    void focus(QWidget* w)
    {
        // setFocus() runs the focus handlers; the event pass after it delivers whatever they
        // posted, such as a further focus change, so that the caller reads a settled screen.
        w->setFocus();
        QApplication::processEvents();
    }
    // Focuses a field and then the name field of the 依頼者 row (which looks nothing up when left).
    void visit(QWidget* w)
    {
        // Going in and out again runs both the entry and the leaving rules of the field. With the
        // 依頼者 name itself as the argument the second step does nothing, so that field is not left.
        focus(w);
        focus(form->imText1[14]);
    }
    // Gives the colour as a VB colour number, the form in which the Rest and Focus constants are
    // compared.
    static quint32 back(const QWidget* w) { return Ctl_BackColor(w); }
    static QRect twips(const QWidget* w)
    {
        // The position is relative to the parent widget, so two results compare directly only for
        // widgets with the same parent.
        return {w->x() * kTwips, w->y() * kTwips, w->width() * kTwips, w->height() * kTwips};
    }
    void tick(int box, bool on)
    {
        // Assigns the value instead of clicking, so the rules that run on a change of the box are
        // tested without a mouse press moving the focus first.
        form->LvCheck1[size_t(box)]->setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
        QApplication::processEvents();
    }
    // The code-table entry of a list kind whose code text has this shape kind (characters 6-8).
    static CodeEntry shapeOfKind(const QString& kind)
    {
        // mid() counts from 0, so mid(5, 3) skips the five-character code and reads characters
        // 6-8. The first entry in table order with the kind wins.
        for (const CodeEntry& e : CodeList_Entries(QStringLiteral("車体形状"), true))
            if (e.codeText.mid(5, 3) == kind)
                return e;
        // No match gives an entry with an empty codeText, which a test can assert on before it
        // uses the entry.
        return {};
    }
};

// The 依頼者 name, imText1[14], is where the focus goes to leave a field, so it is not in the table:
// it would still be cyan when its resting colour is read.
TEST_F(DoitFieldsFocus, FocusedFieldIsCyanAndLeftFieldTakesItsRestingColour)
{
    open();
    struct Case {
        QWidget* field;
        quint32 rest;
    };
    // Resting colours differ within one control array, as with imText1[0] in pink and imText1[17]
    // in grey, so the table names single fields and not whole arrays.
    const Case cases[] = {
        {form->imText1[0], RestPink},   {form->imText1[9], RestPink},   {form->imText1[11], RestPink},
        {form->imText1[17], RestGrey},  {form->imText1[19], RestGrey},  {form->imText2[3], RestWhite},
        {form->imText2[4], RestWhite},  {form->imText2[6], RestGrey},   {form->ImText3, RestPink},
        {form->imDate1[0], RestGrey},   {form->imDate1[1], RestPink},   {form->ImDate2[0], RestWhite},
        {form->ImNumber1[2], RestPink}, {form->ImNumber1[4], RestPink}, {form->ImNumber1[10], RestGrey},
        {form->imNumber2, RestGrey},
    };
    // The empty record-book kind opens its list as the focus reaches it.
    lists.cancel(QStringLiteral("記録簿2021"));
    for (const Case& c : cases) {
        const std::string name =
            c.field->objectName().toStdString() + " " + std::to_string(c.field->property("index").toInt());
        // The cyan is read while the field still holds the focus, the resting colour after the
        // next move has taken it away.
        focus(c.field);
        EXPECT_EQ(back(c.field), FocusBackColor) << name;
        focus(form->imText1[14]);
        EXPECT_EQ(back(c.field), c.rest) << name;
    }
    // The certificate text fields write in blue while they have the focus.
    focus(form->imText1[9]);
    EXPECT_EQ(vbColorOf(form->imText1[9]->palette().color(QPalette::Text)), FocusForeColor);
    focus(form->imText1[14]);
    // 0 is black in VB colour numbers: the blue goes with the focus.
    EXPECT_EQ(vbColorOf(form->imText1[9]->palette().color(QPalette::Text)), 0u);
}

// Only the field holding the focus shows it: a field a rule handed the focus on from as it was entered keeps
// its resting colour and writes no help.
TEST_F(DoitFieldsFocus, AFieldTheFocusIsHandedOnFromAsItIsEnteredShowsNoFocus)
{
    open();
    // Starts from a third field, so that neither the passed field nor the next one is cyan
    // beforehand.
    focus(form->imText1[17]);
    QWidget* passed = form->imText1[0];
    QWidget* next = form->imText1[14];
    HandOnEntering handOn(next);
    // The filter sends the focus to next while passed is still being entered, which is the moment
    // when a late colour change could land on a field that no longer has the focus.
    passed->installEventFilter(&handOn);
    passed->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Removed before the focus moves again, so that the filter takes no part in the last step.
    passed->removeEventFilter(&handOn);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(back(passed), RestPink);
    EXPECT_EQ(back(next), FocusBackColor);
    // A second move shows that the passed field has no colour change left over and that the field
    // handed the focus does lose its cyan on leaving.
    focus(form->imText1[17]);
    EXPECT_EQ(back(passed), RestPink);
    EXPECT_NE(back(next), FocusBackColor);
}

TEST_F(DoitFieldsFocus, ButtonFaceFieldsAndCaptionsFollowTheFocus)
{
    open();
    // The button face comes from the running palette, not from a constant, because it depends on
    // the style the tests run under.
    const quint32 face = vbColorOf(QApplication::palette().color(QPalette::Button));
    visit(form->ImDate2[1]);
    EXPECT_EQ(back(form->ImDate2[1]), face);
    visit(form->ImTime2);
    EXPECT_EQ(back(form->ImTime2), face);

    // The bracketed load: its caption and the caption of the load before it turn cyan and then grey.
    ImNumber* bracketed = form->ImNumber1[3];
    // One focus has to colour two captions, that of box 3 and that of box 2 before it, though box
    // 2 is not entered.
    focus(bracketed);
    EXPECT_EQ(vbColorOf(bracketed->captionLabel()->palette().color(QPalette::Window)), FocusBackColor);
    EXPECT_EQ(vbColorOf(form->ImNumber1[2]->captionLabel()->palette().color(QPalette::Window)),
              FocusBackColor);
    focus(form->imText1[14]);
    EXPECT_EQ(back(bracketed), RestGrey);
    EXPECT_EQ(vbColorOf(bracketed->captionLabel()->palette().color(QPalette::Window)), RestGrey);
    EXPECT_EQ(vbColorOf(form->ImNumber1[2]->captionLabel()->palette().color(QPalette::Window)), RestGrey);

    // A trailer's engine fields rest grey.
    const CodeEntry shape = shapeOfKind(QStringLiteral("001"));
    ASSERT_FALSE(shape.codeText.isEmpty());
    // The tag carries the code and goes in before the text, so that the rules run by the text
    // change already find the new shape's code. The other tests that set a shape or 種別 keep the
    // same order.
    form->imText1[7]->setTag(shape.codeText);
    form->imText1[7]->setText(shape.name);
    ImText* chassis = form->imText1[10];
    visit(chassis);
    EXPECT_EQ(back(chassis), RestPink);
    // This field is not entered here: its grey has to follow from the shape. The same field rests
    // pink in the first colour test, where no trailer is set.
    EXPECT_EQ(back(form->imText1[11]), RestGrey);
}

TEST_F(DoitFieldsFocus, DateTimeNumberAndBoxFieldsWriteTheirHelp)
{
    open();
    struct Case {
        QWidget* field;
        const char* line1;
    };
    // The check box is entered through its inner button, which is the widget given the focus here,
    // not the surrounding control.
    const Case cases[] = {
        {form->imDate1[1],
         "年号はＨキーが平成､Ｓキーが昭和です｡ 年月それぞれ２桁ずつ計６桁を続けて入力して下さい｡"},
        {form->ImDate2[0],
         "年号はＨキーが平成､Ｓキーが昭和です｡ 年月日それぞれ２桁ずつ計６桁を続けて入力して下さい｡"},
        {form->ImTime2, "午前はＡキー､午後はＰキーです｡ 時分それぞれ２桁ずつ計４桁を続けて入力して下さい｡"},
        {form->ImNumber1[4], "数値を入力して下さい｡ 最大値は９９９９９です｡"},
        {form->imNumber2, "数値を入力して下さい｡ 最大値は９９９９９９９です｡"},
        {form->LvChoice1, "排気量の単位を選んで下さい｡ "
                          "ハイブリッドでもエンジンが搭載されているならリットル(Ｌ)を選んで下さい｡"},
        {form->LvCheck1[7]->button(0),
         "分類番号から始まるナンバープレートの場合ここにチェックを付けて下さい｡"},
    };
    for (const Case& c : cases) {
        // visit() ends on another field, so the focus() after it is a true entry and the help read
        // is the one written by that entry.
        visit(c.field);
        focus(c.field);
        EXPECT_EQ(form->Label1[0]->text(), QString::fromUtf8(c.line1));
    }
    // The unit choice is cyan while it has the focus and gets its colour back when left.
    const quint32 before = vbColorOf(form->palette().color(QPalette::Window));
    focus(form->LvChoice1);
    // The colour it must return to is the form's own window colour, read above, as the choice has
    // no resting constant here.
    EXPECT_EQ(vbColorOf(form->LvChoice1->palette().color(QPalette::Window)), FocusBackColor);
    focus(form->imText1[14]);
    EXPECT_EQ(vbColorOf(form->LvChoice1->palette().color(QPalette::Window)), before);
}

// Every number box takes no more than the maximum its help line names: one more, typed, is refused and not
// taken (the axles named 32767 and took five digits).
TEST_F(DoitFieldsFocus, EveryNumberBoxTakesNoMoreThanTheMaximumItsHelpNames)
{
    open();
    QList<ImNumber*> boxes = {form->imNumber2};
    // The array can hold empty slots, which are passed over before the boxes are used.
    for (ImNumber* n : form->ImNumber1)
        if (n)
            boxes << n;
    int checked = 0;
    for (ImNumber* box : boxes) {
        // A hidden or disabled box cannot take the focus, so the help line would still belong to
        // the field before it.
        if (!box->isVisible() || !box->isEnabled())
            continue;
        SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(box->property("index").toInt()));
        focus(box);
        // The help writes its numbers in full-width digits. The KC form turns ９９９９９ into 99999,
        // which toLongLong() can read.
        const QString help = form->Label1[0]->text().normalized(QString::NormalizationForm_KC);
        const qsizetype at = help.indexOf(QStringLiteral("最大値は"));
        // A box whose help names no maximum is left out and not counted in checked.
        if (at < 0)
            continue;
        bool ok = false;
        // 最大値は is four characters long, hence at + 4, and the number runs up to the で of です.
        // "最大値は99999です" gives 99999, so 100000 is typed below.
        const qint64 named = help.mid(at + 4).section(u'で', 0, 0).toLongLong(&ok);
        ASSERT_TRUE(ok) << help.toStdString();
        box->selectAll();
        typeKeys(box, QString::number(named + 1));
        // The value is read after the box is left, once the leaving rules have had their say.
        focus(form->imText1[14]);
        EXPECT_NE(box->Value(), QVariant(double(named + 1))) << "named " << named;
        // An empty box reads as 0 and passes: the test asks that the excess is not taken, not what
        // stays in its place.
        EXPECT_LE(box->Value().toDouble(), double(named));
        ++checked;
    }
    // Without a lower bound the test would pass even if the loop had skipped all the boxes, for
    // example after a change in the wording of the help.
    EXPECT_GE(checked, 12) << "the weights, dimensions, axles and the mileage";
}

TEST_F(DoitFieldsFocus, SecondRowStandsOverTheBracketedValuesInItsSmallerType)
{
    open();
    const CodeEntry twoRow = shapeOfKind(QStringLiteral("003"));
    const CodeEntry plain = shapeOfKind(QStringLiteral("000"));
    ASSERT_FALSE(twoRow.codeText.isEmpty());
    ASSERT_FALSE(plain.codeText.isEmpty());
    // Taken before the shape changes, since the two-row layout puts a smaller font on this same
    // box.
    const QFont designed = form->ImNumber1[1]->font();
    // Index of the second-row box, then of the bracketed box it stands over.
    const std::pair<int, int> pairs[] = {{20, 1}, {21, 3}, {22, 4}, {23, 6}};

    form->imText1[7]->setTag(twoRow.codeText);
    form->imText1[7]->setText(twoRow.name);
    for (const auto& [upper, lower] : pairs) {
        const ImNumber* u = form->ImNumber1[size_t(upper)];
        const ImNumber* l = form->ImNumber1[size_t(lower)];
        EXPECT_TRUE(u->isVisible()) << upper;
        EXPECT_EQ(twips(u).top(), 1890) << upper;
        // The two boxes share the height of one: 360 twips split into 180 and 180, so the lower
        // one starts at 1890 + 180 = 2070.
        EXPECT_EQ(twips(l).top(), 1890 + 180) << lower;
        EXPECT_EQ(twips(l).height(), 180) << lower;
        EXPECT_EQ(l->font().pixelSize(), u->font().pixelSize()) << lower;
        // pixelSize() is -1 for a font set in points, so the designed size is taken from
        // QFontInfo, which gives the size in use.
        EXPECT_LT(l->font().pixelSize(), QFontInfo(designed).pixelSize()) << lower;
    }
    for (QLabel* closing : form->Label0)
        EXPECT_TRUE(closing->isVisible());

    // Going back to a plain shape has to restore place, height and font in full; a font left small
    // would show up in the comparison with designed.
    form->imText1[7]->setTag(plain.codeText);
    form->imText1[7]->setText(plain.name);
    for (const auto& [upper, lower] : pairs) {
        const ImNumber* l = form->ImNumber1[size_t(lower)];
        EXPECT_FALSE(form->ImNumber1[size_t(upper)]->isVisible()) << upper;
        EXPECT_EQ(twips(l).top(), 1890) << lower;
        EXPECT_EQ(twips(l).height(), 360) << lower;
        EXPECT_EQ(l->font(), designed) << lower;
    }
}

TEST_F(DoitFieldsFocus, SecondRowStaysHiddenForOlderRecordBooks)
{
    // Written before open(), so the form starts with this record-book version. The shape below is
    // the two-row one of the test above and must now leave the layout alone.
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 1;
    open();
    const CodeEntry twoRow = shapeOfKind(QStringLiteral("003"));
    form->imText1[7]->setTag(twoRow.codeText);
    form->imText1[7]->setText(twoRow.name);
    EXPECT_FALSE(form->ImNumber1[20]->isVisible());
    EXPECT_EQ(twips(form->ImNumber1[1]).top(), 1890);
    EXPECT_EQ(twips(form->ImNumber1[1]).height(), 360);
}

TEST_F(DoitFieldsFocus, BracketedDimensionsBoxStacksAndRestoresTheDimensions)
{
    open();
    QVector<QRect> designed;
    // The three dimension boxes are measured before the box is ticked, so the last loop can ask
    // for the same rectangles back without fixed numbers.
    for (int i : {7, 8, 9})
        designed.push_back(twips(form->ImNumber1[size_t(i)]));
    const QFont designedFont = form->ImNumber1[7]->font();

    tick(4, true);
    // Boxes 14, 15 and 16 stand over 7, 8 and 9, each pair seven apart.
    for (int k = 0; k < 3; ++k) {
        const ImNumber* upper = form->ImNumber1[size_t(14 + k)];
        const ImNumber* lower = form->ImNumber1[size_t(7 + k)];
        EXPECT_TRUE(upper->isVisible()) << 14 + k;
        // Stacked without a gap: the lower box starts where the upper one ends, with the same
        // height and font.
        EXPECT_EQ(twips(lower).top(), twips(upper).top() + twips(upper).height()) << 7 + k;
        EXPECT_EQ(twips(lower).height(), twips(upper).height()) << 7 + k;
        EXPECT_EQ(lower->font(), upper->font()) << 7 + k;
    }
    // Ticking also moves the cursor to the first of the boxes it has opened.
    EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1[14]);

    tick(4, false);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(form->ImNumber1[size_t(14 + k)]->isVisible());
        EXPECT_EQ(twips(form->ImNumber1[size_t(7 + k)]), designed[k]) << 7 + k;
        EXPECT_EQ(form->ImNumber1[size_t(7 + k)]->font(), designedFont) << 7 + k;
    }
}

TEST_F(DoitFieldsFocus, OldPlateBoxPutsTheClassNumberInFront)
{
    open();
    ImText* office = form->imText1[0];
    ImText* classNo = form->imText1[1];
    // In pixels the office stands at 6 and the class number at 83. Ticked, the class number takes
    // the 6 and the office moves to 47.
    EXPECT_EQ(twips(office).left(), 90);
    EXPECT_EQ(twips(classNo).left(), 1245);
    tick(7, true);
    EXPECT_EQ(twips(classNo).left(), 90);
    EXPECT_EQ(twips(office).left(), 705);
    // The resting colour follows the box too: pink while the class number stands in front, grey
    // again once unticked.
    EXPECT_EQ(back(classNo), RestPink);
    tick(7, false);
    EXPECT_EQ(twips(office).left(), 90);
    EXPECT_EQ(twips(classNo).left(), 1245);
    EXPECT_EQ(back(classNo), RestGrey);
}

TEST_F(DoitFieldsFocus, SizeClassDecidesTheFirstRegistrationLayoutAndYearOnlyEntry)
{
    open();
    ImText* shubetsu = form->imText1[4];
    ImDate* firstReg = form->imDate1[1];
    QString keiName, futsuName;
    for (const CodeEntry& e : CodeList_Entries(QStringLiteral("種別"), true)) {
        // The names are looked up by code, with "00002" read as 2, so the test does not depend on
        // the wording of the table. With several entries of one code the last one is used.
        if (vb::Val(e.codeText.left(5)) == 2)
            keiName = e.name;
        else if (vb::Val(e.codeText.left(5)) == 1)
            futsuName = e.name;
    }
    ASSERT_FALSE(keiName.isEmpty());
    ASSERT_FALSE(futsuName.isEmpty());

    shubetsu->setTag(QStringLiteral("00002"));
    shubetsu->setText(keiName);
    // Code 2 gives the date 19 pixels and shows the year-only box; code 1 below gives it 31 pixels
    // and hides the box.
    EXPECT_EQ(twips(firstReg).height(), 285);
    EXPECT_TRUE(form->LvCheck1[5]->isVisible());

    // Year only: the pattern and, on the next focus, the tooltip say so.
    tick(5, true);
    EXPECT_EQ(firstReg->DisplayFormat(), QStringLiteral("ggg ee年"));
    // The pattern changes at once, but the tooltip is written on entering, so the field has to be
    // visited before it is read.
    visit(firstReg);
    EXPECT_EQ(firstReg->toolTip(), QStringLiteral("年だけ入力して下さい｡ 月は入力できません｡"));

    shubetsu->setTag(QStringLiteral("00001"));
    shubetsu->setText(futsuName);
    EXPECT_EQ(twips(firstReg).height(), 465);
    EXPECT_FALSE(form->LvCheck1[5]->isVisible());
    // The hidden box must lose its tick as well, or year-only entry would stay on with nothing on
    // the screen to end it.
    EXPECT_EQ(form->LvCheck1[5]->Value(), QStringLiteral("0"));
    EXPECT_EQ(firstReg->DisplayFormat(), QStringLiteral("ggg ee年mm月"));
    visit(firstReg);
    EXPECT_EQ(firstReg->toolTip(), QStringLiteral("月が記載されていない場合でも年月を入力して下さい｡"));
}

TEST_F(DoitFieldsFocus, UserAddressProposesTheBaseLocation)
{
    // The setting goes in before open(); the test after this one leaves it out and expects no
    // proposal.
    setSys(QStringLiteral("使用本拠地自動取得"), 1);
    open();
    struct Case {
        const char* office;
        const char* current;
        const char* address;
        const char* base;
    };
    // A prefecture written in the address is taken. Without one, a base already there stays, and
    // an empty base comes from the office: 品川 gives 東京都, 仙台 gives 宮城県. 京都府 is in the table because
    // its second character is 都, where a cut at the first 都 would give 京都.
    const Case cases[] = {
        {"品川", "", "神奈川県横浜市中区1-2", "神奈川県"}, {"品川", "", "京都府京都市左京区", "京都府"},
        {"品川", "", "港区六本木1-2", "東京都"},           {"仙台", "", "青葉区一番町1", "宮城県"},
        {"", "千葉県", "港区六本木1-2", "千葉県"},         {"品川", "大阪府", "港区", "大阪府"},
        {"品川", "東京都", "東京都港区六本木", "東京都"},
    };
    for (const Case& c : cases) {
        form->imText1[0]->setText(QString::fromUtf8(c.office));
        form->imText1[19]->setText(QString());
        // Set after the address is emptied, so that the emptying cannot change the starting base
        // of the case.
        form->CSComboBox1[0]->setText(QString::fromUtf8(c.current));
        focus(form->imText1[19]);
        typeKeys(form->imText1[19], QString::fromUtf8(c.address));
        // Read while the address still has the focus: the proposal comes with the typing and does
        // not wait for the field to be left.
        EXPECT_EQ(form->CSComboBox1[0]->Text(), QString::fromUtf8(c.base)) << c.address;
    }
}

TEST_F(DoitFieldsFocus, BaseLocationStaysWithoutTheSetting)
{
    open();
    form->imText1[0]->setText(QStringLiteral("品川"));
    form->imText1[19]->setText(QStringLiteral("神奈川県横浜市"));
    // The address names 神奈川県 outright, so an empty base here can only mean that nothing was
    // proposed.
    EXPECT_TRUE(form->CSComboBox1[0]->Text().isEmpty());
}

TEST_F(DoitFieldsFocus, DateFieldsClearTheZeroDateOutsideEditing)
{
    open();
    // Puts the focus outside the date fields, since the rule holds for a field that is not being
    // edited.
    focus(form->imText1[14]);
    for (ImDate* d :
         {form->imDate1[0], form->imDate1[1], form->imDate1[2], form->ImDate2[0], form->ImDate2[1]}) {
        d->setValue(0);
        // An assigned 0 has to end as no date at all, while the real date assigned next is kept as
        // it is.
        EXPECT_TRUE(d->Value().isNull()) << d->objectName().toStdString();
        d->setValue(QDate(2023, 4, 1));
        EXPECT_EQ(d->Value().toDate(), QDate(2023, 4, 1));
    }
    // The loop above has already changed this field, so the flag is cleared by hand before the one
    // change under test. -1 is the VB True.
    form->state().FirstRegChanged = 0;
    form->imDate1[1]->setValue(QDate(2020, 5, 1));
    EXPECT_EQ(form->state().FirstRegChanged, -1);
}

TEST_F(DoitFieldsFocus, LeavingTheIssueDateProposesTheExpiry)
{
    open();
    form->imText1[0]->setText(QStringLiteral("品川"));
    focus(form->imDate1[0]);
    // Selects what is there, so that the typed date replaces it.
    form->imDate1[0]->selectAll();
    typeKeys(form->imDate1[0], QStringLiteral("2022/06/10"));
    focus(form->imText1[14]);
    QApplication::processEvents();
    EXPECT_EQ(form->imDate1[0]->Value().toDate(), QDate(2022, 6, 10));
    // Two years on, less a day: 2022/06/10 gives 2024/06/09.
    EXPECT_EQ(form->imDate1[2]->Value().toDate(), QDate(2024, 6, 9));

    // An expiry already there stays.
    form->imDate1[2]->setValue(QDate(2025, 1, 31));
    // Enters and leaves the issue date unchanged; a new proposal would put 2024/06/09 over the
    // expiry set above.
    visit(form->imDate1[0]);
    QApplication::processEvents();
    EXPECT_EQ(form->imDate1[2]->Value().toDate(), QDate(2025, 1, 31));
}

TEST_F(DoitFieldsFocus, TypedCompletionTimeStopsTheClock)
{
    open();
    ASSERT_TRUE(form->Timer1.isActive());
    // The clock's own writes keep it running.
    form->Timer1_Timer();
    EXPECT_TRUE(form->Timer1.isActive());

    focus(form->ImTime2);
    form->ImTime2->selectAll();
    typeKeys(form->ImTime2, QStringLiteral("1530"));
    focus(form->imText1[14]);
    EXPECT_EQ(form->ImTime2->Value().toTime(), QTime(15, 30));
    EXPECT_FALSE(form->Timer1.isActive());

    // Midnight counts as no time, as 0 does in the date fields, so 0:00 cannot be assigned to this
    // field.
    form->ImTime2->setValue(QTime(0, 0));
    EXPECT_TRUE(form->ImTime2->Value().isNull());
}

TEST_F(DoitFieldsFocus, KilowattChoiceTakesTheModelFuelAndAsksForTheFormat)
{
    open();
    // Gives the car model fuel 6, which the switch to kilowatts has to carry into the fuel field.
    form->state().CurCarModel.・燃料種類 = 6;
    form->imText1[20]->setText(QStringLiteral("12.345"));
    // The answer is laid ready first, because the question comes up inside setListIndex().
    prompter.answer(AnsYes);
    form->LvChoice1->setListIndex(1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("小数点2位以下を切り捨てますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("総排気量の書式"));
    // Yes leaves one decimal, so 12.345 becomes 12.3. What was cut is gone, which is why the
    // return to litres below gives 12.30 and not 12.35.
    EXPECT_EQ(form->imText1[20]->text(), QStringLiteral("12.3"));
    EXPECT_EQ(form->state().DispUnitKw, 1);
    // The first five characters of the tag are the fuel code.
    EXPECT_EQ(vb::Val(form->imText1[12]->Tag().left(5)), 6);
    EXPECT_EQ(form->state().EngineKinds[0], QStringLiteral("00009"));

    // Back to litres: two decimals, no question.
    form->LvChoice1->setListIndex(0);
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(form->state().DispUnitKw, 0);
    EXPECT_EQ(form->imText1[20]->text(), QStringLiteral("12.30"));

    // During a car-model lookup from the designation number nothing is asked or reformatted.
    form->ModelLookupActive = -1;
    form->imText1[20]->setText(QStringLiteral("1.234"));
    form->LvChoice1->setListIndex(1);
    // The count is still 1 from the first switch, so the lookup flag has held back the question,
    // and with it the cut to one decimal.
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(form->imText1[20]->text(), QStringLiteral("1.234"));
}

TEST_F(DoitFieldsFocus, EnterInTheUnitChoiceMovesToFuelOrTheFirstOpenAxle)
{
    open();
    focus(form->LvChoice1);
    lists.cancel(QStringLiteral("燃料種類")); // the empty fuel opens its list
    // Pressed in whatever widget holds the focus, as the choice may pass it on to one of its inner
    // buttons.
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[12]);

    // Closes the fuel and the first axle, so that Enter has to pass over both and stop at box 11.
    changeShown([](intake::DoitFields& f) {
        f.imText1[12].Enabled = false;
        f.ImNumber1[10].Enabled = false;
    });
    // Makes sure the change has reached the widget; otherwise Enter would stop at the fuel for the
    // wrong reason.
    ASSERT_FALSE(form->imText1[12]->isEnabled());
    focus(form->LvChoice1);
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1[11]);
}

TEST_F(DoitFieldsFocus, AxleAndAutoWeightBoxes)
{
    setSys(QStringLiteral("重量自動算出"), 1);
    open();
    ASSERT_EQ(form->LvCheck1[6]->Value(), QStringLiteral("1"));
    // A weight is put in first, so that the 0 after the tick shows a real clearing.
    form->ImNumber1[11]->setValue(800);
    changeShown([](intake::DoitFields& f) { f.LvCheck1[1].Enabled = true; });
    tick(1, true);
    EXPECT_EQ(form->ImNumber1[11]->Value().toDouble(), 0.0);
    EXPECT_EQ(form->state().AxleNoWeightAny, -1);
    // Unticking takes back the flag; whether the 800 returns is not asked.
    tick(1, false);
    EXPECT_EQ(form->state().AxleNoWeightAny, 0);

    // The set-as-default button is open while the box differs from the stored default (on).
    tick(6, false);
    // The default is on, so switching off opens the button and switching on again closes it.
    EXPECT_TRUE(form->SSCommand3[0]->isEnabled());
    tick(6, true);
    EXPECT_FALSE(form->SSCommand3[0]->isEnabled());
}

TEST_F(DoitFieldsFocus, RecordBookKindDecidesTheMiddleAxles)
{
    open();
    ImText* kind = form->imText2[3];
    // Both middle axles get a weight, to show that a passenger-car kind clears them as well as
    // closing them.
    form->ImNumber1[11]->setValue(400);
    form->ImNumber1[12]->setValue(300);
    kind->setText(QStringLiteral("自家用乗用"));
    for (int i : {11, 12}) {
        EXPECT_EQ(form->ImNumber1[size_t(i)]->Value().toDouble(), 0.0) << i;
        EXPECT_FALSE(form->ImNumber1[size_t(i)]->isEnabled()) << i;
        // Boxes 1 and 2 belong to axles 11 and 12, hence i - 10.
        EXPECT_FALSE(form->LvCheck1[size_t(i - 10)]->isEnabled()) << i;
    }
    EXPECT_TRUE(form->ImNumber1[10]->isEnabled());
    EXPECT_TRUE(form->ImNumber1[13]->isEnabled());

    kind->setText(QStringLiteral("自家用貨物"));
    // A goods kind opens the middle axles again; their weights were lost above and are not
    // expected back.
    for (int i : {10, 11, 12, 13})
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->isEnabled()) << i;
    EXPECT_TRUE(form->LvCheck1[1]->isEnabled());
    EXPECT_TRUE(form->LvCheck1[2]->isEnabled());

    // Emptied or set to 0: empty, with a beep, and the axles stay as they are.
    const int beeps = prompter.beeps;
    kind->setText(QStringLiteral("0"));
    EXPECT_TRUE(kind->text().isEmpty());
    EXPECT_EQ(prompter.beeps, beeps + 1);
    // The axles follow the last real kind, 自家用貨物: an emptied kind must not close them.
    EXPECT_TRUE(form->ImNumber1[11]->isEnabled());
}

TEST_F(DoitFieldsFocus, MailAddressShowsItselfInItsTooltip)
{
    open();
    form->imText2[7]->setText(QStringLiteral("info@lumesta.example"));
    EXPECT_EQ(form->imText2[7]->toolTip(), QStringLiteral("info@lumesta.example"));
}

TEST_F(DoitFieldsFocus, LeavingModelAndDisplacementFillsChassisAndFormat)
{
    open();
    ImText* model = form->imText1[9];
    focus(model);
    typeKeys(model, QStringLiteral("dba-abc123"));
    focus(form->imText1[14]);
    // Leaving the model puts it in capitals and proposes the chassis from the part after the first
    // hyphen: DBA-ABC123 gives ABC123-.
    EXPECT_EQ(model->text(), QStringLiteral("DBA-ABC123"));
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ABC123-"));

    // Typed after the proposal, the serial joins it, and a whole number replaces it (it was taken as
    // 「ABC123-ABC123-7654321」).
    ImText* chassis = form->imText1[10];
    for (const char* typed : {"7654321", "abc123-7654321"}) {
        SCOPED_TRACE(typed);
        chassis->setText(QStringLiteral("ABC123-"));
        focus(chassis);
        // Puts the cursor behind the proposal without selecting it; typing over a selection would
        // replace the text and test nothing about joining.
        chassis->end(false);
        typeKeys(chassis, QString::fromUtf8(typed));
        focus(form->imText1[14]);
        EXPECT_EQ(chassis->text(), QStringLiteral("ABC123-7654321"));
    }

    // A chassis number already there stays.
    form->imText1[10]->setText(QStringLiteral("XYZ-1"));
    // Leaving the model again would propose ABC123- if the chassis were empty.
    visit(model);
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("XYZ-1"));

    form->LvChoice1->setListIndex(0);
    ImText* displacement = form->imText1[20];
    focus(displacement);
    displacement->selectAll();
    typeKeys(displacement, QStringLiteral("660"));
    focus(form->imText1[14]);
    // The tag keeps the figure as typed while the text shows litres: 660 divided by 1000 is 0.66.
    EXPECT_EQ(displacement->Tag(), QStringLiteral("660"));
    EXPECT_EQ(displacement->text(), QStringLiteral("0.66"));

    // A rotary displacement stays; the sign left over after its digits are deleted goes.
    displacement->setText(QStringLiteral("653x2"));
    // The x marks a rotary displacement, which is not a plain number and so must not be rewritten
    // as litres.
    EXPECT_EQ(displacement->text(), QStringLiteral("653x2"));
    displacement->setText(QStringLiteral("x"));
    EXPECT_TRUE(displacement->text().isEmpty());
}

TEST_F(DoitFieldsFocus, ReadOnlyPlateFieldsPassTheFocusOn)
{
    open();
    form->imText1[0]->setText(QStringLiteral("中古新規"));
    // The office text 中古新規 is what locks the two fields; if it did not, the focus would rightly
    // stay on the first of them.
    ASSERT_TRUE(form->imText1[1]->isReadOnly());
    ASSERT_TRUE(form->imText1[2]->isReadOnly());
    focus(form->imText1[1]);
    // Passing two fields may take several event passes, as each can hand the focus on in a later
    // one. Five rounds bound the wait, so a broken chain ends in a failure and not in a hang.
    for (int round = 0; round < 5 && QApplication::focusWidget() != form->imText1[3]; ++round)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[3]);
    EXPECT_EQ(back(form->imText1[1]), RestGrey);
    EXPECT_EQ(back(form->imText1[2]), RestGrey);
}

TEST_F(DoitFieldsFocus, FuelFromTheListSetsTheUnitAndStays)
{
    open();
    QString electric, petrol;
    for (const CodeEntry& e : CodeList_Entries(QStringLiteral("燃料種類"), true)) {
        if (vb::Val(e.codeText.left(5)) == 6)
            electric = e.name;
        else if (vb::Val(e.codeText.left(5)) == 1)
            petrol = e.name;
    }
    ASSERT_FALSE(electric.isEmpty());
    ASSERT_FALSE(petrol.isEmpty());
    // The choice is registered before the key is pressed, because Down opens the list and the list
    // needs its answer at once.
    const auto choose = [this](const QString& name) {
        lists.choose(QStringLiteral("燃料種類"), name);
        press(form->imText1[12], Qt::Key_Down);
    };
    form->LvChoice1->setListIndex(0);
    ImText* fuel = form->imText1[12];

    // Electric asks for kilowatts; the fuel chosen stays (the car model of a new input has none).
    prompter.answer(AnsNo);
    choose(electric);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("小数点2位以下を切り捨てますか？"));
    // Index 1 is kilowatts, index 0 litres.
    EXPECT_EQ(form->LvChoice1->ListIndex(), 1);
    EXPECT_EQ(fuel->text(), electric);
    EXPECT_EQ(form->state().FuelCode, QStringLiteral("00006"));

    choose(petrol);
    // The way back works too: petrol sets litres again and stays chosen.
    EXPECT_EQ(form->LvChoice1->ListIndex(), 0);
    EXPECT_EQ(fuel->text(), petrol);
    EXPECT_EQ(form->state().DispUnitKw, 0);
}

TEST_F(DoitFieldsFocus, MotorcycleRecordBookOpensNoList)
{
    open();
    const CodeEntry motorcycle = shapeOfKind(QStringLiteral("002"));
    ASSERT_FALSE(motorcycle.codeText.isEmpty());
    form->imText1[7]->setTag(motorcycle.codeText);
    form->imText1[7]->setText(motorcycle.name);
    // Confirms that the shape has been taken as a motorcycle before the absence of a list is given
    // any meaning.
    ASSERT_EQ(form->state().ShapeKind, 2);
    const QString kind = form->imText2[3]->text();
    const qsizetype listsBefore = lists.opened.size();
    // Down is the key that opens the list of a field such as the fuel; here the count of opened
    // lists must not move.
    press(form->imText2[3], Qt::Key_Down);
    EXPECT_EQ(lists.opened.size(), listsBefore) << "no list opens";
    EXPECT_EQ(form->imText2[3]->text(), kind);
    focus(form->imText2[3]);
    EXPECT_EQ(form->Label1[0]->text(),
              QStringLiteral("この車両はオートバイです｡ 記録簿の様式は変更できません｡"));
}

TEST_F(DoitFieldsFocus, UnknownAxleIsZeroedAndEndsTheRearAxleDerivation)
{
    setSys(QStringLiteral("重量自動算出"), 1);
    open();
    form->ImNumber1[4]->setValue(1500);
    form->ImNumber1[10]->setValue(800);
    // The rear axle is the weight less the front axle: 1500 - 800 = 700.
    ASSERT_EQ(form->ImNumber1[13]->Value().toDouble(), 700.0);
    changeShown([](intake::DoitFields& f) { f.LvCheck1[0].Enabled = true; });
    tick(0, true);
    EXPECT_EQ(form->ImNumber1[10]->Value().toDouble(), 0.0);
    // The tick zeroes the front axle, so the last derivation gives 1500 - 0 = 1500.
    EXPECT_EQ(form->ImNumber1[13]->Value().toDouble(), 1500.0) << "derived once more with the zero";
    form->ImNumber1[11]->setValue(300);
    // A derivation that still ran and counted this axle would give 1500 - 300 = 1200.
    EXPECT_EQ(form->ImNumber1[13]->Value().toDouble(), 1500.0) << "no longer derived";
}

} // namespace
} // namespace lm::test
