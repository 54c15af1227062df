// A screen's fields into the entry controls and back: a value is assigned only when it differs (the
// field being typed in keeps its caret), a code field takes its Tag before its text, a list keeps its
// entries unless they differ, and reading takes a control's own Enabled state inside a disabled group.

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/field_apply.h"

#include "support/qstring_printer.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace lm
{
namespace
{

// Runs values through Field_Apply and Field_Read on real controls and checks both the control's
// state and the value read back. The fixture puts four controls in one group box on a shown
// window, built anew for each test. Several tests apply a value, then a second that differs in one
// respect, with a signal hooked up in between to show what the second one touched. Two tests need
// more: one a screen still unshown when its fields are read, one a choice box added to the group
// later.
class FieldApplyTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        group = new QGroupBox(&window);
        auto* layout = new QVBoxLayout(group);
        // The controls are created without a parent. addWidget gives them to the group box, so
        // they are destroyed with the window and disabling the group reaches them.
        for (QWidget* w : std::initializer_list<QWidget*>{text = new ImText, date = new ImDate,
                          check = new QCheckBox, combo = new CSComboBox})
            layout->addWidget(w);
        window.show();
    }
    QWidget window;
    QGroupBox* group = nullptr;
    ImText* text = nullptr;
    ImDate* date = nullptr;
    QCheckBox* check = nullptr;
    CSComboBox* combo = nullptr;
};

TEST_F(FieldApplyTest, ATextKeepsItsCaretWhenUnchangedAndTakesItsTagBeforeItsText)
{
    Field_Apply(*text, TextField{QStringLiteral("トヨタ"), QStringLiteral("00010"), true, true});
    // Setting the text would put the caret at the end, 3 here, so a caret still at 1 proves the
    // text was left alone.
    text->setCursorPosition(1);
    QString tagSeen;
    // Takes the Tag at the moment the text changes. Were the text set first, the second change
    // below would record 00010, not 00020.
    QObject::connect(text, &QLineEdit::textChanged, [&] { tagSeen = text->Tag(); });

    Field_Apply(*text, TextField{QStringLiteral("トヨタ"), QStringLiteral("00010"), false, true});
    EXPECT_EQ(text->cursorPosition(), 1);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(tagSeen.isEmpty()); // the text did not change

    Field_Apply(*text, TextField{QStringLiteral("ミドリ"), QStringLiteral("00020"), true, false});
    EXPECT_EQ(text->Text(), QStringLiteral("ミドリ"));
    EXPECT_EQ(tagSeen, QStringLiteral("00020"));
    EXPECT_TRUE(text->isHidden());

    const TextField back = Field_Read(*text);
    EXPECT_EQ(back.Text, QStringLiteral("ミドリ"));
    EXPECT_EQ(back.Tag, QStringLiteral("00020"));
    EXPECT_TRUE(back.Enabled);
    EXPECT_FALSE(back.Visible);
}

TEST_F(FieldApplyTest, DatesAndChecksGoInAndComeBackAsTheyWere)
{
    struct Case {
        QDate value;
        bool enabled;
        int ticked;
    };
    // The control is reused, so the empty date must clear the one before it. The last case is
    // enabled but unticked, which keeps the two flags from passing for each other.
    const Case cases[] = {{QDate(2024, 6, 3), true, 1}, {QDate(), false, 0}, {QDate(2025, 1, 31), true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString(Qt::ISODate).toStdString());
        Field_Apply(*date, DateField{c.value, c.enabled, true});
        Field_Apply(*check, CheckField{c.ticked, c.enabled, true});
        EXPECT_EQ(check->isChecked(), c.ticked == 1);
        const DateField d = Field_Read(*date);
        EXPECT_EQ(d.Value, c.value);
        EXPECT_EQ(d.holdsDate(), c.value.isValid());
        EXPECT_EQ(d.Enabled, c.enabled);
        const CheckField k = Field_Read(*check);
        EXPECT_EQ(k.Value, c.ticked);
        EXPECT_EQ(k.Enabled, c.enabled);
    }
}

TEST_F(FieldApplyTest, AListKeepsItsEntriesUnlessTheyDifferAndShowsATextWithoutAChoice)
{
    const QStringList insurers = {QStringLiteral("東京海上"), QStringLiteral("みどり海上火災保険")};
    Field_Apply(*combo, ComboField{QString(), 1, true, insurers});
    EXPECT_EQ(combo->currentIndex(), 1);
    // Watched only after the first fill, so a count of 0 means the second apply did not rebuild
    // the list.
    QSignalSpy removed(combo->model(), &QAbstractItemModel::rowsRemoved);
    Field_Apply(*combo, ComboField{QString(), 0, false, insurers});
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(combo->isEnabled());

    Field_Apply(*combo, ComboField{QStringLiteral("西損保"), -1, true, {QStringLiteral("西損保")}});
    // At least one, since the old rows may go in one block or singly.
    EXPECT_GE(removed.count(), 1);
    const ComboField back = Field_Read(*combo);
    EXPECT_EQ(back.Items, QStringList{QStringLiteral("西損保")});
    EXPECT_EQ(back.Text, QStringLiteral("西損保"));
}

TEST_F(FieldApplyTest, AListTakesANamedEntryStraightFromTheOneShownWithOneChange)
{
    const QStringList years = {QStringLiteral("平成10年"), QStringLiteral("相対値規制")};
    Field_Apply(*combo, ComboField{QString(), 0, true, years});
    QStringList seen;
    QObject::connect(combo, &CSComboBox::Change, [&] { seen << combo->Text(); });
    ComboField f = Field_Read(*combo);
    f.Text = QStringLiteral("相対値規制");
    // With no index, the entry has to be found by its text, here at index 1.
    f.ListIndex = -1;
    Field_Apply(*combo, f);
    EXPECT_EQ(combo->currentIndex(), 1);
    // Compares the whole list, so a Change fired on the way, such as for a cleared choice, would
    // fail here.
    EXPECT_EQ(seen, QStringList{QStringLiteral("相対値規制")});
    Field_Apply(*combo, Field_Read(*combo));
    EXPECT_EQ(seen.size(), 1); // unchanged: no change at all
    // With neither text nor index, the choice is cleared though the entries stay.
    Field_Apply(*combo, ComboField{QString(), -1, true, years});
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(FieldApplyTest, TheFieldsOfAScreenNotShownYetComeBackAsTheyWereAndShowWithIt)
{
    QWidget screen;
    auto* t = new ImText(&screen);
    auto* d = new ImDate(&screen);
    auto* hidden = new ImText(&screen);
    hidden->hide();
    // isVisible() is false for every child of an unshown screen. A read that relied on it would
    // give Visible false, and applying that would keep the field hidden after screen.show().
    const TextField tf = Field_Read(*t);
    const DateField df = Field_Read(*d);
    Field_Apply(*t, tf);
    Field_Apply(*d, df);
    Field_Apply(*hidden, Field_Read(*hidden));
    screen.show();
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    // Once shown, a field is hidden and shown again by its value.
    TextField off = Field_Read(*t);
    off.Visible = false;
    Field_Apply(*t, off);
    EXPECT_FALSE(t->isVisible());
    off.Visible = true;
    Field_Apply(*t, off);
    EXPECT_TRUE(t->isVisible());
}

TEST_F(FieldApplyTest, ACheckChoiceTakesItsTickWithOneChangeAndKeepsItsPlaceOnTheScreen)
{
    auto* box = new LvChoice(group);
    box->setContents(QStringLiteral("1;年のみ有効"));
    group->layout()->addWidget(box);
    box->show();
    int changes = 0;
    QObject::connect(box, &LvChoice::Change, [&] { ++changes; });
    Field_Apply(*box, CheckField{1, true, true});
    EXPECT_EQ(box->Value(), QStringLiteral("1"));
    Field_Apply(*box, Field_Read(*box));
    // Counted after both applies: the tick fires once, and putting back the value just read adds
    // nothing.
    EXPECT_EQ(changes, 1);
    // The screen's layout hides the box; the values do not show it again.
    box->hide();
    // Value and Enabled still go in while the box is hidden; the true for Visible has no effect.
    Field_Apply(*box, CheckField{0, false, true});
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->Value(), QStringLiteral("0"));
    const CheckField back = Field_Read(*box);
    EXPECT_EQ(back.Value, 0);
    EXPECT_FALSE(back.Enabled);
    EXPECT_FALSE(back.Visible);
}

TEST_F(FieldApplyTest, AFieldInsideADisabledGroupReadsItsOwnEnabledState)
{
    Field_Apply(*text, TextField{QStringLiteral("A"), QString(), true, true});
    // Disabled by its own value, unlike the text, so the group's state can be told apart from the
    // control's own.
    Field_Apply(*date, DateField{QDate(2024, 6, 3), false, true});
    group->setEnabled(false);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(Field_Read(*text).Enabled);
    EXPECT_FALSE(Field_Read(*date).Enabled);
    group->setEnabled(true);
    EXPECT_TRUE(text->isEnabled());
    // Enabling the group does not undo a control's own disabling.
    EXPECT_FALSE(date->isEnabled());
}

} // namespace
} // namespace lm
