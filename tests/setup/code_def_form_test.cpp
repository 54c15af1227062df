// 各種コードの関連付け driven through its widgets: opened as the menu opens it, a class number added through
// the code-entry dialog, a check cell toggled in a grid and registered, and the dialog's own checks.
#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "lmstool/dialog_watch.h"
#include "lmstool/ui/CodeEntryDialog.h"
#include "setup/ui/CodeDefForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace lm::test
{
namespace
{

using setup::CodeDefForm;

class CodeDefFormTest : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        writeIni(sysinit(), QStringLiteral("[動作条件]\n検査ライン接続方式=1\n"));
        settings::SysIni_Read();
        settings::ShikibetsuIni_Read();
        settings::MesIni_Read();
        codeDb();
    }
    QString sysinit() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
};

TEST_F(CodeDefFormTest, AClassNumberAddedThroughTheDialogIsWrittenAtOnce)
{
    CodeDefForm* f = open<CodeDefForm>(QStringLiteral("CodeDefForm"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Combo1[4]->count(), 11);
    EXPECT_EQ(f->TDBGrid1[1]->model()->rowCount(), 3); // 乗用: 3*, 5*, 7*
    // The user types full-width digits and presses OK: the dialog gives them in half width.
    DialogWatch<CodeEntryDialog> entry([](CodeEntryDialog* d) {
        EXPECT_EQ(d->kind(), 1);
        d->entry()->setText(QStringLiteral("９９"));
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("ＯＫ"))
                b->click();
    });
    prompter.answer(AnsYes);
    f->SSCommand2[7]->click();
    settle();
    EXPECT_EQ(value(sysinit(), QStringLiteral("識別設定"), QStringLiteral("(用途)乗用")),
              QStringLiteral("3*:5*:7*:99:"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("関連付け設定の追加"));
    EXPECT_EQ(f->TDBGrid1[1]->model()->rowCount(), 4);
}

TEST_F(CodeDefFormTest, ACheckCellToggledInTheGridIsRegisteredByItsTab)
{
    CodeDefForm* f = open<CodeDefForm>(QStringLiteral("CodeDefForm"));
    QAbstractItemModel* m = f->TDBGrid1[0]->model();
    ASSERT_GT(m->rowCount(), 0);
    EXPECT_EQ(m->data(m->index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)); // さ: 軽 off
    m->setData(m->index(0, 5), Qt::Checked, Qt::CheckStateRole);                        // *
    EXPECT_EQ(m->data(m->index(0, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)); // 普通 cleared
    f->SSCommand2[20]->click();
    EXPECT_TRUE(value(sysinit(), QStringLiteral("識別設定"), QStringLiteral("(自/事)自家用"))
                    .startsWith(QStringLiteral("さ,*:")));
    QPointer<CodeDefForm> alive(f);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
}

class CodeDefLeaveTest : public CodeDefFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A check cell toggled in a grid, registered by its tab or not, and the screen left with 終了 or its window's
// close box; a list chosen to be shown is no entry.
TEST_P(CodeDefLeaveTest, AToggledCellIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    CodeDefForm* f = open<CodeDefForm>(QStringLiteral("CodeDefForm"));
    ASSERT_TRUE(f);
    f->Combo1[0]->setCurrentIndex(1);
    f->Combo1_Click(0);
    f->Combo1[0]->setCurrentIndex(0);
    f->Combo1_Click(0);
    const QString before = value(sysinit(), QStringLiteral("識別設定"), QStringLiteral("(自/事)自家用"));
    QAbstractItemModel* m = f->TDBGrid1[0]->model();
    const bool stays = leaveAs(c, f, f->SSCommand1[1], [&] {
        m->setData(m->index(0, 5), Qt::Checked, Qt::CheckStateRole);
        if (c.stored)
            f->SSCommand2[20]->click();
    });
    const QString after = value(sysinit(), QStringLiteral("識別設定"), QStringLiteral("(自/事)自家用"));
    if (c.stored) {
        EXPECT_TRUE(after.startsWith(QStringLiteral("さ,*:")));
    } else {
        EXPECT_EQ(after, before) << "nothing was written";
    }
    if (stays) {
        EXPECT_EQ(m->data(m->index(0, 5), Qt::CheckStateRole).toInt(), int(Qt::Checked))
            << "what was ticked is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, CodeDefLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()), leaveCaseName);

} // namespace
} // namespace lm::test
