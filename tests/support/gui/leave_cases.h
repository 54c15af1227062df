#pragma once
// How a clerk leaves an entry screen, for the table of closing cases every entry screen's test runs: typed
// or not, stored or not, through the screen's own close button or the window's close box, and the answer
// given to 「変更を保存しないで終了しますか？」.

#include "platform/env/prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace lm::test
{

struct LeaveCase {
    const char* name;
    bool typed;
    bool stored;   // what was typed was stored before closing
    bool closeBox; // the window's close box instead of the screen's own close button
    int answer;
    bool asked;
    bool stays;
};

inline void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

// The question the guard asks, as the prompter records it ("title|text").
inline QStringList leaveQuestion()
{
    return {QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")};
}

// The cases without a store.
inline std::vector<LeaveCase> leaveCases()
{
    return {{"TypedCloseNo", true, false, false, AnsNo, true, true},
            {"TypedCloseYes", true, false, false, AnsYes, true, false},
            {"TypedCloseBoxNo", true, false, true, AnsNo, true, true},
            {"TypedCloseBoxYes", true, false, true, AnsYes, true, false},
            {"UntypedClose", false, false, false, AnsNo, false, false},
            {"UntypedCloseBox", false, false, true, AnsNo, false, false}};
}

// The cases with a store before closing as well.
inline std::vector<LeaveCase> leaveCasesWithStore()
{
    std::vector<LeaveCase> cases = leaveCases();
    cases.push_back({"StoredClose", true, true, false, AnsNo, false, false});
    cases.push_back({"StoredCloseBox", true, true, true, AnsNo, false, false});
    return cases;
}

// Leaves the screen as the case says: the window's close box, or a click on the screen's own close button.
inline void leaveScreen(const LeaveCase& c, QWidget* screen, QAbstractButton* closeButton)
{
    if (c.closeBox)
        screen->close();
    else
        QTest::mouseClick(closeButton, Qt::LeftButton);
}

// Leaves the screen as the case says with the question answered as the case says, lets it settle
// (`settle`: the test's own way of running what the close queued) and checks that the question was asked
// when, and only when, the case expects it.
template <class Prompter, class Settle>
void leaveAnswering(const LeaveCase& c, Prompter& prompter, QWidget* screen, QAbstractButton* closeButton,
                    Settle&& settle)
{
    prompter.asked.clear();
    prompter.answer(c.answer);
    leaveScreen(c, screen, closeButton);
    settle();
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
}

inline std::string leaveCaseName(const ::testing::TestParamInfo<LeaveCase>& info)
{
    return info.param.name;
}

} // namespace lm::test
