#pragma once
// A table of boxes whose screens keep a key rule: a paste the rule refuses keeps the text and says the
// rule under the box, full-width characters the rule takes narrowed come in narrowed, pasted or typed.

#include "controls/ImText.h"
#include "controls/refusal_note.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace lm::test
{

struct CharRuleCase {
    const char* box;
    ImText* w;
    QString refused; // a paste the rule refuses
    QString wide;    // full-width characters the rule takes narrowed
    QString taken;   // what the box holds of them
};

inline void CharRulePastes_Hold(const std::vector<CharRuleCase>& cases)
{
    for (const CharRuleCase& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(c.w);
        c.w->setText(QString());
        c.w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QString before = c.w->text();
        QApplication::clipboard()->setText(c.refused);
        QTest::keyClick(c.w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.w->text(), before) << "the paste was taken";
        QLabel* note = RefusalNote_Of(c.w);
        ASSERT_TRUE(note) << "the paste was refused without a word";
        EXPECT_EQ(note->text(), c.w->charRefusal());
        EXPECT_FALSE(note->text().isEmpty());
        c.w->selectAll();
        QApplication::clipboard()->setText(c.wide);
        QTest::keyClick(c.w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.w->text(), c.taken) << "pasted";
        c.w->selectAll();
        typeText(c.w, c.wide);
        EXPECT_EQ(c.w->text(), c.taken) << "typed";
        c.w->setText(QString());
    }
}

} // namespace lm::test
