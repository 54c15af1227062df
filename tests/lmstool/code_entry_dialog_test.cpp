// The code-entry dialog of the code associations: what each kind of text may hold.
#include "lmstool/ui/CodeEntryDialog.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// `normalised` converts typed text and `acceptable` judges it as it stands. Kind 1 narrows ４４－４９
// to 44-49 and refuses letters, kind 0 widens ｻ to さ and raises e&h to E&H, and kind 4 refuses the
// dash that kind 3 takes in あ-ろ.
TEST(CodeEntryDialogTest, EachKindTakesItsOwnCharacters)
{
    EXPECT_EQ(lm::CodeEntryDialog::normalised(1, QStringLiteral("４４－４９")), QStringLiteral("44-49"));
    EXPECT_TRUE(lm::CodeEntryDialog::acceptable(1, QStringLiteral("44-49")));
    EXPECT_FALSE(lm::CodeEntryDialog::acceptable(1, QStringLiteral("4a")));
    EXPECT_EQ(lm::CodeEntryDialog::normalised(0, QStringLiteral("ｻ")), QStringLiteral("さ"));
    EXPECT_EQ(lm::CodeEntryDialog::normalised(0, QStringLiteral("e&h")), QStringLiteral("E&H"));
    EXPECT_TRUE(lm::CodeEntryDialog::acceptable(3, QStringLiteral("あ-ろ")));
    EXPECT_EQ(lm::CodeEntryDialog::normalised(4, QStringLiteral("ｋｒ")), QStringLiteral("KR"));
    EXPECT_FALSE(lm::CodeEntryDialog::acceptable(4, QStringLiteral("KR-1")));
}

} // namespace
} // namespace lm::test
