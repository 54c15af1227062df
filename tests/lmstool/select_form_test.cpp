// The selection dialog driven through its option buttons.
#include "lmstool/ui/SelectForm.h"

#include "controls/message_box_env.h"

#include <QPushButton>
#include <QRadioButton>

namespace lm::test
{
namespace
{

// Runs the selection dialog and checks its answer and its layout. Because exec blocks until the
// dialog closes, the clicks are handed to whenBoxShows beforehand, and SelectIndex is read once
// exec has returned.
int pick(const QStringList& options, const QList<int>& clicks, bool ok = true)
{
    SelectForm form;
    form.LabelComment = QStringLiteral("依頼者欄に表示する項目を選択してください。");
    form.OptionComments = options;
    whenBoxShows<SelectForm>([clicks, ok](SelectForm* f) {
        for (int i : clicks)
            f->SSOption1[i]->click();
        if (ok)
            f->SSCommand1->click();
        else
            f->close();
    });
    form.exec();
    return form.SelectIndex;
}

TEST(SelectFormTest, AnswersTheLastClickedOption)
{
    const QStringList three = {QStringLiteral("使用者"), QStringLiteral("所有者"), QStringLiteral("空白")};
    EXPECT_EQ(pick(three, {}), 0);
    EXPECT_EQ(pick(three, {2, 0}), 0);
    EXPECT_EQ(pick(three, {1}), 1);
    // Closing keeps the clicked index, so SelectIndex alone does not tell a caller whether OK was
    // pressed.
    EXPECT_EQ(pick(three, {2}, false), 2) << "closed without OK";
}

TEST(SelectFormTest, ThreeOptionsTakeTwoRows)
{
    SelectForm form;
    form.OptionComments = {QStringLiteral("使用者"), QStringLiteral("所有者"), QStringLiteral("空白")};
    form.Form_Load();
    EXPECT_EQ(form.SSOption1[0]->y(), form.SSOption1[1]->y());
    EXPECT_EQ(form.SSOption1[2]->x(), form.SSOption1[0]->x());
    // Options stand two to a row: the third starts a new row 420 / 15 = 28 lower, and the height
    // becomes 1380 / 15 = 92.
    EXPECT_EQ(form.SSOption1[2]->y() - form.SSOption1[0]->y(), 420 / 15);
    EXPECT_EQ(form.height(), (960 + 420) / 15);
}

} // namespace
} // namespace lm::test
